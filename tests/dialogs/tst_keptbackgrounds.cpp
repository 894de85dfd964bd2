/*
 * Tests the dialog that lists a game folder's background now in use and the tile sets kept by
 * earlier saves. It checks the layout, the order and pictures of the list, the marks for missing
 * and damaged tiles, and the three ways the dialog ends: bring back, open and close. Each test
 * gets a fresh game folder from init, and most fill it through saveThree. cleanup deletes the kept
 * sets under backupsRoot and the work folder, so no test sees another's sets. A question box is
 * answered by a handler given to whenModal before the action that opens it, and cleanup drops any
 * handler left unused.
 */
#include "background/tileset.h"
#include "backup/backups.h"
#include "dialogs/frmkeptbackgrounds.h"
#include "guisupport.h"
#include "testsupport.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace mirelo;
using background::tiles;
using mirelo::test::whenModal;

namespace {

// Builds an 800x600 test gradient with 10 * n as its third argument, so each n gives a different
// picture. The tests tell pictures apart by the blue of the centre pixel, at (400, 300).
imaging::Picture pictureNumber(int n)
{
    return imaging::Picture::fromImage(test::gradientImage(800, 600, 10 * n));
}

// The three ways a test asks to bring a set back: the Bring back button, Return on the list, or a
// double-click on the row.
enum class Press { Button, Enter, DoubleClick };

// Double-clicks the entry of the row as a user does. Sets kept within one second share their
// name, so the row, not the text, says which.
void doubleClickRow(QListWidget *list, int row)
{
    // Scrolls first so that the row has an on-screen rectangle to click; a row out of view would
    // give a point outside the viewport.
    list->scrollToItem(list->item(row));
    const QPoint centre = list->visualItemRect(list->item(row)).center();
    // A first click selects the row, then press, double-click and release follow in the order a
    // user's second click delivers them.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, centre);
}

} // namespace

// Lets Press serve as a QTest data column.
Q_DECLARE_METATYPE(Press)

class TestKeptBackgrounds : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void window();
    void listsNowAndEachKeptSet();
    void missingTilesAreShown();
    void screensAsTheGameDrawsThem();
    void nothingKept();
    void bringBackAsksFirst_data();
    void bringBackAsksFirst();
    void noChangesNothing();
    void damagedSetCannotBeBroughtBack_data();
    void damagedSetCannotBeBroughtBack();
    void openHandsBackTheSet();
    void escapeCloses();

private:
    // Three saves of different pictures; the folder held the first picture's tiles, or first
    // only some of them.
    void saveThree(bool someMissing = false);
    QString backupsRoot() const;

    // Home for the whole run; initTestCase hands its path to useTestHome before any test reads
    // QStandardPaths.
    QTemporaryDir m_home;
    // Made anew in init and deleted in cleanup, which removes the directory, so each test starts
    // from an empty game folder.
    std::unique_ptr<QTemporaryDir> m_work;
    // A cstrike/resource/background path inside the work folder; the dialog, the saves and the
    // snapshots all point here.
    QString m_folder;
};

void TestKeptBackgrounds::initTestCase()
{
    // A failure here stops the whole run before any test writes a kept set outside the temporary
    // home.
    QVERIFY(m_home.isValid());
    test::useTestHome(m_home.path());
}

void TestKeptBackgrounds::init()
{
    m_work = std::make_unique<QTemporaryDir>();
    QVERIFY(m_work->isValid());
    // mkpath makes every missing level, cstrike and resource included.
    m_folder = m_work->filePath(QStringLiteral("cstrike/resource/background"));
    QVERIFY(QDir().mkpath(m_folder));
}

void TestKeptBackgrounds::cleanup()
{
    // An answer that a test registered but never used could otherwise click a box in the next
    // test.
    test::dropModalAnswers();
    // Kept sets are stored outside the work folder, so resetting m_work alone would leave them for
    // later tests.
    QDir(backupsRoot()).removeRecursively();
    m_work.reset();
}

