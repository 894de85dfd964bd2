#pragma once

#include <QListWidget>

namespace mirelo {

// A classic folder list: the folders from the root down to the current one, then the
// subfolders of the current folder. Opening an entry (double-click or Enter) makes it current.
// The root folder of the system drive, where both dialogs start: "C:\" on Windows, "/" elsewhere.
QString systemDriveRoot();

class DirListBox : public QListWidget
{
    Q_OBJECT

public:
    explicit DirListBox(QWidget *parent = nullptr);

    // The current folder, with native separators; a root folder ends in its separator.
    QString path() const;
    // Moves the list to path and emits changed() when the current folder changes. An empty
    // path keeps the current folder. Returns false, moving nowhere, when path is no folder.
    bool setPath(const QString &path);
    // Lists the current folder anew.
    void refresh();

Q_SIGNALS:
    void changed(const QString &path);

private:
    QString m_path;
};

} // namespace mirelo
