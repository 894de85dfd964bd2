#pragma once

#include "gameview/layoutfile.h"
#include "gameview/tilesource.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

// Which layout file the game draws each screen's background from, and what it says.
namespace mirelo::gameview {

// The two screens that show the background.
enum class Scene {
    MainMenu, // resource/BackgroundLayout.txt (HD_BackgroundLayout.txt)
    Loading,  // resource/BackgroundLoadingLayout.txt (HD_BackgroundLoadingLayout.txt)
};

// "BackgroundLayout.txt", "HD_BackgroundLoadingLayout.txt", ...: the file's name in resource/.
QString layoutFileName(Scene scene, bool hd);

// The layout the game uses for one screen.
struct LayoutInForce
{
    Scene scene = Scene::MainMenu;
    QString name;           // the file's name in resource/, e.g. "HD_BackgroundLayout.txt"
    QString file;           // the file in force, absolute; empty for the built-in stock layout
    bool fromValve = false; // file lies in valve, not in cstrike
    QString unreadable;     // why file could not be read (then the stock layout stands in)
    QSize resolution;       // the layout's first resolution: the size its entries are placed in
    Rule rule = Rule::Stretch;
    bool mixed = false; // its entries mix modes; rule is then the mode of most of them
    Layout layout;      // everything the file says
    // The engine draws nothing of the layout when one tile it names is missing (Xash3D FWGS).
    bool needsEveryTile = false;

    bool isStock() const { return file.isEmpty(); }
    // Whether the layout can be drawn: a resolution of at least 1 × 1 and at most 16384 a side.
    bool drawable() const;
};

// The stock layout, which a Counter-Strike without a layout of its own reads from valve:
// 800 × 600, mode "scaled", the twelve tiles at their places. For a folder that lies in no game,
// and wherever the game has no layout at all.
LayoutInForce stockLayout(Scene scene = Scene::MainMenu);

// How the engine that runs a game draws its layouts beyond what the files say. game::viewOf()
// fills it from the installation's engine; the defaults are those of Half-Life's engine.
struct EngineRules
{
    // Where a layout and each tile it names are looked up, in order; empty: cstrike, then
    // Half-Life's valve.
    QStringList folders;
    bool readsHd = true;         // follows liblist.gam's hd_background (the engines before 2023 do not)
    bool drawsHd = true;         // can draw an HD background at all (game::canDrawHd())
    std::optional<Rule> rule;    // every layout drawn by this rule whatever its mode words
    bool needsEveryTile = false; // a layout naming a missing tile is not drawn at all
};

// The layout in force for one screen of the game whose cstrike folder is gameFolder, classic or
// HD, whatever liblist.gam says, looked up and drawn as engine says; the stock layout for an
// empty gameFolder. A file of standIns (tilesource.h) is read in place of cstrike's own.
LayoutInForce layoutInForce(const QString &gameFolder, Scene scene, bool hd, const EngineRules &engine = {},
                            const StandIns &standIns = {});

} // namespace mirelo::gameview
