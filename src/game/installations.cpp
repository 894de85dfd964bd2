/*
 * Finds Counter-Strike installations and works out what kind each one is. findInstallations walks
 * Steam's candidate roots, then each root's libraries, then each library's
 * steamapps/common/Half-Life/cstrike. On Linux it then looks in Xash3D FWGS base folders and Wine
 * prefixes. Every hit goes through one add step, which drops game folders already seen under their
 * canonical path and then reads the resolution. installationAt and installationContaining instead
 * start from a folder the player names and classify it through completed. The remaining functions
 * build names, messages and the game view from an Installation.
 */
#include "game.h"
#include "installations_p.h"
#include "vdf.h"

#include "base/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>

namespace mirelo::game {

QString Installation::halfLifeFolder() const
{
    // The folder holding the game folder. For ".../Half-Life/cstrike" this gives ".../Half-Life".
    return QFileInfo(gameFolder).absolutePath();
}

QString Installation::backgroundFolder() const
{
    return QDir(gameFolder).filePath(QStringLiteral("resource/background"));
}

bool Installation::isBackgroundFolder(const QString &folder) const
{
    // canonicalFilePath is empty for a path that does not exist. In that case the comparison falls
    // back to cleaned absolute paths, so a background folder not yet created still matches its own
    // name.
    const QString canonicalA = QFileInfo(folder).canonicalFilePath();
    const QString canonicalB = QFileInfo(backgroundFolder()).canonicalFilePath();
    if (!canonicalA.isEmpty() && !canonicalB.isEmpty())
        return canonicalA == canonicalB;
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) ==
           QDir::cleanPath(QFileInfo(backgroundFolder()).absoluteFilePath());
}

gameview::GameView viewOf(const std::optional<Installation> &installation, const gameview::StandIns &standIns)
{
    // With no installation, the view is built for an empty folder with the default engine rules.
    if (!installation)
        return gameview::viewOfFolder(QString());
    gameview::EngineRules engine;
    engine.folders = lookupFolders(*installation);
    // Only OldGoldSrc is treated as unable to read HD files; GoldSrc and Xash3D both read them.
    engine.readsHd = installation->engine != Engine::OldGoldSrc;
    engine.drawsHd = canDrawHd(*installation);
    QStringList notes;
    if (installation->engine == Engine::Xash3D) {
        // Notes from the stretch check are collected here and appended after viewOfFolder, so they
        // add to the view's own notes rather than replace them.
        engine.rule = xashStretches(*installation, &notes) ? gameview::Rule::Stretch : gameview::Rule::Cover;
        engine.needsEveryTile = true;
    }
    gameview::GameView view = gameview::viewOfFolder(installation->gameFolder, engine, standIns);
    view.notes += notes;
    return view;
}

QString kindName(Kind kind)
{
    // Kind::Folder breaks out of the switch and shares the translated fallback. The product names
    // stay untranslated.
    switch (kind) {
    case Kind::Steam:
        return QStringLiteral("Steam");
    case Kind::Xash3D:
        return QStringLiteral("Xash3D FWGS");
    case Kind::Wine:
        return QStringLiteral("Wine");
    case Kind::Folder:
        break;
    }
    return QCoreApplication::translate("game", "a copy outside Steam");
}

QString kindDescription(const Installation &installation)
{
    if (installation.kind == Kind::Wine && !installation.prefix.isEmpty())
        return QCoreApplication::translate("game", "Wine (prefix %1)").arg(shown(installation.prefix));
    return kindName(installation.kind);
}

QString engineName(Engine engine)
{
    switch (engine) {
    // GoldSrc breaks out of the switch to the generic translated name below.
    case Engine::GoldSrc:
        break;
    case Engine::Xash3D:
        return QStringLiteral("Xash3D FWGS");
    case Engine::OldGoldSrc:
        return QCoreApplication::translate("game", "an older Half-Life engine");
    }
    return QCoreApplication::translate("game", "Half-Life's engine");
}

QString canonicalOrClean(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    // For example, a missing "/tmp/a/../b" becomes "/tmp/b", while an existing link is replaced by
    // the folder it points to.
    return QDir::cleanPath(canonical.isEmpty() ? info.absoluteFilePath() : canonical);
}

// The same folder reached by two names (a symbolic link, another case on Windows) counts once.
bool firstSighting(const QString &path, QStringList &seen)
{
    const QString name = canonicalOrClean(path);
    if (seen.contains(name))
        return false;
    seen.append(name);
    return true;
}

QString entryCaseBlind(const QString &folder, const QString &name)
{
    return gameview::findCaseBlind(folder, name);
}

