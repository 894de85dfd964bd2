#include "background/tileset.h"
#include "backup/backups.h"
#include "dialogs/dirlistbox.h"
#include "dialogs/filelistbox.h"
#include "dialogs/frm_fileselect.h"
#include "dialogs/frmkeptbackgrounds.h"
#include "dialogs/frmsaveimage.h"
#include "dialogs/imagebox.h"
#include "framing/framing.h"
#include "game/game.h"
#include "game/hdbackground.h"
#include "gamemenu/gamemenu.h"
#include "gameview/gameview.h"
#include "guisupport.h"
#include "main_window/form1.h"
#include "main_window/windowjobs.h"
#include "settings/settings.h"
#include "testsupport.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QWheelEvent>
#include <QtTest>

using namespace mirelo;
using mirelo::test::whenModal;

namespace {

QImage pixelsOf(const imaging::Picture &picture)
{
    return picture.toImage().convertToFormat(QImage::Format_RGB32);
}

// The number and the text of the error message box that the next step shows.
struct ErrorReport
{
    int number = 0;
    QString text;
};

// Waits until the window has shown what its work made (and any message box about it was
// answered).
void waitForWork(const Form1 &form)
{
    QTRY_VERIFY_WITH_TIMEOUT(!form.isWorking(), 30000);
}

// Runs the application's event loop until it quits, as the program's own loop does; 99 when it
// is still running after that many milliseconds.
int runApplication(int ms)
{
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
    watchdog.start(ms);
    return QApplication::exec();
}

// The picture at path, read and framed as the window frames a picture it loads (and as the
// exporter does); or decoded for each of decodedFor first.
imaging::Picture framedFile(const QString &path, const framing::Frame &frame,
                            const std::vector<framing::Frame> &decodedFor = {})
{
    const auto loaded = framing::loadForFrames(path, decodedFor.empty() ? std::vector{frame} : decodedFor,
                                               background::kBackgroundSize);
    if (!loaded)
        return {};
    const auto framed = framing::framePicture(loaded.value(), frame, background::kBackgroundSize);
    return framed ? framed.value() : imaging::Picture();
}

// Whether part of a message box's text stays on one line when the box is laid out narrow, as a
// path must for the player to read it back.
bool staysOnOneLine(const QMessageBox &box, const QString &part)
{
    QTextDocument document;
    if (box.textFormat() == Qt::RichText)
        document.setHtml(box.text());
    else
        document.setPlainText(box.text());
    document.setTextWidth(200);
    const int at = int(document.toPlainText().indexOf(part));
    if (at < 0)
        return false;
    const QTextBlock block = document.findBlock(at);
    const QTextLayout *layout = block.layout();
    const int inBlock = at - block.position();
    return layout->lineForTextPosition(inBlock).lineNumber() ==
           layout->lineForTextPosition(inBlock + int(part.size()) - 1).lineNumber();
}

void answerErrorMessage(ErrorReport &report)
{
    whenModal<QMessageBox>(
            [&report](QMessageBox *box) {
                report.text = box->text();
                const auto match = QRegularExpression(QStringLiteral("Error (\\d+)")).match(report.text);
                report.number = match.hasMatch() ? match.captured(1).toInt() : -1;
                box->button(QMessageBox::Ok)->click();
            },
            QStringLiteral("errorMessage"));
}

} // namespace

class TestForm1 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void window();
    void accessibleNames_data();
    void accessibleNames();

    void loadBringsPictureTo800x600_data();
    void loadBringsPictureTo800x600();
    void loadsNewerTypes_data();
    void loadsNewerTypes();
    void cancelledLoadKeepsPicture();
    void largePictureShowsItsFrameThenDecodesFiner();
    void saveBeforeTheFinerDecodeIsAsFine();
    void unreadableFileKeepsPicture_data();
    void unreadableFileKeepsPicture();
    void tileOfASetAsksForTheWhole_data();
    void tileOfASetAsksForTheWhole();

    void saveWithoutPicture();
    void saveWritesTwelveTiles();
    void cancelledSaveWritesNothing();
    void failedSaveWritesNothing_data();
    void failedSaveWritesNothing();
    void saveReportsWhatTheGameShows_data();
    void saveReportsWhatTheGameShows();
    void hdSaveAsksFirstForEachGame();
    void displayShowsWhatAnHdSaveWrites();
    void sizesFollowTheScreenShape();
    void sizeNamesThePacksLayout();

    void quit_data();
    void quit();

    void openPictureAtStart_data();
    void openPictureAtStart();
    void drop_data();
    void drop();
    void paste_data();
    void paste();
    void zoomLimits();
    void zoomedSaveIsThePart_data();
    void zoomedSaveIsThePart();
    void shortcuts_data();
    void shortcuts();
    void framingChoices();
    void displayShowsEachFraming_data();
    void displayShowsEachFraming();
    void dragMovesFillsArea();
    void choicesAreRemembered();
    void savedTilesMatchAReferenceCrop_data();
    void savedTilesMatchAReferenceCrop();
    void tileSetIsItsOwnFrame();
    void stretchHintFollowsTheChoices();
    void statusLineSaysWhereTheSaveWent();
    void damagedPictureLoadsWithAWarning();

    void newerLoadSupersedesOlder_data();
    void newerLoadSupersedesOlder();
    void cancelledLoadShowsNothing();
    void closingDuringSaveWaitsForWholeTiles_data();
    void closingDuringSaveWaitsForWholeTiles();
    void quittingWhileBringingBackWaitsForIt();
    void dragShowsDraftsThenTheFullFrame();
    void keptBackgroundsFolder_data();
    void keptBackgroundsFolder();
    void keptClickWaitsForTheSearch();
    void findsAGameInstalledWhileLeft();
    void bringsBackTheOriginalOfTheGame();
    void bringingBackEqualsTheExportersRestore();
    void opensAKeptSet();
    void startsAtTheGamesScreen();
    void showsTheGameMenu_data();
    void showsTheGameMenu();
    void menuChoiceIsRemembered();

private:
    QString picture(const QString &name, int width, int height);
    // "Load Image", picking name in folder and pressing "Open".
    void load(Form1 &form, const QString &folder, const QString &name,
              const std::function<void()> &beforeOpen = {});
    // "Save to Directory....", moving to folder and pressing "Save".
    void save(Form1 &form, const QString &folder, const std::function<void()> &beforeSave = {});

    std::unique_ptr<QTemporaryDir> m_home;
    QTemporaryDir m_settingsHome;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Form1> m_form;
};

void TestForm1::initTestCase()
{
    QVERIFY(m_settingsHome.isValid());
    test::useTestHome(m_settingsHome.path());
}

void TestForm1::init()
{
    // A fresh home folder and no remembered choice for each test, so that no real game is found
    // or checked.
    QSettings().clear();
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    qputenv("HOME", QFile::encodeName(m_home->path()));
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_form = std::make_unique<Form1>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QTRY_VERIFY_WITH_TIMEOUT(!m_form->searchingGames(), 30000);
}

void TestForm1::cleanup()
{
    test::dropModalAnswers();
    m_form.reset();
    m_dir.reset();
    m_home.reset();
}

QString TestForm1::picture(const QString &name, int width, int height)
{
    return test::saveImage(test::gradientImage(width, height), m_dir->filePath(name));
}

void TestForm1::load(Form1 &form, const QString &folder, const QString &name,
                     const std::function<void()> &beforeOpen)
{
    whenModal<frm_FileSelect>([=](frm_FileSelect *dialog) {
        QVERIFY(dialog->Dir1()->setPath(folder));
        QVERIFY(test::clickItem(dialog->File1(), name));
        QTRY_VERIFY(!dialog->isWorking());
        if (beforeOpen)
            beforeOpen();
        QTest::mouseClick(dialog->btn_fileopen(), Qt::LeftButton);
    });
    QTest::mouseClick(form.cmdSHow(), Qt::LeftButton);
    waitForWork(form);
}

void TestForm1::save(Form1 &form, const QString &folder, const std::function<void()> &beforeSave)
{
    whenModal<frmSaveImage>([=](frmSaveImage *dialog) {
        QVERIFY(dialog->Dir1()->setPath(folder));
        if (beforeSave)
            beforeSave();
        QTest::mouseClick(dialog->btnSaveImage(), Qt::LeftButton);
    });
    // Coming back from a dialog, the window looks for the games again.
    QTRY_VERIFY_WITH_TIMEOUT(!form.searchingGames(), 30000);
    QTest::mouseClick(form.btnSaveImage(), Qt::LeftButton);
    waitForWork(form);
}

void TestForm1::layout_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("caption");

    QTest::newRow("Xpress1") << QRect(0, 0, 793, 521) << QString();
    QTest::newRow("cmdSHow") << QRect(8, 632, 145, 49) << QStringLiteral("Load Image");
    QTest::newRow("btnSaveImage") << QRect(160, 632, 145, 49) << QStringLiteral("Save to Directory....");
    QTest::newRow("Label1") << QRect(320, 632, 185, 17) << QStringLiteral("Mirelo - CS Background Changer");
    QTest::newRow("Label2") << QRect(320, 656, 185, 25) << QString(); // a line naming our game server
    QTest::newRow("tempooo") << QRect(512, 616, 113, 73) << QString();
    QTest::newRow("cmdQuit") << QRect(648, 632, 145, 49) << QStringLiteral("Quit");
    // The framing choices, in the band between the display and the buttons.
    QTest::newRow("lblFraming") << QRect(8, 544, 64, 17) << QStringLiteral("Framing");
    QTest::newRow("cboFraming") << QRect(72, 540, 145, 25) << QString();
    QTest::newRow("lblScreen") << QRect(232, 544, 56, 17) << QStringLiteral("Screen");
    QTest::newRow("cboScreen") << QRect(288, 540, 185, 25) << QString();
    QTest::newRow("btnKeptBackgrounds") << QRect(488, 569, 145, 25) << QStringLiteral("Kept backgrounds...");
    QTest::newRow("lblFramingNote") << QRect(8, 522, 777, 17) << QString();
    QTest::newRow("lblStatus") << QRect(8, 598, 777, 17) << QString();
    // Shown only while work runs.
    QTest::newRow("cmdCancel") << QRect(648, 569, 145, 25) << QStringLiteral("Cancel");
    QTest::newRow("prgWork") << QRect(488, 598, 305, 17) << QString();
    QTest::newRow("lblSize") << QRect(488, 544, 32, 17) << QStringLiteral("Size");
    QTest::newRow("cboSize") << QRect(520, 540, 217, 25) << QString();
    QTest::newRow("chkShowMenu") << QRect(8, 569, 209, 25) << QStringLiteral("Show the game's menu");
    QTest::newRow("lblMenuNote") << QRect(232, 573, 241, 17)
                                 << QStringLiteral("The menu is drawn approximately.");
}

void TestForm1::layout()
{
    QFETCH(QRect, rect);
    QFETCH(QString, caption);

    test::checkPlacement(m_form.get(), rect, caption);
    if (QTest::currentTestFailed())
        return;
    auto *control = m_form->findChild<QWidget *>(QLatin1String(QTest::currentDataTag()));
    QVERIFY(!control->accessibleName().isEmpty());
    if (rect.top() < 616 && rect.left() > 0)
        QVERIFY(rect.top() >= 521 && rect.bottom() < 616);
    if (auto *label = m_form->findChild<QLabel *>(QLatin1String(QTest::currentDataTag()))) {
        if (!caption.isEmpty())
            QCOMPARE(label->text(), caption);
        // The band's note and status lines are hidden while they have nothing to say.
        QVERIFY(!label->text().isEmpty() || label->isHidden());
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    }
}

void TestForm1::window()
{
    Form1 &form = *m_form;
    QCOMPARE(form.objectName(), QStringLiteral("Form1"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Mirelo v0.1 Beta - CS Background Changer"));
    QCOMPARE(form.size(), QSize(840, 693));
    QVERIFY(form.framedPicture().isNull());
    QVERIFY(form.tempooo()->picture().isNull());
    QVERIFY(form.strImagePath().isEmpty());
    QVERIFY(!form.fileSelectDialog());
    QVERIFY(!form.saveImageDialog());

    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), form.btnSaveImage());
    QStringList reached;
    for (int i = 0; i < 10; ++i) {
        reached.append(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(reached, QStringList({"btnSaveImage", "tempooo", "Xpress1", "cboFraming", "cboScreen", "cboSize",
                                   "chkShowMenu", "btnKeptBackgrounds", "cmdQuit", "cmdSHow"}));
    QCOMPARE(QApplication::focusWidget(), form.btnSaveImage());

    // Enter on the focused picture box presses no button.
    form.tempooo()->setFocus();
    QTest::keyClick(form.tempooo(), Qt::Key_Return);
    QVERIFY(!form.fileSelectDialog());
    QVERIFY(!form.saveImageDialog());
}

void TestForm1::loadBringsPictureTo800x600_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("800 x 600 kept") << QSize(800, 600);
    QTest::newRow("800 x 700") << QSize(800, 700);
    QTest::newRow("640 x 600") << QSize(640, 600);
    QTest::newRow("1024 x 768") << QSize(1024, 768);
}

void TestForm1::loadBringsPictureTo800x600()
{
    QFETCH(QSize, size);
    const QImage source = test::gradientImage(size.width(), size.height());
    const QString path = test::saveImage(source, m_dir->filePath(QStringLiteral("picture.png")));

    load(*m_form, m_dir->path(), QStringLiteral("picture.png"));
    QCOMPARE(m_form->strImagePath(), path);
    const QImage shown = pixelsOf(m_form->framedPicture());
    QCOMPARE(shown.size(), QSize(800, 600));
    if (size == QSize(800, 600)) {
        QCOMPARE(shown, source);
    } else {
        // Stretched, not cut: the corners of the picture stay its corners.
        QVERIFY(shown != source.copy(0, 0, 800, 600));
        for (const auto &[from, to] :
             {std::pair{QPoint(0, 0), QPoint(0, 0)},
              std::pair{QPoint(size.width() - 1, size.height() - 1), QPoint(799, 599)}}) {
            const QColor expected = source.pixelColor(from);
            const QColor actual = shown.pixelColor(to);
            QVERIFY2(qAbs(expected.red() - actual.red()) <= 4 && qAbs(expected.green() - actual.green()) <= 4,
                     qPrintable(QStringLiteral("%1 at %2,%3").arg(actual.name()).arg(to.x()).arg(to.y())));
        }
    }
    QVERIFY(m_form->fileSelectDialog());
    QVERIFY(!m_form->fileSelectDialog()->isVisible());
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
}

void TestForm1::loadsNewerTypes_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("arguments"); // IN the PNG picture, OUT the file made
    QTest::addColumn<QString>("name");
    QTest::newRow("HEIC") << "heif-enc" << QStringList{"-q", "90", "-o", "OUT", "IN"} << "photo.HEIC";
    QTest::newRow("AVIF") << "heif-enc" << QStringList{"-A", "-p", "chroma=422", "-o", "OUT", "IN"}
                          << "photo.avif";
    QTest::newRow("JPEG XL") << "cjxl" << QStringList{"IN", "OUT"} << "photo.jxl";
    QTest::newRow("WebP") << "cwebp" << QStringList{"-quiet", "IN", "-o", "OUT"} << "photo.webp";
}

