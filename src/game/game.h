#pragma once

#include "gameview/gameview.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

// Where Counter-Strike is, and whether it will show the tiles saved for it. GUI-free: the save
// dialog, the main window and mirelo-export all ask this and hold no such knowledge of their own.
namespace mirelo::game {

// How a copy of the game was installed, which says where its settings are.
enum class Kind {
    Steam,  // a library of Steam for Linux
    Xash3D, // a base folder of Xash3D FWGS, the open engine
    Wine,   // a Windows build inside a Wine prefix (plain Wine, Lutris, Bottles), a Windows
            // Steam's in the prefix among them
    Folder, // a copy named outright whose surroundings say none of these
};

// The engine that draws the menu, which decides how a layout meets the screen.
enum class Engine {
    // Half-Life's engine as Steam ships it (since the 2023 update): each layout by its mode word,
    // the HD layouts when liblist.gam says hd_background "1"; files looked up in cstrike, then
    // valve.
    GoldSrc,
    // Xash3D FWGS: every layout covers the screen (one factor, centred, the overflow cut) whatever
    // its mode word, unless the player's ui_background_stretch 1 stretches it (xashStretches());
    // the HD switch as GoldSrc's; files looked up in lookupFolders()'s order. A layout naming a
    // missing tile is not drawn at all.
    Xash3D,
    // The builds from before 2023 that most Windows installs outside Steam still run: a "scaled"
    // layout stretches, and there is no HD background.
    OldGoldSrc,
};

// One copy of the game: its cstrike folder, which holds liblist.gam (or, for Xash3D FWGS,
// gameinfo.txt).
struct Installation
{
    Installation() = default;
    // A copy at gameFolder of no known kind, drawn as GoldSrc draws it.
    explicit Installation(QString gameFolder) : gameFolder(std::move(gameFolder)) {}

    QString gameFolder; // absolute, the cstrike folder
    Kind kind = Kind::Folder;
    Engine engine = Engine::GoldSrc;
    QString prefix;         // Wine: the prefix, the folder holding drive_c; else empty
    QString readOnlyFolder; // Xash3D: the read-only base folder (XASH3D_RODIR), searched after
                            // the base folder, which is halfLifeFolder(); usually empty
    QString steamRoot;      // the Steam that starts this copy (Steam for Linux, or a Windows Steam
                            // inside the prefix), whose launch options count; empty when none
    // The screen size the game runs at, when it is known, where it was read in words and the
    // file it was read from: gameResolution(), read by findInstallations() and installationAt().
    std::optional<QSize> resolution;
    QString resolutionSource;
    QString resolutionFile;
    // Files of this copy passed over on the way (a damaged or huge settings file), as sentences.
    QStringList notes;

    QString halfLifeFolder() const;   // the folder above cstrike, which also holds valve
    QString backgroundFolder() const; // cstrike/resource/background, where the tiles go
    // Whether folder is that background folder, by whatever name (a link, a relative path).
    bool isBackgroundFolder(const QString &folder) const;
};

// "Steam", "Xash3D FWGS", "Wine", "a copy outside Steam": a kind as a player reads it.
QString kindName(Kind kind);
// The kind with what tells the copy apart: "Wine (prefix /home/a/.wine)"; else kindName().
QString kindDescription(const Installation &installation);
// "Half-Life's engine", "Xash3D FWGS", "an older Half-Life engine": the engine the check judged by.
QString engineName(Engine engine);

// Whether the copy can draw an HD background: Xash3D FWGS always, any other engine when its
// valve folder has resource/HD_BackgroundLayout.txt (which the builds from before 2023 lack).
bool canDrawHd(const Installation &installation);
// Why no HD background goes into the copy whose cstrike folder is gameFolder, which cannot draw
// one: a sentence for the player, ending in "Nothing was written."
QString drawsNoHd(const QString &gameFolder);

// Whether Xash3D FWGS stretches the layouts of this copy instead of covering the screen: the
// player's config.cfg in the game folder (the base folder's, else the read-only one's) sets
// ui_background_stretch to a number other than 0. False for any other engine. A config.cfg that
// cannot be read gives a note and counts as the default (cover).
bool xashStretches(const Installation &installation, QStringList *notes = nullptr);

// The folders the engine looks a layout or a tile up in, in its order, each named at most once:
// cstrike then valve; under Xash3D FWGS the base folder's cstrike, the read-only folder's
// cstrike, then the same two valve folders. Folders that do not exist are left out.
QStringList lookupFolders(const Installation &installation);

// What a search for installations found, and what it passed over on the way.
struct Search
{
    // Steam's first (in the order of the Steam libraries), then Xash3D FWGS's, then Wine's; each
    // folder once, whatever the names it was reached by.
    QList<Installation> installations;
    QStringList steamRoots;   // where Steam was looked for, shown to the user
    QStringList xashFolders;  // Xash3D FWGS base folders that were looked in
    QStringList winePrefixes; // Wine prefixes that were looked in
    // Library lists, registry and settings files skipped as unreadable, damaged or huge, folders
    // given up on; every note of the installations found among them.
    QStringList notes;

