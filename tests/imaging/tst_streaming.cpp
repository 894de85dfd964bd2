// Large PNG, TIFF and JPEG pictures are shrunk while they are decoded. The background they give
// must match the one the whole-picture path gives (decode every pixel, average down to twice
// the final size, Lanczos), whatever the variant; and damage or an oversized header must still
// get the error the whole-picture path names.

#include "background/tileset.h"
#include "imaging/boxshrinker.h"
#include "imaging/picture.h"
#include "testsupport.h"

#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <tiffio.h>

using namespace mirelo;
using imaging::BoxShrinker;
using imaging::ErrorCode;
using imaging::Picture;

namespace {

// Large enough to be shrunk more than twice on the way to the hint, with detail a box filter
// and a Lanczos filter treat differently: smooth colour, sharp lines at several angles, noise.
constexpr QSize kStoredSize(2700, 2000);

QImage photoLike(QSize size, bool alpha)
{
    QImage image(size, QImage::Format_RGBA8888);
    QRandomGenerator noise(7);
    for (int y = 0; y < size.height(); ++y) {
        uchar *line = image.scanLine(y);
        for (int x = 0; x < size.width(); ++x) {
            const double rings = std::sin(std::hypot(x - 900.0, y - 700.0) / 37.0);
            const bool onLine =
                    std::abs(x - 1.3 * y) < 4 || std::abs(x + 2 * y - 3000) < 3 || (y / 40) % 20 == 0;
            const int n = int(noise.bounded(24)) - 12;
            line[4 * x] =
                    uchar(std::clamp(onLine ? 250 : int(x * 200 / size.width() + 30 * rings) + n, 0, 255));
            line[4 * x + 1] = uchar(std::clamp(onLine ? 20 : int(y * 180 / size.height() + 40) + n, 0, 255));
            line[4 * x + 2] = uchar(std::clamp(int(128 + 100 * rings) + n, 0, 255));
            // Alpha in bands: opaque, fading, and fully transparent areas whose colour must not show.
            line[4 * x + 3] = alpha ? uchar(x < size.width() / 3    ? 255
                                            : y < size.height() / 2 ? (x * 255 / size.width())
                                                                    : 0)
                                    : 255;
        }
    }
    return image;
}

// Writes the picture as a TIFF of the given layout, by rows of strips or by tiles.
struct TiffLayout
{
    quint16 photometric = PHOTOMETRIC_RGB;
    quint16 samples = 3;
    quint16 bits = 8;
    quint16 compression = COMPRESSION_LZW;
    quint16 orientation = ORIENTATION_TOPLEFT;
    bool tiled = false;
};

void writeTiff(const QString &path, const QImage &rgba, const TiffLayout &layout)
{
    TIFF *tiff = TIFFOpen(QFile::encodeName(path).constData(), "w");
    QVERIFY(tiff);
    const int width = rgba.width();
    const int height = rgba.height();
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, width);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, height);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, layout.bits);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, layout.samples);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, layout.photometric);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, layout.compression);
    TIFFSetField(tiff, TIFFTAG_ORIENTATION, layout.orientation);
    if (layout.samples == 4 || layout.samples == 2) {
        const quint16 extra[] = {EXTRASAMPLE_UNASSALPHA};
        TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, 1, extra);
    }
    QImage indexed;
    std::vector<quint16> red(256), green(256), blue(256);
    if (layout.photometric == PHOTOMETRIC_PALETTE) {
        indexed = rgba.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
        const QList<QRgb> table = indexed.colorTable();
        for (int i = 0; i < table.size(); ++i) {
            red[i] = quint16(qRed(table[i]) * 257);
            green[i] = quint16(qGreen(table[i]) * 257);
            blue[i] = quint16(qBlue(table[i]) * 257);
        }
        TIFFSetField(tiff, TIFFTAG_COLORMAP, red.data(), green.data(), blue.data());
    }
    if (layout.photometric == PHOTOMETRIC_YCBCR) {
        TIFFSetField(tiff, TIFFTAG_JPEGQUALITY, 95);
        TIFFSetField(tiff, TIFFTAG_JPEGCOLORMODE, JPEGCOLORMODE_RGB);
    }
    const QImage grey16 = layout.bits == 16 ? rgba.convertToFormat(QImage::Format_Grayscale16) : QImage();
    const int pixelBytes = layout.samples * layout.bits / 8;
    // One row of samples as the layout stores them.
    const auto row = [&](int y, uchar *into) {
        if (rgba.format() == QImage::Format_Grayscale8) {
            std::memcpy(into, rgba.constScanLine(y), std::size_t(width));
        } else if (layout.photometric == PHOTOMETRIC_PALETTE) {
            std::memcpy(into, indexed.constScanLine(y), std::size_t(width));
        } else if (layout.photometric == PHOTOMETRIC_MINISBLACK && layout.bits == 16) {
            std::memcpy(into, grey16.constScanLine(y), std::size_t(width) * 2);
        } else {
            const uchar *from = rgba.constScanLine(y);
            for (int x = 0; x < width; ++x)
                std::memcpy(into + x * pixelBytes, from + 4 * x, std::size_t(pixelBytes));
        }
    };
    std::vector<uchar> line(std::size_t(width) * pixelBytes);
    if (layout.tiled) {
        constexpr int tile = 128;
        TIFFSetField(tiff, TIFFTAG_TILEWIDTH, tile);
        TIFFSetField(tiff, TIFFTAG_TILELENGTH, tile);
        std::vector<uchar> block(std::size_t(tile) * tile * pixelBytes);
        for (int top = 0; top < height; top += tile) {
            for (int left = 0; left < width; left += tile) {
                std::fill(block.begin(), block.end(), 0);
                for (int y = top; y < std::min(height, top + tile); ++y) {
                    row(y, line.data());
                    const int count = std::min(tile, width - left);
                    std::memcpy(block.data() + std::size_t(y - top) * tile * pixelBytes,
                                line.data() + std::size_t(left) * pixelBytes,
                                std::size_t(count) * pixelBytes);
                }
                QVERIFY(TIFFWriteTile(tiff, block.data(), quint32(left), quint32(top), 0, 0) >= 0);
            }
        }
    } else {
        TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, 16);
        for (int y = 0; y < height; ++y) {
            row(y, line.data());
            QVERIFY(TIFFWriteScanline(tiff, line.data(), quint32(y), 0) >= 0);
        }
    }
    TIFFClose(tiff);
}

