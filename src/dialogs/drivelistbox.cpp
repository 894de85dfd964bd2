/*
 * Fills the combo box once, at construction, with the mounted volumes. The volume holding the
 * system root comes first; the rest follow in root-path order, ignoring case. Each item's data is
 * the native root path, which drive() returns and setDrive looks up, and activating an item emits
 * changed with it.
 */
#include "drivelistbox.h"

#include <QDir>
#include <QStorageInfo>

#include <algorithm>

namespace mirelo {

DriveListBox::DriveListBox(QWidget *parent) : QComboBox(parent)
{
    QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    const QString systemRoot = QStorageInfo::root().rootPath();
    std::stable_sort(volumes.begin(), volumes.end(), [&](const QStorageInfo &a, const QStorageInfo &b) {
        const bool aRoot = a.rootPath() == systemRoot;
        const bool bRoot = b.rootPath() == systemRoot;
        if (aRoot != bRoot)
            return aRoot;
        return a.rootPath().compare(b.rootPath(), Qt::CaseInsensitive) < 0;
    });
    QStringList seen;
    for (const QStorageInfo &volume : std::as_const(volumes)) {
        // Skips volumes that are invalid or not ready, and any second volume with an already
        // listed root path.
        if (!volume.isValid() || !volume.isReady() || seen.contains(volume.rootPath()))
            continue;
        seen.append(volume.rootPath());
        const QString root = QDir::toNativeSeparators(volume.rootPath());
        const QString name = volume.displayName();
        addItem(name.isEmpty() || name == volume.rootPath() ? root
                                                            : QStringLiteral("%1 [%2]").arg(root, name),
                root);
    }
    // When no volume qualifies, the filesystem root stands in, so the box is never empty.
    if (count() == 0)
        addItem(QDir::toNativeSeparators(QDir::rootPath()), QDir::toNativeSeparators(QDir::rootPath()));
    connect(this, &QComboBox::activated, this, [this](int) { Q_EMIT changed(drive()); });
}

QString DriveListBox::drive() const
{
    return currentData().toString();
}

void DriveListBox::setDrive(const QString &rootPath)
{
    const int index = findData(QDir::toNativeSeparators(rootPath));
    // A root not in the list leaves the shown drive as it is.
    if (index >= 0)
        setCurrentIndex(index);
}

} // namespace mirelo
