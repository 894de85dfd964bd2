#include "boxshrinker.h"
#include "picturestream.h"
#include "shrinkpipe.h"

#include <QCoreApplication>
#include <QIODevice>

#include <tiffio.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace mirelo::imaging {

namespace {

tmsize_t readFromDevice(thandle_t handle, void *into, tmsize_t size)
{
    return tmsize_t(static_cast<QIODevice *>(handle)->read(static_cast<char *>(into), qint64(size)));
}

tmsize_t refuseWriting(thandle_t, void *, tmsize_t)
{
    return -1;
}

toff_t seekInDevice(thandle_t handle, toff_t offset, int whence)
{
    auto *file = static_cast<QIODevice *>(handle);
    qint64 position = qint64(offset);
    if (whence == SEEK_CUR)
        position += file->pos();
    else if (whence == SEEK_END)
        position += file->size();
    if (position < 0 || !file->seek(position))
        return toff_t(-1);
    return toff_t(position);
}

int leaveOpen(thandle_t)
{
    return 0;
}

toff_t sizeOfDevice(thandle_t handle)
{
    return toff_t(static_cast<QIODevice *>(handle)->size());
}

// Mapping the file would count all of it as our memory; reading goes through the device instead.
int refuseMapping(thandle_t, void **, toff_t *)
{
    return 0;
}

void noMapping(thandle_t, void *, toff_t)
{}

// Complaints go to this handle's own handlers, which keep them from the library-wide ones the
// whole-picture decoder installs. An error makes the stream step aside; warnings (unknown tags
// and the like) leave a good picture.
int noteError(TIFF *, void *failed, const char *, const char *, va_list)
{
    *static_cast<bool *>(failed) = true;
    return 1;
}

int ignoreWarning(TIFF *, void *, const char *, const char *, va_list)
{
    return 1;
}

struct TiffCloser
{
    void operator()(TIFF *tiff) const { TIFFClose(tiff); }
};

struct OptionsFreer
{
    void operator()(TIFFOpenOptions *options) const { TIFFOpenOptionsFree(options); }
};

// The most libtiff may ask for at once (a strip or tile of raw data, an array of the
// directory); of the budget of a decode, twice this is kept for what it holds.
constexpr tmsize_t kLibraryBytes = 128 * 1024 * 1024;

// Tile sizes come in steps of 16 pixels, and writers commonly use one size, up to this one,
// whatever the picture's: a tile larger both than that and than the picture it covers is a lie.
constexpr std::uint32_t kUsualTileSide = 1024;

bool tileFits(std::uint32_t tileSide, std::uint32_t pictureSide)
{
    const std::uint64_t padded = (std::uint64_t(pictureSide) + 15) / 16 * 16;
    return tileSide > 0 && (tileSide <= kUsualTileSide || tileSide <= padded);
}

// How the samples of a pixel are laid out, for the variants read here.
struct Layout
{
    int channels = 0; // samples a pixel as the file stores them
    int bits = 0;
    bool alpha = false;
    bool palette = false;
};

std::optional<Layout> layoutOf(TIFF *tiff)
{
    std::uint16_t bits = 1, samples = 1, photometric = 0, planar = PLANARCONFIG_CONTIG,
                  format = SAMPLEFORMAT_UINT, compression = COMPRESSION_NONE;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLEFORMAT, &format);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &compression);
    if (!TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric))
        return std::nullopt;
    if (planar != PLANARCONFIG_CONTIG || format != SAMPLEFORMAT_UINT || (bits != 8 && bits != 16))
        return std::nullopt;

    Layout layout;
    layout.channels = samples;
    layout.bits = bits;
    int colours = 0;
    switch (photometric) {
    case PHOTOMETRIC_MINISBLACK:
        colours = 1;
        break;
    case PHOTOMETRIC_RGB:
        colours = 3;
        break;
    case PHOTOMETRIC_PALETTE:
        colours = 1;
        layout.palette = true;
        if (bits != 8 || samples != 1)
            return std::nullopt;
        break;
    case PHOTOMETRIC_YCBCR:
        // Only JPEG data, which the codec turns into RGB rows for us.
        if (compression != COMPRESSION_JPEG || samples != 3 || bits != 8)
            return std::nullopt;
        if (!TIFFSetField(tiff, TIFFTAG_JPEGCOLORMODE, JPEGCOLORMODE_RGB))
            return std::nullopt;
        colours = 3;
        break;
    default:
        return std::nullopt;
    }
    if (samples == colours + 1) {
        // One extra sample, read as alpha only when it is straight (not premultiplied) alpha.
        std::uint16_t extraCount = 0;
        std::uint16_t *extra = nullptr;
        if (!TIFFGetField(tiff, TIFFTAG_EXTRASAMPLES, &extraCount, &extra) || extraCount != 1 ||
            extra[0] != EXTRASAMPLE_UNASSALPHA)
            return std::nullopt;
        layout.alpha = true;
    } else if (samples != colours) {
        return std::nullopt;
    }
    return layout;
}

