/*
 * Turns the argument list into one Request or a UsageError without opening any file. A Parser
 * walks the arguments once, sorting each into a name (picture or folder), a value option, an
 * action option or a flag. It returns at once on an error that a single argument shows. finish()
 * then checks what only the whole line shows: framing options that need fill, --hd against the
 * action and the screen shape, and how many names each action takes. helpText returns the
 * translated usage text.
 */
#include "request.h"

#include "game/hdbackground.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

namespace mirelo::exporter {

namespace {

//: mirelo-export --help. Option names, values such as stretch or off, words in capitals and file
//: names stay as they are; keep lines within 80 characters
const char kUsage[] = QT_TRANSLATE_NOOP(
        "export",
        "Usage: mirelo-export [FRAMING] [--game DIR] [--quiet] [--] PICTURE [FOLDER]\n"
        "       mirelo-export [FRAMING] [--game DIR] [--quiet] [--] FOLDER_WITH_TILES [FOLDER]\n"
        "       mirelo-export --hd WxH [FRAMING] [--game DIR] [--quiet] [--] PICTURE [FOLDER]\n"
        "       mirelo-export --hd off [--game DIR] [--quiet] [FOLDER]\n"
        "       mirelo-export --check | --restore | --restore-original | --backups [--game DIR] [FOLDER]\n"
        "       mirelo-export --preview FILE.png [--hd WxH] [FRAMING] [--game DIR] [--] PICTURE [FOLDER]\n"
        "       mirelo-export --list-games\n"
        "Writes the twelve Counter-Strike menu background tiles (800_<row>_<column>_loading.tga)\n"
        "made from PICTURE into FOLDER, all or nothing. A picture that is not 800 x 600 pixels\n"
        "is framed to that size first (stretched, unless --frame says otherwise); a folder holding\n"
        "the twelve tiles is read as the one picture they make. Files of those names are\n"
        "replaced; no other file in FOLDER is touched, and the files a save replaces are kept\n"
        "first in Mirelo's data folder. Without FOLDER the tiles go to cstrike/resource/background\n"
        "of the first Counter-Strike installation found (Steam's, then Xash3D FWGS's, then those\n"
        "under Wine; the folder is created if missing). A save or a restore prints one line on\n"
        "standard output naming the folder (unless --quiet). After it, what would stop the game\n"
        "from showing the tiles is reported on standard error as lines starting\n"
        "'mirelo-export: warning:', as is damage the picture loaded with. A folder of tiles is\n"
        "the game's frame already: FRAMING does not apply to it.\n"
        "\n"
        "FRAMING: the game stretches its 800 x 600 frame over the whole screen; the frame is made\n"
        "for the player's screen shape so that the picture keeps its proportions there:\n"
        "  --frame stretch     the whole picture, its proportions not kept (the default)\n"
        "  --frame fill        the largest part of the picture of the screen's shape\n"
        "  --frame fit         the whole picture, with black bars to the screen's shape\n"
        "  --screen W:H        the screen's shape, from 1:4 to 4:1 (default: the shape of the\n"
        "                      resolution the game runs at, when its files say it; else 4:3)\n"
        "  --focus X,Y         the point that fill centres on, as fractions of the picture's\n"
        "                      width and height, 0,0 the top left (default 0.5,0.5); only\n"
        "                      with --frame fill\n"
        "  --zoom Z            how far fill zooms into the picture, from 1 (its largest part of\n"
        "                      the screen's shape) to 8 (a part 8 times narrower and lower),\n"
        "                      around the focus; decimals allowed; only with --frame fill\n"
        "\n"
        "HD: the game draws a sharp high-resolution background when cstrike's liblist.gam says\n"
        "hd_background \"1\":\n"
        "  --hd WxH            also write Mirelo's HD background for a W x H screen (the screen's\n"
        "                      shape is then W:H; at least 640x480; above 3840x1600 the largest\n"
        "                      size of that shape within it): its tiles mirelo_hd_<row>_<column>.tga\n"
        "                      beside the twelve, cstrike/resource/HD_BackgroundLayout.txt and\n"
        "                      HD_BackgroundLoadingLayout.txt, and the flag in liblist.gam, in one\n"
        "                      save, kept first like any save. Needs a game: the one found, --game,\n"
        "                      or a FOLDER inside one; the files go into that game. While Mirelo's\n"
        "                      HD background is in force, every save writes it too.\n"
        "  --hd off            take Mirelo's HD background and the flag line out again, kept first\n"
        "                      (one line on standard output says so, as after a save)\n"
        "\n"
        "  --game DIR          the game to write into (or work on): a cstrike folder holding\n"
        "                      liblist.gam, or the Half-Life (or Xash3D FWGS) folder above it,\n"
        "                      of Steam, Xash3D FWGS, Wine or a copy of its own\n"
        "  --list-games        print every installation found, one a line: its cstrike folder,\n"
        "                      its kind and the resolution it runs at (WxH, or unknown), apart\n"
        "                      by tabs\n"
        "  --check             write nothing; check FOLDER (or the game's background folder)\n"
        "  --restore           put back the files that the last save into FOLDER replaced\n"
        "  --restore-original  put back the first files ever kept for FOLDER\n"
        "  --backups           list the sets kept for FOLDER, newest first\n"
        "  --quiet             print nothing on standard output after a save or a restore, nor\n"
        "                      the note on the screen a frame was made for\n"
        "  --preview FILE.png  write no tiles; write the player's screen (of the --screen shape,\n"
        "                      1920 pixels wide; with --hd WxH, W x H pixels and the HD\n"
        "                      background) as a save would make it, with the game's main menu\n"
        "                      drawn over the picture, as a PNG picture: the menu of the game\n"
        "                      FOLDER lies in, else of --game DIR, else of the game found, else\n"
        "                      the stock one\n"
        "  --help              show this text and exit\n"
        "  --version           show the version and exit\n"
        "  --                  treat every following argument as a name, even one starting\n"
        "                      with a dash\n"
        "Options that take a value take it as the next argument or after '=' (--frame=fill).\n"
        "\n"
        "Exit status: 0 written (or checked, or listed), 1 the picture or the folder failed, no\n"
        "game was found, the game cannot draw the HD background asked for, or nothing is kept\n"
        "to put back, 2 wrong usage. Warnings do not change it.\n");

// The options that name the action; giving two different ones is a mistake.
std::optional<Action> actionOption(const QString &argument)
{
    // Only the options that choose an action without taking a value; --preview sets its action in
    // takeValue, and --hd off becomes RemoveHd in finish().
    static const std::pair<QLatin1String, Action> kActions[] = {
            {QLatin1String("--check"), Action::Check},
            {QLatin1String("--list-games"), Action::ListGames},
            {QLatin1String("--restore"), Action::Restore},
            {QLatin1String("--restore-original"), Action::RestoreOriginal},
            {QLatin1String("--backups"), Action::ListBackups},
    };
    for (const auto &[name, action] : kActions) {
        // Matched against the whole argument, so '--check=x' is not found here and ends as an
        // unknown option.
        if (name == argument)
            return action;
    }
    return std::nullopt;
}

// Options that take a value, as the next argument or after '=': "--frame fill", "--frame=fill".
bool takesValue(const QString &option)
{
    // Compared with the part before '=', so '--zoom=2' is found here while '--zoomx' is not.
    static const QLatin1String kValueOptions[] = {QLatin1String("--frame"),  QLatin1String("--screen"),
                                                  QLatin1String("--focus"),  QLatin1String("--zoom"),
                                                  QLatin1String("--game"),   QLatin1String("--hd"),
                                                  QLatin1String("--preview")};
    return std::find(std::begin(kValueOptions), std::end(kValueOptions), option) != std::end(kValueOptions);
}

// Help and the version are answered whatever else the line holds after them.
Request only(Action action)
{
    // Every other field keeps its default, so options read before --help or --version are dropped;
    // an error in an earlier argument is still reported instead, since parse returns at the first
    // wrong argument.
    Request request;
    request.action = action;
    return request;
}

UsageError cannotCombine(const QString &option)
{
    // Used both when two different action options meet and when --preview or --hd meets an action
    // it does not go with; %1 is the option as the caller passes it.
    return {QCoreApplication::translate("export", "'%1' cannot be combined with another action").arg(option)};
}

// Reads one argument after another into a request; what one argument cannot say wrong alone
// (too many names, options that contradict each other) is checked once all are read.
class Parser
{
public:
    std::variant<Request, UsageError> parse(const QStringList &arguments);

private:
    std::optional<UsageError> takeValue(const QString &option, const QString &value);
    std::optional<UsageError> takeFrameValue(const QString &option, const QString &value);
    std::variant<Request, UsageError> finish();

