#include "dirlistbox.h"

#include <QDir>
#include <QFileInfo>
#include <QStyle>

namespace mirelo {

namespace {

constexpr int kPathRole = Qt::UserRole;
constexpr int kIndent = 2;

QString displayName(const QDir &dir)
{
    const QString name = dir.dirName();
    return dir.isRoot() || name.isEmpty() ? QDir::toNativeSeparators(dir.absolutePath()) : name;
}

} // namespace

QString systemDriveRoot()
{
#ifdef Q_OS_WIN
    return qEnvironmentVariable("SystemDrive", QStringLiteral("C:")) + QLatin1Char('\\');
#else
    return QDir::rootPath();
#endif
}

DirListBox::DirListBox(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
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
    for (QDir dir(m_path);; ) {
        chain.prepend(dir);
        if (dir.isRoot() || !dir.cdUp())
            break;
    }
    int depth = 0;
    for (const QDir &dir : std::as_const(chain)) {
        auto *item = new QListWidgetItem(open, QString(depth * kIndent, QLatin1Char(' ')) + displayName(dir), this);
        item->setData(kPathRole, dir.absolutePath());
        ++depth;
    }
    setCurrentRow(count() - 1);

    const QDir current(m_path);
    const QStringList children = current.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                                                   QDir::Name | QDir::IgnoreCase);
    for (const QString &child : children) {
        auto *item = new QListWidgetItem(closed, QString(depth * kIndent, QLatin1Char(' ')) + child, this);
        item->setData(kPathRole, current.filePath(child));
    }
}

} // namespace mirelo