bool holdsGameInfo(const QString &folder, bool gameInfoToo)
{
    // Only a file counts: a folder named liblist.gam does not make a game folder.
    const auto holds = [&](const char *name) {
        const QString found = entryCaseBlind(folder, QLatin1String(name));
        return !found.isEmpty() && QFileInfo(found).isFile();
    };
    // The Steam search passes false and needs liblist.gam. Paths a player picks pass true, since
    // Xash3D FWGS can also run from gameinfo.txt.
    return holds("liblist.gam") || (gameInfoToo && holds("gameinfo.txt"));
}

bool canDrawHd(const Installation &installation)
{
    // Xash3D always counts as drawing HD. Otherwise the HD layout file must be present under
    // valve, found without regard to case.
    if (installation.engine == Engine::Xash3D)
        return true;
    const QString valve = entryCaseBlind(installation.halfLifeFolder(), QStringLiteral("valve"));
    return !valve.isEmpty() &&
           QFileInfo(entryCaseBlind(valve, QStringLiteral("resource/HD_BackgroundLayout.txt"))).isFile();
}

QString drawsNoHd(const QString &gameFolder)
{
    return QCoreApplication::translate("game",
                                       "Cannot write an HD background into the game in \"%1\": its engine "
                                       "draws none (Half-Life's own HD layout, valve/resource/"
                                       "HD_BackgroundLayout.txt, is missing, as in the builds from before "
                                       "2023). Nothing was written.")
            .arg(shown(QFileInfo(gameFolder).absolutePath()));
}

QString checkedGame(const Installation &installation)
{
    //: %1 is a folder, %2 how the game was installed ("Steam", "Wine (prefix ...)"), %3 an engine's
    //: name ("Xash3D FWGS", "Half-Life's engine", "an older Half-Life engine")
    return QCoreApplication::translate("game", "Checked the game in \"%1\" (%2) as %3 draws its menu.")
            .arg(shown(installation.halfLifeFolder()), kindDescription(installation),
                 engineName(installation.engine));
}

