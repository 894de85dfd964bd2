#pragma once

#include <QListWidget>

namespace mirelo {

// The files of one folder whose names match a pattern of wildcards separated by semicolons
// ("*.bmp;*.jpg"), matched without regard to case and sorted by name.
class FileListBox : public QListWidget
{
    Q_OBJECT

public:
    explicit FileListBox(QWidget *parent = nullptr);

    QString folder() const { return m_folder; }
    void setFolder(const QString &folder);
    QString pattern() const { return m_pattern; }
    void setPattern(const QString &pattern);
    void refresh();

    // The selected file's name without its folder; empty when none is selected.
    QString fileName() const;
    // Selects the named file; an empty name clears the selection.
    void setFileName(const QString &name);

Q_SIGNALS:
    // The user selected a file.
    void fileClicked();

private:
    QString m_folder;
    QString m_pattern;
};

} // namespace mirelo
