#include "frmkeptbackgrounds.h"

#include "messagebox.h"
#include "placement.h"

#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QtConcurrent>

#include <algorithm>

namespace mirelo {

namespace {

const Placement kLblFolder{"lblFolder", 120, 120, 9360, 495};
const Placement kLstBackgrounds{"lstBackgrounds", 120, 720, 9360, 4935};
const Placement kLblNote{"lblNote", 120, 5775, 9360, 495};
const Placement kBtnBringBack{"btnBringBack", 120, 6465, 1575, 495};
const Placement kBtnOpen{"btnOpen", 1815, 6465, 1575, 495};
const Placement kBtnClose{"btnClose", 7905, 6465, 1575, 495};

// The pictures are made within the size the question shows them; the list shows them smaller.
const QSize kPictureSize{240, 180};
const QSize kIconSize{160, 120};
const QSize kQuestionPictureSize{200, 150};

const char kNothingKept[] = QT_TRANSLATE_NOOP(
        "frmKeptBackgrounds",
        "Nothing has been kept for this folder yet. Every save keeps the background it replaces, "
        "and it is listed here.");

// A cell whose tile is not there, or cannot be shown, is cross-hatched where the tile lands on
// the screen: grey for a missing file, red for one that is damaged or not a picture.
void markTiles(QImage &picture, const backup::BackgroundPicture &tiles,
               const std::array<QList<QRectF>, 12> &places)
{
    QPainter painter(&picture);
    const QRectF screen(picture.rect());
    for (std::size_t i = 0; i < background::tiles().size(); ++i) {
        if (tiles.tiles[i] == backup::TileState::Whole)
            continue;
        const QColor ink =
                tiles.tiles[i] == backup::TileState::Missing ? QColor(128, 128, 128) : QColor(220, 40, 40);
        for (const QRectF &place : places[i]) {
            const QRectF cell = place.adjusted(0.5, 0.5, -0.5, -0.5).intersected(screen);
            if (cell.isEmpty())
                continue;
            painter.fillRect(cell, QColor(40, 40, 40));
            painter.setPen(ink);
            painter.setClipRect(cell);
            const double step = 8;
            for (double d = -cell.height(); d < cell.width(); d += step) {
                painter.drawLine(QPointF(cell.left() + d, cell.top()),
                                 QPointF(cell.left() + d + cell.height(), cell.bottom()));
                painter.drawLine(QPointF(cell.left() + d, cell.bottom()),
                                 QPointF(cell.left() + d + cell.height(), cell.top()));
            }
            painter.setClipping(false);
            painter.drawRect(cell);
        }
    }
}

// Runs on a worker thread: reads the twelve files and makes the small picture of the screen.
ShownBackground makeShownBackground(const QString &folder, const framing::ScreenShape &screen,
                                    const backup::ListedBackground &listed)
{
    ShownBackground shown;
    shown.tiles = backup::backgroundPicture(listed);
    shown.tiles.image = QImage();
    const backup::BackgroundScreen made = backup::backgroundScreen(folder, listed, screen, kPictureSize);
    shown.picture = made.screen;
    markTiles(shown.picture, shown.tiles, made.tilePlaces);
    return shown;
}

// The lines an entry of the list shows: its name, "The original" where it is, then what its
// picture told.
QStringList entryLines(const backup::ListedBackground &listed, const std::optional<ShownBackground> &shown)
{
    QStringList lines{listed.name};
    if (listed.set && listed.set->original)
        lines.append(frmKeptBackgrounds::tr("The original"));
    if (!shown)
        return lines;
    const backup::BackgroundPicture &tiles = shown->tiles;
    if (tiles.damaged())
        lines.append(frmKeptBackgrounds::tr("Damaged: it cannot be brought back"));
    const int missing = tiles.count(backup::TileState::Missing);
    if (missing == int(background::tiles().size()))
        lines.append(frmKeptBackgrounds::tr("No tiles"));
    else if (missing > 0)
        lines.append(missing == 1 ? frmKeptBackgrounds::tr("1 tile missing")
                                  : frmKeptBackgrounds::tr("%n tiles missing", nullptr, missing));
    if (const int unreadable = tiles.count(backup::TileState::Unreadable))
        lines.append(unreadable == 1 ? frmKeptBackgrounds::tr("1 tile not shown")
                                     : frmKeptBackgrounds::tr("%n tiles not shown", nullptr, unreadable));
    return lines;
}

QImage placeholder()
{
    QImage image(kPictureSize, QImage::Format_RGB32);
    image.fill(QColor(64, 64, 64));
    return image;
}

} // namespace

frmKeptBackgrounds::frmKeptBackgrounds(const QString &folder, const framing::ScreenShape &screen,
                                       QWidget *parent)
    : QDialog(parent), m_folder(QDir::fromNativeSeparators(folder)), m_screen(screen)
{
    setObjectName(QStringLiteral("frmKeptBackgrounds"));
    setWindowTitle(tr("Kept backgrounds"));
    setModal(true);
    resize(twipsToPixels(9600, 7200));

    // Created in tab order.
    //: %1 is a folder; the line's font shrinks to fit
    m_lblFolder =
            makeLabel(this, kLblFolder, tr("Backgrounds of \"%1\"").arg(QDir::toNativeSeparators(m_folder)));
    m_lblFolder->setAccessibleName(m_lblFolder->text());
    fitText(m_lblFolder);
    m_lstBackgrounds = placed(new QListWidget(this), kLstBackgrounds);
    m_lstBackgrounds->setAccessibleName(tr("Backgrounds"));
    m_lstBackgrounds->setIconSize(kIconSize);
    m_lstBackgrounds->setSpacing(2);
    m_lstBackgrounds->setWordWrap(true);
    m_lstBackgrounds->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lstBackgrounds->installEventFilter(this);
    m_lblNote = makeLabel(this, kLblNote);
    m_lblNote->setAccessibleName(tr("Note"));
    //: Button caption, at most about 13 characters
    m_btnBringBack = makeButton(this, kBtnBringBack, tr("Bring back"));
    //: Button caption, at most about 13 characters
    m_btnOpen = makeButton(this, kBtnOpen, tr("Open"));
    //: Button caption, at most about 13 characters
    m_btnClose = makeButton(this, kBtnClose, tr("Close"));

    connect(m_btnBringBack, &QPushButton::clicked, this, &frmKeptBackgrounds::btnBringBack_Click);
    connect(m_btnOpen, &QPushButton::clicked, this, &frmKeptBackgrounds::btnOpen_Click);
    connect(m_btnClose, &QPushButton::clicked, this, &frmKeptBackgrounds::btnClose_Click);
    connect(m_lstBackgrounds, &QListWidget::currentRowChanged, this, &frmKeptBackgrounds::entryChanged);
    connect(m_lstBackgrounds, &QListWidget::itemDoubleClicked, this, &frmKeptBackgrounds::btnBringBack_Click);
    connect(&m_pictures, &QFutureWatcher<ShownBackground>::resultReadyAt, this,
            &frmKeptBackgrounds::pictureMade);
    connect(&m_pictures, &QFutureWatcher<ShownBackground>::finished, this,
            &frmKeptBackgrounds::allPicturesMade);

    listBackgrounds();
}

frmKeptBackgrounds::~frmKeptBackgrounds()
{
    // The pictures not begun yet are dropped; the one being made is waited for, so that nothing
    // reads the folders once the dialog is gone.
    m_pictures.cancel();
    m_pictures.waitForFinished();
}

void frmKeptBackgrounds::listBackgrounds()
{
    const auto listed = backup::listedBackgrounds(m_folder);
    if (listed)
        m_listed = listed.value();
    else
        m_listFailure = listed.error().description;
    m_shown.resize(m_listed.size());
    const QPixmap waiting = QPixmap::fromImage(placeholder());
    for (int row = 0; row < m_listed.size(); ++row) {
        new QListWidgetItem(QIcon(waiting), QString(), m_lstBackgrounds);
        showEntry(row);
    }
    // The newest kept set is the likeliest choice; with none kept, the background of now.
    m_lstBackgrounds->setCurrentRow(newestKept());
    m_lstBackgrounds->setFocus();
    entryChanged();
    m_pictures.setFuture(QtConcurrent::mapped(
            m_listed, [folder = m_folder, screen = m_screen](const backup::ListedBackground &listed) {
                return makeShownBackground(folder, screen, listed);
            }));
}

int frmKeptBackgrounds::newestKept() const
{
    // Now, the original, then the others newest first.
    return int(std::min<qsizetype>(m_listed.size() - 1, 2));
}

bool frmKeptBackgrounds::picturesMade() const
{
    return std::all_of(m_shown.begin(), m_shown.end(), [](const auto &shown) { return shown.has_value(); });
}

void frmKeptBackgrounds::pictureMade(int row)
{
    if (row < 0 || row >= m_shown.size() || m_shown[row])
        return;
    m_shown[row] = m_pictures.resultAt(row);
    showEntry(row);
    if (row == m_lstBackgrounds->currentRow())
        entryChanged();
}

const ShownBackground &frmKeptBackgrounds::shownBackground(int row)
{
    if (!m_shown[row]) {
        BusyPointer busy;
        m_shown[row] = makeShownBackground(m_folder, m_screen, m_listed[row]);
        showEntry(row);
    }
    return *m_shown[row];
}

void frmKeptBackgrounds::showEntry(int row)
{
    QListWidgetItem *item = m_lstBackgrounds->item(row);
    const QStringList lines = entryLines(m_listed[row], m_shown[row]);
    item->setText(lines.join(QLatin1Char('\n')));
    // Read as one sentence by a screen reader.
    item->setData(Qt::AccessibleTextRole, lines.join(QStringLiteral(", ")));
    if (m_shown[row]) {
        item->setIcon(QIcon(QPixmap::fromImage(m_shown[row]->picture)));
        item->setToolTip(m_shown[row]->tiles.problems.join(QLatin1Char('\n')));
    }
}

bool frmKeptBackgrounds::canBringBack(int row) const
{
    return row > 0 && row < m_listed.size() && !(m_shown[row] && m_shown[row]->tiles.damaged());
}

void frmKeptBackgrounds::entryChanged()
{
    const int row = m_lstBackgrounds->currentRow();
    m_btnBringBack->setEnabled(canBringBack(row));
    m_btnOpen->setEnabled(row >= 0 && row < m_listed.size());
    QString note;
    if (!m_listFailure.isEmpty())
        note = m_listFailure;
    else if (m_listed.size() <= 1)
        note = tr(kNothingKept);
    else if (row >= 0 && m_shown[row] && !m_shown[row]->tiles.problems.isEmpty())
        note = m_shown[row]->tiles.problems.join(QLatin1Char(' '));
    m_lblNote->setText(note);
    m_lblNote->setToolTip(note);
}

bool frmKeptBackgrounds::askBringBack(int row)
{
    const ShownBackground &now = shownBackground(0);
    const ShownBackground &kept = shownBackground(row);
    if (kept.tiles.damaged()) {
        entryChanged();
        return false;
    }
    // Both pictures side by side, each named beneath it.
    const QSize size = kQuestionPictureSize;
    const int gap = 12;
    const int captionHeight = fontMetrics().height() + 4;
    QImage both(size.width() * 2 + gap, size.height() + captionHeight, QImage::Format_ARGB32);
    both.fill(Qt::transparent);
    {
        QPainter painter(&both);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setFont(font());
        const std::pair<const ShownBackground *, QString> sides[] = {
                {&now, backup::nowInTheGameName()},
                {&kept,
                 /*: A caption under a small picture, at most about 24 characters */ tr("Brought back")}};
        int left = 0;
        for (const auto &[shown, caption] : sides) {
            // A screen of another shape than 4:3 keeps its shape, centred in its place.
            QRect place(QPoint(0, 0), shown->picture.size().scaled(size, Qt::KeepAspectRatio));
            place.moveCenter(QRect(QPoint(left, 0), size).center());
            painter.drawImage(place, shown->picture);
            painter.drawText(QRect(left, size.height(), size.width(), captionHeight), Qt::AlignCenter,
                             caption);
            left += size.width() + gap;
        }
    }
    const backup::ListedBackground &listed = m_listed[row];
    Message question;
    question.icon = QMessageBox::Question;
    question.name = QStringLiteral("bringBackQuestion");
    //: %1 is the date and time it was kept
    const QString keptOn = tr("Bring back the background kept on %1?\n\nOn the left the one in the "
                              "game now, on the right the one brought back. The one in the game now "
                              "is kept first, so it can be brought back in turn.");
    //: %1 is the date and time it was kept
    const QString original = tr("Bring back the background kept on %1 (the original)?\n\nOn the left the "
                                "one in the game now, on the right the one brought back. The one in the "
                                "game now is kept first, so it can be brought back in turn.");
    question.text = (listed.set->original ? original : keptOn).arg(listed.name);
    question.buttons = QMessageBox::Yes | QMessageBox::No;
    question.preferred = QMessageBox::Yes;
    // The pictures take the place of the icon.
    question.picture = QPixmap::fromImage(both);
    return showMessage(this, question) == QMessageBox::Yes;
}

void frmKeptBackgrounds::finish(Choice choice, int row)
{
    m_choice = choice;
    m_chosen = m_listed[row];
    accept();
}

void frmKeptBackgrounds::btnBringBack_Click()
{
    const int row = m_lstBackgrounds->currentRow();
    if (!canBringBack(row) || !askBringBack(row))
        return;
    finish(Choice::BringBack, row);
}

void frmKeptBackgrounds::btnOpen_Click()
{
    const int row = m_lstBackgrounds->currentRow();
    if (row < 0 || row >= m_listed.size())
        return;
    finish(Choice::Open, row);
}

void frmKeptBackgrounds::btnClose_Click()
{
    reject();
}

bool frmKeptBackgrounds::eventFilter(QObject *watched, QEvent *event)
{
    // Enter on the list brings the chosen background back, as a double-click does.
    if (watched == m_lstBackgrounds && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            btnBringBack_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace mirelo
