#include "form1.h"

#include "background/tileset.h"
#include "dialogs/dirlistbox.h"
#include "dialogs/filelistbox.h"
#include "dialogs/frm_fileselect.h"
#include "dialogs/frmkeptbackgrounds.h"
#include "dialogs/frmsaveimage.h"
#include "dialogs/imagebox.h"
#include "dialogs/messagebox.h"
#include "dialogs/placement.h"
#include "dialogs/startfolder.h"
#include "dialogs/workrunner.h"
#include "errormessage.h"
#include "fillareadrag.h"
#include "foundgames.h"
#include "framingchoices.h"
#include "game/game.h"
#include "game/hdbackground.h"
#include "gameview/gameview.h"
#include "gameview/tilegrid.h"
#include "offeredpicture.h"
#include "questions.h"
#include "settings/settings.h"
#include "windowjobs.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>

#include <type_traits>
#include <utility>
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

} // namespace

Form1::Form1(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Mirelo v0.1 Beta - CS Background Changer"));
    resize(twipsToPixels(12600, 10395));

    // In tab order: Tab goes from each control but the labels and the progress bar to the next.
    const Control controls[] = {
            {&m_btnSaveImage,
             {"btnSaveImage", 2400, 9480, 2175, 735},
             /*: Button caption, at most about 21 characters */ QT_TR_NOOP("Save to Directory....")},
            {&m_tempooo,
             {"tempooo", 7680, 9240, 1695, 1095},
             "",
             /*: Name a screen reader says for the small picture of the last tile written; not shown */
             QT_TR_NOOP("Last tile written")},
            {&m_Xpress1,
             {"Xpress1", 0, 0, 11895, 7815},
             "",
             /*: Name a screen reader says for the picture display; not shown */ QT_TR_NOOP("Picture")},
            // The framing choices, in the band between the display and the buttons, and the size
            // of the background to save: the classic 800 × 600, or an HD size of the screen's
            // shape.
            {&m_lblFraming,
             {"lblFraming", 120, 8160, 960, 255},
             /*: Label, at most about 8 characters */ QT_TR_NOOP("Framing")},
            {&m_cboFraming,
             {"cboFraming", 1080, 8100, 2175, 375},
             "",
             /*: Name a screen reader says for the Framing list; not shown */ QT_TR_NOOP("Framing")},
            {&m_lblScreen,
             {"lblScreen", 3480, 8160, 840, 255},
             /*: Label, at most about 7 characters */ QT_TR_NOOP("Screen")},
            {&m_cboScreen,
             {"cboScreen", 4320, 8100, 2775, 375},
             "",
             /*: Name a screen reader says for the Screen list; not shown */ QT_TR_NOOP("Screen")},
            {&m_lblSize,
             {"lblSize", 7320, 8160, 480, 255},
             /*: Label, at most about 4 characters */ QT_TR_NOOP("Size")},
            {&m_cboSize,
             {"cboSize", 7800, 8100, 3255, 375},
             "",
             /*: Name a screen reader says for the Size list; not shown */ QT_TR_NOOP("Size")},
            // Whether the display draws the game's menu over the picture, and the note that it is
            // approximate.
            {&m_chkShowMenu,
             {"chkShowMenu", 120, 8535, 3135, 375},
             /*: Check box caption, at most about 24 characters */ QT_TR_NOOP("Show the game's menu")},
            {&m_lblMenuNote,
             {"lblMenuNote", 3480, 8595, 3615, 255} /*: Label, at most about 32 characters */,
             QT_TR_NOOP("The menu is drawn approximately.")},
            {&m_btnKeptBackgrounds,
             {"btnKeptBackgrounds", 7320, 8535, 2175, 375} /*: Button caption, at most about 21 characters */,
             QT_TR_NOOP("Kept backgrounds...")},
            // Shown only while work runs: Cancel for a load, the progress for any work (made after
            // the status line, whose end it covers).
            {&m_cmdCancel,
             {"cmdCancel", 9720, 8535, 2175, 375},
             /*: Button caption, at most about 21 characters */ QT_TR_NOOP("Cancel")},
            // One line above the choices about them (a picture Stretch distorts, a background that
            // is a frame already), and one below them saying what the last save or restore did.
            {&m_lblFramingNote,
             {"lblFramingNote", 120, 7830, 11655, 255},
             "",
             /*: Name a screen reader says for the line about the framing; not shown */
             QT_TR_NOOP("Framing note")},
            {&m_lblStatus,
             {"lblStatus", 120, 8970, 11655, 255},
             "",
             /*: Name a screen reader says for the line that says what the last save did; not shown */
             QT_TR_NOOP("Save status")},
            {&m_prgWork,
             {"prgWork", 7320, 8970, 4575, 255},
             "",
             /*: Name a screen reader says for the progress bar; not shown */ QT_TR_NOOP("Progress")},
            {&m_cmdQuit,
             {"cmdQuit", 9720, 9480, 2175, 735},
             /*: Button caption, at most about 21 characters */ QT_TR_NOOP("Quit")},
            {&m_cmdSHow,
             {"cmdSHow", 120, 9480, 2175, 735},
             /*: Button caption, at most about 21 characters */ QT_TR_NOOP("Load Image")},
            {&m_Label1,
             {"Label1", 4800, 9480, 2775, 255},
             /*: Caption line under the title; its font shrinks to fit, so about 30 characters at most */
             QT_TR_NOOP("Mirelo - CS Background Changer")},
            {&m_Label2,
             {"Label2", 4800, 9840, 2775, 375},
             /*: Second caption line; its font shrinks to fit, so about 30 characters at most */
             QT_TR_NOOP("Play on cs.mirelo.example")},
    };
    QList<QWidget *> tabStops;
    for (const Control &control : controls) {
        const QString caption = *control.caption ? tr(control.caption) : QString();
        QWidget *made = std::visit(
                [&](auto **widget) -> QWidget * {
                    using W = std::remove_pointer_t<std::remove_reference_t<decltype(*widget)>>;
                    return *widget = makeControl<W>(this, control.placement, caption);
                },
                control.widget);
        made->setAccessibleName(control.accessibleName ? tr(control.accessibleName) : caption);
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
    connect(m_choices, &FramingChoices::zoomChanged, this, &Form1::showNote);
    m_games = new FoundGames(this);
    connect(m_games, &FoundGames::found, this, &Form1::gamesFound);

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
    // Paste, in the display's context menu and as Ctrl+V anywhere in the window.
    auto *paste = new QAction(tr("Paste"), m_Xpress1);
    paste->setObjectName(QStringLiteral("actPaste"));
    paste->setShortcut(QKeySequence::Paste);
    paste->setShortcutContext(Qt::WindowShortcut);
    connect(paste, &QAction::triggered, this, &Form1::pastePicture);
    m_Xpress1->addAction(paste);
    m_Xpress1->setContextMenuPolicy(Qt::ActionsContextMenu);

    setAcceptDrops(true);
}

Form1::~Form1()
{
    if (m_afterSearch != AfterSearch::Nothing)
        QApplication::restoreOverrideCursor();
}

framing::Frame Form1::frame() const
{
    return m_choices->frame();
}

QSize Form1::playerScreenSize() const
{
    return m_choices->playerScreenSize();
}

// A pack's grid is filled at its resolution while Mirelo's own HD background is not in force.
void Form1::showGameLayout(const gameview::GameView &view)
{
    m_choices->setGameLayout(game::hdInForce(view) ? std::nullopt : gameview::gridResolution(view));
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
        m_saveImage = std::make_unique<frmSaveImage>(nullptr, m_games->result().first());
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

void Form1::showChosen()
{
    showNote();
    m_display->showChosen();
}

void Form1::showNote()
{
    m_choices->showNote(m_display->decoded(), m_wholeSize, gameview::classicRule(m_display->targetView()));
}

void Form1::btnSaveImage_Click()
{
    if (m_display->framedPicture().isNull()) {
        showError(this, Error::make(ErrorCode::NoPicture, tr("There is no picture to save yet. "
                                                             "Load a picture first with \"Load "
                                                             "Image\".")));
        return;
    }
    if (!gamesKnownFor(AfterSearch::SaveImage))
        return;
    frmSaveImage &dialog = saveImage();
    dialog.Dir1()->setEnabled(true);
    dialog.exec();
    if (!dialog.Dir1()->isEnabled())
        return;
    const QString folder = dialog.Dir1()->path();

    // The folder chosen may lie in another game than the one the frame was made for, or in none:
    // its rule decides the frame written.
    showGameLayout(m_display->viewGameOf(folder));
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
    // The picture may be decoded only as finely as 800 × 600 of another frame needs; a frame
    // that needs more reads it again.
    startWriting(folder, backup::SaveKind::Saved,
                 [decoded, whole = m_wholeSize, source = m_source, chosen, folder, choice] {
                     return jobs::save(decoded, whole, source, chosen, folder, choice);
                 });
}

QString Form1::keptBackgroundsFolder() const
{
    return m_saveImage ? m_saveImage->Dir1()->path() : saveStartFolder(m_games->result().first());
}

void Form1::searchGamesAgain()
{
    m_games->search();
}

bool Form1::searchingGames() const
{
    return !m_games->isReady();
}

bool Form1::gamesKnownFor(AfterSearch click)
{
    // Once the save dialog exists it opens where it was left, whatever a search finds.
    if (m_games->isReady() || m_saveImage)
        return true;
    if (m_afterSearch == AfterSearch::Nothing)
        QApplication::setOverrideCursor(Qt::BusyCursor);
    m_afterSearch = click;
    return false;
}

void Form1::btnKeptBackgrounds_Click()
{
    if (!gamesKnownFor(AfterSearch::KeptBackgrounds))
        return;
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
    m_display->cancelRefine();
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
    showGameLayout(m_display->viewGameOf(folder));
    workChanged();
    // The save dropped the finer decode under way.
    refineDecoded(frame());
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
    for (QAction *paste : m_Xpress1->actions())
        paste->setEnabled(!saving);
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
    if (m_work->isBusy() || m_afterSearch != AfterSearch::Nothing)
        return;
    if (!m_arrowPointerSet) {
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        m_arrowPointerSet = true;
    }
}

void Form1::gamesFound()
{
    const std::optional<game::Installation> target =
            jobs::targetGame(Settings().saveFolder(), m_games->result());
    // A load on its way sets the game it framed for when it ends.
    if (!m_doing.loading) {
        m_display->setTarget(target);
        showGameLayout(m_display->targetView());
    }
    m_choices->setGame(target);

    const AfterSearch click = std::exchange(m_afterSearch, AfterSearch::Nothing);
    if (click == AfterSearch::Nothing)
        return;
    QApplication::restoreOverrideCursor();
    if (m_arrowPointerWanted)
        keepArrowPointer();
    // Answered from the event loop, not from within the search's signal; and not at all when
    // the button was turned off meanwhile (a load or a save started).
    QPushButton *button = click == AfterSearch::SaveImage ? m_btnSaveImage : m_btnKeptBackgrounds;
    QMetaObject::invokeMethod(
            this,
            [this, button] {
                if (button->isEnabled())
                    button->click();
            },
            Qt::QueuedConnection);
}

void Form1::cmdQuit_Click()
{
    // A save is never cut short: the application ends once the tiles are written.
    if (m_doing.saving) {
        m_quitWhenSaved = true;
        return;
    }
    m_work->cancel();
    m_display->cancelRefine();
    // Every window closes with the application, the hidden dialogs included.
    if (m_fileSelect)
        m_fileSelect->close();
    if (m_saveImage)
        m_saveImage->close();
    QApplication::quit();
}

void Form1::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    // While the player was in another window a game may have been installed or moved; the
    // first activation follows the search the window started with.
    if (m_activatedBefore)
        searchGamesAgain();
    m_activatedBefore = true;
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
    // Accepting only what a drop would load (or say why not) makes the pointer tell the user
    // before they let go.
    if (offeredPicture(event->mimeData()).kind != OfferedPicture::Kind::Nothing)
        event->acceptProposedAction();
}

void Form1::dropEvent(QDropEvent *event)
{
    if (takeOffered(event->mimeData()))
        event->acceptProposedAction();
}

} // namespace mirelo
