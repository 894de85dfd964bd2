#include "background/tileset.h"
#include "game.h"
#include "gameview/gameview.h"
#include "gameview/liblist.h"
#include "gameview/tilegrid.h"
#include "hdbackground.h"
#include "layout.h"

#include "base/paths.h"
#include "base/wordlist.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <iterator>
#include <optional>

namespace mirelo::game {

namespace {

// Why a screen will not, or may not, show the saved tiles.
struct LayoutTrouble
{
    bool certain = false; // it will not show them, rather than it may not
    QString cause;        // one or two sentences
};

// The note on a layout that mixes drawing modes; each screen and rule a sentence of its own.
QString mixedModesWarning(const gameview::LayoutInForce &layout)
{
    const bool stretch = layout.rule == gameview::Rule::Stretch;
    QString text;
    if (layout.scene == gameview::Scene::MainMenu) {
        text = stretch ? QCoreApplication::translate(
                                 "game",
                                 "The main menu may not show the new background exactly as framed: its "
                                 "layout \"%1\" mixes drawing modes, some tiles \"scaled\" and others "
                                 "not, and Mirelo frames the picture by the mode of most of them "
                                 "(stretched over the screen).")
                       : QCoreApplication::translate(
                                 "game",
                                 "The main menu may not show the new background exactly as framed: its "
                                 "layout \"%1\" mixes drawing modes, some tiles \"scaled\" and others "
                                 "not, and Mirelo frames the picture by the mode of most of them "
                                 "(covering the screen).");
    } else {
        text = stretch ? QCoreApplication::translate(
                                 "game",
                                 "The loading screen may not show the new background exactly as framed: "
                                 "its layout \"%1\" mixes drawing modes, some tiles \"scaled\" and "
                                 "others not, and Mirelo frames the picture by the mode of most of them "
                                 "(stretched over the screen).")
                       : QCoreApplication::translate(
                                 "game",
                                 "The loading screen may not show the new background exactly as framed: "
                                 "its layout \"%1\" mixes drawing modes, some tiles \"scaled\" and "
                                 "others not, and Mirelo frames the picture by the mode of most of them "
                                 "(covering the screen).");
    }
    return text.arg(shown(layout.file));
}

// What keeps the layout in force from drawing the saved tiles; a layout that mixes drawing modes
// only gets a note of its own, since it still draws them.
std::optional<LayoutTrouble> checkLayout(const Installation &installation,
                                         const gameview::LayoutInForce &layout, CheckResult &result)
{
    if (layout.isStock()) {
        return LayoutTrouble{
                false,
                QCoreApplication::translate(
                        "game", "The game has no layout for it: neither \"%1\" nor \"%2\" exists.")
                        .arg(shown(QDir(installation.gameFolder)
                                           .filePath(QStringLiteral("resource/") + layout.name)),
                             shown(QDir(installation.halfLifeFolder())
                                           .filePath(QStringLiteral("valve/resource/") + layout.name)))};
    }
    if (!layout.unreadable.isEmpty()) {
        return LayoutTrouble{false,
                             QCoreApplication::translate("game", "Its layout \"%1\" cannot be read (%2).")
                                     .arg(shown(layout.file), layout.unreadable)};
    }
    if (layout.mixed)
        result.warnings.append(mixedModesWarning(layout));
    // Mirelo's own HD layout draws its HD tiles, which the same save wrote.
    if (!layout.fromValve && isMireloHdLayout(layout.file))
        return std::nullopt;
    const QString difference = differenceFromStandard(layout.layout);
    if (difference.isEmpty())
        return std::nullopt;
    // A pack's grid in cstrike is filled by the save itself, at its own resolution.
    const gameview::TileGrid grid = gameview::tileGridOf(layout, installation.gameFolder);
    if (grid.fillable())
        return std::nullopt;
    QString cause = QCoreApplication::translate(
                            "game", "Its layout \"%1\" does not draw the saved tiles at their places: %2.")
                            .arg(shown(layout.file), difference);
    if (!grid.note.isEmpty())
        cause += QLatin1Char(' ') + grid.note;
    if (!layout.fromValve) {
        result.repairableLayouts.append(layout.file);
    } else {
        //: %1 says what the layout file does wrong; %2 is the path a standard layout would take
        cause = QCoreApplication::translate("game", "%1 Mirelo never changes the files in valve; a standard "
                                                    "layout saved as \"%2\" would be read in its place.")
                        .arg(cause, shown(QDir(installation.gameFolder)
                                                  .filePath(QStringLiteral("resource/") + layout.name)));
    }
    return LayoutTrouble{true, cause};
}

// What the player will see of one screen's trouble, %1 its cause; each case a whole sentence.
QString effectOnScreen(gameview::Scene scene, bool certain, bool otherShows)
{
    if (scene == gameview::Scene::MainMenu) {
        if (certain) {
            return otherShows ? QCoreApplication::translate("game", "The main menu will not show the new "
                                                                    "background; the loading screen will. %1")
                              : QCoreApplication::translate("game", "The main menu will not show the new "
                                                                    "background. %1");
        }
        return otherShows
                       ? QCoreApplication::translate("game", "The main menu may not show the new background; "
                                                             "the loading screen will. %1")
                       : QCoreApplication::translate("game",
                                                     "The main menu may not show the new background. %1");
    }
    if (certain) {
        return otherShows ? QCoreApplication::translate("game", "The loading screen will not show the new "
                                                                "background; the main menu will. %1")
                          : QCoreApplication::translate("game", "The loading screen will not show the new "
                                                                "background. %1");
    }
    return otherShows ? QCoreApplication::translate("game",
                                                    "The loading screen may not show the new background; "
                                                    "the main menu will. %1")
                      : QCoreApplication::translate("game",
                                                    "The loading screen may not show the new background. %1");
}

// Each screen's trouble, worded by what the player will see: which screen will not show the new
// background, and which one still will.
void checkLayouts(const Installation &installation, const gameview::GameView &view, CheckResult &result)
{
    const std::array<const gameview::LayoutInForce *, 2> layouts{&view.mainMenu, &view.loading};
    std::array<std::optional<LayoutTrouble>, 2> troubles;
    for (std::size_t i = 0; i < layouts.size(); ++i)
        troubles[i] = checkLayout(installation, *layouts[i], result);
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        if (!troubles[i])
            continue;
        const bool otherShows = !troubles[1 - i];
        result.warnings.append(
                effectOnScreen(layouts[i]->scene, troubles[i]->certain, otherShows).arg(troubles[i]->cause));
    }
}

// Folders the game searches before cstrike: the add-on folder and the language folders.
// cstrike_downloads is searched after it, for what servers send.
void checkEarlierFolders(const Installation &installation, CheckResult &result)
{
    const QDir halfLife(installation.halfLifeFolder());
    const QStringList folders = halfLife.entryList(
            {QStringLiteral("cstrike_*")}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString &folder : folders) {
        if (folder.compare(QLatin1String("cstrike_downloads"), Qt::CaseInsensitive) == 0)
            continue;
        const QString path = halfLife.filePath(folder);
        const QString tilesFolder = gameview::findCaseBlind(path, QStringLiteral("resource/background"));
        QStringList held;
        for (const background::Tile &tile : background::tiles())
            if (!gameview::findCaseBlind(tilesFolder, tile.fileName()).isEmpty())
                held.append(tile.fileName());
        if (held.isEmpty())
            continue;
        //: %1 is a folder of the game, %2 the tile's file name
        const QString one = QCoreApplication::translate(
                "game", "The main menu and the loading screen will show a tile from \"%1\" in place of the "
                        "new background's: the game looks in that folder before cstrike, and it holds a "
                        "tile of the same name (%2).");
        //: %1 is a folder of the game, %2 lists the tiles' file names
        const QString several = QCoreApplication::translate(
                "game",
                "The main menu and the loading screen will show %n tiles from \"%1\" in place of the "
                "new background's: the game looks in that folder before cstrike, and it holds %n "
                "tiles of the same names (%2).",
                nullptr, int(held.size()));
        result.warnings.append((held.size() == 1 ? one : several).arg(shown(path), shortListInWords(held)));
    }
}

} // namespace

