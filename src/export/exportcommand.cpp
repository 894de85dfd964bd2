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
    return ExportFailed;
}

<<<<<<< HEAD
=======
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

int listBackups(const QString &folder, std::FILE *out, std::FILE *err)
{
    const auto sets = backup::keptSets(folder);
    if (!sets)
        return failed(err, sets.error());
    print(out, QStringLiteral("Kept for %1 in %2:\n")
                       .arg(QDir::toNativeSeparators(folder),
                            QDir::toNativeSeparators(backup::keptFolderOf(folder))));
    if (sets.value().isEmpty())
        print(out, QStringLiteral("  nothing yet\n"));
    for (const backup::KeptSet &set : sets.value()) {
        print(out, QStringLiteral("  %1  %2  %3 of 12 tiles%4%5\n")
                           .arg(set.keptAt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss 'UTC'")), set.name)
                           .arg(set.fileCount)
                           .arg(set.otherFileCount > 0
                                        ? QStringLiteral(", %1 files of the HD background").arg(set.otherFileCount)
                                        : QString())
                           .arg(set.original ? QStringLiteral(", the original, kept for good") : QString()));
    }
    return ExportOk;
}

// What the command line asks for.
enum class Action { Export, Check, ListGames, Restore, RestoreOriginal, ListBackups, Preview };

struct Request
{
    Action action = Action::Export;
    QStringList names;
    QString gameDir;
    QString previewFile;
    framing::Frame frame;
    bool framingGiven = false; // any of --frame, --screen, --focus
    bool focusGiven = false;
    bool quiet = false;
    bool screenGiven = false;
    std::optional<QSize> hdScreen; // --hd WxH
    bool hdOff = false;            // --hd off
};

// The game an HD save or its removal is for: the one FOLDER lies in, or the one named with --game
// or found. Prints why there is none on err.
std::optional<game::Installation> hdGame(const Request &request, qsizetype folderAt, std::FILE *err)
{
    if (request.names.size() <= folderAt)
        return targetGame(request.gameDir, err);
    const QString &folder = request.names.at(folderAt);
    auto installation = game::installationContaining(folder);
    if (!installation) {
        print(err, QStringLiteral("mirelo-export: '--hd' needs a game, and \"%1\" lies in no Counter-Strike "
                                  "installation: there is no cstrike folder holding liblist.gam in it or above "
                                  "it. Nothing was written.\n")
                           .arg(QDir::toNativeSeparators(folder)));
    }
    return installation;
}

int removeHd(const Request &request, std::FILE *out, std::FILE *err)
{
    const auto game = hdGame(request, 0, err);
    if (!game)
        return ExportFailed;
    const QString folder = game->backgroundFolder();
    const auto removed = backup::removeHdBackground(folder);
    if (!removed)
        return failed(err, removed.error());
    // Like a save, one line says what was done, unless asked to be quiet.
    if (!request.quiet) {
        print(out, removed.value()
                           ? backup::describeSave(folder, backup::SaveKind::HdTakenOut, QDateTime::currentDateTime(),
                                                backup::Front::CommandLine) +
                                     QLatin1Char('\n')
                           : QStringLiteral("The game of \"%1\" has no HD background of Mirelo's to take out; "
                                            "nothing was changed.\n")
                                     .arg(QDir::toNativeSeparators(folder)));
    }
    printCheck(folder, err);
    return ExportOk;
}

// The folder an action works on: the one named, or else the background folder of the game
// named with --game or of the only one found. Prints why there is none on err.
std::optional<QString> targetFolder(const Request &request, qsizetype folderAt, std::FILE *err,
                                    std::optional<game::Installation> *game = nullptr)
{
    if (request.names.size() > folderAt)
        return request.names.at(folderAt);
    auto target = targetGame(request.gameDir, err);
    if (!target)
        return std::nullopt;
    if (game)
        *game = target;
    return target->backgroundFolder();
}

int check(const Request &request, std::FILE *err)
{
    const auto folder = targetFolder(request, 0, err);
    if (!folder)
        return ExportFailed;
    if (!game::installationContaining(*folder)) {
        print(err, QStringLiteral("mirelo-export: \"%1\" lies in no Counter-Strike installation: there is no "
                                  "cstrike folder holding liblist.gam in it or above it.\n")
                           .arg(QDir::toNativeSeparators(*folder)));
        return ExportFailed;
    }
    printCheck(*folder, err);
    return ExportOk;
}

// The one line on standard output that says where a save or a restore went, unless asked to
// be quiet.
void reportSave(const Request &request, const QString &folder, backup::SaveKind kind, std::FILE *out)
{
    if (!request.quiet)
        print(out,
              backup::describeSave(folder, kind, QDateTime::currentDateTime(), backup::Front::CommandLine) +
                      QLatin1Char('\n'));
}

// The picture the first name stands for, decoded finely enough for frames up to largest: a
// picture, or a folder whose twelve tiles make the picture, so that a background can be copied
// from one installation to another. Prints the damage it loaded with on err.
Result<imaging::Picture> loadSource(const Request &request, QSize largest, std::FILE *err)
{
    const QString &source = request.names.at(0);
    auto loaded = QFileInfo(source).isDir() ? background::loadTileSetPicture(source)
                                            : framing::loadForFrames(source, {request.frame}, largest);
    if (!loaded)
        return loaded;
    printLines(err, QStringLiteral("warning: "), loaded.value().warnings());
    // The tiles of a background are the game's frame already; framing them again would lose it.
    if (loaded.value().isFinishedFrame() && request.framingGiven) {
        printLines(err, QStringLiteral("warning: "),
                   {QStringLiteral("\"%1\" holds a whole background, which is the game's frame already: "
                                   "--frame, --screen and --focus do not apply to it and are ignored.")
                            .arg(QDir::toNativeSeparators(source))});
    }
    return loaded;
}

// Writes the tiles made from the first name into the folder named after it, or else into the
// game's background folder, keeping what they replace, then reports what would stop the game
// from showing them.
int exportPicture(const Request &request, std::FILE *out, std::FILE *err)
{
    std::optional<game::Installation> game;
    std::optional<QString> folder;
    if (request.hdScreen) {
        // The HD background goes into the game's own folders, whatever FOLDER inside it names it.
        game = hdGame(request, 1, err);
        if (game)
            folder = game->backgroundFolder();
    } else {
        folder = targetFolder(request, 1, err, &game);
    }
    if (!folder)
        return ExportFailed;
    const backup::SaveChoice choice{request.hdScreen};
    // savePicture() frames by the rule the game that holds the folder draws with; a folder in no
    // game gets the stock rule, the stretch.
    const auto picture = loadSource(request, backup::largestFrame(*folder, choice), err);
    if (!picture)
        return failed(err, picture.error());
    if (game) {
        if (const QString why = game::makeBackgroundFolder(*game); !why.isEmpty())
            return failed(err, Error::make(ErrorCode::CannotWrite, why));
    }
    const auto written = backup::savePicture(picture.value(), request.frame, *folder, choice);
    if (!written)
        return failed(err, written.error());
    printLines(err, QStringLiteral("note: "), written.value().notes);
    reportSave(request, *folder, backup::SaveKind::Saved, out);
    printCheck(*folder, err);
    return ExportOk;
}

// Qt's PNG quality 80 is zlib's level 1: a preview written in half the default level's time, for
// a file about a third larger.
constexpr int kPreviewPngQuality = 80;

// Writes the player's screen with the game's menu over the frame as a PNG picture, and no tiles.
int preview(const Request &request, std::FILE *err)
{
    // Drawing the menu's text needs the fonts, which only a GUI application offers.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        print(err, QStringLiteral("mirelo-export: the preview cannot draw text here.\n"));
        return ExportFailed;
    }
    // The game whose menu and layout the player sees: the one FOLDER lies in, else the one named,
    // else the first one found; none draws the stock menu on the stock layout. The HD background
    // needs a game, as a save of it does.
    std::optional<game::Installation> game;
    if (request.hdScreen) {
        game = hdGame(request, 1, err);
        if (!game)
            return ExportFailed;
    } else if (request.names.size() > 1) {
        game = game::installationContaining(request.names.at(1));
    } else if (!request.gameDir.isEmpty()) {
        game = targetGame(request.gameDir, err);
        if (!game)
            return ExportFailed;
    }
    if (!game) {
        const game::Search search = game::findInstallations();
        printLines(err, QStringLiteral("warning: "), search.notes);
        if (!search.installations.isEmpty())
            game = search.installations.constFirst();
    }
    // What a save into that game's background folder would show: the same frames, decoded as
    // finely, drawn as that game draws them.
    const backup::SaveChoice choice{request.hdScreen};
    const QSize largest = game ? backup::largestFrame(game->backgroundFolder(), choice) : background::kBackgroundSize;
    const auto picture = loadSource(request, largest, err);
    if (!picture)
        return failed(err, picture.error());
    const QSize size = request.hdScreen.value_or(gamemenu::screenSize(request.frame.screen));
    auto shown = backup::screenOfSave(picture.value(), request.frame, game::viewOf(game), choice, size);
    if (!shown)
        return failed(err, shown.error());
    const gamemenu::GameMenu menu = game ? gamemenu::playerMenu(game) : gamemenu::stockMenu();
    printLines(err, QStringLiteral("warning: "), menu.notes);
    QImage screen = std::move(shown.value().screen);
    gamemenu::drawGameMenu(screen, menu);
    // Written whole or not at all: a preview cut short would pass for a picture.
    QSaveFile file(request.previewFile);
    const bool written =
            file.open(QIODevice::WriteOnly) && screen.save(&file, "PNG", kPreviewPngQuality) && file.commit();
    if (!written) {
        return failed(err,
                      Error::make(ErrorCode::CannotWrite,
                                                  QStringLiteral("The preview \"%1\" cannot be written: %2.")
                                                          .arg(QDir::toNativeSeparators(request.previewFile),
                                                               file.errorString().isEmpty()
                                                                       ? QStringLiteral("the picture "
                                                                                        "cannot be encoded")
                                                                       : file.errorString())));
    }
    return ExportOk;
}

