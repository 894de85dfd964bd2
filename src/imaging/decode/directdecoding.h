#pragma once

// Decoders that read a picture file's bytes with the format's own library (libheif, libjxl,
// libwebp) and hand over its pixels as the library gives them, with what the file says of their
// colours: a wrapper around them would hide a transformation, a layer or a colour space. They
// check the picture's size against our limits before any pixel is decoded. None of this sees
// the imaging library that holds pictures afterwards; an error's description is the reason
// alone, for the caller to put behind the file's name.

#include "../picture.h"
#include "base/error.h"

#include <QByteArray>
#include <QSize>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

struct heif_color_profile_nclx;

namespace mirelo::imaging {

// What every decoder here keeps to, whatever the file claims. The fuzz targets use smaller ones.
struct DecodeLimits
{
    qint64 maxPixels = kMaxPicturePixels;
    int maxSide = kMaxPictureSide;
    // The most that the format's library may hold at once while decoding, its own working
    // buffers included.
    qint64 maxMemoryBytes = 3LL * 1024 * 1024 * 1024;
};

// What a header says, read without decoding a pixel: the picture's size as it is shown
// (turned, mirrored and cut as the file asks).
struct DirectHeader
{
    QSize size;
    int bitsPerPixel = 0;
    bool alpha = false;
};

// A decoded picture, upright, in rows that the library owns: channels samples a pixel (1 grey,
// 2 grey and alpha, 3 RGB, 4 RGBA) of 8 or 16 bits, full scale, alpha not premultiplied.
struct DirectPicture
{
    QSize size;
    int channels = 3;
    int bits = 8;
    QByteArray colourProfile; // ICC, describing the pixels as they are handed over
    std::function<const void *(int row)> row;
    std::shared_ptr<void> owner; // keeps the rows alive
};

// Each reads the whole file from bytes. atLeast, when not empty, lets a decoder that can decode
// at a reduced scale (WebP) deliver a smaller picture, never smaller than atLeast either way.
Result<DirectHeader> readHeifHeader(const QByteArray &bytes, const DecodeLimits &limits = {});
Result<DirectPicture> decodeHeif(const QByteArray &bytes, QSize atLeast = {},
                                 const DecodeLimits &limits = {});
Result<DirectHeader> readJxlHeader(const QByteArray &bytes, const DecodeLimits &limits = {});
Result<DirectPicture> decodeJxl(const QByteArray &bytes, QSize atLeast = {}, const DecodeLimits &limits = {});
Result<DirectHeader> readWebpHeader(const QByteArray &bytes, const DecodeLimits &limits = {});
Result<DirectPicture> decodeWebp(const QByteArray &bytes, QSize atLeast = {},
                                 const DecodeLimits &limits = {});

// Whether a file of the ISO media family (HEIF, AVIF, their image sequences) names a brand of
// pictures that libheif reads, and whether it is AVIF.
enum class HeifBrand { None, Heif, Avif };
HeifBrand heifBrandOf(const QByteArray &bytes);

// An ICC profile that says what HEIF's colour numbers say; empty when they say sRGB or something
// we leave as it is (HDR curves).
QByteArray nclxProfile(const heif_color_profile_nclx &nclx);

// The smallest size of the stored picture's aspect that is at least wanted both ways, or none
// when that is no smaller than the picture.
std::optional<QSize> shrinkSize(QSize stored, QSize wanted);

// The error for a picture larger than the limits, naming its size.
Error pictureTooLarge(QSize size, const DecodeLimits &limits);
bool withinLimits(qint64 width, qint64 height, const DecodeLimits &limits);

} // namespace mirelo::imaging
