#include "backups.h"
#include "manifest_p.h"

#include "background/hdtiles.h"

#include "base/paths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <optional>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

// Where sets are kept: <data folder>/backups/<target>/ for each folder saved into (the game's
// name, or the folder's name, plus a short hash of its full path; a "folder.txt" in it names the
// path), then one sub-folder per kept set named by its UTC time (20261213T021500Z, "-2" and so on
// when two fall in one second). A set holds the files that were there and a manifest that lists
// every path (relative to the folder saved into) as kept or missing, so that putting it back
// removes what was missing.
namespace mirelo::backup {

using background::FileSet;
using background::tiles;

namespace {

const QString kManifestName = QStringLiteral("manifest.txt");
const QString kFolderNoteName = QStringLiteral("folder.txt");
const QString kKeptWord = QStringLiteral("kept");
const QString kMissingWord = QStringLiteral("missing");
const QString kStampFormat = QStringLiteral("yyyyMMdd'T'HHmmss'Z'");

QString backupsRoot()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return data.isEmpty() ? QString() : QDir(data).filePath(QStringLiteral("backups"));
}

// The folder's full path, links resolved, so that two names for one folder share their sets.
QString fullPath(const QString &folder)
{
    const QFileInfo info(folder);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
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

// A manifest lists each path of the set once, as kept or missing: the twelve tile names, and
// for a save of the HD background also its tiles, layouts and liblist.gam. Anything else means
// the set is not one of ours or was damaged, and is never put back.
std::optional<QMap<QString, bool>> detail::readManifest(const QString &setPath)
{
    QFile file(QDir(setPath).filePath(kManifestName));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    QMap<QString, bool> kept;
    const QStringList lines = QString::fromUtf8(file.read(1024 * 1024)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.size() != 2 || (words.at(1) != kKeptWord && words.at(1) != kMissingWord))
            return std::nullopt;
        if (!background::isSavedPath(words.at(0)) || kept.contains(words.at(0)))
            return std::nullopt;
        kept.insert(words.at(0), words.at(1) == kKeptWord);
    }
    if (kept.isEmpty())
        return std::nullopt;
    return kept;
}

namespace {

using detail::readManifest;

// A kept file lies in its set under its own name: the names a save may change never share one.
QString keptFileName(const QString &path)
{
    return QFileInfo(path).fileName();
}

Error cannotKeep(const QString &folder, const QString &where, const QString &reason)
{
    return Error::make(
            ErrorCode::CannotWrite,
            QStringLiteral("Cannot keep a copy of the background in \"%1\" before replacing "
                           "it: \"%2\": %3. Nothing was replaced.")
                    .arg(shown(folder), shown(where), reason));
}

// The file's bytes on disk, before the save replaces the originals: a power cut must not leave
// the only copy of a background empty. On Linux the last file of a set flushes the whole file
// system at once, which costs about as much as one file; elsewhere each file is flushed.
bool writeWhole(QFileDevice &file, const QByteArray &bytes, bool last)
{
    if (file.write(bytes) != bytes.size() || !file.flush())
        return false;
#if defined(Q_OS_LINUX)
    if (last && ::syncfs(file.handle()) != 0)
        return false;
#elif defined(Q_OS_UNIX)
    Q_UNUSED(last);
    if (::fsync(file.handle()) != 0)
        return false;
#else
    Q_UNUSED(last);
#endif
    return true;
}

// A set being kept: undone (the set and any folder made for it removed) unless committed.
class Keeping
{
public:
    Keeping() = default;
    Keeping(const Keeping &) = delete;
    Keeping &operator=(const Keeping &) = delete;
    ~Keeping()
    {
        if (m_committed)
            return;
        if (!m_setPath.isEmpty())
            QDir(m_setPath).removeRecursively();
        if (!m_notePath.isEmpty())
            QFile::remove(m_notePath);
        for (const QString &made : m_madeFolders)
            QDir().rmdir(made);
    }

