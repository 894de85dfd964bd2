#pragma once

#include "framing/framing.h"
#include "gamemenu/gamemenu.h"
#include "imaging/picture.h"
#include "picturedisplay.h"
#include "windowjobs.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QMimeData;
class QProgressBar;
class QPushButton;

namespace mirelo {

class FoundGames;
class FramingChoices;
class ImageBox;
class frm_FileSelect;
class frmSaveImage;
class WorkRunner;

// The main window: the picture on show as the game will show it, the scratch box that holds a
// tile, the three commands "Load Image", "Save to Directory...." and "Quit", the choices of
// framing, screen shape and size, and whether the display draws the game's menu over the
// picture. Reading, framing and saving run off the GUI thread (see WorkRunner): the window
// answers meanwhile, shows a progress bar and, for a load, Cancel. It is put together from
// small parts: FramingChoices, PictureDisplay (with FillAreaDrag), the questions it asks
// (questions.h) and the jobs it hands the worker (windowjobs.h). The game is looked for off the
// GUI thread too (FoundGames).
class Form1 : public QWidget
{
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);
    ~Form1() override;

    // The controls, by their names in the window's design.
    ImageBox *Xpress1() const { return m_Xpress1; }
    ImageBox *tempooo() const { return m_tempooo; }
    QPushButton *cmdSHow() const { return m_cmdSHow; }
    QPushButton *btnSaveImage() const { return m_btnSaveImage; }
    QPushButton *cmdQuit() const { return m_cmdQuit; }
    QLabel *Label1() const { return m_Label1; }
    QLabel *Label2() const { return m_Label2; }
    QComboBox *cboFraming() const { return m_cboFraming; }
    QComboBox *cboScreen() const { return m_cboScreen; }
    QComboBox *cboSize() const { return m_cboSize; }
    QCheckBox *chkShowMenu() const { return m_chkShowMenu; }
    QLabel *lblMenuNote() const { return m_lblMenuNote; }
    QPushButton *btnKeptBackgrounds() const { return m_btnKeptBackgrounds; }
    QLabel *lblFramingNote() const { return m_lblFramingNote; }
    QLabel *lblStatus() const { return m_lblStatus; }
    QPushButton *cmdCancel() const { return m_cmdCancel; }
    QProgressBar *prgWork() const { return m_prgWork; }

    // The frame chosen now: framing, screen shape and, for Fill, the focus point.
    framing::Frame frame() const;
    // The player's screen the display stands for, in pixels: the HD size chosen, else the
    // chosen shape's classic screen.
    QSize playerScreenSize() const;
    // The game's menu as the display draws it; read from the game on its first showing, null
    // before.
    const gamemenu::GameMenu &gameMenu() const { return m_display->gameMenu(); }
    // The path of the picture last loaded; empty until one is, and for a picture pasted or
    // dropped as data.
    QString strImagePath() const { return m_source.path; }
    // What messages call the picture on show: its path, "Pasted picture", or nothing before one.
    QString pictureName() const;
    // The frame a save writes (what the display shows is the player's screen composed from it).
    const imaging::Picture &framedPicture() const { return m_display->framedPicture(); }
    // The size of the picture on show as decoded, which a finer decode after the load may change.
    QSize decodedSize() const { return m_display->decoded().size(); }

    // The dialogs exist from their first use on; null before it.
    frm_FileSelect *fileSelectDialog() const { return m_fileSelect.get(); }
    frmSaveImage *saveImageDialog() const { return m_saveImage.get(); }

    // What a path stands for: its own picture, or the whole background whose tile it is.
    // Starts loading the picture at path into the display, as "Load Image" does once a file is
    // chosen, superseding any load still running: on failure the error is shown when the work
    // ends and the display keeps what it held. The start-up argument and a dropped file come
    // this way too.
    enum class Whole { File, TileSet };
    void openPicture(const QString &path, Whole whole = Whole::File);
    // Loads the picture on the clipboard, as Ctrl+V and the display's "Paste" do: a picture
    // file copied (the first of several) or the picture's own data, read as a file of it is.
    // Says so when the clipboard holds neither.
    void pastePicture();

    // Whether a load, a frame or a save is still being made.
    bool isWorking() const;
    // Whether the picture on show is being read again, more finely, without holding anything up.
    bool isRefining() const { return m_display->refining(); }

