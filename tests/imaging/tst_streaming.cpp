// Large PNG, TIFF and JPEG pictures are shrunk while they are decoded. The background they give
// must match the one the whole-picture path gives (decode every pixel, average down to twice
// the final size, Lanczos), whatever the variant; and damage or an oversized header must still
// get the error the whole-picture path names. A header that lies about the sizes of what
// follows never makes a decoder ask for more memory than a picture within our limits needs.

#include "background/tileset.h"
#include "imaging/picture.h"
#include "imaging/stream/boxshrinker.h"
#include "imaging/stream/picturestream.h"
#include "testsupport.h"

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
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
using imaging::Picture;
using imaging::StreamResult;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

// While it lives, the process may map no more than a little beyond what it has mapped already,
// so that a decoder asking for gigabytes fails at once (std::bad_alloc) instead of getting
// them. Only where the system can say what is mapped, and not under AddressSanitizer, whose
// shadow memory takes terabytes of address space.
class AddressSpaceCap
{
public:
    explicit AddressSpaceCap(rlim_t headroom)
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (kAddressSanitizer || !status.open(QIODevice::ReadOnly) || getrlimit(RLIMIT_AS, &m_old) != 0)
            return;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmSize:")) {
                const rlim_t mapped = line.mid(7).trimmed().split(' ').first().toULongLong() * 1024;
                rlimit capped = m_old;
                capped.rlim_cur = std::min(m_old.rlim_max, mapped + headroom);
                m_capped = setrlimit(RLIMIT_AS, &capped) == 0;
            }
        }
    }
    ~AddressSpaceCap()
    {
        if (m_capped)
            setrlimit(RLIMIT_AS, &m_old);
    }
    AddressSpaceCap(const AddressSpaceCap &) = delete;
    AddressSpaceCap &operator=(const AddressSpaceCap &) = delete;

private:
    rlimit m_old{};
    bool m_capped = false;
};

// Room for what a decoder of a small picture holds with its thread, never for a lie's gigabytes.
constexpr rlim_t kDecoderHeadroom = 768ULL * 1024 * 1024;

// Runs one streaming decoder on bytes with a plan that takes every picture, halved: what stops
// a lie must be the decoder's own bounds, not the plan's limits.
StreamResult decodeStream(const QString &decoder, const QByteArray &bytes)
{
    QByteArray data = bytes;
    QBuffer file(&data);
    file.open(QIODevice::ReadOnly);
    const imaging::ShrinkPlan everything = [](const imaging::StreamHeader &header) -> std::optional<QSize> {
        if (header.storedSize.isEmpty())
            return std::nullopt;
        return QSize(std::max(1, header.storedSize.width() / 2), std::max(1, header.storedSize.height() / 2));
    };
    if (decoder == QLatin1String("png"))
        return imaging::decodePngStream(file, everything);
    if (decoder == QLatin1String("tiff"))
        return imaging::decodeTiffStream(file, everything);
    return imaging::decodeJpegStream(file, everything);
}

// A little-endian TIFF put together entry by entry, for headers that no writer makes. An entry
// holds its value, or the offset of its data in the tail that follows the directory.
struct TiffEntry
{
    quint16 tag = 0;
    quint16 type = TIFF_SHORT;
    quint32 count = 1;
    quint32 value = 0;
    bool inTail = false; // value is an offset into the tail
};

QByteArray tiffFile(QList<TiffEntry> entries, const QByteArray &tail)
{
    std::sort(entries.begin(), entries.end(),
              [](const TiffEntry &a, const TiffEntry &b) { return a.tag < b.tag; });
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const quint32 tailStart = quint32(8 + 2 + 12 * entries.size() + 4);
    out.writeRawData("II*\0", 4);
    out << quint32(8) << quint16(entries.size());
    for (const TiffEntry &entry : entries) {
        out << entry.tag << entry.type << entry.count;
        if (entry.type == TIFF_SHORT && entry.count == 1 && !entry.inTail)
            out << quint16(entry.value) << quint16(0);
        else
            out << quint32(entry.inTail ? tailStart + entry.value : entry.value);
    }
    out << quint32(0);
    return bytes + tail;
}

