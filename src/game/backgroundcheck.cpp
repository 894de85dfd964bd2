#include "background/tileset.h"
#include "game.h"
#include "hdbackground.h"
#include "layout.h"
#include "gameview/gameview.h"
#include "gameview/liblist.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace mirelo::game {

namespace {

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

void checkLayout(const Installation &installation, const gameview::LayoutInForce &layout, CheckResult &result)
{
    const QString description = gameview::screenDescription(layout.screen);
    if (layout.isStock()) {
        result.warnings.append(
                QStringLiteral("The game has no layout for its %1: neither \"%2\" nor \"%3\" exists, so it "
                               "may not draw the saved tiles.")
                        .arg(description,
                             shown(QDir(installation.gameFolder).filePath(QStringLiteral("resource/") + layout.name)),
                             shown(QDir(installation.halfLifeFolder())
                                           .filePath(QStringLiteral("valve/resource/") + layout.name))));
        return;
    }
    if (!layout.unreadable.isEmpty()) {
        result.warnings.append(QStringLiteral("The %1 layout \"%2\" cannot be read (%3), so what the game draws "
                                              "there is not known.")
                                       .arg(description, shown(layout.file), layout.unreadable));
        return;
    }
    if (layout.mixed) {
        result.warnings.append(
                QStringLiteral("The %1 layout \"%2\" mixes drawing modes: some tiles are \"scaled\" and "
                               "others not. Mirelo frames the picture by the mode of most of them (%3), so "
                               "part of the screen may not show it as framed.")
                        .arg(description, shown(layout.file),
                             layout.rule == gameview::Rule::Stretch ? QStringLiteral("stretched over the screen")
                                                                    : QStringLiteral("covering the screen")));
    }
    // Mirelo's own HD layout draws its HD tiles, which the same save wrote.
    if (!layout.fromValve && isMireloHdLayout(layout.file))
        return;
    const QString difference = differenceFromStandard(layout.layout);
    if (difference.isEmpty())
        return;
    QString warning = QStringLiteral("The %1 layout \"%2\" does not draw the saved tiles at their places: %3.")
                              .arg(description, shown(layout.file), difference);
    if (!layout.fromValve) {
        result.repairableLayouts.append(layout.file);
    } else {
        warning += QStringLiteral(" Mirelo never changes the files in valve; a standard layout saved as \"%1\" "
                                  "would be read in its place.")
                           .arg(shown(QDir(installation.gameFolder).filePath(QStringLiteral("resource/") + layout.name)));
    }
    result.warnings.append(warning);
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
        result.warnings.append(
                QStringLiteral("The game looks in \"%1\" before cstrike, and it holds %2 of the "
                               "same name%3 (%4), which the game shows instead of the saved "
                               "one%3.")
                        .arg(shown(path),
                             held.size() == 1 ? QStringLiteral("a tile")
                                              : QStringLiteral("%1 tiles").arg(held.size()),
                             held.size() == 1 ? QString() : QStringLiteral("s"), shortList(held)));
    }
}

bool sameFolder(const QString &a, const QString &b)
{
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    const QString canonicalB = QFileInfo(b).canonicalFilePath();
    if (!canonicalA.isEmpty() && !canonicalB.isEmpty())
        return canonicalA == canonicalB;
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) ==
           QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

} // namespace

CheckResult checkBackground(const QString &folder)
{
    CheckResult result;
    result.installation = installationContaining(folder);
    if (!result.installation)
        return result;
    const Installation &installation = *result.installation;
    if (!sameFolder(folder, installation.backgroundFolder())) {
        result.warnings.append(
                QStringLiteral("The tiles were saved into \"%1\", but this game reads its menu "
                               "background from \"%2\".")
                        .arg(shown(QDir::cleanPath(QFileInfo(folder).absoluteFilePath())),
                             shown(installation.backgroundFolder())));
    }
    const gameview::Liblist liblist = gameview::readLiblist(installation.gameFolder);
    if (!liblist.usable)
        result.warnings.append(liblist.note + QStringLiteral(" Whether the game uses its HD layouts is not known."));
    const gameview::GameView view = viewOf(installation);
    if (view.hdBackground && (view.mainMenu.fromValve || view.loading.fromValve)) {
        // The flag is on and cstrike has no high-resolution layout of its own.
        result.hdFromValve = true;
        result.warnings.append(
                QStringLiteral("cstrike's liblist.gam turns the high-resolution background on (hd_background "
                               "\"1\"), and cstrike has no high-resolution layout of its own, so the game shows "
                               "Half-Life's own picture from \"%1\", not the saved tiles.")
                        .arg(shown(view.mainMenu.fromValve ? view.mainMenu.file : view.loading.file)));
    }
    for (const gameview::LayoutInForce *layout : {&view.mainMenu, &view.loading})
        checkLayout(installation, *layout, result);
    checkEarlierFolders(installation, result);
    return result;
}

} // namespace mirelo::game