// Listed in the dialog and loaded by "Open" like the classic types.
void TestForm1::loadsNewerTypes()
{
    QFETCH(QString, tool);
    QFETCH(QStringList, arguments);
    QFETCH(QString, name);
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        QSKIP("the encoder is not installed (scripts/install-deps.sh --tests)");
    const QString source = picture(QStringLiteral("source.png"), 640, 480);
    const QString path = m_dir->filePath(name);
    arguments.replaceInStrings(QStringLiteral("IN"), source);
    arguments.replaceInStrings(QStringLiteral("OUT"), path);
    QCOMPARE(QProcess::execute(program, arguments), 0);

    load(*m_form, m_dir->path(), name);
    QCOMPARE(m_form->strImagePath(), path);
    QCOMPARE(pixelsOf(m_form->framedPicture()).size(), QSize(800, 600));
}

void TestForm1::cancelledLoadKeepsPicture()
{
    const QString first = picture(QStringLiteral("first.png"), 800, 600);
    picture(QStringLiteral("second.png"), 320, 200);
    load(*m_form, m_dir->path(), QStringLiteral("first.png"));
    QCOMPARE(m_form->strImagePath(), first);
    const QImage before = pixelsOf(m_form->framedPicture());
    frm_FileSelect *dialog = m_form->fileSelectDialog();

    bool shown = false;
    whenModal<frm_FileSelect>([&](frm_FileSelect *again) {
        shown = again == dialog && again->File1()->isEnabled();
        QVERIFY(test::clickItem(again->File1(), QStringLiteral("second.png")));
        QTest::mouseClick(again->bnt_filecancel(), Qt::LeftButton);
    });
    QTest::mouseClick(m_form->cmdSHow(), Qt::LeftButton);
    QVERIFY(shown);
    QCOMPARE(m_form->fileSelectDialog(), dialog);
    QCOMPARE(m_form->strImagePath(), first);
    QCOMPARE(pixelsOf(m_form->framedPicture()), before);
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);

    // The next use shows the file list enabled again, and a frame close counts as "Cancel".
    shown = false;
    whenModal<frm_FileSelect>([&](frm_FileSelect *again) {
        shown = again->File1()->isEnabled() && again->File1()->fileName().isEmpty();
        QVERIFY(test::clickItem(again->File1(), QStringLiteral("second.png")));
        again->windowHandle()->close();
    });
    QTest::mouseClick(m_form->cmdSHow(), Qt::LeftButton);
    QVERIFY(shown);
    QCOMPARE(m_form->strImagePath(), first);
    QCOMPARE(pixelsOf(m_form->framedPicture()), before);
}

enum class Failure { Truncated, Vanished, BrokenMarker };
Q_DECLARE_METATYPE(Failure)

void TestForm1::unreadableFileKeepsPicture_data()
{
    QTest::addColumn<Failure>("failure");
    QTest::newRow("pixel data cut short") << Failure::Truncated;
    QTest::newRow("deleted after it was selected") << Failure::Vanished;
    QTest::newRow("JPEG with a broken marker") << Failure::BrokenMarker;
}

void TestForm1::unreadableFileKeepsPicture()
{
    QFETCH(Failure, failure);
    const QString good = picture(QStringLiteral("good.png"), 800, 600);
    const QString bad = m_dir->filePath(QStringLiteral("bad.png"));
    if (failure == Failure::Truncated) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(test::gradientImage(640, 480).save(&buffer, "PNG"));
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes.left(bytes.size() / 2));
    } else if (failure == Failure::BrokenMarker) {
        test::writeFile(bad, test::damagedJpeg(test::JpegDamage::BrokenMarker));
    } else {
        picture(QStringLiteral("bad.png"), 640, 480);
    }

    load(*m_form, m_dir->path(), QStringLiteral("good.png"));
    QCOMPARE(m_form->strImagePath(), good);
    const QImage before = pixelsOf(m_form->framedPicture());

    ErrorReport report;
    answerErrorMessage(report);
    load(*m_form, m_dir->path(), QStringLiteral("bad.png"), [&] {
        if (failure == Failure::Vanished)
            QVERIFY(QFile::remove(bad));
    });
    QVERIFY2(report.number > 0, qPrintable(report.text));
    QVERIFY2(report.text.contains(QDir::toNativeSeparators(bad)), qPrintable(report.text));
    if (failure == Failure::BrokenMarker) {
        // Damage, not another kind of JPEG, and said in plain words.
        QCOMPARE(report.number, int(ErrorCode::Damaged));
        QVERIFY2(report.text.contains(QLatin1String(": the file is damaged: ")), qPrintable(report.text));
    }
    QCOMPARE(m_form->strImagePath(), good);
    QCOMPARE(pixelsOf(m_form->framedPicture()), before);
    QVERIFY(m_form->isVisible());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
}

enum class TileAnswer { Yes, No, NotAsked, YesWithBadTile };
Q_DECLARE_METATYPE(TileAnswer)

void TestForm1::tileOfASetAsksForTheWhole_data()
{
    QTest::addColumn<TileAnswer>("answer");
    QTest::newRow("Yes loads the whole background") << TileAnswer::Yes;
    QTest::newRow("No loads the one tile") << TileAnswer::No;
    QTest::newRow("a tile of an incomplete set is not asked about") << TileAnswer::NotAsked;
    QTest::newRow("Yes with a tile of the wrong size") << TileAnswer::YesWithBadTile;
}

void TestForm1::tileOfASetAsksForTheWhole()
{
    QFETCH(TileAnswer, answer);
    const QImage whole = test::gradientImage(800, 600);
    const QString folder = m_dir->filePath(QStringLiteral("background"));
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(test::writeTiles(imaging::Picture::fromImage(whole), folder));
    const QString name = QStringLiteral("800_2_b_loading.tga");
    const QString tile = QDir(folder).filePath(name);
    const QString badTile = QDir(folder).filePath(QStringLiteral("800_3_d_loading.tga"));
    if (answer == TileAnswer::NotAsked)
        QVERIFY(QFile::remove(QDir(folder).filePath(QStringLiteral("800_1_a_loading.tga"))));
    if (answer == TileAnswer::YesWithBadTile) {
        QVERIFY(QFile::remove(badTile));
        test::saveImage(test::gradientImage(256, 88), badTile, "PNG");
    }
    const QString other = picture(QStringLiteral("other.png"), 800, 600);
    load(*m_form, m_dir->path(), QStringLiteral("other.png"));
    const QImage before = pixelsOf(m_form->framedPicture());

    QString asked;
    QString information;
    whenModal<QMessageBox>(
            [&](QMessageBox *box) {
                asked = box->text();
                information = m_form->fileSelectDialog()->Label1()->text();
                box->button(answer == TileAnswer::No ? QMessageBox::No : QMessageBox::Yes)->click();
            },
            QStringLiteral("wholeBackgroundQuestion"));
    ErrorReport report;
    if (answer == TileAnswer::YesWithBadTile)
        answerErrorMessage(report);
    load(*m_form, folder, name);

    const QImage shown = pixelsOf(m_form->framedPicture());
    if (answer == TileAnswer::NotAsked) {
        QCOMPARE(asked, QString());
    } else {
        QCOMPARE(asked,
                 QStringLiteral("This file is one tile of a menu background. Load the whole background?"));
        // The dialog still describes the one file that was picked.
        QVERIFY2(information.startsWith(QStringLiteral("FileName: %1\nWidth: 256\nHeight: 256\n").arg(name)),
                 qPrintable(information));
    }
    switch (answer) {
    case TileAnswer::Yes:
        QCOMPARE(shown, whole);
        QCOMPARE(m_form->strImagePath(), tile);
        break;
    case TileAnswer::No:
    case TileAnswer::NotAsked: {
        QCOMPARE(m_form->strImagePath(), tile);
        const auto single = test::loadBackground(tile);
        QVERIFY(single);
        QCOMPARE(shown, pixelsOf(single.value()));
        QVERIFY(shown != whole);
        break;
    }
    case TileAnswer::YesWithBadTile:
        QVERIFY2(report.number > 0, qPrintable(report.text));
        QVERIFY2(report.text.contains(QDir::toNativeSeparators(badTile)), qPrintable(report.text));
        QCOMPARE(m_form->strImagePath(), other);
        QCOMPARE(shown, before);
        break;
    }
}

void TestForm1::saveWithoutPicture()
{
    ErrorReport report;
    answerErrorMessage(report);
    QTest::mouseClick(m_form->btnSaveImage(), Qt::LeftButton);
    QCOMPARE(report.number, int(ErrorCode::NoPicture));
    QVERIFY2(report.text.contains(QLatin1String("Load Image")), qPrintable(report.text));
    QVERIFY(!m_form->saveImageDialog());
    QVERIFY(m_form->tempooo()->picture().isNull());
}

void TestForm1::saveWritesTwelveTiles()
{
    picture(QStringLiteral("picture.png"), 1024, 768);
    load(*m_form, m_dir->path(), QStringLiteral("picture.png"));
    const QImage whole = pixelsOf(m_form->framedPicture());
    const QString label1 = m_form->Label1()->text();
    const QString label2 = m_form->Label2()->text();

    const QString folder = m_dir->filePath(QStringLiteral("background"));
    QVERIFY(QDir().mkdir(folder));
    save(*m_form, folder);

    QStringList names;
    for (const background::Tile &tile : background::tiles()) {
        names.append(tile.fileName());
        const auto written = imaging::Picture::load(QDir(folder).filePath(tile.fileName()));
        QVERIFY2(written.ok(), qPrintable(tile.fileName()));
        QCOMPARE(pixelsOf(written.value()), whole.copy(tile.area));
    }
    names.sort();
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
             names);

    // The empty folder it replaced is kept, so that a restore can empty it again.
    const auto kept = backup::keptSets(folder);
    QVERIFY(kept);
    QCOMPARE(kept.value().size(), 1);
    QCOMPARE(kept.value().first().fileCount, 0);

    QCOMPARE(m_form->tempooo()->picture().size(), QSize(32, 88));
    QCOMPARE(pixelsOf(m_form->tempooo()->picture()), whole.copy(768, 512, 32, 88));
    QCOMPARE(pixelsOf(m_form->framedPicture()), whole);
    QCOMPARE(m_form->Label1()->text(), label1);
    QCOMPARE(m_form->Label2()->text(), label2);
    QVERIFY(!m_form->saveImageDialog()->isVisible());
}

