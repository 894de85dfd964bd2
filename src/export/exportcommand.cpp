#include "exportcommand.h"

#include "background/tileset.h"
#include "framing/framing.h"
#include "game/game.h"

#include <QDir>

#include <optional>

namespace mirelo {

namespace {

const char kUsage[] =
        "Usage: mirelo-export [FRAMING] [--game DIR] [--] PICTURE [FOLDER]\n"
        "       mirelo-export --check [--game DIR] [FOLDER]\n"
        "       mirelo-export --list-games\n"
        "Writes the twelve Counter-Strike menu background tiles (800_<row>_<column>_loading.tga)\n"
        "made from PICTURE into FOLDER, all or nothing. A picture that is not 800 x 600 pixels\n"
        "is framed to that size first (stretched, unless --frame says otherwise). Files of those\n"
        "names are replaced; no other file in FOLDER is touched. Without FOLDER the tiles go to\n"
        "cstrike/resource/background of the one Counter-Strike installation found in Steam's\n"
        "libraries (the folder is created if missing). After the save, what would stop the game\n"
        "from showing the tiles is reported on standard error as lines starting\n"
        "'mirelo-export: warning:'.\n"
        "\n"
        "FRAMING: the game stretches its 800 x 600 frame over the whole screen; the frame is made\n"
        "for the player's screen shape so that the picture keeps its proportions there:\n"
        "  --frame stretch  the whole picture, its proportions not kept (the default)\n"
        "  --frame fill     the largest part of the picture of the screen's shape\n"
        "  --frame fit      the whole picture, with black bars to the screen's shape\n"
        "  --screen W:H     the screen's shape, from 1:4 to 4:1 (default 4:3)\n"
        "  --focus X,Y      the point that fill centres on, as fractions of the picture's width\n"
        "                   and height, 0,0 the top left (default 0.5,0.5)\n"
        "\n"
        "  --game DIR       write into (or check) the game in DIR: a cstrike folder holding\n"
        "                   liblist.gam, or the Half-Life folder above it\n"
        "  --list-games     print the cstrike folder of every installation found, one a line\n"
        "  --check          write nothing; check FOLDER (or the game's background folder)\n"
        "  --help           show this text and exit\n"
        "  --version        show the version and exit\n"
        "  --               treat every following argument as a name, even one starting with a dash\n"
        "Options that take a value take it as the next argument or after '=' (--frame=fill).\n"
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

// Applies one of the frame options to frame; says what is wrong with the value otherwise.
QString applyFrameOption(const QString &option, const QString &value, framing::Frame &frame)
{
    if (option == QLatin1String("--frame")) {
        const auto framing = framing::parseFraming(value);
        frame.framing = framing.value_or(frame.framing);
        return framing ? QString() : QStringLiteral("expected stretch, fill or fit");
    }
    if (option == QLatin1String("--screen")) {
        const auto screen = framing::parseScreenShape(value);
        frame.screen = screen.value_or(frame.screen);
        return screen ? QString() : QStringLiteral("expected W:H in whole numbers, from 1:4 to 4:1");
    }
    const auto focus = framing::parseFocus(value);
    frame.focus = focus.value_or(frame.focus);
    return focus ? QString() : QStringLiteral("expected X,Y, each from 0 to 1");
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
int writeOrCheck(const QStringList &names, const QString &gameDir, const framing::Frame &frame, bool checkOnly,
                 std::FILE *err)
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

    auto picture = framing::loadFramedPicture(names.at(0), frame);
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
    framing::Frame frame;
    bool listGamesAsked = false;
    bool checkAsked = false;
    bool optionsEnded = false;
    // Options that take a value, as the next argument or after '=': "--frame fill", "--frame=fill".
    const QStringList valueOptions{QStringLiteral("--frame"), QStringLiteral("--screen"), QStringLiteral("--focus"),
                                   QStringLiteral("--game")};
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        const QString option = argument.section(QLatin1Char('='), 0, 0);
        if (!optionsEnded && valueOptions.contains(option)) {
            const bool joined = argument.contains(QLatin1Char('='));
            if (!joined && i + 1 == arguments.size())
                return usageError(err, QStringLiteral("option '%1' needs a value").arg(option));
            const QString value = joined ? argument.section(QLatin1Char('='), 1) : arguments.at(++i);
            if (option == QLatin1String("--game")) {
                if (value.isEmpty())
                    return usageError(err, QStringLiteral("option '--game' needs a DIR"));
                gameDir = value;
                continue;
            }
            const QString wrong = applyFrameOption(option, value, frame);
            if (!wrong.isEmpty())
                return usageError(
                        err,
                        QStringLiteral("invalid value '%1' for option '%2': %3").arg(value, option, wrong));
        } else if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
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

    return writeOrCheck(names, gameDir, frame, checkAsked, err);
}

} // namespace mirelo
