#include "game.h"

#include "base/paths.h"
#include "base/wordlist.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace mirelo::game {

namespace {

QString backupName(const QString &path, int index)
{
    return index == 0 ? path + QStringLiteral(".bak") : path + QStringLiteral(".bak.%1").arg(index);
}

constexpr int kBackupNames = 10000;

bool nameTaken(const QString &path)
{
    return QFileInfo::exists(path) || QFileInfo(path).isSymLink();
}

QString nextBackupName(const QString &path)
{
    for (int index = 0; index < kBackupNames; ++index)
        if (!nameTaken(backupName(path, index)))
            return backupName(path, index);
    return QString();
}

// Copies the layout to the next free name of <name>.bak, <name>.bak.1, ... . The copy never
// replaces an existing file, so that an older backup survives even a race for its name.
QString keepBackup(const QString &path, QString *error)
{
    QFile original(path);
    for (int index = 0; index < kBackupNames; ++index) {
        const QString backup = backupName(path, index);
        if (nameTaken(backup))
            continue;
        if (original.copy(backup))
            return backup;
        if (!nameTaken(backup)) {
            *error = original.errorString();
            return QString();
        }
    }
    *error = QCoreApplication::translate("game", "every backup name is taken");
    return QString();
}

QString quotedList(const QStringList &paths)
{
    QStringList quoted;
    for (const QString &path : paths) {
        //: A file's path in quotes, as the language quotes a path in a sentence
        quoted.append(QCoreApplication::translate("game", "\"%1\"").arg(shown(path)));
    }
    return listInWords(quoted);
}

} // namespace

QString repairQuestion(const CheckResult &check)
{
    QStringList backups;
    for (const QString &path : check.repairableLayouts)
        backups.append(nextBackupName(path));
    if (check.repairableLayouts.size() == 1) {
        //: %1 is a layout file's path, %2 the name its old content is kept under
        return QCoreApplication::translate("game",
                                           "Mirelo can replace %1 with the standard layout, which draws "
                                           "the twelve tiles at their places, and keep the old file as "
                                           "%2. Replace it?")
                .arg(quotedList(check.repairableLayouts), quotedList(backups));
    }
    //: %1 lists layout files, %2 the names their old contents are kept under, in the same order
    return QCoreApplication::translate("game",
                                       "Mirelo can replace %1 with the standard layout, which draws the "
                                       "twelve tiles at their places, and keep the old files as %2. "
                                       "Replace them?")
            .arg(quotedList(check.repairableLayouts), quotedList(backups));
}

QString repairLayouts(const CheckResult &check)
{
    QStringList failures;
    for (const QString &path : check.repairableLayouts) {
        QString why;
        const QString backup = keepBackup(path, &why);
        if (backup.isEmpty()) {
            failures.append(QCoreApplication::translate(
                                    "game", "Cannot keep a copy of \"%1\": %2. It was left as it was.")
                                    .arg(shown(path), why));
            continue;
        }
        // Written whole to a temporary beside it, then renamed over it: the game never reads a
        // half-written layout.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(standardLayout()) != standardLayout().size() ||
            !file.commit()) {
            failures.append(
                    QCoreApplication::translate("game", "Cannot replace \"%1\": %2. It was left as it was.")
                            .arg(shown(path), file.errorString()));
            QFile::remove(backup);
        }
    }
    return failures.join(QLatin1Char('\n'));
}

} // namespace mirelo::game
