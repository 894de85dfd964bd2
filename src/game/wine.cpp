/*
 * Finds Counter-Strike installs inside Wine prefixes. winePrefixes() lists candidate prefixes:
 * WINEPREFIX, ~/.wine, and every folder under ~/Games and the two Bottles bottle folders. A
 * candidate is kept only if it has a drive_c folder. For one prefix, wineInstallationsIn() works
 * in this order: it reads the naming values from system.reg and user.reg, maps each Windows path
 * into the prefix through windowsPathIn(), gathers Steam roots and reads their libraries, and then
 * adds what searchDrive() found. Its add lambda keeps only the first sighting of a folder, so a
 * registry find outranks a Steam find, which outranks a drive search find.
 */
#include "game.h"
#include "installations_p.h"
#include "winregistry.h"

#include "base/paths.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QQueue>
#include <QSet>

// Windows builds of the game under Wine (plain Wine, Lutris, Bottles): the prefixes players keep,
// the folders their registry names, a Windows Steam inside one, and a bounded search of drive_c.
namespace mirelo::game {

namespace {

// How far below drive_c a game is looked for ("drive_c/Program Files (x86)/Valve/Half-Life" is
// three levels down), how many folders and how long at most, in one prefix.
constexpr int kScanDepth = 4;
constexpr int kScanFolders = 20000;
constexpr int kScanSeconds = 3;

// The keys of system.reg and user.reg that name the game's folder or a Windows Steam, for a
// 32-bit installer on a 64-bit prefix too (Wow6432Node), with the value naming the folder.
struct NamingValue
{
    const char *key;
    const char *name;
    bool steam; // a Windows Steam's folder, rather than the game's
};
// Steam appears under two names and two keys; every entry is tried in both registry files, so one
// prefix can name the same folder several times, and later checks collapse the repeats.
constexpr NamingValue kNamingValues[] = {
        {"Software\\Valve\\Half-Life", "InstallPath", false},
        {"Software\\Wow6432Node\\Valve\\Half-Life", "InstallPath", false},
        {"Software\\Sierra OnLine\\Setup\\CSTRIKE", "Directory", false},
        {"Software\\Wow6432Node\\Sierra OnLine\\Setup\\CSTRIKE", "Directory", false},
        {"Software\\Valve\\Steam", "SteamPath", true},
        {"Software\\Valve\\Steam", "InstallPath", true},
        {"Software\\Wow6432Node\\Valve\\Steam", "InstallPath", true},
};

// What the search of one prefix's drive_c found.
struct DriveFinds
{
    QStringList games;      // cstrike folders beside an hl.exe
    QStringList steamRoots; // folders holding steam.exe
};

// Breadth first, so that what lies near the top is found before any limit is reached. A link
// is followed once (a loop of links ends where it started); windows and users are passed over,
// being large and holding no game (users links to the home folder).
DriveFinds searchDrive(const QString &prefix, QStringList &notes)
{
    DriveFinds finds;
    const QString drive = QDir(prefix).filePath(QStringLiteral("drive_c"));
    // Paths are compared in canonical form, so a folder reached both directly and through a link
    // is listed once. Seeding drive_c itself means a link pointing back to it is never re-entered.
    QSet<QString> visited{canonicalOrClean(drive)};
    QQueue<std::pair<QString, int>> queue;
    queue.enqueue({drive, 0});
    // One deadline covers the whole prefix, not each folder.
    const QDeadlineTimer deadline{std::chrono::seconds(kScanSeconds)};
    int folders = 0;
    while (!queue.isEmpty()) {
        // The limits are checked before a folder is taken, so at most kScanFolders folders are
        // listed. When both limits are reached, the note blames the time.
        if (deadline.hasExpired() || folders == kScanFolders) {
            //: %1 is the Wine prefix's drive_c folder
            const QString afterTime = QCoreApplication::translate(
                    "game",
                    "Stopped looking for the game in \"%1\" after %n seconds: it holds more than Mirelo "
                    "searches. A copy of the game there can be named outright.",
                    nullptr, kScanSeconds);
            //: %1 is the Wine prefix's drive_c folder
            const QString afterFolders = QCoreApplication::translate(
                    "game",
                    "Stopped looking for the game in \"%1\" after %n folders: it holds more than Mirelo "
                    "searches. A copy of the game there can be named outright.",
                    nullptr, kScanFolders);
            notes.append((deadline.hasExpired() ? afterTime : afterFolders).arg(shown(drive)));
            break;
        }
        const auto [folder, depth] = queue.dequeue();
        ++folders;
        // Hidden is included because names starting with a dot are hidden on Unix and would
        // otherwise be missed.
        const QFileInfoList entries = QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                                 QDir::System | QDir::NoDotAndDotDot);
        bool windowsBuild = false;
        bool steam = false;
        QString cstrike;
        for (const QFileInfo &entry : entries) {
            const QString name = entry.fileName();
            if (entry.isFile()) {
                windowsBuild |= name.compare(QLatin1String("hl.exe"), Qt::CaseInsensitive) == 0;
                steam |= name.compare(QLatin1String("steam.exe"), Qt::CaseInsensitive) == 0;
            } else if (entry.isDir() && name.compare(QLatin1String("cstrike"), Qt::CaseInsensitive) == 0) {
                cstrike = entry.absoluteFilePath();
            }
        }
        // A folder holding hl.exe and a cstrike with game info is a game, and nothing below it is
        // searched. For example, drive_c/Games/Half-Life at depth 2 adds
        // drive_c/Games/Half-Life/cstrike.
        if (windowsBuild && !cstrike.isEmpty() && holdsGameInfo(cstrike, false)) {
            finds.games.append(cstrike);
            continue;
        }
        // A Windows Steam's folder is not searched further; its games are reached through its
        // library list in wineInstallationsIn().
        if (steam) {
            finds.steamRoots.append(folder); // its libraries are read as its libraryfolders.vdf lists them
            continue;
        }
        // Folders at depth kScanDepth are still listed, so hl.exe and steam.exe are seen there,
        // but their subfolders are not queued.
        if (depth == kScanDepth)
            continue;
        for (const QFileInfo &entry : entries) {
            if (!entry.isDir())
                continue;
            // Only drive_c/windows and drive_c/users are passed over; deeper folders with these
            // names are searched.
            if (depth == 0 && (entry.fileName().compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0 ||
                               entry.fileName().compare(QLatin1String("users"), Qt::CaseInsensitive) == 0))
                continue;
            const QString canonical = entry.canonicalFilePath();
            // A link whose target does not exist has no canonical path and is skipped.
            if (canonical.isEmpty() || visited.contains(canonical))
                continue;
            visited.insert(canonical);
            // The path as seen inside drive_c is queued, not the link's target, so finds keep the
            // path the player sees.
            queue.enqueue({entry.absoluteFilePath(), depth + 1});
        }
    }
    return finds;
}

} // namespace