// The background the whole-picture path makes: every pixel decoded, averaged down to at most
// twice the final size, then Lanczos.
QImage wholePictureBackground(const QString &path)
{
    const auto loaded = Picture::load(path);
    if (!loaded)
        return {};
    Picture picture = loaded.value();
    const QSize near = picture.size().boundedTo(background::kBackgroundSize * 2);
    if (near != picture.size())
        picture = picture.shrunk(near).value();
    return picture.resized(background::kBackgroundSize).value().toImage();
}

// Peak signal to noise over the colours as the game shows them: alpha flattened over black.
double psnr(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGBA8888);
    const QImage y = b.convertToFormat(QImage::Format_RGBA8888);
    double squares = 0;
    for (int row = 0; row < x.height(); ++row) {
        const uchar *p = x.constScanLine(row);
        const uchar *q = y.constScanLine(row);
        for (int i = 0; i < 4 * x.width(); i += 4) {
            for (int c = 0; c < 3; ++c) {
                const double d = p[i + c] * p[i + 3] / 255.0 - q[i + c] * q[i + 3] / 255.0;
                squares += d * d;
            }
        }
    }
    const double mean = squares / (3.0 * x.width() * x.height());
    return mean == 0 ? 99.0 : 10 * std::log10(255.0 * 255.0 / mean);
}

} // namespace

class TestStreaming : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void largePictureStaysSmall_data();
    void largePictureStaysSmall();
    void shrinkerShares_data();
    void shrinkerShares();
    void shrinkerWeighsByAlpha();
    void sameBackground_data();
    void sameBackground();
    void damagedFile_data();
    void damagedFile();
    void oversizedHeader();
    void corpusAgrees_data();
    void corpusAgrees();
    void cancelledDecodeStops_data();
    void cancelledDecodeStops();

private:
    QString path(const QString &name) const { return m_folder.filePath(name); }
    void makePhotos();
    QTemporaryDir m_folder;
    QImage m_photo;
    QImage m_transparent;
};

void TestStreaming::initTestCase()
{
    QVERIFY(m_folder.isValid());
}

void TestStreaming::makePhotos()
{
    if (m_photo.isNull()) {
        m_photo = photoLike(kStoredSize, false);
        m_transparent = photoLike(kStoredSize, true);
    }
}

