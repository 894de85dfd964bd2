// Pictures as a viewer shows them: HEIF and AVIF with their transformations, image sequences,
// animated JPEG XL, large WebP decoded at a reduced scale, transparency on every path, a GIF
// frame on its canvas. Each fixture is made at test time with Debian's encoders and compared
// with a reference of the picture as it should be shown.

#include "framing/framing.h"
#include "imaging/picture.h"
#include "testsupport.h"

#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <jxl/encode.h>

#include <functional>
#include <memory>

using namespace mirelo;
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

// An uncompressed little-endian TIFF of grey and alpha, one strip, the alpha associated
// (premultiplied) or not: the samples are stored as given.
QByteArray greyAlphaTiff(QSize size, const QByteArray &samples, bool associated)
{
    QByteArray out("II*\0", 4);
    const auto put16 = [&](quint16 v) {
        out += char(v & 0xff);
        out += char(v >> 8);
    };
    const auto put32 = [&](quint32 v) {
        put16(quint16(v & 0xffff));
        put16(quint16(v >> 16));
    };
    const quint16 entries = 10;
    const quint32 pixels = 8 + 2 + entries * 12 + 4;
    put32(8);
    put16(entries);
    const auto entry = [&](quint16 tag, quint16 type, quint32 count, quint32 value) {
        put16(tag);
        put16(type);
        put32(count);
        put32(value);
    };
    entry(256, 4, 1, quint32(size.width()));
    entry(257, 4, 1, quint32(size.height()));
    entry(258, 3, 2, 8 | (8 << 16)); // two shorts, inline
    entry(259, 3, 1, 1);
    entry(262, 3, 1, 1); // black is zero
    entry(273, 4, 1, pixels);
    entry(277, 3, 1, 2);
    entry(278, 4, 1, quint32(size.height()));
    entry(279, 4, 1, quint32(samples.size()));
    entry(338, 3, 1, associated ? 1 : 2);
    put32(0);
    return out + samples;
}

// Triangles fading out over a coloured field, scale times larger: in each 200-pixel square, the
// half above the diagonal goes from opaque at the diagonal to wholly transparent three quarters
// of the way to the edge. Beneath the transparent part lies a bright yellow.
QImage fadingTriangles(int scale)
{
    QImage image(800 * scale, 600 * scale, QImage::Format_RGBA64);
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgba64 *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int cx = x / scale, cy = y / scale;
            const int u = cx % 200, v = cy % 200;
            const double fade = std::clamp(1.0 - (u - v) / 150.0, 0.0, 1.0);
            row[x] = u <= v ? QRgba64::fromRgba(quint8(cx * 255 / 800), quint8(cy * 255 / 600), 90, 255)
                            : QRgba64::fromRgba64(65535, 56000, 10000, quint16(fade * 65535 + 0.5));
        }
    }
    return image;
}