// An 8-bit grey TIFF of the given size in one uncompressed strip of mid grey (cut at a megabyte),
// with extra entries replacing or adding to its own.
QByteArray greyTiff(quint32 width, quint32 height, const QList<TiffEntry> &extra, QByteArray tail = {})
{
    QList<TiffEntry> entries = {
            {TIFFTAG_IMAGEWIDTH, TIFF_LONG, 1, width},
            {TIFFTAG_IMAGELENGTH, TIFF_LONG, 1, height},
            {TIFFTAG_BITSPERSAMPLE, TIFF_SHORT, 1, 8},
            {TIFFTAG_COMPRESSION, TIFF_SHORT, 1, COMPRESSION_NONE},
            {TIFFTAG_PHOTOMETRIC, TIFF_SHORT, 1, PHOTOMETRIC_MINISBLACK},
            {TIFFTAG_SAMPLESPERPIXEL, TIFF_SHORT, 1, 1},
    };
    const bool tiled = std::any_of(extra.begin(), extra.end(),
                                   [](const TiffEntry &e) { return e.tag == TIFFTAG_TILEWIDTH; });
    if (!tiled) {
        // No more pixels than a small picture has: a lie's size is never made.
        const quint32 pixels = quint32(std::min<quint64>(quint64(width) * height, 1 << 20));
        entries += {{TIFFTAG_ROWSPERSTRIP, TIFF_LONG, 1, height},
                    {TIFFTAG_STRIPBYTECOUNTS, TIFF_LONG, 1, pixels},
                    {TIFFTAG_STRIPOFFSETS, TIFF_LONG, 1, quint32(tail.size()), true}};
        tail += QByteArray(pixels, '\x80');
    }
    for (const TiffEntry &entry : extra) {
        entries.removeIf([&](const TiffEntry &e) { return e.tag == entry.tag; });
        entries += entry;
    }
    return tiffFile(entries, tail);
}

// A PNG of the given header fields, with the chunks given before its picture data, which is
// rows of zeros (as many as rows, 0 for none).
QByteArray pngFile(quint32 width, quint32 height, quint8 bits, quint8 colourType, const QByteArray &chunks,
                   int rowBytes, int rows)
{
    QByteArray header;
    QDataStream out(&header, QIODevice::WriteOnly);
    out << width << height << bits << colourType << quint8(0) << quint8(0) << quint8(0);
    const QByteArray raw(qsizetype(rowBytes + 1) * rows, '\0');
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + test::pngChunk("IHDR", header) + chunks +
           (rows > 0 ? test::pngChunk("IDAT", qCompress(raw).mid(4)) : QByteArray()) +
           test::pngChunk("IEND", {});
}

// A baseline JPEG of flat grey.
QByteArray jpegFile(QSize size)
{
    QImage image(size, QImage::Format_RGB888);
    image.fill(QColor(90, 120, 150));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.write(image);
    return bytes;
}

// An APPn marker of the given data.
QByteArray jpegMarker(quint8 code, const QByteArray &data)
{
    const int length = int(data.size()) + 2;
    return QByteArray("\xff") + char(code) + char(length >> 8) + char(length & 0xff) + data;
}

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

// Writes the picture as a TIFF of the given layout, by rows of strips or by tiles, with a colour
// profile when one is given.
struct TiffLayout
{
    quint16 photometric = PHOTOMETRIC_RGB;
    quint16 samples = 3;
    quint16 bits = 8;
    quint16 compression = COMPRESSION_LZW;
    quint16 orientation = ORIENTATION_TOPLEFT;
    bool tiled = false;
};