    // The game a save without a folder goes to, and whose files the window starts with: the
    // first installation found.
    std::optional<Installation> first() const
    {
        return installations.isEmpty() ? std::nullopt : std::optional(installations.first());
    }
};

// Looks for every copy a Linux player may have, each with its kind, engine and resolution:
// - Steam: every Steam root of this platform and every library its libraryfolders.vdf lists;
// - Xash3D FWGS: XASH3D_BASEDIR (with XASH3D_RODIR), its Flatpak's
//   ~/.var/app/su.xash.Engine.Compat.i386/data/xash3d-fwgs, the folder of an xash3d executable
//   on PATH (links followed), and xash3d* folders in the home folder, ~/Games and /opt that hold
//   valve beside the executable;
// - Wine: the prefixes WINEPREFIX, ~/.wine, Lutris's ~/Games/<name> and Bottles'
//   ~/.local/share/bottles/bottles/<name>: the folders their system.reg and user.reg name, a
//   Windows Steam in the prefix and its libraries, and a folder holding hl.exe and
//   cstrike/liblist.gam anywhere in drive_c a few levels down (the search of one prefix is
//   bounded in depth and time, searches no folder twice and passes over windows and users).
// Linux only beyond Steam.
Search findInstallations();

// The installation a folder names outright: a cstrike folder, or the Half-Life (or Xash3D base)
// folder above it. Its kind is guessed from what stands around it: hl.exe with a drive_c above
// is Wine, an xash3d executable or a known Xash3D base folder is Xash3D FWGS, a Steam library's
// steamapps/common/Half-Life is Steam, anything else a Folder drawn as GoldSrc draws it. Its
// resolution is read as findInstallations() reads it.
std::optional<Installation> installationAt(const QString &folder);

// The installation a folder lies in (the folder itself or one of its parents), if any.
std::optional<Installation> installationContaining(const QString &folder);

// The screen size a copy runs at, when its files tell it.
struct GameResolution
{
    std::optional<QSize> size;
    QString source;    // in words: "the launch options", "the game's settings", or both with "and"
    QString file;      // the file it was read from (of both, the launch options')
    QStringList notes; // files passed over as damaged, huge or unreadable

    friend bool operator==(const GameResolution &, const GameResolution &) = default;
};

// Reads the resolution of a copy: -w/-width and -h/-height in the launch options of app 10 in
// its Steam's userdata/<id>/config/localconfig.vdf first (the most recently written one); for
// what they leave open, the game's own settings: ScreenWidth and ScreenHeight of
// HKEY_CURRENT_USER\Software\Valve\Half-Life\Settings, kept by Steam for Linux in
// ~/.steam/registry.vdf (beside its root) and under Wine in the prefix's user.reg (for any copy
// inside the prefix); under Xash3D FWGS its video.cfg (width and height, else the older
// vid_mode; in the game folder, else valve, else the base folder). Unknown when nothing says both
// sides, or a side is not between 1 and 16384.
GameResolution gameResolution(const Installation &installation);

// What the game shows for an installation, or for a folder that lies in no game (the stock
// layout, stretched): see gameview.h. Files of standIns are read in place of the game's own in its
// cstrike folder (gameview::StandIns), such as those a kept set would bring back.
gameview::GameView viewOf(const std::optional<Installation> &installation,
                          const gameview::StandIns &standIns = {});

// Creates the background folder when it is missing. Empty on success, else why it failed.
QString makeBackgroundFolder(const Installation &installation);

// What the check after a save found.
struct CheckResult
{
    std::optional<Installation> installation; // none: the folder lies in no game
    QStringList warnings;                     // plain sentences, one per cause
    QStringList repairableLayouts;            // foreign layouts in cstrike/resource to replace
    // hd_background "1" and no HD layout of cstrike's own: valve's HD layouts (Half-Life's own
    // picture) are in force, which a set of high-resolution tiles saved for cstrike would replace.
    bool hdFromValve = false;

    bool canRepair() const { return !repairableLayouts.isEmpty(); }
};

// The game and the engine a check judged by, in one sentence: "Checked the game in "..." (Steam)
// as Half-Life's engine draws its menu."
QString checkedGame(const Installation &installation);

// Follows the chain from the tiles saved into folder to what the game's menu draws: the layouts
// in force, folders the game searches before cstrike, and whether folder is the one it reads.
// Only reads; a folder that lies in no game gives no warnings.
CheckResult checkBackground(const QString &folder);

// The one repair: each foreign layout in cstrike/resource is replaced by the standard
// twelve-tile layout, the old file kept beside it as <name>.bak (then .bak.1, .bak.2, ...).
// Returns what went wrong, empty when every layout was replaced.
QString repairLayouts(const CheckResult &check);

// The question that offers the repair, naming the files it replaces.
QString repairQuestion(const CheckResult &check);

// The content of the standard layout, which draws the twelve tiles at their places.
QByteArray standardLayout();

} // namespace mirelo::game
