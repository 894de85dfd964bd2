/*
 * Tests the save dialog that picks a folder with a drive list and a folder list. It checks the
 * layout and instruction text, and which folder the dialog starts at and reports after Save,
 * Cancel or closing. run shows the dialog with exec as a caller does, and a handler registered
 * through whenModal answers it. The tests expect the folder list to end up enabled after Save and
 * disabled after Cancel or close, so run reads that state as the answer. Settings are cleared and
 * HOME moved to a fresh folder before each test, so the start folder comes only from what the test
 * sets up.
 */
#include "dialogs/dirlistbox.h"
#include "dialogs/drivelistbox.h"
#include "dialogs/frmsaveimage.h"
#include "guisupport.h"
#include "testsupport.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace mirelo;
using mirelo::test::whenModal;

class TestSaveImage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void window();
    void instructionText();
    void saveAtOnceReportsStartFolder();
    void secondUseStartsWhereFirstEnded();
    void cancelThenSaveReportsFolderShown();
    void closeWithoutButtons_data();
    void closeWithoutButtons();
    void driveListMovesFolderList();
    void startsAtTheGame_data();
    void startsAtTheGame();
    void nextRunStartsAtSavedFolder_data();
    void nextRunStartsAtSavedFolder();

private:
    // A fake home for each test, made in init and removed in cleanup.
    std::unique_ptr<QTemporaryDir> m_home;

    // Shows the dialog as the caller does and answers it; returns whether it was confirmed.
    static bool run(frmSaveImage &dialog, std::function<void(frmSaveImage *)> answer);

    // Home for the whole run, given to useTestHome once.
    QTemporaryDir m_settingsHome;
};

void TestSaveImage::initTestCase()
{
    QVERIFY(m_settingsHome.isValid());
    test::useTestHome(m_settingsHome.path());
}

// A fresh home folder and no remembered folder for each test, so that neither a real game nor
// an earlier test moves the start folder.
void TestSaveImage::init()
{
    QSettings().clear();
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    // The game search in startsAtTheGame looks under this HOME, so only fake games made by a test
    // can be found.
    qputenv("HOME", QFile::encodeName(m_home->path()));
}

void TestSaveImage::cleanup()
{
    test::dropModalAnswers();
    m_home.reset();
}

bool TestSaveImage::run(frmSaveImage &dialog, std::function<void(frmSaveImage *)> answer)
{
    // The handler is registered first because exec blocks until it answers.
    whenModal<frmSaveImage>(std::move(answer));
    // Re-enabled before each exec, so the value read afterwards reflects only this run, even when
    // a dialog is run twice.
    dialog.Dir1()->setEnabled(true);
    dialog.exec();
    // Enabled after exec means Save; disabled means Cancel or close.
    return dialog.Dir1()->isEnabled();
}

void TestSaveImage::layout_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("takesFocus");

    QTest::newRow("Dir1") << QRect(24, 48, 273, 276) << QString() << true;
    QTest::newRow("Drive1") << QRect(24, 16, 273, 21) << QString() << true;
    QTest::newRow("btnSaveImage") << QRect(16, 512, 105, 41) << QStringLiteral("Save") << true;
    QTest::newRow("btn_SaveCancel") << QRect(200, 512, 105, 41) << QStringLiteral("Cancel") << true;
    // The label is the only entry that takes no Tab focus.
    QTest::newRow("Label1") << QRect(24, 336, 273, 161) << QString() << false;
}

void TestSaveImage::layout()
{
    QFETCH(QRect, rect);
    QFETCH(QString, caption);
    QFETCH(bool, takesFocus);

    frmSaveImage dialog;
    test::checkPlacement(&dialog, rect, caption);
    // Stops before findChild when the control is missing, since control would then be null.
    if (QTest::currentTestFailed())
        return;
    // The data tag of each row is the control's object name.
    const auto *control = dialog.findChild<QWidget *>(QLatin1String(QTest::currentDataTag()));
    QCOMPARE(bool(control->focusPolicy() & Qt::TabFocus), takesFocus);
}

