// The TGA files the game reads: whatever the source picture was, the bytes follow one fixed
// form, which reads back as the picture it was made from.

#include "imaging/picture.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace mirelo;
using imaging::Picture;

namespace {

// A TGA header is always 18 bytes, so both header checks and the pixel offsets in storedRow start
// from it.
constexpr int kHeaderSize = 18;

// Builds the exact header the encoder must write for a picture of the given size. Width and height
// are little-endian 16-bit values, low byte first: a width of 300 gives bytes 12–13 as 0x2c 0x01.
QByteArray expectedHeader(QSize size)
{
    QByteArray header(kHeaderSize, '\0');
    header[2] = 2; // uncompressed true colour; no ID field, no colour map, origin (0, 0)
    header[12] = char(size.width() & 0xff);
    header[13] = char(size.width() >> 8);
    header[14] = char(size.height() & 0xff);
    header[15] = char(size.height() >> 8);
    header[16] = 24; // bits per pixel
    header[17] = 0;  // bottom-left origin, no alpha bits
    return header;
}

// The colour a pixel should have in the file: its own, laid over black by its alpha.
QRgb overBlack(QRgb pixel)
{
    // Integer division truncates. Alpha 64 on a green of 250 gives 250*64/255 = 62, which close()
    // still accepts against 63.
    const int alpha = qAlpha(pixel);
    return qRgb(qRed(pixel) * alpha / 255, qGreen(pixel) * alpha / 255, qBlue(pixel) * alpha / 255);
}

// Row y of the picture as the file stores it (blue, green, red), counted from the picture's top.
QList<QRgb> storedRow(const QByteArray &tga, QSize size, int y)
{
    QList<QRgb> row;
    // The file stores rows bottom-up, so picture row y sits at file row height-1-y. For a 256×88
    // area, y = 87 starts at byte 18 and y = 0 starts at 18 + 87*768.
    const qsizetype start = kHeaderSize + qsizetype(size.height() - 1 - y) * size.width() * 3;
    for (int x = 0; x < size.width(); ++x) {
        const auto *bgr = reinterpret_cast<const uchar *>(tga.constData() + start + 3 * x);
        row.append(qRgb(bgr[2], bgr[1], bgr[0]));
    }
    return row;
}

QList<QRgb> expectedRow(const QImage &image, int y)
{
    QList<QRgb> row;
    for (int x = 0; x < image.width(); ++x)
        row.append(overBlack(image.pixel(x, y)));
    return row;
}

// Pixels may differ by at most 1 in each of red, green and blue, which absorbs rounding in
// flattening or conversion. Alpha is never compared. Lists of different lengths never match.
bool close(const QList<QRgb> &a, const QList<QRgb> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (std::abs(qRed(a[i]) - qRed(b[i])) > 1 || std::abs(qGreen(a[i]) - qGreen(b[i])) > 1 ||
            std::abs(qBlue(a[i]) - qBlue(b[i])) > 1)
            return false;
    }
    return true;
}

} // namespace

class TestTga : public QObject
{
    Q_OBJECT

private slots:
    // Every later file written by the data rows and readsBack lands in m_dir, so an unusable
    // directory stops the run here.
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void gameForm_data();
    void gameForm();
    void alphaFlattenedOverBlack();
    void readsBack();

private:
    // Lives as long as the test object, so files saved while building data rows are still there
    // when gameForm runs each row.
    QTemporaryDir m_dir;
};