// Palette rows become 16-bit RGB rows. Some writers store the palette's 8-bit values as they
// are instead of scaling them to 16 bits; a palette with nothing above 255 is one of theirs.
class PaletteExpander
{
public:
    bool load(TIFF *tiff)
    {
        std::uint16_t *red = nullptr, *green = nullptr, *blue = nullptr;
        if (!TIFFGetField(tiff, TIFFTAG_COLORMAP, &red, &green, &blue))
            return false;
        bool eightBit = true;
        for (int i = 0; i < 256; ++i)
            eightBit = eightBit && red[i] < 256 && green[i] < 256 && blue[i] < 256;
        const int scale = eightBit ? 257 : 1;
        for (int i = 0; i < 256; ++i) {
            m_colours[3 * i] = std::uint16_t(red[i] * scale);
            m_colours[3 * i + 1] = std::uint16_t(green[i] * scale);
            m_colours[3 * i + 2] = std::uint16_t(blue[i] * scale);
        }
        return true;
    }

    void expand(const std::uint8_t *indices, std::uint16_t *rgb, int width) const
    {
        for (int x = 0; x < width; ++x)
            std::memcpy(rgb + 3 * x, m_colours + 3 * indices[x], 3 * sizeof(std::uint16_t));
    }

private:
    std::uint16_t m_colours[3 * 256] = {};
};

} // namespace