void TestForm1::cancelledSaveWritesNothing()
{
    picture(QStringLiteral("picture.png"), 800, 600);
    load(*m_form, m_dir->path(), QStringLiteral("picture.png"));
    const QString folder = m_dir->filePath(QStringLiteral("background"));
    QVERIFY(QDir().mkdir(folder));

    for (int use = 0; use < 2; ++use) {
        whenModal<frmSaveImage>([&, use](frmSaveImage *dialog) {
            QVERIFY(dialog->Dir1()->setPath(folder));
            if (use == 0)
                QTest::mouseClick(dialog->btn_SaveCancel(), Qt::LeftButton);
            else
                dialog->windowHandle()->close();
        });
        QTest::mouseClick(m_form->btnSaveImage(), Qt::LeftButton);
        QVERIFY(QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
        QVERIFY(m_form->tempooo()->picture().isNull());
    }
}

void TestForm1::saveReportsWhatTheGameShows_data()
{
    QTest::addColumn<bool>("foreignLayout");
    QTest::addColumn<bool>("repair"); // the answer to the box's question
    QTest::newRow("stock game: no message") << false << false;
    QTest::newRow("foreign layout, repair declined") << true << false;
    QTest::newRow("foreign layout, repaired") << true << true;
}

// After a save into the game, one message box tells what would stop the game from showing the
// tiles, and offers the repair; the tiles are written whatever the answer.
void TestForm1::saveReportsWhatTheGameShows()
{
    QFETCH(bool, foreignLayout);
    QFETCH(bool, repair);
    const QString game =
            test::makeFakeGame(QDir(m_home->path()).filePath(QStringLiteral(".local/share/Steam")));
    const QString layout = QDir(game).filePath(QStringLiteral("resource/BackgroundLayout.txt"));
    const QByteArray foreign = "resolution 1024 768\nresource/background/pack.tga scaled 0 0\n";
    if (foreignLayout)
        test::writeFile(layout, foreign);
    const QString background = QDir(game).filePath(QStringLiteral("resource/background"));
    picture(QStringLiteral("picture.png"), 800, 600);
    load(*m_form, m_dir->path(), QStringLiteral("picture.png"));

    QString shownText;
    QMessageBox::StandardButtons buttons;
    whenModal<QMessageBox>(
            [&](QMessageBox *box) {
                shownText = box->text();
                buttons = box->standardButtons();
                QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
                // The tiles are already in place while the question is asked.
                QCOMPARE(QDir(background).entryList(QDir::Files).size(), 12);
                box->button(repair ? QMessageBox::Yes : QMessageBox::No)->click();
            },
            QStringLiteral("gameCheckMessage"));
    save(*m_form, background);

    QCOMPARE(QDir(background).entryList(QDir::Files).size(), 12);
    if (!foreignLayout) {
        QCOMPARE(shownText, QString());
        return;
    }
    // Worded by what the player will see; a path is never broken across lines, however narrow.
    QTextDocument document;
    document.setHtml(shownText);
    document.setTextWidth(200);
    const QString plain = document.toPlainText().replace(QChar::LineSeparator, QLatin1Char('\n'));
    const QString shownLayout = QLatin1Char('"') + QDir::toNativeSeparators(layout) + QLatin1Char('"');
    QVERIFY2(plain.startsWith(
                     QLatin1String("The tiles were saved, but the game may not show them:\n\nThe main "
                                   "menu will not show the new background; the loading screen will. Its "
                                   "layout ") +
                     shownLayout),
             qPrintable(plain));
    QVERIFY2(plain.endsWith(QLatin1String("Replace it?")), qPrintable(plain));
    const int at = int(plain.indexOf(shownLayout));
    const QTextBlock block = document.findBlock(at);
    const int inBlock = at - block.position();
    QCOMPARE(block.layout()->lineForTextPosition(inBlock).lineNumber(),
             block.layout()->lineForTextPosition(inBlock + int(shownLayout.size()) - 1).lineNumber());
    QCOMPARE(buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(test::fileBytes(layout), repair ? test::stockLayout() : foreign);
    QCOMPARE(test::fileBytes(layout + QStringLiteral(".bak")), repair ? foreign : QByteArray());
}

// An HD size changes liblist.gam only after a yes (No the default), asked once for each game;
// an "800 × 600" save while the HD background is in force asks before taking it out again.
void TestForm1::hdSaveAsksFirstForEachGame()
{
    const QString game =
            test::makeFakeGame(QDir(m_home->path()).filePath(QStringLiteral(".local/share/Steam")));
    const QString background = QDir(game).filePath(QStringLiteral("resource/background"));
    const QString liblist = QDir(game).filePath(QStringLiteral("liblist.gam"));
    const QByteArray original = test::fileBytes(liblist);
    picture(QStringLiteral("picture.png"), 1600, 900);
    load(*m_form, m_dir->path(), QStringLiteral("picture.png"));
    m_form->cboScreen()->setCurrentIndex(m_form->cboScreen()->findData(QStringLiteral("16:9")));
    const int hd = m_form->cboSize()->findData(QStringLiteral("1920x1080"));
    QVERIFY(hd > 0);
    m_form->cboSize()->setCurrentIndex(hd);
    const auto hdTiles = [&] {
        return QDir(background).entryList({QStringLiteral("mirelo_hd_*")}, QDir::Files);
    };

    for (const bool yes : {false, true}) {
        QString question;
        bool pathWhole = false;
        whenModal<QMessageBox>(
                [&](QMessageBox *box) {
                    question = box->text();
                    pathWhole = staysOnOneLine(*box, QLatin1Char('"') + QDir::toNativeSeparators(liblist) +
                                                             QLatin1Char('"'));
                    QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
                    // Asked before anything is written.
                    QCOMPARE(test::fileBytes(liblist), original);
                    box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
                },
                QStringLiteral("hdQuestion"));
        save(*m_form, background);
        QVERIFY2(question.contains(QDir::toNativeSeparators(liblist)), qPrintable(question));
        // The path to liblist.gam wraps only as a whole, at the spaces around it.
        QVERIFY2(pathWhole, qPrintable(question));
        if (!yes) {
            QCOMPARE(QDir(background).entryList(QDir::Files), QStringList());
            QCOMPARE(test::fileBytes(liblist), original);
        }
    }
    QCOMPARE(QDir(background).entryList({QStringLiteral("800_*")}, QDir::Files).size(), 12);
    QCOMPARE(hdTiles().size(), 8 * 5);
    QCOMPARE(test::fileBytes(liblist), original + "hd_background \"1\"\n");

    // Once said, not asked again for this game.
    bool askedAgain = false;
    whenModal<QMessageBox>(
            [&](QMessageBox *box) {
                askedAgain = true;
                box->button(QMessageBox::No)->click();
            },
            QStringLiteral("hdQuestion"));
    save(*m_form, background);
    QVERIFY(!askedAgain);
    test::dropModalAnswers();

    // 800 × 600 while the HD background is in force: No saves both sets, Yes takes it out.
    m_form->cboSize()->setCurrentIndex(0);
    for (const bool yes : {false, true}) {
        whenModal<QMessageBox>(
                [&](QMessageBox *box) {
                    QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
                    box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
                },
                QStringLiteral("hdOffQuestion"));
        save(*m_form, background);
        QCOMPARE(hdTiles().size(), yes ? 0 : 8 * 5);
    }
    QCOMPARE(test::fileBytes(liblist), original);
    QVERIFY(!QFile::exists(QDir(game).filePath(QStringLiteral("resource/HD_BackgroundLayout.txt"))));
}

// With Mirelo's HD background of an earlier picture in force, the display shows the new picture
// as a save would draw it (the HD background made again), at "800 × 600" and at an HD size
// alike, and after the save from the files read back: never the earlier picture's HD tiles.
void TestForm1::displayShowsWhatAnHdSaveWrites()
{
    const QString game =
            test::makeFakeGame(QDir(m_home->path()).filePath(QStringLiteral(".local/share/Steam")));
    const QString background = QDir(game).filePath(QStringLiteral("resource/background"));
    const framing::Frame sixteenNine{framing::Framing::Stretch, {16, 9}, {0.5, 0.5}};
    const QImage earlier = test::gradientImage(1600, 900, 0);
    QVERIFY(backup::savePicture(imaging::Picture::fromImage(earlier), sixteenNine, background,
                                backup::SaveChoice{QSize(1920, 1080)}));
    QCOMPARE(game::hdInForce(*game::installationAt(game)), QSize(1920, 1080));

    const QImage now = test::gradientImage(1600, 900, 250);
    test::saveImage(now, m_dir->filePath(QStringLiteral("now.png")));
    QVERIFY(test::psnr(earlier, now) < 20);
    m_form->cboScreen()->setCurrentIndex(m_form->cboScreen()->findData(QStringLiteral("16:9")));
    m_form->cboSize()->setCurrentIndex(0);
    load(*m_form, m_dir->path(), QStringLiteral("now.png"));
    const auto showsNow = [&](const char *when) {
        const QImage shown = pixelsOf(m_form->Xpress1()->picture());
        QCOMPARE(shown.size(), QSize(1067, 600));
        const double likeness =
                test::psnr(now.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation), shown);
        QVERIFY2(likeness > 30,
                 qPrintable(QStringLiteral("%1: %2 dB").arg(QLatin1String(when)).arg(likeness)));
    };
    showsNow("800 x 600, the HD background in force");

    const int hd = m_form->cboSize()->findData(QStringLiteral("2560x1440"));
    QVERIFY(hd > 0);
    m_form->cboSize()->setCurrentIndex(hd);
    Q_EMIT m_form->cboSize()->activated(hd);
    waitForWork(*m_form);
    showsNow("2560 x 1440 chosen");

    whenModal<QMessageBox>([](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); },
                           QStringLiteral("hdQuestion"));
    save(*m_form, background);
    QCOMPARE(game::hdInForce(*game::installationAt(game)), QSize(2560, 1440));
    showsNow("after the save");
}

// The sizes are those of the chosen screen shape, after "800 × 600", and the choice is remembered.
void TestForm1::sizesFollowTheScreenShape()
{
    QComboBox *sizes = m_form->cboSize();
    m_form->cboScreen()->setCurrentIndex(m_form->cboScreen()->findData(QStringLiteral("21:9")));
    QCOMPARE(sizes->itemText(0), QStringLiteral("800 × 600"));
    QVERIFY(sizes->findData(QStringLiteral("2520x1080")) > 0);
    QCOMPARE(sizes->findData(QStringLiteral("1920x1080")), -1);
    m_form->cboScreen()->setCurrentIndex(m_form->cboScreen()->findData(QStringLiteral("16:9")));
    QCOMPARE(sizes->findData(QStringLiteral("2520x1080")), -1);
    const int chosen = sizes->findData(QStringLiteral("2560x1440"));
    QVERIFY(chosen > 0);
    sizes->setCurrentIndex(chosen);
    Q_EMIT sizes->activated(chosen);

    Form1 next;
    next.cboScreen()->setCurrentIndex(next.cboScreen()->findData(QStringLiteral("16:9")));
    QCOMPARE(next.cboSize()->currentData().toString(), QStringLiteral("2560x1440"));
}

// A pack's 1024 × 768 grid in the game: Size's first entry names it, and a save with it fills
// the pack's tiles, with no HD layout written.
void TestForm1::sizeNamesThePacksLayout()
{
    const QString game =
            test::makeFakeGame(QDir(m_home->path()).filePath(QStringLiteral(".local/share/Steam")));
    const QString background = QDir(game).filePath(QStringLiteral("resource/background"));
    QByteArray layout = "resolution\t1024\t768\r\n";
    QImage old(256, 256, QImage::Format_RGB32);
    old.fill(Qt::darkGreen);
    const auto oldTile = imaging::Picture::fromImage(old).encodeTga();
    QVERIFY(oldTile);
    for (int row = 1; row <= 3; ++row) {
        for (int column = 1; column <= 4; ++column) {
            const QString name = QStringLiteral("1024_%1_%2_loading.tga").arg(row).arg(column);
            layout += QStringLiteral("resource/background/%1\tscaled\t%2\t%3\r\n")
                              .arg(name)
                              .arg((column - 1) * 256)
                              .arg((row - 1) * 256)
                              .toUtf8();
            test::writeFile(QDir(background).filePath(name), oldTile.value());
        }
    }
    test::writeFile(QDir(game).filePath(QStringLiteral("resource/BackgroundLayout.txt")), layout);
    test::writeFile(QDir(game).filePath(QStringLiteral("resource/BackgroundLoadingLayout.txt")), layout);

    test::saveImage(test::gradientImage(1024, 768), m_dir->filePath(QStringLiteral("picture.png")));
    m_form->cboSize()->setCurrentIndex(0);
    load(*m_form, m_dir->path(), QStringLiteral("picture.png"));
    QCOMPARE(m_form->cboSize()->itemText(0), QStringLiteral("1024 × 768 (the game's layout)"));
    save(*m_form, background);
    QVERIFY(test::fileBytes(QDir(background).filePath(QStringLiteral("1024_3_4_loading.tga"))) !=
            oldTile.value());
    QCOMPARE(test::fileBytes(QDir(game).filePath(QStringLiteral("resource/BackgroundLayout.txt"))), layout);
    QVERIFY(!QFile::exists(QDir(game).filePath(QStringLiteral("resource/HD_BackgroundLayout.txt"))));
    QCOMPARE(m_form->cboSize()->itemText(0), QStringLiteral("1024 × 768 (the game's layout)"));
}

enum class FolderTrouble { Vanished, TileNameTaken, Immutable };
Q_DECLARE_METATYPE(FolderTrouble)

void TestForm1::failedSaveWritesNothing_data()
{
    QTest::addColumn<FolderTrouble>("trouble");
    QTest::newRow("folder removed while the dialog was open") << FolderTrouble::Vanished;
    QTest::newRow("a folder stands on the last tile's name") << FolderTrouble::TileNameTaken;
    QTest::newRow("folder that nobody may write to") << FolderTrouble::Immutable;
}

void TestForm1::failedSaveWritesNothing()
{
    QFETCH(FolderTrouble, trouble);
    picture(QStringLiteral("picture.png"), 800, 600);
    load(*m_form, m_dir->path(), QStringLiteral("picture.png"));

    const QString folder = m_dir->filePath(QStringLiteral("background"));
    QVERIFY(QDir().mkdir(folder));
    QDir dir(folder);
    QFile old(dir.filePath(QStringLiteral("800_1_a_loading.tga")));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("the old tile");
    old.close();
    if (trouble == FolderTrouble::TileNameTaken)
        QVERIFY(dir.mkdir(QStringLiteral("800_3_d_loading.tga")));
    // Permissions do not stop root; the immutable attribute does.
    struct Unlock
    {
        QString path;
        ~Unlock()
        {
            if (!path.isEmpty())
                QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path});
        }
    } unlock;
    if (trouble == FolderTrouble::Immutable) {
        if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), folder}) != 0)
            QSKIP("chattr +i does not work on this file system");
        unlock.path = folder;
    }
    const QStringList before = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    ErrorReport report;
    answerErrorMessage(report);
    save(*m_form, folder, [&] {
        if (trouble == FolderTrouble::Vanished)
            QVERIFY(QDir(folder).removeRecursively());
    });

    QVERIFY2(report.number > 0, qPrintable(report.text));
    QVERIFY2(report.text.contains(QDir::toNativeSeparators(folder)), qPrintable(report.text));
    if (trouble == FolderTrouble::Vanished) {
        QVERIFY(!QFileInfo::exists(folder));
    } else {
        QCOMPARE(dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("the old tile"));
    }
    QVERIFY(m_form->tempooo()->picture().isNull());
    QVERIFY(m_form->isVisible());
    QVERIFY(backup::keptSets(folder).value().isEmpty());
}

void TestForm1::quit_data()
{
    QTest::addColumn<bool>("useDialogs");
    QTest::addColumn<bool>("byFrame");
    QTest::newRow("Quit at start") << false << false;
    QTest::newRow("Quit after both dialogs") << true << false;
    QTest::newRow("frame close after both dialogs") << true << true;
}

void TestForm1::quit()
{
    QFETCH(bool, useDialogs);
    QFETCH(bool, byFrame);
    if (useDialogs) {
        picture(QStringLiteral("picture.png"), 800, 600);
        load(*m_form, m_dir->path(), QStringLiteral("picture.png"));
        const QString folder = m_dir->filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkdir(folder));
        save(*m_form, folder);
        QVERIFY(m_form->fileSelectDialog() && m_form->saveImageDialog());
    }

    Form1 *form = m_form.get();
    QTimer::singleShot(0, form, [form, byFrame] {
        if (byFrame)
            form->windowHandle()->close();
        else
            QTest::mouseClick(form->cmdQuit(), Qt::LeftButton);
    });
    // Should the application not end, this ends the loop with a code the test rejects.
    QCOMPARE(runApplication(10000), 0);

    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget *window : windows)
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
}

void TestForm1::accessibleNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("Xpress1") << QStringLiteral("Picture");
    QTest::newRow("tempooo") << QStringLiteral("Last tile written");
    QTest::newRow("cmdSHow") << QStringLiteral("Load Image");
    QTest::newRow("btnSaveImage") << QStringLiteral("Save to Directory....");
    QTest::newRow("cmdQuit") << QStringLiteral("Quit");
    QTest::newRow("Label1") << QStringLiteral("Mirelo - CS Background Changer");
    QTest::newRow("btnKeptBackgrounds") << QStringLiteral("Kept backgrounds...");
    QTest::newRow("lblFramingNote") << QStringLiteral("Framing note");
    QTest::newRow("lblStatus") << QStringLiteral("Save status");
    QTest::newRow("cmdCancel") << QStringLiteral("Cancel");
    QTest::newRow("prgWork") << QStringLiteral("Progress");
    QTest::newRow("lblSize") << QStringLiteral("Size");
    QTest::newRow("cboSize") << QStringLiteral("Size");
    QTest::newRow("chkShowMenu") << QStringLiteral("Show the game's menu");
    QTest::newRow("lblMenuNote") << QStringLiteral("The menu is drawn approximately.");
}

