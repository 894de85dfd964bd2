// Every file of the shared corpus goes the whole way a player's picture goes: the dialog's file
// information, the load, and the tiles written into a folder. Files the manifest calls ok must
// make it; broken ones must be refused with a clear error and leave the folder alone; the rest
// may go either way, as long as nothing crashes, hangs or eats the machine.

#include "background/tileset.h"
#include "imaging/picture.h"
#include "testsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

#include <sys/resource.h>

using namespace mirelo;

namespace {

// Peak resident memory, in MiB, of this process or of its largest finished child.
long peakMiB(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return usage.ru_maxrss / 1024;
}

// A photo that its camera turned a quarter turn is shown, and reported, upright; the manifest
// gives the stored size.
bool turnsQuarter(const QString &note)
{
    static const QRegularExpression orientation(QStringLiteral("[Oo]rientation (tag )?[5-8]\\b"));
    return orientation.match(note).hasMatch();
}

// Files built to make a decoder allocate or loop without end.
const char *const kResourceBaits[] = {
        "bmp/bmpsuite-b-reallybig.bmp",
        "jpg/jd-max_size.jpg",
        "tiff/oom-225817ca.tif",
        "tiff/libtiff_segfault.tif",
        "png/png_decompression_dos.png",
        "tiff/libtiff-test_ifd_loop_subifd.tif",
        "tiff/libtiff-test_ifd_loop_to_first.tif",
        "tiff/libtiff-test_ifd_loop_to_self.tif",
        "tiff/multipage_single_frame_loop.tiff",
        "tiff/g4-multi.tiff",
};

// Memory that no single picture of the corpus may make us hold; the largest ok file is a fax
// page of about 15 megapixels.
constexpr long kPeakLimitMiB = 1024;

void verifyClearError(const Error &error, const QString &path)
{
    QVERIFY2(error.number != 0, qPrintable(error.description));
    QVERIFY2(error.description.contains(QFileInfo(path).fileName()), qPrintable(error.description));
}

// The error text of a failed result, for a failure message; empty when it succeeded.
template<typename T>
QByteArray whyNot(const Result<T> &result)
{
    return result ? QByteArray() : result.error().description.toUtf8();
}

} // namespace

class TestCorpus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void corpusFile_data();
    void corpusFile();
    void newerTypes_data();
    void newerTypes();
    void resourceBait_data();
    void resourceBait();
    void cleanupTestCase();

private:
    QTemporaryDir m_home;
    // The whole way of one file, held to what its expectation allows.
    void walk(const QString &path, QSize shownSize, const QString &expect);
    QTemporaryDir m_made;
};

void TestCorpus::initTestCase()
{
    // The exporter keeps what it replaces; in a data folder of ours.
    QVERIFY(m_home.isValid());
    test::useTestHome(m_home.path());
    if (test::corpusEntries().isEmpty())
        QSKIP("the shared corpus is not there");
}

void TestCorpus::corpusFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("shownSize");
    QTest::addColumn<QString>("expect");
    for (const test::CorpusEntry &entry : test::corpusEntries()) {
        const QSize stored(entry.width, entry.height);
        QTest::newRow(qPrintable(entry.path))
                << test::corpusFile(entry.path) << (turnsQuarter(entry.note) ? stored.transposed() : stored)
                << entry.expect;
    }
}

void TestCorpus::corpusFile()
{
    QFETCH(QString, path);
    QFETCH(QSize, shownSize);
    QFETCH(QString, expect);
    walk(path, shownSize, expect);
}

// The types the shared corpus lacks, made here by Debian's encoders from a corpus photo: each
// in its common variants, and each cut in half, which may be refused or (where the format
// keeps a whole first picture) loaded, but never crash.
void TestCorpus::newerTypes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("shownSize");
    QTest::addColumn<QString>("expect");
    if (!m_made.isValid())
        QSKIP("no scratch folder");
    const QString photo = test::corpusFile(QStringLiteral("png/basn2c16.png"));  // 32 × 32, 16 bits
    const QString colour = test::corpusFile(QStringLiteral("png/basn6a08.png")); // 32 × 32, alpha
    struct Made
    {
        const char *name;
        const char *tool;
        QStringList arguments; // IN the source, OUT the file
        const QString &source;
    };
    const Made made[] = {
            {"8-bit.heic", "heif-enc", {"-q", "80", "-o", "OUT", "IN"}, colour},
            {"10-bit.heic", "heif-enc", {"-b", "10", "-q", "80", "-o", "OUT", "IN"}, photo},
            {"lossless.heic", "heif-enc", {"-L", "-o", "OUT", "IN"}, colour},
            {"8-bit.avif", "heif-enc", {"-A", "-p", "chroma=422", "-o", "OUT", "IN"}, colour},
            {"12-bit.avif", "heif-enc", {"-A", "-b", "12", "-p", "chroma=422", "-o", "OUT", "IN"}, photo},
            {"lossy.jxl", "cjxl", {"-d", "1", "IN", "OUT"}, colour},
            {"lossless-16-bit.jxl", "cjxl", {"-d", "0", "IN", "OUT"}, photo},
            {"lossy.webp", "cwebp", {"-quiet", "IN", "-o", "OUT"}, colour},
            {"lossless-alpha.webp", "cwebp", {"-quiet", "-lossless", "IN", "-o", "OUT"}, colour},
            {"two-frames.gif", "gm", {"convert", "IN", "IN", "OUT"}, colour},
    };
    for (const Made &m : made) {
        const QString program = QStandardPaths::findExecutable(QLatin1String(m.tool));
        if (program.isEmpty())
            continue;
        const QString out = m_made.filePath(QLatin1String(m.name));
        QStringList arguments = m.arguments;
        arguments.replaceInStrings(QStringLiteral("IN"), m.source);
        arguments.replaceInStrings(QStringLiteral("OUT"), out);
        QProcess tool;
        tool.start(program, arguments);
        if (!tool.waitForFinished(60'000) || tool.exitCode() != 0 || !QFileInfo::exists(out)) {
            qWarning("%s could not make %s: %s", m.tool, m.name, tool.readAllStandardError().constData());
            continue;
        }
        QTest::newRow(m.name) << out << QSize(32, 32) << "ok";
        QFile whole(out);
        const QByteArray bytes = whole.open(QIODevice::ReadOnly) ? whole.readAll() : QByteArray();
        QFile half(m_made.filePath(QStringLiteral("half-") + QLatin1String(m.name)));
        if (half.open(QIODevice::WriteOnly) && half.write(bytes.left(bytes.size() / 2)) == bytes.size() / 2) {
            half.close();
            QTest::newRow(qPrintable(QStringLiteral("%1 cut in half").arg(QLatin1String(m.name))))
                    << half.fileName() << QSize(32, 32) << "questionable";
        }
    }
}

