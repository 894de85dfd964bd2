#include "exportcommand.h"

#include "background/tileset.h"
#include "game/game.h"

#include <QDir>

#include <optional>

namespace mirelo {

namespace {

const char kUsage[] =
        "Usage: mirelo-export [--game DIR] [--] PICTURE [FOLDER]\n"
        "       mirelo-export --check [--game DIR] [FOLDER]\n"
        "       mirelo-export --list-games\n"
        "Writes the twelve Counter-Strike menu background tiles (800_<row>_<column>_loading.tga)\n"
        "made from PICTURE into FOLDER, all or nothing. A picture that is not 800 x 600 pixels\n"
        "is stretched to that size first. Files of those names are replaced; no other file in\n"
        "FOLDER is touched. Without FOLDER the tiles go to cstrike/resource/background of the one\n"
        "Counter-Strike installation found in Steam's libraries (the folder is created if missing).\n"
        "After the save, what would stop the game from showing the tiles is reported on standard\n"
        "error as lines starting 'mirelo-export: warning:'.\n"
        "\n"
        "  --game DIR    write into (or check) the game in DIR: a cstrike folder holding liblist.gam,\n"
        "                or the Half-Life folder above it\n"
        "  --list-games  print the cstrike folder of every installation found, one a line, and exit\n"
        "  --check       write nothing; check FOLDER (or the game's background folder) and report\n"
        "  --help        show this text and exit\n"
        "  --version     show the version and exit\n"
        "  --            treat every following argument as a name, even one starting with a dash\n"
        "\n"
        "Exit status: 0 written (or checked, or listed), 1 the picture or the folder failed or no\n"
        "single game was found, 2 wrong usage. Warnings do not change it.\n";

void print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

int usageError(std::FILE *err, const QString &message)
{
    print(err, QStringLiteral("mirelo-export: %1\nTry 'mirelo-export --help' for more information.\n")
                       .arg(message));
    return ExportUsage;
}

int failed(std::FILE *err, const imaging::ImagingError &error)
{
    print(err, QStringLiteral("mirelo-export: error %1: %2\n").arg(error.number).arg(error.description));
    return ExportFailed;
}

void printLines(std::FILE *stream, const QString &lead, const QStringList &lines)
{
    for (const QString &line : lines)
        print(stream, QStringLiteral("mirelo-export: %1%2\n").arg(lead, line));
}

int listGames(std::FILE *out, std::FILE *err)
{
    const game::Search search = game::findInstallations();
    printLines(err, QStringLiteral("warning: "), search.notes);
    if (search.installations.isEmpty()) {
        print(err,
              QStringLiteral(
                      "mirelo-export: no Counter-Strike installation found. Steam was looked for in:\n  %1\n")
                      .arg(search.steamRoots.join(QStringLiteral("\n  "))));
        return ExportFailed;
    }
    for (const game::Installation &installation : search.installations)
        print(out, QDir::toNativeSeparators(installation.gameFolder) + QLatin1Char('\n'));
    return ExportOk;
}

// The game that a save or a check without FOLDER is for: the one named with --game, or else the
// only one found. Prints why there is none on err.
std::optional<game::Installation> targetGame(const QString &gameDir, std::FILE *err)
{
    if (!gameDir.isEmpty()) {
        auto named = game::installationAt(gameDir);
        if (!named) {
            print(err,
                  QStringLiteral("mirelo-export: \"%1\" is no Counter-Strike game folder: name the cstrike "
                                 "folder that holds liblist.gam, or the Half-Life folder above it.\n")
                          .arg(QDir::toNativeSeparators(gameDir)));
        }
        return named;
    }
    const game::Search search = game::findInstallations();
    printLines(err, QStringLiteral("warning: "), search.notes);
    if (search.installations.size() == 1)
        return search.installations.first();
    if (search.installations.isEmpty()) {
        print(err,
              QStringLiteral("mirelo-export: no Counter-Strike installation found. Steam was looked for in:\n"
                             "  %1\nName the FOLDER, or the game folder with --game DIR.\n")
                      .arg(search.steamRoots.join(QStringLiteral("\n  "))));
    } else {
        QStringList folders;
        for (const game::Installation &installation : search.installations)
            folders.append(QDir::toNativeSeparators(installation.gameFolder));
        print(err, QStringLiteral("mirelo-export: found %1 Counter-Strike installations:\n  %2\n"
                                  "Name the FOLDER, or pick one with --game DIR.\n")
                           .arg(folders.size())
                           .arg(folders.join(QStringLiteral("\n  "))));
    }
    return std::nullopt;
}

void printCheck(const QString &folder, std::FILE *err)
{
    printLines(err, QStringLiteral("warning: "), game::checkBackground(folder).warnings);
}

// Writes the tiles made from names[0] (unless checkOnly) into the folder named after it, or else
// into the game's background folder, then reports what would stop the game from showing them.
int writeOrCheck(const QStringList &names, const QString &gameDir, bool checkOnly, std::FILE *err)
{
    const qsizetype folderAt = checkOnly ? 0 : 1;
    QString folder = names.value(folderAt);
    std::optional<game::Installation> target;
    if (names.size() == folderAt) {
        target = targetGame(gameDir, err);
        if (!target)
            return ExportFailed;
        folder = target->backgroundFolder();
    }
    if (checkOnly) {
        if (!game::installationContaining(folder)) {
            print(err,
                  QStringLiteral("mirelo-export: \"%1\" lies in no Counter-Strike installation: there is no "
                                 "cstrike folder holding liblist.gam in it or above it.\n")
                          .arg(QDir::toNativeSeparators(folder)));
            return ExportFailed;
        }
        printCheck(folder, err);
        return ExportOk;
    }

    auto picture = background::loadBackgroundPicture(names.at(0));
    if (!picture)
        return failed(err, picture.error());
    if (target) {
        if (const QString why = game::makeBackgroundFolder(*target); !why.isEmpty())
            return failed(err, imaging::ImagingError::make(imaging::ErrorCode::CannotWrite, why));
    }
    const auto written = background::writeTileSet(picture.value(), folder);
    if (!written)
        return failed(err, written.error());
    printCheck(folder, err);
    return ExportOk;
}

} // namespace

int runExport(const QStringList &arguments, std::FILE *out, std::FILE *err)
{
    QStringList names;
    QString gameDir;
    bool listGamesAsked = false;
    bool checkAsked = false;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (!optionsEnded &&
                   (argument == QLatin1String("--game") || argument.startsWith(QLatin1String("--game=")))) {
            const bool joined = argument.contains(QLatin1Char('='));
            if (!joined && ++i == arguments.size())
                return usageError(err, QStringLiteral("option '--game' needs a DIR"));
            gameDir = joined ? argument.section(QLatin1Char('='), 1) : arguments.at(i);
            if (gameDir.isEmpty())
                return usageError(err, QStringLiteral("option '--game' needs a DIR"));
        } else if (!optionsEnded && argument == QLatin1String("--list-games")) {
            listGamesAsked = true;
        } else if (!optionsEnded && argument == QLatin1String("--check")) {
            checkAsked = true;
        } else if (!optionsEnded && argument == QLatin1String("--help")) {
            print(out, QString::fromLatin1(kUsage));
            return ExportOk;
        } else if (!optionsEnded && argument == QLatin1String("--version")) {
            print(out, QStringLiteral("mirelo-export " MIRELO_FILE_VERSION "\n"));
            return ExportOk;
        } else if (!optionsEnded && argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            return usageError(err, QStringLiteral("unknown option '%1'").arg(argument));
        } else {
            names.append(argument);
        }
    }
    if (listGamesAsked)
        return names.isEmpty() && !checkAsked && gameDir.isEmpty()
                       ? listGames(out, err)
                       : usageError(err, QStringLiteral("'--list-games' takes no names and no other option"));
    const int pictures = checkAsked ? 0 : 1;
    if (names.size() < pictures || names.size() > pictures + 1)
        return usageError(
                err,
                checkAsked
                        ? QStringLiteral("'--check' takes at most one FOLDER, got %1 names").arg(names.size())
                        : QStringLiteral("expected a PICTURE and at most one FOLDER, got %1 name(s)")
                                  .arg(names.size()));
    if (names.size() == pictures + 1 && !gameDir.isEmpty())
        return usageError(err, QStringLiteral("name either a FOLDER or the game with '--game', not both"));

    return writeOrCheck(names, gameDir, checkAsked, err);
}

} // namespace mirelo
