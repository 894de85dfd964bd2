#pragma once

#include <QStringList>

#include <cstdio>

// mirelo-export PICTURE FOLDER: what "Load Image" then "Save to Directory...." do, for scripts.
// The command line is read into one request (request.h), the game or folder it works on is chosen
// in one place (target.h), and one action runs for it (actions.h), speaking through one console
// (console.h).
namespace mirelo {

// Exit codes of mirelo-export.
enum ExportExit : int {
    ExportOk = 0,
    ExportFailed = 1, // the picture or the folder failed
    ExportUsage = 2,  // the command line was wrong
};

// arguments excludes the program name. Prints only what was asked for on out, and errors on err.
int runExport(const QStringList &arguments, std::FILE *out, std::FILE *err);

} // namespace mirelo
