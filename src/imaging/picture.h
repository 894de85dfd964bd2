#pragma once

#include "base/error.h"
#include "progress.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>

// The imaging layer: a picture read from a file of any type a player may pick, within the limits
// below, and the few operations a background needs (resize, shrink, cut, frame, paste, encode as
// the game's TGA). Failures come back as a Result (base/error.h) whose description names the file
// and the cause; a worker's decode reports its rows and stops when cancelled (progress.h).
//
// Threads: every function here may be called from any thread. The imaging libraries behind
// them (GraphicsMagick, Little CMS and the streaming decoders) are used by one thread at a time:
// the layer takes one lock around each call, so calls from several threads wait for each other,
// and a long decode holds up any other call until it ends or is cancelled (see ProgressScope).
// Pictures are never changed once made; they may be copied, handed between threads and dropped
// on any thread.
namespace mirelo::imaging {

// Largest picture we decode. Real photos and panoramas up to 100 megapixels load; anything
// claiming more is refused from its header before a pixel is decoded.
inline constexpr qint64 kMaxPicturePixels = 150'000'000;
inline constexpr int kMaxPictureSide = 65'535;

// The type of a picture file, as file information reports it.
enum class FormatCode : qint16 {
    Unknown = 0,
    Bmp = 1, // also a headerless DIB
    Jpeg = 2,
    Tga = 3,
    Pcx = 4,
    Tiff = 5,
    UtahRle = 6,
    Png = 7,
    Other = 99, // any other type the decoder knows
};

// The unit of the resolution a file gives.
enum class ResolutionUnit : qint16 {
    Undefined = 0, // the file gives none
    PerInch = 1,
    PerCentimetre = 2,
};

// What a picture file says about itself, read from its header without decoding its pixels.
// Width and height are those of the picture as it is shown: a photo whose camera turned it a
// quarter turn reports its upright size.
struct FileInformation
{
    qint32 width = 0;
    qint32 height = 0;
    qint16 bitsPerPixel = 0;
    qint16 format = 0; // a FormatCode
    qint32 fileSize = 0;
    qint16 resolutionUnit = 0; // a ResolutionUnit
    double xResolution = 0.0;
    double yResolution = 0.0;

    QSize size() const { return {width, height}; }
};

Result<FileInformation> readFileInformation(const QString &path);

// A picture handed over in memory rather than as a file of the player's (pasted, or dropped from
// a browser): the bytes a file of it would hold, and the name that messages call it by where
// they would name the file. It is read exactly as such a file is, within the same limits.
struct PictureBytes
{
    QByteArray bytes;
    QString name;
};

Result<FileInformation> readFileInformation(const PictureBytes &picture);

// One decoded picture, upright, held by the imaging library. Copies share the pixels until one
// of them changes, so passing pictures around is cheap; every operation returns a new picture.
class Picture
{
public:
    Picture();
    ~Picture();
    Picture(const Picture &);
    Picture &operator=(const Picture &);
    Picture(Picture &&) noexcept;
    Picture &operator=(Picture &&) noexcept;

    // Reads the picture at path, recognised by its content. When decodeAtLeast is given the
    // decoder may produce a smaller picture than the file holds, but never one smaller than
    // that size in either direction (JPEG decodes at 1/2, 1/4 or 1/8 scale this way). Larger
    // PNG, TIFF and baseline JPEG pictures are then averaged down row by row while they are
    // decoded, keeping their aspect, so that the whole picture never exists in memory; a caller
    // that will cut an area out asks for correspondingly more. Within a ProgressScope the
    // decoders report the rows read and stop once the scope's progress is cancelled.
    static Result<Picture> load(const QString &path, QSize decodeAtLeast = {});
    static Result<Picture> load(const PictureBytes &picture, QSize decodeAtLeast = {});
    // A picture of the given pixels, for pictures made in memory.
    static Picture fromImage(const QImage &image);

    bool isNull() const;
    QSize size() const;
    bool hasAlpha() const;

    // What the decoder had to say about a file it could read all the same: damage it worked
    // around, which shows as shifted, repeated or made-up pixels. Plain sentences naming the
    // file. Only the picture as loaded carries them, not pictures made from it.
    QStringList warnings() const;

    // Whether this picture is already the finished result, pixel for pixel, that no later step
    // may change (a background put together from its own tiles is already the game's frame).
    // Only the picture marked carries the mark, not pictures made from it.
    bool isFinishedFrame() const;
    Picture markedAsFinishedFrame() const;

    // Stretches to exactly the given size with a Lanczos filter, ignoring the aspect ratio.
    Result<Picture> resized(QSize size) const;
    // Stretches area, which must lie within the picture, the same way: what copyArea() and then
    // resized() give, without the copy.
    Result<Picture> resizedArea(const QRect &area, QSize size) const;
    // Shrinks to exactly the given size, ignoring the aspect ratio, each new pixel the average of
    // the old ones it covers. Much cheaper than resized() on a large picture, and a good first
    // step before it: stopped at twice the final size, the result stays close to resizing every
    // pixel with Lanczos. The picture keeps the colour space its file gives (an ICC profile, PNG
    // colour chunks, HEIF colour numbers, CMYK) through this one, and comes into sRGB, the space
    // the game draws tiles in, with any other operation: so the conversion runs on the reduced
    // picture.
    Result<Picture> shrunk(QSize size) const;
    // A copy of the area; the area must lie within the picture.
    Result<Picture> copyArea(const QRect &area) const;
    // A copy of the area, which may reach outside the picture: what lies outside is opaque black,
    // as bars around a picture framed to another shape. The area itself is the picture unchanged.
    Result<Picture> framedArea(const QRect &area) const;
    // A copy of this picture with piece put at the point at, its pixels (transparency included)
    // replacing those beneath; the piece must lie within the picture. Pictures are put together
    // from pieces this way.
    Result<Picture> pasted(const Picture &piece, QPoint at) const;
    // The picture as an uncompressed 24-bit true-colour TGA file, rows stored bottom-up,
    // alpha flattened over black: the form the game reads. Here and in toImage() every 8-bit
    // value is the library's 16-bit sample rounded to the nearest.
    Result<QByteArray> encodeTga() const;
    // The same for each area, which must lie within the picture: what copyArea() and then
    // encodeTga() give for each, with the picture converted to 8 bits once for all of them.
    Result<QList<QByteArray>> encodeTgaAreas(const QList<QRect> &areas) const;
    // For display: ARGB32 pixels.
    QImage toImage() const;

private:
    struct Data;
    explicit Picture(std::shared_ptr<const Data> data);
    // A copy of this picture changed by change, which works on the library's own picture;
    // failure is the sentence for when it fails, %1 the reason.
    template<typename Change>
    Result<Picture> changedCopy(const QString &failure, Change change) const;
    std::shared_ptr<const Data> m_data;
};

} // namespace mirelo::imaging
