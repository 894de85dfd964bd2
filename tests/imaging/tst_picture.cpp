// The imaging layer on real files: what it recognises and reports, how it turns and cuts
// pictures, and the error each failing operation gives.

#include "imaging/file/picturefile.h"
#include "imaging/picture.h"
#include "imaging/pixels/resamplebands.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <array>
#include <cmath>
#include <optional>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace mirelo;
using imaging::FormatCode;
using imaging::Picture;
using imaging::ResolutionUnit;

namespace {

QString corpus(const char *relativePath)
{
    return test::corpusFile(QString::fromLatin1(relativePath));
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the test file %s", qPrintable(path));
}

// A black 8-bit grey PNG whose header claims width × height but whose data holds only the first
// rowsStored rows: a whole picture when rowsStored equals height, a cut-short one otherwise.
// Zeros compress so well that even a huge picture is a small file.
QByteArray greyPng(quint32 width, quint32 height, quint32 rowsStored)
{
    QByteArray header;
    QDataStream out(&header, QIODevice::WriteOnly);
    out << width << height << quint8(8) << quint8(0) << quint8(0) << quint8(0) << quint8(0);
    const QByteArray rows(qsizetype(rowsStored) * (width + 1), '\0'); // each row: filter byte, pixels
    const QByteArray zlib = qCompress(rows, 9).mid(4);                // without Qt's length prefix
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    png += test::pngChunk("IHDR", header) + test::pngChunk("IDAT", zlib) + test::pngChunk("IEND", {});
    return png;
}

long peakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// Root opens any file whatever its mode. Dropping, for this thread only, the two capabilities
// that let it do so makes a file of mode 000 stop us as it stops a player.
class WithoutReadOverride
{
public:
    WithoutReadOverride()
    {
        if (::geteuid() != 0) {
            m_active = true;
            return;
        }
        if (::syscall(SYS_capget, &m_header, m_saved.data()) != 0)
            return;
        auto reduced = m_saved;
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_active = ::syscall(SYS_capset, &m_header, reduced.data()) == 0;
        m_dropped = m_active;
    }
    ~WithoutReadOverride()
    {
        if (m_dropped)
            ::syscall(SYS_capset, &m_header, m_saved.data());
    }
    WithoutReadOverride(const WithoutReadOverride &) = delete;
    WithoutReadOverride &operator=(const WithoutReadOverride &) = delete;

    bool active() const { return m_active; }

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, 2> m_saved{};
    bool m_active = false;
    bool m_dropped = false;
};

// Mean difference per channel between two pictures of the same size, 0 to 255.
double meanDifference(const QImage &a, const QImage &b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * a.width() * a.height());
}

void verifyError(const Error &error, ErrorCode expected, const QString &namedFile = {})
{
    QCOMPARE(error.number, int(expected));
    QVERIFY(!error.description.isEmpty());
    if (!namedFile.isEmpty())
        QVERIFY2(error.description.contains(QDir::toNativeSeparators(namedFile)),
                 qPrintable(error.description));
}

// A photo-like 600 x 400 picture; with alpha, its opacity varies across it in diagonal waves.
QImage photoOf600By400(bool alpha)
{
    QImage image =
            test::photoLike(600, 400).convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (alpha) {
        for (int y = 0; y < image.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                line[x] = (line[x] & 0x00ffffffu) | (quint32((x * 7 + y * 3) % 256) << 24);
        }
    }
    return image;
}

} // namespace

class TestPicture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void sizeLimitFromHeader_data();
    void sizeLimitFromHeader();
    void recognisedByContent_data();
    void recognisedByContent();
    void refusesWhatIsNoPicture_data();
    void refusesWhatIsNoPicture();
    void fileInformation_data();
    void fileInformation();
    void informationWithoutDecoding();
    void showsPhotosUpright_data();
    void showsPhotosUpright();
    void failingFiles_data();
    void failingFiles();
    void damagedJpegs_data();
    void damagedJpegs();
    void copyArea_data();
    void copyArea();
    void copyOutlivesItsSource();
    void resized();
    void resizedArea_data();
    void resizedArea();
    void resizedOnAnyThreads_data();
    void resizedOnAnyThreads();
    void keepsAlpha();
    void operationsWithoutPicture();
    void decodesOnlyTheFirstPage();
    void jpegCutShort_data();
    void jpegCutShort();
    void newTypesByContent_data();
    void newTypesByContent();
    void hundredMegapixelPanoramaLoads();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

void TestPicture::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY2(QFileInfo::exists(test::corpusDir()), "the shared corpus is not there");
}

