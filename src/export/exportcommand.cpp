/*
 * Runs one command line from end to end. It parses the arguments, answers a usage error with
 * refuse and status 2, and otherwise sends the request to the function in actions.h for its
 * action, returning that function's exit status. Help and the version are printed here directly on
 * standard output.
 */
#include "exportcommand.h"

#include "actions.h"
#include "console.h"
#include "request.h"

namespace mirelo {

int runExport(const QStringList &arguments, std::FILE *out, std::FILE *err)
{
    using namespace exporter;
    const Console console(out, err);
    const auto parsed = parseCommandLine(arguments);
    if (const auto *wrong = std::get_if<UsageError>(&parsed))
        return console.refuse(wrong->message);
    const Request &request = std::get<Request>(parsed);
    switch (request.action) {
    case Action::Export:
        return exportPicture(request, console);
    case Action::Preview:
        return previewScreen(request, console);
    case Action::Check:
        return checkFolder(request, console);
    case Action::Restore:
    // Both restores share one function, which reads request.action to choose the last set kept or
    // the first.
    case Action::RestoreOriginal:
        return restoreFolder(request, console);
    case Action::ListBackups:
        return listBackups(request, console);
    case Action::RemoveHd:
        return removeHd(request, console);
    case Action::ListGames:
        return listGames(console);
    case Action::Help:
        console.print(helpText());
        return ExportOk;
    case Action::Version:
        console.print(QStringLiteral("mirelo-export " MIRELO_FILE_VERSION "\n"));
        return ExportOk;
    }
    // Reached only if action holds a value outside the enum's listed ones.
    return ExportFailed;
}

} // namespace mirelo
