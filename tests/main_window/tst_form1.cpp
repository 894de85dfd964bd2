#include "background/tileset.h"
#include "dialogs/dirlistbox.h"
#include "dialogs/filelistbox.h"
#include "dialogs/frm_fileselect.h"
#include "dialogs/frmsaveimage.h"
#include "guisupport.h"
#include "imaging/imagebox.h"
#include "main_window/form1.h"
#include "testsupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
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
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void window();

    void loadBringsPictureTo800x600_data();
    void loadBringsPictureTo800x600();
    void loadsNewerTypes_data();
    void loadsNewerTypes();
    void cancelledLoadKeepsPicture();
    void unreadableFileKeepsPicture_data();
    void unreadableFileKeepsPicture();

    void saveWithoutPicture();
    void saveWritesTwelveTiles();
    void cancelledSaveWritesNothing();
    void failedSaveWritesNothing_data();
    void failedSaveWritesNothing();

    void quit_data();
    void quit();

private:
    QString picture(const QString &name, int width, int height);
    // "Load Image", picking name in folder and pressing "Open".
    void load(Form1 &form, const QString &folder, const QString &name,
              const std::function<void()> &beforeOpen = {});
    // "Save to Directory....", moving to folder and pressing "Save".
    void save(Form1 &form, const QString &folder, const std::function<void()> &beforeSave = {});

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Form1> m_form;
};

void TestForm1::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_form = std::make_unique<Form1>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void TestForm1::cleanup()
{
    test::dropModalAnswers();
    m_form.reset();
    m_dir.reset();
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
        if (beforeOpen)
            beforeOpen();
        QTest::mouseClick(dialog->btn_fileopen(), Qt::LeftButton);
    });
    QTest::mouseClick(form.cmdSHow(), Qt::LeftButton);
}

void TestForm1::save(Form1 &form, const QString &folder, const std::function<void()> &beforeSave)
{
    whenModal<frmSaveImage>([=](frmSaveImage *dialog) {
        QVERIFY(dialog->Dir1()->setPath(folder));
        if (beforeSave)
            beforeSave();
        QTest::mouseClick(dialog->btnSaveImage(), Qt::LeftButton);
    });
    QTest::mouseClick(form.btnSaveImage(), Qt::LeftButton);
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
}

void TestForm1::layout()
{
    QFETCH(QRect, rect);
    QFETCH(QString, caption);

    test::checkPlacement(m_form.get(), rect, caption);
    if (QTest::currentTestFailed())
        return;
    if (auto *label = m_form->findChild<QLabel *>(QLatin1String(QTest::currentDataTag()))) {
        if (!caption.isEmpty())
            QCOMPARE(label->text(), caption);
        QVERIFY(!label->text().isEmpty());
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    }
}

void TestForm1::window()
{
    Form1 &form = *m_form;
    QCOMPARE(form.objectName(), QStringLiteral("Form1"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Mirelo v0.1 Beta - CS Background Changer"));
    QCOMPARE(form.size(), QSize(840, 693));
    QVERIFY(form.Xpress1()->picture().isNull());
    QVERIFY(form.tempooo()->picture().isNull());
    QVERIFY(form.strImagePath().isEmpty());
    QVERIFY(!form.fileSelectDialog());
    QVERIFY(!form.saveImageDialog());

    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), form.btnSaveImage());
    QStringList reached;
    for (int i = 0; i < 5; ++i) {
        reached.append(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(reached, QStringList({"btnSaveImage", "tempooo", "Xpress1", "cmdQuit", "cmdSHow"}));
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
    const QImage shown = pixelsOf(m_form->Xpress1()->picture());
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
    QCOMPARE(pixelsOf(m_form->Xpress1()->picture()).size(), QSize(800, 600));
}

void TestForm1::cancelledLoadKeepsPicture()
{
    const QString first = picture(QStringLiteral("first.png"), 800, 600);
    picture(QStringLiteral("second.png"), 320, 200);
    load(*m_form, m_dir->path(), QStringLiteral("first.png"));
    QCOMPARE(m_form->strImagePath(), first);
    const QImage before = pixelsOf(m_form->Xpress1()->picture());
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
    QCOMPARE(pixelsOf(m_form->Xpress1()->picture()), before);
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
    QCOMPARE(pixelsOf(m_form->Xpress1()->picture()), before);
}

enum class Failure { Truncated, Vanished };
Q_DECLARE_METATYPE(Failure)

void TestForm1::unreadableFileKeepsPicture_data()
{
    QTest::addColumn<Failure>("failure");
    QTest::newRow("pixel data cut short") << Failure::Truncated;
    QTest::newRow("deleted after it was selected") << Failure::Vanished;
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
    } else {
        picture(QStringLiteral("bad.png"), 640, 480);
    }

    load(*m_form, m_dir->path(), QStringLiteral("good.png"));
    QCOMPARE(m_form->strImagePath(), good);
    const QImage before = pixelsOf(m_form->Xpress1()->picture());

    ErrorReport report;
    answerErrorMessage(report);
    load(*m_form, m_dir->path(), QStringLiteral("bad.png"), [&] {
        if (failure == Failure::Vanished)
            QVERIFY(QFile::remove(bad));
    });
    QVERIFY2(report.number > 0, qPrintable(report.text));
    QVERIFY2(report.text.contains(QDir::toNativeSeparators(bad)), qPrintable(report.text));
    QCOMPARE(m_form->strImagePath(), good);
    QCOMPARE(pixelsOf(m_form->Xpress1()->picture()), before);
    QVERIFY(m_form->isVisible());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
}

void TestForm1::saveWithoutPicture()
{
    ErrorReport report;
    answerErrorMessage(report);
    QTest::mouseClick(m_form->btnSaveImage(), Qt::LeftButton);
    QCOMPARE(report.number, int(imaging::ErrorCode::NoPicture));
    QVERIFY2(report.text.contains(QLatin1String("Load Image")), qPrintable(report.text));
    QVERIFY(!m_form->saveImageDialog());
    QVERIFY(m_form->tempooo()->picture().isNull());
}

void TestForm1::saveWritesTwelveTiles()
{
    picture(QStringLiteral("picture.png"), 1024, 768);
    load(*m_form, m_dir->path(), QStringLiteral("picture.png"));
    const QImage whole = pixelsOf(m_form->Xpress1()->picture());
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

    QCOMPARE(m_form->tempooo()->picture().size(), QSize(32, 88));
    QCOMPARE(pixelsOf(m_form->tempooo()->picture()), whole.copy(768, 512, 32, 88));
    QCOMPARE(pixelsOf(m_form->Xpress1()->picture()), whole);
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
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
    watchdog.start(10000);
    QCOMPARE(QApplication::exec(), 0);

    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget *window : windows)
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
}

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