// Averages by hand: a pixel on a border is shared by the parts in each target pixel.
enum class CancelWhen { Never, Before, MidWay };
Q_DECLARE_METATYPE(CancelWhen)

void TestStreaming::cancelledDecodeStops_data()
{
    makePhotos();
    QTest::addColumn<QString>("name");
    QTest::addColumn<CancelWhen>("when");
    QTest::addColumn<bool>("rowsReported");
    test::saveImage(m_photo, path(QStringLiteral("cancel.png")));
    test::saveImage(m_photo, path(QStringLiteral("cancel.jpg")), "JPEG");
    test::saveImage(m_photo, path(QStringLiteral("cancel.bmp")), "BMP");
    for (const auto &[name, rows] : {std::pair{"cancel.png", true}, std::pair{"cancel.jpg", true},
                                     std::pair{"cancel.bmp", false}}) {
        for (const auto &[tag, when] : {std::pair{"finished", CancelWhen::Never},
                                        std::pair{"cancelled before", CancelWhen::Before},
                                        std::pair{"cancelled mid-way", CancelWhen::MidWay}}) {
            if (when == CancelWhen::MidWay && !rows)
                continue; // the whole-picture decoder may not report before its end
            QTest::addRow("%s %s", name, tag) << QString::fromLatin1(name) << when << rows;
        }
    }
}

// Within a progress scope the decoders report the rows they read, and once the scope's progress
// is cancelled they stop and fail with the error that says so, whichever way the file is read.
void TestStreaming::cancelledDecodeStops()
{
    QFETCH(QString, name);
    QFETCH(CancelWhen, when);
    QFETCH(bool, rowsReported);
    imaging::Progress progress;
    if (when == CancelWhen::Before)
        progress.cancel();
    std::atomic<bool> loaded = false;
    std::thread canceller;
    if (when == CancelWhen::MidWay) {
        canceller = std::thread([&] {
            while (progress.done() <= 0 && !loaded)
                std::this_thread::yield();
            progress.cancel();
        });
    }
    const auto result = [&] {
        const imaging::ProgressScope scope(progress);
        return Picture::load(path(name), QSize(800, 600));
    }();
    loaded = true;
    if (canceller.joinable())
        canceller.join();

    if (when == CancelWhen::Never) {
        QVERIFY2(result.ok(), result.ok() ? "" : qPrintable(result.error().description));
        if (rowsReported)
            QCOMPARE(progress.done(), 1.0);
        // Outside a scope nothing reports or stops.
        QVERIFY(Picture::load(path(name), QSize(800, 600)).ok());
    } else {
        QVERIFY(!result.ok());
        QCOMPARE(result.error().code(), ErrorCode::Cancelled);
        if (when == CancelWhen::MidWay)
            QVERIFY2(progress.done() < 1.0, qPrintable(QString::number(progress.done())));
    }
}

void TestStreaming::shrinkerShares_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("target");
    QTest::addColumn<QList<int>>("grey");        // 8-bit source samples, rows top to bottom
    QTest::addColumn<QList<double>>("expected"); // 8-bit means

    QTest::newRow("2 x 2 into one") << QSize(2, 2) << QSize(1, 1) << QList<int>{10, 20, 30, 40}
                                    << QList<double>{25};
    QTest::newRow("3 into 2, middle shared")
            << QSize(3, 1) << QSize(2, 1) << QList<int>{0, 90, 180} << QList<double>{30, 150};
    QTest::newRow("3 rows into 2") << QSize(1, 3) << QSize(1, 2) << QList<int>{30, 60, 255}
                                   << QList<double>{40, 190};
    QTest::newRow("5 x 2 into 2 x 1")
            << QSize(5, 2) << QSize(2, 1) << QList<int>{0, 0, 100, 200, 200, 0, 0, 100, 200, 200}
            << QList<double>{20, 180};
}

