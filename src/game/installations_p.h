#pragma once

#include "game.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// What the finders of each kind of installation (Steam, Xash3D FWGS, Wine) share inside the
// game layer.
namespace mirelo::game {

// The folder's canonical path (links followed), or its clean absolute path when it does not
// exist: the one name two sightings of a folder are compared by.
QString canonicalOrClean(const QString &path);

// Whether path names a folder not seen before (by its canonical path); records it in seen.
bool firstSighting(const QString &path, QStringList &seen);

// Whether folder is a game folder the engine reads: it holds liblist.gam (or, when gameInfoToo,
// gameinfo.txt as Xash3D FWGS also reads), whatever the case of the name.
bool holdsGameInfo(const QString &folder, bool gameInfoToo);

// The entry of folder whose name matches name without regard to case; empty if none.
QString entryCaseBlind(const QString &folder, const QString &name);

// A library path as a Steam's libraryfolders.vdf writes it, made a local folder; empty when it
// names none (a relative path, a drive that is not there).
using LibraryPath = std::function<QString(const QString &written)>;

// The libraries a Steam root lists, the root itself first; a list that cannot be read gives a
// note and costs only its libraries.
QStringList librariesOf(const QString &root, QStringList &notes, const LibraryPath &localPath);

// The cstrike folder of a Steam library, when it holds the game.
std::optional<QString> steamGameIn(const QString &library);

// Steam for Linux: the Steam whose libraries hold that library (the library itself when it is a
// Steam root), among this platform's roots; empty when none does.
QString steamRootOf(const QString &library);

// Xash3D FWGS.
struct XashBase
{
    QString base;     // the base folder: its game folders are where the engine writes
    QString readOnly; // XASH3D_RODIR, when the engine started from here reads one
};
// The base folders a player's Xash3D FWGS may use (see findInstallations()), most certain
// first, each once; folders that do not exist are left out.
QList<XashBase> xashBases();
// Whether folder holds the engine's executable or library, as only its base folder does.
bool holdsXashEngine(const QString &folder);
// Whether folder is a base folder of Xash3D FWGS by what it holds: an xash3d executable (or the
// engine's library); or one of xashBases().
bool looksLikeXashBase(const QString &folder);
// The installation of Counter-Strike in a base folder, when either folder holds the game.
std::optional<Installation> xashInstallationIn(const XashBase &base);

// The variables a Xash3D config file (config.cfg, video.cfg) sets, each to its last value, by
// their names in lower case. A missing file sets none; one that cannot be read, or is binary,
// gives a note and sets none.
QHash<QString, QString> cfgVariables(const QString &path, QStringList *notes);

// Wine.
// The prefixes a player's Wine, Lutris and Bottles use (see findInstallations()), each once.
QStringList winePrefixes();
// The prefix that path lies in (the folder holding the drive_c above it); empty if none.
QString prefixAbove(const QString &path);
// A Windows path ("C:\Games\Half-Life", "c:/program files/steam") as the folder it names inside
// the prefix: C: is drive_c, other letters as dosdevices/ links them, the rest found without
// regard to case. Empty when it names nothing there.
QString windowsPathIn(const QString &prefix, const QString &windowsPath);
// Every copy in one prefix; what was passed over goes to notes.
QList<Installation> wineInstallationsIn(const QString &prefix, QStringList &notes);
// The engine of a Windows build outside Steam: GoldSrc when valve has the HD layout of the
// builds since 2023, Xash3D for Xash3D's Windows build, else OldGoldSrc.
Engine windowsEngine(const QString &halfLifeFolder);

} // namespace mirelo::game
