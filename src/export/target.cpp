#include "target.h"

#include "base/paths.h"
#include "console.h"
#include "request.h"

namespace mirelo::exporter {

namespace {

std::optional<Target> targetOf(const std::optional<game::Installation> &game)
{
    return Target{game ? game->backgroundFolder() : QString(), game};
}

// The game named with --game, or else the one found: for a game only shown the first of several;
// for anything else the only one, as of several the user is to name one.
std::optional<Target> gameWithoutFolder(const Request &request, Scope scope, const Console &console)
{
    if (!request.gameDir.isEmpty()) {
        const auto named = game::installationAt(request.gameDir);
        if (!named) {
            console.fail(
                    QStringLiteral(
                            "\"%1\" is no Counter-Strike game folder: name the cstrike folder that holds "
                            "liblist.gam, or the Half-Life folder above it.")
                            .arg(shown(request.gameDir)));
            return std::nullopt;
        }
        return targetOf(named);
    }
    const game::Search search = searchGames(console);
    if (scope == Scope::ShownGame || search.installations.size() == 1)
        return targetOf(search.first());
    if (search.installations.isEmpty()) {
        console.fail(noGameFound(search) +
                     QStringLiteral("\nName the FOLDER, or the game folder with --game DIR."));
        return std::nullopt;
    }
    QStringList folders;
    for (const game::Installation &installation : search.installations)
        folders.append(shown(installation.gameFolder));
    console.fail(QStringLiteral("found %1 Counter-Strike installations:\n  %2\n"
                                "Name the FOLDER, or pick one with --game DIR.")
                         .arg(folders.size())
                         .arg(folders.join(QStringLiteral("\n  "))));
    return std::nullopt;
}

} // namespace

std::optional<Target> resolveTarget(const Request &request, Scope scope, const Console &console)
{
    if (!request.folder)
        return gameWithoutFolder(request, scope, console);
    const QString &folder = *request.folder;
    if (scope == Scope::Folder)
        return Target{folder, std::nullopt};
    const auto game = game::installationContaining(folder);
    if (game)
        return targetOf(game);
    if (scope == Scope::ShownGame)
        return gameWithoutFolder(request, scope, console);
    console.fail(
            QStringLiteral("'--hd' needs a game, and %1 Nothing was written.").arg(liesInNoGame(folder)));
    return std::nullopt;
}

game::Search searchGames(const Console &console)
{
    game::Search search = game::findInstallations();
    console.warn(search.notes);
    return search;
}

QString noGameFound(const game::Search &search)
{
    return QStringLiteral("no Counter-Strike installation found. Steam was looked for in:\n  %1")
            .arg(search.steamRoots.join(QStringLiteral("\n  ")));
}

QString liesInNoGame(const QString &folder)
{
    return QStringLiteral("\"%1\" lies in no Counter-Strike installation: there is no cstrike folder holding "
                          "liblist.gam in it or above it.")
            .arg(shown(folder));
}

} // namespace mirelo::exporter
