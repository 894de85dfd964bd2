// Fuzzes one streaming decoder (chosen when it is built, by MIRELO_FUZZ_DECODER) on any bytes.
// Besides crashes and sanitizer reports, it stops on a broken promise: a picture delivered
// smaller than the plan asked for or more than twice its size (a decoder's own reduced scale may
// land in between and is kept), with the wrong number of samples, or a refusal for another
// reason than a file too large or damaged. Run with -malloc_limit_mb: a decoder bounds every
// buffer it makes, however large the sizes that the file gives.

#include "imaging/stream/picturestream.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace mirelo::imaging;
using mirelo::ErrorCode;

namespace {

[[noreturn]] void brokenPromise(const char *what)
{
    std::fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
}

// Pictures of any size up to a few megapixels are shrunk to half their size; larger ones are
// refused, as the real plan refuses what is over the limits, so that each input stays quick.
std::optional<QSize> halfSize(const StreamHeader &header)
{
    const QSize stored = header.storedSize;
    if (stored.isEmpty() || qint64(stored.width()) * stored.height() > 4'000'000)
        return std::nullopt;
    return QSize(std::max(1, stored.width() / 2), std::max(1, stored.height() / 2));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    QSize planned;
    const ShrinkPlan plan = [&](const StreamHeader &header) {
        const std::optional<QSize> target = halfSize(header);
        if (target)
            planned = *target;
        return target;
    };
    const StreamResult picture = MIRELO_FUZZ_DECODER(file, plan);
    if (const auto &refusal = picture.refusal()) {
        if (refusal->code() != ErrorCode::TooLarge && refusal->code() != ErrorCode::Damaged)
            brokenPromise("a refusal that is neither too large nor damaged");
        return 0;
    }
    if (!picture)
        return 0;
    const QSize got = picture->size;
    if (got.width() < planned.width() || got.height() < planned.height() ||
        got.width() > 2 * planned.width() || got.height() > 2 * planned.height())
        brokenPromise("a picture smaller than planned, or more than twice its size");
    if (picture->channels != 3 && picture->channels != 4)
        brokenPromise("neither RGB nor RGBA");
    if (picture->samples.size() !=
        std::size_t(got.width()) * std::size_t(got.height()) * std::size_t(picture->channels))
        brokenPromise("the samples do not fill the picture");
    if (picture->orientation < 1 || picture->orientation > 8)
        brokenPromise("an orientation EXIF does not know");
    return 0;
}
