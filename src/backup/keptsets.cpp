#include "backups.h"
#include "keptsets_p.h"
#include "manifest_p.h"

#include "background/hdtiles.h"
#include "base/paths.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <optional>

// Where sets are kept: <data folder>/backups/<target>/ for each folder saved into (the game's
// name, or the folder's name, plus a short hash of its full path; a "folder.txt" in it names the
// path), then one sub-folder per kept set named by its UTC time (20261213T021500Z, "-2" and so on
// when two fall in one second). A set holds the files that were there and a manifest that lists
// every path (relative to the folder saved into) as kept or missing, so that putting it back
// removes what was missing.
namespace mirelo::backup {

using detail::readManifest;

namespace {

const QString kStampFormat = QStringLiteral("yyyyMMdd'T'HHmmss'Z'");

QString backupsRoot()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return data.isEmpty() ? QString() : QDir(data).filePath(QStringLiteral("backups"));
}

// A name a person recognises: the game's folder for <game>/resource/background, else the
// folder's own name; reduced to characters every file system takes.
QString readableName(const QString &path)
{
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString name = parts.isEmpty() ? QStringLiteral("root") : parts.last();
    if (parts.size() >= 3 &&
        parts.at(parts.size() - 1).compare(QLatin1String("background"), Qt::CaseInsensitive) == 0 &&
        parts.at(parts.size() - 2).compare(QLatin1String("resource"), Qt::CaseInsensitive) == 0)
        name = parts.at(parts.size() - 3);
    for (QChar &c : name)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('-') && c != QLatin1Char('_') &&
            c != QLatin1Char('.'))
            c = QLatin1Char('_');
    if (name.startsWith(QLatin1Char('.')))
        name[0] = QLatin1Char('_');
    return name;
}

struct SetName
{
    QString stamp;
    int number = 1; // the how-manieth set kept in that second
};

std::optional<SetName> parseSetName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{8}T\\d{6}Z)(?:-(\\d{1,6}))?$"));
    const auto match = pattern.match(name);
    if (!match.hasMatch())
        return std::nullopt;
    SetName parsed{match.captured(1), match.captured(2).isEmpty() ? 1 : match.captured(2).toInt()};
    if (parsed.number < 2 && !match.captured(2).isEmpty())
        return std::nullopt;
    return parsed;
}

bool comesBefore(const SetName &a, const SetName &b)
{
    return a.stamp != b.stamp ? a.stamp < b.stamp : a.number < b.number;
}

QString setNameText(const SetName &name)
{
    return name.number == 1 ? name.stamp : QStringLiteral("%1-%2").arg(name.stamp).arg(name.number);
}

} // namespace

QString detail::fullPath(const QString &folder)
{
    const QFileInfo info(folder);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

// A kept file lies in its set under its own name, which the twelve tiles and the files of the HD
// background never share. A pack's tiles may share names across their folders: those outside the
// background folder are kept under their whole path, encoded into one name that no other file of
// a set starts with.
QString detail::keptFileName(const QString &path)
{
    if (!path.contains(QLatin1Char('/')) || background::isTileFileName(path) ||
        background::isHdTileFileName(path) || path == background::kHdLayoutPath ||
        path == background::kHdLoadingLayoutPath || path == background::kLiblistPath)
        return QFileInfo(path).fileName();
    return QStringLiteral("path-") + QString::fromLatin1(QUrl::toPercentEncoding(path));
}

// Named after the newest set when the clock reads earlier, so that the order of names stays the
// order of saves.
QString detail::newSetName(const QDir &keptFolder)
{
    SetName name{QDateTime::currentDateTimeUtc().toString(kStampFormat), 1};
    const QStringList existing = keptFolder.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &other : existing) {
        const auto parsed = parseSetName(other);
        if (parsed && !comesBefore(*parsed, name))
            name = SetName{parsed->stamp, parsed->number + 1};
    }
    return setNameText(name);
}

void detail::dropOldSets(const QString &folder)
{
    const auto sets = keptSets(folder);
    if (!sets)
        return;
    for (qsizetype i = kNewestKept; i < sets.value().size() - 1; ++i)
        QDir(sets.value().at(i).path).removeRecursively();
}

QString keptFolderOf(const QString &folder)
{
    const QString root = backupsRoot();
    if (root.isEmpty())
        return {};
    const QString path = detail::fullPath(folder);
    const QByteArray hash =
            QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(8);
    return QDir(root).filePath(readableName(path) + QLatin1Char('-') + QString::fromLatin1(hash));
}

Result<QList<KeptSet>> keptSets(const QString &folder)
{
    QList<std::pair<SetName, KeptSet>> found;
    const QString kept = keptFolderOf(folder);
    if (kept.isEmpty())
        return QList<KeptSet>();
    const QDir dir(kept);
    const QStringList names = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        const auto parsed = parseSetName(name);
        if (!parsed)
            continue;
        KeptSet set;
        set.name = name;
        set.path = dir.filePath(name);
        const auto manifest = readManifest(set.path);
        if (!manifest)
            continue;
        for (auto file = manifest->begin(); file != manifest->end(); ++file) {
            if (!file.value())
                continue;
            if (background::isTileFileName(file.key()))
                ++set.fileCount;
            else
                ++set.otherFileCount;
        }
        set.keptAt = QDateTime::fromString(parsed->stamp, kStampFormat);
        set.keptAt.setTimeSpec(Qt::UTC);
        found.append({*parsed, set});
    }
    std::sort(found.begin(), found.end(),
              [](const auto &a, const auto &b) { return comesBefore(b.first, a.first); });
    QList<KeptSet> sets;
    for (const auto &entry : found)
        sets.append(entry.second);
    if (!sets.isEmpty())
        sets.last().original = true;
    return sets;
}

Result<FileSet> readKeptFiles(const KeptSet &set)
{
    const auto manifest = readManifest(set.path);
    if (!manifest) {
        return Error::make(ErrorCode::Damaged,
                           QCoreApplication::translate(
                                   "backup", "The kept set \"%1\" has no readable list of its files.")
                                   .arg(shown(set.path)));
    }
    FileSet files;
    for (auto entry = manifest->begin(); entry != manifest->end(); ++entry) {
        files.insert(entry.key(), std::nullopt);
        if (!entry.value())
            continue;
        QFile file(QDir(set.path).filePath(detail::keptFileName(entry.key())));
        if (!file.open(QIODevice::ReadOnly)) {
            return Error::make(ErrorCode::CannotOpen,
                               QCoreApplication::translate("backup", "Cannot read the kept file \"%1\": %2.")
                                       .arg(shown(file.fileName()), file.errorString()));
        }
        files[entry.key()] = file.readAll();
    }
    return files;
}

} // namespace mirelo::backup