QString TestKeptBackgrounds::backupsRoot() const
{
    // Resolved on each call, after useTestHome has run; the tests snapshot and delete this folder
    // as the store of kept sets.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
            .filePath(QStringLiteral("backups"));
}

void TestKeptBackgrounds::saveThree(bool someMissing)
{
    // encodeTileSet yields one file per entry of tiles(), in the same order, so files[i] belongs
    // to tiles()[i]. value() expects the encoding to succeed.
    const auto files = background::encodeTileSet(pictureNumber(0)).value();
    // With someMissing, only the first six of the 12 tiles are written, so the original later
    // shows "6 tiles missing".
    for (std::size_t i = 0; i < tiles().size(); ++i)
        if (!someMissing || i < 6)
            test::writeFile(QDir(m_folder).filePath(tiles()[i].fileName()), *files[i]);
    // Each save replaces the folder's tiles and keeps those it replaced. The kept sets are
    // therefore pictures 0, 1 and 2, and picture 3 stays in the folder.
    for (int n = 1; n <= 3; ++n)
        QVERIFY(backup::savePicture(pictureNumber(n), {}, m_folder));
}

void TestKeptBackgrounds::layout_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("caption");
    // The list, label and note each span 624 pixels, the 640-pixel width less an 8-pixel margin on
    // each side.
    QTest::newRow("lblFolder") << QRect(8, 8, 624, 33) << QString();
    QTest::newRow("lstBackgrounds") << QRect(8, 48, 624, 329) << QString();
    QTest::newRow("lblNote") << QRect(8, 385, 624, 33) << QString();
    // Open starts at 121 = 8 + 105 + 8. Close ends at 527 + 105 = 632, against the right margin.
    QTest::newRow("btnBringBack") << QRect(8, 431, 105, 33) << QStringLiteral("Bring back");
    QTest::newRow("btnOpen") << QRect(121, 431, 105, 33) << QStringLiteral("Open");
    QTest::newRow("btnClose") << QRect(527, 431, 105, 33) << QStringLiteral("Close");
}

void TestKeptBackgrounds::layout()
{
    QFETCH(QRect, rect);
    QFETCH(QString, caption);
    // Layout does not depend on content, so the empty folder from init is enough.
    frmKeptBackgrounds dialog(m_folder);
    test::checkPlacement(&dialog, rect, caption);
}