// Comes first, while this process is still small, so that its peak memory shows what such a
// file costs.
void TestPicture::sizeLimitFromHeader_data()
{
    QTest::addColumn<quint32>("width");
    QTest::addColumn<quint32>("height");
    QTest::newRow("100000 x 100000") << 100'000u << 100'000u;
    QTest::newRow("wider than a side may be") << 70'000u << 10u;
    QTest::newRow("one pixel over the area") << 12'500u << 12'001u;
}

void TestPicture::sizeLimitFromHeader()
{
    QFETCH(quint32, width);
    QFETCH(quint32, height);
    const QString file = path(QStringLiteral("claims-%1x%2.png").arg(width).arg(height));
    writeFile(file, greyPng(width, height, 1));
    const long before = peakMiB();

    const auto info = imaging::readFileInformation(file);
    const auto loaded = Picture::load(file);

    QVERIFY(!info);
    QVERIFY(!loaded);
    for (const auto &error : {info.error(), loaded.error()}) {
        verifyError(error, ErrorCode::TooLarge, file);
        QVERIFY2(error.description.contains(QStringLiteral("%1 × %2").arg(width).arg(height)),
                 qPrintable(error.description));
        QVERIFY2(error.description.contains(QString::number(imaging::kMaxPicturePixels / 1'000'000)) &&
                         error.description.contains(QString::number(imaging::kMaxPictureSide)),
                 qPrintable(error.description));
    }
    QVERIFY2(peakMiB() - before < 32,
             qPrintable(QStringLiteral("peak grew by %1 MiB").arg(peakMiB() - before)));
}

void TestPicture::recognisedByContent_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<FormatCode>("format");
    QTest::addColumn<QSize>("size");
    QTest::newRow("Windows RLE bitmap named .rle")
            << corpus("rle/winbmp-pal8rle.rle") << FormatCode::Bmp << QSize(127, 64);
    QTest::newRow("Utah RLE") << corpus("rle/utah-im-input.rle") << FormatCode::UtahRle << QSize(70, 46);
    QTest::newRow("PNG named .jpg") << corpus("jpg/moz-jpg-size-6x6-is-png.jpg") << FormatCode::Png
                                    << QSize(6, 6);
    QTest::newRow("TIFF named .jpg.tiff")
            << corpus("tiff/libtiff-quad-tile.jpg.tiff") << FormatCode::Tiff << QSize(512, 384);
    QTest::newRow("bitmap without file header")
            << corpus("bmp/im-input-dib-no-file-header.bmp") << FormatCode::Bmp << QSize(70, 46);
    QTest::newRow("TGA, compressed though named raw")
            << corpus("tga/200x32_rgb_tl_raw.tga") << FormatCode::Tga << QSize(200, 32);
    QTest::newRow("PCX") << corpus("pcx/zigimg-test-bpp8.pcx") << FormatCode::Pcx << QSize(27, 27);
    QTest::newRow("JPEG") << corpus("jpg/hopper.jpg") << FormatCode::Jpeg << QSize(128, 128);
}

void TestPicture::recognisedByContent()
{
    QFETCH(QString, file);
    QFETCH(FormatCode, format);
    QFETCH(QSize, size);

    const auto info = imaging::readFileInformation(file);
    QVERIFY2(info, qPrintable(info ? QString() : info.error().description));
    QCOMPARE(info.value().format, qint16(format));
    QCOMPARE(info.value().size(), size);
    const auto loaded = Picture::load(file);
    QVERIFY2(loaded, qPrintable(loaded ? QString() : loaded.error().description));
    QCOMPARE(loaded.value().size(), size);
}

// Only pictures reach a decoder: the library also reads vector and script formats, which have
// no place here whatever the file is called.
void TestPicture::refusesWhatIsNoPicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<ErrorCode>("error");
    QTest::newRow("text named .png") << "notes.png" << QByteArray("just some words\n")
                                     << ErrorCode::NotAPicture;
    QTest::newRow("SVG named .png")
            << "drawing.png"
            << QByteArray("<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" "
                          "height=\"10\"><rect width=\"10\" height=\"10\"/></svg>\n")
            << ErrorCode::NotAPicture;
    QTest::newRow("PostScript named .jpg")
            << "page.jpg" << QByteArray("%!PS-Adobe-3.0\nshowpage\n") << ErrorCode::NotAPicture;
    QTest::newRow("drawing commands named .bmp")
            << "vector.bmp" << QByteArray("viewbox 0 0 10 10\nfill red\nrectangle 0 0 10 10\n")
            << ErrorCode::NotAPicture;
    // TGA has no signature, so a .tga name hands anything to its decoder, which must refuse it.
    QTest::newRow("text named .tga") << "notes.tga" << QByteArray("just some words\n") << ErrorCode::Damaged;
}

