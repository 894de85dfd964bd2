#include "exportcommand.h"

#include "background/tileset.h"
#include "framing/framing.h"

#include <QDir>

namespace mirelo {

namespace {

const char kUsage[] =
        "Usage: mirelo-export [--frame stretch|fill|fit] [--screen W:H] [--focus X,Y] [--] PICTURE FOLDER\n"
        "Writes the twelve Counter-Strike menu background tiles (800_<row>_<column>_loading.tga)\n"
        "made from PICTURE into FOLDER, all or nothing. A picture that is not 800 x 600 pixels\n"
        "is framed to that size first (stretched, unless --frame says otherwise). Files of those\n"
        "names are replaced; no other file in FOLDER is touched.\n"
        "\n"
        "The game stretches its 800 x 600 frame over the whole screen; the frame is made for the\n"
        "player's screen shape so that the picture keeps its proportions there:\n"
        "  --frame stretch  the whole picture, its proportions not kept (the default)\n"
        "  --frame fill     the largest part of the picture of the screen's shape\n"
        "  --frame fit      the whole picture, with black bars to the screen's shape\n"
        "  --screen W:H     the screen's shape, from 1:4 to 4:1 (default 4:3)\n"
        "  --focus X,Y      the point that fill centres on, as fractions of the picture's width\n"
        "                   and height, 0,0 the top left (default 0.5,0.5)\n"
        "  --help           show this text and exit\n"
        "  --version        show the version and exit\n"
        "  --               treat every following argument as a name, even one starting with a dash\n"
        "Options that take a value take it as the next argument or after '=' (--frame=fill).\n"
        "\n"
        "Exit status: 0 written, 1 the picture or the folder failed, 2 wrong usage.\n";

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

} // namespace

int runExport(const QStringList &arguments, std::FILE *out, std::FILE *err)
{
    QStringList names;
    framing::Frame frame;
    bool optionsEnded = false;
    const QStringList frameOptions{QStringLiteral("--frame"), QStringLiteral("--screen"),
                                   QStringLiteral("--focus")};
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        const QString option = argument.section(QLatin1Char('='), 0, 0);
        if (!optionsEnded && frameOptions.contains(option)) {
            // "--frame fill" and "--frame=fill" alike.
            const bool joined = argument.contains(QLatin1Char('='));
            if (!joined && i + 1 == arguments.size())
                return usageError(err, QStringLiteral("option '%1' needs a value").arg(option));
            const QString value = joined ? argument.section(QLatin1Char('='), 1) : arguments.at(++i);
            const QString wrong = applyFrameOption(option, value, frame);
            if (!wrong.isEmpty())
                return usageError(
                        err,
                        QStringLiteral("invalid value '%1' for option '%2': %3").arg(value, option, wrong));
        } else if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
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
    if (names.size() != 2)
        return usageError(err, QStringLiteral("expected a PICTURE and a FOLDER, got %1 name(s)").arg(names.size()));

    auto picture = framing::loadFramedPicture(names.at(0), frame);
    if (!picture)
        return failed(err, picture.error());
    const auto written = background::writeTileSet(picture.value(), names.at(1));
    if (!written)
        return failed(err, written.error());
    return ExportOk;
}

} // namespace mirelo