QStringList winePrefixes()
{
    QStringList prefixes;
    QStringList seen;
    const auto add = [&](const QString &folder) {
        // An unset WINEPREFIX gives an empty string and is skipped. Each prefix is stored as a
        // clean absolute path.
        if (!folder.isEmpty() && QFileInfo(QDir(folder).filePath(QStringLiteral("drive_c"))).isDir() &&
            firstSighting(folder, seen))
            prefixes.append(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
    };
    const auto addEach = [&](const QString &parent) {
        // Sorting by name keeps the order of prefixes the same from run to run.
        const QFileInfoList folders =
                QDir(parent).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo &folder : folders)
            add(folder.absoluteFilePath());
    };
    const QDir home = QDir::home();
    add(qEnvironmentVariable("WINEPREFIX"));
    add(home.filePath(QStringLiteral(".wine")));
    addEach(home.filePath(QStringLiteral("Games")));
    addEach(home.filePath(QStringLiteral(".local/share/bottles/bottles")));
    addEach(home.filePath(QStringLiteral(".var/app/com.usebottles.bottles/data/bottles/bottles")));
    return prefixes;
}

QString prefixAbove(const QString &path)
{
    // The path itself is checked first, then each parent in turn. The first one named drive_c
    // (with matching case) gives its parent: ~/.wine/drive_c/Games/cstrike gives ~/.wine. Reaching
    // the root gives an empty string.
    QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    for (;;) {
        const QString parent = QFileInfo(folder).absolutePath();
        if (parent == folder)
            return QString();
        if (QFileInfo(folder).fileName() == QLatin1String("drive_c"))
            return parent;
        folder = parent;
    }
}