void TestPicture::refusesWhatIsNoPicture()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(ErrorCode, error);
    const QString file = path(name);
    writeFile(file, content);

    const auto info = imaging::readFileInformation(file);
    QVERIFY(!info);
    verifyError(info.error(), error, file);
    const auto loaded = Picture::load(file);
    QVERIFY(!loaded);
    verifyError(loaded.error(), error, file);
}

void TestPicture::fileInformation_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("bitsPerPixel");
    QTest::addColumn<ResolutionUnit>("unit");
    QTest::addColumn<QPointF>("resolution"); // horizontal, vertical

    QImage photo = test::gradientImage(30, 20);
    photo.setDotsPerMeterX(11811); // 300 per inch
    photo.setDotsPerMeterY(11811);
    const QString jpeg = test::saveImage(photo, path(QStringLiteral("300dpi.jpg")));
    const QString png = test::saveImage(photo, path(QStringLiteral("300dpi.png")));

    QTest::newRow("JPEG, per inch") << jpeg << 24 << ResolutionUnit::PerInch << QPointF(300.0, 300.0);
    QTest::newRow("PNG, per metre") << png << 24 << ResolutionUnit::PerCentimetre << QPointF(118.11, 118.11);
    QTest::newRow("palette of 16") << corpus("png/basn3p04.png") << 4 << ResolutionUnit::Undefined
                                   << QPointF(0.0, 0.0);
    QTest::newRow("palette of 256") << corpus("png/basn3p08.png") << 8 << ResolutionUnit::Undefined
                                    << QPointF(0.0, 0.0);
    QTest::newRow("two colours") << corpus("bmp/bmpsuite-g-pal1.bmp") << 1 << ResolutionUnit::PerCentimetre
                                 << QPointF(28.35, 28.35);
    QTest::newRow("true colour with alpha")
            << corpus("png/basn6a08.png") << 32 << ResolutionUnit::Undefined << QPointF(0.0, 0.0);
    QTest::newRow("16-bit colour") << corpus("png/basn2c16.png") << 48 << ResolutionUnit::Undefined
                                   << QPointF(0.0, 0.0);
    QTest::newRow("grey JPEG") << corpus("jpg/hopper_gray.jpg") << 8 << ResolutionUnit::PerInch
                               << QPointF(96.0, 96.0);
    QTest::newRow("16-bit bitmap") << corpus("bmp/bmpsuite-g-rgb16-565.bmp") << 16
                                   << ResolutionUnit::PerCentimetre << QPointF(28.35, 28.35);
    QTest::newRow("bitmap without file header") << corpus("bmp/im-input-dib-no-file-header.bmp") << 24
                                                << ResolutionUnit::PerCentimetre << QPointF(29.25, 29.25);
    QTest::newRow("16-bit TGA") << corpus("tga/truevision-utc16.tga") << 16 << ResolutionUnit::Undefined
                                << QPointF(0.0, 0.0);
    QTest::newRow("TGA with alpha") << corpus("tga/truevision-utc32.tga") << 32 << ResolutionUnit::Undefined
                                    << QPointF(0.0, 0.0);
    QTest::newRow("palette TGA") << corpus("tga/truevision-ucm8.tga") << 8 << ResolutionUnit::Undefined
                                 << QPointF(0.0, 0.0);
    QTest::newRow("true-colour PCX") << corpus("pcx/zigimg-test-bpp24.pcx") << 24 << ResolutionUnit::PerInch
                                     << QPointF(320.0, 200.0);
    QTest::newRow("grey TIFF") << corpus("tiff/zigimg-sample-grayscale8-deflate.tiff") << 8
                               << ResolutionUnit::PerInch << QPointF(72.0, 72.0);
    QTest::newRow("big-endian TIFF") << corpus("tiff/zigimg-big-endian-sample-pal8-raw.tiff") << 24
                                     << ResolutionUnit::PerInch << QPointF(72.0, 72.0);
    QTest::newRow("Utah RLE") << corpus("rle/utah-im-input.rle") << 24 << ResolutionUnit::Undefined
                              << QPointF(0.0, 0.0);
}