namespace {

// Where Steam keeps itself on this platform, most usual first.
QStringList steamRootCandidates()
{
    QStringList roots;
    // The list may name one folder twice (on Linux ~/.steam/steam often links to the native root).
    // Callers drop repeats through firstSighting.
    const QDir home(QDir::homePath());
#if defined(Q_OS_WIN)
    const QSettings registry(QStringLiteral("HKEY_CURRENT_USER\\Software\\Valve\\Steam"),
                             QSettings::NativeFormat);
    // The registry's SteamPath comes first because it names the folder this user's Steam actually
    // runs from.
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
    // Used for the old libraryfolders.vdf form. A plain entry whose key is not all digits is not a
    // library and is skipped.
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (!c.isDigit())
            return false;
    return true;
}

// A library as this platform's Steam writes it. A relative path would be taken from wherever
// Mirelo was started; Steam writes none.
QString localLibrary(const QString &written)
{
    const QString path = QDir::fromNativeSeparators(written);
    // On Linux a written "D:\SteamLibrary" is not an absolute path, so it yields empty and the
    // library is dropped.
    return QDir::isAbsolutePath(path) ? QDir::cleanPath(path) : QString();
}

bool isNamed(const QString &path, const char *name)
{
    return QFileInfo(path).fileName().compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// The library whose steamapps/common/Half-Life holds gameFolder; empty when it lies elsewhere.
QString steamLibraryAbove(const QString &gameFolder)
{
    // For "/s/steamapps/common/Half-Life/cstrike" the three steps give ".../Half-Life",
    // ".../common" and "/s/steamapps", and the result is "/s". Names are compared without regard
    // to case.
    const QString halfLife = QFileInfo(gameFolder).absolutePath();
    const QString common = QFileInfo(halfLife).absolutePath();
    const QString steamapps = QFileInfo(common).absolutePath();
    if (!isNamed(halfLife, "Half-Life") || !isNamed(common, "common") || !isNamed(steamapps, "steamapps"))
        return QString();
    return QFileInfo(steamapps).absolutePath();
}

// What a game folder's surroundings say of the copy, and what it runs at.
Installation completed(const QString &gameFolder)
{
    // Checks run in a fixed order. A Wine prefix wins when the Half-Life folder lies in one and
    // shows a Windows build, a Steam library or a Xash3D base. Next comes native Xash3D, then a
    // Steam library. Otherwise the defaults of Installation{gameFolder} stand.
    Installation installation{gameFolder};
    const QString halfLife = installation.halfLifeFolder();
    const QString library = steamLibraryAbove(gameFolder);
    const QString prefix = prefixAbove(halfLife);
    const bool windowsBuild = !entryCaseBlind(halfLife, QStringLiteral("hl.exe")).isEmpty();
    if (!prefix.isEmpty() && (windowsBuild || !library.isEmpty() || looksLikeXashBase(halfLife))) {
        installation.kind = Kind::Wine;
        installation.prefix = prefix;
        if (!library.isEmpty()) {
            installation.engine = Engine::GoldSrc;
            // steamRoot is only set when the library is itself the prefix's Steam, holding
            // steam.exe. Otherwise no launch options are read for this copy.
            if (!entryCaseBlind(library, QStringLiteral("steam.exe")).isEmpty())
                installation.steamRoot = library;
        } else {
            // Outside a Steam library, the engine is judged by what the Windows build's folders
            // hold.
            installation.engine = windowsEngine(halfLife);
        }
    } else if (looksLikeXashBase(halfLife)) {
        installation.kind = Kind::Xash3D;
        installation.engine = Engine::Xash3D;
        const QString base = canonicalOrClean(halfLife);
        // The loop does not stop at a match, so if several known bases match the same folder, the
        // last one's read-only folder is kept.
        for (const XashBase &known : xashBases())
            if (canonicalOrClean(known.base) == base)
                installation.readOnlyFolder = known.readOnly;
    } else if (!library.isEmpty()) {
        installation.kind = Kind::Steam;
        // steamRootOf may return empty when no root lists this library. gameResolution then skips
        // the launch options.
        installation.steamRoot = steamRootOf(library);
    }
    return installation;
}

void setResolution(Installation &installation)
{
    const GameResolution resolution = gameResolution(installation);
    installation.resolution = resolution.size;
    installation.resolutionSource = resolution.source;
    installation.resolutionFile = resolution.file;
    // Notes are added to the installation's own notes, never replacing them.
    installation.notes += resolution.notes;
}

// The game folder a folder names outright: itself, or its cstrike.
std::optional<QString> gameFolderAt(const QString &path)
{
    // Picking ".../Half-Life" yields ".../Half-Life/cstrike"; picking the cstrike folder itself
    // yields that folder.
    if (isNamed(path, "cstrike") && holdsGameInfo(path, true))
        return path;
    const QString below = entryCaseBlind(path, QStringLiteral("cstrike"));
    if (!below.isEmpty() && holdsGameInfo(below, true))
        return below;
    return std::nullopt;
}

} // namespace

// The libraries a Steam root lists, the root itself first. Steam has written the list in two
// forms: numbered blocks holding a "path" (now), and numbered plain paths (before mid-2021).
QStringList librariesOf(const QString &root, QStringList &notes, const LibraryPath &localPath)
{
    // The root always comes first. A missing list silently leaves just the root, and a list that
    // fails to read adds a note and still returns the root. Repeats are not removed here.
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
                QCoreApplication::translate("game", "Skipped \"%1\": it holds no \"libraryfolders\" block.")
                        .arg(shown(listPath)));
        return libraries;
    }
    for (const VdfNode &entry : list->children) {
        QString path;
        // Current form: a numbered block with a plain "path" value. A block without one, or whose
        // "path" is a block, is skipped.
        if (entry.isBlock) {
            if (const VdfNode *named = entry.child(QStringLiteral("path")); named && !named->isBlock)
                path = named->value;
        } else if (isNumber(entry.key)) {
            path = entry.value;
        }
        // localPath can reject a path, for example a relative one, and the entry is then dropped.
        if (!path.isEmpty())
            path = localPath(path);
        if (!path.isEmpty())
            libraries.append(path);
    }
    return libraries;
}

std::optional<QString> steamGameIn(const QString &library)
{
    const QString game =
            gameview::findCaseBlind(library, QStringLiteral("steamapps/common/Half-Life/cstrike"));
    // Only liblist.gam counts inside a Steam library.
    if (game.isEmpty() || !holdsGameInfo(game, false))
        return std::nullopt;
    return QDir::cleanPath(game);
}

QString steamRootOf(const QString &library)
{
    // A library holding userdata is taken to be a Steam root itself.
    if (QFileInfo(QDir(library).filePath(QStringLiteral("userdata"))).isDir())
        return library;
    const QString wanted = canonicalOrClean(library);
    for (const QString &root : steamRootCandidates()) {
        if (!QFileInfo(root).isDir())
            continue;
        // Notes from other roots' lists are not wanted here and are thrown away.
        QStringList ignored;
        for (const QString &listed : librariesOf(root, ignored, localLibrary))
            if (canonicalOrClean(listed) == wanted)
                return root;
    }
    return QString();
}