void TestSaveImage::window()
{
    frmSaveImage dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("frmSaveImage"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Form2"));
    QCOMPARE(dialog.size(), QSize(312, 563));
    QVERIFY(dialog.isModal());
    QCOMPARE(test::tabChain(dialog.Dir1()),
             QStringList({"Dir1", "Drive1", "btnSaveImage", "btn_SaveCancel"}));
    QCOMPARE(test::controlsWithoutAccessibleName(&dialog), QStringList());
    QCOMPARE(dialog.Dir1()->accessibleName(), QStringLiteral("Folders"));
    QCOMPARE(dialog.btnSaveImage()->accessibleName(), QStringLiteral("Save"));
}

void TestSaveImage::instructionText()
{
    const QString expected = QStringLiteral(
            "Select a dir to output your background file to. For the background to be displayed it must be "
            "saved to (or copied to) the CS sub dir resource\\background. eg c:\\Program Files\\steam\\"
            "steamApp\\<your_email>\\counter-strike \\cstrike\\resource\\background  NOTE: The current "
            "background file WILL be overwritten without wanring.");
    // Pins the text to exactly 317 characters, so a changed space or letter shows.
    QCOMPARE(expected.size(), 317);

    frmSaveImage dialog;
    QCOMPARE(dialog.Label1()->text(), expected);
    QVERIFY(dialog.Label1()->wordWrap());
    // Shown as it is, never taken for markup that would swallow "<your_email>".
    QCOMPARE(dialog.Label1()->textFormat(), Qt::PlainText);
}

void TestSaveImage::saveAtOnceReportsStartFolder()
{
    frmSaveImage dialog;
    const bool confirmed = run(dialog, [](frmSaveImage *shown) {
        // With no game and no remembered folder, both lists start at the root.
        QCOMPARE(shown->Dir1()->path(), QDir::toNativeSeparators(QDir::rootPath()));
        QCOMPARE(shown->Drive1()->drive(), QDir::toNativeSeparators(QDir::rootPath()));
        QTest::mouseClick(shown->btnSaveImage(), Qt::LeftButton);
    });
    QVERIFY(confirmed);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.Dir1()->path(), QDir::toNativeSeparators(QDir::rootPath()));
}

void TestSaveImage::secondUseStartsWhereFirstEnded()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    frmSaveImage dialog;
    // Saving in a temporary folder leaves the dialog reporting that folder.
    QVERIFY(run(dialog, [&](frmSaveImage *shown) {
        QVERIFY(shown->Dir1()->setPath(dir.path()));
        QTest::mouseClick(shown->btnSaveImage(), Qt::LeftButton);
    }));
    QCOMPARE(dialog.Dir1()->path(), QDir::toNativeSeparators(dir.path()));

    QString shownAt;
    // The same dialog run again opens where the last Save ended.
    QVERIFY(run(dialog, [&](frmSaveImage *shown) {
        shownAt = shown->Dir1()->path();
        QTest::mouseClick(shown->btnSaveImage(), Qt::LeftButton);
    }));
    QCOMPARE(shownAt, QDir::toNativeSeparators(dir.path()));
    QCOMPARE(dialog.Dir1()->path(), QDir::toNativeSeparators(dir.path()));
}

void TestSaveImage::cancelThenSaveReportsFolderShown()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    frmSaveImage dialog;
    // Cancel here must still leave the folder list on dir for the next run.
    QVERIFY(!run(dialog, [&](frmSaveImage *shown) {
        QVERIFY(shown->Dir1()->setPath(dir.path()));
        QTest::mouseClick(shown->btn_SaveCancel(), Qt::LeftButton);
    }));
    QVERIFY(!dialog.isVisible());

    QString shownAt;
    int shownFolders = 0;
    QVERIFY(run(dialog, [&](frmSaveImage *shown) {
        QVERIFY(shown->Dir1()->isEnabled());
        // Reads the selected entry's text while shown; it should be dir's own name.
        shownAt = shown->Dir1()->currentItem() ? shown->Dir1()->currentItem()->text() : QString();
        shownFolders = shown->Dir1()->count();
        QTest::mouseClick(shown->btnSaveImage(), Qt::LeftButton);
    }));
    // After the cancelled run, Save reports the folder that was shown, not an empty path.
    QVERIFY(!dialog.Dir1()->path().isEmpty());
    QCOMPARE(dialog.Dir1()->path(), QDir::toNativeSeparators(dir.path()));
    QCOMPARE(shownAt, QDir(dir.path()).dirName());
    QVERIFY(shownFolders > 0);
}

void TestSaveImage::closeWithoutButtons_data()
{
    QTest::addColumn<bool>("byFrame");
    QTest::newRow("window frame") << true;
    QTest::newRow("Escape key") << false;
}

void TestSaveImage::closeWithoutButtons()
{
    QFETCH(bool, byFrame);
    frmSaveImage dialog;
    // Closing the window frame and pressing Escape both count as unconfirmed, and the folder stays
    // at the root.
    QVERIFY(!run(dialog, [byFrame](frmSaveImage *shown) {
        if (byFrame)
            shown->windowHandle()->close();
        else
            QTest::keyClick(shown->Dir1(), Qt::Key_Escape);
    }));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.Dir1()->path(), QDir::toNativeSeparators(QDir::rootPath()));
}