void TestPicture::fileInformation()
{
    QFETCH(QString, file);
    QFETCH(int, bitsPerPixel);
    QFETCH(ResolutionUnit, unit);
    QFETCH(QPointF, resolution);

    const auto info = imaging::readFileInformation(file);
    QVERIFY2(info, qPrintable(info ? QString() : info.error().description));
    QCOMPARE(info.value().bitsPerPixel, qint16(bitsPerPixel));
    QCOMPARE(info.value().fileSize, qint32(QFileInfo(file).size()));
    QCOMPARE(info.value().resolutionUnit, qint16(unit));
    QVERIFY2(std::abs(info.value().xResolution - resolution.x()) < 0.01,
             qPrintable(QString::number(info.value().xResolution)));
    QVERIFY2(std::abs(info.value().yResolution - resolution.y()) < 0.01,
             qPrintable(QString::number(info.value().yResolution)));
}

// A file whose pixels stop half way still has a whole header: the information reads it, and
// only the load, which decodes, finds the damage.
void TestPicture::informationWithoutDecoding()
{
    QFile whole(test::saveImage(test::gradientImage(200, 100), path(QStringLiteral("whole.png"))));
    QVERIFY(whole.open(QIODevice::ReadOnly));
    const QString cut = path(QStringLiteral("cut short.png"));
    writeFile(cut, whole.readAll().left(whole.size() / 2));
    const auto info = imaging::readFileInformation(cut);
    QVERIFY2(info, qPrintable(info ? QString() : info.error().description));
    QCOMPARE(info.value().size(), QSize(200, 100));
    const auto loaded = Picture::load(cut);
    QVERIFY(!loaded);
    verifyError(loaded.error(), ErrorCode::Damaged, cut);
}

void TestPicture::showsPhotosUpright_data()
{
    QTest::addColumn<QString>("file");
    for (int orientation = 2; orientation <= 8; ++orientation) {
        const QString name = QStringLiteral("jpg/hopper_orientation_%1.jpg").arg(orientation);
        QTest::newRow(qPrintable(name)) << test::corpusFile(name);
    }
}

// The seven files hold one photo stored in each of the other orientations, with the EXIF tag
// that undoes it: upright, all of them look like the plain one.
void TestPicture::showsPhotosUpright()
{
    QFETCH(QString, file);
    const auto plain = Picture::load(corpus("jpg/hopper.jpg"));
    QVERIFY(plain);
    const auto turned = Picture::load(file);
    QVERIFY2(turned, qPrintable(turned ? QString() : turned.error().description));
    QCOMPARE(turned.value().size(), plain.value().size());
    const double difference = meanDifference(turned.value().toImage(), plain.value().toImage());
    QVERIFY2(difference < 16, qPrintable(QString::number(difference)));

    // A stored size that is not square shows the quarter turn in the reported size.
    const QString rectangle = corpus("jpg/orientation_rectangle.jpg");
    QCOMPARE(imaging::readFileInformation(rectangle).value().size(), QSize(1, 2));
    QCOMPARE(Picture::load(rectangle).value().size(), QSize(1, 2));
    QCOMPARE(Picture::load(rectangle, QSize(1, 2)).value().size(), QSize(1, 2));
}

enum class Trouble {
    Missing,
    Empty,
    Folder,
    Vanished,
    Unreadable,
    NotRegular,
    HugeFile,
    Damaged,
    Unsupported
};

void TestPicture::failingFiles_data()
{
    QTest::addColumn<Trouble>("trouble");
    QTest::addColumn<ErrorCode>("error");
    QTest::newRow("no such file") << Trouble::Missing << ErrorCode::NotFound;
    QTest::newRow("empty file") << Trouble::Empty << ErrorCode::EmptyFile;
    QTest::newRow("folder named like a picture") << Trouble::Folder << ErrorCode::IsAFolder;
    QTest::newRow("removed after it was looked at") << Trouble::Vanished << ErrorCode::NotFound;
    QTest::newRow("made unreadable after it was looked at") << Trouble::Unreadable << ErrorCode::CannotOpen;
    QTest::newRow("a pipe named like a picture") << Trouble::NotRegular << ErrorCode::CannotOpen;
    QTest::newRow("file larger than we read") << Trouble::HugeFile << ErrorCode::TooLarge;
    QTest::newRow("data cut short") << Trouble::Damaged << ErrorCode::Damaged;
    QTest::newRow("12-bit JPEG") << Trouble::Unsupported << ErrorCode::Unsupported;
}