void TestStreaming::shrinkerShares()
{
    QFETCH(QSize, source);
    QFETCH(QSize, target);
    QFETCH(QList<int>, grey);
    QFETCH(QList<double>, expected);
    BoxShrinker shrinker(source, target, 1, 8, false);
    for (int y = 0; y < source.height(); ++y) {
        std::vector<quint8> row;
        for (int x = 0; x < source.width(); ++x)
            row.push_back(quint8(grey[y * source.width() + x]));
        QVERIFY(!shrinker.isComplete());
        shrinker.addRow(row.data());
    }
    QVERIFY(shrinker.isComplete());
    QCOMPARE(shrinker.resultChannels(), 3);
    const auto pixels = shrinker.takePixels();
    QCOMPARE(pixels.size(), std::size_t(target.width() * target.height() * 3));
    for (int i = 0; i < expected.size(); ++i) {
        for (int c = 0; c < 3; ++c)
            QVERIFY2(std::abs(pixels[std::size_t(3 * i + c)] - expected[i] * 257) <= 1,
                     qPrintable(QStringLiteral("pixel %1: %2")
                                        .arg(i)
                                        .arg(pixels[std::size_t(3 * i + c)] / 257.0)));
    }
}

// A transparent pixel's colour does not tint the visible one it is averaged with: white and an
// invisible black make a half-transparent white, not a half-transparent grey.
void TestStreaming::shrinkerWeighsByAlpha()
{
    BoxShrinker shrinker(QSize(2, 1), QSize(1, 1), 4, 8, true);
    const quint8 row[] = {255, 255, 255, 255, 0, 0, 0, 0};
    shrinker.addRow(row);
    QVERIFY(shrinker.isComplete());
    QCOMPARE(shrinker.resultChannels(), 4);
    const auto pixel = shrinker.takePixels();
    QCOMPARE(pixel[0], quint16(65535));
    QCOMPARE(pixel[2], quint16(65535));
    QVERIFY(std::abs(pixel[3] - 32768) <= 1);
}

void TestStreaming::sameBackground_data()
{
    makePhotos();
    QTest::addColumn<QString>("name");
    // How the shrunk picture comes out of the streaming decoder, upright in the hint's terms.
    QTest::addColumn<QSize>("streamedSize");

    const QSize upright(1296, 960);
    const auto png = [&](const char *name, QImage::Format format, bool alpha) {
        QImage image = (alpha ? m_transparent : m_photo).convertToFormat(format, Qt::ThresholdDither);
        test::saveImage(image, path(QLatin1String(name)));
        QTest::newRow(name) << QString::fromLatin1(name) << upright;
    };
    png("rgb.png", QImage::Format_RGB888, false);
    png("rgba.png", QImage::Format_RGBA8888, true);
    png("grey.png", QImage::Format_Grayscale8, false);
    png("grey16.png", QImage::Format_Grayscale16, false);
    png("rgba16.png", QImage::Format_RGBA64, true);
    png("palette.png", QImage::Format_Indexed8, false);
    png("palette with transparency.png", QImage::Format_Indexed8, true);

    const auto tiff = [&](const char *name, const TiffLayout &layout, bool alpha, QSize size) {
        writeTiff(path(QLatin1String(name)), alpha ? m_transparent : m_photo, layout);
        QTest::newRow(name) << QString::fromLatin1(name) << size;
    };
    tiff("strips.tif", {}, false, upright);
    tiff("tiles with alpha.tif",
         {PHOTOMETRIC_RGB, 4, 8, COMPRESSION_ADOBE_DEFLATE, ORIENTATION_TOPLEFT, true}, true, upright);
    tiff("grey16 strips.tif", {PHOTOMETRIC_MINISBLACK, 1, 16, COMPRESSION_NONE, ORIENTATION_TOPLEFT, false},
         false, upright);
    tiff("palette.tif", {PHOTOMETRIC_PALETTE, 1, 8, COMPRESSION_PACKBITS, ORIENTATION_TOPLEFT, false}, false,
         upright);
    tiff("jpeg ycbcr.tif", {PHOTOMETRIC_YCBCR, 3, 8, COMPRESSION_JPEG, ORIENTATION_TOPLEFT, true}, false,
         upright);
    // Stored on its side: shown upright it is 2000 × 2700, and no less than the hint is 1280 wide.
    tiff("turned.tif", {PHOTOMETRIC_RGB, 3, 8, COMPRESSION_LZW, ORIENTATION_RIGHTTOP, false}, false,
         QSize(1280, 1728));

    const auto jpeg = [&](const char *name, QImage::Format format, QImageIOHandler::Transformations turn,
                          QSize size) {
        QImageWriter writer(path(QLatin1String(name)));
        writer.setQuality(95);
        writer.setTransformation(turn);
        QVERIFY2(writer.write(m_photo.convertToFormat(format)), qPrintable(writer.errorString()));
        QTest::newRow(name) << QString::fromLatin1(name) << size;
    };
    // The decoder's 1/2 scale lands within twice the hint, and is kept as it is; turned upright,
    // the picture is too narrow for that scale.
    jpeg("photo.jpg", QImage::Format_RGB888, QImageIOHandler::TransformationNone, QSize(1350, 1000));
    jpeg("grey.jpg", QImage::Format_Grayscale8, QImageIOHandler::TransformationNone, QSize(1350, 1000));
    jpeg("turned.jpg", QImage::Format_RGB888, QImageIOHandler::TransformationRotate90, QSize(2000, 2700));
}