void TestCorpus::newerTypes()
{
    QFETCH(QString, path);
    QFETCH(QSize, shownSize);
    QFETCH(QString, expect);
    walk(path, shownSize, expect);
}

void TestCorpus::walk(const QString &path, QSize shownSize, const QString &expect)
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());

    const auto info = imaging::readFileInformation(path);
    const auto picture = test::loadBackground(path);
    const auto written = picture ? test::writeTiles(picture.value(), folder.path()) : Status(picture.error());

    // A tiny decode hint sends nearly every picture of a type that can be streamed through its
    // streaming decoder, whatever its size; the answer must be the same as the whole way's.
    const auto streamed = imaging::Picture::load(path, QSize(8, 8));

    if (!info)
        verifyClearError(info.error(), path);
    if (!picture)
        verifyClearError(picture.error(), path);
    if (!streamed)
        verifyClearError(streamed.error(), path);

    if (expect == QLatin1String("ok")) {
        QVERIFY2(info, whyNot(info));
        QCOMPARE(info.value().size(), shownSize);
        QVERIFY2(picture, whyNot(picture));
        QCOMPARE(picture.value().size(), background::kBackgroundSize);
        QVERIFY2(streamed, whyNot(streamed));
        QVERIFY(streamed.value().size().width() >= std::min(8, shownSize.width()));
        QVERIFY(streamed.value().size().height() >= std::min(8, shownSize.height()));
    } else if (expect == QLatin1String("broken")) {
        QVERIFY2(!picture, "a broken file loaded");
        QVERIFY2(!streamed, "a broken file loaded with a decode hint");
    }

    if (picture) {
        QVERIFY2(written, whyNot(written));
        QCOMPARE(test::folderEntries(folder.path()).size(), int(background::tiles().size()));
        // Whatever the source, the last tile is in the game's form: 32 × 88, 24-bit, uncompressed.
        QFile last(QDir(folder.path()).filePath(background::tiles().back().fileName()));
        QVERIFY(last.open(QIODevice::ReadOnly));
        QCOMPARE(last.read(18).toHex(), QByteArray("000002000000000000000000200058001800"));
        QCOMPARE(last.size(), 18 + 32 * 88 * 3);
    } else {
        QCOMPARE(test::folderEntries(folder.path()), QStringList());
    }
}

// Each bait runs in a process of its own, so that its memory is measured alone and a runaway
// decoder cannot take the test with it.
void TestCorpus::resourceBait_data()
{
    QTest::addColumn<QString>("path");
    for (const char *bait : kResourceBaits)
        QTest::newRow(bait) << test::corpusFile(QString::fromLatin1(bait));
}

void TestCorpus::resourceBait()
{
    QFETCH(QString, path);
    QVERIFY(QFileInfo::exists(path));
    QTemporaryDir folder;
    QVERIFY(folder.isValid());

    QProcess exporter;
    exporter.start(QStringLiteral(MIRELO_EXPORT_BINARY), {QStringLiteral("--"), path, folder.path()});
    QVERIFY(exporter.waitForStarted());
    if (!exporter.waitForFinished(120'000)) {
        exporter.kill();
        exporter.waitForFinished();
        QFAIL("the exporter did not finish within two minutes");
    }
    QCOMPARE(exporter.exitStatus(), QProcess::NormalExit);
    const QByteArray errors = exporter.readAllStandardError();
    QVERIFY2(exporter.exitCode() == 0 || exporter.exitCode() == 1, errors.constData());
    if (exporter.exitCode() == 1) {
        QVERIFY2(errors.contains("error "), errors.constData());
        QCOMPARE(test::folderEntries(folder.path()), QStringList());
    }
    QVERIFY2(peakMiB(RUSAGE_CHILDREN) < kPeakLimitMiB,
             qPrintable(QStringLiteral("a child peaked at %1 MiB").arg(peakMiB(RUSAGE_CHILDREN))));
}

void TestCorpus::cleanupTestCase()
{
    qInfo("peak memory of the corpus run: %ld MiB", peakMiB(RUSAGE_SELF));
    QVERIFY(peakMiB(RUSAGE_SELF) < kPeakLimitMiB);
}

QTEST_GUILESS_MAIN(TestCorpus)

#include "tst_corpus.moc"
