#include "background/tileset.h"
#include "game.h"
#include "layout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <iterator>
#include <optional>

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
        {"loading screen", "BackgroundLoadingLayout.txt", "HD_BackgroundLoadingLayout.txt"},
};

// Why a screen will not, or may not, show the saved tiles.
struct LayoutTrouble
{
    bool certain = false; // it will not show them, rather than it may not
    QString cause;        // one or two sentences
};

// The game reads its high-resolution layouts instead when liblist.gam says hd_background "1".
bool usesHdLayouts(const Installation &installation)
{
    QFile liblist(QDir(installation.gameFolder).filePath(QStringLiteral("liblist.gam")));
    if (!liblist.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = liblist.read(64 * 1024).split('\n');
    for (QByteArray line : lines) {
        const qsizetype comment = line.indexOf("//");
        if (comment >= 0)
            line.truncate(comment);
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() >= 2 && words.first().compare("hd_background", Qt::CaseInsensitive) == 0) {
            QByteArray value = words.at(1);
            if (value.startsWith('"') && value.endsWith('"') && value.size() >= 2)
                value = value.mid(1, value.size() - 2);
            return value.trimmed() == "1";
        }
    }
    return false;
}

std::optional<LayoutTrouble> checkLayout(const Installation &installation, const Screen &screen, bool hd,
                                         CheckResult &result)
{
    const QString name = QLatin1String(hd ? screen.hdLayoutName : screen.layoutName);
    const QString cstrikeResource = entryIn(installation.gameFolder, QStringLiteral("resource"));
    const QString valveResource = entryIn(entryIn(installation.halfLifeFolder(), QStringLiteral("valve")),
                                          QStringLiteral("resource"));
    const QString inCstrike = entryIn(cstrikeResource, name);
    const QString inValve = entryIn(valveResource, name);
    const QString inForce = !inCstrike.isEmpty() ? inCstrike : inValve;

    if (inForce.isEmpty()) {
        return LayoutTrouble{
                false, QStringLiteral("The game has no layout for it: neither \"%1\" nor \"%2\" exists.")
                               .arg(shown(QDir(installation.gameFolder)
                                                  .filePath(QStringLiteral("resource/") + name)),
                                    shown(QDir(installation.halfLifeFolder())
                                                  .filePath(QStringLiteral("valve/resource/") + name)))};
    }
    QFile file(inForce);
    if (!QFileInfo(inForce).isFile() || !file.open(QIODevice::ReadOnly)) {
        return LayoutTrouble{false, QStringLiteral("Its layout \"%1\" cannot be read (%2).")
                                            .arg(shown(inForce), QFileInfo(inForce).isDir()
                                                                         ? QStringLiteral("it is a folder")
                                                                         : file.errorString())};
    }
    const QString difference = differenceFromStandard(parseLayout(file.read(1024 * 1024)));
    if (difference.isEmpty())
        return std::nullopt;
    QString cause = QStringLiteral("Its layout \"%1\" does not draw the saved tiles at their places: %2.")
                            .arg(shown(inForce), difference);
    if (inForce == inCstrike) {
        result.repairableLayouts.append(inForce);
    } else {
        cause += QStringLiteral(" Mirelo never changes the files in valve; a standard layout saved as \"%1\" "
                                "would be read in its place.")
                         .arg(shown(
                                 QDir(installation.gameFolder).filePath(QStringLiteral("resource/") + name)));
    }
    return LayoutTrouble{true, cause};
}

// Each screen's trouble, worded by what the player will see: which screen will not show the new
// background, and which one still will.
void checkLayouts(const Installation &installation, bool hd, CheckResult &result)
{
    constexpr std::size_t kCount = std::size(kScreens);
    std::array<std::optional<LayoutTrouble>, kCount> troubles;
    for (std::size_t i = 0; i < kCount; ++i)
        troubles[i] = checkLayout(installation, kScreens[i], hd, result);
    for (std::size_t i = 0; i < kCount; ++i) {
        if (!troubles[i])
            continue;
        QString effect =
                QStringLiteral("The %1 %2 show the new background")
                        .arg(QLatin1String(kScreens[i].description),
                             troubles[i]->certain ? QStringLiteral("will not") : QStringLiteral("may not"));
        for (std::size_t other = 0; other < kCount; ++other)
            if (other != i && !troubles[other])
                effect += QStringLiteral("; the %1 will").arg(QLatin1String(kScreens[other].description));
        result.warnings.append(effect + QStringLiteral(". ") + troubles[i]->cause);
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
        const QString tilesFolder =
                entryIn(entryIn(path, QStringLiteral("resource")), QStringLiteral("background"));
        QStringList held;
        for (const background::Tile &tile : background::tiles())
            if (!entryIn(tilesFolder, tile.fileName()).isEmpty())
                held.append(tile.fileName());
        if (held.isEmpty())
            continue;
        const QString tiles =
                held.size() == 1 ? QStringLiteral("a tile") : QStringLiteral("%1 tiles").arg(held.size());
        result.warnings.append(
                QStringLiteral(
                        "The main menu and the loading screen will show %1 from \"%2\" in place of the new "
                        "background's: the game looks in that folder before cstrike, and it holds %1 of "
                        "the same name%3 (%4).")
                        .arg(tiles, shown(path), held.size() == 1 ? QString() : QStringLiteral("s"),
                             shortList(held)));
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
                QStringLiteral(
                        "The game will not show the new background: it was saved into \"%1\", but this "
                        "game reads its menu background from \"%2\".")
                        .arg(shown(QDir::cleanPath(QFileInfo(folder).absoluteFilePath())),
                             shown(installation.backgroundFolder())));
    }
    checkLayouts(installation, usesHdLayouts(installation), result);
    checkEarlierFolders(installation, result);
    return result;
}

} // namespace mirelo::game
