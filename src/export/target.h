#pragma once

#include "game/game.h"

#include <QString>

#include <optional>

namespace mirelo::exporter {

class Console;
struct Request;

// What an action works on, and so how FOLDER, --game and the games found choose it.
enum class Scope {
    // FOLDER as named; else the background folder of the game named with --game, or of the first
    // game found.
    Folder,
    // A game, for what goes into the game itself (the HD background): the one FOLDER lies in,
    // which must be one; else the game named, or the first one found.
    Game,
    // The game whose screen a preview shows: the one FOLDER lies in, else the one named, else
    // the first one found. With none at all the stock game is shown.
    ShownGame,
};

struct Target
{
    QString folder;                         // the folder written, checked or restored
    std::optional<game::Installation> game; // none when FOLDER is taken as named, or none is shown
};

// The one choice of the game or folder a request works on. Says on the console why there is
// none, and gives nothing then.
std::optional<Target> resolveTarget(const Request &request, Scope scope, const Console &console);

// Looks for every installation, and warns of the library lists it passed over.
game::Search searchGames(const Console &console);

// "no Counter-Strike installation found. Steam was looked for in: ..."
QString noGameFound(const game::Search &search);

// "\"FOLDER\" lies in no Counter-Strike installation: ..."
QString liesInNoGame(const QString &folder);

} // namespace mirelo::exporter
