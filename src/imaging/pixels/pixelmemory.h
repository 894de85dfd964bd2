#pragma once

#include <cstddef>
#include <memory>

namespace mirelo::imaging {

// Hands the imaging library's large blocks (decoded pixels) mappings of their own that the
// kernel may back with 2 MiB pages. Call once, before the library allocates anything.
void installPixelMemory();

// A block for many pixels of our own, on the same mappings as the library's large blocks;
// nullptr when there is no memory for it. Uninitialised. Freed by releasePixelBlock alone.
void *allocatePixelBlock(std::size_t size);
void releasePixelBlock(void *block);

struct PixelBlockRelease
{
    void operator()(void *block) const { releasePixelBlock(block); }
};
template<typename T>
using PixelBlock = std::unique_ptr<T[], PixelBlockRelease>;

// Asks the system for every page of a fresh buffer of some hundred kilobytes at once, before it
// is written: one call instead of a page fault every 4 KiB, which on a virtual machine cost
// more than writing the pages (twelve tiles' buffers took 9 ms to fault in, 5 ms this way).
void prefault(void *data, std::size_t size);

// Asks for 2 MiB pages under a large buffer of our own before it is first written.
void adviseLargePages(void *data, std::size_t size);

} // namespace mirelo::imaging
