#include "background/tileset.h"
#include "game.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPoint>
#include <QSaveFile>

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

QString tilePath(const background::Tile &tile)
{
    return QStringLiteral("resource/background/") + tile.fileName();
}

// "a, b, c and 4 more": at most three names, so that a message stays readable.
QString shortList(const QStringList &items)
{
    constexpr int shownItems = 3;
    if (items.size() <= shownItems + 1) {
        if (items.size() <= 1)
            return items.join(QString());
        return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") +
               items.last();
    }
    return items.mid(0, shownItems).join(QStringLiteral(", ")) +
           QStringLiteral(" and %1 more").arg(items.size() - shownItems);
}

// One line of a layout: a tile file drawn with its top-left corner at a point of the frame.
struct LayoutEntry
{
    QString path;
    QPoint at;
};

struct Layout
{
    QList<QSize> resolutions;
    QList<LayoutEntry> entries;
};

// A layout is plain lines, "resolution W H" and then "path mode x y", separated by tabs or spaces.
// Lines of any other form are passed over, as the game passes over them.
Layout parseLayout(const QByteArray &text)
{
    Layout layout;
    const QList<QByteArray> lines = text.split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.isEmpty() || words.first().isEmpty() || words.first().startsWith("//"))
            continue;
        if (words.first().compare("resolution", Qt::CaseInsensitive) == 0 && words.size() >= 3) {
            bool wOk = false, hOk = false;
            const int width = words.at(1).toInt(&wOk);
            const int height = words.at(2).toInt(&hOk);
            if (wOk && hOk)
                layout.resolutions.append(QSize(width, height));
        } else if (words.size() >= 4) {
            bool xOk = false, yOk = false;
            const int x = words.at(2).toInt(&xOk);
            const int y = words.at(3).toInt(&yOk);
            if (xOk && yOk)
                layout.entries.append({QString::fromUtf8(words.first()), QPoint(x, y)});
        }
    }
    return layout;
}

bool drawsTileAtItsPlace(const LayoutEntry &entry, const background::Tile &tile)
{
    // Layouts are written on Windows, where the game finds a file whatever its case and slashes.
    return QString(entry.path)
                           .replace(QLatin1Char('\\'), QLatin1Char('/'))
                           .compare(tilePath(tile), Qt::CaseInsensitive) == 0 &&
           entry.at == tile.area.topLeft();
}