void TestForm1::accessibleNames()
{
    QFETCH(QString, name);
    const auto *control = m_form->findChild<QWidget *>(QLatin1String(QTest::currentDataTag()));
    QVERIFY(control);
    QCOMPARE(control->accessibleName(), name);
    QCOMPARE(test::controlsWithoutAccessibleName(m_form.get()), QStringList());
}

void TestForm1::openPictureAtStart_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("error");
    QTest::newRow("picture") << QStringLiteral("picture.png") << 0;
    QTest::newRow("no such file") << QStringLiteral("missing.png") << int(ErrorCode::NotFound);
    QTest::newRow("not a picture") << QStringLiteral("notes.png") << int(ErrorCode::NotAPicture);
}

void TestForm1::openPictureAtStart()
{
    QFETCH(QString, name);
    QFETCH(int, error);
    const QImage source = test::gradientImage(1024, 768);
    test::saveImage(source, m_dir->filePath(QStringLiteral("picture.png")));
    QFile notes(m_dir->filePath(QStringLiteral("notes.png")));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("just some words, no picture\n");
    notes.close();
    const QString path = m_dir->filePath(name);

    // What the program does with its argument: show the window, then load.
    ErrorReport report;
    if (error)
        answerErrorMessage(report);
    m_form->openPicture(path);
    waitForWork(*m_form);
    if (error) {
        QCOMPARE(report.number, error);
        QVERIFY2(report.text.contains(QDir::toNativeSeparators(path)), qPrintable(report.text));
        QVERIFY(m_form->framedPicture().isNull());
        QVERIFY(m_form->strImagePath().isEmpty());
        QVERIFY(m_form->isVisible());
    } else {
        QCOMPARE(m_form->strImagePath(), path);
        QCOMPARE(m_form->framedPicture().size(), QSize(800, 600));
    }
    // No dialog was needed to get there.
    QVERIFY(!m_form->fileSelectDialog());
}

void TestForm1::drop_data()
{
    QTest::addColumn<QStringList>("urls");
    QTest::addColumn<QByteArray>("imageType"); // image data of a.png offered as that type, if any
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("told"); // the name of the message the drop shows, if any

    const QString a = QStringLiteral("file:a.png");
    const QString b = QStringLiteral("file:b.png");
    const QString web = QStringLiteral("https://example.org/a.png");
    const QByteArray none;
    QTest::newRow("one picture") << QStringList{a} << none << true << QStringLiteral("a.png") << 0
                                 << QString();
    QTest::newRow("several: the first is taken")
            << QStringList{b, a} << none << true << QStringLiteral("b.png") << 0 << QString();
    QTest::newRow("damaged picture") << QStringList{QStringLiteral("file:cut.png")} << none << true
                                     << QString() << int(ErrorCode::Damaged) << QString();
    QTest::newRow("web address") << QStringList{web} << none << true << QString() << 0
                                 << QStringLiteral("webAddressMessage");
    QTest::newRow("web address first")
            << QStringList{web, a} << none << true << QString() << 0 << QStringLiteral("webAddressMessage");
    QTest::newRow("a browser's image: its data, not its address")
            << QStringList{web} << QByteArray("image/png") << true << QStringLiteral("Pasted picture") << 0
            << QString();
    QTest::newRow("image data of another type") << QStringList() << QByteArray("image/x-anything") << true
                                                << QStringLiteral("Pasted picture") << 0 << QString();
    QTest::newRow("folder") << QStringList{QStringLiteral("file:")} << none << false << QString() << 0
                            << QString();
    QTest::newRow("missing file") << QStringList{QStringLiteral("file:gone.png")} << none << false
                                  << QString() << 0 << QString();
    QTest::newRow("text, no address") << QStringList() << none << false << QString() << 0 << QString();
}

void TestForm1::drop()
{
    QFETCH(QStringList, urls);
    QFETCH(QByteArray, imageType);
    QFETCH(bool, accepted);
    QFETCH(QString, loaded);
    QFETCH(int, error);
    QFETCH(QString, told);
    picture(QStringLiteral("a.png"), 800, 600);
    picture(QStringLiteral("b.png"), 640, 480);
    QFile cut(m_dir->filePath(QStringLiteral("cut.png")));
    QVERIFY(cut.open(QIODevice::WriteOnly));
    cut.write(test::fileBytes(m_dir->filePath(QStringLiteral("a.png"))).left(200));
    cut.close();

    QMimeData data;
    data.setText(QStringLiteral("a.png"));
    QList<QUrl> list;
    for (const QString &url : std::as_const(urls))
        list.append(url.startsWith(QLatin1String("file:")) ? QUrl::fromLocalFile(m_dir->filePath(url.mid(5)))
                                                           : QUrl(url));
    if (!list.isEmpty())
        data.setUrls(list);
    if (!imageType.isEmpty())
        data.setData(QString::fromLatin1(imageType),
                     test::fileBytes(m_dir->filePath(QStringLiteral("a.png"))));

    // Onto the picture display, as a user drops it; the window takes it from there.
    QWidget *target = m_form->Xpress1();
    const QPointF at = QRectF(target->rect()).center();
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction | Qt::LinkAction, &data, Qt::LeftButton,
                          Qt::NoModifier);
    enter.setAccepted(false);
    QApplication::sendEvent(target, &enter);
    QCOMPARE(enter.isAccepted(), accepted);

    ErrorReport report;
    if (error)
        answerErrorMessage(report);
    QString message;
    if (!told.isEmpty())
        whenModal<QMessageBox>(
                [&message](QMessageBox *box) {
                    message = box->text();
                    box->button(QMessageBox::Ok)->click();
                },
                told);
    QDropEvent dropped(at, Qt::CopyAction | Qt::LinkAction, &data, Qt::LeftButton, Qt::NoModifier);
    dropped.setAccepted(false);
    QApplication::sendEvent(target, &dropped);
    QCOMPARE(dropped.isAccepted(), accepted);

    if (error) {
        QTRY_COMPARE(report.number, error);
        QVERIFY(m_form->framedPicture().isNull());
    } else if (!told.isEmpty()) {
        // Mirelo downloads nothing: it says so, and the window stays as it was.
        QTRY_VERIFY(!message.isEmpty());
        QVERIFY2(message.contains(QLatin1String("only pictures on this computer")), qPrintable(message));
        QVERIFY2(message.contains(QLatin1String("https://example.org/a.png")), qPrintable(message));
        QVERIFY(m_form->framedPicture().isNull());
    } else if (!loaded.isEmpty()) {
        const QString name = imageType.isEmpty() ? m_dir->filePath(loaded) : loaded;
        QTRY_COMPARE(m_form->pictureName(), name);
        waitForWork(*m_form);
        QCOMPARE(m_form->framedPicture().size(), QSize(800, 600));
        if (!imageType.isEmpty())
            QCOMPARE(pixelsOf(m_form->framedPicture()),
                     pixelsOf(framedFile(m_dir->filePath(QStringLiteral("a.png")), m_form->frame())));
    } else {
        QTest::qWait(50);
        QVERIFY(m_form->strImagePath().isEmpty());
        QVERIFY(m_form->framedPicture().isNull());
    }
}

void TestForm1::paste_data()
{
    QTest::addColumn<QString>("offered"); // "png", "jpeg", "files", "damaged", "text"
    QTest::addColumn<int>("error");
    QTest::newRow("PNG data") << "png" << 0;
    QTest::newRow("JPEG data") << "jpeg" << 0;
    QTest::newRow("a list of files: the first") << "files" << 0;
    QTest::newRow("damaged PNG data") << "damaged" << int(ErrorCode::Damaged);
    QTest::newRow("text only") << "text" << 0;
}

// Ctrl+V (and the display's "Paste") loads the picture on the clipboard, read as a file of it
// is, and named "Pasted picture" where messages would name the file.
void TestForm1::paste()
{
    QFETCH(QString, offered);
    QFETCH(int, error);
    const QString png = picture(QStringLiteral("a.png"), 1200, 900);
    const QString jpeg = m_dir->filePath(QStringLiteral("b.jpg"));
    QVERIFY(test::photoLike(1024, 768).save(jpeg, nullptr, 90));
    auto *data = new QMimeData;
    data->setText(QStringLiteral("a picture"));
    if (offered == QLatin1String("png"))
        data->setData(QStringLiteral("image/png"), test::fileBytes(png));
    else if (offered == QLatin1String("jpeg"))
        data->setData(QStringLiteral("image/jpeg"), test::fileBytes(jpeg));
    else if (offered == QLatin1String("files"))
        data->setUrls({QUrl::fromLocalFile(jpeg), QUrl::fromLocalFile(png)});
    else if (offered == QLatin1String("damaged"))
        data->setData(QStringLiteral("image/png"), test::fileBytes(png).left(300));
    QGuiApplication::clipboard()->setMimeData(data);

    ErrorReport report;
    if (error)
        answerErrorMessage(report);
    QString told;
    if (offered == QLatin1String("text"))
        whenModal<QMessageBox>(
                [&told](QMessageBox *box) {
                    told = box->text();
                    box->button(QMessageBox::Ok)->click();
                },
                QStringLiteral("pasteMessage"));
    QAction *paste = nullptr;
    for (QAction *action : m_form->Xpress1()->actions())
        if (action->text() == QLatin1String("Paste"))
            paste = action;
    QVERIFY(paste);
    QCOMPARE(m_form->Xpress1()->contextMenuPolicy(), Qt::ActionsContextMenu);
    QCOMPARE(paste->shortcut(), QKeySequence(QKeySequence::Paste));
    paste->trigger();
    waitForWork(*m_form);

    if (error) {
        QTRY_COMPARE(report.number, error);
        QVERIFY2(report.text.contains(QLatin1String("\"Pasted picture\"")), qPrintable(report.text));
        QVERIFY2(!report.text.contains(QDir::tempPath()), qPrintable(report.text));
        QVERIFY(m_form->framedPicture().isNull());
        return;
    }
    if (offered == QLatin1String("text")) {
        QTRY_VERIFY(!told.isEmpty());
        QVERIFY(m_form->framedPicture().isNull());
        return;
    }
    const QString file = offered == QLatin1String("png") ? png : jpeg;
    QTRY_VERIFY(!m_form->framedPicture().isNull());
    QCOMPARE(m_form->pictureName(),
             offered == QLatin1String("files") ? jpeg : QStringLiteral("Pasted picture"));
    // The same frame as the file itself gives.
    QCOMPARE(pixelsOf(m_form->framedPicture()), pixelsOf(framedFile(file, m_form->frame())));

    // Saved, a zoomed part of a pasted picture reads the picture again, finely enough.
    m_form->cboFraming()->setCurrentIndex(m_form->cboFraming()->findText(QStringLiteral("Fill")));
    m_form->cboScreen()->setCurrentIndex(m_form->cboScreen()->findData(QStringLiteral("4:3")));
    waitForWork(*m_form);
    m_form->Xpress1()->setFocus();
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(m_form->Xpress1(), Qt::Key_Plus);
    QCOMPARE(m_form->frame().zoom, 2.0);
    const QString folder = m_dir->filePath(QStringLiteral("background"));
    QVERIFY(QDir().mkdir(folder));
    save(*m_form, folder);
    QVERIFY(QFile::exists(QDir(folder).filePath(test::tileNames().front())));
}