StreamResult decodeTiffStream(QIODevice &file, const ShrinkPlan &plan, const ShrunkRowsOut &out)
{
    StreamBudget budget;
    budget.take({2, std::uint64_t(kLibraryBytes)});
    bool failed = false;
    const std::unique_ptr<TIFFOpenOptions, OptionsFreer> options(TIFFOpenOptionsAlloc());
    if (!options)
        return std::nullopt;
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), noteError, &failed);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), ignoreWarning, nullptr);
    TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), kLibraryBytes);
    const std::unique_ptr<TIFF, TiffCloser> opened(
            TIFFClientOpenExt("picture", "rm", &file, readFromDevice, refuseWriting, seekInDevice, leaveOpen,
                              sizeOfDevice, refuseMapping, noMapping, options.get()));
    TIFF *tiff = opened.get();
    if (!tiff || failed)
        return std::nullopt;

    std::uint32_t width = 0, height = 0;
    std::uint16_t orientation = ORIENTATION_TOPLEFT;
    if (!TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width) || !TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height))
        return std::nullopt;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_ORIENTATION, &orientation);
    StreamHeader seen;
    seen.storedSize = QSize(int(std::min<std::uint32_t>(width, INT32_MAX)),
                            int(std::min<std::uint32_t>(height, INT32_MAX)));
    seen.orientation = orientation >= 1 && orientation <= 8 ? orientation : 1;
    const std::optional<QSize> target = plan(seen);
    const std::optional<Layout> layout = target ? layoutOf(tiff) : std::nullopt;
    if (!layout || failed)
        return std::nullopt;

    PaletteExpander palette;
    if (layout->palette && !palette.load(tiff))
        return std::nullopt;
    const int sampleBytes = layout->bits / 8;
    const std::uint64_t pixelBytes = std::uint64_t(layout->channels) * std::uint64_t(sampleBytes);
    const std::uint64_t rowBytes = std::uint64_t(width) * pixelBytes;
    const int shrunkChannels = layout->palette ? 3 : layout->channels;
    const std::uint64_t pipeRowBytes = std::uint64_t(width) * std::uint64_t(shrunkChannels) *
                                       (layout->palette ? 2 : std::uint64_t(sampleBytes));
    if (width > std::uint32_t(INT32_MAX) || height > std::uint32_t(INT32_MAX) ||
        !BoxShrinker::reserve(budget, seen.storedSize, boxShrinkSize(seen.storedSize, *target),
                              shrunkChannels) ||
        !ShrinkPipe::reserve(budget, pipeRowBytes) || !budget.take({layout->palette ? width : 0}))
        return needsTooMuchMemory();

    std::uint32_t tileWidth = 0, tileHeight = 0;
    const bool tiled = TIFFIsTiled(tiff);
    if (tiled) {
        if (!TIFFGetField(tiff, TIFFTAG_TILEWIDTH, &tileWidth) ||
            !TIFFGetField(tiff, TIFFTAG_TILELENGTH, &tileHeight))
            return std::nullopt;
        if (!tileFits(tileWidth, width) || !tileFits(tileHeight, height)) {
            return StreamResult::refused(
                    ErrorCode::Damaged,
                    QCoreApplication::translate("imaging",
                                                "its tiles of %1 × %2 pixels are larger than its picture "
                                                "of %3 × %4")
                            .arg(tileWidth)
                            .arg(tileHeight)
                            .arg(width)
                            .arg(height));
        }
        // A tile, and the band of picture rows it lies in. Tall tiles across a picture of the
        // widest kind may need more than a stream holds, while the whole picture is within what
        // the whole-picture decoder takes: that one reads it.
        if (!budget.take({tileWidth, tileHeight, pixelBytes}) ||
            !budget.take({rowBytes, std::min(tileHeight, height)}))
            return std::nullopt;
    }

    ShrunkPicture result;
    std::uint32_t profileBytes = 0;
    void *profile = nullptr;
    if (TIFFGetField(tiff, TIFFTAG_ICCPROFILE, &profileBytes, &profile) && profile && profileBytes > 0) {
        if (qint64(profileBytes) > file.size())
            return StreamResult::refused(
                    ErrorCode::Damaged,
                    QCoreApplication::translate("imaging", "its colour profile is larger than the file"));
        if (!budget.take({profileBytes}))
            return needsTooMuchMemory();
        result.colourProfile = QByteArray(static_cast<const char *>(profile), qsizetype(profileBytes));
    }
    result.orientation = seen.orientation;

    BoxShrinker shrinker(seen.storedSize, boxShrinkSize(seen.storedSize, *target), shrunkChannels,
                         layout->palette ? 16 : layout->bits, layout->alpha);
    if (out)
        shrinker.sendRowsTo(out(shrinker.targetSize(), shrinker.resultChannels()));
    // Uncompressed rows are only copied out of the file; shrinking them on another core was
    // measured slower than shrinking them at once.
    std::uint16_t compression = COMPRESSION_NONE;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &compression);
    ShrinkPipe pipe(shrinker, std::size_t(pipeRowBytes), compression != COMPRESSION_NONE);
    // Rows of palette indices are read aside and go to the pipe as colours.
    std::vector<std::uint8_t> indices(layout->palette ? std::size_t(width) : 0);
    const auto addRow = [&](const std::uint8_t *row) {
        std::uint8_t *into = pipe.rowToFill();
        if (layout->palette)
            palette.expand(row, reinterpret_cast<std::uint16_t *>(into), int(width));
        else if (row != into)
            std::memcpy(into, row, std::size_t(rowBytes));
        pipe.rowFilled();
    };

    if (tiled) {
        const std::uint64_t tileRowBytes = std::uint64_t(tileWidth) * pixelBytes;
        const std::uint32_t across = (width + tileWidth - 1) / tileWidth;
        if (std::uint64_t(TIFFTileSize64(tiff)) != tileRowBytes * tileHeight)
            return std::nullopt;
        std::vector<std::uint8_t> tile(std::size_t(tileRowBytes * tileHeight));
        std::vector<std::uint8_t> band(std::size_t(rowBytes) * std::min(tileHeight, height));
        for (std::uint32_t top = 0; top < height; top += tileHeight) {
            const std::uint32_t rows = std::min(tileHeight, height - top);
            for (std::uint32_t column = 0; column < across; ++column) {
                const std::uint32_t left = column * tileWidth;
                if (TIFFReadTile(tiff, tile.data(), left, top, 0, 0) < 0 || failed)
                    return std::nullopt;
                const std::uint64_t copied = std::uint64_t(std::min(tileWidth, width - left)) * pixelBytes;
                for (std::uint32_t y = 0; y < rows; ++y)
                    std::memcpy(band.data() + y * rowBytes + left * pixelBytes,
                                tile.data() + y * tileRowBytes, std::size_t(copied));
            }
            for (std::uint32_t y = 0; y < rows; ++y)
                addRow(band.data() + y * rowBytes);
        }
    } else {
        if (std::uint64_t(TIFFScanlineSize64(tiff)) != rowBytes)
            return std::nullopt;
        for (std::uint32_t y = 0; y < height; ++y) {
            std::uint8_t *row = layout->palette ? indices.data() : pipe.rowToFill();
            if (TIFFReadScanline(tiff, row, y, 0) < 0 || failed)
                return std::nullopt;
            addRow(row);
        }
    }
    pipe.finish();
    if (!shrinker.isComplete() || failed)
        return std::nullopt;
    result.takeFrom(shrinker);
    return result;
}

} // namespace mirelo::imaging
