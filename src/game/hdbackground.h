#pragma once

#include "background/fileset.h"
#include "base/error.h"
#include "framing/framing.h"
#include "game.h"
#include "gameview/gameview.h"
#include "imaging/picture.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <optional>

// Mirelo's HD background for one game: its tiles in cstrike/resource/background, the two HD
// layouts in cstrike/resource (mode "fit") that draw them, and hd_background "1" in cstrike's
// liblist.gam, which makes the game read those layouts. Nothing of it ever goes into valve.
// The files are given as a set for backup::saveFiles() into the game's background folder, so
// that putting them in place, keeping what they replace and restoring it are one save.
namespace mirelo::game {

using background::FileSet;
using imaging::Picture;

// The game reads HD layouts up to this resolution.
inline constexpr QSize kHdLimit{3840, 1600};
// No HD background is made for a screen smaller than this.
inline constexpr QSize kHdSmallest{640, 480};

// An HD size as the command line and the settings write it, "1920x1080", and as a player reads
// it, "1920 × 1080".
QString hdSizeKey(QSize size);
QString hdSizeCaption(QSize size);
// "WxH" in whole numbers: a size at least kHdSmallest, of a shape a screen can have
// (framing::parseScreenShape()); nothing otherwise.
std::optional<QSize> parseHdSize(const QString &text);

// The resolution of the HD layouts for a screen of that size, and a note when it is not the
// screen's own.
struct HdResolution
{
    QSize size;
    QString note; // empty when size is the screen's own

    friend bool operator==(const HdResolution &, const HdResolution &) = default;
};

// The screen's own size, or the largest size of its shape within kHdLimit (the shape kept
// exactly when whole numbers allow it, else as nearly as they do).
HdResolution hdResolutionFor(QSize screen);

// The HD sizes offered for a screen of that shape, smallest first: the common ones of the shape
// up to 3840 pixels wide, at least kHdSmallest. With thisScreen of that very shape, it comes
// first.
QList<QSize> hdSizesFor(const framing::ScreenShape &shape, QSize thisScreen = {});

// The content of an HD layout of that resolution, mode "fit", drawing Mirelo's HD tiles at their
// places, in the form of the standard layout (tabs, CRLF line ends).
QByteArray hdLayout(QSize resolution);

// The resolution of Mirelo's HD background when it is in force in the game: liblist.gam turns
// the HD layouts on and cstrike's HD main menu layout is Mirelo's. Nothing otherwise.
std::optional<QSize> hdInForce(const Installation &installation);

// The same, from a view of the game: its HD main menu layout in force is cstrike's and Mirelo's.
std::optional<QSize> hdInForce(const gameview::GameView &view);

// The player's screen of that size while Mirelo's HD background made of frame is in force: the
// HD layout of the frame's size drawing the frame's tiles, composed as the game composes it. A
// frame smaller than the one a save writes, of the same shape, gives the same screen less sharp.
QImage composeHdScreen(const Picture &frame, QSize screen);

// Whether the layout file at path is one of Mirelo's HD layouts: it draws Mirelo's HD tiles only.
bool isMireloHdLayout(const QString &path);

// The files an HD save writes, besides the twelve tiles, as paths relative to the game's
// background folder: the frame's tiles (and any other HD tile of Mirelo's, of an earlier size,
// taken out), both HD layouts at the frame's size, and liblist.gam with the flag set. An error
// when liblist.gam cannot be read as text, and nothing written.
Result<FileSet> hdSaveFiles(const Installation &installation, const Picture &frame);

// The files that take Mirelo's HD background out again: its tiles and its HD layouts removed,
// the flag line taken out of liblist.gam. HD layouts that are not Mirelo's stay. Empty when
// there is nothing to take out.
Result<FileSet> hdRemovalFiles(const Installation &installation);

} // namespace mirelo::game