int restoreOrList(const Request &request, std::FILE *out, std::FILE *err)
{
    const auto folder = targetFolder(request, 0, err);
    if (!folder)
        return ExportFailed;
    if (request.action == Action::ListBackups)
        return listBackups(*folder, out, err);
    const auto restored = request.action == Action::Restore ? backup::restoreLast(*folder)
                                                            : backup::restoreOriginal(*folder);
    if (!restored)
        return failed(err, restored.error());
    reportSave(request, *folder, backup::SaveKind::Restored, out);
    printCheck(*folder, err);
    return ExportOk;
}

} // namespace

int runExport(const QStringList &arguments, std::FILE *out, std::FILE *err)
{
    static const QList<std::pair<QString, Action>> kActions = {
            {QStringLiteral("--check"), Action::Check},
            {QStringLiteral("--list-games"), Action::ListGames},
            {QStringLiteral("--restore"), Action::Restore},
            {QStringLiteral("--restore-original"), Action::RestoreOriginal},
            {QStringLiteral("--backups"), Action::ListBackups},
    };
    // Options that take a value, as the next argument or after '=': "--frame fill", "--frame=fill".
    static const QStringList kValueOptions{QStringLiteral("--frame"), QStringLiteral("--screen"),
                                           QStringLiteral("--focus"), QStringLiteral("--game"),
                                           QStringLiteral("--hd"),
                                           QStringLiteral("--preview")};
    Request request;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        const QString option = argument.section(QLatin1Char('='), 0, 0);
        const auto action = std::find_if(kActions.begin(), kActions.end(),
                                         [&](const auto &entry) { return entry.first == argument; });
        if (optionsEnded || !argument.startsWith(QLatin1Char('-')) || argument.size() == 1) {
            request.names.append(argument);
        } else if (argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (kValueOptions.contains(option)) {
            const bool joined = argument.contains(QLatin1Char('='));
            if (!joined && i + 1 == arguments.size())
                return usageError(err, QStringLiteral("option '%1' needs a value").arg(option));
            const QString value = joined ? argument.section(QLatin1Char('='), 1) : arguments.at(++i);
            if (option == QLatin1String("--game")) {
                if (value.isEmpty())
                    return usageError(err, QStringLiteral("option '--game' needs a DIR"));
                request.gameDir = value;
                continue;
            }
            if (option == QLatin1String("--preview")) {
                if (value.isEmpty())
                    return usageError(err, QStringLiteral("option '--preview' needs a FILE"));
                if (request.action != Action::Export && request.action != Action::Preview)
                    return usageError(err,
                                      QStringLiteral("'--preview' cannot be combined with another action"));
                request.action = Action::Preview;
                request.previewFile = value;
                continue;
            }
            if (option == QLatin1String("--hd")) {
                request.hdOff = value == QLatin1String("off");
                request.hdScreen = game::parseHdSize(value);
                if (!request.hdOff && !request.hdScreen)
                    return usageError(err, QStringLiteral("invalid value '%1' for option '--hd': expected WxH in "
                                                          "whole numbers, at least 640x480, or off")
                                                   .arg(value));
                continue;
            }
            request.framingGiven = true;
            request.focusGiven = request.focusGiven || option == QLatin1String("--focus");
            request.screenGiven = request.screenGiven || option == QLatin1String("--screen");
            const QString wrong = applyFrameOption(option, value, request.frame);
            if (!wrong.isEmpty())
                return usageError(
                        err,
                        QStringLiteral("invalid value '%1' for option '%2': %3").arg(value, option, wrong));
        } else if (action != kActions.end()) {
            if (request.action != Action::Export && request.action != action->second)
                return usageError(
                        err, QStringLiteral("'%1' cannot be combined with another action").arg(argument));
            request.action = action->second;
        } else if (argument == QLatin1String("--quiet")) {
            request.quiet = true;
        } else if (argument == QLatin1String("--help")) {
            print(out, QString::fromLatin1(kUsage));
            return ExportOk;
        } else if (argument == QLatin1String("--version")) {
            print(out, QStringLiteral("mirelo-export " MIRELO_FILE_VERSION "\n"));
            return ExportOk;
        } else {
            return usageError(err, QStringLiteral("unknown option '%1'").arg(argument));
        }
    }

    // Only Fill has a point to centre on; a focus that would be ignored is a mistake to say.
    if (request.focusGiven && request.frame.framing != framing::Framing::Fill)
        return usageError(err,
                          QStringLiteral("'--focus' needs '--frame fill': only fill centres on a point"));

    const qsizetype names = request.names.size();
    if ((request.hdOff && request.action != Action::Export) ||
        (request.hdScreen && request.action != Action::Export && request.action != Action::Preview))
        return usageError(err, QStringLiteral("'--hd' cannot be combined with another action"));
    if (request.hdScreen) {
        const int divisor = std::gcd(request.hdScreen->width(), request.hdScreen->height());
        const framing::ScreenShape shape{request.hdScreen->width() / divisor, request.hdScreen->height() / divisor};
        if (request.screenGiven && qint64(shape.width) * request.frame.screen.height !=
                                           qint64(shape.height) * request.frame.screen.width)
            return usageError(err, QStringLiteral("'--screen %1' disagrees with '--hd %2x%3', whose shape it is")
                                           .arg(request.frame.screen.toString())
                                           .arg(request.hdScreen->width())
                                           .arg(request.hdScreen->height()));
        request.frame.screen = shape;
    }
    if (request.hdOff) {
        if (names > 1)
            return usageError(err, QStringLiteral("'--hd off' takes at most one FOLDER, got %1 names").arg(names));
        if (names == 1 && !request.gameDir.isEmpty())
            return usageError(err, QStringLiteral("name either a FOLDER or the game with '--game', not both"));
        return removeHd(request, out, err);
    }
    switch (request.action) {
    case Action::ListGames:
        return names == 0 && request.gameDir.isEmpty()
                       ? listGames(out, err)
                       : usageError(err, QStringLiteral("'--list-games' takes no names and no other option"));
    case Action::Export:
    case Action::Preview:
        if (names < 1 || names > 2)
            return usageError(
                    err,
                    QStringLiteral("expected a PICTURE and at most one FOLDER, got %1 name(s)").arg(names));
        break;
    default:
        if (names > 1)
            return usageError(err, QStringLiteral("expected at most one FOLDER, got %1 names").arg(names));
        break;
    }
    const bool takesPicture = request.action == Action::Export || request.action == Action::Preview;
    const bool folderNamed = names == (takesPicture ? 2 : 1);
    if (folderNamed && !request.gameDir.isEmpty())
        return usageError(err, QStringLiteral("name either a FOLDER or the game with '--game', not both"));

    switch (request.action) {
    case Action::Export:
        return exportPicture(request, out, err);
    case Action::Preview:
        return preview(request, err);
    case Action::Check:
        return check(request, err);
    case Action::ListGames:
        break;
    case Action::Restore:
    case Action::RestoreOriginal:
    case Action::ListBackups:
        return restoreOrList(request, out, err);
    }
    return ExportOk;
}

>>>>>>> core
} // namespace mirelo