void TestPicture::failingFiles()
{
    QFETCH(Trouble, trouble);
    QFETCH(ErrorCode, error);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString file = dir.filePath(QStringLiteral("picture.png"));
    const auto good = [&] { test::saveImage(test::gradientImage(20, 10), file); };
    std::optional<WithoutReadOverride> noOverride;

    switch (trouble) {
    case Trouble::Missing:
        break;
    case Trouble::Empty:
        writeFile(file, {});
        break;
    case Trouble::Folder:
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("picture.png")));
        break;
    case Trouble::Vanished:
        good();
        QVERIFY(imaging::readFileInformation(file));
        QVERIFY(QFile::remove(file));
        break;
    case Trouble::Unreadable:
        good();
        QVERIFY(imaging::readFileInformation(file));
        QVERIFY(QFile::setPermissions(file, {}));
        noOverride.emplace();
        if (!noOverride->active())
            QSKIP("cannot stop this user from reading a file");
        break;
    case Trouble::NotRegular:
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        break;
    case Trouble::HugeFile: {
        QFile sparse(file);
        QVERIFY(sparse.open(QIODevice::WriteOnly));
        QVERIFY(sparse.resize(imaging::kMaxPictureFileBytes + 1)); // a hole: costs no disk
        break;
    }
    case Trouble::Damaged:
        writeFile(file, greyPng(64, 64, 10));
        break;
    case Trouble::Unsupported:
        file = corpus("jpg/ljt-monkey12.jpg");
        break;
    }

    const auto info = imaging::readFileInformation(file);
    const auto loaded = Picture::load(file);
    QVERIFY(!loaded);
    verifyError(loaded.error(), error, file);
    // Damage and unsupported variants show only when the pixels are decoded.
    if (trouble != Trouble::Damaged && trouble != Trouble::Unsupported) {
        QVERIFY(!info);
        verifyError(info.error(), error, file);
    }
}

void TestPicture::damagedJpegs_data()
{
    QTest::addColumn<test::JpegDamage>("damage");
    QTest::addColumn<QSize>("decodeAtLeast");
    QTest::addColumn<int>("error"); // 0: loads, with a warning
    QTest::addColumn<QString>("words");
    // libjpeg calls a broken marker "unsupported", but the file is damaged, not of another kind.
    QTest::newRow("broken marker") << test::JpegDamage::BrokenMarker << QSize() << int(ErrorCode::Damaged)
                                   << "(Unsupported marker type 0x45)";
    QTest::newRow("scan dropped") << test::JpegDamage::NoScan << QSize() << int(ErrorCode::Damaged)
                                  << "missing SOS marker)";
    // Damage inside the data is worked around, as viewers do, and said.
    QTest::newRow("marker in the data")
            << test::JpegDamage::MarkerInData << QSize() << 0 << "is damaged in part, so some of it may show";
    QTest::newRow("marker in the data, read smaller") << test::JpegDamage::MarkerInData << QSize(100, 75) << 0
                                                      << "is damaged in part, so some of it may show";
}

void TestPicture::damagedJpegs()
{
    QFETCH(test::JpegDamage, damage);
    QFETCH(QSize, decodeAtLeast);
    QFETCH(int, error);
    QFETCH(QString, words);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("damaged.jpg"));
    writeFile(file, test::damagedJpeg(damage, 640, 480));

    const auto loaded = Picture::load(file, decodeAtLeast);
    if (error) {
        QVERIFY(!loaded);
        verifyError(loaded.error(), ErrorCode(error), file);
        QVERIFY2(loaded.error().description.contains(QLatin1String(": the file is damaged: ")),
                 qPrintable(loaded.error().description));
        QVERIFY2(loaded.error().description.contains(words), qPrintable(loaded.error().description));
        return;
    }
    QVERIFY2(loaded, qPrintable(loaded ? QString() : loaded.error().description));
    const QStringList warnings = loaded.value().warnings();
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().contains(words) && warnings.first().contains(QDir::toNativeSeparators(file)),
             qPrintable(warnings.first()));
    // Only the picture as loaded says so; a good file says nothing.
    QVERIFY(loaded.value().resized(QSize(40, 30)).value().warnings().isEmpty());
    const QString good = dir.filePath(QStringLiteral("good.jpg"));
    QVERIFY(test::photoLike(640, 480).save(good, "JPG", 90));
    QVERIFY(Picture::load(good, decodeAtLeast).value().warnings().isEmpty());
}

void TestPicture::copyArea_data()
{
    QTest::addColumn<QRect>("area");
    QTest::newRow("whole") << QRect(0, 0, 300, 200);
    QTest::newRow("inside") << QRect(17, 33, 101, 55);
    QTest::newRow("bottom right corner") << QRect(299, 199, 1, 1);
    QTest::newRow("last column") << QRect(268, 0, 32, 200);
}