    Request m_request;
    QStringList m_names; // PICTURE and FOLDER, or FOLDER alone, as the action takes them
    // Request.frame alone cannot tell a default from a given value, so these record whether
    // --focus, --zoom and --screen appeared at all; finish() needs that to refuse what fill would
    // ignore and to check --screen against --hd.
    bool m_focusGiven = false;
    bool m_zoomGiven = false;
    bool m_screenGiven = false;
    // Records that the last --hd said off; finish() checks the action with it and only then turns
    // the request into Action::RemoveHd.
    bool m_hdOff = false;
};

std::variant<Request, UsageError> Parser::parse(const QStringList &arguments)
{
    // Once '--' is seen every later argument is a name, even one starting with '-' or a second
    // '--'.
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // The text before the first '=', or the whole argument when it has none; used to look up
        // value options and to name them in errors.
        const QString option = argument.section(QLatin1Char('='), 0, 0);
        // A lone '-' counts as a name, as does anything not starting with '-'.
        if (optionsEnded || !argument.startsWith(QLatin1Char('-')) || argument.size() == 1) {
            m_names.append(argument);
        } else if (argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (takesValue(option)) {
            // With '=' the value is everything after the first '=', even when empty ('--game='
            // reaches takeValue, which refuses it); without '=' the next argument is taken
            // whatever it looks like, so '--game --quiet' takes '--quiet' as DIR.
            const bool joined = argument.contains(QLatin1Char('='));
            // i + 1 == size means this option is the last argument and has nothing to take.
            if (!joined && i + 1 == arguments.size())
                return UsageError{
                        QCoreApplication::translate("export", "option '%1' needs a value").arg(option)};
            const QString value = joined ? argument.section(QLatin1Char('='), 1) : arguments.at(++i);
            if (auto wrong = takeValue(option, value))
                return *std::move(wrong);
        } else if (const auto action = actionOption(argument)) {
            // Export is the default and stands for no action option yet; repeating the same action
            // option is allowed, while '--check --backups' is refused.
            if (m_request.action != Action::Export && m_request.action != *action)
                return cannotCombine(argument);
            m_request.action = *action;
        } else if (argument == QLatin1String("--quiet")) {
            m_request.quiet = true;
        } else if (argument == QLatin1String("--help")) {
            return only(Action::Help);
        } else if (argument == QLatin1String("--version")) {
            return only(Action::Version);
        } else {
            // Any other argument starting with '-', such as '--frames', ends the parse with this
            // error.
            return UsageError{QCoreApplication::translate("export", "unknown option '%1'").arg(argument)};
        }
    }
    // Checks that need every argument run only here, after the loop has read them all.
    return finish();
}

std::optional<UsageError> Parser::takeValue(const QString &option, const QString &value)
{
    if (option == QLatin1String("--game")) {
        // Refused because an empty gameDir means that no --game was given wherever the code tests
        // isEmpty, as finish() and target.cpp do.
        if (value.isEmpty())
            return UsageError{QCoreApplication::translate("export", "option '--game' needs a DIR")};
        m_request.gameDir = value;
        return std::nullopt;
    }
    if (option == QLatin1String("--preview")) {
        if (value.isEmpty())
            return UsageError{QCoreApplication::translate("export", "option '--preview' needs a FILE")};
        // Preview is itself an action: --preview after --check is refused here, and --check after
        // --preview is refused in parse.
        if (m_request.action != Action::Export && m_request.action != Action::Preview)
            return cannotCombine(option);
        m_request.action = Action::Preview;
        m_request.previewFile = value;
        return std::nullopt;
    }
    if (option == QLatin1String("--hd")) {
        // The last --hd counts, whether a size or off.
        m_hdOff = value == QLatin1String("off");
        m_request.hdScreen = game::parseHdSize(value);
        if (!m_hdOff && !m_request.hdScreen)
            return UsageError{QCoreApplication::translate(
                                      "export", "invalid value '%1' for option '--hd': expected WxH in whole "
                                                "numbers, at least 640x480, or off")
                                      .arg(value)};
        return std::nullopt;
    }
    // Every other value option reaches takeFrameValue, which treats anything not --frame, --screen
    // or --zoom as --focus; takesValue has already limited the options to the seven it lists.
    return takeFrameValue(option, value);
}

std::optional<UsageError> Parser::takeFrameValue(const QString &option, const QString &value)
{
    framing::Frame &frame = m_request.frame;
    // Set before the value is checked; a bad value returns an error, which ends the whole parse,
    // so the flag only matters for values that parsed.
    m_request.framingGiven = true;
    QString expected;
    if (option == QLatin1String("--frame")) {
        const auto framing = framing::parseFraming(value);
        // On a bad value the frame keeps its previous setting and expected holds the reason; the
        // error returned below stops the parse before that setting is ever used.
        frame.framing = framing.value_or(frame.framing);
        expected =
                framing ? QString() : QCoreApplication::translate("export", "expected stretch, fill or fit");
    } else if (option == QLatin1String("--screen")) {
        m_screenGiven = true;
        const auto screen = framing::parseScreenShape(value);
        frame.screen = screen.value_or(frame.screen);
        expected = screen ? QString()
                          : QCoreApplication::translate("export",
                                                        "expected W:H in whole numbers, from 1:4 to 4:1");
    } else if (option == QLatin1String("--zoom")) {
        m_zoomGiven = true;
        const auto zoom = framing::parseZoom(value);
        frame.zoom = zoom.value_or(frame.zoom);
        expected = zoom ? QString() : QCoreApplication::translate("export", "expected a number from 1 to 8");
    } else {
        m_focusGiven = true;
        const auto focus = framing::parseFocus(value);
        frame.focus = focus.value_or(frame.focus);
        expected =
                focus ? QString() : QCoreApplication::translate("export", "expected X,Y, each from 0 to 1");
    }
    // An empty expected means the value parsed.
    if (expected.isEmpty())
        return std::nullopt;
    // The message names the value, the option and what was expected, e.g. "invalid value 'big' for
    // option '--zoom': expected a number from 1 to 8" when parseZoom rejects 'big'.
    return UsageError{QCoreApplication::translate("export", "invalid value '%1' for option '%2': %3")
                              .arg(value, option, expected)};
}

std::variant<Request, UsageError> Parser::finish()
{
    Request &request = m_request;
    // Only Fill has a point to centre on; a focus that would be ignored is a mistake to say.
    if (m_focusGiven && request.frame.framing != framing::Framing::Fill)
        return UsageError{QCoreApplication::translate(
                "export", "'--focus' needs '--frame fill': only fill centres on a point")};
    if (m_zoomGiven && request.frame.framing != framing::Framing::Fill)
        return UsageError{QCoreApplication::translate(
                "export", "'--zoom' needs '--frame fill': only fill zooms into the picture")};
    // --hd off goes only with the default Export action, so '--check --hd off' and '--preview
    // x.png --hd off' are refused; --hd WxH goes with Export or Preview.
    if ((m_hdOff && request.action != Action::Export) ||
        (request.hdScreen && request.action != Action::Export && request.action != Action::Preview))
        return cannotCombine(QStringLiteral("--hd"));
    if (request.hdScreen) {
        const framing::ScreenShape shape = framing::exactShape(*request.hdScreen);
        // The ratios are compared by cross-multiplying: a shape w:h agrees with --screen W:H when
        // w·H equals h·W, e.g. 16:9 and 32:18 (16·18 = 9·32 = 288); qint64 keeps the products from
        // overflowing int.
        if (m_screenGiven && qint64(shape.width) * request.frame.screen.height !=
                                     qint64(shape.height) * request.frame.screen.width)
            return UsageError{
                    QCoreApplication::translate("export",
                                                "'--screen %1' disagrees with '--hd %2', whose shape it is")
                            .arg(request.frame.screen.toString(), game::hdSizeKey(*request.hdScreen))};
        // Whether or not --screen was given, the HD size's shape replaces the frame's screen, so
        // the twelve tiles are framed for the HD screen.
        request.frame.screen = shape;
    }
    // Tells the actions that the shape was chosen, by --screen or through --hd, rather than left
    // at its default.
    request.screenGiven = m_screenGiven || request.hdScreen.has_value();
    // Turned into RemoveHd only after the check above, which must still see whether an action
    // option was given.
    if (m_hdOff)
        request.action = Action::RemoveHd;

    const qsizetype names = m_names.size();
    // For these two actions the first name is the picture, so the folder is the second name.
    const bool takesPicture = request.action == Action::Export || request.action == Action::Preview;
    switch (request.action) {
    case Action::ListGames:
        // Names or a --game DIR make --list-games a usage error.
        if (names > 0 || !request.gameDir.isEmpty())
            return UsageError{QCoreApplication::translate(
                    "export", "'--list-games' takes no names and no other option")};
        return request;
    case Action::Export:
    case Action::Preview:
        // E.g. 'pic.png out extra' gives 3 names and is refused; %n in the message picks the
        // plural form from the count.
        if (names < 1 || names > 2)
            return UsageError{QCoreApplication::translate(
                    "export", "expected a PICTURE and at most one FOLDER, got %n name(s)", nullptr,
                    int(names))};
        request.picture = m_names.first();
        break;
    case Action::RemoveHd:
        if (names > 1)
            return UsageError{QCoreApplication::translate(
                    "export", "'--hd off' takes at most one FOLDER, got %n names", nullptr, int(names))};
        break;
    // Check, both restores and ListBackups; Help and Version never get here, since parse returns
    // for them at once.
    default:
        if (names > 1)
            return UsageError{QCoreApplication::translate(
                    "export", "expected at most one FOLDER, got %n names", nullptr, int(names))};
        break;
    }
    // E.g. ['pic.png', 'dir'] for Export gives folder 'dir', and ['dir'] for Check gives folder
    // 'dir'; with no name left the folder stays unset.
    if (const qsizetype folderAt = takesPicture ? 1 : 0; names > folderAt)
        request.folder = m_names.at(folderAt);
    // A folder and --game both say where to work, so every action that reaches this check refuses
    // both at once.
    if (request.folder && !request.gameDir.isEmpty())
        return UsageError{QCoreApplication::translate(
                "export", "name either a FOLDER or the game with '--game', not both")};
    return request;
}

} // namespace

std::variant<Request, UsageError> parseCommandLine(const QStringList &arguments)
{
    // A fresh Parser for each call, since its fields build up over one parse.
    return Parser().parse(arguments);
}

QString helpText()
{
    // kUsage was marked with QT_TRANSLATE_NOOP in the same "export" context, so translate finds
    // its translation, or returns the English text when there is none.
    return QCoreApplication::translate("export", kUsage);
}

} // namespace mirelo::exporter