    void cmdSHow_Click();
    bool procSelectFile();
    void btnSaveImage_Click();
    // Shows the backgrounds kept for the folder the save dialog would open at, and brings back
    // or opens the one chosen.
    void btnKeptBackgrounds_Click();
    // The folder whose kept backgrounds "Kept backgrounds..." shows: where the save dialog would
    // open now, by the last search for the games that ended.
    QString keptBackgroundsFolder() const;
    // Looks for the games again, off the GUI thread, as the window does when it is activated
    // again after being left: a game installed meanwhile is then found.
    void searchGamesAgain();
    // Whether a search for the games is under way. "Save to Directory...." (before its dialog
    // exists) and "Kept backgrounds..." clicked meanwhile open their dialog once it ends.
    bool searchingGames() const;
    void cmdQuit_Click();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // The Size list names the grid a save fills in the game seen in view.
    void showGameLayout(const gameview::GameView &view);
    frm_FileSelect &fileSelect();
    frmSaveImage &saveImage();
    // Starts loading the picture of source, superseding any load still running.
    void startLoading(const jobs::Source &source);
    // Loads what a paste or a drop offers, once the event that brought it has ended; false when
    // it offers nothing to load.
    bool takeOffered(const QMimeData *data);
    // Reads the picture on show again, on a worker, when a framing or screen the choices offer
    // needs it decoded more finely; shown is the frame on show, made finely enough already.
    void refineDecoded(const framing::Frame &shown);
    // The note above the choices, for the picture on show and the choices now.
    void showNote();
    // A choice changed, or a picture was loaded while they changed.
    void showChosen();
    // Saves the loaded picture into folder as choice says.
    void saveDecoded(const QString &folder, const backup::SaveChoice &choice);
    // Runs a save or a restore into folder on the worker, never cut short, Quit waiting for it;
    // then shows what it wrote, where, and what the game will show of it.
    void startWriting(const QString &folder, backup::SaveKind kind, std::function<jobs::Written()> job);
    // A save or a restore into folder has ended, written or not: the controls come back, and
    // the game's view is read again.
    void writingEnded(const QString &folder);
    void reportGameCheck(const QString &folder);
    // The status line after a save or a restore into folder: where, when, and how to go back.
    void showSaveStatus(const QString &folder, backup::SaveKind kind);
    void workChanged();
    void keepArrowPointer();
    // The search for the games has ended: the choices and the display follow the game framed for,
    // and a click that waited for it is answered.
    void gamesFound();
    // A click whose dialog opens where the search for the games says.
    enum class AfterSearch { Nothing, SaveImage, KeptBackgrounds };
    // Whether the click can be answered now; else it is remembered (the latest of several) and
    // answered when the search ends, the pointer busy meanwhile.
    bool gamesKnownFor(AfterSearch click);

    ImageBox *m_Xpress1;
    ImageBox *m_tempooo;
    QPushButton *m_cmdSHow;
    QPushButton *m_btnSaveImage;
    QPushButton *m_cmdQuit;
    QLabel *m_Label1;
    QLabel *m_Label2;
    QLabel *m_lblFraming;
    QComboBox *m_cboFraming;
    QLabel *m_lblScreen;
    QComboBox *m_cboScreen;
    QLabel *m_lblSize;
    QComboBox *m_cboSize;
    QCheckBox *m_chkShowMenu;
    QLabel *m_lblMenuNote;
    QPushButton *m_btnKeptBackgrounds;
    QLabel *m_lblFramingNote;
    QLabel *m_lblStatus;
    QPushButton *m_cmdCancel;
    QProgressBar *m_prgWork;

    WorkRunner *m_work;
    FoundGames *m_games;
    PictureWork m_doing;
    FramingChoices *m_choices;
    PictureDisplay *m_display;

    jobs::Source m_source; // of the picture on show
    QSize m_wholeSize;     // of the picture on show, as its file holds it
    bool m_quitWhenSaved = false;
    bool m_arrowPointerWanted = false;
    bool m_arrowPointerSet = false;
    AfterSearch m_afterSearch = AfterSearch::Nothing;
    bool m_activatedBefore = false; // an activation now follows time spent in another window
    // Shown with no owner window, as top-level windows of their own; the main window keeps
    // them alive until the application ends.
    std::unique_ptr<frm_FileSelect> m_fileSelect;
    std::unique_ptr<frmSaveImage> m_saveImage;
};

} // namespace mirelo
