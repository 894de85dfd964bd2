#include "picture_p.h"

#include <QCoreApplication>

#include "pixels/pixelmemory.h"

#include <algorithm>
#include <mutex>

namespace mirelo::imaging {

namespace {

// Set while this thread decodes, so that only the decoder's steps move the progress on.
thread_local bool decodingPixels = false;

// The library calls this between rows of most of its work; failing makes it stop.
MagickPassFail followWork(const char *, const MagickLib::magick_int64_t quantum,
                          const MagickLib::magick_uint64_t span, MagickLib::ExceptionInfo *)
{
    Progress *progress = ProgressScope::current();
    if (!progress)
        return MagickPass;
    if (progress->isCancelled())
        return MagickFail;
    if (decodingPixels && span > 0)
        progress->report(double(quantum + 1) / double(span));
    return MagickPass;
}

} // namespace

DecodingPixels::DecodingPixels()
{
    decodingPixels = true;
}

DecodingPixels::~DecodingPixels()
{
    decodingPixels = false;
}

std::recursive_mutex &libraryLock()
{
    static std::recursive_mutex lock;
    return lock;
}

bool isCancelled()
{
    const Progress *progress = ProgressScope::current();
    return progress && progress->isCancelled();
}

Error cancelled()
{
    return Error::make(ErrorCode::Cancelled,
                       QCoreApplication::translate("imaging", "The work was cancelled."));
}

void initialiseLibrary()
{
    static std::once_flag once;
    std::call_once(once, [] {
        installPixelMemory();
        Magick::InitializeMagick(nullptr);
        // The size a header claims is checked against ours before any pixel is decoded, so the
        // library's own size limits stay out of the way: it must report any size for us to name
        // it. What bounds a decoder that allocates more than its header said is the memory it
        // may hold for pixels: room for the largest picture turned upright (two copies) while
        // another one is on show, or less when the machine has less.
        const auto memory = std::min<MagickLib::magick_int64_t>(
                MagickLib::GetMagickResourceLimit(MagickLib::MemoryResource), kMaxPixelMemoryBytes);
        MagickLib::SetMagickResourceLimit(MagickLib::MemoryResource, memory);
        // Never page a picture out to a temporary file on disk: it is slow and fills /tmp.
        MagickLib::SetMagickResourceLimit(MagickLib::DiskResource, 0);
        MagickLib::SetMonitorHandler(followWork);
    });
}

} // namespace mirelo::imaging
