/*
 * Shows a folder tree as one flat list: the chain from the root down to the current folder, then
 * the current folder's subfolders one level deeper. Each item carries its full path and its depth
 * as item data. The delegate turns the depth into a left indent. Activating an item passes its
 * path back to setPath, which rebuilds the list through refresh and emits changed.
 */
#include "dirlistbox.h"

#include <QDir>
#include <QFileInfo>
#include <QStyle>
#include <QStyledItemDelegate>

namespace mirelo {

namespace {

constexpr int kPathRole = Qt::UserRole;
constexpr int kDepthRole = Qt::UserRole + 1;
// Example: an entry of depth 3 is drawn 36 pixels further right, and its size hint grows by the
// same 36 pixels.
constexpr int kIndentPixels = 12;

// Moves each entry, icon and all, to the right by its depth, so that the chain from the root
// reads as the branch of a tree.
class IndentDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem shifted(option);
        shifted.rect.setLeft(option.rect.left() + indent(index));
        QStyledItemDelegate::paint(painter, shifted, index);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return QStyledItemDelegate::sizeHint(option, index) + QSize(indent(index), 0);
    }

private:
    static int indent(const QModelIndex &index) { return index.data(kDepthRole).toInt() * kIndentPixels; }
};

// A root, or a folder with no name of its own, shows its whole native path instead, such as "/" or
// "C:\".
QString displayName(const QDir &dir)
{
    const QString name = dir.dirName();
    return dir.isRoot() || name.isEmpty() ? QDir::toNativeSeparators(dir.absolutePath()) : name;
}

} // namespace

QString systemDriveRoot()
{
#ifdef Q_OS_WIN
    // Falls back to C: when SystemDrive is unset. The backslash makes the result the drive's root
    // rather than the drive's current folder.
    return qEnvironmentVariable("SystemDrive", QStringLiteral("C:")) + QLatin1Char('\\');
#else
    return QDir::rootPath();
#endif
}

DirListBox::DirListBox(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new IndentDelegate(this));
    connect(this, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { setPath(item->data(kPathRole).toString()); });
}

QString DirListBox::path() const
{
    return QDir::toNativeSeparators(m_path);
}

bool DirListBox::setPath(const QString &path)
{
    if (path.isEmpty())
        return true;
    const QFileInfo info(QDir::fromNativeSeparators(path));
    if (!info.isDir())
        return false;
    // The path is made absolute and cleaned before the comparison, so "/a/b/../b" and "/a/b" count
    // as the same folder and emit nothing.
    const QString clean = QDir::cleanPath(info.absoluteFilePath());
    if (clean == m_path)
        return true;
    m_path = clean;
    refresh();
    Q_EMIT changed(this->path());
    return true;
}

void DirListBox::refresh()
{
    clear();
    if (m_path.isEmpty())
        return;
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);

    QList<QDir> chain;
    // Climbs with cdUp until it reaches the root or cdUp fails, prepending as it goes, so the
    // chain runs root first. Example: /a/b gives /, /a, /a/b at depths 0, 1, 2, and b's subfolders
    // get depth 3.
    for (QDir dir(m_path);;) {
        chain.prepend(dir);
        if (dir.isRoot() || !dir.cdUp())
            break;
    }
    const auto add = [this](const QIcon &icon, const QString &name, const QString &path, int depth) {
        auto *item = new QListWidgetItem(icon, name, this);
        item->setData(kPathRole, path);
        item->setData(kDepthRole, depth);
    };
    int depth = 0;
    for (const QDir &dir : std::as_const(chain))
        add(open, displayName(dir), dir.absolutePath(), depth++);
    // Selects the current folder, the last chain entry, before any subfolders are added after it.
    setCurrentRow(count() - 1);

    const QDir current(m_path);
    const QStringList children = current.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                                                   QDir::Name | QDir::IgnoreCase);
    for (const QString &child : children)
        add(closed, child, current.filePath(child), depth);
}

} // namespace mirelo