CheckResult checkBackground(const QString &folder)
{
    CheckResult result;
    result.installation = installationContaining(folder);
    if (!result.installation)
        return result;
    const Installation &installation = *result.installation;
    if (!installation.isBackgroundFolder(folder)) {
        result.warnings.append(
                QCoreApplication::translate(
                        "game",
                        "The game will not show the new background: it was saved into \"%1\", but this "
                        "game reads its menu background from \"%2\".")
                        .arg(shown(QDir::cleanPath(QFileInfo(folder).absoluteFilePath())),
                             shown(installation.backgroundFolder())));
    }
    const gameview::Liblist liblist = gameview::readLiblist(installation.gameFolder);
    if (!liblist.usable)
        //: %1 says why liblist.gam cannot be read
        result.warnings.append(QCoreApplication::translate("game",
                                                           "%1 Whether the game uses its HD layouts is "
                                                           "not known.")
                                       .arg(liblist.note));
    const gameview::GameView view = viewOf(installation);
    if (view.hdBackground && (view.mainMenu.fromValve || view.loading.fromValve)) {
        // The flag is on and cstrike has no high-resolution layout of its own.
        result.hdFromValve = true;
        result.warnings.append(
                QCoreApplication::translate(
                        "game",
                        "The main menu and the loading screen will show Half-Life's own picture from \"%1\", "
                        "not the new background: cstrike's liblist.gam turns the high-resolution background "
                        "on (hd_background \"1\"), and cstrike has no high-resolution layout of its own.")
                        .arg(shown(view.mainMenu.fromValve ? view.mainMenu.file : view.loading.file)));
    }
    checkLayouts(installation, view, result);
    checkEarlierFolders(installation, result);
    return result;
}

} // namespace mirelo::game
