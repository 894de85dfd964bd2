#pragma once

// What the parts of the imaging layer share among themselves: the library's picture behind
// Picture, and the steps from a file's bytes to a parsed header. Only src/imaging includes it.

#include "picture.h"

#include "base/paths.h"

#include <Magick++.h>

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <mutex>
#include <new>
#include <optional>

namespace mirelo::imaging {

struct Picture::Data
{
    Magick::Image image;
    QStringList warnings;
    bool finishedFrame = false;
};

// Most memory the decoder holds for pixels at once (the library stores 8 bytes a pixel): the
// largest picture, a copy of it turned upright, and another one on show.
inline constexpr qint64 kMaxPixelMemoryBytes = 4LL * 1024 * 1024 * 1024;

// Starts the library once, with our limits on memory and disk.
void initialiseLibrary();

// Held by every public operation of the layer while it uses the libraries (see picture.h);
// recursive, since operations build on each other.
std::recursive_mutex &libraryLock();
using LibraryLock = std::lock_guard<std::recursive_mutex>;

// The error of work given up because it was cancelled (see ProgressScope).
Error cancelled();
bool isCancelled();

// While one lives, the library's reports of its work on this thread count as rows of a picture
// decoded and move the thread's progress on; its other work only checks for cancelling.
class DecodingPixels
{
public:
    DecodingPixels();
    ~DecodingPixels();
    DecodingPixels(const DecodingPixels &) = delete;
    DecodingPixels &operator=(const DecodingPixels &) = delete;
};

// The reason a library exception gives, without the library's framing.
QString reasonOf(const Magick::Exception &e);

// The error for an area asked of a picture of size that it does not lie within.
Error areaOutside(const QRect &area, QSize size);

// The error for work asked of a picture that is not there; sentence says which work.
Error noPicture(const QString &sentence);

// The error for a file whose decoder refused it with these words, sorted by the cause they
// name: damage (5, the default), a variant Mirelo cannot read (4) or a size beyond what it
// reads (6). The description says the cause in plain words, the decoder's own following in
// parentheses. Every decoder's refusal goes through here.
Error decoderError(const QString &path, const QString &decoderWords);

// Hands each row of image's pixels to change(row, width) to rewrite in place, top to bottom,
// and writes it back. Throws std::bad_alloc when the library cannot give a row.
template<typename Change>
void changeRows(Magick::Image &image, Change &&change)
{
    const unsigned width = unsigned(image.columns());
    for (unsigned y = 0; y < image.rows(); ++y) {
        Magick::PixelPacket *row = image.getPixels(0, int(y), width, 1);
        if (!row)
            throw std::bad_alloc();
        change(row, width);
        image.syncPixels();
    }
}

// Makes image's pixels its own to change (not shared with a copy), each pixel holding its
// colour rather than a palette index.
void ownDirectPixels(Magick::Image &image);

// Multiplies each colour by its alpha (weigh), or divides it back out; for averaging pixels of
// a picture with alpha without letting transparent ones tint the rest.
void weighColoursByAlpha(Magick::Image &image, bool weigh);

// The library keeps 16-bit samples, and its own conversions to 8 bits cut (v / 257): every
// picture would come out on average half a level too dark. Every 8-bit value we hand out
// rounds to the nearest instead.
quint8 toEightBits(Magick::Quantum sample);
// The picture's pixels, each sample rounded to 8 bits; throws on failure.
QImage eightBitPixels(const Magick::Image &image);

// The picture with its pixels in sRGB, the space the game draws tile values in: a colour
// profile, PNG colour chunks or CMYK samples are converted, with Little CMS; a picture that
// carries none of them is sRGB already and comes back as it is. A damaged or unusable profile
// is ignored. Runs on the reduced picture, after decoding and shrinking, where it is cheap.
Magick::Image inSrgb(const Magick::Image &image);
// Converts in place; the picture afterwards carries no colour information but sRGB.
void convertToSrgb(Magick::Image &image);
// Types read by a decoder of directdecoding.h rather than by the library: HEIF and AVIF, JPEG XL,
// WebP. Decodes into image, upright and in the file's colours, or reads its size alone; a hint
// lets the decoder shrink the picture to no less than it (alpha-weighted), so that only the
// small picture reaches the library. nullopt on success.
bool isDirectType(const QString &type);
std::optional<Error> decodeDirect(Magick::Image &image, const QByteArray &bytes, const QString &type,
                                  bool headerOnly, QSize hint, const QString &path);
// A picture of the given size to write rows into (writeRow() or the library's setPixels()), each
// pixel holding its colour; with an alpha channel when alpha. Its pixels are not set: every row
// must be written before the picture is used.
Magick::Image blankImage(QSize size, bool alpha);
// Writes samples, one row of channels (1 to 4) samples a pixel of 8 or 16 bits, as row y of
// image; throws std::bad_alloc when the library cannot give the row.
void writeRow(Magick::Image &image, int y, int channels, int bits, const void *samples);
// The picture that samples of a ShrunkPicture or a decoder's rows make: channels (1 to 4) of
// 8 or 16 bits a sample; throws the library's exceptions.
Magick::Image imageFromRows(QSize size, int channels, int bits, const std::function<const void *(int)> &row);

// A file read and its header parsed, before any pixel is decoded.
struct Pinged
{
    QByteArray bytes;
    QString type;
    Magick::Image header;
    QSize storedSize;
    QSize uprightSize;
    int headerBits = 0; // bits per pixel as the header gives them; 0 when it does not
};

// The type of picture the file's first bytes say it is, by the allow-list of types we decode.
Result<QString> pictureType(const QByteArray &bytes, const QString &path);

// Reads the file, checks its type against the allow-list and its size against our limits, and
// parses its header.
Result<Pinged> ping(const QString &path);

// A large picture of a type that can be read a few rows at a time, shrunk while it is decoded
// to no less than atLeast and turned upright; nullopt when the file has no such path or the
// streaming decoder steps aside, leaving the file to the whole-picture decoder; an error when
// the streaming decoder refuses the file.
Result<std::optional<Magick::Image>> loadStreamed(const QString &path, QSize atLeast);

// Header reading that the decoding steps need.
int headerBitsPerPixel(const QByteArray &bytes, const QString &type);
Magick::OrientationType orientationOf(Magick::Image &header);
bool turnsQuarter(Magick::OrientationType orientation);
// A grey TIFF whose alpha is associated (premultiplied), which the library's reader, unlike for
// RGB, leaves premultiplied.
bool tiffGreyWithAssociatedAlpha(const QByteArray &bytes);

} // namespace mirelo::imaging