QString windowsPathIn(const QString &prefix, const QString &windowsPath)
{
    QString path = windowsPath.trimmed();
    if (path.startsWith(QLatin1String("\\\\?\\")))
        path = path.mid(4);
    // Only an ASCII letter followed by a colon is taken as a drive; anything else gives an empty
    // string.
    if (path.size() < 2 || !path.at(0).isLetter() || path.at(1) != QLatin1Char(':') ||
        path.at(0).unicode() > 127)
        return QString();
    const QChar letter = path.at(0).toLower();
    // C: is the prefix's drive_c. Other letters go through the dosdevices link, resolved to its
    // target; a missing link gives an empty path, which is refused below.
    const QString drive =
            letter == QLatin1Char('c')
                    ? QDir(prefix).filePath(QStringLiteral("drive_c"))
                    : QFileInfo(QDir(prefix).filePath(QStringLiteral("dosdevices/%1:").arg(letter)))
                              .canonicalFilePath();
    if (drive.isEmpty() || !QFileInfo(drive).isDir())
        return QString();
    // The part after the colon, such as \Program Files\Steam, is matched under the drive without
    // regard to case. A missing folder gives an empty string.
    const QString found = gameview::findCaseBlind(drive, path.mid(2));
    return found.isEmpty() ? QString() : QDir::cleanPath(found);
}

QList<Installation> wineInstallationsIn(const QString &prefix, QStringList &notes)
{
    QList<Installation> installations;
    QStringList seen;
    const auto add = [&](const QString &gameFolder, Engine engine, const QString &steamRoot) {
        if (!firstSighting(gameFolder, seen))
            return;
        Installation installation{QDir::cleanPath(gameFolder)};
        installation.kind = Kind::Wine;
        installation.engine = engine;
        installation.prefix = prefix;
        installation.steamRoot = steamRoot;
        installations.append(std::move(installation));
    };
    const auto addWindowsBuild = [&](const QString &gameFolder) {
        add(gameFolder, windowsEngine(QFileInfo(gameFolder).absolutePath()), QString());
    };

    QStringList keys;
    for (const NamingValue &naming : kNamingValues)
        keys.append(QLatin1String(naming.key));
    QStringList steamRoots;
    for (const char *file : {"system.reg", "user.reg"}) {
        const QString path = QDir(prefix).filePath(QLatin1String(file));
        if (!QFileInfo::exists(path))
            continue;
        QString error;
        const Registry registry = readRegistryFile(path, &error, keys);
        // A registry file with an error only adds a note; the other file, the usual Steam folders
        // and the drive search still run.
        if (!error.isEmpty())
            notes.append(error);
        for (const NamingValue &naming : kNamingValues) {
            const QString written = registry.string(QLatin1String(naming.key), QLatin1String(naming.name));
            const QString folder = written.isEmpty() ? QString() : windowsPathIn(prefix, written);
            if (folder.isEmpty())
                continue;
            if (naming.steam) {
                steamRoots.append(folder);
                continue;
            }
            // A registry value may name cstrike itself or the Half-Life folder above it. The
            // folder itself is checked first.
            const QString below = entryCaseBlind(folder, QStringLiteral("cstrike"));
            if (QFileInfo(folder).fileName().compare(QLatin1String("cstrike"), Qt::CaseInsensitive) == 0 &&
                holdsGameInfo(folder, false))
                addWindowsBuild(folder);
            else if (!below.isEmpty() && holdsGameInfo(below, false))
                addWindowsBuild(below);
        }
    }
    // The usual Steam folders are tried even when the registry names none. A missing one maps to
    // an empty string and is skipped in the loop below.
    for (const char *usual : {"C:\\Program Files (x86)\\Steam", "C:\\Program Files\\Steam"})
        steamRoots.append(windowsPathIn(prefix, QLatin1String(usual)));

    const DriveFinds finds = searchDrive(prefix, notes);
    steamRoots += finds.steamRoots;
    QStringList seenRoots;
    // Each Steam root is read once. Its libraryfolders.vdf lists Windows paths, which local maps
    // into this prefix. Every game found there is added as GoldSrc with that root.
    for (const QString &root : std::as_const(steamRoots)) {
        if (root.isEmpty() || !QFileInfo(root).isDir() || !firstSighting(root, seenRoots))
            continue;
        const auto local = [&](const QString &written) { return windowsPathIn(prefix, written); };
        for (const QString &library : librariesOf(root, notes, local))
            if (const auto game = steamGameIn(library))
                add(*game, Engine::GoldSrc, root);
    }
    // Drive search finds come last, so a folder already added from the registry or a Steam library
    // keeps that entry.
    for (const QString &game : finds.games)
        addWindowsBuild(game);
    return installations;
}

Engine windowsEngine(const QString &halfLifeFolder)
{
    // Xash is checked first. Otherwise, whether the cstrike folder beside it can draw HD decides
    // between GoldSrc and OldGoldSrc.
    if (holdsXashEngine(halfLifeFolder))
        return Engine::Xash3D;
    return canDrawHd(Installation{QDir(halfLifeFolder).filePath(QStringLiteral("cstrike"))})
                   ? Engine::GoldSrc
                   : Engine::OldGoldSrc;
}

} // namespace mirelo::game
