#pragma once

// What Mirelo adds to the library's reader of a format, one table of steps by format: each
// reader decodes the file, and a format's steps make up for what its reader leaves undone or
// unsaid, at the point of the decode where they apply.

#include "../picture_p.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace mirelo::imaging {

// A picture's size in pixels as its file claims it, which may be beyond what a QSize holds.
struct ClaimedSize
{
    qint64 columns = 0;
    qint64 rows = 0;
};

// The steps of one format; a step left empty has nothing to add.
struct FormatSteps
{
    const char *type; // as pictureType() names it
    // Before the header is parsed: an error for a file the reader would guess at.
    std::optional<Error> (*checkFile)(const QByteArray &bytes, const QString &path) = nullptr;
    // The size the picture shows, read from the parsed header, when that is not the size of
    // the pixels the reader decodes.
    ClaimedSize (*shownSize)(const Magick::Image &header) = nullptr;
    // After a full decode the reader warned about: an error when the warning means the picture
    // is not whole, or sentences for the player about damage the reader worked around.
    std::optional<Error> (*weighWarning)(const QByteArray &bytes, const QString &path,
                                         QStringList *warnings) = nullptr;
    // The decoded pixels made what the file says they are, before they are turned upright.
    void (*finishPixels)(Magick::Image &image, const QByteArray &bytes) = nullptr;
};

// The steps of the type; all empty for a type that needs none.
const FormatSteps &stepsFor(const QString &type);

} // namespace mirelo::imaging