    Status keep(const FileSet &files, const QString &folder)
    {
        const QString root = keptFolderOf(folder);
        if (root.isEmpty())
            return cannotKeep(folder, root, QStringLiteral("there is no data folder"));
        // The folders made on the way, innermost first, so that undoing removes exactly them.
        for (QString path = root; !QFileInfo::exists(path) && !QFileInfo(path).isSymLink();
             path = QFileInfo(path).path()) {
            m_madeFolders.append(path);
            if (QFileInfo(path).path() == path)
                break;
        }
        if (!QDir().mkpath(root) || !QFileInfo(root).isDir())
            return cannotKeep(folder, root, QStringLiteral("the folder cannot be made"));
        const QDir dir(root);

        const QString notePath = dir.filePath(kFolderNoteName);
        if (!QFileInfo::exists(notePath)) {
            QSaveFile note(notePath);
            if (!note.open(QIODevice::WriteOnly) || note.write(shown(fullPath(folder)).toUtf8() + '\n') < 0 ||
                !note.commit())
                return cannotKeep(folder, notePath, note.errorString());
            m_notePath = notePath;
        }

        // Written under a hidden name and renamed when whole, so that a set is either complete
        // or not listed at all.
        QTemporaryDir partial(dir.filePath(QStringLiteral(".keeping-XXXXXX")));
        if (!partial.isValid())
            return cannotKeep(folder, root, partial.errorString());
        QString manifest;
        for (auto file = files.begin(); file != files.end(); ++file) {
            manifest += file.key() + QLatin1Char(' ') + (file.value() ? kKeptWord : kMissingWord) +
                        QLatin1Char('\n');
            if (!file.value())
                continue;
            QFile copy(partial.filePath(keptFileName(file.key())));
            if (!copy.open(QIODevice::WriteOnly) || !writeWhole(copy, *file.value(), false))
                return cannotKeep(folder, copy.fileName(), copy.errorString());
        }
        QFile list(partial.filePath(kManifestName));
        if (!list.open(QIODevice::WriteOnly) || !writeWhole(list, manifest.toUtf8(), true))
            return cannotKeep(folder, list.fileName(), list.errorString());
        list.close();

        // Named after the newest set when the clock reads earlier, so that the order of names
        // stays the order of saves.
        SetName name{QDateTime::currentDateTimeUtc().toString(kStampFormat), 1};
        const QStringList existing = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &other : existing) {
            const auto parsed = parseSetName(other);
            if (parsed && !comesBefore(*parsed, name))
                name = SetName{parsed->stamp, parsed->number + 1};
        }
        const QString setPath = dir.filePath(setNameText(name));
        if (!QDir().rename(partial.path(), setPath))
            return cannotKeep(folder, setPath, QStringLiteral("the kept set cannot be put in place"));
        partial.setAutoRemove(false);
        m_setPath = setPath;
        return success();
    }

    void commit() { m_committed = true; }

private:
    QString m_setPath;
    QString m_notePath;
    QStringList m_madeFolders;
    bool m_committed = false;
};

// Sets beyond the original and the newest ones go; a set that cannot be removed stays, as a
// save must not fail for it.
void dropOldSets(const QString &folder)
{
    const auto sets = keptSets(folder);
    if (!sets)
        return;
    for (qsizetype i = kNewestKept; i < sets.value().size() - 1; ++i)
        QDir(sets.value().at(i).path).removeRecursively();
}

Status restore(const QString &folder, bool original)
{
    const auto sets = keptSets(folder);
    if (!sets)
        return sets.error();
    if (sets.value().isEmpty()) {
        return Error::make(
                ErrorCode::NotFound,
                QStringLiteral("Nothing has been kept for \"%1\" yet, so there is nothing to "
                               "put back. The folder was left as it is.")
                        .arg(shown(folder)));
    }
    return restoreSet(folder, original ? sets.value().last() : sets.value().first());
}

} // namespace

QString keptFolderOf(const QString &folder)
{
    const QString root = backupsRoot();
    if (root.isEmpty())
        return {};
    const QString path = fullPath(folder);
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
                                  QStringLiteral("The kept set \"%1\" has no readable list of its files.")
                                          .arg(shown(set.path)));
    }
    FileSet files;
    for (auto entry = manifest->begin(); entry != manifest->end(); ++entry) {
        files.insert(entry.key(), std::nullopt);
        if (!entry.value())
            continue;
        QFile file(QDir(set.path).filePath(keptFileName(entry.key())));
        if (!file.open(QIODevice::ReadOnly)) {
            return Error::make(ErrorCode::CannotOpen,
                                      QStringLiteral("Cannot read the kept file \"%1\": %2.")
                                              .arg(shown(file.fileName()), file.errorString()));
        }
        files[entry.key()] = file.readAll();
    }
    return files;
}

Status saveFiles(const FileSet &files, const QString &folder)
{
    if (auto usable = background::checkFolder(folder); !usable)
        return usable;
    const auto current = background::readFiles(files.keys(), folder);
    if (!current) {
        Error error = current.error();
        if (error.code() == ErrorCode::CannotOpen)
            error.description +=
                    QStringLiteral(" A copy of it is kept before it is replaced, so nothing was replaced.");
        return error;
    }

    bool keep = current.value() != files;
    if (keep) {
        const auto sets = keptSets(folder);
        if (sets && !sets.value().isEmpty()) {
            const auto newest = readKeptFiles(sets.value().first());
            keep = !newest || newest.value() != current.value();
        }
    }
    Keeping keeping;
    if (keep) {
        if (auto kept = keeping.keep(current.value(), folder); !kept)
            return kept;
    }
    if (auto written = background::writeFiles(files, folder); !written)
        return written;
    keeping.commit();
    dropOldSets(folder);
    return success();
}

Status restoreSet(const QString &folder, const KeptSet &set)
{
    // A tile cut short would reach the game as it is; what was kept must come back whole or not
    // at all.
    const BackgroundPicture kept = backgroundPicture(ListedBackground{set.name, set.path, set});
    if (kept.damaged()) {
        return Error::make(
                ErrorCode::Damaged,
                QStringLiteral("The background kept on %1 cannot be put back, because it is damaged: "
                               "%2 The folder \"%3\" was left as it is.")
                        .arg(keptAtText(set.keptAt), kept.problems.join(QLatin1Char(' ')), shown(folder)));
    }
    // Every file the set holds comes back, the HD background's and liblist.gam included.
    const auto files = readKeptFiles(set);
    if (!files)
        return files.error();
    return saveFiles(files.value(), folder);
}

Status restoreLast(const QString &folder)
{
    return restore(folder, false);
}

Status restoreOriginal(const QString &folder)
{
    return restore(folder, true);
}

} // namespace mirelo::backup
