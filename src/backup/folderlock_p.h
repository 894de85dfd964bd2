#pragma once

#include "base/error.h"

#include <QString>

#include <memory>

class QLockFile;

namespace mirelo::backup::detail {

// How long a save waits for another one into the same folder before it gives up.
inline constexpr int kFolderLockWaitMs = 5000;

// The lock of one folder for the length of a save or a restore, so that two saves into it (the
// window's and mirelo-export's, or two of either) never mix their files or their kept sets. It is
// a file in the data folder named after the folder's full path, which a process that crashed
// leaves behind: its process id, no longer running, marks it stale (saveLockFile()). The thread that holds a
// folder's lock takes it again at no cost, so that a save may call another.
class FolderLock
{
public:
    explicit FolderLock(const QString &folder);
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;
    ~FolderLock();

    // Takes the lock, waiting kFolderLockWaitMs for a save that holds it; an error that says so
    // when it is still held then, and nothing may be written.
    Status take();

private:
    QString m_folder;
    QString m_path; // the lock file; empty where there is no data folder
    std::unique_ptr<QLockFile> m_lock;
    bool m_held = false;
};

} // namespace mirelo::backup::detail
