#pragma once

#include <QDir>
#include <QString>

namespace mirelo::backup::detail {

// The folder of kept sets names the folder they were kept for in a file of this name.
inline const QString kFolderNoteName = QStringLiteral("folder.txt");

// The folder's full path, links resolved, so that two names for one folder share their sets.
QString fullPath(const QString &folder);

// The name a kept file has in its set, for a path relative to the folder saved into.
QString keptFileName(const QString &path);

// The name for a set kept now among the sets in keptFolder.
QString newSetName(const QDir &keptFolder);

// Sets beyond the original and the newest ones go; a set that cannot be removed stays, as a
// save must not fail for it.
void dropOldSets(const QString &folder);

} // namespace mirelo::backup::detail
