#include "exportcommand.h"

#include "background/tileset.h"

#include <QDir>

namespace mirelo {

namespace {

const char kUsage[] =
        "Usage: mirelo-export [--] PICTURE FOLDER\n"
        "Writes the twelve Counter-Strike menu background tiles (800_<row>_<column>_loading.tga)\n"
        "made from PICTURE into FOLDER, all or nothing. A picture that is not 800 x 600 pixels\n"
        "is stretched to that size first. Files of those names are replaced; no other file in\n"
        "FOLDER is touched.\n"
        "\n"
        "  --help     show this text and exit\n"
        "  --version  show the version and exit\n"
        "  --         treat every following argument as a name, even one starting with a dash\n"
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

} // namespace

int runExport(const QStringList &arguments, std::FILE *out, std::FILE *err)
{
    QStringList names;
    bool optionsEnded = false;
    for (const QString &argument : arguments) {
        if (!optionsEnded && argument == QLatin1String("--")) {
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

    auto picture = background::loadBackgroundPicture(names.at(0));
    if (!picture)
        return failed(err, picture.error());
    const auto written = background::writeTileSet(picture.value(), names.at(1));
    if (!written)
        return failed(err, written.error());
    return ExportOk;
}

} // namespace mirelo