void TestTga::gameForm_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QRect>("area");
    const auto corpus = [](const char *name) { return test::corpusFile(QString::fromLatin1(name)); };
    const QString colour =
            test::saveImage(test::gradientImage(300, 200), m_dir.filePath(QStringLiteral("colour.png")));
    QTest::newRow("colour") << colour << QRect(10, 20, 256, 88);
    // 268+32 = 300 and 112+88 = 200, so this area ends exactly at the gradient's right and bottom
    // edges.
    QTest::newRow("colour, a whole last-column tile") << colour << QRect(268, 112, 32, 88);
    QTest::newRow("palette") << corpus("png/basn3p08.png") << QRect(3, 5, 17, 11);
    QTest::newRow("palette of two") << corpus("png/basn3p01.png") << QRect(0, 0, 32, 32);
    QTest::newRow("grey") << corpus("png/basn0g08.png") << QRect(1, 1, 30, 29);
    QTest::newRow("16-bit colour") << corpus("png/basn2c16.png") << QRect(0, 2, 32, 30);
    QTest::newRow("16-bit grey") << corpus("png/basn0g16.png") << QRect(4, 0, 5, 32);
    QTest::newRow("alpha") << corpus("png/basn6a08.png") << QRect(0, 0, 32, 32);
    QTest::newRow("palette TGA") << corpus("tga/truevision-ucm8.tga") << QRect(0, 0, 128, 128);
    QTest::newRow("top-down TGA") << corpus("tga/200x32_rgb_tl_raw.tga") << QRect(7, 3, 150, 20);
}

void TestTga::gameForm()
{
    QFETCH(QString, source);
    QFETCH(QRect, area);
    const auto picture = Picture::load(source);
    // The error description is only built when loading failed, and it becomes the failure message.
    QVERIFY2(picture, qPrintable(picture ? QString() : picture.error().description));
    const auto selected = picture.value().copyArea(area);
    QVERIFY(selected);
    const auto tga = selected.value().encodeTga();
    QVERIFY(tga);
    const QByteArray &bytes = tga.value();

    // Comparing hex strings with spaces makes a failure show which header byte differs.
    QCOMPARE(bytes.left(kHeaderSize).toHex(' '), expectedHeader(area.size()).toHex(' '));
    // The file must be only the header and 3 bytes per pixel. For 256×88 that is 18 + 67584 =
    // 67602 bytes.
    QCOMPARE(bytes.size(), kHeaderSize + qsizetype(area.width()) * area.height() * 3);
    // Rows go bottom-up: the first one stored is the picture's last.
    const QImage expected = picture.value().toImage().copy(area);
    // Only the first and last stored rows are checked, which is enough to catch flipped row order.
    QVERIFY(close(storedRow(bytes, area.size(), area.height() - 1),
                  expectedRow(expected, area.height() - 1)));
    QVERIFY(close(storedRow(bytes, area.size(), 0), expectedRow(expected, 0)));
}

void TestTga::alphaFlattenedOverBlack()
{
    // The alphas 0, 255, 128 and 64 cover fully transparent, opaque and two partial levels.
    QImage image(4, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(255, 255, 255, 0));
    image.setPixel(1, 0, qRgba(200, 100, 50, 255));
    image.setPixel(2, 0, qRgba(255, 0, 0, 128));
    image.setPixel(3, 0, qRgba(0, 250, 0, 64));
    const auto tga = Picture::fromImage(image).encodeTga();
    QVERIFY(tga);
    QCOMPARE(tga.value().left(kHeaderSize), expectedHeader(QSize(4, 1)));
    // White at alpha 0 must become black. Red at alpha 128 gives 255*128/255 = 128.
    QVERIFY(close(storedRow(tga.value(), QSize(4, 1), 0),
                  {qRgb(0, 0, 0), qRgb(200, 100, 50), qRgb(128, 0, 0), qRgb(0, 63, 0)}));
}

void TestTga::readsBack()
{
    const QImage image = test::gradientImage(40, 30);
    const QString path = m_dir.filePath(QStringLiteral("tile.tga"));
    test::writeFile(path, Picture::fromImage(image).encodeTga().value());

    const auto back = Picture::load(path);
    QVERIFY(back);
    // The read-back must equal the source image exactly, pixel for pixel, once converted to RGB32.
    QCOMPARE(back.value().toImage().convertToFormat(QImage::Format_RGB32), image);
}

QTEST_GUILESS_MAIN(TestTga)

#include "tst_tga.moc"
