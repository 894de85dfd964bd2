// Fuzzes the reader and the editor of the mod's liblist.gam on any text they would be given.
// Besides crashes and sanitizer reports, it stops on a broken promise: the HD flag set that does
// not read as on, taken out and still on, or a file that does not come back byte for byte when
// the flag is added to it and taken out again.

#include "gameview/liblist.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace mirelo::gameview;

namespace {

[[noreturn]] void brokenPromise(const char *what)
{
    std::fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The reader refuses a larger file before it looks at a byte.
    if (qsizetype(size) > kLiblistLimit)
        return 0;
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    const bool wasOn = liblistTurnsHdOn(text);
    const QByteArray on = withHdBackground(text);
    if (!liblistTurnsHdOn(on))
        brokenPromise("the HD flag set does not read as on");
    const QByteArray off = withoutHdBackground(on);
    if (liblistTurnsHdOn(off))
        brokenPromise("the HD flag taken out still reads as on");
    if (withoutHdBackground(text) == text && off != text)
        brokenPromise("a file without the flag does not come back byte for byte");
    if (withHdBackground(on) != on)
        brokenPromise("setting the flag twice changes the file again");
    (void)wasOn;
    return 0;
}
