#pragma once

// What the parts of the imaging layer share among themselves: the library's picture behind
// Picture, and the steps from a file's bytes to a parsed header. Only src/imaging includes it.

#include "picture.h"

#include <Magick++.h>

#include <QByteArray>
#include <QSize>
#include <QString>

#include <optional>

namespace mirelo::imaging {

struct Picture::Data
{
    Magick::Image image;
};

// Starts the library once, with our limits on memory and disk.
void initialiseLibrary();

// A path as the user's system writes it.
QString shown(const QString &path);

// The reason a library exception gives, without the library's framing.
QString reasonOf(const Magick::Exception &e);

ImagingError noPicture(const QString &what);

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
// streaming decoder steps aside, leaving the file to the whole-picture decoder.
std::optional<Magick::Image> loadStreamed(const QString &path, QSize atLeast);

// Header reading that the decoding steps need.
int headerBitsPerPixel(const QByteArray &bytes, const QString &type);
Magick::OrientationType orientationOf(Magick::Image &header);
bool turnsQuarter(Magick::OrientationType orientation);

} // namespace mirelo::imaging