void TestPicture::copyArea()
{
    QFETCH(QRect, area);
    const QImage source = test::gradientImage(300, 200);
    const auto copy = Picture::fromImage(source).copyArea(area);
    QVERIFY(copy);
    QCOMPARE(copy.value().size(), area.size());
    QCOMPARE(copy.value().toImage().convertToFormat(QImage::Format_RGB32), source.copy(area));
}

// A copy is a value of its own: it lives on after the picture it came from is gone, and takes
// its memory with it when it goes (the sanitizer build checks that nothing stays behind).
void TestPicture::copyOutlivesItsSource()
{
    const QImage source = test::gradientImage(64, 48);
    auto picture = std::make_optional(Picture::fromImage(source));
    auto copy = picture->copyArea(QRect(8, 4, 16, 12));
    QVERIFY(copy);
    picture.reset();
    Picture kept = copy.value();
    copy = Error{};
    QCOMPARE(kept.toImage().convertToFormat(QImage::Format_RGB32), source.copy(8, 4, 16, 12));
}

void TestPicture::resized()
{
    const auto picture = Picture::fromImage(test::gradientImage(3, 2));
    const auto stretched = picture.resized(QSize(800, 600));
    QVERIFY(stretched);
    QCOMPARE(stretched.value().size(), QSize(800, 600));
    QCOMPARE(picture.size(), QSize(3, 2)); // the source is left as it was

    const auto none = picture.resized(QSize(0, 600));
    QVERIFY(!none);
    verifyError(none.error(), ErrorCode::OutsidePicture);
}

void TestPicture::resizedArea_data()
{
    QTest::addColumn<bool>("alpha");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QSize>("size");
    QTest::newRow("shrunk, off the corner") << false << QRect(37, 21, 500, 300) << QSize(160, 120);
    QTest::newRow("enlarged") << false << QRect(590, 380, 10, 20) << QSize(160, 120);
    QTest::newRow("the whole, with alpha") << true << QRect(0, 0, 600, 400) << QSize(90, 70);
    QTest::newRow("at the far edges, with alpha") << true << QRect(400, 200, 200, 200) << QSize(33, 47);
}

// Resampled where it lies, an area comes out as its copy resized, pixel for pixel.
void TestPicture::resizedArea()
{
    QFETCH(bool, alpha);
    QFETCH(QRect, area);
    QFETCH(QSize, size);
    const Picture picture = Picture::fromImage(photoOf600By400(alpha));
    const auto direct = picture.resizedArea(area, size);
    const auto copied = picture.copyArea(area);
    QVERIFY(direct && copied);
    const auto resized = copied.value().resized(size);
    QVERIFY(resized);
    QCOMPARE(direct.value().size(), size);
    QCOMPARE(direct.value().hasAlpha(), alpha);
    QCOMPARE(direct.value().toImage(), resized.value().toImage());

    const auto outside = picture.resizedArea(area.translated(600, 0), size);
    QVERIFY(!outside);
    verifyError(outside.error(), ErrorCode::OutsidePicture);
}

void TestPicture::resizedOnAnyThreads_data()
{
    QTest::addColumn<bool>("alpha");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QSize>("size");
    QTest::newRow("shrunk") << false << QRect(0, 0, 600, 400) << QSize(300, 257);
    QTest::newRow("shrunk off the corner, with alpha") << true << QRect(37, 21, 500, 333) << QSize(160, 131);
    QTest::newRow("enlarged") << false << QRect(590, 380, 10, 20) << QSize(64, 300);
    QTest::newRow("one row a band") << true << QRect(0, 0, 600, 400) << QSize(80, 4);
}

// The rows of a resize are shared among threads; where the bands meet, nothing shows: any
// number of them gives the picture one gives, pixel for pixel.
void TestPicture::resizedOnAnyThreads()
{
    QFETCH(bool, alpha);
    QFETCH(QRect, area);
    QFETCH(QSize, size);
    const Picture picture = Picture::fromImage(photoOf600By400(alpha));
    const auto resizeIn = [&](int bands) {
        imaging::setResampleBands(bands);
        const auto resized = picture.resizedArea(area, size);
        imaging::setResampleBands(0);
        return resized ? resized.value().toImage() : QImage();
    };
    const QImage one = resizeIn(1);
    QVERIFY(!one.isNull());
    for (const int bands : {2, 3, 4}) {
        QVERIFY2(resizeIn(bands) == one, qPrintable(QStringLiteral("%1 bands").arg(bands)));
    }
}

