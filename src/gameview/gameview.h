#pragma once

#include "framing/framing.h"
#include "base/error.h"
#include "imaging/picture.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

// The player's screen as the game draws it: which layout files are in force, the rule by which
// a layout meets the screen (and so the rule its frame is made for), and the screen composed from
// a layout and its tiles. GUI-free, and the one place that holds this knowledge: the framing of
// both front-ends, the check, the display and the tests all ask it.
//
// The game draws its menu background from a layout, "resolution W H" and then "path mode x y"
// entries, separated by any white space, "//" comments allowed. Each file (the layout and every
// tile it names) is looked up in cstrike first and then in Half-Life's valve, whatever the case
// of its name. Mode "scaled" stretches each tile by screen width / W across and screen height / H
// down; any other word (the stock files say "fit") scales the whole layout by one factor so
// that it covers the screen, centred, and cuts what overflows.
namespace mirelo::gameview {

using imaging::Picture;

// How a layout meets the screen: the framing's rules, since each frame is made for one.
using framing::Rule;

// The rule of one entry's mode word: "scaled" (whatever its case) stretches, anything else covers.
Rule ruleOfMode(const QString &mode);

// One entry of a layout: a tile file drawn with its top-left corner at a point of the layout.
struct LayoutEntry
{
    QString path; // as the layout writes it, e.g. "resource/background/800_1_a_loading.tga"
    QPoint at;
    QString mode = QStringLiteral("scaled");
};

// A layout file as the game reads it. A layout normally has one resolution; more are kept so
// that the check can name them.
struct Layout
{
    QList<QSize> resolutions;
    QList<LayoutEntry> entries;
};

// Reads a layout: words separated by any white space, "//" to the end of a line a comment.
// "resolution" takes the two numbers after it; any other word starts an entry of four words
// (path, mode, x, y). An entry whose x or y is not a number is passed over, as the game passes
// over it.
Layout parseLayout(const QByteArray &text);

// The two screens that show the background.
enum class Screen {
    MainMenu, // resource/BackgroundLayout.txt (HD_BackgroundLayout.txt)
    Loading,  // resource/BackgroundLoadingLayout.txt (HD_BackgroundLoadingLayout.txt)
};

// "BackgroundLayout.txt", "HD_BackgroundLoadingLayout.txt", ...: the file's name in resource/.
QString layoutFileName(Screen screen, bool hd);
// "main menu", "loading screen" (start-up and loading): the screen in words.
QString screenDescription(Screen screen);

// The layout the game uses for one screen.
struct LayoutInForce
{
    Screen screen = Screen::MainMenu;
    QString name;        // the file's name in resource/, e.g. "HD_BackgroundLayout.txt"
    QString file;        // the file in force, absolute; empty for the built-in stock layout
    bool fromValve = false; // file lies in valve, not in cstrike
    QString unreadable;  // why file could not be read (then the stock layout stands in)
    QSize resolution;    // the layout's first resolution: the size its entries are placed in
    Rule rule = Rule::Stretch;
    bool mixed = false;  // its entries mix modes; rule is then the mode of most of them
    Layout layout;       // everything the file says

    bool isStock() const { return file.isEmpty(); }
    // Whether the layout can be drawn: a resolution of at least 1 × 1 and at most 16384 a side.
    bool drawable() const;
};

// The stock layout, which a Counter-Strike without a layout of its own reads from valve:
// 800 × 600, mode "scaled", the twelve tiles at their places. For a folder that lies in no game,
// and wherever the game has no layout at all.
LayoutInForce stockLayout(Screen screen = Screen::MainMenu);

// The rule of a layout's entries: the mode of most of them (a tie, or no entry, is Stretch);
// mixed says whether they disagree.
Rule ruleOfEntries(const QList<LayoutEntry> &entries, bool *mixed = nullptr);

// What the game shows for one installation.
struct GameView
{
    QString gameFolder;        // the cstrike folder; empty for a folder that lies in no game
    bool hdBackground = false; // liblist.gam says hd_background "1"
    LayoutInForce mainMenu;
    LayoutInForce loading;
    QStringList notes; // plain sentences: layouts that are missing or cannot be read

    bool inGame() const { return !gameFolder.isEmpty(); }
    const LayoutInForce &layout(Screen screen) const { return screen == Screen::Loading ? loading : mainMenu; }
};

// Whether cstrike's liblist.gam (in gameFolder) says hd_background "1".
bool hdBackgroundOn(const QString &gameFolder);

// The view of the game whose cstrike folder is gameFolder: the HD flag, and for each screen the
// layout in force (cstrike's, else valve's; HD_ names when the flag is on). An empty gameFolder
// is a folder in no game: the stock layout, stretched. game::viewOf() takes an installation.
GameView viewOf(const QString &gameFolder);

// The entry of folder that relativePath names ('/' or '\' between its parts), found part by
// part without regard to case as the game's file system finds it; empty when there is none.
QString findCaseBlind(const QString &folder, const QString &relativePath);

// A layout's path in a canonical form for comparing: '/' between parts, lower case.
QString canonicalLayoutPath(const QString &path);

// Where the tiles a layout names are found: the game's folders (cstrike, then valve), and over
// them tiles held in memory, such as those a save would write.
class TileSource
{
public:
    TileSource() = default;                            // nothing but what is overlaid
    explicit TileSource(const QStringList &modFolders); // searched in this order
    // cstrike, then valve, of the game whose cstrike folder is gameFolder; nothing for an empty one.
    static TileSource forGame(const QString &gameFolder);

    // The tile at layoutPath is taken to be image, whatever the folders hold. Transparency is
    // flattened over black, as the written file would be.
    void overlay(const QString &layoutPath, const QImage &image);
    // The twelve tiles of an 800 × 600 frame, under their layout paths.
    void overlayClassicFrame(const QImage &frame);
    // The files under the twelve names in backgroundFolder, read back, under their layout paths:
    // for a folder that lies in no game.
    void overlayClassicFolder(const QString &backgroundFolder);

    // The tile a layout path stands for: overlaid, else the first folder's file; a null image
    // when there is none or it cannot be read.
    QImage tile(const QString &layoutPath) const;

private:
    QStringList m_modFolders;
    QHash<QString, QImage> m_overlay; // by canonicalLayoutPath()
};

// The screen of that size drawn exactly as the game draws the layout: each tile from tiles,
// stretched (Stretch, edges rounded up so tiles meet) or scaled by one factor, centred and cut
// (Cover), with bilinear filtering. Black where no tile is drawn or a tile cannot be read; all
// black for a layout that cannot be drawn. Opaque RGB32.
QImage composeScreen(const LayoutInForce &layout, QSize screen, const TileSource &tiles);

// A screen of that shape (16:9 -> 1920 × 1080 when no size is known): the size at which the
// display and the tests compose, height 1080 unless the shape asks for a very wide screen.
QSize screenSizeFor(const framing::ScreenShape &shape);

// The layout in force for one screen of the game whose cstrike folder is gameFolder, classic or
// HD, whatever liblist.gam says; the stock layout for an empty gameFolder.
LayoutInForce layoutInForce(const QString &gameFolder, Screen screen, bool hd);

// The rule the classic 800 × 600 set is drawn by in that game: that of the classic main menu
// layout in force, also while the HD layouts are (an engine that reads only the classic set).
Rule classicRule(const GameView &view);

} // namespace mirelo::gameview