// A lossless JPEG XL of a picture, its colour stored at colourBits and its alpha at alphaBits.
// Debian's cjxl makes no 9-bit alpha: libjxl's own encoder is asked directly. Empty when libjxl
// refuses.
QByteArray losslessJxl(const QImage &picture, int colourBits, int alphaBits)
{
    const auto destroy = [](JxlEncoder *encoder) { JxlEncoderDestroy(encoder); };
    const std::unique_ptr<JxlEncoder, decltype(destroy)> owner(JxlEncoderCreate(nullptr), destroy);
    JxlEncoder *encoder = owner.get();
    const QImage image = picture.convertToFormat(QImage::Format_RGBA64);
    std::vector<quint16> samples;
    samples.reserve(size_t(image.width()) * size_t(image.height()) * 4);
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgba64 *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgba64 pixel = row[x];
            samples.insert(samples.end(), {pixel.red(), pixel.green(), pixel.blue(), pixel.alpha()});
        }
    }
    JxlBasicInfo info;
    JxlEncoderInitBasicInfo(&info);
    info.xsize = uint32_t(image.width());
    info.ysize = uint32_t(image.height());
    info.bits_per_sample = uint32_t(colourBits);
    info.num_color_channels = 3;
    info.num_extra_channels = 1;
    info.alpha_bits = uint32_t(alphaBits);
    info.uses_original_profile = JXL_TRUE;
    JxlColorEncoding srgb;
    JxlColorEncodingSetToSRGB(&srgb, JXL_FALSE);
    JxlEncoderFrameSettings *settings = JxlEncoderFrameSettingsCreate(encoder, nullptr);
    const JxlPixelFormat format{4, JXL_TYPE_UINT16, JXL_NATIVE_ENDIAN, 0};
    if (JxlEncoderSetBasicInfo(encoder, &info) != JXL_ENC_SUCCESS ||
        JxlEncoderSetColorEncoding(encoder, &srgb) != JXL_ENC_SUCCESS ||
        JxlEncoderSetFrameLossless(settings, JXL_TRUE) != JXL_ENC_SUCCESS ||
        JxlEncoderFrameSettingsSetOption(settings, JXL_ENC_FRAME_SETTING_EFFORT, 1) != JXL_ENC_SUCCESS ||
        JxlEncoderAddImageFrame(settings, &format, samples.data(), samples.size() * sizeof(quint16)) !=
                JXL_ENC_SUCCESS)
        return {};
    JxlEncoderCloseInput(encoder);
    QByteArray out(1 << 16, '\0');
    qsizetype written = 0;
    for (;;) {
        auto *next = reinterpret_cast<uint8_t *>(out.data() + written);
        size_t room = size_t(out.size() - written);
        const JxlEncoderStatus status = JxlEncoderProcessOutput(encoder, &next, &room);
        written = out.size() - qsizetype(room);
        if (status == JXL_ENC_SUCCESS)
            return out.left(written);
        if (status != JXL_ENC_NEED_MORE_OUTPUT)
            return {};
        out.resize(out.size() * 2);
    }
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
    void heifSequenceWithoutStillPicture();
    void jxlAnimationFirstFrame();
    void largeWebpAtReducedScale();
    void transparencyAlikeLargeAndSmall_data();
    void transparencyAlikeLargeAndSmall();
    void shrinkWeighsColoursByAlpha();
    void gifFrameOnItsCanvas();
    void pngHeaderChecksum();
    void tiffAssociatedAlpha_data();
    void tiffAssociatedAlpha();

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
    if (!process.waitForFinished(120'000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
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
    QVERIFY2(db >= minimumDb,
             qPrintable(QStringLiteral("%1 dB against the picture as shown").arg(db, 0, 'f', 1)));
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
            << QStringList{"--irot", "2"}
            << Shown([](const QImage &i) { return i.transformed(QTransform().rotate(180)); });
    QTest::newRow("cut (clap)") << QStringList{"--crop", "8,4,40,30"} << cut;
    QTest::newRow("cut and turned (clap, irot)")
            << QStringList{"--crop", "8,4,40,30", "--irot", "1"}
            << Shown([=](const QImage &i) { return turnedLeft(cut(i)); });
    QTest::newRow("10 bits") << QStringList{"-d", "10"} << Shown([](const QImage &i) { return i; });
    QTest::newRow("alpha") << QStringList{} << Shown([](const QImage &i) { return i; });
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
    if (!encode(QStringLiteral("avifenc"), QStringList{"-s", "10", "-y", "444", "--min", "0", "--max", "10"} +
                                                   options + QStringList{png, avif}))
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

// A sequence of tracks alone: libheif reads no tracks, so it is refused plainly, as a variant.
void TestDecoders::heifSequenceWithoutStillPicture()
{
    const QString y4m = path(QStringLiteral("tracks.y4m"));
    test::writeFile(y4m, greyY4m({greyRamp(32, 16, 0), greyRamp(32, 16, 90)}));
    const QString avif = path(QStringLiteral("tracks.avif"));
    QFile::remove(avif);
    if (!encode(QStringLiteral("avifenc"), {"-s", "10", y4m, avif}))
        QSKIP("avifenc is not installed (scripts/install-deps.sh --tests)");
    // The still picture's box becomes free space: only the tracks remain.
    QByteArray bytes = test::fileBytes(avif);
    const qsizetype meta = bytes.indexOf("meta");
    QVERIFY(meta > 0);
    bytes.replace(meta, 4, "free");
    test::writeFile(avif, bytes);
    for (const auto &error : {imaging::readFileInformation(avif).error(), Picture::load(avif).error()}) {
        QCOMPARE(error.code(), ErrorCode::Unsupported);
        QVERIFY2(error.description.contains(QLatin1String("image sequence")), qPrintable(error.description));
    }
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
    if (!encode(QStringLiteral("gm"), {"convert", "-delay", "20", a, b, gif}) ||
        !encode(QStringLiteral("cjxl"), {"-d", "0", gif, jxl}))
        QSKIP("gm or cjxl is not installed (scripts/install-deps.sh --tests)");
    // The GIF's palette is the reference: it is what the animation holds.
    const auto gifFirst = Picture::load(gif);
    QVERIFY(gifFirst);
    verifyShownAs(jxl, gifFirst.value().toImage(), 40.0);
}

// libwebp decodes straight to the size the frame needs; the picture stays as it should look.
void TestDecoders::largeWebpAtReducedScale()
{
    const QImage source = test::photoLike(2400, 600);
    const QString png = test::saveImage(source, path(QStringLiteral("wide.png")));
    const QString webp = path(QStringLiteral("wide.webp"));
    if (!encode(QStringLiteral("cwebp"), {"-quiet", "-q", "95", png, "-o", webp}))
        QSKIP("cwebp is not installed (scripts/install-deps.sh --tests)");
    const auto loaded = Picture::load(webp, QSize(800, 150));
    QVERIFY2(loaded, qPrintable(loaded ? QString() : loaded.error().description));
    QCOMPARE(loaded.value().size(), QSize(800, 200));
    const QImage reference = source.scaled(800, 200, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double db = test::psnr(loaded.value().toImage(), reference);
    QVERIFY2(db >= 30.0, qPrintable(QStringLiteral("%1 dB").arg(db, 0, 'f', 1)));
}

// A picture with transparency, in RGB with hidden colours beneath it, given once at the frame's
// size and once four times larger: the small one goes the whole-picture way, the large one is
// shrunk while decoded (or decoded at a reduced scale). Both must give the background a viewer
// shows over black, the transparent colours tinting nothing.
void TestDecoders::transparencyAlikeLargeAndSmall_data()
{
    QTest::addColumn<QString>("type");
    QTest::newRow("PNG with alpha") << "png";
    QTest::newRow("PNG with a transparent colour (tRNS)") << "trns";
    QTest::newRow("lossless WebP with alpha") << "webp";
    // No streaming decoder: the large one is shrunk whole.
    QTest::newRow("TGA with alpha") << "tga";
    // Lossless JPEG XL of more than 8 bits comes out in 16 bits: colour and alpha of 9 bits, and
    // 8-bit colour with a 9-bit alpha.
    QTest::newRow("lossless JPEG XL, 9-bit colour and alpha") << "jxl-9-9";
    QTest::newRow("lossless JPEG XL, 8-bit colour, 9-bit alpha") << "jxl-8-9";
}

void TestDecoders::transparencyAlikeLargeAndSmall()
{
    QFETCH(QString, type);
    const QStringList jxl = type.startsWith(QLatin1String("jxl")) ? type.split(u'-') : QStringList();
    const auto picture = [&](int scale) {
        if (!jxl.isEmpty())
            return fadingTriangles(scale);
        QImage image(800 * scale, 600 * scale, QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const int cx = x / scale, cy = y / scale;
                const bool hole = ((cx / 200) + (cy / 200)) % 2 == 0;
                if (type == QLatin1String("trns"))
                    image.setPixel(x, y, hole ? qRgb(0, 255, 0) : qRgb(cx * 255 / 800, cy * 255 / 600, 90));
                else
                    image.setPixel(x, y,
                                   hole ? qRgba(255, 0, 255, (cx % 200) / 4)
                                        : qRgba(cx * 255 / 800, cy * 255 / 600, 90, 255));
            }
        return type == QLatin1String("trns") ? image.convertToFormat(QImage::Format_RGB32) : image;
    };
    QStringList files;
    for (const int scale : {1, 4}) {
        const QString png = path(QStringLiteral("transparent-%1.png").arg(scale));
        const QImage image = picture(scale);
        QVERIFY(image.save(png));
        QString file = png;
        if (type == QLatin1String("trns")) {
            // Qt writes no tRNS chunk: it is put in before the pixel data.
            QByteArray bytes = test::fileBytes(png);
            const qsizetype idat = bytes.indexOf("IDAT") - 4;
            QVERIFY(idat > 0);
            bytes.insert(idat, test::pngChunk("tRNS", QByteArray("\0\0\0\xff\0\0", 6)));
            test::writeFile(png, bytes);
        } else if (type == QLatin1String("webp")) {
            file = path(QStringLiteral("transparent-%1.webp").arg(scale));
            if (!encode(QStringLiteral("cwebp"), {"-quiet", "-lossless", "-exact", png, "-o", file}))
                QSKIP("cwebp is not installed (scripts/install-deps.sh --tests)");
        } else if (!jxl.isEmpty()) {
            file = path(QStringLiteral("transparent-%1.jxl").arg(scale));
            const QByteArray bytes = losslessJxl(image, jxl[1].toInt(), jxl[2].toInt());
            QVERIFY2(!bytes.isEmpty(), "libjxl made no file of the picture");
            test::writeFile(file, bytes);
        } else if (type == QLatin1String("tga")) {
            file = path(QStringLiteral("transparent-%1.tga").arg(scale));
            if (!encode(QStringLiteral("gm"), {"convert", png, file}))
                QSKIP("gm is not installed (scripts/install-deps.sh --tests)");
        }
        files << file;
    }
    QList<QImage> shown;
    for (const QString &file : files) {
        const auto framed = framing::loadFramedPicture(file, framing::Frame{}, QSize(800, 600));
        QVERIFY2(framed, qPrintable(framed ? QString() : framed.error().description));
        QCOMPARE(framed.value().size(), QSize(800, 600));
        shown << overBlack(framed.value().toImage());
    }
    // The small one as a viewer shows it, in a hole: black, not the hidden colour.
    const QRgb hole = shown[0].pixel(jxl.isEmpty() ? QPoint(4, 20) : QPoint(196, 2));
    QVERIFY2(qGreen(hole) < 64 && qRed(hole) < 64, qPrintable(QString::number(hole, 16)));
    const double db = test::psnr(shown[0], shown[1]);
    QVERIFY2(db >= 40.0,
             qPrintable(QStringLiteral("%1 dB between the small and the large copy").arg(db, 0, 'f', 1)));
    // Both as the picture itself shows over black, no brighter where it fades.
    QImage expected = overBlack(picture(1));
    if (type == QLatin1String("trns")) {
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x)
                if (expected.pixel(x, y) == qRgb(0, 255, 0))
                    expected.setPixel(x, y, qRgb(0, 0, 0));
    }
    for (int i = 0; i < shown.size(); ++i) {
        const double against = test::psnr(shown[i], expected);
        QVERIFY2(against >= 30.0,
                 qPrintable(QStringLiteral("%1 dB between the %2 copy and the picture over black")
                                    .arg(against, 0, 'f', 1)
                                    .arg(i == 0 ? "small" : "large")));
    }
}

// Half opaque red, half wholly transparent green: shrunk to one pixel, the green must not show.
void TestDecoders::shrinkWeighsColoursByAlpha()
{
    QImage image(4, 2, QImage::Format_ARGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            image.setPixel(x, y, x % 2 == 0 ? qRgba(255, 0, 0, 255) : qRgba(0, 255, 0, 0));
    const Picture picture = Picture::fromImage(image);
    for (const auto &shrunk : {picture.shrunk(QSize(1, 1)), picture.resized(QSize(1, 1))}) {
        QVERIFY(shrunk);
        const QRgb shown = overBlack(shrunk.value().toImage()).pixel(0, 0);
        QVERIFY2(qAbs(qRed(shown) - 128) <= 8 && qGreen(shown) <= 8,
                 qPrintable(
                         QStringLiteral("%1, %2, %3").arg(qRed(shown)).arg(qGreen(shown)).arg(qBlue(shown))));
    }
}

// The first frame lies partly outside the canvas: the canvas is the picture, the part outside it
// is cut, and the canvas outside the frame is transparent.
void TestDecoders::gifFrameOnItsCanvas()
{
    const QImage frame = test::gradientImage(32, 24);
    const QString png = test::saveImage(frame, path(QStringLiteral("frame.png")));
    const QString gif = path(QStringLiteral("frame.gif"));
    const QString placed = path(QStringLiteral("placed.gif"));
    if (!encode(QStringLiteral("gm"), {"convert", png, gif}) ||
        !encode(QStringLiteral("gifsicle"), {"--position", "20,10", gif, "-o", placed}))
        QSKIP("gm or gifsicle is not installed (scripts/install-deps.sh --tests)");
    // gifsicle grows the canvas to hold the frame; the logical screen is set back to 40 × 30.
    QByteArray bytes = test::fileBytes(placed);
    bytes.replace(6, 4, QByteArray("\x28\0\x1e\0", 4));
    test::writeFile(placed, bytes);
    const auto gifFrame = Picture::load(gif);
    QVERIFY(gifFrame);
    QImage shown(40, 30, QImage::Format_ARGB32);
    shown.fill(Qt::transparent);
    QPainter(&shown).drawImage(20, 10, gifFrame.value().toImage());
    verifyShownAs(placed, shown, 40.0);
}

// A PNG whose header fails its checksum is refused as damaged, as other readers refuse it.
void TestDecoders::pngHeaderChecksum()
{
    const QString png = test::saveImage(test::gradientImage(30, 20), path(QStringLiteral("checksum.png")));
    QByteArray bytes = test::fileBytes(png);
    bytes[29] = char(bytes[29] ^ 0x55); // the IHDR checksum
    test::writeFile(png, bytes);
    const auto info = imaging::readFileInformation(png);
    QVERIFY(!info);
    QCOMPARE(info.error().code(), ErrorCode::Damaged);
    const auto loaded = Picture::load(png, QSize(10, 10));
    QVERIFY(!loaded);
    QCOMPARE(loaded.error().code(), ErrorCode::Damaged);
}

void TestDecoders::tiffAssociatedAlpha_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("small") << QSize(64, 48);
    QTest::newRow("large") << QSize(2000, 1500);
}

// Grey of 200 fading out to the left: premultiplied in the file, it must be undone once, on
// whichever path the picture takes. Undone never, the picture would be shown twice as dark.
void TestDecoders::tiffAssociatedAlpha()
{
    QFETCH(QSize, size);
    QByteArray samples;
    QImage shown(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const int alpha = x * 255 / (size.width() - 1);
            const int stored = 200 * alpha / 255;
            samples += char(stored);
            samples += char(alpha);
            shown.setPixel(x, y, qRgb(stored, stored, stored));
        }
    const QString file = path(QStringLiteral("associated.tif"));
    test::writeFile(file, greyAlphaTiff(size, samples, true));
    const QSize wanted(size.width() / 4, size.height() / 4);
    const auto loaded = Picture::load(file, wanted);
    QVERIFY2(loaded, qPrintable(loaded ? QString() : loaded.error().description));
    const QSize got = loaded.value().size();
    QVERIFY(got.width() >= wanted.width() && got.height() >= wanted.height());
    const QImage reference = shown.scaled(got, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double db = test::psnr(overBlack(loaded.value().toImage()), reference);
    QVERIFY2(db >= 40.0, qPrintable(QStringLiteral("%1 dB").arg(db, 0, 'f', 1)));
}

QTEST_GUILESS_MAIN(TestDecoders)

#include "tst_decoders.moc"
