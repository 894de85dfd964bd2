// Fuzzes one decoder that reads a whole file with the format's own library (chosen when it is
// built: MIRELO_FUZZ_HEADER and MIRELO_FUZZ_DECODER) on any bytes, under small limits so that
// each input stays quick. Besides crashes and sanitizer reports, it stops on a broken promise:
// a picture larger than the limits, rows that do not fit it, or a header that disagrees with
// the picture's limits.

#include "imaging/decode/directdecoding.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace mirelo::imaging;

namespace {

[[noreturn]] void brokenPromise(const char *what)
{
    std::fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
}

DecodeLimits smallLimits()
{
    DecodeLimits limits;
    limits.maxPixels = 4'000'000;
    limits.maxSide = 8192;
    limits.maxMemoryBytes = 512LL * 1024 * 1024;
    return limits;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const DecodeLimits limits = smallLimits();
    const auto header = MIRELO_FUZZ_HEADER(bytes, limits);
    if (header && !withinLimits(header.value().size.width(), header.value().size.height(), limits))
        brokenPromise("a header beyond the limits");
    const auto picture = MIRELO_FUZZ_DECODER(bytes, QSize(64, 64), limits);
    if (!picture)
        return 0;
    const DirectPicture &p = picture.value();
    if (!withinLimits(p.size.width(), p.size.height(), limits))
        brokenPromise("a picture beyond the limits");
    if (p.channels < 1 || p.channels > 4 || (p.bits != 8 && p.bits != 16) || !p.row)
        brokenPromise("samples of no known layout");
    // Every row must be readable to its end.
    const std::size_t rowBytes =
            std::size_t(p.size.width()) * std::size_t(p.channels) * std::size_t(p.bits / 8);
    volatile std::uint8_t sum = 0;
    for (int y = 0; y < p.size.height(); ++y) {
        const auto *row = static_cast<const std::uint8_t *>(p.row(y));
        sum = sum + row[0] + row[rowBytes - 1];
    }
    return 0;
}