void TestPicture::keepsAlpha()
{
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(255, 0, 0, 255));
    image.setPixel(1, 0, qRgba(0, 0, 255, 0));
    const Picture picture = Picture::fromImage(image);
    QVERIFY(picture.hasAlpha());
    const QImage back = picture.toImage();
    QCOMPARE(qAlpha(back.pixel(0, 0)), 255);
    QCOMPARE(qRed(back.pixel(0, 0)), 255);
    QCOMPARE(qAlpha(back.pixel(1, 0)), 0);
    QVERIFY(!Picture::fromImage(test::gradientImage(2, 1)).hasAlpha());

    const auto loaded = Picture::load(corpus("png/basn6a08.png"));
    QVERIFY(loaded);
    QVERIFY(loaded.value().hasAlpha());
}

void TestPicture::operationsWithoutPicture()
{
    const Picture none;
    QVERIFY(none.isNull());
    QCOMPARE(none.size(), QSize());
    QVERIFY(none.toImage().isNull());
    verifyError(none.resized(QSize(8, 8)).error(), ErrorCode::NoPicture);
    verifyError(none.copyArea(QRect(0, 0, 1, 1)).error(), ErrorCode::NoPicture);
    verifyError(none.encodeTga().error(), ErrorCode::NoPicture);

    const Picture small = Picture::fromImage(test::gradientImage(10, 10));
    for (const QRect &outside :
         {QRect(5, 5, 6, 5), QRect(-1, 0, 2, 2), QRect(0, 0, 0, 3), QRect(10, 10, 1, 1)}) {
        const auto copy = small.copyArea(outside);
        QVERIFY(!copy);
        verifyError(copy.error(), ErrorCode::OutsidePicture);
    }
}

// Sixteen blank fax pages of 25 megapixels each make a 14 KiB file; decoding them all would
// take more than 3 GiB.
void TestPicture::decodesOnlyTheFirstPage()
{
    const QString file = QStringLiteral(MIRELO_TEST_DATA "/sixteen-pages.tif");
    const long before = peakMiB();
    const auto loaded = Picture::load(file);
    QVERIFY2(loaded, qPrintable(loaded ? QString() : loaded.error().description));
    QCOMPARE(loaded.value().size(), QSize(5000, 5000));
    QVERIFY2(peakMiB() - before < 1024,
             qPrintable(QStringLiteral("peak grew by %1 MiB").arg(peakMiB() - before)));
}

