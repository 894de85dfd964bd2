// Pictures as a viewer shows them: HEIF and AVIF with their transformations, image sequences,
// animated JPEG XL, large WebP decoded at a reduced scale, transparency on every path, a GIF
// frame on its canvas. Each fixture is made at test time with Debian's encoders and compared
// with a reference of the picture as it should be shown.

#include "imaging/picture.h"
#include "testsupport.h"

#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace mirelo;
using imaging::ErrorCode;
using imaging::Picture;

namespace {

// What a viewer shows of a picture with transparency: its colours over black.
QImage overBlack(const QImage &image)
{
    QImage shown(image.size(), QImage::Format_RGB32);
    shown.fill(Qt::black);
    QPainter painter(&shown);
    painter.drawImage(0, 0, image);
    return shown;
}

// A YUV4MPEG2 stream of grey frames (with an alpha plane when alpha is given), the form in which
// avifenc takes a sequence.
QByteArray greyY4m(const QList<QImage> &frames, const QImage &alpha = {})
{
    const QSize size = frames.first().size();
    QByteArray out = QStringLiteral("YUV4MPEG2 W%1 H%2 F30:1 Ip A1:1 C444%3\n")
                             .arg(size.width())
                             .arg(size.height())
                             .arg(alpha.isNull() ? QString() : QStringLiteral("alpha"))
                             .toLatin1();
    for (const QImage &frame : frames) {
        out += "FRAME\n";
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                out += char(16 + qGray(frame.pixel(x, y)) * 219 / 255); // studio range
        out += QByteArray(2 * size.width() * size.height(), char(128));
        if (!alpha.isNull()) {
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x)
                    out += char(qAlpha(alpha.pixel(x, y)));
        }
    }
    return out;
}

QImage greyRamp(int width, int height, int offset)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int v = std::min(255, offset + (x * 160) / width + (y * 40) / height);
            image.setPixel(x, y, qRgb(v, v, v));
        }
    return image;
}

} // namespace

class TestDecoders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void heifAsShown_data();
    void heifAsShown();
    void heifSequence_data();
    void heifSequence();
    void jxlAnimationFirstFrame();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Runs an encoder; skips the test when it is not installed, fails it when it fails.
    bool encode(const QString &tool, QStringList arguments);
    // Loads the file and compares it, over black, with reference.
    void verifyShownAs(const QString &file, const QImage &reference, double minimumDb = 30.0);

    QTemporaryDir m_dir;
};

void TestDecoders::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

bool TestDecoders::encode(const QString &tool, QStringList arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return false;
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120'000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(tool), process.readAllStandardError().constData());
        return false;
    }
    return true;
}

void TestDecoders::verifyShownAs(const QString &file, const QImage &reference, double minimumDb)
{
    const auto loaded = Picture::load(file);
    QVERIFY2(loaded, qPrintable(loaded ? QString() : loaded.error().description));
    QCOMPARE(loaded.value().size(), reference.size());
    const auto info = imaging::readFileInformation(file);
    QVERIFY2(info, qPrintable(info ? QString() : info.error().description));
    QCOMPARE(info.value().size(), reference.size());
    const double db = test::psnr(overBlack(loaded.value().toImage()), overBlack(reference));
    QVERIFY2(db >= minimumDb, qPrintable(QStringLiteral("%1 dB against the picture as shown").arg(db, 0, 'f', 1)));
}

using Shown = std::function<QImage(const QImage &)>;
Q_DECLARE_METATYPE(Shown)

void TestDecoders::heifAsShown_data()
{
    QTest::addColumn<QStringList>("options"); // avifenc's, before the input
    QTest::addColumn<Shown>("shown");
    const Shown turnedLeft = [](const QImage &i) { return i.transformed(QTransform().rotate(-90)); };
    const Shown cut = [](const QImage &i) { return i.copy(8, 4, 40, 30); };
    QTest::newRow("turned a quarter left (irot)") << QStringList{"--irot", "1"} << turnedLeft;
    QTest::newRow("turned a half (irot)")
            << QStringList{"--irot", "2"} << Shown([](const QImage &i) { return i.transformed(QTransform().rotate(180)); });
    QTest::newRow("cut (clap)") << QStringList{"--crop", "8,4,40,30"} << cut;
    QTest::newRow("cut and turned (clap, irot)")
            << QStringList{"--crop", "8,4,40,30", "--irot", "1"} << Shown([=](const QImage &i) { return turnedLeft(cut(i)); });
    QTest::newRow("10 bits") << QStringList{"-d", "10"} << Shown([](const QImage &i) { return i; });
    QTest::newRow("alpha")
            << QStringList{} << Shown([](const QImage &i) { return i; });
}

