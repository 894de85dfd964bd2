#include "background/tileset.h"
#include "game.h"
#include "hdbackground.h"
#include "layout.h"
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

// The entry of folder called name, found without regard to case as the game's file system finds
// it; empty when there is none.
QString entryIn(const QString &folder, const QString &name)
{
    if (folder.isEmpty())
        return QString();
    const QDir dir(folder);
    if (QFileInfo::exists(dir.filePath(name)))
        return dir.filePath(name);
    const QStringList entries =
            dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return QString();
}

// The two screens that show the background, and the layout file each is drawn from.
struct Screen
{
    const char *description;
    const char *layoutName;
    const char *hdLayoutName;
};

constexpr Screen kScreens[] = {
        {"main menu", "BackgroundLayout.txt", "HD_BackgroundLayout.txt"},
        {"start-up and loading screen", "BackgroundLoadingLayout.txt", "HD_BackgroundLoadingLayout.txt"},
};

void checkLayout(const Installation &installation, const Screen &screen, bool hd, CheckResult &result)
{
    const QString name = QLatin1String(hd ? screen.hdLayoutName : screen.layoutName);
    const QString cstrikeResource = entryIn(installation.gameFolder, QStringLiteral("resource"));
    const QString valveResource = entryIn(entryIn(installation.halfLifeFolder(), QStringLiteral("valve")),
                                          QStringLiteral("resource"));
    const QString inCstrike = entryIn(cstrikeResource, name);
    const QString inValve = entryIn(valveResource, name);
    const QString inForce = !inCstrike.isEmpty() ? inCstrike : inValve;
    const QString description = QLatin1String(screen.description);

    if (inForce.isEmpty()) {
        result.warnings.append(
                QStringLiteral("The game has no layout for its %1: neither \"%2\" nor \"%3\" exists, so it "
                               "may not draw the saved tiles.")
                        .arg(description,
                             shown(QDir(installation.gameFolder)
                                           .filePath(QStringLiteral("resource/") + name)),
                             shown(QDir(installation.halfLifeFolder())
                                           .filePath(QStringLiteral("valve/resource/") + name))));
        return;
    }
    QFile file(inForce);
    if (!QFileInfo(inForce).isFile() || !file.open(QIODevice::ReadOnly)) {
        result.warnings.append(
                QStringLiteral("The %1 layout \"%2\" cannot be read (%3), so what the game draws "
                               "there is not known.")
                        .arg(description, shown(inForce),
                             QFileInfo(inForce).isDir() ? QStringLiteral("it is a folder")
                                                        : file.errorString()));
        return;
    }
    // Mirelo's own HD layout draws its HD tiles, which the same save wrote.
    if (hd && isMireloHdLayout(inForce))
        return;
    const QString difference = differenceFromStandard(parseLayout(file.read(1024 * 1024)));
    if (difference.isEmpty())
        return;
    QString warning =
            QStringLiteral("The %1 layout \"%2\" does not draw the saved tiles at their places: %3.")
                    .arg(description, shown(inForce), difference);
    if (inForce == inCstrike) {
        result.repairableLayouts.append(inForce);
    } else if (hd) {
        // Half-Life's own HD background: only an HD background of cstrike's own replaces it.
        result.hdFromValve = true;
        warning += QStringLiteral(" It is Half-Life's own HD background; Mirelo's HD background (an HD size in "
                                  "the window, or mirelo-export --hd) would be drawn in its place.");
    } else {
        warning +=
                QStringLiteral(" Mirelo never changes the files in valve; a standard layout saved as \"%1\" "
                               "would be read in its place.")
                        .arg(shown(
                                QDir(installation.gameFolder).filePath(QStringLiteral("resource/") + name)));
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
        const QString tilesFolder =
                entryIn(entryIn(path, QStringLiteral("resource")), QStringLiteral("background"));
        QStringList held;
        for (const background::Tile &tile : background::tiles())
            if (!entryIn(tilesFolder, tile.fileName()).isEmpty())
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
    // The game reads its high-resolution layouts instead when liblist.gam says hd_background "1".
    const gameview::Liblist liblist = gameview::readLiblist(installation.gameFolder);
    if (!liblist.usable)
        result.warnings.append(liblist.note + QStringLiteral(" Whether the game uses its HD layouts is not known."));
    const bool hd = liblist.usable && gameview::liblistTurnsHdOn(liblist.text);
    for (const Screen &screen : kScreens)
        checkLayout(installation, screen, hd, result);
    checkEarlierFolders(installation, result);
    return result;
}

} // namespace mirelo::game