// The largest pictures we promise to read: a panorama of 100 megapixels stays within every
// limit the decoder is given.
void TestPicture::hundredMegapixelPanoramaLoads()
{
    const QString file = path(QStringLiteral("panorama.png"));
    writeFile(file, greyPng(40'000, 2'500, 2'500));
    const auto info = imaging::readFileInformation(file);
    QVERIFY2(info, qPrintable(info ? QString() : info.error().description));
    QCOMPARE(info.value().size(), QSize(40'000, 2'500));
    const auto loaded = Picture::load(file);
    QVERIFY2(loaded, qPrintable(loaded ? QString() : loaded.error().description));
    QCOMPARE(loaded.value().size(), QSize(40'000, 2'500));
}

void TestPicture::jpegCutShort_data()
{
    QTest::addColumn<bool>("progressive");
    QTest::addColumn<int>("keptPercent");  // of the data before the end marker; 100 keeps it all
    QTest::addColumn<QByteArray>("after"); // what follows the data kept
    QTest::addColumn<bool>("loads");
    QTest::newRow("a third") << false << 33 << QByteArray() << false;
    QTest::newRow("two thirds") << false << 67 << QByteArray() << false;
    QTest::newRow("all but the last rows") << false << 97 << QByteArray() << false;
    QTest::newRow("progressive, half") << true << 50 << QByteArray() << false;
    QTest::newRow("only the end marker missing") << false << 100 << QByteArray() << true;
    QTest::newRow("progressive, only the end marker missing") << true << 100 << QByteArray() << true;
    QTest::newRow("junk after the end") << false << 100 << QByteArray("\xff\xd9junk after the end\n") << true;
    QTest::newRow("cut short, then junk") << false << 50 << QByteArray("junk after the cut\n") << false;
}

// The decoder fills the rows of a JPEG that ends early with made-up pixels; such a file is
// refused, and one that has every row is not, whatever follows it.
void TestPicture::jpegCutShort()
{
    QFETCH(bool, progressive);
    QFETCH(int, keptPercent);
    QFETCH(QByteArray, after);
    QFETCH(bool, loads);
    const QString whole = path(QStringLiteral("whole-%1.jpg").arg(progressive));
    QImageWriter writer(whole, "JPEG");
    writer.setProgressiveScanWrite(progressive);
    QVERIFY(writer.write(test::gradientImage(300, 200)));
    const QByteArray bytes = test::fileBytes(whole);
    QVERIFY(bytes.endsWith("\xff\xd9"));
    const QByteArray data = bytes.chopped(2);
    const QString file = path(QStringLiteral("cut.jpg"));
    writeFile(file, data.left(data.size() * keptPercent / 100) + after);

    const auto info = imaging::readFileInformation(file);
    QVERIFY2(info, qPrintable(info ? QString() : info.error().description)); // the header is whole
    const auto loaded = Picture::load(file);
    if (loads) {
        QVERIFY2(loaded, qPrintable(loaded ? QString() : loaded.error().description));
        QCOMPARE(loaded.value().size(), QSize(300, 200));
    } else {
        QVERIFY(!loaded);
        verifyError(loaded.error(), ErrorCode::Damaged, file);
    }
}

void TestPicture::newTypesByContent_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("arguments"); // IN is a PNG picture, NEG its negative, OUT the file made
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("bitsPerPixel");
    // Named for another type: the content decides.
    QTest::newRow("HEIC") << "heif-enc" << QStringList{"-q", "90", "-o", "OUT.heic", "IN"} << "heic.png"
                          << 24;
    // Refused whole by the library's reader, so read through libheif.
    QTest::newRow("HEIF collection of two")
            << "heif-enc" << QStringList{"-q", "90", "-o", "OUT.heic", "IN", "NEG"} << "collection.heif"
            << 24;
    QTest::newRow("AVIF") << "heif-enc" << QStringList{"-A", "-p", "chroma=422", "-o", "OUT.avif", "IN"}
                          << "avif.jpg" << 24;
    QTest::newRow("JPEG XL") << "cjxl" << QStringList{"-d", "1", "IN", "OUT"} << "jxl.bmp" << 24;
    QTest::newRow("WebP") << "cwebp" << QStringList{"-quiet", "IN", "-o", "OUT"} << "webp.tga" << 24;
    QTest::newRow("GIF of two frames")
            << "gm" << QStringList{"convert", "IN", "-negate", "IN", "OUT.gif"} << "gif.jpeg" << 8;
}

// The newer types report format 99 and their size from the header alone, and decode to their
// first (primary) picture.
void TestPicture::newTypesByContent()
{
    QFETCH(QString, tool);
    QFETCH(QStringList, arguments);
    QFETCH(QString, fileName);
    QFETCH(int, bitsPerPixel);
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        QSKIP("the encoder is not installed (scripts/install-deps.sh --tests)");
    const QImage source = test::gradientImage(120, 80);
    const QString png = test::saveImage(source, path(QStringLiteral("source.png")));
    QImage negative = source;
    negative.invertPixels();
    const QString negativePng = test::saveImage(negative, path(QStringLiteral("negative.png")));
    const QString file = path(fileName);
    // Some encoders choose the type by the name's suffix, so they write to one and the file is
    // then renamed.
    const QString made = path(QStringLiteral("made"));
    arguments.replaceInStrings(QStringLiteral("IN"), png);
    arguments.replaceInStrings(QStringLiteral("NEG"), negativePng);
    arguments.replaceInStrings(QStringLiteral("OUT"), made);
    QCOMPARE(QProcess::execute(program, arguments), 0);
    QString produced = made;
    for (const char *suffix : {".heic", ".avif", ".gif"}) {
        if (QFile::exists(made + suffix))
            produced = made + suffix;
    }
    QFile::remove(file);
    QVERIFY(QFile::rename(produced, file));

    const auto info = imaging::readFileInformation(file);
    QVERIFY2(info, qPrintable(info ? QString() : info.error().description));
    QCOMPARE(info.value().format, qint16(FormatCode::Other));
    QCOMPARE(info.value().size(), source.size());
    QCOMPARE(info.value().bitsPerPixel, qint16(bitsPerPixel));
    const auto loaded = Picture::load(file);
    QVERIFY2(loaded, qPrintable(loaded ? QString() : loaded.error().description));
    QCOMPARE(loaded.value().size(), source.size());
    // Lossy, but the first frame: the negated second one would differ by far more.
    QVERIFY(meanDifference(loaded.value().toImage().convertToFormat(QImage::Format_RGB32), source) < 12);
}

QTEST_GUILESS_MAIN(TestPicture)

#include "tst_picture.moc"
