#pragma once

#include "gameview/gameview.h"

#include <QString>
#include <QStringList>

#include <optional>

// Where Counter-Strike is, and whether it will show the tiles saved for it. GUI-free: the save
// dialog, the main window and mirelo-export all ask this and hold no such knowledge of their own.
namespace mirelo::game {

// One copy of the game: its cstrike folder, which holds liblist.gam.
struct Installation
{
    QString gameFolder; // absolute, the cstrike folder

    QString halfLifeFolder() const;   // the folder above cstrike, which also holds valve
    QString backgroundFolder() const; // cstrike/resource/background, where the tiles go
    // Whether folder is that background folder, by whatever name (a link, a relative path).
    bool isBackgroundFolder(const QString &folder) const;
};

// What a look for installations found, and what it passed over on the way.
struct Search
{
    QList<Installation> installations; // in the order of the Steam libraries
    QStringList steamRoots;            // where Steam was looked for, shown to the user
    QStringList notes;                 // library lists skipped as unreadable or damaged

    // The game a save without a folder goes to, and whose files the window starts with: the
    // first installation found.
    std::optional<Installation> first() const
    {
        return installations.isEmpty() ? std::nullopt : std::optional(installations.first());
    }
};

// Looks in every Steam root of this platform and every library its libraryfolders.vdf lists.
Search findInstallations();

// The installation a folder names outright: a cstrike folder, or the Half-Life folder above it.
std::optional<Installation> installationAt(const QString &folder);

// The installation a folder lies in (the folder itself or one of its parents), if any.
std::optional<Installation> installationContaining(const QString &folder);

// What the game shows for an installation, or for a folder that lies in no game (the stock
// layout, stretched): see gameview.h.
gameview::GameView viewOf(const std::optional<Installation> &installation);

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
