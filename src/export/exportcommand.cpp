#include "exportcommand.h"

#include "background/tileset.h"
#include "backup/backups.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace mirelo {

namespace {

const char kUsage[] =
        "Usage: mirelo-export [--] PICTURE FOLDER\n"
        "       mirelo-export [--] FOLDER_WITH_TILES FOLDER\n"
        "       mirelo-export --restore | --restore-original | --backups [--] FOLDER\n"
        "Writes the twelve Counter-Strike menu background tiles (800_<row>_<column>_loading.tga)\n"
        "made from PICTURE into FOLDER, all or nothing. A picture that is not 800 x 600 pixels\n"
        "is stretched to that size first; a folder holding the twelve tiles is read as the one\n"
        "picture they make. Files of those names are replaced; no other file in FOLDER is\n"
        "touched. The files a save replaces are kept first in Mirelo's data folder.\n"
        "\n"
        "  --restore           put back the files that the last save into FOLDER replaced\n"
        "  --restore-original  put back the first files ever kept for FOLDER\n"
        "  --backups           list the sets kept for FOLDER, newest first\n"
        "  --help              show this text and exit\n"
        "  --version           show the version and exit\n"
        "  --                  treat every following argument as a name, even one starting\n"
        "                      with a dash\n"
        "\n"
        "Exit status: 0 written, 1 the picture or the folder failed (or nothing is kept to put\n"
        "back), 2 wrong usage.\n";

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

// The folder that --restore, --restore-original and --backups work on when none is named; none
// is known yet, so one must be named.
QString defaultTargetFolder()
{
    return {};
}

enum class Action { Export, Restore, RestoreOriginal, ListBackups };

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
        print(out, QStringLiteral("  %1  %2  %3 of 12 tiles%4\n")
                           .arg(set.keptAt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss 'UTC'")), set.name)
                           .arg(set.fileCount)
                           .arg(set.original ? QStringLiteral(", the original, kept for good") : QString()));
    }
    return ExportOk;
}

} // namespace

int runExport(const QStringList &arguments, std::FILE *out, std::FILE *err)
{
    static const QList<std::pair<QString, Action>> kActions = {
            {QStringLiteral("--restore"), Action::Restore},
            {QStringLiteral("--restore-original"), Action::RestoreOriginal},
            {QStringLiteral("--backups"), Action::ListBackups},
    };
    QStringList names;
    Action action = Action::Export;
    bool optionsEnded = false;
    for (const QString &argument : arguments) {
        const auto named = std::find_if(kActions.begin(), kActions.end(),
                                        [&](const auto &entry) { return entry.first == argument; });
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (!optionsEnded && argument == QLatin1String("--help")) {
            print(out, QString::fromLatin1(kUsage));
            return ExportOk;
        } else if (!optionsEnded && argument == QLatin1String("--version")) {
            print(out, QStringLiteral("mirelo-export " MIRELO_FILE_VERSION "\n"));
            return ExportOk;
        } else if (!optionsEnded && named != kActions.end()) {
            if (action != Action::Export && action != named->second)
                return usageError(
                        err, QStringLiteral("'%1' cannot be combined with another action").arg(argument));
            action = named->second;
        } else if (!optionsEnded && argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            return usageError(err, QStringLiteral("unknown option '%1'").arg(argument));
        } else {
            names.append(argument);
        }
    }

    if (action != Action::Export) {
        if (names.size() > 1)
            return usageError(err,
                              QStringLiteral("expected at most one FOLDER, got %1 names").arg(names.size()));
        const QString folder = names.isEmpty() ? defaultTargetFolder() : names.first();
        if (folder.isEmpty())
            return usageError(err, QStringLiteral("expected the FOLDER to work on"));
        if (action == Action::ListBackups)
            return listBackups(folder, out, err);
        const auto restored =
                action == Action::Restore ? backup::restoreLast(folder) : backup::restoreOriginal(folder);
        return restored ? ExportOk : failed(err, restored.error());
    }

    if (names.size() != 2)
        return usageError(err, QStringLiteral("expected a PICTURE and a FOLDER, got %1 name(s)").arg(names.size()));
    // A folder stands for the picture its twelve tiles make, so that a background can be copied
    // from one installation to another.
    auto picture = QFileInfo(names.at(0)).isDir() ? background::loadTileSetPicture(names.at(0))
                                                  : background::loadBackgroundPicture(names.at(0));
    if (!picture)
        return failed(err, picture.error());
    const auto written = backup::saveBackground(picture.value(), names.at(1));
    if (!written)
        return failed(err, written.error());
    return ExportOk;
}

} // namespace mirelo
