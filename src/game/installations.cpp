#include "game.h"
#include "vdf.h"

#include "base/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace mirelo::game {

QString Installation::halfLifeFolder() const
{
    return QFileInfo(gameFolder).absolutePath();
}

QString Installation::backgroundFolder() const
{
    return QDir(gameFolder).filePath(QStringLiteral("resource/background"));
}

bool Installation::isBackgroundFolder(const QString &folder) const
{
    const QString canonicalA = QFileInfo(folder).canonicalFilePath();
    const QString canonicalB = QFileInfo(backgroundFolder()).canonicalFilePath();
    if (!canonicalA.isEmpty() && !canonicalB.isEmpty())
        return canonicalA == canonicalB;
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) ==
           QDir::cleanPath(QFileInfo(backgroundFolder()).absoluteFilePath());
}

gameview::GameView viewOf(const std::optional<Installation> &installation)
{
    return gameview::viewOf(installation ? installation->gameFolder : QString());
}

namespace {

// Where Steam keeps itself on this platform, most usual first.
QStringList steamRootCandidates()
{
    QStringList roots;
    const QDir home(QDir::homePath());
#if defined(Q_OS_WIN)
    const QSettings registry(QStringLiteral("HKEY_CURRENT_USER\\Software\\Valve\\Steam"),
                             QSettings::NativeFormat);
    const QString steamPath = registry.value(QStringLiteral("SteamPath")).toString();
    if (!steamPath.isEmpty())
        roots.append(QDir::fromNativeSeparators(steamPath));
    const QString programFiles =
            qEnvironmentVariable("ProgramFiles(x86)", QStringLiteral("C:\\Program Files (x86)"));
    roots.append(QDir(QDir::fromNativeSeparators(programFiles)).filePath(QStringLiteral("Steam")));
#elif defined(Q_OS_MACOS)
    roots.append(home.filePath(QStringLiteral("Library/Application Support/Steam")));
#else
    roots.append(home.filePath(QStringLiteral(".local/share/Steam")));
    roots.append(home.filePath(QStringLiteral(".steam/steam")));
    roots.append(home.filePath(QStringLiteral(".steam/root")));
    roots.append(home.filePath(QStringLiteral(".var/app/com.valvesoftware.Steam/.local/share/Steam")));
    roots.append(home.filePath(QStringLiteral("snap/steam/common/.local/share/Steam")));
#endif
    for (QString &root : roots)
        root = QDir::cleanPath(root);
    return roots;
}

bool isNumber(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (!c.isDigit())
            return false;
    return true;
}

// The libraries a Steam root lists, the root itself first. Steam has written the list in two
// forms: numbered blocks holding a "path" (now), and numbered plain paths (before mid-2021).
QStringList librariesOf(const QString &root, QStringList &notes)
{
    QStringList libraries{root};
    const QString listPath = QDir(root).filePath(QStringLiteral("steamapps/libraryfolders.vdf"));
    if (!QFileInfo::exists(listPath))
        return libraries;
    QString error;
    const VdfNode document = readVdfFile(listPath, &error);
    if (!error.isEmpty()) {
        notes.append(error);
        return libraries;
    }
    const VdfNode *list = document.child(QStringLiteral("libraryfolders"));
    if (!list || !list->isBlock) {
        notes.append(
                QStringLiteral("Skipped \"%1\": it holds no \"libraryfolders\" block.").arg(shown(listPath)));
        return libraries;
    }
    for (const VdfNode &entry : list->children) {
        QString path;
        if (entry.isBlock) {
            if (const VdfNode *named = entry.child(QStringLiteral("path")); named && !named->isBlock)
                path = named->value;
        } else if (isNumber(entry.key)) {
            path = entry.value;
        }
        path = QDir::fromNativeSeparators(path);
        // A relative path would be taken from wherever Mirelo was started; Steam writes none.
        if (!path.isEmpty() && QDir::isAbsolutePath(path))
            libraries.append(QDir::cleanPath(path));
    }
    return libraries;
}

// The same folder reached by two names (a symbolic link, another case on Windows) counts once.
bool firstSighting(const QString &path, QStringList &seen)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty() || seen.contains(canonical))
        return false;
    seen.append(canonical);
    return true;
}

bool holdsLiblist(const QString &folder)
{
    return QFileInfo(QDir(folder).filePath(QStringLiteral("liblist.gam"))).isFile();
}

bool isNamed(const QString &path, const char *name)
{
    return QFileInfo(path).fileName().compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

QString absoluteClean(const QString &folder)
{
    const QFileInfo info(folder);
    const QString canonical = info.canonicalFilePath();
    return QDir::cleanPath(canonical.isEmpty() ? info.absoluteFilePath() : canonical);
}

} // namespace

Search findInstallations()
{
    Search search;
    QStringList seenRoots;
    QStringList seenLibraries;
    QStringList seenGames;
    for (const QString &root : steamRootCandidates()) {
        search.steamRoots.append(shown(root));
        if (!QFileInfo(root).isDir() || !firstSighting(root, seenRoots))
            continue;
        for (const QString &library : librariesOf(root, search.notes)) {
            if (!firstSighting(library, seenLibraries))
                continue;
            const QString game = QDir(library).filePath(QStringLiteral("steamapps/common/Half-Life/cstrike"));
            if (holdsLiblist(game) && firstSighting(game, seenGames))
                search.installations.append(Installation{QDir::cleanPath(game)});
        }
    }
    return search;
}

std::optional<Installation> installationAt(const QString &folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return std::nullopt;
    const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    if (isNamed(path, "cstrike") && holdsLiblist(path))
        return Installation{path};
    const QString below = QDir(path).filePath(QStringLiteral("cstrike"));
    if (holdsLiblist(below))
        return Installation{below};
    return std::nullopt;
}

std::optional<Installation> installationContaining(const QString &folder)
{
    if (folder.isEmpty())
        return std::nullopt;
    QString path = absoluteClean(folder);
    if (auto named = installationAt(path))
        return named;
    // Above the start only a cstrike folder counts, or a Half-Life folder reached from one of its
    // game folders (valve, cstrike_addon, ...): a folder that merely sits beside a game is in none.
    for (;;) {
        const QString parent = QFileInfo(path).absolutePath();
        if (parent == path)
            return std::nullopt;
        const QString step = QFileInfo(path).fileName();
        if (isNamed(parent, "cstrike") && holdsLiblist(parent))
            return Installation{parent};
        const bool fromGameFolder = step.compare(QLatin1String("valve"), Qt::CaseInsensitive) == 0 ||
                                    step.startsWith(QLatin1String("cstrike"), Qt::CaseInsensitive);
        if (fromGameFolder) {
            const QString game = QDir(parent).filePath(QStringLiteral("cstrike"));
            if (holdsLiblist(game))
                return Installation{game};
        }
        path = parent;
    }
}

QString makeBackgroundFolder(const Installation &installation)
{
    const QString folder = installation.backgroundFolder();
    const QFileInfo info(folder);
    if (info.isDir())
        return QString();
    if (info.exists())
        return QStringLiteral("Cannot create the folder \"%1\": a file of that name is in the way.")
                .arg(shown(folder));
    if (!QDir().mkpath(folder))
        return QStringLiteral("Cannot create the folder \"%1\".").arg(shown(folder));
    return QString();
}

} // namespace mirelo::game