Search findInstallations()
{
    Search search;
    QStringList seenGames;
    // The first sighting of a game folder wins. Later finds of the same folder are dropped before
    // their resolution is read.
    const auto add = [&](Installation installation) {
        if (!firstSighting(installation.gameFolder, seenGames))
            return;
        setResolution(installation);
        // A note repeated by several installations is reported once.
        for (const QString &note : std::as_const(installation.notes))
            if (!search.notes.contains(note))
                search.notes.append(note);
        search.installations.append(std::move(installation));
    };

    QStringList seenRoots;
    QStringList seenLibraries;
    for (const QString &root : steamRootCandidates()) {
        // Every candidate root is recorded, even a missing one, so the caller can show where Steam
        // was looked for.
        search.steamRoots.append(shown(root));
        if (!QFileInfo(root).isDir() || !firstSighting(root, seenRoots))
            continue;
        for (const QString &library : librariesOf(root, search.notes, localLibrary)) {
            // seenLibraries spans all roots, so a library listed by two roots is searched once and
            // keeps the first root as its steamRoot.
            if (!firstSighting(library, seenLibraries))
                continue;
            if (const auto game = steamGameIn(library)) {
                Installation installation{*game};
                installation.kind = Kind::Steam;
                // The root whose list named the library, not one found again through steamRootOf.
                installation.steamRoot = root;
                add(std::move(installation));
            }
        }
    }
#if defined(Q_OS_LINUX)
    // Xash3D bases and Wine prefixes come after Steam. A game folder already found through Steam
    // therefore stays Kind::Steam.
    for (const XashBase &base : xashBases()) {
        search.xashFolders.append(shown(base.base));
        if (auto installation = xashInstallationIn(base))
            add(std::move(*installation));
    }
    for (const QString &prefix : winePrefixes()) {
        search.winePrefixes.append(shown(prefix));
        for (Installation &installation : wineInstallationsIn(prefix, search.notes))
            add(std::move(installation));
    }
#endif
    return search;
}

std::optional<Installation> installationAt(const QString &folder)
{
    // Only an existing folder is considered. An empty string gives no installation.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return std::nullopt;
    // Made absolute and clean but not canonical, so the installation keeps the spelling the player
    // chose.
    const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    std::optional<Installation> installation;
    if (const auto game = gameFolderAt(path)) {
        installation = completed(*game);
    } else {
        // A base folder whose game lies only in its read-only folder.
        const QString base = canonicalOrClean(path);
        // Matched by canonical path, so a base reached through a link is still recognised.
        const QList<XashBase> bases = xashBases();
        const auto known = std::find_if(bases.begin(), bases.end(), [&](const XashBase &xash) {
            return canonicalOrClean(xash.base) == base;
        });
        if (known != bases.end())
            installation = xashInstallationIn(*known);
    }
    if (installation)
        setResolution(*installation);
    return installation;
}

std::optional<Installation> installationContaining(const QString &folder)
{
    if (folder.isEmpty())
        return std::nullopt;
    // Unlike installationAt, this starts from the canonical path, so links are resolved before
    // walking up.
    QString path = canonicalOrClean(folder);
    if (auto named = installationAt(path))
        return named;
    // Above the start only a cstrike folder counts, or a Half-Life folder reached from one of its
    // game folders (valve, cstrike_addon, ...): a folder that merely sits beside a game is in none.
    std::optional<QString> game;
    // The loop ends at the filesystem root, where a folder's parent is itself. For
    // "/g/Half-Life/valve/resource" the first step finds nothing. The next step is "valve", so
    // "/g/Half-Life/cstrike" is tried and becomes the game.
    while (!game) {
        const QString parent = QFileInfo(path).absolutePath();
        if (parent == path)
            return std::nullopt;
        const QString step = QFileInfo(path).fileName();
        // A start inside cstrike, such as ".../cstrike/maps", reaches its game here.
        if (isNamed(parent, "cstrike") && holdsGameInfo(parent, true)) {
            game = parent;
        } else if (step.compare(QLatin1String("valve"), Qt::CaseInsensitive) == 0 ||
                   step.startsWith(QLatin1String("cstrike"), Qt::CaseInsensitive)) {
            const QString below = entryCaseBlind(parent, QStringLiteral("cstrike"));
            if (!below.isEmpty() && holdsGameInfo(below, true))
                game = below;
        }
        path = parent;
    }
    // A Xash3D base whose game lies only in its read-only folder is not reached by this walk, only
    // by installationAt.
    Installation installation = completed(*game);
    setResolution(installation);
    return installation;
}

QString makeBackgroundFolder(const Installation &installation)
{
    // Returns empty both when the folder already exists and when it is created. mkpath also
    // creates any missing parents.
    const QString folder = installation.backgroundFolder();
    const QFileInfo info(folder);
    if (info.isDir())
        return QString();
    if (info.exists())
        return QCoreApplication::translate(
                       "game", "Cannot create the folder \"%1\": a file of that name is in the way.")
                .arg(shown(folder));
    if (!QDir().mkpath(folder))
        return QCoreApplication::translate("game", "Cannot create the folder \"%1\".").arg(shown(folder));
    return QString();
}

} // namespace mirelo::game