void TestStreaming::sameBackground()
{
    QFETCH(QString, name);
    QFETCH(QSize, streamedSize);
    const QString file = path(name);

    // The streamed picture: shrunk to no less than the hint, with the picture's aspect.
    const auto streamed = Picture::load(file, background::kBackgroundSize * 8 / 5);
    QVERIFY2(streamed, qPrintable(streamed ? QString() : streamed.error().description));
    QCOMPARE(streamed.value().size(), streamedSize);

    const auto made = background::loadBackgroundPicture(file);
    QVERIFY2(made, qPrintable(made ? QString() : made.error().description));
    const QImage reference = wholePictureBackground(file);
    QVERIFY(!reference.isNull());
    QCOMPARE(made.value().hasAlpha(), reference.hasAlphaChannel());
    const double quality = psnr(made.value().toImage(), reference);
    QVERIFY2(quality >= 40.0, qPrintable(QStringLiteral("%1 dB").arg(quality)));
}

// Damage anywhere in the data is refused as damage, even when it lies past the rows the shrink
// has already taken.
void TestStreaming::damagedFile_data()
{
    makePhotos();
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");

    const auto save = [&](const char *name, const QImage &image) {
        const QString file = path(QStringLiteral("whole.") + QLatin1String(name));
        test::saveImage(image, file);
        return test::fileBytes(file);
    };
    const QByteArray png = save("png", m_photo.convertToFormat(QImage::Format_RGB888));
    QTest::newRow("PNG cut short") << "cut.png" << png.left(png.size() * 3 / 5);
    QTest::newRow("PNG cut after its last row") << "no end.png" << png.chopped(6);
    QByteArray flipped = png;
    flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 0x55);
    QTest::newRow("PNG with a damaged chunk") << "flipped.png" << flipped;
    writeTiff(path(QStringLiteral("whole.tif")), m_photo, {});
    const QByteArray tiff = test::fileBytes(path(QStringLiteral("whole.tif")));
    // The directory comes last, so the strips are cut short by overwriting their middle.
    QByteArray holed = tiff;
    holed.replace(tiff.size() / 3, tiff.size() / 3, QByteArray(tiff.size() / 3, '\xff'));
    QTest::newRow("TIFF with damaged strips") << "holed.tif" << holed;
}

void TestStreaming::damagedFile()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    test::writeFile(path(name), bytes);
    const auto made = background::loadBackgroundPicture(path(name));
    QVERIFY(!made);
    QCOMPARE(made.error().code(), ErrorCode::Damaged);
    QVERIFY2(made.error().description.contains(name), qPrintable(made.error().description));
}

// A header claiming more than we read is refused from the header alone.
void TestStreaming::oversizedHeader()
{
    makePhotos();
    QByteArray png =
            test::fileBytes(test::saveImage(m_photo.copy(0, 0, 64, 64), path(QStringLiteral("small.png"))));
    const char claim[] = {0, 0, 0x4e, 0x20, 0, 0, 0x4e, 0x20}; // 20000 × 20000
    QByteArray header = png.mid(16, 13);
    header.replace(0, 8, QByteArray(claim, 8));
    png = png.left(8) + test::pngChunk("IHDR", header) + png.mid(33);
    test::writeFile(path(QStringLiteral("huge.png")), png);
    const auto made = background::loadBackgroundPicture(path(QStringLiteral("huge.png")));
    QVERIFY(!made);
    QCOMPARE(made.error().code(), ErrorCode::TooLarge);
}