namespace {

// Turns the wheel over the display at point by notches (negative: towards the player).
void turnWheel(QWidget *display, QPointF at, int notches)
{
    QWheelEvent wheel(at, display->mapToGlobal(at), QPoint(),
                      QPoint(0, notches * QWheelEvent::DefaultDeltasPerStep), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(display, &wheel);
}

} // namespace

// The wheel, + and - zoom Fill's part from 1 to 8 and no further, around the point under the
// pointer; Ctrl+0 goes back to 1; a new picture starts at 1, while a new screen keeps the zoom.
void TestForm1::zoomLimits()
{
    picture(QStringLiteral("wide.png"), 1600, 900);
    load(*m_form, m_dir->path(), QStringLiteral("wide.png"));
    m_form->cboScreen()->setCurrentIndex(m_form->cboScreen()->findData(QStringLiteral("16:9")));
    waitForWork(*m_form);
    ImageBox *display = m_form->Xpress1();
    const auto area = [&] { return framing::frameArea(QSize(1600, 900), m_form->frame()).source; };
    const QRect shown = display->shownArea();

    // Under Stretch the wheel zooms nothing.
    turnWheel(display, shown.center(), 3);
    QCOMPARE(m_form->frame().zoom, 1.0);

    m_form->cboFraming()->setCurrentIndex(m_form->cboFraming()->findText(QStringLiteral("Fill")));
    waitForWork(*m_form);
    QCOMPARE(area(), QRect(0, 0, 1600, 900));
    QVERIFY(m_form->lblFramingNote()->isHidden());
    // Four notches double it, around the point under the pointer: a quarter across, it stays there.
    const QPointF quarter(shown.left() + shown.width() / 4.0, shown.center().y());
    turnWheel(display, quarter, 4);
    QCOMPARE(m_form->frame().zoom, 2.0);
    QCOMPARE(area().size(), QSize(800, 450));
    QVERIFY2((area().topLeft() - QPoint(200, 225)).manhattanLength() <= 1,
             qPrintable(QStringLiteral("%1,%2").arg(area().left()).arg(area().top())));
    // An 800 × 450 part makes an 800 × 600 frame that the game stretches: the band says it will
    // look soft.
    QVERIFY(m_form->lblFramingNote()->isVisible());
    QCOMPARE(m_form->lblFramingNote()->toolTip(),
             QStringLiteral("The part chosen is smaller than the screen: it will look soft."));
    waitForWork(*m_form);
    // No further than 8, and no lower than 1.
    turnWheel(display, shown.center(), 30);
    QCOMPARE(m_form->frame().zoom, 8.0);
    QCOMPARE(area().size(), QSize(201, 113));
    QVERIFY(QRect(0, 0, 1600, 900).contains(area()));
    turnWheel(display, shown.center(), -30);
    QCOMPARE(m_form->frame().zoom, 1.0);
    QCOMPARE(area(), QRect(0, 0, 1600, 900));
    QVERIFY(m_form->lblFramingNote()->isHidden());

    // + and - around the part's centre, Ctrl+0 back to the whole.
    display->setFocus();
    for (int i = 0; i < 8; ++i)
        QTest::keyClick(display, Qt::Key_Plus);
    QCOMPARE(m_form->frame().zoom, 4.0);
    QCOMPARE(area(), QRect(600, 338, 400, 225));
    QTest::keyClick(display, Qt::Key_Minus);
    QVERIFY(m_form->frame().zoom < 4.0);
    QTest::keyClick(display, Qt::Key_Right);
    QTest::keyClick(display, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(m_form->frame().zoom, 1.0);
    QCOMPARE(area(), QRect(0, 0, 1600, 900));
    waitForWork(*m_form);

    // Another screen keeps the zoom and the part's centre, the part kept inside the picture.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(display, Qt::Key_Plus);
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(display, Qt::Key_Left);
    const QPoint centre = area().center();
    m_form->cboScreen()->setCurrentIndex(m_form->cboScreen()->findData(QStringLiteral("4:3")));
    waitForWork(*m_form);
    QCOMPARE(m_form->frame().zoom, 2.0);
    QCOMPARE(area().size(), QSize(600, 450));
    QVERIFY2((area().center() - centre).manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1,%2").arg(area().center().x()).arg(area().center().y())));
    // The full-quality frame shown is that part's.
    QCOMPARE(pixelsOf(m_form->framedPicture()),
             pixelsOf(framing::framePicture(imaging::Picture::fromImage(test::gradientImage(1600, 900)),
                                            m_form->frame(), background::kBackgroundSize)
                              .value()));

    // A new picture starts whole again.
    load(*m_form, m_dir->path(), QStringLiteral("wide.png"));
    QCOMPARE(m_form->frame().zoom, 1.0);
    QCOMPARE(area(), QRect(200, 0, 1200, 900));
}

void TestForm1::zoomedSaveIsThePart_data()
{
    QTest::addColumn<int>("notches");
    QTest::addColumn<QPointF>("at"); // where the pointer stands, in fractions of the display's picture
    QTest::addColumn<bool>("soft");  // the part has fewer pixels than the frame
    QTest::newRow("2, centred") << 4 << QPointF(0.5, 0.5) << false;
    QTest::newRow("8, at the top left corner") << 12 << QPointF(0.05, 0.05) << true;
    QTest::newRow("about 3.4, low right") << 7 << QPointF(0.8, 0.7) << false;
}

// Saved, the zoomed part comes from the whole picture, not from the copy decoded for the display:
// the tiles show the part cut from the picture and resized.
void TestForm1::zoomedSaveIsThePart()
{
    QFETCH(int, notches);
    QFETCH(QPointF, at);
    QFETCH(bool, soft);
    // So wide that the display's copy is decoded at half the size.
    const QString path = m_dir->filePath(QStringLiteral("photo.jpg"));
    QVERIFY(test::photoLike(6400, 2400).save(path, nullptr, 92));
    load(*m_form, m_dir->path(), QStringLiteral("photo.jpg"));
    m_form->cboFraming()->setCurrentIndex(m_form->cboFraming()->findText(QStringLiteral("Fill")));
    m_form->cboScreen()->setCurrentIndex(m_form->cboScreen()->findData(QStringLiteral("4:3")));
    waitForWork(*m_form);
    const QRect shown = m_form->Xpress1()->shownArea();
    turnWheel(m_form->Xpress1(),
              QPointF(shown.left() + at.x() * shown.width(), shown.top() + at.y() * shown.height()), notches);
    waitForWork(*m_form);
    const QString folder = m_dir->filePath(QStringLiteral("background"));
    QVERIFY(QDir().mkdir(folder));
    save(*m_form, folder);

    const QImage source = pixelsOf(imaging::Picture::load(path).value());
    const QRect part = framing::frameArea(source.size(), m_form->frame()).source;
    QVERIFY2(part.width() <= 3200 / framing::steppedZoom(1, notches) + 1,
             qPrintable(QString::number(part.width())));
    const QImage expected =
            source.copy(part).scaled(800, 600, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage saved(800, 600, QImage::Format_RGB32);
    QPainter painter(&saved);
    for (const background::Tile &tile : background::tiles()) {
        const auto written = imaging::Picture::load(QDir(folder).filePath(tile.fileName()));
        QVERIFY(written);
        painter.drawImage(tile.area.topLeft(), pixelsOf(written.value()));
    }
    painter.end();
    const auto third = [](const QImage &image) {
        return image.scaled(image.size() / 3, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const double quality = test::psnr(third(saved), third(expected));
    QVERIFY2(quality >= 30.0, qPrintable(QStringLiteral("PSNR %1 dB").arg(quality)));
    // Sharp, too, at full size: a part taken from the display's copy, decoded at half the size,
    // comes to 30 dB at zoom 8.
    const double whole = test::psnr(saved, expected);
    QVERIFY2(whole >= 38.0, qPrintable(QString::number(whole)));
    // Only a part with fewer pixels than the frame is said to look soft.
    QCOMPARE(m_form->lblFramingNote()->isVisible(), soft);
}

void TestForm1::shortcuts_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("opens");
    QTest::newRow("Ctrl+O: Load Image") << int(Qt::Key_O) << QStringLiteral("frm_FileSelect");
    QTest::newRow("Ctrl+S: Save to Directory....") << int(Qt::Key_S) << QStringLiteral("frmSaveImage");
    QTest::newRow("Ctrl+Q: Quit") << int(Qt::Key_Q) << QString();
}

void TestForm1::shortcuts()
{
    QFETCH(int, key);
    QFETCH(QString, opens);
    m_form->openPicture(picture(QStringLiteral("picture.png"), 800, 600));
    waitForWork(*m_form);
    QCOMPARE(m_form->framedPicture().size(), QSize(800, 600));
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    // Shortcuts, not access keys: the captions keep no marks.
    for (const QPushButton *button : {m_form->cmdSHow(), m_form->btnSaveImage(), m_form->cmdQuit()})
        QVERIFY2(!button->text().contains(QLatin1Char('&')), qPrintable(button->text()));

    Form1 *form = m_form.get();
    if (!opens.isEmpty()) {
        QString shown;
        whenModal<QDialog>([&](QDialog *dialog) {
            shown = dialog->objectName();
            dialog->reject();
        });
        QTest::keyClick(form, Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(shown, opens);
        QCOMPARE(m_form->strImagePath(), m_dir->filePath(QStringLiteral("picture.png")));
        return;
    }
    QTimer::singleShot(0, form, [form, key] { QTest::keyClick(form, Qt::Key(key), Qt::ControlModifier); });
    QCOMPARE(runApplication(10000), 0);
    QVERIFY(!form->isVisible());
}

void TestForm1::framingChoices()
{
    QComboBox *framingBox = m_form->cboFraming();
    QComboBox *screenBox = m_form->cboScreen();
    QStringList framings;
    for (int i = 0; i < framingBox->count(); ++i)
        framings.append(framingBox->itemText(i));
    QCOMPARE(framings, QStringList({"Stretch", "Fill", "Fit"}));
    QCOMPARE(framingBox->currentText(), QStringLiteral("Stretch"));

    // The exact shape of the offscreen platform's screen, whatever it is.
    const QSize screen = m_form->screen()->size();
    const QString thisScreen = framing::exactShape(screen).toString();
    QStringList shapes;
    for (int i = 0; i < screenBox->count(); ++i)
        shapes.append(screenBox->itemText(i));
    QStringList expected{"4:3", "5:4", "16:10", "16:9", "21:9"};
    if (!expected.contains(thisScreen))
        expected.append(thisScreen); // the exact shape joins the usual ones
    expected[expected.indexOf(thisScreen)] += QStringLiteral(" (this screen)");
    QCOMPARE(shapes, expected);
    QCOMPARE(screenBox->currentText(), thisScreen + QStringLiteral(" (this screen)"));

    // Assistive tools name a combo box by its buddy label.
    for (const auto &[name, box] : {std::pair{"Framing", framingBox}, std::pair{"Screen", screenBox},
                                    std::pair{"Size", m_form->cboSize()}}) {
        const auto labels = m_form->findChildren<QLabel *>();
        const auto buddy =
                std::find_if(labels.begin(), labels.end(), [&](QLabel *l) { return l->buddy() == box; });
        QVERIFY(buddy != labels.end());
        QCOMPARE((*buddy)->text(), QLatin1String(name));
        QCOMPARE(box->accessibleName(), QLatin1String(name));
        // The list that drops down is a window of its own, which a screen reader announces by
        // its own name.
        box->showPopup();
        QTRY_VERIFY(box->view()->isVisible());
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(box->view());
        QVERIFY(list);
        QCOMPARE(list->text(QAccessible::Name), QLatin1String(name));
        box->hidePopup();
    }
}

void TestForm1::displayShowsEachFraming_data()
{
    QTest::addColumn<QString>("framingName");
    QTest::addColumn<QString>("screen");
    QTest::newRow("stretch on 4:3, as before") << "Stretch"
                                               << "4:3";
    QTest::newRow("stretch on 16:9") << "Stretch"
                                     << "16:9";
    QTest::newRow("fill on 4:3") << "Fill"
                                 << "4:3";
    QTest::newRow("fill on 21:9") << "Fill"
                                  << "21:9";
    QTest::newRow("fit on 4:3") << "Fit"
                                << "4:3";
    QTest::newRow("fit on 5:4") << "Fit"
                                << "5:4";
}

// The display holds the frame the game will get and shows it at the screen's shape; a change of
// choice shows at once, from the picture already decoded.
void TestForm1::displayShowsEachFraming()
{
    QFETCH(QString, framingName);
    QFETCH(QString, screen);
    const QString path =
            test::saveImage(test::photoLike(1600, 900), m_dir->filePath(QStringLiteral("picture.png")));
    load(*m_form, m_dir->path(), QStringLiteral("picture.png"));
    const QImage stretched = pixelsOf(m_form->framedPicture());
    // Nothing below reads the file again.
    QVERIFY(QFile::remove(path));

    QComboBox *screenBox = m_form->cboScreen();
    screenBox->setCurrentIndex(screenBox->findData(screen));
    m_form->cboFraming()->setCurrentIndex(m_form->cboFraming()->findText(framingName));
    waitForWork(*m_form);

    const framing::Frame frame{
            *framing::parseFraming(framingName), *framing::parseScreenShape(screen), {0.5, 0.5}};
    QCOMPARE(m_form->frame().framing, frame.framing);
    QCOMPARE(m_form->frame().screen, frame.screen);
    const auto expected = framing::framePicture(imaging::Picture::fromImage(test::photoLike(1600, 900)),
                                                frame, background::kBackgroundSize);
    QVERIFY(expected);
    const QImage shown = pixelsOf(m_form->framedPicture());
    QCOMPARE(shown.size(), QSize(800, 600));
    QCOMPARE(shown, pixelsOf(expected.value()));
    if (frame.framing == framing::Framing::Stretch)
        QCOMPARE(shown, stretched);
    // The display shows the player's screen composed from that frame, at the screen's shape: here
    // by the stock layout, since no game is found.
    gameview::TileSource tiles;
    tiles.overlayClassicFrame(shown);
    const QSize screenSize(qRound(600 * frame.screen.ratio()), 600);
    QCOMPARE(pixelsOf(m_form->Xpress1()->picture()).convertToFormat(QImage::Format_RGB32),
             gameview::composeScreen(gameview::stockLayout(), screenSize, tiles));

    // On screen the frame has the screen's shape, as large as the display allows.
    const QRect area = m_form->Xpress1()->shownArea();
    const QRect inside = m_form->Xpress1()->contentsRect();
    QVERIFY(inside.contains(area));
    QVERIFY(area.width() >= inside.width() - 1 || area.height() >= inside.height() - 1);
    QVERIFY(qAbs(area.width() - area.height() * frame.screen.ratio()) <= frame.screen.ratio() + 1);
    const QImage grabbed = m_form->Xpress1()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint centre = area.center();
    const QImage scaled = shown.scaled(area.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QColor onScreen = grabbed.pixelColor(centre);
    const QColor inFrame = scaled.pixelColor(centre - area.topLeft());
    QVERIFY2(qAbs(onScreen.red() - inFrame.red()) <= 12 && qAbs(onScreen.green() - inFrame.green()) <= 12,
             qPrintable(onScreen.name() + QLatin1Char(' ') + inFrame.name()));
}

void TestForm1::dragMovesFillsArea()
{
    picture(QStringLiteral("wide.png"), 1600, 900);
    picture(QStringLiteral("tall.png"), 900, 1600);
    load(*m_form, m_dir->path(), QStringLiteral("wide.png"));
    m_form->cboScreen()->setCurrentIndex(m_form->cboScreen()->findData(QStringLiteral("4:3")));
    waitForWork(*m_form);
    ImageBox *display = m_form->Xpress1();
    const QPoint centre = display->shownArea().center();
    const auto drag = [&](QPoint by) {
        QTest::mousePress(display, Qt::LeftButton, {}, centre);
        QTest::mouseMove(display, centre + by / 2);
        QTest::mouseMove(display, centre + by);
        QTest::mouseRelease(display, Qt::LeftButton, {}, centre + by);
        waitForWork(*m_form);
    };
    const auto sourceArea = [&] { return framing::frameArea(QSize(1600, 900), m_form->frame()).source; };

    // With Stretch there is nothing to move.
    const QImage stretched = pixelsOf(display->picture());
    drag(QPoint(-100, 0));
    QCOMPARE(pixelsOf(display->picture()), stretched);

    m_form->cboFraming()->setCurrentIndex(m_form->cboFraming()->findText(QStringLiteral("Fill")));
    waitForWork(*m_form);
    QCOMPARE(sourceArea(), QRect(200, 0, 1200, 900));
    const QImage centred = pixelsOf(display->picture());
    // Dragging the picture left shows more of its right: the picture follows the pointer.
    const int shownWidth = display->shownArea().width();
    drag(QPoint(-shownWidth / 12, 0));
    QVERIFY2(qAbs(sourceArea().left() - 300) <= 4, qPrintable(QString::number(sourceArea().left())));
    QVERIFY(pixelsOf(display->picture()) != centred);
    QCOMPARE(pixelsOf(display->picture()),
             pixelsOf(framing::framePicture(imaging::Picture::fromImage(test::gradientImage(1600, 900)),
                                            m_form->frame(), background::kBackgroundSize)
                              .value()));
    // However far it is dragged, the area stays within the picture; up and down it cannot go.
    drag(QPoint(-shownWidth * 3, shownWidth));
    QCOMPARE(sourceArea(), QRect(400, 0, 1200, 900));
    drag(QPoint(shownWidth, 0));
    QCOMPARE(sourceArea(), QRect(0, 0, 1200, 900));

    // The arrow keys move it too while the display has the focus, a twentieth of the area a step,
    // the way a drag in their direction does: Left shows more of the picture's right.
    display->setFocus();
    QTest::keyClick(display, Qt::Key_Left);
    QTest::keyClick(display, Qt::Key_Left);
    QCOMPARE(sourceArea(), QRect(120, 0, 1200, 900));
    QTest::keyClick(display, Qt::Key_Right);
    QCOMPARE(sourceArea(), QRect(60, 0, 1200, 900));
    QTest::keyClick(display, Qt::Key_Down);
    QCOMPARE(sourceArea(), QRect(60, 0, 1200, 900));

    // A new picture starts centred.
    load(*m_form, m_dir->path(), QStringLiteral("wide.png"));
    QCOMPARE(sourceArea(), QRect(200, 0, 1200, 900));

    // Up and down likewise: Up shows more of the picture's bottom, as a drag upwards does.
    load(*m_form, m_dir->path(), QStringLiteral("tall.png"));
    const auto top = [&] { return framing::frameArea(QSize(900, 1600), m_form->frame()).source.top(); };
    const int centredTop = top();
    display->setFocus();
    QTest::keyClick(display, Qt::Key_Up);
    QVERIFY2(top() > centredTop, qPrintable(QString::number(top())));
    QTest::keyClick(display, Qt::Key_Down);
    QTest::keyClick(display, Qt::Key_Down);
    QVERIFY2(top() < centredTop, qPrintable(QString::number(top())));
}

void TestForm1::choicesAreRemembered()
{
    m_form->cboFraming()->setCurrentIndex(m_form->cboFraming()->findText(QStringLiteral("Fit")));
    m_form->cboScreen()->setCurrentIndex(m_form->cboScreen()->findData(QStringLiteral("21:9")));
    m_form.reset();

    Form1 next;
    QCOMPARE(next.cboFraming()->currentText(), QStringLiteral("Fit"));
    QCOMPARE(next.cboScreen()->currentData().toString(), QStringLiteral("21:9"));
    QCOMPARE(next.frame().framing, framing::Framing::Fit);
    QCOMPARE(next.Xpress1()->shownShape(), QSize(21, 9));

    // A setting that names no listed shape leaves the choice to the screen Mirelo runs on.
    QSettings().setValue(QStringLiteral("frame/screen"), QStringLiteral("nonsense"));
    Form1 third;
    QVERIFY(third.cboScreen()->currentText().endsWith(QLatin1String("(this screen)")));
}

void TestForm1::savedTilesMatchAReferenceCrop_data()
{
    QTest::addColumn<QString>("framingName");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("focusRight");
    QTest::addColumn<QRect>("crop");   // of the 1920 × 1080 picture
    QTest::addColumn<QRect>("placed"); // the crop's place on a black canvas, before the resize
    QTest::addColumn<QSize>("canvas");
    QTest::newRow("fill on 16:9") << "Fill"
                                  << "16:9" << false << QRect(0, 0, 1920, 1080) << QRect(0, 0, 1920, 1080)
                                  << QSize(1920, 1080);
    QTest::newRow("fit on 4:3") << "Fit"
                                << "4:3" << false << QRect(0, 0, 1920, 1080) << QRect(0, 180, 1920, 1080)
                                << QSize(1920, 1440);
    QTest::newRow("fill on 4:3, focus at the right edge")
            << "Fill"
            << "4:3" << true << QRect(480, 0, 1440, 1080) << QRect(0, 0, 1440, 1080) << QSize(1440, 1080);
}

// The tiles saved are those a plain crop-and-resize (or pad-and-resize) of the picture gives.
void TestForm1::savedTilesMatchAReferenceCrop()
{
    QFETCH(QString, framingName);
    QFETCH(QString, screen);
    QFETCH(bool, focusRight);
    QFETCH(QRect, crop);
    QFETCH(QRect, placed);
    QFETCH(QSize, canvas);
    const QString path = m_dir->filePath(QStringLiteral("picture.jpg"));
    QVERIFY(test::photoLike(1920, 1080).save(path, nullptr, 95));
    // The reference starts from every pixel of the file as decoded.
    const QImage source = pixelsOf(imaging::Picture::load(path).value());
    load(*m_form, m_dir->path(), QStringLiteral("picture.jpg"));
    m_form->cboFraming()->setCurrentIndex(m_form->cboFraming()->findText(framingName));
    m_form->cboScreen()->setCurrentIndex(m_form->cboScreen()->findData(screen));
    if (focusRight) {
        m_form->Xpress1()->setFocus();
        for (int i = 0; i < 30; ++i)
            QTest::keyClick(m_form->Xpress1(), Qt::Key_Left);
    }
    const QString folder = m_dir->filePath(QStringLiteral("background"));
    QVERIFY(QDir().mkdir(folder));
    save(*m_form, folder);

    QImage padded(canvas, QImage::Format_RGB32);
    padded.fill(Qt::black);
    QPainter(&padded).drawImage(placed.topLeft(), source.copy(crop));
    const QImage reference = imaging::Picture::fromImage(padded).resized(QSize(800, 600)).value().toImage();
    QImage saved(800, 600, QImage::Format_RGB32);
    QPainter painter(&saved);
    for (const background::Tile &tile : background::tiles()) {
        const auto written = imaging::Picture::load(QDir(folder).filePath(tile.fileName()));
        QVERIFY(written);
        painter.drawImage(tile.area.topLeft(), pixelsOf(written.value()));
    }
    painter.end();
    const double quality = test::psnr(saved, reference);
    QVERIFY2(quality >= 35.0, qPrintable(QStringLiteral("PSNR %1 dB").arg(quality)));
}

namespace {

// A JPEG so large that the frame chosen at first (Stretch) takes the decoder's 1/4 scale while
// Fill 16:9 needs its 1/2 scale.
QString largeJpeg(const QString &path)
{
    return test::photoLike(5200, 3900).save(path, nullptr, 90) ? path : QString();
}

// The tiles saved in folder, put together as the frame they were cut from.
QImage savedFrame(const QString &folder)
{
    QImage saved(800, 600, QImage::Format_RGB32);
    saved.fill(Qt::magenta);
    QPainter painter(&saved);
    for (const background::Tile &tile : background::tiles()) {
        const auto written = imaging::Picture::load(QDir(folder).filePath(tile.fileName()));
        if (written)
            painter.drawImage(tile.area.topLeft(), pixelsOf(written.value()));
    }
    return saved;
}

} // namespace

void TestForm1::largePictureShowsItsFrameThenDecodesFiner()
{
    const QString path = largeJpeg(m_dir->filePath(QStringLiteral("large.jpg")));
    QVERIFY(!path.isEmpty());
    const QSize whole(5200, 3900), quarter(1300, 975), half(2600, 1950);
    QVERIFY(framing::decodedFinelyFor(quarter, whole, {m_form->frame()}, background::kBackgroundSize));
    QVERIFY(!framing::decodedFinelyFor(quarter, whole, framing::listedFrames(), background::kBackgroundSize));

    load(*m_form, m_dir->path(), QStringLiteral("large.jpg"));
    // On show as soon as the frame chosen is made, as the exporter makes it.
    QCOMPARE(pixelsOf(m_form->framedPicture()), pixelsOf(framedFile(path, m_form->frame())));
    // Then decoded as finely as every framing and screen offered needs.
    QTRY_VERIFY_WITH_TIMEOUT(!m_form->isRefining(), 30000);
    QCOMPARE(m_form->decodedSize(), half);
    // The frame on show is made from it along with it, quietly, so that a save writes what is on
    // show.
    QVERIFY(!m_form->isWorking());
    QCOMPARE(pixelsOf(m_form->framedPicture()),
             pixelsOf(framedFile(path, m_form->frame(), framing::listedFrames())));

    // A frame the first decode was too coarse for is framed from the finer one.
    m_form->cboFraming()->setCurrentIndex(m_form->cboFraming()->findText(QStringLiteral("Fill")));
    m_form->cboScreen()->setCurrentIndex(m_form->cboScreen()->findData(QStringLiteral("16:9")));
    waitForWork(*m_form);
    QCOMPARE(pixelsOf(m_form->framedPicture()),
             pixelsOf(framedFile(path, m_form->frame(), framing::listedFrames())));
}

void TestForm1::saveBeforeTheFinerDecodeIsAsFine()
{
    const QString path = largeJpeg(m_dir->filePath(QStringLiteral("large.jpg")));
    QVERIFY(!path.isEmpty());
    load(*m_form, m_dir->path(), QStringLiteral("large.jpg"));
    m_form->cboFraming()->setCurrentIndex(m_form->cboFraming()->findText(QStringLiteral("Fill")));
    m_form->cboScreen()->setCurrentIndex(m_form->cboScreen()->findData(QStringLiteral("16:9")));
    const framing::Frame chosen = m_form->frame();
    const QImage exported = pixelsOf(framedFile(path, chosen));
    // Framed from the first decode, made for Stretch, the frame differs.
    QVERIFY(exported != pixelsOf(framedFile(path, chosen, {framing::Frame{}})));

    // Saved at once: as the exporter writes it; or, when the finer decode arrived before the save
    // began, from that decode.
    const QString folder = m_dir->filePath(QStringLiteral("background"));
    QVERIFY(QDir().mkdir(folder));
    save(*m_form, folder);
    const QImage saved = savedFrame(folder);
    QVERIFY(saved == exported || saved == pixelsOf(framedFile(path, chosen, framing::listedFrames())));

    // The finer decode usually arrives first; the window's save of the picture as first decoded
    // reads it again as the exporter does.
    const auto first = framing::loadForFrames(path, {framing::Frame{}}, background::kBackgroundSize);
    QVERIFY(first);
    QCOMPARE(first.value().size(), QSize(1300, 975));
    const QString direct = m_dir->filePath(QStringLiteral("direct"));
    QVERIFY(QDir().mkdir(direct));
    const jobs::Written written =
            jobs::save(first.value(), QSize(5200, 3900), jobs::Source{path, false, {}}, chosen, direct, {});
    QVERIFY(!written.failure);
    QCOMPARE(savedFrame(direct), exported);
}

namespace {

// "Kept backgrounds...", answered once every picture of the list is made.
void keptBackgrounds(Form1 &form, const std::function<void(frmKeptBackgrounds *)> &answer)
{
    whenModal<frmKeptBackgrounds>([answer](frmKeptBackgrounds *dialog) {
        QTRY_VERIFY(dialog->picturesMade());
        answer(dialog);
    });
    QTRY_VERIFY_WITH_TIMEOUT(!form.searchingGames(), 30000);
    QTest::mouseClick(form.btnKeptBackgrounds(), Qt::LeftButton);
    // Bringing back writes on the worker, as a save does.
    waitForWork(form);
}

// Chooses the row and presses "Bring back", answering the question with Yes.
void bringBack(frmKeptBackgrounds *dialog, int row)
{
    dialog->lstBackgrounds()->setCurrentRow(row);
    whenModal<QMessageBox>([](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); },
                           QStringLiteral("bringBackQuestion"));
    QTest::mouseClick(dialog->btnBringBack(), Qt::LeftButton);
}

} // namespace

enum class KeptFolder { NothingSaved, GameFound, SavedElsewhere, BrowsedAfterASave };
Q_DECLARE_METATYPE(KeptFolder)

void TestForm1::keptBackgroundsFolder_data()
{
    QTest::addColumn<KeptFolder>("situation");
    QTest::newRow("nothing saved, no game") << KeptFolder::NothingSaved;
    QTest::newRow("a game found") << KeptFolder::GameFound;
    QTest::newRow("saved elsewhere before, a game found") << KeptFolder::SavedElsewhere;
    QTest::newRow("the save dialog left elsewhere") << KeptFolder::BrowsedAfterASave;
}

// The dialog is about the folder the save dialog would open at, and names it.
void TestForm1::keptBackgroundsFolder()
{
    QFETCH(KeptFolder, situation);
    QString expected = systemDriveRoot();
    if (situation != KeptFolder::NothingSaved) {
        const QString game =
                test::makeFakeGame(QDir(m_home->path()).filePath(QStringLiteral(".local/share/Steam")));
        expected = QDir::toNativeSeparators(QDir(game).filePath(QStringLiteral("resource/background")));
    }
    const QString elsewhere = m_dir->filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(elsewhere));
    if (situation == KeptFolder::SavedElsewhere) {
        Settings().setSaveFolder(QDir::toNativeSeparators(elsewhere));
        expected = QDir::toNativeSeparators(elsewhere);
    }
    // The game was made after the window opened: the window looks again, as when it is
    // activated after being left.
    m_form->searchGamesAgain();
    QTRY_VERIFY_WITH_TIMEOUT(!m_form->searchingGames(), 30000);
    if (situation == KeptFolder::BrowsedAfterASave) {
        picture(QStringLiteral("picture.png"), 800, 600);
        load(*m_form, m_dir->path(), QStringLiteral("picture.png"));
        whenModal<frmSaveImage>([&](frmSaveImage *dialog) {
            QVERIFY(dialog->Dir1()->setPath(elsewhere));
            QTest::mouseClick(dialog->btn_SaveCancel(), Qt::LeftButton);
        });
        QTest::mouseClick(m_form->btnSaveImage(), Qt::LeftButton);
        expected = QDir::toNativeSeparators(elsewhere);
    }
    QCOMPARE(m_form->keptBackgroundsFolder(), expected);

    QString named;
    keptBackgrounds(*m_form, [&](frmKeptBackgrounds *dialog) {
        named = dialog->lblFolder()->text();
        QTest::keyClick(dialog->lstBackgrounds(), Qt::Key_Escape);
    });
    QVERIFY2(named.contains(QLatin1Char('"') + expected + QLatin1Char('"')), qPrintable(named));
}

// "Kept backgrounds..." clicked while the games are looked for opens its dialog once the search
// ends, at the game it found; the window answers meanwhile with the busy pointer, and a second
// click does not open a second dialog.
void TestForm1::keptClickWaitsForTheSearch()
{
    const QString game =
            test::makeFakeGame(QDir(m_home->path()).filePath(QStringLiteral(".local/share/Steam")));
    const QString expected =
            QDir::toNativeSeparators(QDir(game).filePath(QStringLiteral("resource/background")));
    int opened = 0;
    QString named;
    const auto answer = [&](frmKeptBackgrounds *dialog) {
        ++opened;
        named = dialog->lblFolder()->text();
        QTest::keyClick(dialog->lstBackgrounds(), Qt::Key_Escape);
    };
    whenModal<frmKeptBackgrounds>(answer);
    whenModal<frmKeptBackgrounds>(answer);

    m_form->searchGamesAgain();
    QVERIFY(m_form->searchingGames());
    QTest::mouseClick(m_form->btnKeptBackgrounds(), Qt::LeftButton);
    QTest::mouseClick(m_form->btnKeptBackgrounds(), Qt::LeftButton);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::BusyCursor);

    QTRY_COMPARE_WITH_TIMEOUT(opened, 1, 30000);
    QVERIFY2(named.contains(QLatin1Char('"') + expected + QLatin1Char('"')), qPrintable(named));
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QTest::qWait(300);
    QCOMPARE(opened, 1);
    QVERIFY(!QApplication::overrideCursor() || QApplication::overrideCursor()->shape() != Qt::BusyCursor);
}

// A game installed while the player was in another window is found when they come back.
void TestForm1::findsAGameInstalledWhileLeft()
{
    QCOMPARE(m_form->keptBackgroundsFolder(), systemDriveRoot());
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    const QString game =
            test::makeFakeGame(QDir(m_home->path()).filePath(QStringLiteral(".local/share/Steam")));

    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    QTRY_COMPARE_WITH_TIMEOUT(
            m_form->keptBackgroundsFolder(),
            QDir::toNativeSeparators(QDir(game).filePath(QStringLiteral("resource/background"))), 30000);
}

// Three saves of different pictures into a game: the dialog lists the background now and three
// kept sets, the original marked; bringing the original back leaves the folder as it was.
void TestForm1::bringsBackTheOriginalOfTheGame()
{
    const QString game =
            test::makeFakeGame(QDir(m_home->path()).filePath(QStringLiteral(".local/share/Steam")));
    const QString background = QDir(game).filePath(QStringLiteral("resource/background"));
    test::writeFile(QDir(background).filePath(QStringLiteral("800_2_b_loading.tga")),
                    background::encodeTileSet(imaging::Picture::fromImage(test::gradientImage(800, 600, 3)))
                            .value()[5]
                            .value());
    const auto before = test::snapshot(background);
    for (int n = 1; n <= 3; ++n)
        test::saveImage(test::gradientImage(800, 600, 40 * n),
                        m_dir->filePath(QStringLiteral("picture%1.png").arg(n)));
    for (int n = 1; n <= 3; ++n) {
        load(*m_form, m_dir->path(), QStringLiteral("picture%1.png").arg(n));
        save(*m_form, background);
    }
    QCOMPARE(backup::keptSets(background).value().size(), 3);
    const QString now =
            test::fileBytes(QDir(background).filePath(QStringLiteral("800_1_a_loading.tga"))).toHex();

    QStringList texts;
    keptBackgrounds(*m_form, [&](frmKeptBackgrounds *dialog) {
        texts = test::itemTexts(dialog->lstBackgrounds());
        bringBack(dialog, 1);
    });
    QCOMPARE(texts.size(), 4);
    QCOMPARE(texts.at(0), QStringLiteral("Now in the game"));
    // The original right after the background now, in view without scrolling.
    for (int row = 1; row < 4; ++row)
        QCOMPARE(texts.at(row).contains(QLatin1String("\nThe original")), row == 1);
    QVERIFY2(texts.at(1).endsWith(QLatin1String("\nThe original\n11 tiles missing")),
             qPrintable(texts.at(1)));
    QCOMPARE(test::snapshot(background), before);
    // Bringing back is a save: what it replaced is kept, newest.
    const auto sets = backup::keptSets(background).value();
    QCOMPARE(sets.size(), 4);
    const auto newest = backup::readKeptFiles(sets.first()).value();
    QCOMPARE(newest.value(background::tiles()[0].fileName()).value_or(QByteArray()).toHex(), now);
}

// Bringing back the newest kept set from the window does what mirelo-export --restore does.
void TestForm1::bringingBackEqualsTheExportersRestore()
{
    const QString inWindow = m_dir->filePath(QStringLiteral("window"));
    const QString byExporter = m_dir->filePath(QStringLiteral("exporter"));
    for (const QString &folder : {inWindow, byExporter}) {
        QVERIFY(QDir().mkpath(folder));
        test::writeFile(QDir(folder).filePath(QStringLiteral("800_3_d_loading.tga")), "the game's own");
        test::writeFile(QDir(folder).filePath(QStringLiteral("readme.txt")), "not a tile");
    }
    for (int n = 1; n <= 3; ++n) {
        const QString picture = test::saveImage(test::gradientImage(800, 600, 40 * n),
                                                m_dir->filePath(QStringLiteral("picture%1.png").arg(n)));
        QVERIFY(backup::savePicture(test::loadBackground(picture).value(), {}, inWindow));
        QCOMPARE(QProcess::execute(QStringLiteral(MIRELO_EXPORT_BINARY), {picture, byExporter}), 0);
    }
    QCOMPARE(test::snapshot(inWindow), test::snapshot(byExporter));

    Settings().setSaveFolder(QDir::toNativeSeparators(inWindow));
    // Row 2: the newest, after the background now and the original.
    keptBackgrounds(*m_form, [](frmKeptBackgrounds *dialog) { bringBack(dialog, 2); });
    QCOMPARE(QProcess::execute(QStringLiteral(MIRELO_EXPORT_BINARY),
                               {QStringLiteral("--restore"), byExporter}),
             0);
    QCOMPARE(test::snapshot(inWindow), test::snapshot(byExporter));
    QProcess listing;
    listing.start(QStringLiteral(MIRELO_EXPORT_BINARY), {QStringLiteral("--backups"), byExporter});
    QVERIFY(listing.waitForFinished());
    // The same sets, newest first: the same number of tiles in each, the same one the original.
    QStringList listed =
            QString::fromUtf8(listing.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    listed.removeFirst();
    QStringList kept;
    const auto sets = backup::keptSets(inWindow);
    for (const backup::KeptSet &set : sets.value())
        kept.append(QStringLiteral("%1 of 12 tiles%2")
                            .arg(set.fileCount)
                            .arg(set.original ? ", the original" : ""));
    QCOMPARE(listed.size(), kept.size());
    for (qsizetype i = 0; i < listed.size(); ++i)
        QVERIFY2(listed.at(i).contains(kept.at(i)), qPrintable(listed.at(i)));
}

// "Open" shows a kept set in the display, to be framed again or saved elsewhere.
void TestForm1::opensAKeptSet()
{
    const QString folder = m_dir->filePath(QStringLiteral("background"));
    QVERIFY(QDir().mkpath(folder));
    const imaging::Picture first = imaging::Picture::fromImage(test::gradientImage(800, 600, 5));
    QVERIFY(test::writeTiles(first, folder));
    for (int n = 1; n <= 2; ++n)
        QVERIFY(backup::savePicture(imaging::Picture::fromImage(test::gradientImage(800, 600, 40 * n)), {},
                                    folder));
    Settings().setSaveFolder(QDir::toNativeSeparators(folder));

    const QString original = backup::keptSets(folder).value().last().path;
    keptBackgrounds(*m_form, [](frmKeptBackgrounds *dialog) {
        dialog->lstBackgrounds()->setCurrentRow(1);
        QTest::mouseClick(dialog->btnOpen(), Qt::LeftButton);
    });
    waitForWork(*m_form);
    QCOMPARE(pixelsOf(m_form->framedPicture()), pixelsOf(first));
    QCOMPARE(QFileInfo(m_form->strImagePath()).path(), original);
    QCOMPARE(backup::keptSets(folder).value().size(), 2);
}

// A background put together from its tiles is saved as it was, whatever the framing choices
// say; they show that they do not apply to it, and apply again to the next picture.
void TestForm1::tileSetIsItsOwnFrame()
{
    const QString set = m_dir->filePath(QStringLiteral("set"));
    QVERIFY(QDir().mkdir(set));
    QVERIFY(test::writeTiles(imaging::Picture::fromImage(test::photoLike(800, 600)), set));
    m_form->cboFraming()->setCurrentIndex(m_form->cboFraming()->findText(QStringLiteral("Fill")));
    m_form->cboScreen()->setCurrentIndex(m_form->cboScreen()->findData(QStringLiteral("16:9")));
    whenModal<QMessageBox>([](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); },
                           QStringLiteral("wholeBackgroundQuestion"));
    load(*m_form, set, QStringLiteral("800_1_a_loading.tga"));

    QVERIFY(!m_form->cboFraming()->isEnabled());
    QVERIFY(!m_form->cboScreen()->isEnabled());
    QVERIFY(m_form->lblFramingNote()->isVisible());
    QVERIFY2(m_form->lblFramingNote()->toolTip().contains(QLatin1String("put together from its tiles")),
             qPrintable(m_form->lblFramingNote()->toolTip()));
    const QString again = m_dir->filePath(QStringLiteral("again"));
    QVERIFY(QDir().mkdir(again));
    save(*m_form, again);
    for (const auto &tile : background::tiles())
        QVERIFY2(test::fileBytes(QDir(again).filePath(tile.fileName())) ==
                         test::fileBytes(QDir(set).filePath(tile.fileName())),
                 qPrintable(tile.fileName()));

    picture(QStringLiteral("wide.png"), 1600, 900);
    load(*m_form, m_dir->path(), QStringLiteral("wide.png"));
    QVERIFY(m_form->cboFraming()->isEnabled());
    QVERIFY(m_form->cboScreen()->isEnabled());
    QVERIFY(m_form->lblFramingNote()->isHidden());
}

// With Stretch, a picture of another shape than the screen's gets a one-line hint, which goes
// when a choice keeps the shape; both choices explain themselves in a tooltip.
void TestForm1::stretchHintFollowsTheChoices()
{
    QVERIFY(!m_form->cboFraming()->toolTip().isEmpty());
    QVERIFY(!m_form->cboScreen()->toolTip().isEmpty());
    for (int i = 0; i < m_form->cboFraming()->count(); ++i)
        QVERIFY(!m_form->cboFraming()->itemData(i, Qt::ToolTipRole).toString().isEmpty());
    QLabel *note = m_form->lblFramingNote();
    QVERIFY(note->isHidden()); // nothing loaded
    m_form->cboScreen()->setCurrentIndex(m_form->cboScreen()->findData(QStringLiteral("16:9")));
    QVERIFY(note->isHidden());

    picture(QStringLiteral("photo.png"), 1024, 768);
    load(*m_form, m_dir->path(), QStringLiteral("photo.png"));
    QVERIFY(note->isVisible());
    const QString hint = QStringLiteral(
            "This picture is 4:3 and the screen 16:9: Stretch widens it; Fill or Fit keep its shape");
    QCOMPARE(note->toolTip(), hint);
    QCOMPARE(note->text(), hint); // it fits on its line
    m_form->cboFraming()->setCurrentIndex(m_form->cboFraming()->findText(QStringLiteral("Fill")));
    QVERIFY(note->isHidden());
    m_form->cboFraming()->setCurrentIndex(m_form->cboFraming()->findText(QStringLiteral("Stretch")));
    QVERIFY(note->isVisible());
    m_form->cboScreen()->setCurrentIndex(m_form->cboScreen()->findData(QStringLiteral("4:3")));
    QVERIFY(note->isHidden());
}

// After each save the status line names the folder and the time, and says how the background it
// replaced comes back.
void TestForm1::statusLineSaysWhereTheSaveWent()
{
    QLabel *status = m_form->lblStatus();
    QVERIFY(status->isHidden());
    picture(QStringLiteral("picture.png"), 800, 600);
    picture(QStringLiteral("other.png"), 640, 480);
    load(*m_form, m_dir->path(), QStringLiteral("picture.png"));
    const QString folder = m_dir->filePath(QStringLiteral("background"));
    QVERIFY(QDir().mkdir(folder));
    const QString named = QLatin1Char('"') + QDir::toNativeSeparators(folder) + QLatin1Char('"');

    save(*m_form, folder);
    QVERIFY(status->isVisible());
    QVERIFY2(status->toolTip().startsWith(QLatin1String("Saved the background into ") + named),
             qPrintable(status->toolTip()));
    QVERIFY2(status->toolTip().endsWith(QLatin1String("; no earlier background of this folder is kept.")),
             qPrintable(status->toolTip()));
    QVERIFY(status->text().size() <= status->toolTip().size());

    // A save that replaces a background keeps it.
    load(*m_form, m_dir->path(), QStringLiteral("other.png"));
    save(*m_form, folder);
    QVERIFY2(status->toolTip().contains(QRegularExpression(QStringLiteral(" at \\d\\d:\\d\\d; "))),
             qPrintable(status->toolTip()));
    QVERIFY2(status->toolTip().endsWith(QLatin1String(
                     "the background it replaced is kept: \"Kept backgrounds...\" brings it back.")),
             qPrintable(status->toolTip()));
    QCOMPARE(status->accessibleDescription(), status->toolTip());
}

// A JPEG damaged inside its data loads, as viewers show it, and the player is told.
void TestForm1::damagedPictureLoadsWithAWarning()
{
    const QString damaged = m_dir->filePath(QStringLiteral("damaged.jpg"));
    test::writeFile(damaged, test::damagedJpeg(test::JpegDamage::MarkerInData, 1024, 768));
    QString told;
    whenModal<QMessageBox>(
            [&](QMessageBox *box) {
                QTextDocument document;
                document.setHtml(box->text());
                told = document.toPlainText();
                box->button(QMessageBox::Ok)->click();
            },
            QStringLiteral("loadWarning"));
    load(*m_form, m_dir->path(), QStringLiteral("damaged.jpg"));

    QCOMPARE(m_form->strImagePath(), damaged);
    QVERIFY(!m_form->Xpress1()->picture().isNull());
    QVERIFY2(told.startsWith(QLatin1String("The picture was loaded, but part of it is damaged:")),
             qPrintable(told));
    QVERIFY2(told.contains(QDir::toNativeSeparators(damaged)), qPrintable(told));
}

void TestForm1::newerLoadSupersedesOlder_data()
{
    QTest::addColumn<bool>("olderFails");
    QTest::newRow("older would load") << false;
    QTest::newRow("older would fail") << true;
}

// A newer load drops the older one: its picture is never shown, nor its error.
void TestForm1::newerLoadSupersedesOlder()
{
    QFETCH(bool, olderFails);
    const QString older = olderFails ? m_dir->filePath(QStringLiteral("missing.png"))
                                     : test::saveImage(test::photoLike(3000, 2000),
                                                       m_dir->filePath(QStringLiteral("older.png")));
    const QString newer = picture(QStringLiteral("newer.png"), 640, 480);
    ErrorReport report;
    answerErrorMessage(report);

    m_form->openPicture(older);
    QVERIFY(m_form->isWorking());
    QVERIFY(!m_form->btnSaveImage()->isEnabled());
    m_form->openPicture(newer);
    waitForWork(*m_form);
    // Room for a late result of the older load to arrive, were it not dropped.
    QTest::qWait(200);

    QCOMPARE(report.number, 0);
    QCOMPARE(m_form->strImagePath(), newer);
    QCOMPARE(pixelsOf(m_form->framedPicture()), pixelsOf(framedFile(newer, m_form->frame())));
    QVERIFY(m_form->btnSaveImage()->isEnabled());
    QVERIFY(m_form->cmdCancel()->isHidden());
    QVERIFY(m_form->prgWork()->isHidden());
    QVERIFY(!QApplication::overrideCursor() || QApplication::overrideCursor()->shape() != Qt::BusyCursor);
}

// Cancel drops a load at once: the display keeps its picture, no message, every button back.
void TestForm1::cancelledLoadShowsNothing()
{
    const QString first = picture(QStringLiteral("first.png"), 800, 600);
    m_form->openPicture(first);
    waitForWork(*m_form);
    const QImage before = pixelsOf(m_form->Xpress1()->picture());
    ErrorReport report;
    answerErrorMessage(report);

    const QString large =
            test::saveImage(test::photoLike(2400, 1800), m_dir->filePath(QStringLiteral("large.png")));
    m_form->openPicture(large);
    QVERIFY(m_form->isWorking());
    // Cancel shows only from 300 ms on, but works from the start.
    QVERIFY(m_form->cmdCancel()->isHidden());
    m_form->cmdCancel()->click();
    QVERIFY(!m_form->isWorking());
    QTest::qWait(500);

    QCOMPARE(report.number, 0);
    QCOMPARE(m_form->strImagePath(), first);
    QCOMPARE(pixelsOf(m_form->Xpress1()->picture()), before);
    QVERIFY(m_form->cmdCancel()->isHidden());
    QVERIFY(m_form->prgWork()->isHidden());
    for (QWidget *control : std::initializer_list<QWidget *>{m_form->cmdSHow(), m_form->btnSaveImage(),
                                                             m_form->cboFraming(), m_form->cboScreen()})
        QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));
    // The picture kept is framed anew as before.
    m_form->cboScreen()->setCurrentIndex(m_form->cboScreen()->findData(QStringLiteral("16:9")));
    m_form->cboFraming()->setCurrentIndex(m_form->cboFraming()->findText(QStringLiteral("Fit")));
    waitForWork(*m_form);
    QVERIFY(pixelsOf(m_form->Xpress1()->picture()) != before);
}

void TestForm1::closingDuringSaveWaitsForWholeTiles_data()
{
    QTest::addColumn<bool>("byFrame");
    QTest::newRow("Quit") << false;
    QTest::newRow("frame close") << true;
}

// Quitting while the tiles are written waits for the save, then ends: twelve whole tiles.
void TestForm1::closingDuringSaveWaitsForWholeTiles()
{
    QFETCH(bool, byFrame);
    test::saveImage(test::photoLike(1600, 1200), m_dir->filePath(QStringLiteral("picture.png")));
    load(*m_form, m_dir->path(), QStringLiteral("picture.png"));
    // The frame on show once the finer decode is in, as the save will write it: taken before,
    // it would be the first decode's frame whenever the finer one lands between here and "Save".
    QTRY_VERIFY_WITH_TIMEOUT(!m_form->isRefining(), 30000);
    const QImage whole = pixelsOf(m_form->framedPicture());
    const QString folder = m_dir->filePath(QStringLiteral("background"));
    QVERIFY(QDir().mkdir(folder));

    Form1 *form = m_form.get();
    bool busyWhileSaving = false;
    whenModal<frmSaveImage>([&, form](frmSaveImage *dialog) {
        QVERIFY(dialog->Dir1()->setPath(folder));
        QTest::mouseClick(dialog->btnSaveImage(), Qt::LeftButton);
        // Right after "Save", once the dialog is gone: the save runs, and the window is asked
        // to end.
        QTimer::singleShot(0, form, [&, form] {
            busyWhileSaving =
                    form->isWorking() && !form->cmdSHow()->isEnabled() && form->cmdCancel()->isHidden();
            if (byFrame)
                form->windowHandle()->close();
            else
                QTest::mouseClick(form->cmdQuit(), Qt::LeftButton);
        });
    });
    QTimer::singleShot(0, form, [form] { QTest::mouseClick(form->btnSaveImage(), Qt::LeftButton); });
    QCOMPARE(runApplication(20000), 0);

    QVERIFY(busyWhileSaving);
    QVERIFY(!form->isWorking());
    for (const background::Tile &tile : background::tiles()) {
        const auto written = imaging::Picture::load(QDir(folder).filePath(tile.fileName()));
        QVERIFY2(written.ok(), qPrintable(tile.fileName()));
        QCOMPARE(pixelsOf(written.value()), whole.copy(tile.area));
    }
}

// Bringing back writes on the worker like a save: the window answers meanwhile, and Quit then
// waits for it, leaving the background brought back whole.
void TestForm1::quittingWhileBringingBackWaitsForIt()
{
    const QString folder = m_dir->filePath(QStringLiteral("background"));
    QVERIFY(QDir().mkdir(folder));
    const QImage earlier = test::photoLike(800, 600);
    QVERIFY(backup::savePicture(imaging::Picture::fromImage(earlier), {}, folder));
    QVERIFY(backup::savePicture(imaging::Picture::fromImage(test::gradientImage(800, 600)), {}, folder));
    Settings().setSaveFolder(QDir::toNativeSeparators(folder));

    Form1 *form = m_form.get();
    bool busyWhileWriting = false;
    whenModal<frmKeptBackgrounds>([&, form](frmKeptBackgrounds *dialog) {
        QTRY_VERIFY(dialog->picturesMade());
        // Row 2, the newest: the original is the folder before any save, empty.
        bringBack(dialog, 2);
        QTimer::singleShot(0, form, [&, form] {
            busyWhileWriting = form->isWorking() && !form->btnKeptBackgrounds()->isEnabled();
            QTest::mouseClick(form->cmdQuit(), Qt::LeftButton);
        });
    });
    QTimer::singleShot(0, form, [form] { QTest::mouseClick(form->btnKeptBackgrounds(), Qt::LeftButton); });
    QCOMPARE(runApplication(20000), 0);

    QVERIFY(busyWhileWriting);
    QVERIFY(!form->isWorking());
    const auto brought = background::loadTileSetPicture(folder);
    QVERIFY(brought);
    const QImage shown = pixelsOf(brought.value());
    QCOMPARE(shown, earlier.convertToFormat(QImage::Format_RGB32));
}

// Each step of a drag shows a draft of the frame at once; once the picture stays put the
// display holds the full frame of the area chosen.
void TestForm1::dragShowsDraftsThenTheFullFrame()
{
    test::saveImage(test::photoLike(1600, 900), m_dir->filePath(QStringLiteral("wide.png")));
    load(*m_form, m_dir->path(), QStringLiteral("wide.png"));
    m_form->cboScreen()->setCurrentIndex(m_form->cboScreen()->findData(QStringLiteral("4:3")));
    m_form->cboFraming()->setCurrentIndex(m_form->cboFraming()->findText(QStringLiteral("Fill")));
    waitForWork(*m_form);
    ImageBox *display = m_form->Xpress1();
    QVERIFY(!display->showsDraft());

    const QPoint centre = display->shownArea().center();
    QTest::mousePress(display, Qt::LeftButton, {}, centre);
    QTest::mouseMove(display, centre + QPoint(-40, 0));
    QVERIFY(display->showsDraft());
    // The draft shows the area now chosen, near enough to its full frame.
    const QImage grabbed =
            display->grab(display->shownArea()).toImage().convertToFormat(QImage::Format_RGB32);
    const auto full = framing::framePicture(imaging::Picture::fromImage(test::photoLike(1600, 900)),
                                            m_form->frame(), background::kBackgroundSize);
    const QImage reference =
            pixelsOf(full.value()).scaled(grabbed.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QVERIFY2(test::psnr(grabbed, reference) >= 25.0,
             qPrintable(QString::number(test::psnr(grabbed, reference))));
    QTest::mouseRelease(display, Qt::LeftButton, {}, centre + QPoint(-40, 0));
    waitForWork(*m_form);
    QVERIFY(!display->showsDraft());
    QCOMPARE(pixelsOf(m_form->framedPicture()), pixelsOf(full.value()));
}

void TestForm1::showsTheGameMenu_data()
{
    QTest::addColumn<QString>("screen");
    QTest::newRow("4:3") << "4:3";
    QTest::newRow("16:9") << "16:9";
}

// Over a flat picture, the menu of the game found changes the display only where its entries
// are, and the display shows at its size what the exporter's preview shows at the player's.
void TestForm1::showsTheGameMenu()
{
    QFETCH(QString, screen);
    const QString game =
            test::makeFakeGame(QDir(m_home->path()).filePath(QStringLiteral(".local/share/Steam")));
    const QStringList labels = test::addGameMenu(game);
    QImage flat(800, 600, QImage::Format_RGB32);
    flat.fill(QColor(40, 110, 70));
    test::saveImage(flat, m_dir->filePath(QStringLiteral("flat.png")));
    load(*m_form, m_dir->path(), QStringLiteral("flat.png"));
    m_form->cboScreen()->setCurrentIndex(m_form->cboScreen()->findData(screen));
    waitForWork(*m_form);

    ImageBox *display = m_form->Xpress1();
    QVERIFY(!m_form->chkShowMenu()->isChecked());
    QVERIFY(m_form->lblMenuNote()->isHidden());
    const QImage without = display->grab().toImage().convertToFormat(QImage::Format_RGB32);
    m_form->chkShowMenu()->click();
    QVERIFY(m_form->lblMenuNote()->isVisible());
    QCOMPARE(m_form->gameMenu().labels, labels);
    const QImage with = display->grab().toImage().convertToFormat(QImage::Format_RGB32);

    // The entries' areas on the player's screen, brought to the display, with a pixel of
    // smoothing around them.
    const QSize player = m_form->playerScreenSize();
    QCOMPARE(player, gamemenu::previewScreenSize(*framing::parseScreenShape(screen)));
    const QRect shown = display->shownArea();
    const double scale = double(shown.width()) / player.width();
    QList<QRect> areas;
    for (const QRect &area : gamemenu::entryAreas(m_form->gameMenu(), player)) {
        const QRect scaled(QPoint(int(area.left() * scale), int(area.top() * scale)),
                           QPoint(int(std::ceil((area.right() + 1) * scale)),
                                  int(std::ceil((area.bottom() + 1) * scale))));
        areas.append(scaled.translated(shown.topLeft()).adjusted(-1, -1, 1, 1));
    }
    QList<int> changed(areas.size(), 0);
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) == without.pixel(x, y))
                continue;
            const auto area = std::find_if(areas.begin(), areas.end(),
                                           [&](const QRect &each) { return each.contains(x, y); });
            if (area == areas.end())
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 outside the menu changed").arg(x).arg(y)));
            ++changed[area - areas.begin()];
        }
    }
    for (qsizetype i = 0; i < areas.size(); ++i)
        QVERIFY2(changed.at(i) > 0, qPrintable(labels.at(i)));
    // The entries lie at the left, in the lower part of the screen.
    QVERIFY(areas.constFirst().left() < shown.left() + shown.width() / 10);
    QVERIFY(areas.constFirst().top() > shown.center().y());

    // The same picture as the preview of the player's screen, brought to the display's size.
    gameview::TileSource tiles = gameview::TileSource::forGame(game);
    tiles.overlayClassicFrame(m_form->framedPicture().toImage());
    QImage playerScreen = gameview::composeScreen(gameview::viewOfFolder(game).mainMenu, player, tiles);
    gamemenu::drawGameMenu(playerScreen, m_form->gameMenu());
    const QImage preview = playerScreen.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double likeness = test::psnr(preview, with.copy(shown));
    QVERIFY2(likeness > 30, qPrintable(QString::number(likeness)));

    // The menu is a view only: the frame held, and so the tiles saved, never has it.
    QCOMPARE(pixelsOf(m_form->framedPicture()), flat);
    m_form->chkShowMenu()->click();
    QVERIFY(m_form->lblMenuNote()->isHidden());
    QCOMPARE(display->grab().toImage().convertToFormat(QImage::Format_RGB32), without);
}