void writeTiff(const QString &path, const QImage &rgba, const TiffLayout &layout,
               const QByteArray &profile = {})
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
    if (!profile.isEmpty())
        TIFFSetField(tiff, TIFFTAG_ICCPROFILE, quint32(profile.size()), profile.constData());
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
    void profileSurvivesStreaming_data();
    void profileSurvivesStreaming();
    void findStaysFixed();
    void headerLies_data();
    void headerLies();
    void cancelledDecodeStops_data();
    void cancelledDecodeStops();
    void boxStopsAtAWholeFactor_data();
    void boxStopsAtAWholeFactor();
    void thinStrokesStaySharp_data();
    void thinStrokesStaySharp();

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
    for (const auto &[name, rows] :
         {std::pair{"cancel.png", true}, std::pair{"cancel.jpg", true}, std::pair{"cancel.bmp", false}}) {
        for (const auto &[tag, when] :
             {std::pair{"finished", CancelWhen::Never}, std::pair{"cancelled before", CancelWhen::Before},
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

    const auto made = test::loadBackground(file);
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
    const auto made = test::loadBackground(path(name));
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
    const auto made = test::loadBackground(path(QStringLiteral("huge.png")));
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

// A large picture with a colour profile goes through the streaming decoders with its profile,
// which converts the shrunk picture as it converts the whole one. The same pixels without the
// profile make another background, so the profile is seen to count.
void TestStreaming::profileSurvivesStreaming_data()
{
    makePhotos();
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("untagged");
    QTest::addColumn<QSize>("streamedSize"); // empty: the whole-picture JPEG decoder's size too

    const QColorSpace proPhoto(QColorSpace::ProPhotoRgb);
    const QColorSpace adobe(QColorSpace::AdobeRgb);
    const auto qtWritten = [&](const QString &name, QImage image, const QColorSpace &space) {
        QImageWriter untagged(path(QStringLiteral("untagged ") + name));
        untagged.setQuality(95);
        QVERIFY(untagged.write(image));
        image.setColorSpace(space);
        QImageWriter tagged(path(name));
        tagged.setQuality(95);
        QVERIFY(tagged.write(image));
    };
    qtWritten(QStringLiteral("prophoto.jpg"), m_photo.convertToFormat(QImage::Format_RGB888), proPhoto);
    QTest::newRow("JPEG, ProPhoto") << "prophoto.jpg"
                                    << "untagged prophoto.jpg" << QSize();
    qtWritten(QStringLiteral("prophoto16.png"), m_photo.convertToFormat(QImage::Format_RGBA64), proPhoto);
    QTest::newRow("16-bit PNG, ProPhoto") << "prophoto16.png"
                                          << "untagged prophoto16.png" << QSize(1296, 960);
    writeTiff(path(QStringLiteral("untagged adobe.tif")), m_photo, {});
    writeTiff(path(QStringLiteral("adobe.tif")), m_photo, {}, adobe.iccProfile());
    QTest::newRow("TIFF, Adobe RGB") << "adobe.tif"
                                     << "untagged adobe.tif" << QSize(1296, 960);
}

void TestStreaming::profileSurvivesStreaming()
{
    QFETCH(QString, name);
    QFETCH(QString, untagged);
    QFETCH(QSize, streamedSize);
    const QString file = path(name);
    if (!streamedSize.isEmpty()) {
        const auto streamed = Picture::load(file, background::kBackgroundSize * 8 / 5);
        QVERIFY2(streamed, qPrintable(streamed ? QString() : streamed.error().description));
        QCOMPARE(streamed.value().size(), streamedSize);
    }
    const auto made = test::loadBackground(file);
    QVERIFY2(made, qPrintable(made ? QString() : made.error().description));
    const QImage reference = wholePictureBackground(file);
    QVERIFY(!reference.isNull());
    const double quality = psnr(made.value().toImage(), reference);
    qInfo("%s: %.1f dB against the whole picture", qPrintable(name), quality);
    QVERIFY2(quality >= 40.0, qPrintable(QStringLiteral("%1 dB").arg(quality)));

    const auto plain = test::loadBackground(path(untagged));
    QVERIFY(plain);
    const double unconverted = psnr(made.value().toImage(), plain.value().toImage());
    QVERIFY2(unconverted < 35.0,
             qPrintable(QStringLiteral("the profile changed nothing: %1 dB").arg(unconverted)));
}

// A 1024 × 512 TIFF that declares tiles of 65413 × 65152 pixels, found by fuzzing: the decoder
// once sized its tile buffer from that and asked for 4 GB. It is refused as damaged, in little
// memory, streamed or whole.
void TestStreaming::findStaysFixed()
{
    const QString find = QStringLiteral(MIRELO_TEST_DATA "/finds/tiff-tile-4gb.tif");
    const QByteArray bytes = test::fileBytes(find);
    QVERIFY(!bytes.isEmpty());
    const AddressSpaceCap cap(kDecoderHeadroom);
    try {
        const StreamResult streamed = decodeStream(QStringLiteral("tiff"), bytes);
        QVERIFY(!streamed);
        QVERIFY(streamed.refusal());
        QCOMPARE(streamed.refusal()->code(), ErrorCode::Damaged);
        for (const QSize hint : {QSize(256, 128), QSize()}) {
            const auto loaded = Picture::load(find, hint);
            QVERIFY(!loaded);
            QCOMPARE(loaded.error().code(), ErrorCode::Damaged);
            QVERIFY2(loaded.error().description.contains(QLatin1String("tiff-tile-4gb.tif")),
                     qPrintable(loaded.error().description));
        }
    } catch (const std::bad_alloc &) {
        QFAIL("asked for more memory than a picture of its size needs");
    }
}

// Headers that lie about the sizes of what follows, one decoder at a time: the decoder (whose
// plan takes any picture) either steps aside, delivers, or refuses with the error that tells
// the truth, in little memory; and loading the file, streamed where it is large enough, gives
// the same error or the picture.
void TestStreaming::headerLies_data()
{
    QTest::addColumn<QString>("decoder");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("streamed"); // -1 steps aside, 0 delivers, else the error number
    QTest::addColumn<int>("loaded");   // 0 loads, else the error number
    constexpr int aside = -1;
    constexpr int damaged = int(ErrorCode::Damaged);
    constexpr int tooLarge = int(ErrorCode::TooLarge);

    // One tile of mid grey, as long as it says or cut at 4 KiB.
    const auto tiled = [](quint32 tileWidth, quint32 tileHeight, bool whole) {
        const quint32 bytes = whole ? tileWidth * tileHeight : 4096;
        return greyTiff(1024, 512,
                        {{TIFFTAG_TILEWIDTH, TIFF_LONG, 1, tileWidth},
                         {TIFFTAG_TILELENGTH, TIFF_LONG, 1, tileHeight},
                         {TIFFTAG_TILEOFFSETS, TIFF_LONG, 1, 0, true},
                         {TIFFTAG_TILEBYTECOUNTS, TIFF_LONG, 1, bytes}},
                        QByteArray(bytes, '\x80'));
    };
    QTest::newRow("TIFF tiles far larger than the picture")
            << "tiff" << tiled(65408, 65152, false) << damaged << damaged;
    QTest::newRow("TIFF tiles larger than usual and than the picture")
            << "tiff" << tiled(2048, 1024, false) << damaged << damaged;
    QTest::newRow("TIFF tiles of a usual size beyond the picture")
            << "tiff" << tiled(1024, 1024, true) << 0 << 0;
    QTest::newRow("TIFF strip larger than the file")
            << "tiff"
            << greyTiff(1024, 512,
                        {{TIFFTAG_COMPRESSION, TIFF_SHORT, 1, COMPRESSION_LZW},
                         {TIFFTAG_STRIPBYTECOUNTS, TIFF_LONG, 1, 0xffffff00}})
            << aside << damaged;
    QTest::newRow("TIFF row count that overflows")
            << "tiff" << greyTiff(64, 0xffffffff, {{TIFFTAG_STRIPBYTECOUNTS, TIFF_LONG, 1, 4096}}) << tooLarge
            << tooLarge;
    QTest::newRow("TIFF of 65535 × 65535")
            << "tiff" << greyTiff(65535, 65535, {{TIFFTAG_STRIPBYTECOUNTS, TIFF_LONG, 1, 4096}}) << tooLarge
            << tooLarge;
    {
        QByteArray colours(3 * 65536 * 2, '\x40');
        QTest::newRow("TIFF palette longer than its bit depth allows")
                << "tiff"
                << greyTiff(64, 64,
                            {{TIFFTAG_PHOTOMETRIC, TIFF_SHORT, 1, PHOTOMETRIC_PALETTE},
                             {TIFFTAG_COLORMAP, TIFF_SHORT, 3 * 65536, 0, true}},
                            colours)
                << 0 << 0;
    }
    QTest::newRow("TIFF profile larger than the file")
            << "tiff" << greyTiff(64, 64, {{TIFFTAG_ICCPROFILE, TIFF_UNDEFINED, 0x7ffffff0, 0, true}}, "ICC")
            << 0 << 0;

    QTest::newRow("PNG taller than any picture")
            << "png" << pngFile(65535, 0x7fffffff, 16, 6, {}, 65535 * 8, 1) << tooLarge << tooLarge;
    QTest::newRow("PNG of 65535 × 65535")
            << "png" << pngFile(65535, 65535, 16, 6, {}, 65535 * 8, 1) << tooLarge << tooLarge;
    QTest::newRow("PNG palette longer than its bit depth allows")
            << "png" << pngFile(64, 64, 1, 3, test::pngChunk("PLTE", QByteArray(3 * 256, '\x40')), 8, 64)
            << aside << 0;
    {
        QByteArray profile;
        QDataStream out(&profile, QIODevice::WriteOnly);
        out << quint32(0x7fffff00);
        profile += "iCCPname";
        profile += QByteArray(64, '\0');
        QTest::newRow("PNG profile larger than the file")
                << "png" << pngFile(64, 64, 8, 0, profile, 64, 64) << aside << damaged;
    }

    {
        QByteArray huge = jpegFile(QSize(64, 64));
        const qsizetype frame = huge.indexOf("\xff\xc0");
        QVERIFY(frame > 0);
        huge.replace(frame + 5, 4, QByteArray("\xff\xdc\xff\xdc", 4)); // 65500 × 65500
        QTest::newRow("JPEG of 65500 × 65500") << "jpeg" << huge << tooLarge << tooLarge;
    }
    {
        const QByteArray jpeg = jpegFile(QSize(64, 64));
        QByteArray markers;
        const QByteArray xmp = "http://ns.adobe.com/xap/1.0/" + QByteArray(1, '\0') + QByteArray(65000, 'x');
        while (markers.size() < 21 * 1024 * 1024)
            markers += jpegMarker(0xe1, xmp);
        QTest::newRow("JPEG with more metadata than a picture needs")
                << "jpeg" << jpeg.left(2) + markers + jpeg.mid(2) << tooLarge << tooLarge;
    }
    {
        const QByteArray jpeg = jpegFile(QSize(64, 64));
        QByteArray icc =
                "ICC_PROFILE" + QByteArray(1, '\0') + QByteArray("\x01\x01", 2) + QByteArray(65000, 'p');
        QByteArray marker = jpegMarker(0xe2, icc);
        QTest::newRow("JPEG profile cut short by the file's end")
                << "jpeg" << jpeg.left(2) + marker.left(1000) << aside << damaged;
    }
}

void TestStreaming::headerLies()
{
    QFETCH(QString, decoder);
    QFETCH(QByteArray, bytes);
    QFETCH(int, streamed);
    QFETCH(int, loaded);
    const QString file = path(QStringLiteral("lie.") + decoder);
    test::writeFile(file, bytes);
    const AddressSpaceCap cap(kDecoderHeadroom);
    try {
        const StreamResult result = decodeStream(decoder, bytes);
        const int got = result ? 0 : result.refusal() ? result.refusal()->number : -1;
        QCOMPARE(got, streamed);
        const auto picture = Picture::load(file, QSize(16, 16));
        QCOMPARE(picture ? 0 : picture.error().number, loaded);
    } catch (const std::bad_alloc &) {
        QFAIL("asked for more memory than a picture of its size needs");
    }
}

QTEST_GUILESS_MAIN(TestStreaming)

void TestStreaming::boxStopsAtAWholeFactor_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("atLeast");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("24 MP, a factor of three") << QSize(6000, 4000) << QSize(1280, 960) << QSize(2000, 1334);
    QTest::newRow("100 MP, a factor of six") << QSize(12500, 8000) << QSize(1280, 960) << QSize(2084, 1334);
    QTest::newRow("12 MP, only two fits") << QSize(4000, 3000) << QSize(1280, 960) << QSize(1280, 960);
    QTest::newRow("turned") << QSize(4000, 6000) << QSize(960, 1280) << QSize(1334, 2000);
    QTest::newRow("nothing asked") << QSize(6000, 4000) << QSize() << QSize();
}

// A box shrink stops where the Lanczos step after it keeps a factor of two or more.
void TestStreaming::boxStopsAtAWholeFactor()
{
    QFETCH(QSize, source);
    QFETCH(QSize, atLeast);
    QFETCH(QSize, expected);
    QCOMPARE(imaging::boxShrinkSize(source, atLeast), expected);
}

void TestStreaming::thinStrokesStaySharp_data()
{
    QTest::addColumn<QString>("name");
    // Line art: strokes two and three pixels wide, a few tens of pixels apart, straight and
    // slanted, black on white.
    QImage strokes(1500, 1000, QImage::Format_RGB32);
    strokes.fill(Qt::white);
    {
        QPainter painter(&strokes);
        painter.setPen(QPen(Qt::black, 2));
        for (int x = 5; x < 750; x += 37)
            painter.drawLine(x, 0, x, 499);
        for (int y = 3; y < 500; y += 29)
            painter.drawLine(0, y, 1499, y);
        painter.setPen(QPen(Qt::black, 3));
        for (int x = -500; x < 1500; x += 61)
            painter.drawLine(x, 500, x + 500, 999);
    }
    test::saveImage(strokes, path(QStringLiteral("strokes.png")));
    QTest::newRow("PNG") << "strokes.png";
    writeTiff(path(QStringLiteral("strokes.tif")), strokes.convertToFormat(QImage::Format_RGBA8888),
              {PHOTOMETRIC_RGB, 3, 8, COMPRESSION_LZW, ORIENTATION_TOPLEFT, false});
    QTest::newRow("TIFF") << "strokes.tif";
}

// Stretched into a frame seven times smaller (as a 24-megapixel photo into 800 × 600), thin
// strokes come out as a Lanczos resize of every pixel draws them: the box before the filter stops
// at a whole factor that leaves it room.
void TestStreaming::thinStrokesStaySharp()
{
    QFETCH(QString, name);
    const QSize frame(200, 150);
    const auto streamed = Picture::load(path(name), frame * 1.6);
    QVERIFY(streamed);
    QCOMPARE(streamed.value().size(), QSize(500, 334));
    const auto whole = Picture::load(path(name));
    QVERIFY(whole);
    const auto reference = whole.value().resized(frame);
    const auto framed = streamed.value().resized(frame);
    QVERIFY(reference && framed);
    const double quality = test::psnr(framed.value().toImage(), reference.value().toImage());
    // About 39 dB (the bench's line drawing at 24 megapixels: 41.8); a box down to 1.6 times
    // the frame, as before, gives 35.
    QVERIFY2(quality >= 38.0, qPrintable(QStringLiteral("%1 dB").arg(quality)));
}

#include "tst_streaming.moc"
