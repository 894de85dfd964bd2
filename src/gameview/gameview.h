#pragma once

#include "framing/framing.h"
#include "gameview/layoutinforce.h"
#include "gameview/tilesource.h"

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

// The player's screen as the game draws it: which layout files are in force, the rule each draws
// by, and the screen composed from a layout and its tiles. GUI-free, and the one place that
// holds this knowledge: the framing of both front-ends, the check, the display and the tests
// all ask it. Each file (a layout and every tile it names) is looked up in the folders the engine
// searches (cstrike first and then Half-Life's valve, unless EngineRules says otherwise), whatever
// the case of its name.
namespace mirelo::gameview {

// What the game shows for one installation.
struct GameView
{
    QString gameFolder;        // the cstrike folder; empty for a folder that lies in no game
    EngineRules engine;        // its folders filled in for a game
    StandIns standIns;         // read in place of cstrike's own files (tilesource.h)
    bool hdBackground = false; // liblist.gam says hd_background "1", and the engine reads it
    LayoutInForce mainMenu;
    LayoutInForce loading;
    QStringList notes; // plain sentences: layouts that are missing or cannot be read

    bool inGame() const { return !gameFolder.isEmpty(); }
    const LayoutInForce &layout(Scene scene) const { return scene == Scene::Loading ? loading : mainMenu; }
};

// Whether cstrike's liblist.gam (in gameFolder) says hd_background "1".
bool hdBackgroundOn(const QString &gameFolder);

// The view of the game whose cstrike folder is gameFolder, run by an engine of those rules: the
// HD flag, and for each screen the layout in force (that of the first folder holding one; HD_
// names when the flag is on). An empty gameFolder is a folder in no game: the stock layout,
// stretched. game::viewOf() takes an installation and its engine. Files of standIns are read in
// place of cstrike's own (liblist.gam, the layouts) and, through TileSource::forView(), its tiles.
GameView viewOfFolder(const QString &gameFolder, const EngineRules &engine = {},
                      const StandIns &standIns = {});

// The rule the classic 800 × 600 set is drawn by in that game, and so the rule its frame is made
// for (framing::framePicture()): that of the classic main menu layout in force, also while the
// HD layouts are (an engine that reads only the classic set).
Rule classicRule(const GameView &view);

// The entry of folder that relativePath names ('/' or '\' between its parts), found part by
// part without regard to case as the game's file system finds it; empty when there is none.
QString findCaseBlind(const QString &folder, const QString &relativePath);

// The screen of that size drawn exactly as the game draws the layout: each tile from tiles,
// stretched (Stretch, edges rounded up so tiles meet) or scaled by one factor, centred and cut
// (Cover), with bilinear filtering. Black where no tile is drawn or a tile cannot be read; all
// black for a layout that cannot be drawn, or that needs every tile and misses one. Opaque RGB32.
QImage composeScreen(const LayoutInForce &layout, QSize screen, const TileSource &tiles);

// Where the rectangle area of the layout's own pixels lands on a screen of that size, as
// composeScreen() draws it there; empty for a layout that cannot be drawn.
QRectF placeOnScreen(const LayoutInForce &layout, QSize screen, const QRectF &area);

// A screen of that shape (16:9 -> 1920 × 1080 when no size is known): the size at which the
// display and the tests compose, height 1080 unless the shape asks for a very wide screen.
QSize composedScreenSize(const framing::ScreenShape &shape);

} // namespace mirelo::gameview