void TestKeptBackgrounds::window()
{
    saveThree();
    // The folder is given with native separators, and the label is expected to show it the same
    // way.
    frmKeptBackgrounds dialog(QDir::toNativeSeparators(m_folder));
    QCOMPARE(dialog.objectName(), QStringLiteral("frmKeptBackgrounds"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Kept backgrounds"));
    QCOMPARE(dialog.size(), QSize(640, 480));
    QVERIFY(dialog.isModal());
    // The dialog names its folder as the system writes it.
    QVERIFY2(dialog.lblFolder()->text().contains(QDir::toNativeSeparators(m_folder)),
             qPrintable(dialog.lblFolder()->text()));
    // An empty list means every control has an accessible name.
    QCOMPARE(test::controlsWithoutAccessibleName(&dialog), QStringList());
    QCOMPARE(dialog.lstBackgrounds()->accessibleName(), QStringLiteral("Backgrounds"));

    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // Focus starts on the list, and Tab moves through the buttons in the order they are laid out.
    QCOMPARE(QApplication::focusWidget(), dialog.lstBackgrounds());
    QCOMPARE(test::tabChain(dialog.lstBackgrounds()),
             QStringList({"lstBackgrounds", "btnBringBack", "btnOpen", "btnClose"}));
}

// The background now, the original (the first one kept, in view without scrolling), then what
// each later save replaced, newest first, each with its picture and named by its local date and
// time.
void TestKeptBackgrounds::listsNowAndEachKeptSet()
{
    saveThree();
    const auto listed = backup::listedBackgrounds(m_folder).value();
    frmKeptBackgrounds dialog(m_folder);
    QListWidget *list = dialog.lstBackgrounds();
    // The list stands at once; the pictures follow.
    QCOMPARE(list->count(), 4);
    // The newest kept set is the likeliest choice.
    QCOMPARE(list->currentRow(), 2);
    QVERIFY(dialog.btnBringBack()->isEnabled());
    QVERIFY(dialog.btnOpen()->isEnabled());
    // QTRY_VERIFY keeps the event loop running, up to its default five seconds, while the dialog
    // makes its pictures.
    QTRY_VERIFY(dialog.picturesMade());

    // Dialog rows and listedBackgrounds entries share indexes, row 0 included, so each kept row's
    // first line is compared with the name at the same index.
    const QStringList texts = test::itemTexts(list);
    QCOMPARE(texts.at(0), QStringLiteral("Now in the game"));
    for (int row = 1; row < 4; ++row) {
        const QStringList lines = texts.at(row).split(QLatin1Char('\n'));
        QCOMPARE(lines.first(), listed.at(row).name);
        QCOMPARE(lines.contains(QStringLiteral("The original")), row == 1);
        // Only the original has a second line here, because no tile is missing or damaged.
        QCOMPARE(lines.size(), row == 1 ? 2 : 1);
        // A screen reader reads the entry as one line.
        QCOMPARE(list->item(row)->data(Qt::AccessibleTextRole).toString(), lines.join(QStringLiteral(", ")));
    }
    // Each picture is its background: the original is the folder's first picture, the kept set
    // of row 2 what the third save replaced.
    const int pictureOfRow[] = {3, 0, 2, 1};
    // Row 3 holds picture 1 because the second save replaced it, and row 2 holds picture 2 because
    // the third save replaced it.
    for (int row = 0; row < 4; ++row) {
        // Icons are drawn at 240x180, three tenths of 800x600, so the icon centre (120, 90)
        // matches the picture centre (400, 300). Scaling may shift blue by at most 2.
        const QImage icon = list->item(row)->icon().pixmap(QSize(240, 180)).toImage();
        QCOMPARE(icon.size(), QSize(240, 180));
        const QRgb expected = pictureNumber(pictureOfRow[row]).toImage().pixel(400, 300);
        QVERIFY2(qAbs(qBlue(icon.pixel(120, 90)) - qBlue(expected)) <= 2, qPrintable(QString::number(row)));
    }

    // Bringing back is for kept sets; the background now can only be opened.
    list->setCurrentRow(0);
    QVERIFY(!dialog.btnBringBack()->isEnabled());
    QVERIFY(dialog.btnOpen()->isEnabled());
    // The note stays empty when nothing is wrong with the chosen row.
    QCOMPARE(dialog.lblNote()->text(), QString());
}

void TestKeptBackgrounds::missingTilesAreShown()
{
    saveThree(true);
    frmKeptBackgrounds dialog(m_folder);
    QTRY_VERIFY(dialog.picturesMade());
    QListWidgetItem *original = dialog.lstBackgrounds()->item(1);
    // 12 tiles less the six written gives the count on the original's last line.
    QVERIFY2(original->text().endsWith(QLatin1String("The original\n6 tiles missing")),
             qPrintable(original->text()));
    // Missing tiles are crossed out in grey; the others show their picture.
    const QImage icon =
            original->icon().pixmap(QSize(240, 180)).toImage().convertToFormat(QImage::Format_RGB32);
    // True if any pixel in the cell is exactly (128, 128, 128).
    const auto holdsGrey = [&](const QRect &cell) {
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                if (QColor(icon.pixel(x, y)) == QColor(128, 128, 128))
                    return true;
        return false;
    };
    for (std::size_t i = 0; i < tiles().size(); ++i) {
        const QRect area = tiles()[i].area;
        // Maps a tile's area from 800x600 onto the 240x180 icon and pulls it in 3 pixels on each
        // side, so neighbouring tiles' edges don't count. For example, an area of 200x150 at (200,
        // 150) gives a cell of 54x39 at (63, 48).
        const QRect cell(area.left() * 240 / 800 + 3, area.top() * 180 / 600 + 3,
                         area.width() * 240 / 800 - 6, area.height() * 180 / 600 - 6);
        // Grey appears exactly in tiles 6 and above, the ones saveThree left unwritten.
        QCOMPARE(holdsGrey(cell), i >= 6);
    }
    // A missing tile is no damage: the set can be brought back, which removes those tiles again.
    dialog.lstBackgrounds()->setCurrentRow(1);
    QVERIFY(dialog.btnBringBack()->isEnabled());
}

// In a game with Mirelo's HD background in force, "Now in the game" is the HD screen of the
// player's shape, not the classic tiles beside it; the question before bringing back shows the
// same screens.
void TestKeptBackgrounds::screensAsTheGameDrawsThem()
{
    const QString game = test::makeFakeGame(m_work->filePath(QStringLiteral("library")));
    const QString folder = QDir(game).filePath(QStringLiteral("resource/background"));
    // Picture 0 goes into the folder as classic tiles.
    QVERIFY(test::writeTiles(pictureNumber(0), folder));
    backup::SaveChoice hd;
    hd.hdScreen = QSize(1920, 1080);
    // Saving picture 1 with a 1920x1080 HD screen keeps picture 0 as the original.
    QVERIFY(backup::savePicture(pictureNumber(1), {}, folder, hd));
    // Picture 3 is written straight over the tiles with no save, so the classic tiles and the HD
    // screen now hold different pictures.
    QVERIFY(test::writeTiles(pictureNumber(3), folder));

    // The player's screen is 16:9, the shape of the HD screen saved above.
    frmKeptBackgrounds dialog(folder, framing::ScreenShape{16, 9});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTRY_VERIFY(dialog.picturesMade());
    QListWidget *list = dialog.lstBackgrounds();
    const auto blueAt = [](int n) { return qBlue(pictureNumber(n).toImage().pixel(400, 300)); };
    const QImage now = list->item(0)->icon().pixmap(QSize(240, 180)).toImage();
    // 240 wide at 16:9 gives 240 * 9 / 16 = 135 high, so (120, 67) is its centre. Matching picture
    // 1 shows the HD screen was drawn, not the tiles holding picture 3.
    QCOMPARE(now.size(), QSize(240, 135));
    QVERIFY2(qAbs(qBlue(now.pixel(120, 67)) - blueAt(1)) <= 2,
             qPrintable(QString::number(qBlue(now.pixel(120, 67)))));

    // Row 1 is the original, picture 0, the only set kept here; No leaves the dialog open.
    list->setCurrentRow(1);
    QPixmap pictures;
    whenModal<QMessageBox>(
            [&](QMessageBox *box) {
                pictures = box->iconPixmap();
                box->button(QMessageBox::No)->click();
            },
            QStringLiteral("bringBackQuestion"));
    QTest::mouseClick(dialog.btnBringBack(), Qt::LeftButton);
    const QImage both = pictures.toImage();
    QVERIFY(!both.isNull());
    // The left half shows what is now in the game, picture 1, and the right half the set to bring
    // back, picture 0.
    QVERIFY(qAbs(qBlue(both.pixel(100, 75)) - blueAt(1)) <= 2);
    QVERIFY(qAbs(qBlue(both.pixel(both.width() - 100, 75)) - blueAt(0)) <= 2);
    // Each keeps the screen's shape: above and below it the question's own background shows.
    QCOMPARE(qAlpha(both.pixel(100, 5)), 0);
}

void TestKeptBackgrounds::nothingKept()
{
    // A single tile whose bytes are no image, so the entry counts 11 tiles missing and 1 not
    // shown.
    test::writeFile(QDir(m_folder).filePath(tiles()[0].fileName()), "a tile");
    frmKeptBackgrounds dialog(m_folder);
    QCOMPARE(test::itemTexts(dialog.lstBackgrounds()).value(0), QStringLiteral("Now in the game"));
    QCOMPARE(dialog.lstBackgrounds()->count(), 1);
    QVERIFY(dialog.lblNote()->text().startsWith(QLatin1String("Nothing has been kept for this folder yet.")));
    QVERIFY(!dialog.btnBringBack()->isEnabled());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // With only the current background listed, Return brings nothing back and the dialog stays
    // open.
    QTest::keyClick(dialog.lstBackgrounds(), Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.choice(), frmKeptBackgrounds::Choice::Nothing);
    QTRY_VERIFY(dialog.picturesMade());
    QCOMPARE(dialog.lstBackgrounds()->item(0)->text(),
             QStringLiteral("Now in the game\n11 tiles missing\n1 tile not shown"));
}

void TestKeptBackgrounds::bringBackAsksFirst_data()
{
    QTest::addColumn<Press>("press");
    QTest::newRow("Bring back") << Press::Button;
    QTest::newRow("Enter") << Press::Enter;
    QTest::newRow("double-click") << Press::DoubleClick;
}

// Every way of bringing a set back asks first, showing both pictures; Yes hands the set back.
void TestKeptBackgrounds::bringBackAsksFirst()
{
    QFETCH(Press, press);
    saveThree();
    const auto listed = backup::listedBackgrounds(m_folder).value();
    frmKeptBackgrounds dialog(m_folder);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QListWidget *list = dialog.lstBackgrounds();
    // Row 2 is the newest kept set, picture 2.
    list->setCurrentRow(2);

    QString text;
    QPixmap pictures;
    // Starts as NoButton, so the comparison fails if the question never appears.
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    // Registered before the press, since the question is modal and is answered from inside the
    // press.
    whenModal<QMessageBox>(
            [&](QMessageBox *box) {
                text = box->text();
                pictures = box->iconPixmap();
                defaultButton = box->standardButton(box->defaultButton());
                box->button(QMessageBox::Yes)->click();
            },
            QStringLiteral("bringBackQuestion"));
    // Taken before the press so that a change made by the dialog itself would show.
    const auto before = test::snapshot(m_folder);
    switch (press) {
    case Press::Button:
        QTest::mouseClick(dialog.btnBringBack(), Qt::LeftButton);
        break;
    case Press::Enter:
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Return);
        break;
    case Press::DoubleClick:
        doubleClickRow(list, 2);
        break;
    }
    // Yes accepts the dialog; QTRY waits for the hide to take effect.
    QTRY_VERIFY(!dialog.isVisible());
    QVERIFY2(text.startsWith(QStringLiteral("Bring back the background kept on %1?").arg(listed.at(2).name)),
             qPrintable(text));
    QCOMPARE(defaultButton, QMessageBox::Yes);
    // Both pictures, side by side: the one now on the left, the one brought back on the right.
    QVERIFY(pictures.width() > 2 * 200 && pictures.height() >= 150);
    const QImage both = pictures.toImage();
    const auto blueAt = [](int n) { return qBlue(pictureNumber(n).toImage().pixel(400, 300)); };
    // At x = 100 the current background, picture 3; 100 pixels from the right edge, the set to
    // bring back, picture 2.
    QVERIFY(qAbs(qBlue(both.pixel(100, 75)) - blueAt(3)) <= 2);
    QVERIFY(qAbs(qBlue(both.pixel(pictures.width() - 100, 75)) - blueAt(2)) <= 2);

    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.choice(), frmKeptBackgrounds::Choice::BringBack);
    QVERIFY(dialog.chosen() && dialog.chosen()->set);
    // The chosen set is the one listed at the same row.
    QCOMPARE(dialog.chosen()->set->path, listed.at(2).set->path);
    // The dialog only chooses; its caller brings back.
    QCOMPARE(test::snapshot(m_folder), before);
}