// A 48-megapixel picture would take 384 MB held whole by the imaging library; streamed, the
// exporter stays near its size for an empty job. Each runs in a process of its own, and these
// run first: a child's peak memory counts its parent's from before it started, so the test
// must not have grown yet.
void TestStreaming::largePictureStaysSmall_data()
{
    QTest::addColumn<QString>("name");
    QImage stripes(8000, 6000, QImage::Format_Grayscale8);
    for (int y = 0; y < stripes.height(); ++y) {
        uchar *line = stripes.scanLine(y);
        for (int x = 0; x < stripes.width(); ++x)
            line[x] = uchar((x / 7 + y / 5) % 2 ? 40 : 220);
    }
    test::saveImage(stripes, path(QStringLiteral("large.png")));
    QTest::newRow("PNG") << "large.png";
    writeTiff(path(QStringLiteral("large.tif")), stripes,
              {PHOTOMETRIC_MINISBLACK, 1, 8, COMPRESSION_LZW, ORIENTATION_TOPLEFT, false});
    QTest::newRow("TIFF") << "large.tif";
}

void TestStreaming::largePictureStaysSmall()
{
    QFETCH(QString, name);
    QTemporaryDir tiles;
    QVERIFY(tiles.isValid());
    QProcess exporter;
    exporter.start(QStringLiteral(MIRELO_EXPORT_BINARY), {QStringLiteral("--"), path(name), tiles.path()});
    QVERIFY(exporter.waitForStarted());
    QVERIFY(exporter.waitForFinished(120'000));
    QCOMPARE(exporter.exitCode(), 0);
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    qInfo("peak memory of the exporter: %ld MiB", usage.ru_maxrss / 1024);
    QVERIFY2(usage.ru_maxrss / 1024 < 200, qPrintable(QStringLiteral("%1 MiB").arg(usage.ru_maxrss / 1024)));
}

// Every good PNG and TIFF of the shared corpus (palette, grey, 16-bit, alpha, turned,
// odd sizes), shrunk while it streams, against the same picture decoded whole and shrunk by the
// imaging library to the same size.
void TestStreaming::corpusAgrees_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("hint");
    if (test::corpusEntries().isEmpty())
        QSKIP("the shared corpus is not there");
    for (const test::CorpusEntry &entry : test::corpusEntries()) {
        const QString suffix = QFileInfo(entry.path).suffix().toLower();
        if (entry.expect != QLatin1String("ok") || entry.width < 4 || entry.height < 4 ||
            !QStringList{"png", "tif", "tiff"}.contains(suffix))
            continue;
        QTest::newRow(qPrintable(entry.path))
                << test::corpusFile(entry.path) << QSize(entry.width, entry.height) / 2;
    }
}

// The reference is flattened over black before it is averaged down, which is what the game
// shows. The whole-picture decoder ignores the transparent colour of an 8-bit truecolour PNG
// (a tRNS chunk), which the streaming decoder honours; Qt's reader gives the reference then.
void TestStreaming::corpusAgrees()
{
    QFETCH(QString, file);
    QFETCH(QSize, hint);
    const auto streamed = Picture::load(file, hint);
    QVERIFY2(streamed, qPrintable(file));
    const auto decoded = Picture::load(file);
    QVERIFY(decoded);
    QImage whole = decoded.value().toImage();
    const QImage byQt = file.endsWith(QLatin1String(".png")) ? QImage(file) : QImage();
    const auto opaque = [](const QImage &image) {
        const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
        for (int y = 0; y < rgba.height(); ++y) {
            for (int x = 0; x < rgba.width(); ++x) {
                if (rgba.constScanLine(y)[4 * x + 3] != 255)
                    return false;
            }
        }
        return true;
    };
    if (!byQt.isNull() && opaque(whole) && !opaque(byQt))
        whole = byQt;
    if (streamed.value().size() == whole.size())
        return;
    QImage flat = whole.convertToFormat(QImage::Format_RGBA8888);
    for (int y = 0; y < flat.height(); ++y) {
        uchar *line = flat.scanLine(y);
        for (int x = 0; x < flat.width(); ++x, line += 4) {
            for (int c = 0; c < 3; ++c)
                line[c] = uchar((line[c] * line[3] + 127) / 255);
            line[3] = 255;
        }
    }
    const auto reference = Picture::fromImage(flat).shrunk(streamed.value().size());
    QVERIFY(reference);
    const double quality = psnr(streamed.value().toImage(), reference.value().toImage());
    QVERIFY2(quality >= 40.0, qPrintable(QStringLiteral("%1 dB").arg(quality)));
}

QTEST_GUILESS_MAIN(TestStreaming)

#include "tst_streaming.moc"
