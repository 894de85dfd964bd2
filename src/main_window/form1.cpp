#include "form1.h"

#include "background/tileset.h"
#include "dialogs/dirlistbox.h"
#include "dialogs/filelistbox.h"
#include "dialogs/frm_fileselect.h"
#include "dialogs/frmkeptbackgrounds.h"
#include "dialogs/frmsaveimage.h"
#include "dialogs/imagebox.h"
#include "dialogs/placement.h"
#include "dialogs/startfolder.h"
#include "dialogs/workrunner.h"
#include "errormessage.h"
#include "fillareadrag.h"
#include "framingchoices.h"
#include "game/game.h"
#include "questions.h"
#include "windowjobs.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>

#include <type_traits>
#include <variant>

namespace mirelo {

namespace {

// One control of the window: where its pointer is kept (its kind), where it stands, its caption,
// and the name screen readers call it by, its caption when none is given.
struct Control
{
    std::variant<QPushButton **, QLabel **, QComboBox **, QCheckBox **, ImageBox **, QProgressBar **> widget;
    Placement placement;
    const char *caption = "";
    const char *accessibleName = nullptr;
};

template<typename W>
W *makeControl(QWidget *parent, const Placement &placement, const QString &caption)
{
    if constexpr (std::is_same_v<W, QPushButton>)
        return makeButton(parent, placement, caption);
    else if constexpr (std::is_same_v<W, QLabel>)
        return makeLabel(parent, placement, caption);
    else if constexpr (std::is_same_v<W, QCheckBox>)
        return placed(new QCheckBox(caption, parent), placement);
    else
        return placed(new W(parent), placement);
}

// The file a drag brings: the first of its URLs when that is a local file, else nothing.
QString droppedFile(const QMimeData *data)
{
    if (!data || !data->hasUrls() || data->urls().isEmpty())
        return QString();
    const QUrl &first = data->urls().constFirst();
    if (!first.isLocalFile())
        return QString();
    const QString path = first.toLocalFile();
    return QFileInfo(path).isFile() ? path : QString();
}

} // namespace

Form1::Form1(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Mirelo v0.1 Beta - CS Background Changer"));
    resize(twipsToPixels(12600, 10395));

    // In tab order: Tab goes from each control but the labels and the progress bar to the next.
    const Control controls[] = {
            {&m_btnSaveImage, {"btnSaveImage", 2400, 9480, 2175, 735}, "Save to Directory...."},
            {&m_tempooo, {"tempooo", 7680, 9240, 1695, 1095}, "", "Last tile written"},
            {&m_Xpress1, {"Xpress1", 0, 0, 11895, 7815}, "", "Picture"},
            // The framing choices, in the band between the display and the buttons, and the size
            // of the background to save: the classic 800 × 600, or an HD size of the screen's
            // shape.
            {&m_lblFraming, {"lblFraming", 120, 8160, 960, 255}, "Framing"},
            {&m_cboFraming, {"cboFraming", 1080, 8100, 2175, 375}, "", "Framing"},
            {&m_lblScreen, {"lblScreen", 3480, 8160, 840, 255}, "Screen"},
            {&m_cboScreen, {"cboScreen", 4320, 8100, 2775, 375}, "", "Screen"},
            {&m_lblSize, {"lblSize", 7320, 8160, 480, 255}, "Size"},
            {&m_cboSize, {"cboSize", 7800, 8100, 3255, 375}, "", "Size"},
            // Whether the display draws the game's menu over the picture, and the note that it is
            // approximate.
            {&m_chkShowMenu, {"chkShowMenu", 120, 8535, 3135, 375}, "Show the game's menu"},
            {&m_lblMenuNote, {"lblMenuNote", 3480, 8595, 3615, 255}, "The menu is drawn approximately."},
            {&m_btnKeptBackgrounds, {"btnKeptBackgrounds", 7320, 8535, 2175, 375}, "Kept backgrounds..."},
            // Shown only while work runs: Cancel for a load, the progress for any work (made after
            // the status line, whose end it covers).
            {&m_cmdCancel, {"cmdCancel", 9720, 8535, 2175, 375}, "Cancel"},
            // One line above the choices about them (a picture Stretch distorts, a background that
            // is a frame already), and one below them saying what the last save or restore did.
            {&m_lblFramingNote, {"lblFramingNote", 120, 7830, 11655, 255}, "", "Framing note"},
            {&m_lblStatus, {"lblStatus", 120, 8970, 11655, 255}, "", "Save status"},
            {&m_prgWork, {"prgWork", 7320, 8970, 4575, 255}, "", "Progress"},
            {&m_cmdQuit, {"cmdQuit", 9720, 9480, 2175, 735}, "Quit"},
            {&m_cmdSHow, {"cmdSHow", 120, 9480, 2175, 735}, "Load Image"},
            {&m_Label1, {"Label1", 4800, 9480, 2775, 255}, "Mirelo - CS Background Changer"},
            {&m_Label2, {"Label2", 4800, 9840, 2775, 375}, "Play on cs.mirelo.example"},
    };
    QList<QWidget *> tabStops;
    for (const Control &control : controls) {
        const QString caption = QString::fromUtf8(control.caption);
        QWidget *made = std::visit(
                [&](auto **widget) -> QWidget * {
                    using W = std::remove_pointer_t<std::remove_reference_t<decltype(*widget)>>;
                    return *widget = makeControl<W>(this, control.placement, caption);
                },
                control.widget);
        made->setAccessibleName(control.accessibleName ? QString::fromUtf8(control.accessibleName) : caption);
        if (made->focusPolicy() & Qt::TabFocus)
            tabStops.append(made);
    }
    // The two caption lines read as one block, in the size that fits the longer of them.
    fitText(m_Label1);
    fitText(m_Label2);
    const QFont caption = m_Label1->font().pointSizeF() <= m_Label2->font().pointSizeF() ? m_Label1->font()
                                                                                         : m_Label2->font();
    m_Label1->setFont(caption);
    m_Label2->setFont(caption);
    for (QLabel *line : {m_lblFramingNote, m_lblStatus}) {
        line->setWordWrap(false);
        line->hide();
    }
    m_prgWork->setTextVisible(false);

    m_work = new WorkRunner(this);
    m_work->setIndicators(m_prgWork, m_cmdCancel);
    connect(m_work, &WorkRunner::busyChanged, this, &Form1::workChanged);
    m_choices = new FramingChoices(this, {m_lblFraming, m_cboFraming, m_lblScreen, m_cboScreen, m_lblSize,
                                          m_cboSize, m_lblFramingNote});
    m_display =
            new PictureDisplay(this, {m_Xpress1, m_chkShowMenu, m_lblMenuNote}, *m_choices, m_work, m_doing);
    new FillAreaDrag(*m_display, *m_choices, m_Xpress1);
    connect(m_choices, &FramingChoices::changed, this, &Form1::showChosen);

    for (qsizetype i = 1; i < tabStops.size(); ++i)
        setTabOrder(tabStops[i - 1], tabStops[i]);
    m_btnSaveImage->setFocus();

    connect(m_cmdSHow, &QPushButton::clicked, this, &Form1::cmdSHow_Click);
    connect(m_btnSaveImage, &QPushButton::clicked, this, &Form1::btnSaveImage_Click);
    connect(m_cmdQuit, &QPushButton::clicked, this, &Form1::cmdQuit_Click);
    connect(m_btnKeptBackgrounds, &QPushButton::clicked, this, &Form1::btnKeptBackgrounds_Click);

    // Shortcuts rather than access keys, so that the captions stay as they are.
    const std::pair<QKeySequence, QPushButton *> shortcuts[] = {
            {QKeySequence(Qt::CTRL | Qt::Key_O), m_cmdSHow},
            {QKeySequence(Qt::CTRL | Qt::Key_S), m_btnSaveImage},
            {QKeySequence(Qt::CTRL | Qt::Key_Q), m_cmdQuit},
    };
    for (const auto &[keys, button] : shortcuts)
        connect(new QShortcut(keys, this), &QShortcut::activated, button, &QPushButton::click);

    setAcceptDrops(true);
}

Form1::~Form1() = default;

framing::Frame Form1::frame() const
{
    return m_choices->frame();
}

QSize Form1::playerScreenSize() const
{
    return m_choices->playerScreenSize();
}

frm_FileSelect &Form1::fileSelect()
{
    if (!m_fileSelect)
        m_fileSelect = std::make_unique<frm_FileSelect>();
    return *m_fileSelect;
}

frmSaveImage &Form1::saveImage()
{
    if (!m_saveImage)
        m_saveImage = std::make_unique<frmSaveImage>();
    return *m_saveImage;
}

void Form1::cmdSHow_Click()
{
    if (procSelectFile()) {
        const frm_FileSelect &dialog = *m_fileSelect;
        const QString path = QDir(dialog.Dir1()->path()).filePath(dialog.File1()->fileName());
        const Whole whole = questions::askLoadWholeBackground(this, path) ? Whole::TileSet : Whole::File;
        keepArrowPointer();
        openPicture(path, whole);
    }
    keepArrowPointer();
}

bool Form1::procSelectFile()
{
    frm_FileSelect &dialog = fileSelect();
    dialog.File1()->setEnabled(true);
    dialog.exec();
    return dialog.File1()->isEnabled();
}

void Form1::openPicture(const QString &path, Whole whole)
{
    framing::Frame chosen = frame();
    chosen.focus = QPointF(0.5, 0.5);
    const QSize display = m_Xpress1->contentsRect().size() * m_Xpress1->devicePixelRatioF();
    m_display->forgetView(); // the game may have changed since
    const gameview::GameView view = m_display->targetView();
    const backup::SaveChoice choice{m_choices->hdSize()};
    const bool wholeSet = whole == Whole::TileSet;
    const bool started = m_work->start<jobs::Loaded>(
            [path, wholeSet, chosen, display, view, choice](imaging::Progress &) {
                return jobs::load(path, wholeSet, chosen, display, view, choice);
            },
            [this, path, wholeSet](jobs::Loaded loaded) {
                m_doing.loading = false;
                const auto &framed = *loaded.framed.picture;
                if (!framed) {
                    workChanged();
                    if (framed.error().code() != ErrorCode::Cancelled)
                        showError(this, framed.error());
                    return;
                }
                m_strImagePath = path;
                m_tileSetLoaded = wholeSet;
                m_choices->setFocusPoint(loaded.framed.frame.focus);
                m_display->take(loaded.decoded, loaded.working, loaded.framed);
                // Choices changed while the picture was read are framed now.
                if (!m_display->showsChosen(loaded.framed.frame))
                    showChosen();
                workChanged();
                m_choices->showNote(m_display->decoded());
                questions::showLoadWarnings(this, m_display->decoded().warnings());
            });
    if (!started)
        return;
    m_doing.loading = true;
    m_display->cancelPendingFrame();
    workChanged();
}

void Form1::showChosen()
{
    m_choices->showNote(m_display->decoded());
    m_display->showChosen();
}

void Form1::btnSaveImage_Click()
{
    if (m_display->framedPicture().isNull()) {
        showError(this, Error::make(ErrorCode::NoPicture, QStringLiteral("There is no picture to save yet. "
                                                                         "Load a picture first with \"Load "
                                                                         "Image\".")));
        return;
    }
    frmSaveImage &dialog = saveImage();
    dialog.Dir1()->setEnabled(true);
    dialog.exec();
    if (!dialog.Dir1()->isEnabled())
        return;
    const QString folder = dialog.Dir1()->path();

    // The folder chosen may lie in another game than the one the frame was made for, or in none:
    // its rule decides the frame written.
    m_display->viewGameOf(folder);
    backup::SaveChoice choice;
    choice.hdScreen = m_choices->hdSize();
    if (questions::askHdChoice(this, folder, choice))
        saveDecoded(folder, choice);
}

void Form1::saveDecoded(const QString &folder, const backup::SaveChoice &choice)
{
    // Saved is always the full-quality frame of the choices shown, whatever draft is on show.
    const imaging::Picture decoded = m_display->decoded();
    const framing::Frame chosen = frame();
    // The picture was decoded finely enough for 800 × 600; a larger frame reads it again.
    const QString path = m_tileSetLoaded ? QString() : m_strImagePath;
    startWriting(folder, backup::SaveKind::Saved, [decoded, path, chosen, folder, choice] {
        return jobs::save(decoded, path, chosen, folder, choice);
    });
}

QString Form1::keptBackgroundsFolder() const
{
    return m_saveImage ? m_saveImage->Dir1()->path() : saveStartFolder();
}

void Form1::btnKeptBackgrounds_Click()
{
    const QString folder = QDir::fromNativeSeparators(keptBackgroundsFolder());
    frmKeptBackgrounds dialog(folder, frame().screen, this);
    dialog.exec();
    const auto chosen = dialog.chosen();
    switch (dialog.choice()) {
    case frmKeptBackgrounds::Choice::Nothing:
        break;
    case frmKeptBackgrounds::Choice::BringBack:
        // A restore is a save: on the worker, never cut short, Quit waiting for it.
        startWriting(folder, backup::SaveKind::Restored,
                     [folder, set = *chosen->set] { return jobs::restore(folder, set); });
        break;
    case frmKeptBackgrounds::Choice::Open:
        openPicture(QDir(chosen->tileFolder).filePath(background::tiles().front().fileName()),
                    Whole::TileSet);
        break;
    }
}

void Form1::startWriting(const QString &folder, backup::SaveKind kind, std::function<jobs::Written()> job)
{
    const auto ended = [this, folder, kind](jobs::Written written) {
        writingEnded(folder);
        if (written.failure) {
            showError(this, *written.failure);
        } else {
            m_display->takeSaved(written.framed);
            if (!written.tile.isNull())
                m_tempooo->takePicture(written.tile, written.tilePixels);
            showSaveStatus(folder, kind);
            questions::showSaveNotes(this, written.notes);
            reportGameCheck(folder);
        }
        if (m_quitWhenSaved)
            cmdQuit_Click();
    };
    m_display->cancelPendingFrame();
    const bool started =
            m_work->start<jobs::Written>([job = std::move(job)](imaging::Progress &) { return job(); }, ended,
                                         WorkRunner::Cancel::NotAllowed);
    if (!started)
        return;
    m_doing.saving = true;
    workChanged();
}

void Form1::writingEnded(const QString &folder)
{
    m_doing.saving = false;
    // What was written may have turned the HD background on or off.
    m_display->viewGameOf(folder);
    workChanged();
}

void Form1::reportGameCheck(const QString &folder)
{
    const game::CheckResult check = questions::reportGameCheck(this, folder);
    // The HD save checks the game again when it ends.
    if (const auto hd = questions::offerHdSave(this, check, m_choices->hdSizeToOffer()))
        saveDecoded(hd->folder, hd->choice);
}

void Form1::showSaveStatus(const QString &folder, backup::SaveKind kind)
{
    showLine(m_lblStatus,
             backup::describeSave(folder, kind, QDateTime::currentDateTime(), backup::Front::Window));
}

bool Form1::isWorking() const
{
    return m_work->isBusy() || m_display->framePending() || (m_fileSelect && m_fileSelect->isWorking());
}

void Form1::workChanged()
{
    // Work cancelled ends here, without its continuation.
    if (!m_work->isBusy())
        m_doing = PictureWork();
    // While a picture is written nothing may start that would change what is written; while one
    // is read, there is nothing to save yet.
    const bool saving = m_doing.saving && m_work->isBusy();
    m_cmdSHow->setEnabled(!saving);
    m_btnSaveImage->setEnabled(!m_work->isBusy() || (!m_doing.loading && !m_doing.saving));
    // A background made of tiles keeps the choices off whatever the work does.
    const bool choices = !saving && !m_display->decoded().isFinishedFrame();
    m_cboFraming->setEnabled(choices);
    m_cboScreen->setEnabled(choices);
    m_cboSize->setEnabled(!saving);
    m_btnKeptBackgrounds->setEnabled(!m_work->isBusy());
    if (!m_work->isBusy() && m_arrowPointerWanted)
        keepArrowPointer();
}

void Form1::keepArrowPointer()
{
    // From the first "Load Image" on, the pointer over every window of the application is the
    // ordinary arrow. Set beneath the busy pointer of work that runs, once it has ended.
    m_arrowPointerWanted = true;
    if (m_work->isBusy())
        return;
    if (!m_arrowPointerSet) {
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        m_arrowPointerSet = true;
    }
}

void Form1::cmdQuit_Click()
{
    // A save is never cut short: the application ends once the tiles are written.
    if (m_doing.saving) {
        m_quitWhenSaved = true;
        return;
    }
    m_work->cancel();
    // Every window closes with the application, the hidden dialogs included.
    if (m_fileSelect)
        m_fileSelect->close();
    if (m_saveImage)
        m_saveImage->close();
    QApplication::quit();
}

void Form1::closeEvent(QCloseEvent *event)
{
    if (m_doing.saving) {
        event->ignore();
        m_quitWhenSaved = true;
        return;
    }
    event->accept();
    cmdQuit_Click();
}

void Form1::dragEnterEvent(QDragEnterEvent *event)
{
    // Accepting only what a drop would load makes the pointer tell the user before they let go.
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void Form1::dropEvent(QDropEvent *event)
{
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // Loaded once the drop has ended, so that the program the file came from is not held up
    // by a long load or by an error message waiting for an answer.
    QMetaObject::invokeMethod(
            this, [this, path] { openPicture(path); }, Qt::QueuedConnection);
}

} // namespace mirelo