void TestKeptBackgrounds::noChangesNothing()
{
    saveThree();
    frmKeptBackgrounds dialog(m_folder);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // Both the game folder and the store of kept sets are snapshotted, so a No must leave both as
    // they were.
    const auto folderBefore = test::snapshot(m_folder);
    const auto backupsBefore = test::snapshot(backupsRoot());
    bool asked = false;
    whenModal<QMessageBox>(
            [&](QMessageBox *box) {
                asked = true;
                box->button(QMessageBox::No)->click();
            },
            QStringLiteral("bringBackQuestion"));
    QTest::mouseClick(dialog.btnBringBack(), Qt::LeftButton);
    QVERIFY(asked);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.choice(), frmKeptBackgrounds::Choice::Nothing);
    QCOMPARE(test::snapshot(m_folder), folderBefore);
    QCOMPARE(test::snapshot(backupsRoot()), backupsBefore);
}

void TestKeptBackgrounds::damagedSetCannotBeBroughtBack_data()
{
    QTest::addColumn<Press>("press");
    QTest::newRow("Bring back") << Press::Button;
    QTest::newRow("Enter") << Press::Enter;
    QTest::newRow("double-click") << Press::DoubleClick;
}

void TestKeptBackgrounds::damagedSetCannotBeBroughtBack()
{
    QFETCH(Press, press);
    saveThree();
    const auto listed = backup::listedBackgrounds(m_folder).value();
    // Tile 7 of the set in row 2, the newest kept set; halving the file damages the set while its
    // neighbours stay whole.
    const QString cut = QDir(listed.at(2).tileFolder).filePath(tiles()[7].fileName());
    QVERIFY(QFile::resize(cut, QFileInfo(cut).size() / 2));

    frmKeptBackgrounds dialog(m_folder);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTRY_VERIFY(dialog.picturesMade());
    QListWidget *list = dialog.lstBackgrounds();
    list->setCurrentRow(2);
    QVERIFY2(list->item(2)->text().contains(QLatin1String("\nDamaged: it cannot be brought back")),
             qPrintable(list->item(2)->text()));
    QVERIFY(!dialog.btnBringBack()->isEnabled());
    // The note names the damaged file in native separators.
    QVERIFY2(dialog.lblNote()->text().contains(QDir::toNativeSeparators(cut)),
             qPrintable(dialog.lblNote()->text()));
    // Its neighbours are whole.
    list->setCurrentRow(1);
    QVERIFY(dialog.btnBringBack()->isEnabled());
    list->setCurrentRow(2);

    bool asked = false;
    // No box name is given, so any message box at all counts as asked.
    whenModal<QMessageBox>([&](QMessageBox *box) {
        asked = true;
        box->button(QMessageBox::Yes)->click();
    });
    switch (press) {
    case Press::Button:
        // The slot is called directly because a click on the disabled button would do nothing; the
        // slot itself must refuse.
        dialog.btnBringBack_Click();
        break;
    case Press::Enter:
        QTest::keyClick(list, Qt::Key_Return);
        break;
    case Press::DoubleClick:
        doubleClickRow(list, 2);
        break;
    }
    // Gives a box that might have been queued time to appear before asked is checked.
    QTest::qWait(50);
    QVERIFY(!asked);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.choice(), frmKeptBackgrounds::Choice::Nothing);
}