void TestSaveImage::driveListMovesFolderList()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    frmSaveImage dialog;
    QVERIFY(run(dialog, [&](frmSaveImage *shown) {
        QVERIFY(shown->Dir1()->setPath(dir.path()));
        QCOMPARE(shown->Drive1()->itemData(0).toString(), QDir::toNativeSeparators(QDir::rootPath()));
        // The user picks the root drive while the folder list is elsewhere.
        Q_EMIT shown->Drive1()->activated(0);
        QTest::mouseClick(shown->btnSaveImage(), Qt::LeftButton);
    }));
    // Choosing the root drive moves the folder list back to the root, and Save reports that.
    QCOMPARE(dialog.Dir1()->path(), QDir::toNativeSeparators(QDir::rootPath()));
}

void TestSaveImage::startsAtTheGame_data()
{
    QTest::addColumn<bool>("backgroundFolder"); // whether the game has its background folder yet
    QTest::newRow("background folder") << true;
    QTest::newRow("no background folder yet") << false;
}

// The dialog opens at the background folder of the first game a search found, the drive list on
// its drive; a game without that folder yet opens at its cstrike folder, and nothing is made
// until a save.
void TestSaveImage::startsAtTheGame()
{
    QFETCH(bool, backgroundFolder);
    // Placed under the fresh HOME so that findInstallations, whose first result is used below,
    // finds this game.
    const QString root = QDir(m_home->path()).filePath(QStringLiteral(".local/share/Steam"));
    const QString game = test::makeFakeGame(root);
    const QString background = QDir(game).filePath(QStringLiteral("resource/background"));
    if (!backgroundFolder)
        QVERIFY(QDir(background).removeRecursively());
    // Without its background folder, the game's own folder is the expected start.
    const QString expected = QDir::toNativeSeparators(backgroundFolder ? background : game);

    // Expects the search to find at least one game, the fake one made above.
    frmSaveImage dialog(nullptr, game::findInstallations().first());
    QString shownAt, drive;
    QVERIFY(run(dialog, [&](frmSaveImage *shown) {
        shownAt = shown->Dir1()->path();
        drive = shown->Drive1()->drive();
        QTest::mouseClick(shown->btnSaveImage(), Qt::LeftButton);
    }));
    QCOMPARE(shownAt, expected);
    QCOMPARE(dialog.Dir1()->path(), expected);
    // The drive list sits on the drive holding the game.
    QCOMPARE(drive, QDir::toNativeSeparators(QStorageInfo(game).rootPath()));
    // The dialog creates no background folder, even after Save.
    QCOMPARE(QFileInfo::exists(background), backgroundFolder);
}

// How the first dialog ends: saved, cancelled, or saved into a folder that is deleted before the
// next dialog.
enum class Ending { Saved, Cancelled, SavedFolderRemoved };
Q_DECLARE_METATYPE(Ending)

void TestSaveImage::nextRunStartsAtSavedFolder_data()
{
    QTest::addColumn<Ending>("ending");
    QTest::newRow("saved") << Ending::Saved;
    QTest::newRow("cancelled") << Ending::Cancelled;
    QTest::newRow("saved, folder removed since") << Ending::SavedFolderRemoved;
}

void TestSaveImage::nextRunStartsAtSavedFolder()
{
    QFETCH(Ending, ending);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("background"));
    QVERIFY(QDir().mkdir(folder));
    {
        frmSaveImage dialog;
        run(dialog, [&](frmSaveImage *shown) {
            QVERIFY(shown->Dir1()->setPath(folder));
            QTest::mouseClick(ending == Ending::Cancelled ? shown->btn_SaveCancel() : shown->btnSaveImage(),
                              Qt::LeftButton);
        });
    }
    if (ending == Ending::SavedFolderRemoved)
        QVERIFY(QDir(folder).removeRecursively());

    // A new dialog is what the next run of the program makes.
    frmSaveImage next;
    // Only a save into a folder that still exists is remembered; Cancel, or a deleted folder,
    // starts at the root.
    const QString expected = ending == Ending::Saved ? folder : QDir::rootPath();
    QCOMPARE(next.Dir1()->path(), QDir::toNativeSeparators(expected));
    // The drive list follows the start folder onto its drive.
    QCOMPARE(next.Drive1()->drive(), QDir::toNativeSeparators(QStorageInfo(expected).rootPath()));
}

QTEST_MAIN(TestSaveImage)
#include "tst_saveimage.moc"
