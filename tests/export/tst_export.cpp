#include "background/tileset.h"
#include "testsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace mirelo;

namespace {

struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the real mirelo-export, as a script would.
Run runExporter(const QStringList &arguments, const QString &workingDirectory = QString())
{
    QProcess process;
    process.setProgram(QStringLiteral(MIRELO_EXPORT_BINARY));
    process.setArguments(arguments);
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    process.start();
    Run run;
    if (!process.waitForFinished(120'000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

} // namespace

class TestExport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void writesTheSameTilesAsTheCore_data();
    void writesTheSameTilesAsTheCore();
    void answersHelpAndVersion_data();
    void answersHelpAndVersion();
    void refusesWrongUsage_data();
    void refusesWrongUsage();
    void reportsBadPictureOrFolder_data();
    void reportsBadPictureOrFolder();
    void takesNamesStartingWithADashAfterDoubleDash();
    void exportsEveryPictureType_data();
    void exportsEveryPictureType();
    void refusesJpegCutShortAndKeepsTheTiles();

private:
    QTemporaryDir m_work;
    QString m_picture;
};

void TestExport::initTestCase()
{
    QVERIFY(m_work.isValid());
    QVERIFY2(QFile::exists(QStringLiteral(MIRELO_EXPORT_BINARY)), MIRELO_EXPORT_BINARY);
    m_picture =
            test::saveImage(test::gradientImage(800, 600), m_work.filePath(QStringLiteral("picture.png")));
}

void TestExport::writesTheSameTilesAsTheCore_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QSize>("size");
    QTest::newRow("800 × 600 PNG") << "exact.png" << QSize(800, 600);
    QTest::newRow("larger JPEG") << "large.jpg" << QSize(2000, 1400);
    QTest::newRow("smaller BMP, name with spaces and accents")
            << QStringLiteral("klein bild ü.bmp") << QSize(320, 200);
}

// The exporter is "Load Image" then "Save to Directory....": the files it writes are those the
// core writes for the same picture, byte for byte.
void TestExport::writesTheSameTilesAsTheCore()
{
    QFETCH(QString, fileName);
    QFETCH(QSize, size);
    const QString picture =
            test::saveImage(test::gradientImage(size.width(), size.height()), m_work.filePath(fileName));
    QTemporaryDir exported, expected;
    QVERIFY(exported.isValid() && expected.isValid());

    const Run run = runExporter({picture, exported.path()});

    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.exitCode, 0);
    const auto loaded = background::loadBackgroundPicture(picture);
    QVERIFY(loaded);
    QVERIFY(background::writeTileSet(loaded.value(), expected.path()));
    QCOMPARE(test::folderEntries(exported.path()), test::folderEntries(expected.path()));
    QCOMPARE(test::folderEntries(exported.path()).size(), 12);
    for (const auto &tile : background::tiles()) {
        const QByteArray bytes = test::fileBytes(QDir(exported.path()).filePath(tile.fileName()));
        QVERIFY(!bytes.isEmpty());
        QVERIFY2(bytes == test::fileBytes(QDir(expected.path()).filePath(tile.fileName())),
                 qPrintable(tile.fileName()));
    }
}

void TestExport::answersHelpAndVersion_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("startOfAnswer");
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << "Usage: mirelo-export";
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << "mirelo-export 0.01\n";
    QTest::newRow("--help among names")
            << QStringList{QStringLiteral("a.png"), QStringLiteral("--help")} << "Usage: mirelo-export";
}

void TestExport::answersHelpAndVersion()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, startOfAnswer);
    const Run run = runExporter(arguments, m_work.path());
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.startsWith(startOfAnswer.toUtf8()), run.out.constData());
    QCOMPARE(run.err, QByteArray());
}

void TestExport::refusesWrongUsage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no arguments") << QStringList();
    QTest::newRow("picture only") << QStringList{QStringLiteral("picture.png")};
    QTest::newRow("three names") << QStringList{QStringLiteral("picture.png"), QStringLiteral("out"),
                                                QStringLiteral("more")};
    QTest::newRow("unknown long option") << QStringList{QStringLiteral("--size=800x600"),
                                                        QStringLiteral("picture.png"), QStringLiteral("out")};
    QTest::newRow("unknown short option")
            << QStringList{QStringLiteral("-f"), QStringLiteral("picture.png"), QStringLiteral("out")};
}

void TestExport::refusesWrongUsage()
{
    QFETCH(QStringList, arguments);
    QVERIFY(QDir(m_work.path()).mkpath(QStringLiteral("out")));
    const QStringList before = test::folderEntries(m_work.path());

    const Run run = runExporter(arguments, m_work.path());

    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QByteArray());
    QVERIFY(run.err.contains("mirelo-export --help"));
    QCOMPARE(test::folderEntries(m_work.path()), before);
}

void TestExport::reportsBadPictureOrFolder_data()
{
    QTest::addColumn<QString>("picture"); // relative to the scratch folder; "*" is the good picture
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("named"); // what stderr must name, relative to the scratch folder
    QTest::newRow("missing picture") << "missing.png"
                                     << "out"
                                     << "missing.png";
    QTest::newRow("not a picture") << "notes.png"
                                   << "out"
                                   << "notes.png";
    QTest::newRow("cut-short picture") << "cut.png"
                                       << "out"
                                       << "cut.png";
    QTest::newRow("folder as picture") << "out"
                                       << "out"
                                       << "out";
    QTest::newRow("missing folder") << "*"
                                    << "nowhere"
                                    << "nowhere";
    QTest::newRow("file as folder") << "*"
                                    << "notes.png"
                                    << "notes.png";
    QTest::newRow("folder on a tile name") << "*"
                                           << "blocked"
                                           << "blocked/800_3_b_loading.tga";
}