// Empty when the layout draws exactly the twelve tiles at their places on an 800 × 600 frame;
// else what it draws instead, in words.
QString differenceFromStandard(const Layout &layout)
{
    QStringList parts;
    const QList<QSize> standard{background::kBackgroundSize};
    if (!layout.resolutions.isEmpty() && layout.resolutions != standard) {
        QStringList sizes;
        for (const QSize size : layout.resolutions)
            sizes.append(QStringLiteral("%1 × %2").arg(size.width()).arg(size.height()));
        parts.append(QStringLiteral("it is laid out for %1, not 800 × 600").arg(shortList(sizes)));
    }
    QStringList foreign;
    for (const LayoutEntry &entry : layout.entries) {
        bool ours = false;
        for (const background::Tile &tile : background::tiles())
            ours = ours || drawsTileAtItsPlace(entry, tile);
        if (!ours)
            foreign.append(QStringLiteral("%1 at %2 %3").arg(entry.path).arg(entry.at.x()).arg(entry.at.y()));
    }
    QStringList missing;
    for (const background::Tile &tile : background::tiles()) {
        int drawn = 0;
        for (const LayoutEntry &entry : layout.entries)
            drawn += drawsTileAtItsPlace(entry, tile) ? 1 : 0;
        if (drawn == 0)
            missing.append(tile.fileName());
        else if (drawn > 1)
            foreign.append(QStringLiteral("%1 a second time").arg(tilePath(tile)));
    }
    if (layout.entries.isEmpty())
        parts.append(QStringLiteral("it draws no tiles at all"));
    else if (!foreign.isEmpty())
        parts.append(QStringLiteral("it draws %1 instead").arg(shortList(foreign)));
    else if (!missing.isEmpty())
        parts.append(QStringLiteral("it leaves out %1").arg(shortList(missing)));
    return parts.join(QStringLiteral("; "));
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
    const QString difference = differenceFromStandard(parseLayout(file.read(1024 * 1024)));
    if (difference.isEmpty())
        return;
    QString warning =
            QStringLiteral("The %1 layout \"%2\" does not draw the saved tiles at their places: %3.")
                    .arg(description, shown(inForce), difference);
    if (inForce == inCstrike) {
        result.repairableLayouts.append(inForce);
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
    const bool hd = usesHdLayouts(installation);
    for (const Screen &screen : kScreens)
        checkLayout(installation, screen, hd, result);
    checkEarlierFolders(installation, result);
    return result;
}

QByteArray standardLayout()
{
    // Tabs and CRLF line ends, as in the game's own layout files.
    QByteArray text = "resolution\t800\t600\r\n\r\n";
    for (const background::Tile &tile : background::tiles()) {
        text += QStringLiteral("%1\tscaled\t%2\t%3\r\n")
                        .arg(tilePath(tile))
                        .arg(tile.area.left())
                        .arg(tile.area.top())
                        .toUtf8();
    }
    return text;
}

namespace {

QString backupName(const QString &path, int index)
{
    return index == 0 ? path + QStringLiteral(".bak") : path + QStringLiteral(".bak.%1").arg(index);
}

constexpr int kBackupNames = 10000;

bool nameTaken(const QString &path)
{
    return QFileInfo::exists(path) || QFileInfo(path).isSymLink();
}

QString nextBackupName(const QString &path)
{
    for (int index = 0; index < kBackupNames; ++index)
        if (!nameTaken(backupName(path, index)))
            return backupName(path, index);
    return QString();
}

// Copies the layout to the next free name of <name>.bak, <name>.bak.1, ... . The copy never
// replaces an existing file, so that an older backup survives even a race for its name.
QString keepBackup(const QString &path, QString *error)
{
    QFile original(path);
    for (int index = 0; index < kBackupNames; ++index) {
        const QString backup = backupName(path, index);
        if (nameTaken(backup))
            continue;
        if (original.copy(backup))
            return backup;
        if (!nameTaken(backup)) {
            *error = original.errorString();
            return QString();
        }
    }
    *error = QStringLiteral("every backup name is taken");
    return QString();
}

QString quotedList(const QStringList &paths)
{
    QStringList quoted;
    for (const QString &path : paths)
        quoted.append(QStringLiteral("\"%1\"").arg(shown(path)));
    return quoted.size() <= 1 ? quoted.join(QString())
                              : quoted.mid(0, quoted.size() - 1).join(QStringLiteral(", ")) +
                                        QStringLiteral(" and ") + quoted.last();
}

} // namespace

QString repairQuestion(const CheckResult &check)
{
    QStringList backups;
    for (const QString &path : check.repairableLayouts)
        backups.append(nextBackupName(path));
    const bool one = check.repairableLayouts.size() == 1;
    return QStringLiteral(
                   "Mirelo can replace %1 with the standard layout, which draws the twelve tiles at their "
                   "places, and keep the old %2 as %3. Replace %4?")
            .arg(quotedList(check.repairableLayouts), one ? QStringLiteral("file") : QStringLiteral("files"),
                 quotedList(backups), one ? QStringLiteral("it") : QStringLiteral("them"));
}

QString repairLayouts(const CheckResult &check)
{
    QStringList failures;
    for (const QString &path : check.repairableLayouts) {
        QString why;
        const QString backup = keepBackup(path, &why);
        if (backup.isEmpty()) {
            failures.append(QStringLiteral("Cannot keep a copy of \"%1\": %2. It was left as it was.")
                                    .arg(shown(path), why));
            continue;
        }
        // Written whole to a temporary beside it, then renamed over it: the game never reads a
        // half-written layout.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(standardLayout()) != standardLayout().size() ||
            !file.commit()) {
            failures.append(QStringLiteral("Cannot replace \"%1\": %2. It was left as it was.")
                                    .arg(shown(path), file.errorString()));
            QFile::remove(backup);
        }
    }
    return failures.join(QLatin1Char('\n'));
}

} // namespace mirelo::game
