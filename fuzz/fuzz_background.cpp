// Fuzzes the whole way from a file's bytes to the written tiles, as a save into a folder of no
// game takes it (without keeping what it replaces). Besides crashes and sanitizer reports, it
// stops on a broken promise: a failure without a number and a description, a size beyond the
// limits, a framed background that is not 800 × 600, or tiles that cannot be written into a
// fresh folder.

#include "background/tileset.h"
#include "framing/framing.h"
#include "imaging/picture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace mirelo;

namespace {

[[noreturn]] void brokenPromise(const char *what, const QString &detail)
{
    std::fprintf(stderr, "broken promise: %s: %s\n", what, qPrintable(detail));
    std::abort();
}

template<typename T>
void checkFailure(const Result<T> &result)
{
    if (!result && (result.error().number == 0 || result.error().description.isEmpty()))
        brokenPromise("failure without a number and a description", result.error().description);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // TMPDIR decides where; a memory file system keeps the tiles' fsync calls cheap.
    static QTemporaryDir scratch;
    if (!scratch.isValid())
        brokenPromise("no scratch folder", scratch.errorString());
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    // First under a name that tells nothing, so only the content decides. Bytes that no
    // signature claims go again named .tga, since a name is the only way to the TGA decoder.
    for (const char *name : {"input.picture", "input.tga"}) {
        const QString path = QDir(scratch.path()).filePath(QLatin1String(name));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            brokenPromise("cannot write the input", path);
        file.close();

        const auto info = imaging::readFileInformation(path);
        checkFailure(info);
        if (info && (info.value().width <= 0 || info.value().height <= 0 ||
                     std::max(info.value().width, info.value().height) > imaging::kMaxPictureSide))
            brokenPromise("information beyond the limits", path);
        const framing::Frame stretch;
        const auto decoded = framing::loadForFrames(path, {stretch}, background::kBackgroundSize);
        checkFailure(decoded);
        if (!decoded) {
            if (decoded.error().code() == ErrorCode::NotAPicture)
                continue;
            break;
        }
        const auto picture = framing::framePicture(decoded.value(), stretch, background::kBackgroundSize);
        checkFailure(picture);
        if (!picture)
            break;
        if (picture.value().size() != background::kBackgroundSize)
            brokenPromise("the background is not 800 x 600", path);

        const QString tiles = QDir(scratch.path()).filePath(QStringLiteral("tiles"));
        QDir(tiles).removeRecursively();
        QDir().mkpath(tiles);
        const auto encoded = background::encodeTileSet(picture.value());
        if (!encoded)
            brokenPromise("cannot encode the tiles", encoded.error().description);
        const auto written = background::writeFiles(background::toFileSet(encoded.value()), tiles);
        if (!written)
            brokenPromise("cannot write the tiles", written.error().description);
        if (QDir(tiles).entryList(QDir::Files | QDir::Hidden).size() != int(background::tiles().size()))
            brokenPromise("not twelve tiles", tiles);
        break;
    }
    return 0;
}
