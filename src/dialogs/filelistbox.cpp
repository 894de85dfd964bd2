#include "filelistbox.h"

#include <QDir>
#include <QSignalBlocker>

namespace mirelo {

FileListBox::FileListBox(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A click or a move with the keyboard selects a file; changes made by the program do not
    // count, since they happen with signals blocked.
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (!selectedItems().isEmpty())
            Q_EMIT fileClicked();
    });
}

void FileListBox::setFolder(const QString &folder)
{
    m_folder = folder;
}

void FileListBox::setPattern(const QString &pattern)
{
    m_pattern = pattern;
}

void FileListBox::refresh()
{
    const QSignalBlocker blocker(this);
    clear();
    if (m_folder.isEmpty())
        return;
    QDir dir(QDir::fromNativeSeparators(m_folder));
    // Without QDir::CaseSensitive the wildcards match whatever the case of a name.
    dir.setNameFilters(m_pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts));
    dir.setFilter(QDir::Files | QDir::Hidden);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    addItems(dir.entryList());
    setCurrentRow(-1);
}

QString FileListBox::fileName() const
{
    const QList<QListWidgetItem *> selected = selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

void FileListBox::setFileName(const QString &name)
{
    const QSignalBlocker blocker(this);
    if (name.isEmpty()) {
        clearSelection();
        setCurrentRow(-1);
        return;
    }
    const QList<QListWidgetItem *> found = findItems(name, Qt::MatchExactly);
    if (!found.isEmpty())
        setCurrentItem(found.first());
}

} // namespace mirelo
