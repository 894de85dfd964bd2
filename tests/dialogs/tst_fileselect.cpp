/*
 * Drives the file-selection dialog through Qt Test: each slot builds a frm_FileSelect, points its
 * folder list at a temporary folder of generated pictures or damaged files, and checks what the
 * drive box, folder list, file list, preview and two labels show. A click on the file list starts
 * work that the dialog reports through isWorking(), so each check after such a click first waits
 * for it to turn false. Modal sessions are run by a whenModal callback that acts while exec()
 * blocks. One home folder serves the whole run, and the picture folder is made fresh for each
 * test.
 */
#include "dialogs/dirlistbox.h"
#include "dialogs/drivelistbox.h"
#include "dialogs/filelistbox.h"
#include "dialogs/frm_fileselect.h"
#include "dialogs/imagebox.h"
#include "dialogs/informationtext.h"
#include "guisupport.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace mirelo;
using mirelo::test::clickItem;
using mirelo::test::itemTexts;
using mirelo::test::whenModal;

// Every slot that ends in _data fills a table, and Qt Test runs the slot of the same name once per
// row, so layout, startFolder, informationText, unreadableFile and closeWithoutButtons each run
// several times.
class TestFileSelect : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void window();
    void firstUse();
    void startFolder_data();
    void startFolder();
    void listsPictureFilesOnly();

    void informationText_data();
    void informationText();
    void showsInformationOfSelectedFile();
    void previewDecodesALargePhotoSmaller();
    void informationUsesTheLocale();
    void resizeNotice();
    void unreadableFile_data();
    void unreadableFile();

    void folderListShowsChainAndOpensFolders();
    void driveListMovesFolderList();

    void cancelThenReopen();
    void openThenReopen();
    void closeWithoutButtons_data();
    void closeWithoutButtons();

private:
    // A fresh dialog shown in a fresh folder, as the caller shows it.
    void showIn(frm_FileSelect &dialog);
    // Writes a gradient picture of the given size into the per-test folder under the given name
    // and returns its path. The size matters to the resize notice and to the information text.
    QString picture(const QString &name, int width, int height);

    // Lives for the whole run and stands in as the program's home, so the folder the dialog opens
    // on first use is known and empty of user files.
    QTemporaryDir m_home;
    // Recreated in init and dropped in cleanup; resetting the pointer destroys the QTemporaryDir,
    // which deletes the folder and every file a test wrote there.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestFileSelect::initTestCase()
{
    QVERIFY(m_home.isValid());
    // firstUse and the "first use" rows of startFolder expect the dialog to open in this folder.
    test::useTestHome(m_home.path());
}

