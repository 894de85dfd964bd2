#include "folderlock_p.h"

#include "backups.h"

#include "base/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSet>
#include <QStandardPaths>

namespace mirelo::backup::detail {

namespace {

// A save takes seconds; a lock this old whose process id names a running process is taken to be
// left by a crashed one whose id was given again.
constexpr int kStaleAfterMs = 10 * 60 * 1000;

// The locks the running thread holds.
thread_local QSet<QString> heldHere;

} // namespace

FolderLock::FolderLock(const QString &folder) : m_folder(folder), m_path(saveLockFile(folder))
{}

FolderLock::~FolderLock()
{
    if (!m_held)
        return;
    heldHere.remove(m_path);
    m_lock->unlock();
}

Status FolderLock::take()
{
    if (m_path.isEmpty() || m_held || heldHere.contains(m_path))
        return success();
    // The data folder itself, which a first save makes anyway: the lock leaves nothing behind.
    QDir().mkpath(QFileInfo(m_path).path());
    m_lock = std::make_unique<QLockFile>(m_path);
    m_lock->setStaleLockTime(kStaleAfterMs);
    if (!m_lock->tryLock(kFolderLockWaitMs)) {
        if (m_lock->error() == QLockFile::LockFailedError) {
            return Error::make(
                    ErrorCode::CannotWrite,
                    QCoreApplication::translate("backup", "Another save into \"%1\" is under way, so nothing "
                                                          "was written. Try again once it has ended.")
                            .arg(shown(m_folder)));
        }
        return Error::make(
                ErrorCode::CannotWrite,
                QCoreApplication::translate("backup", "Cannot make the lock file \"%1\" that keeps two saves "
                                                      "apart, so nothing was written.")
                        .arg(shown(m_path)));
    }
    m_held = true;
    heldHere.insert(m_path);
    return success();
}

} // namespace mirelo::backup::detail

namespace mirelo::backup {

QString saveLockFile(const QString &folder)
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString kept = keptFolderOf(folder);
    if (data.isEmpty() || kept.isEmpty())
        return {};
    // Named as the folder's kept sets are: after its full path, links resolved.
    return QDir(data).filePath(QStringLiteral("save-%1.lock").arg(QFileInfo(kept).fileName()));
}

} // namespace mirelo::backup
