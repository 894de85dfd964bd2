#pragma once

#include "framing/framing.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace mirelo::exporter {

// The one thing a command line asks mirelo-export to do.
enum class Action {
    Export,          // PICTURE [FOLDER], the HD background too with --hd WxH
    Preview,         // --preview FILE.png PICTURE [FOLDER]
    Check,           // --check [FOLDER]
    Restore,         // --restore [FOLDER]
    RestoreOriginal, // --restore-original [FOLDER]
    ListBackups,     // --backups [FOLDER]
    RemoveHd,        // --hd off [FOLDER]
    ListGames,       // --list-games
    Help,            // --help
    Version,         // --version
};

// A command line that makes sense: the action and everything it was told.
struct Request
{
    Action action = Action::Export;
    QString picture;               // PICTURE or FOLDER_WITH_TILES, of Export and Preview
    std::optional<QString> folder; // FOLDER, when one is named
    QString gameDir;               // --game DIR
    QString previewFile;           // --preview FILE.png
    framing::Frame frame;          // --frame, --screen, --focus, --zoom; the screen is --hd's shape
    bool framingGiven = false;     // any of --frame, --screen, --focus, --zoom
    bool screenGiven = false;      // --screen, or --hd, which gives the shape
    std::optional<QSize> hdScreen; // --hd WxH
    bool quiet = false;            // --quiet
};

// A command line that does not, and why, in the words the user reads.
struct UsageError
{
    QString message;
};

// Reads the arguments that follow the program's name. Looks at no file: whether the picture,
// the folder or the game exist is for the action to find out.
std::variant<Request, UsageError> parseCommandLine(const QStringList &arguments);

// What --help prints.
QString helpText();

} // namespace mirelo::exporter
