#include "pixelmemory.h"

#include <Magick++.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>

#if defined(__linux__)
#include <malloc.h>
#include <sys/mman.h>
#endif

namespace mirelo::imaging {

// Decoding a large picture writes hundreds of megabytes of fresh memory. With 4 KiB pages each
// first touch costs a page fault, and on virtual machines those faults take longer than the
// decoding itself; pixel buffers in mappings advised for 2 MiB pages fault 512 times less. Such
// a mapping starts on a 2 MiB boundary and spans whole 2 MiB pages: one that merely starts where
// the system put it is backed by 4 KiB pages up to its first boundary and after its last, as many
// as 1024 faults more (a 12 MB picture faulted 400 times, its 8-bit copy 470). A mapping is
// returned to the system as soon as its block is freed.
#if defined(__linux__) && defined(MADV_HUGEPAGE) && !defined(__SANITIZE_ADDRESS__)

namespace {

constexpr std::size_t kLargeBlock = std::size_t(1) << 20;
constexpr std::size_t kLargePage = std::size_t(2) << 20;

// The blocks we mapped and their lengths. Everything else was allocated by malloc, possibly
// by another library, and goes back to free.
std::mutex mappedLock;
std::unordered_map<void *, std::size_t> *mapped;
std::atomic<std::size_t> mappedCount{0};

void *mapBlock(std::size_t size)
{
    if (size > SIZE_MAX - 2 * kLargePage)
        return nullptr;
    const std::size_t length = (size + kLargePage - 1) & ~(kLargePage - 1);
    // Mapped a large page longer than needed, then cut to the first boundary inside.
    void *mapping =
            ::mmap(nullptr, length + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED)
        return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(mapping);
    const std::uintptr_t aligned = (start + kLargePage - 1) & ~(kLargePage - 1);
    if (aligned > start)
        ::munmap(mapping, aligned - start);
    if (const std::size_t after = kLargePage - (aligned - start))
        ::munmap(reinterpret_cast<void *>(aligned + length), after);
    void *block = reinterpret_cast<void *>(aligned);
    ::madvise(block, length, MADV_HUGEPAGE);
    size = length;
    try {
        const std::lock_guard lock(mappedLock);
        mapped->emplace(block, size);
    } catch (...) {
        ::munmap(block, size);
        return nullptr;
    }
    ++mappedCount;
    return block;
}

// The length of a block we mapped, or 0 when malloc made it.
std::size_t mappedLength(void *block)
{
    if (mappedCount.load() == 0)
        return 0;
    const std::lock_guard lock(mappedLock);
    const auto found = mapped->find(block);
    return found == mapped->end() ? 0 : found->second;
}

void *allocate(std::size_t size)
{
    return size >= kLargeBlock ? mapBlock(size) : std::malloc(size);
}

void release(void *block)
{
    if (!block)
        return;
    if (const std::size_t length = mappedLength(block)) {
        {
            const std::lock_guard lock(mappedLock);
            mapped->erase(block);
        }
        --mappedCount;
        ::munmap(block, length);
        return;
    }
    std::free(block);
}

void *reallocate(void *block, std::size_t size)
{
    const std::size_t length = block ? mappedLength(block) : 0;
    if (length == 0 && size < kLargeBlock)
        return std::realloc(block, size);
    void *moved = allocate(size);
    if (!moved || !block)
        return moved;
    std::memcpy(moved, block, std::min(size, length ? length : ::malloc_usable_size(block)));
    release(block);
    return moved;
}

} // namespace

void adviseLargePages(void *data, std::size_t size)
{
    constexpr std::uintptr_t page = std::uintptr_t(2) << 20;
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (start + page - 1) & ~(page - 1);
    const std::uintptr_t last = (start + size) & ~(page - 1);
    if (size >= kLargeBlock && last > first)
        ::madvise(reinterpret_cast<void *>(first), last - first, MADV_HUGEPAGE);
}

void prefault(void *data, std::size_t size)
{
#if defined(MADV_POPULATE_WRITE)
    constexpr std::uintptr_t page = 4096;
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (start + page - 1) & ~(page - 1);
    const std::uintptr_t last = (start + size) & ~(page - 1);
    // Refused by systems older than Linux 5.14: the pages then come one fault at a time.
    if (last > first)
        ::madvise(reinterpret_cast<void *>(first), last - first, MADV_POPULATE_WRITE);
#else
    (void)data;
    (void)size;
#endif
}

void installPixelMemory()
{
    static std::once_flag once;
    std::call_once(once, [] {
        mapped = new std::unordered_map<void *, std::size_t>();
        MagickLib::MagickAllocFunctions(release, allocate, reallocate);
    });
}

void *allocatePixelBlock(std::size_t size)
{
    installPixelMemory();
    return allocate(size);
}

void releasePixelBlock(void *block)
{
    release(block);
}

#else

void *allocatePixelBlock(std::size_t size)
{
    return std::malloc(size);
}

void releasePixelBlock(void *block)
{
    std::free(block);
}

void installPixelMemory()
{}

void adviseLargePages(void *, std::size_t)
{}

void prefault(void *, std::size_t)
{}

#endif

} // namespace mirelo::imaging
