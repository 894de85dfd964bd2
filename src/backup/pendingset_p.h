#pragma once

#include "background/fileset.h"
#include "base/error.h"

#include <QString>
#include <QStringList>

namespace mirelo::backup::detail {

// A set being kept for a save: undone (the set and any folder made for it removed) unless the
// save commits it.
class PendingSet
{
public:
    PendingSet() = default;
    PendingSet(const PendingSet &) = delete;
    PendingSet &operator=(const PendingSet &) = delete;
    ~PendingSet();

    // Keeps files, as they are under folder, as a new set of folder's, whole on the disk.
    Status keep(const background::FileSet &files, const QString &folder);
    void commit() { m_committed = true; }

private:
    QString m_setPath;
    QString m_notePath;
    QStringList m_madeFolders;
    bool m_committed = false;
};

} // namespace mirelo::backup::detail