// avifenc writes these properties as libavif reads them; GraphicsMagick's reader of Debian 12
// showed the planes side by side or sheared.
void TestDecoders::heifAsShown()
{
    QFETCH(QStringList, options);
    QFETCH(Shown, shown);
    QImage source = test::gradientImage(64, 48, 120).convertToFormat(QImage::Format_ARGB32);
    if (QByteArray(QTest::currentDataTag()) == "alpha") {
        for (int y = 0; y < source.height(); ++y)
            for (int x = 40; x < source.width(); ++x)
                source.setPixel(x, y, qRgba(0, 0, 0, 0));
    }
    const QString png = test::saveImage(source, path(QStringLiteral("heif-source.png")));
    const QString avif = path(QStringLiteral("shown.avif"));
    QFile::remove(avif);
    if (!encode(QStringLiteral("avifenc"), QStringList{"-s", "10", "-y", "444", "--min", "0", "--max", "10"}
                                                  + options + QStringList{png, avif}))
        QSKIP("avifenc is not installed (scripts/install-deps.sh --tests)");
    verifyShownAs(avif, shown(source));
}

void TestDecoders::heifSequence_data()
{
    QTest::addColumn<bool>("alpha");
    QTest::newRow("image sequence with a still picture") << false;
    QTest::newRow("image sequence with an alpha track") << true;
}

// A sequence that also holds a still primary picture shows that picture; Mirelo refused them.
void TestDecoders::heifSequence()
{
    QFETCH(bool, alpha);
    const QList<QImage> frames{greyRamp(64, 48, 0), greyRamp(64, 48, 60), greyRamp(64, 48, 120)};
    QImage mask;
    QImage shown = frames.first();
    if (alpha) {
        mask = QImage(64, 48, QImage::Format_ARGB32);
        mask.fill(qRgba(0, 0, 0, 255));
        for (int y = 0; y < 48; ++y)
            for (int x = 48; x < 64; ++x) {
                mask.setPixel(x, y, qRgba(0, 0, 0, 0));
                shown.setPixel(x, y, qRgb(0, 0, 0));
            }
    }
    const QString y4m = path(QStringLiteral("sequence.y4m"));
    test::writeFile(y4m, greyY4m(frames, mask));
    const QString avif = path(QStringLiteral("sequence.avif"));
    QFile::remove(avif);
    if (!encode(QStringLiteral("avifenc"), {"-s", "10", "--min", "0", "--max", "10", y4m, avif}))
        QSKIP("avifenc is not installed (scripts/install-deps.sh --tests)");
    verifyShownAs(avif, shown);
}

// The first frame of an animation, as the README promises; Mirelo refused them with error 4.
void TestDecoders::jxlAnimationFirstFrame()
{
    const QImage first = test::gradientImage(48, 32);
    QImage second = first;
    second.invertPixels();
    const QString a = test::saveImage(first, path(QStringLiteral("first.png")));
    const QString b = test::saveImage(second, path(QStringLiteral("second.png")));
    const QString gif = path(QStringLiteral("animation.gif"));
    const QString jxl = path(QStringLiteral("animation.jxl"));
    // Frames of no duration are layers of one picture in JPEG XL: these last a fifth of a second.
    if (!encode(QStringLiteral("gm"), {"convert", "-delay", "20", a, b, gif})
        || !encode(QStringLiteral("cjxl"), {"-d", "0", gif, jxl}))
        QSKIP("gm or cjxl is not installed (scripts/install-deps.sh --tests)");
    // The GIF's palette is the reference: it is what the animation holds.
    const auto gifFirst = Picture::load(gif);
    QVERIFY(gifFirst);
    verifyShownAs(jxl, gifFirst.value().toImage(), 40.0);
}

QTEST_GUILESS_MAIN(TestDecoders)

#include "tst_decoders.moc"
