#pragma once

// What the parts of the imaging layer share among themselves: the library's picture behind
// Picture, and the steps from a file's bytes to a parsed header. Only src/imaging includes it.

#include "picture.h"

#include <Magick++.h>

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

struct heif_context;

namespace mirelo::imaging {

struct Picture::Data
{
    Magick::Image image;
    QStringList warnings;
    bool finishedFrame = false;
};

// Starts the library once, with our limits on memory and disk.
void initialiseLibrary();

// A path as the user's system writes it.
QString shown(const QString &path);

// The reason a library exception gives, without the library's framing.
QString reasonOf(const Magick::Exception &e);

ImagingError noPicture(const QString &what);

// The error for a file whose decoder refused it with these words, sorted by the cause they
// name: damage (5, the default), a variant Mirelo cannot read (4) or a size beyond what it
// reads (6). The description says the cause in plain words, the decoder's own following in
// parentheses. Every decoder's refusal goes through here.
ImagingError decoderError(const QString &path, const QString &decoderWords);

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
// HEIF and AVIF files may give their colours as numbers (nclx: primaries and transfer curve)
// instead of a profile, which the library's reader ignores. When the file's primary picture
// does and the numbers are not sRGB's, an equivalent profile is attached to the picture for
// convertToSrgb to use. Reads only the file's boxes, not its pixels.
void attachNclxProfile(Magick::Image &image, const QByteArray &bytes);

// HEIF files of several top-level pictures (a collection, a burst), which the library's reader
// refuses whole. Their primary picture is read with libheif instead: its upright size only, as
// a ping would, or its pixels and colour profile. Throws the library's exceptions on failure.
bool isHeifCollection(const QByteArray &bytes);
// Sets libheif's own limits on a new context to ours, before it reads a file.
void limitHeifContext(heif_context *context);
void readHeifPrimary(Magick::Image &image, const QByteArray &bytes, bool headerOnly);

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

} // namespace mirelo::imaging