void TestFileSelect::init()
{
    // Wipes the application settings before each test, so no test sees a start folder or other
    // setting left by an earlier one.
    QSettings().clear();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestFileSelect::cleanup()
{
    test::dropModalAnswers();
    m_dir.reset();
}

// The returned path comes from saveImage, and showsInformationOfSelectedFile reads the information
// back from it.
QString TestFileSelect::picture(const QString &name, int width, int height)
{
    return test::saveImage(test::gradientImage(width, height), m_dir->filePath(name));
}

void TestFileSelect::showIn(frm_FileSelect &dialog)
{
    // The folder is set before show(), so the file list is already filled when the window is first
    // exposed; the QVERIFY also stops the test if the folder can't be opened.
    QVERIFY(dialog.Dir1()->setPath(m_dir->path()));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
}

void TestFileSelect::layout_data()
{
    // Each row tag is also the object name of the control, since layout looks the control up with
    // the current data tag.
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("takesFocus");

    // Controls are stacked down the left edge 337 pixels wide, with the labels in a column
    // starting at x 344; only the buttons have captions.
    QTest::newRow("Drive1") << QRect(0, 0, 337, 21) << QString() << true;
    QTest::newRow("Dir1") << QRect(0, 32, 337, 141) << QString() << true;
    QTest::newRow("File1") << QRect(0, 176, 337, 149) << QString() << true;
    QTest::newRow("ImagXpress_Preview") << QRect(0, 336, 337, 209) << QString() << true;
    // Labels take no keyboard focus, which is why their takesFocus is false.
    QTest::newRow("Label1") << QRect(344, 344, 209, 161) << QString() << false;
    QTest::newRow("Label2") << QRect(344, 512, 209, 25) << QString() << false;
    QTest::newRow("btn_fileopen") << QRect(0, 552, 129, 41) << QStringLiteral("Open") << true;
    QTest::newRow("bnt_filecancel") << QRect(208, 552, 129, 41) << QStringLiteral("Cancel") << true;
}

void TestFileSelect::layout()
{
    QFETCH(QRect, rect);
    QFETCH(QString, caption);
    QFETCH(bool, takesFocus);

    frm_FileSelect dialog;
    test::checkPlacement(&dialog, rect, caption);
    // A failed QCOMPARE inside a helper returns only from the helper, so this check ends the row
    // before the control, which may not have been found, is used below.
    if (QTest::currentTestFailed())
        return;
    const auto *control = dialog.findChild<QWidget *>(QLatin1String(QTest::currentDataTag()));
    // Only the TabFocus bit is tested, so a control with StrongFocus or TabFocus passes as
    // focusable and one with NoFocus or ClickFocus does not.
    QCOMPARE(bool(control->focusPolicy() & Qt::TabFocus), takesFocus);
}

void TestFileSelect::window()
{
    frm_FileSelect dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("frm_FileSelect"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Select a Directory to Save to"));
    QCOMPARE(dialog.size(), QSize(577, 608));
    QVERIFY(dialog.isModal());
    // Starting at Cancel, Tab moves to Open, then the preview, folder list, drive box and file
    // list, in that order.
    QCOMPARE(
            test::tabChain(dialog.bnt_filecancel()),
            QStringList({"bnt_filecancel", "btn_fileopen", "ImagXpress_Preview", "Dir1", "Drive1", "File1"}));
    // An empty list means every control has an accessible name.
    QCOMPARE(test::controlsWithoutAccessibleName(&dialog), QStringList());
    QCOMPARE(dialog.File1()->accessibleName(), QStringLiteral("Picture files"));
    QCOMPARE(dialog.btn_fileopen()->accessibleName(), QStringLiteral("Open"));
}

void TestFileSelect::firstUse()
{
    frm_FileSelect dialog;
    // Paths reported by the dialog use native separators, so the expected home is converted the
    // same way.
    const QString home = QDir::toNativeSeparators(m_home.path());
    QCOMPARE(dialog.Dir1()->path(), home);
    QCOMPARE(dialog.File1()->folder(), home);
    // The file list filter is one semicolon-separated pattern; listsPictureFilesOnly checks that
    // matching ignores case.
    QCOMPARE(dialog.File1()->pattern(),
             QStringLiteral(
                     "*.bmp;*.jpg;*.tga;*.pcx;*.tiff;*.tif;*.rle;*.png;*.jpeg;*.jpe;*.jfif;*.webp;*.heic;"
                     "*.heif;*.avif;*.jxl;*.gif"));
    QVERIFY(dialog.File1()->fileName().isEmpty());
    QVERIFY(dialog.File1()->isEnabled());
    QVERIFY(dialog.Label1()->text().isEmpty());
    QVERIFY(dialog.Label2()->text().isEmpty());
    // A file may be called "<b>.png"; its name is shown as it is, never taken for markup.
    QCOMPARE(dialog.Label1()->textFormat(), Qt::PlainText);
    // The notice label is red before any text is shown, and resizeNotice checks it stays red after
    // each selection.
    QCOMPARE(dialog.Label2()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QVERIFY(dialog.ImagXpress_Preview()->picture().isNull());
    // Open stays disabled until a picture file is selected.
    QVERIFY(!dialog.btn_fileopen()->isEnabled());
    QVERIFY(dialog.bnt_filecancel()->isEnabled());
}

// What an earlier dialog left behind before the next one is built: nothing, an Open, a Cancel, or
// an Open whose folder is then deleted.
enum class Left { Nothing, Opened, Cancelled, FolderRemoved };
// The enum is registered so that it can be a column type in addColumn and QFETCH.
Q_DECLARE_METATYPE(Left)

void TestFileSelect::startFolder_data()
{
    // Whether a Pictures folder exists under the test home.
    QTest::addColumn<bool>("picturesFolder");
    QTest::addColumn<Left>("left");
    // When Pictures exists it wins over home on first use, and it is also where the dialog falls
    // back to when the remembered folder has been removed.
    QTest::addColumn<QString>("expected"); // "home", "pictures" or "folder"

    QTest::newRow("first use: home") << false << Left::Nothing << QStringLiteral("home");
    QTest::newRow("first use: Pictures") << true << Left::Nothing << QStringLiteral("pictures");
    QTest::newRow("left after Open") << true << Left::Opened << QStringLiteral("folder");
    QTest::newRow("left after Cancel") << true << Left::Cancelled << QStringLiteral("folder");
    QTest::newRow("left folder removed since") << true << Left::FolderRemoved << QStringLiteral("pictures");
}

void TestFileSelect::startFolder()
{
    QFETCH(bool, picturesFolder);
    QFETCH(Left, left);
    QFETCH(QString, expected);
    const QString pictures = QDir(m_home.path()).filePath(QStringLiteral("Pictures"));
    if (picturesFolder)
        QVERIFY(QDir().mkpath(pictures));
    // The Pictures folder is made inside the home that lasts all run, so it is removed on every
    // way out of the row, or it would turn later "home" rows into "pictures" ones.
    const auto removePictures = qScopeGuard([&] { QDir(pictures).removeRecursively(); });
    const QString folder = m_dir->filePath(QStringLiteral("holiday"));
    QVERIFY(QDir().mkdir(folder));
    // One picture in the folder gives the Open case a file to select.
    test::saveImage(test::gradientImage(8, 6), QDir(folder).filePath(QStringLiteral("beach.png")));

    // exec() blocks until the dialog closes; the callback drives that session to either Cancel or
    // Open, and the new dialog built below shows what the session left.
    if (left != Left::Nothing) {
        frm_FileSelect dialog;
        whenModal<frm_FileSelect>([&](frm_FileSelect *shown) {
            QVERIFY(shown->Dir1()->setPath(folder));
            if (left == Left::Cancelled) {
                QTest::mouseClick(shown->bnt_filecancel(), Qt::LeftButton);
            } else {
                QVERIFY(clickItem(shown->File1(), QStringLiteral("beach.png")));
                // QTRY_VERIFY polls until the dialog has finished with the selected file, so Open
                // sees a completed selection.
                QTRY_VERIFY(!shown->isWorking());
                QTest::mouseClick(shown->btn_fileopen(), Qt::LeftButton);
            }
        });
        dialog.exec();
    }
    // The folder is deleted only after the session has ended, so the next dialog finds its
    // remembered folder gone.
    if (left == Left::FolderRemoved)
        QVERIFY(QDir(folder).removeRecursively());

    // A new dialog is what the next run of the program makes.
    frm_FileSelect next;
    // Maps the expected word to a path; for example the "left after Cancel" row expects the
    // holiday folder, so a Cancel still leaves the folder remembered.
    const QString start = expected == QLatin1String("home")       ? m_home.path()
                          : expected == QLatin1String("pictures") ? pictures
                                                                  : folder;
    QCOMPARE(next.Dir1()->path(), QDir::toNativeSeparators(start));
    // The file list always follows the folder list.
    QCOMPARE(next.File1()->folder(), next.Dir1()->path());
    // The drive box shows the root of the storage holding the start folder, in native form.
    QCOMPARE(next.Drive1()->drive(), QDir::toNativeSeparators(QStorageInfo(start).rootPath()));
}

void TestFileSelect::listsPictureFilesOnly()
{
    // Names mix upper and lower case, double extensions, a bare "png" with no dot, and near misses
    // such as ".heics" and ".webm", to test both the pattern and its case handling.
    const QStringList names{"Z.bmp",  "A.PNG",  "b.Jpg",  "c.txt",  "e.tiff",    "f.TIF",  "h.rle",  "i.pcx",
                            "j.tga",  "k.jpeg", "K.JPE",  "k.jfif", "l.png.bak", "png",    "m.GIF",  "n.webp",
                            "o.HEIC", "p.heif", "q.Avif", "r.jxl",  "s.jxl.txt", "t.webm", "u.heics"};
    for (const QString &name : names) {
        QFile file(m_dir->filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // A folder named d.png must not appear among the files.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("d.png")));

    frm_FileSelect dialog;
    showIn(dialog);
    // Seventeen of the twenty-three files are kept, sorted without regard to case: "k.jfif",
    // "K.JPE" and "k.jpeg" come in that order because "jf" sorts before "jp" and "jpe" before
    // "jpeg". c.txt, l.png.bak, png, s.jxl.txt, t.webm and u.heics are left out.
    QCOMPARE(itemTexts(dialog.File1()),
             QStringList({"A.PNG", "b.Jpg", "e.tiff", "f.TIF", "h.rle", "i.pcx", "j.tga", "k.jfif", "K.JPE",
                          "k.jpeg", "m.GIF", "n.webp", "o.HEIC", "p.heif", "q.Avif", "r.jxl", "Z.bmp"}));
    // Filling the list selects nothing.
    QVERIFY(dialog.File1()->fileName().isEmpty());
}

void TestFileSelect::informationText_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<imaging::FileInformation>("info");
    QTest::addColumn<int>("errorCode");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("expected");

    // The fields of FileInformation here are width, height, bits per pixel, format, file size,
    // resolution units, X and Y resolution, in that order, going by the expected text.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // The text has ten lines joined by newlines; the file size line is written "FileSize" followed
    // by a space with no colon, and the other lines use "Name: value".
    QTest::newRow("typical") << QStringLiteral("photo.png")
                             << imaging::FileInformation{1024, 768, 24, 7, 123456, 1, 72, 72} << 0 << english
                             << QStringLiteral(
                                        "FileName: photo.png\nWidth: 1024\nHeight: 768\nBPP: 24\nFormat: 7\n"
                                        "FileSize 123456\nResUnits: 1\nResX: 72\nResY: 72\nError: 0");
    QTest::newRow("nothing known") << QString() << imaging::FileInformation{} << 0 << english
                                   << QStringLiteral("FileName: \nWidth: 0\nHeight: 0\nBPP: 0\nFormat: 0\n"
                                                     "FileSize 0\nResUnits: 0\nResX: 0\nResY: 0\nError: 0");
    // The lowest int is written as -2147483647 - 1 because the literal 2147483648 does not fit an
    // int; -32768 is the lowest qint16, and the error code -1 passes the qint16 cast unchanged.
    QTest::newRow("negative")
            << QStringLiteral("odd name.tga")
            << imaging::FileInformation{-1, -2147483647 - 1, -32768, -5, -1000000, -1, -72.5, -0.25} << -1
            << english
            << QStringLiteral(
                       "FileName: odd name.tga\nWidth: -1\nHeight: -2147483648\nBPP: -32768\nFormat: -5\n"
                       "FileSize -1000000\nResUnits: -1\nResX: -72.5\nResY: -0.25\nError: -1");
    // Reals show up to fifteen significant digits with no trailing zeros, so 1.0 / 3 is written
    // 0.333333333333333 and 28.35 stays 28.35.
    QTest::newRow("non-integer resolution")
            << QStringLiteral("a.bmp") << imaging::FileInformation{800, 600, 8, 1, 480054, 2, 28.35, 1.0 / 3}
            << 5 << english
            << QStringLiteral("FileName: a.bmp\nWidth: 800\nHeight: 600\nBPP: 8\nFormat: 1\nFileSize 480054\n"
                              "ResUnits: 2\nResX: 28.35\nResY: 0.333333333333333\nError: 5");
    // The locale changes only the decimal mark: 12345.5 becomes "12345,5", while 12345 and 1234567
    // get no group separators; 32767 is the highest qint16.
    QTest::newRow("German decimal comma, no grouping")
            << QStringLiteral("b.jpg")
            << imaging::FileInformation{12345, 6789, 24, 2, 1234567, 1, 12345.5, 300} << 32767
            << QLocale(QLocale::German, QLocale::Germany)
            << QStringLiteral(
                       "FileName: b.jpg\nWidth: 12345\nHeight: 6789\nBPP: 24\nFormat: 2\nFileSize 1234567\n"
                       "ResUnits: 1\nResX: 12345,5\nResY: 300\nError: 32767");
}

void TestFileSelect::informationText()
{
    QFETCH(QString, fileName);
    QFETCH(imaging::FileInformation, info);
    QFETCH(int, errorCode);
    QFETCH(QLocale, locale);
    QFETCH(QString, expected);

    const QString text = mirelo::informationText(fileName, info, qint16(errorCode), locale);
    QCOMPARE(text, expected);
    // Nine newlines means exactly ten lines with no newline at the end.
    QCOMPARE(text.count(QLatin1Char('\n')), 9);
    QVERIFY(!text.contains(QLatin1Char('\r')));
}

void TestFileSelect::showsInformationOfSelectedFile()
{
    const QString path = picture(QStringLiteral("shown.png"), 640, 480);
    frm_FileSelect dialog;
    showIn(dialog);
    QVERIFY(clickItem(dialog.File1(), QStringLiteral("shown.png")));
    QTRY_VERIFY(!dialog.isWorking());

    // The label must match the text built from the file's own information, which ties the dialog
    // to informationText with the default locale.
    const auto info = imaging::readFileInformation(path);
    QVERIFY(info.ok());
    QCOMPARE(dialog.Label1()->text(), mirelo::informationText(QStringLiteral("shown.png"), info.value(), 0));
    QVERIFY(dialog.Label1()->text().startsWith(
            QLatin1String("FileName: shown.png\nWidth: 640\nHeight: 480\n")));
    QVERIFY(dialog.Label1()->text().endsWith(QLatin1String("\nError: 0")));
    QCOMPARE(dialog.ImagXpress_Preview()->picture().isNull(), false);
    QVERIFY(dialog.btn_fileopen()->isEnabled());
    // No wait cursor may be left behind once the work has finished.
    QVERIFY(!QApplication::overrideCursor() || QApplication::overrideCursor()->shape() != Qt::WaitCursor);
}

// The preview shows the picture scaled down, so a large JPEG is decoded at a reduced scale, but
// never below twice the preview's size; the information still gives the file's own size.
void TestFileSelect::previewDecodesALargePhotoSmaller()
{
    test::saveImage(test::gradientImage(2400, 1800), m_dir->filePath(QStringLiteral("photo.jpg")));
    frm_FileSelect dialog;
    showIn(dialog);
    QVERIFY(clickItem(dialog.File1(), QStringLiteral("photo.jpg")));
    QTRY_VERIFY(!dialog.isWorking());

    const QSize decoded = dialog.ImagXpress_Preview()->picture().size();
    // With the 337 by 209 preview of layout_data this is at least 674 by 418, while the next check
    // needs fewer than 2400 columns, so a full-size decode fails as surely as one shrunk too far.
    const QSize atLeast = dialog.ImagXpress_Preview()->size() * 2;
    QVERIFY2(decoded.width() >= atLeast.width() && decoded.height() >= atLeast.height(),
             qPrintable(QStringLiteral("%1 x %2").arg(decoded.width()).arg(decoded.height())));
    QVERIFY(decoded.width() < 2400);
    QVERIFY2(dialog.Label1()->text().startsWith(
                     QLatin1String("FileName: photo.jpg\nWidth: 2400\nHeight: 1800\n")),
             qPrintable(dialog.Label1()->text()));
}

void TestFileSelect::informationUsesTheLocale()
{
    // 2835 dots per metre is stored as 28.35 dots per centimetre.
    QImage image = test::gradientImage(20, 10);
    // 2835 dots per metre is 28.35 per centimetre, so the expected text gives ResUnits 2 and ResX
    // and ResY as 28,35 in the German locale.
    image.setDotsPerMeterX(2835);
    image.setDotsPerMeterY(2835);
    test::saveImage(image, m_dir->filePath(QStringLiteral("dense.png")));

    const QLocale before;
    // The dialog is built after the default locale changes, so it formats with German rules.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    frm_FileSelect dialog;
    showIn(dialog);
    QVERIFY(clickItem(dialog.File1(), QStringLiteral("dense.png")));
    QTRY_VERIFY(!dialog.isWorking());
    // The default is restored before the comparison, so a failed comparison does not leave later
    // tests formatting in German.
    QLocale::setDefault(before);
    QVERIFY2(dialog.Label1()->text().contains(QLatin1String("\nResUnits: 2\nResX: 28,35\nResY: 28,35\n")),
             qPrintable(dialog.Label1()->text()));
}

void TestFileSelect::resizeNotice()
{
    struct Case
    {
        int width;
        int height;
        bool notice;
    };
    // Only 800 by 600 gives no notice; 640 by 600 and 800 by 601 both show it, so any difference
    // in either side, smaller or larger, triggers it. 800 by 600 is listed twice: the second visit
    // follows 1024 by 768 and checks that the notice is cleared again.
    const Case cases[] = {{800, 700, true}, {800, 600, false}, {1024, 768, true}, {800, 600, false},
                          {640, 600, true}, {800, 601, true},  {1024, 600, true}};
    // All files are written before the dialog is shown so they are all listed; the repeated
    // 800x600.png is just written twice.
    for (const Case &c : cases)
        picture(QStringLiteral("%1x%2.png").arg(c.width).arg(c.height), c.width, c.height);

    frm_FileSelect dialog;
    showIn(dialog);
    for (const Case &c : cases) {
        const QString name = QStringLiteral("%1x%2.png").arg(c.width).arg(c.height);
        QVERIFY(clickItem(dialog.File1(), name));
        QTRY_VERIFY(!dialog.isWorking());
        // Each click must move the selection to that file, including the repeat.
        QCOMPARE(dialog.File1()->fileName(), name);
        QCOMPARE(dialog.Label2()->text(), c.notice ? QStringLiteral("Image will be Re-sized") : QString());
        QCOMPARE(dialog.Label2()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QVERIFY(!dialog.ImagXpress_Preview()->picture().isNull());
    }
}

enum class Damage { Truncated, NotAPicture, Empty, Vanished, BrokenMarker };
Q_DECLARE_METATYPE(Damage)

void TestFileSelect::unreadableFile_data()
{
    QTest::addColumn<Damage>("damage");
    // Zero asks only that the error is not 0, for damage whose code the decoder may report in more
    // than one way.
    QTest::addColumn<int>("expectedError"); // 0: any error

    QTest::newRow("pixel data cut short") << Damage::Truncated << 0;
    QTest::newRow("text named .png") << Damage::NotAPicture << int(ErrorCode::NotAPicture);
    QTest::newRow("empty file") << Damage::Empty << int(ErrorCode::EmptyFile);
    QTest::newRow("deleted after listing") << Damage::Vanished << int(ErrorCode::NotFound);
    QTest::newRow("JPEG with a broken marker") << Damage::BrokenMarker << int(ErrorCode::Damaged);
}

void TestFileSelect::unreadableFile()
{
    QFETCH(Damage, damage);
    QFETCH(int, expectedError);

    // A readable picture is selected first, so the checks below show that a failed file clears the
    // preview a good one had filled.
    picture(QStringLiteral("good.png"), 300, 200);
    const QString path = m_dir->filePath(QStringLiteral("bad.png"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The Empty and Vanished cases write nothing, leaving an empty bad.png to be listed.
        if (damage == Damage::Truncated) {
            // The header (and so the size) is intact; the pixel data stops half-way.
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QVERIFY(test::gradientImage(300, 200).save(&buffer, "PNG"));
            // Half of the encoded bytes are kept, so the file starts as a valid PNG and then
            // stops.
            file.write(bytes.left(bytes.size() / 2));
        } else if (damage == Damage::NotAPicture) {
            file.write("This is a shopping list, not a picture.\n");
        } else if (damage == Damage::BrokenMarker) {
            // Its header cannot be read: the information has no size to give but the file's own.
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QVERIFY(test::gradientImage(300, 200).save(&buffer, "JPG"));
            // Finds the first place the searched-for two bytes appear and overwrites the second of
            // them, so the JPEG can't be decoded; the search must find them after the first byte.
            const qsizetype table = bytes.indexOf("\xff\xdb");
            QVERIFY(table > 0);
            bytes[table + 1] = '\x45';
            file.write(bytes);
        }
    }

    frm_FileSelect dialog;
    showIn(dialog);
    QVERIFY(clickItem(dialog.File1(), QStringLiteral("good.png")));
    QTRY_VERIFY(!dialog.isWorking());
    QVERIFY(!dialog.ImagXpress_Preview()->picture().isNull());
    // The file is removed only after the dialog has listed it, so the click reaches a name that no
    // longer exists.
    if (damage == Damage::Vanished)
        QVERIFY(QFile::remove(path));

    QVERIFY(clickItem(dialog.File1(), QStringLiteral("bad.png")));
    QTRY_VERIFY(!dialog.isWorking());
    const QStringList lines = dialog.Label1()->text().split(QLatin1Char('\n'));
    // Even a failed read yields the full ten-line information text.
    QCOMPARE(lines.size(), 10);
    QCOMPARE(lines.first(), QStringLiteral("FileName: bad.png"));
    QVERIFY(lines.last().startsWith(QLatin1String("Error: ")));
    // "Error: " is seven characters, so mid(7) leaves just the number, e.g. "Error: 5" gives 5.
    const int error = lines.last().mid(7).toInt();
    if (expectedError)
        QCOMPARE(error, expectedError);
    else
        QVERIFY2(error != 0, qPrintable(lines.last()));
    QVERIFY(dialog.ImagXpress_Preview()->picture().isNull());
    // The file's real size, and the error in words instead of the resize notice.
    QCOMPARE(lines.at(5),
             QStringLiteral("FileSize %1").arg(QFileInfo(path).exists() ? QFileInfo(path).size() : 0));
    // On failure Label2 holds the error summary in words, not the resize notice, and is drawn in a
    // colour other than the notice's red.
    QCOMPARE(dialog.Label2()->text(), errorSummary(error));
    QVERIFY(!dialog.Label2()->text().isEmpty());
    QVERIFY(dialog.Label2()->palette().color(QPalette::WindowText) != QColor(255, 0, 0));
    // The tooltip names the full native path, which the label text itself does not carry.
    QVERIFY2(dialog.Label2()->toolTip().contains(QDir::toNativeSeparators(path)),
             qPrintable(dialog.Label2()->toolTip()));
    // An unreadable file leaves the dialog open with no wait cursor.
    QVERIFY(dialog.isVisible());
    QVERIFY(!QApplication::overrideCursor() || QApplication::overrideCursor()->shape() != Qt::WaitCursor);
}

void TestFileSelect::folderListShowsChainAndOpensFolders()
{
    QDir dir(m_dir->path());
    // Made out of order and with mixed case so the sort check below means something.
    for (const char *name : {"gamma", "alpha", "Beta"})
        QVERIFY(dir.mkdir(QLatin1String(name)));
    picture(QStringLiteral("Beta/inside.png"), 8, 8);
    picture(QStringLiteral("top.png"), 8, 8);

    frm_FileSelect dialog;
    showIn(dialog);
    DirListBox *dirs = dialog.Dir1();
    QStringList chain{QDir::toNativeSeparators(QDir::rootPath())};
    // The folder list first shows the chain from the root down to the open folder, one entry per
    // path part; for a folder /tmp/x the chain is "/", "tmp", "x".
    chain += QDir::cleanPath(m_dir->path()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // The subfolders follow the chain sorted without regard to case: alpha, Beta, gamma.
    QCOMPARE(itemTexts(dirs), chain + QStringList({"alpha", "Beta", "gamma"}));
    // The highlighted row is the last chain entry, the open folder itself.
    QCOMPARE(dirs->currentRow(), chain.size() - 1);
    QCOMPARE(itemTexts(dialog.File1()), QStringList{"top.png"});

    QVERIFY(clickItem(dialog.File1(), QStringLiteral("top.png")));
    QTRY_VERIFY(!dialog.isWorking());
    QVERIFY(dialog.btn_fileopen()->isEnabled());

    QSignalSpy changed(dirs, &DirListBox::changed);
    // The true argument makes this a double-click, which opens the folder and emits changed
    // exactly once.
    QVERIFY(clickItem(dirs, QStringLiteral("Beta"), true));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(dirs->path(), QDir::toNativeSeparators(dir.filePath(QStringLiteral("Beta"))));
    QCOMPARE(dialog.File1()->folder(), dirs->path());
    QCOMPARE(itemTexts(dialog.File1()), QStringList{"inside.png"});
    // Opening another folder clears the file selection and disables Open again.
    QVERIFY(dialog.File1()->fileName().isEmpty());
    QVERIFY(!dialog.btn_fileopen()->isEnabled());
    // Beta has no subfolders, so the list becomes the old chain plus Beta.
    QCOMPARE(itemTexts(dirs), chain + QStringList{"Beta"});

    // Opening a folder of the chain goes back up.
    QVERIFY(clickItem(dirs, QDir::toNativeSeparators(QDir::rootPath()), true));
    QCOMPARE(dirs->path(), QDir::toNativeSeparators(QDir::rootPath()));
    QCOMPARE(dialog.File1()->folder(), dirs->path());

    // Enter opens the selected folder too.
    dirs->setPath(m_dir->path());
    dirs->setCurrentItem(test::itemNamed(dirs, QStringLiteral("alpha")));
    // Return opens the highlighted folder just as a double-click does.
    QTest::keyClick(dirs, Qt::Key_Return);
    QCOMPARE(dirs->path(), QDir::toNativeSeparators(dir.filePath(QStringLiteral("alpha"))));
}

void TestFileSelect::driveListMovesFolderList()
{
    frm_FileSelect dialog;
    showIn(dialog);
    DriveListBox *drives = dialog.Drive1();
    QVERIFY(drives->count() >= 1);
    // The first drive entry is the root, carried in the item data in native form.
    QCOMPARE(drives->itemData(0).toString(), QDir::toNativeSeparators(QDir::rootPath()));

    // The user picks the root drive while the folder list is elsewhere.
    Q_EMIT drives->activated(0);
    QCOMPARE(dialog.Dir1()->path(), QDir::toNativeSeparators(QDir::rootPath()));
    QCOMPARE(dialog.File1()->folder(), dialog.Dir1()->path());
}

void TestFileSelect::cancelThenReopen()
{
    picture(QStringLiteral("big.png"), 1024, 768);
    frm_FileSelect dialog;
    QVERIFY(dialog.Dir1()->setPath(m_dir->path()));

    // The preview may hold the picture shrunk towards its own size; reopened, it holds the same.
    QSize previewed;
    whenModal<frm_FileSelect>([&](frm_FileSelect *shown) {
        QVERIFY(clickItem(shown->File1(), QStringLiteral("big.png")));
        QTRY_VERIFY(!shown->isWorking());
        previewed = shown->ImagXpress_Preview()->picture().size();
        QTest::mouseClick(shown->bnt_filecancel(), Qt::LeftButton);
    });
    // Closing the dialog disables the file list, as the checks after exec show, so it is enabled
    // again before each exec.
    dialog.File1()->setEnabled(true);
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
    QVERIFY(!dialog.File1()->isEnabled());
    // Cancel drops the file name but keeps the information text, which the reopened dialog must
    // still show.
    QVERIFY(dialog.File1()->fileName().isEmpty());
    const QString information = dialog.Label1()->text();
    QVERIFY(information.startsWith(QLatin1String("FileName: big.png\n")));

    bool checked = false;
    whenModal<frm_FileSelect>([&](frm_FileSelect *shown) {
        QVERIFY(shown->File1()->isEnabled());
        QVERIFY(shown->File1()->fileName().isEmpty());
        QVERIFY(!shown->btn_fileopen()->isEnabled());
        QCOMPARE(shown->Dir1()->path(), QDir::toNativeSeparators(m_dir->path()));
        QCOMPARE(shown->Label1()->text(), information);
        // 1024 by 768 differs from 800 by 600, so the notice is still there on reopening.
        QCOMPARE(shown->Label2()->text(), QStringLiteral("Image will be Re-sized"));
        QVERIFY(!previewed.isEmpty());
        QCOMPARE(shown->ImagXpress_Preview()->picture().size(), previewed);
        // "Open" with nothing selected hands nothing back.
        QTest::mouseClick(shown->btn_fileopen(), Qt::LeftButton);
        QVERIFY(shown->isVisible());
        // Set inside the callback so the test can prove the callback ran at all.
        checked = true;
        QTest::mouseClick(shown->bnt_filecancel(), Qt::LeftButton);
    });
    dialog.File1()->setEnabled(true);
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(checked);
}

void TestFileSelect::openThenReopen()
{
    picture(QStringLiteral("a.png"), 10, 10);
    // At 800 by 600, b.png draws no resize notice, which the second session checks.
    picture(QStringLiteral("b.png"), 800, 600);
    frm_FileSelect dialog;
    QVERIFY(dialog.Dir1()->setPath(m_dir->path()));

    whenModal<frm_FileSelect>([](frm_FileSelect *shown) {
        // A double-click selects, and does nothing more.
        QVERIFY(clickItem(shown->File1(), QStringLiteral("b.png"), true));
        QTRY_VERIFY(!shown->isWorking());
        QVERIFY(shown->isVisible());
        QTest::mouseClick(shown->btn_fileopen(), Qt::LeftButton);
    });
    dialog.File1()->setEnabled(true);
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    // Unlike Cancel, Open leaves the file list enabled and the file name kept.
    QVERIFY(dialog.File1()->isEnabled());
    QCOMPARE(dialog.File1()->fileName(), QStringLiteral("b.png"));
    QCOMPARE(dialog.Dir1()->path(), QDir::toNativeSeparators(m_dir->path()));

    bool checked = false;
    whenModal<frm_FileSelect>([&](frm_FileSelect *shown) {
        QCOMPARE(shown->Dir1()->path(), QDir::toNativeSeparators(m_dir->path()));
        // The reopened dialog still has b.png selected, so Open is enabled and can be pressed at
        // once.
        QCOMPARE(shown->File1()->fileName(), QStringLiteral("b.png"));
        QVERIFY(shown->btn_fileopen()->isEnabled());
        QVERIFY(shown->Label2()->text().isEmpty());
        checked = true;
        QTest::mouseClick(shown->btn_fileopen(), Qt::LeftButton);
    });
    dialog.File1()->setEnabled(true);
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(checked);
    QCOMPARE(dialog.File1()->fileName(), QStringLiteral("b.png"));
}

void TestFileSelect::closeWithoutButtons_data()
{
    QTest::addColumn<bool>("byFrame");
    QTest::newRow("window frame") << true;
    QTest::newRow("Escape key") << false;
}

void TestFileSelect::closeWithoutButtons()
{
    QFETCH(bool, byFrame);
    picture(QStringLiteral("a.png"), 10, 10);
    frm_FileSelect dialog;
    QVERIFY(dialog.Dir1()->setPath(m_dir->path()));

    // byFrame is captured by value, since the callback reads it during exec().
    whenModal<frm_FileSelect>([byFrame](frm_FileSelect *shown) {
        QVERIFY(clickItem(shown->File1(), QStringLiteral("a.png")));
        QTRY_VERIFY(!shown->isWorking());
        if (byFrame)
            shown->windowHandle()->close();
        else
            QTest::keyClick(shown->File1(), Qt::Key_Escape);
    });
    dialog.File1()->setEnabled(true);
    // Both ways out end as a rejection, with the same state as Cancel.
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
    QVERIFY(!dialog.File1()->isEnabled());
    QVERIFY(dialog.File1()->fileName().isEmpty());
    QVERIFY(!dialog.btn_fileopen()->isEnabled());
}

// QTEST_MAIN builds the application object that the widget tests need and runs every private slot.
QTEST_MAIN(TestFileSelect)
#include "tst_fileselect.moc"
