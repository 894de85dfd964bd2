#pragma once

namespace mirelo::exporter {

class Console;
struct Request;

// The actions of mirelo-export, one for each kind of request. Each prints on the console what it
// was asked for and what went wrong, and returns the exit status (ExportExit).

// Writes the tiles made from the picture, the HD background too with --hd WxH, keeping what they
// replace, then warns of what would stop the game from showing them.
int exportPicture(const Request &request, const Console &console);
// Writes the player's screen with the game's menu over it as a PNG picture, and no tiles.
int previewScreen(const Request &request, const Console &console);
// Writes nothing; warns of what would stop the game from showing the folder's tiles.
int checkFolder(const Request &request, const Console &console);
// Puts back the last set kept for the folder, or its first (Action::RestoreOriginal).
int restoreFolder(const Request &request, const Console &console);
// Lists the sets kept for the folder, newest first.
int listBackups(const Request &request, const Console &console);
// Takes Mirelo's HD background and the flag line out of the game again, kept first.
int removeHd(const Request &request, const Console &console);
// Prints the cstrike folder of every installation found, one a line.
int listGames(const Console &console);

} // namespace mirelo::exporter