void TestExport::reportsBadPictureOrFolder()
{
    QFETCH(QString, picture);
    QFETCH(QString, folder);
    QFETCH(QString, named);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QDir dir(scratch.path());
    QVERIFY(dir.mkpath(QStringLiteral("out")));
    QVERIFY(dir.mkpath(QStringLiteral("blocked/800_3_b_loading.tga")));
    QFile notes(dir.filePath(QStringLiteral("notes.png")));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("just some text, not a picture\n");
    notes.close();
    QByteArray png = test::fileBytes(m_picture);
    QFile cut(dir.filePath(QStringLiteral("cut.png")));
    QVERIFY(cut.open(QIODevice::WriteOnly));
    cut.write(png.left(png.size() / 3));
    cut.close();
    const QStringList before = test::folderEntries(scratch.path());

    const QString picturePath = picture == QLatin1String("*") ? m_picture : dir.filePath(picture);
    const Run run = runExporter({picturePath, dir.filePath(folder)});

    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QByteArray());
    const QString err = QString::fromLocal8Bit(run.err);
    QVERIFY2(err.contains(QDir::toNativeSeparators(dir.filePath(named))), qPrintable(err));
    QVERIFY2(err.startsWith(QLatin1String("mirelo-export: error ")), qPrintable(err));
    QCOMPARE(test::folderEntries(scratch.path()), before);
}

void TestExport::takesNamesStartingWithADashAfterDoubleDash()
{
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    QVERIFY(QFile::copy(m_picture, scratch.filePath(QStringLiteral("-picture.png"))));
    QVERIFY(QDir(scratch.path()).mkpath(QStringLiteral("-out")));

    const Run run = runExporter(
            {QStringLiteral("--"), QStringLiteral("-picture.png"), QStringLiteral("-out")}, scratch.path());

    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(QDir(scratch.filePath(QStringLiteral("-out"))).entryList(QDir::Files).size(), 12);

    const Run withoutDashes =
            runExporter({QStringLiteral("-picture.png"), QStringLiteral("-out")}, scratch.path());
    QCOMPARE(withoutDashes.exitCode, 2);
}

void TestExport::exportsEveryPictureType_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("arguments"); // IN is the PNG picture, OUT the file made
    QTest::addColumn<QString>("fileName");
    QTest::newRow("HEIC") << "heif-enc" << QStringList{"-q", "90", "-o", "OUT", "IN"} << "photo.heic";
    // Debian 12's AV1 encoder stops on an assertion with 4:2:0 and 4:4:4 input.
    QTest::newRow("AVIF") << "heif-enc" << QStringList{"-A", "-p", "chroma=422", "-o", "OUT", "IN"}
                          << "photo.avif";
    QTest::newRow("JPEG XL") << "cjxl" << QStringList{"IN", "OUT"} << "photo.jxl";
    QTest::newRow("WebP") << "cwebp" << QStringList{"-quiet", "IN", "-o", "OUT"} << "photo.webp";
    QTest::newRow("GIF") << "gm" << QStringList{"convert", "IN", "OUT"} << "photo.gif";
    QTest::newRow("JPEG named .jfif") << "gm" << QStringList{"convert", "IN", "jpeg:OUT"} << "photo.jfif";
}

// The types beyond the classic eight, made by Debian's own encoders.
void TestExport::exportsEveryPictureType()
{
    QFETCH(QString, tool);
    QFETCH(QStringList, arguments);
    QFETCH(QString, fileName);
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        QSKIP("the encoder is not installed (scripts/install-deps.sh --tests)");
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString picture = QDir(scratch.path()).filePath(fileName);
    arguments.replaceInStrings(QStringLiteral("IN"), m_picture);
    arguments.replaceInStrings(QStringLiteral("OUT"), picture);
    QCOMPARE(QProcess::execute(program, arguments), 0);
    const QString folder = QDir(scratch.path()).filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(folder));

    const Run run = runExporter({picture, folder});

    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(test::folderEntries(folder).size(), 12);
}

// A JPEG that ends a third of the way through is refused, as a PNG cut short is, and the tiles
// already in the folder stay as they were.
void TestExport::refusesJpegCutShortAndKeepsTheTiles()
{
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QDir dir(scratch.path());
    const QString jpeg =
            test::saveImage(test::gradientImage(800, 600), dir.filePath(QStringLiteral("whole.jpg")));
    const QString folder = dir.filePath(QStringLiteral("out"));
    QVERIFY(dir.mkpath(QStringLiteral("out")));
    QCOMPARE(runExporter({jpeg, folder}).exitCode, 0);
    QFile cut(dir.filePath(QStringLiteral("cut.jpg")));
    QVERIFY(cut.open(QIODevice::WriteOnly));
    const QByteArray bytes = test::fileBytes(jpeg);
    cut.write(bytes.left(bytes.size() / 3));
    cut.close();
    QMap<QString, QByteArray> tiles;
    for (const QString &name : test::folderEntries(folder))
        tiles.insert(name, test::fileBytes(QDir(folder).filePath(name)));

    const Run run = runExporter({cut.fileName(), folder});

    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.startsWith("mirelo-export: error 5: "), run.err.constData());
    QCOMPARE(test::folderEntries(folder), tiles.keys());
    for (auto it = tiles.cbegin(); it != tiles.cend(); ++it)
        QVERIFY2(test::fileBytes(QDir(folder).filePath(it.key())) == it.value(), qPrintable(it.key()));
}

QTEST_GUILESS_MAIN(TestExport)
#include "tst_export.moc"