// Once the game is found, Screen starts at the shape it runs at and Size offers its resolution
// first; a shape the player chose and Mirelo remembers wins.
void TestForm1::startsAtTheGamesScreen()
{
    test::makeFakeGame(QDir(m_home->path()).filePath(QStringLiteral(".local/share/Steam")));
    test::writeFile(QDir(m_home->path()).filePath(QStringLiteral(".steam/registry.vdf")),
                    "\"Registry\" { \"HKCU\" { \"Software\" { \"Valve\" { \"Half-Life\" { \"Settings\" { "
                    "\"ScreenWidth\" \"1680\" \"ScreenHeight\" \"1050\" } } } } } }\n");
    Form1 form;
    QTRY_COMPARE(form.cboScreen()->currentText(), QStringLiteral("16:10 (the game)"));
    QCOMPARE(form.frame().screen, (framing::ScreenShape{16, 10}));
    QCOMPARE(form.cboSize()->itemText(1), QStringLiteral("1680 × 1050 (the game)"));

    form.cboScreen()->setCurrentIndex(form.cboScreen()->findData(QStringLiteral("16:9")));
    Form1 next;
    QTRY_VERIFY(next.cboScreen()->findText(QStringLiteral("16:10 (the game)")) >= 0);
    QCOMPARE(next.cboScreen()->currentData().toString(), QStringLiteral("16:9"));
}

void TestForm1::menuChoiceIsRemembered()
{
    m_form->chkShowMenu()->click();
    m_form.reset();
    Form1 next;
    QVERIFY(next.chkShowMenu()->isChecked());
    // No game in this home: the stock menu, drawn over the display.
    QVERIFY(next.gameMenu().stock);
    QVERIFY(!next.Xpress1()->overlay().isNull());
    next.chkShowMenu()->click();
    Form1 third;
    QVERIFY(!third.chkShowMenu()->isChecked());
    QVERIFY(third.Xpress1()->overlay().isNull());
}

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