void TestKeptBackgrounds::openHandsBackTheSet()
{
    saveThree();
    const auto listed = backup::listedBackgrounds(m_folder).value();
    frmKeptBackgrounds dialog(m_folder);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // Row 3 is the oldest set after the original, picture 1.
    dialog.lstBackgrounds()->setCurrentRow(3);
    QTest::mouseClick(dialog.btnOpen(), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.choice(), frmKeptBackgrounds::Choice::Open);
    // Open hands back the listed entry, not a copy of the tiles into the game folder.
    QCOMPARE(dialog.chosen()->tileFolder, listed.at(3).tileFolder);
}

void TestKeptBackgrounds::escapeCloses()
{
    saveThree();
    // Runs once through Escape and once through Close; both must reject and choose nothing.
    for (const bool byButton : {false, true}) {
        frmKeptBackgrounds dialog(m_folder);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        if (byButton)
            QTest::mouseClick(dialog.btnClose(), Qt::LeftButton);
        else
            QTest::keyClick(dialog.lstBackgrounds(), Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(dialog.choice(), frmKeptBackgrounds::Choice::Nothing);
        QVERIFY(!dialog.chosen());
    }
}

// QTEST_MAIN makes a QApplication, which the widgets need.
QTEST_MAIN(TestKeptBackgrounds)
#include "tst_keptbackgrounds.moc"
