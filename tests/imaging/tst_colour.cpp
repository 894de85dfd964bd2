// Colours as the game draws them: pictures stored in other colour spaces (wide-gamut profiles,
// PNG colour chunks, CMYK) come out close to their sRGB originals, grey stays grey, a damaged
// profile is ignored, and every 16-bit sample reaches 8 bits rounded to the nearest value.
// The wide-gamut files are made at test time by Debian's own tools and profiles.

#include "imaging/colour/srgbchunks.h"
#include "imaging/picture.h"
#include "testsupport.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace mirelo;
using imaging::Picture;
using imaging::PngColourChunks;

namespace {

const QString kProfiles = QStringLiteral("/usr/share/color/icc/");

enum class Fixture {
    AdobeRgbJpeg,
    ProPhotoJpeg,
    ProPhoto16BitPng,
    AdobeRgbTiff,
    ProPhotoWebp,
    ProPhotoHeic,
    ProPhotoAvif,
    ProPhotoJxl,
    LossyProPhotoJxl,
    CmykJpegWithProfile,
    AdobeCmykJpeg,
    Bt2020AvifByNumbers,
    LinearPngByGamaChunk,
    AdobeRgbPngByChunks,
    DamagedProfile,
};

// A photo-like picture well inside sRGB's gamut: soft colour fields in every direction. Muted,
// it also fits the smaller gamut of printing inks.
QImage original(bool muted = false)
{
    QImage image(240, 160, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const double u = double(x) / image.width();
            const double v = double(y) / image.height();
            const int r = int(30 + 190 * u);
            const int g = int(40 + 170 * v);
            const int b = int(120 + 90 * std::sin(6.0 * (u + v)));
            if (muted)
                image.setPixel(x, y, qRgb(64 + r / 2, 64 + g / 2, 64 + b / 2));
            else
                image.setPixel(x, y, qRgb(r, g, b));
        }
    }
    return image;
}

QByteArray bigEndian(std::initializer_list<quint32> values)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    for (const quint32 value : values)
        out << value;
    return bytes;
}

// The PNG with only its critical chunks, and the given ones after its header.
QByteArray withChunks(const QByteArray &png, const QByteArray &chunks)
{
    QByteArray out = png.left(8);
    for (qsizetype at = 8; at + 12 <= png.size();) {
        const quint32 length = (quint32(quint8(png[at])) << 24) | (quint32(quint8(png[at + 1])) << 16) |
                               (quint32(quint8(png[at + 2])) << 8) | quint32(quint8(png[at + 3]));
        const QByteArray type = png.mid(at + 4, 4);
        if (QChar::fromLatin1(type[0]).isUpper())
            out += png.mid(at, 12 + length);
        if (type == "IHDR")
            out += chunks;
        at += 12 + length;
    }
    return out;
}

// The 8-bit value v as light, 0 to 1.
double linear(int v)
{
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Light from 0 to 1 as an sRGB curve encodes it, 0 to 65535.
quint16 srgbEncoded(double light)
{
    const double c = light <= 0.0031308 ? 12.92 * light : 1.055 * std::pow(light, 1 / 2.4) - 0.055;
    return quint16(std::lround(65535 * std::clamp(c, 0.0, 1.0)));
}

} // namespace

class TestColour : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void convertsToSrgb_data();
    void convertsToSrgb();
    void greyProfileStaysGrey();
    void roundsToNearest_data();
    void roundsToNearest();
    void pngChunksSaySrgb_data();
    void pngChunksSaySrgb();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Runs a tool; skips the test when the tool is not installed.
    bool run(const QString &program, const QStringList &arguments);
    QString profile(const QString &name);
    QString make(Fixture fixture);

    QTemporaryDir m_dir;
    QString m_source;
    QString m_mutedSource;
};

void TestColour::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_source = test::saveImage(original(), path(QStringLiteral("original.png")));
    m_mutedSource = test::saveImage(original(true), path(QStringLiteral("muted.png")));
}

bool TestColour::run(const QString &program, const QStringList &arguments)
{
    const QString found = QStandardPaths::findExecutable(program);
    if (found.isEmpty())
        return false;
    QProcess process;
    process.start(found, arguments);
    if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
        return false;
    }
    return true;
}

QString TestColour::profile(const QString &name)
{
    const QString file = kProfiles + name;
    return QFileInfo::exists(file) ? file : QString();
}

// The original stored another way; empty when a tool or profile it needs is missing.
QString TestColour::make(Fixture fixture)
{
    const QString srgb = profile(QStringLiteral("sRGB.icc"));
    const QString adobe = profile(QStringLiteral("compatibleWithAdobeRGB1998.icc"));
    const QString proPhoto = profile(QStringLiteral("colord/ProPhotoRGB.icc"));
    const QString cmyk = profile(QStringLiteral("ghostscript/default_cmyk.icc"));
    const auto converted = [&](const QString &target, const QString &name, QStringList options = {}) {
        const QString out = path(name);
        if (srgb.isEmpty() || target.isEmpty())
            return QString();
        const QString &source = target == cmyk ? m_mutedSource : m_source;
        QStringList arguments{QStringLiteral("convert"),  source, QStringLiteral("-profile"), srgb,
                              QStringLiteral("-profile"), target};
        arguments += options;
        arguments << out;
        return run(QStringLiteral("gm"), arguments) ? out : QString();
    };
    const auto encoded = [&](const QString &tool, const QStringList &arguments, const QString &out) {
        const QString png = converted(proPhoto, QStringLiteral("prophoto-for-%1.png").arg(tool));
        if (png.isEmpty())
            return QString();
        QStringList withInput = arguments;
        withInput.replaceInStrings(QStringLiteral("IN"), png);
        withInput.replaceInStrings(QStringLiteral("OUT"), path(out));
        return run(tool, withInput) ? path(out) : QString();
    };
    const QStringList best{QStringLiteral("-quality"), QStringLiteral("95")};

    switch (fixture) {
    case Fixture::AdobeRgbJpeg:
        return converted(adobe, QStringLiteral("adobe.jpg"), best);
    case Fixture::ProPhotoJpeg:
        return converted(proPhoto, QStringLiteral("prophoto.jpg"), best);
    case Fixture::ProPhoto16BitPng:
        return converted(proPhoto, QStringLiteral("prophoto16.png"),
                         {QStringLiteral("-depth"), QStringLiteral("16")});
    case Fixture::AdobeRgbTiff:
        return converted(adobe, QStringLiteral("adobe.tif"));
    case Fixture::ProPhotoWebp:
        return encoded(QStringLiteral("cwebp"), {"-quiet", "-q", "95", "-metadata", "icc", "IN", "-o", "OUT"},
                       QStringLiteral("prophoto.webp"));
    case Fixture::ProPhotoHeic:
        return encoded(QStringLiteral("heif-enc"), {"-q", "95", "-o", "OUT", "IN"},
                       QStringLiteral("prophoto.heic"));
    case Fixture::ProPhotoAvif:
        // Debian 12's AV1 encoder stops on an assertion with 4:2:0 and 4:4:4 input.
        return encoded(QStringLiteral("heif-enc"), {"-A", "-p", "chroma=422", "-q", "95", "-o", "OUT", "IN"},
                       QStringLiteral("prophoto.avif"));
    case Fixture::ProPhotoJxl:
        return encoded(QStringLiteral("cjxl"), {"-d", "0", "IN", "OUT"}, QStringLiteral("prophoto.jxl"));
    case Fixture::LossyProPhotoJxl:
        // Stored in the decoder's own space, its profile having no JPEG XL code: the pixels must
        // be asked for in a space that is named, not labelled with the original profile.
        return encoded(QStringLiteral("cjxl"), {"-d", "1", "IN", "OUT"},
                       QStringLiteral("prophoto-lossy.jxl"));
    case Fixture::CmykJpegWithProfile: {
        // ImageMagick, since GraphicsMagick cannot compensate the black point, which matters
        // for a profile whose darkest ink is far from black.
        const QString out = path(QStringLiteral("cmyk-profile.jpg"));
        if (srgb.isEmpty() || cmyk.isEmpty())
            return {};
        return run(QStringLiteral("convert"),
                   {m_mutedSource, "-intent", "Relative", "-black-point-compensation", "-profile", srgb,
                    "-profile", cmyk, "-quality", "95", out})
                       ? out
                       : QString();
    }
    case Fixture::AdobeCmykJpeg: {
        // ImageMagick's writer, like Photoshop, stores the inks inverted under an Adobe marker;
        // GraphicsMagick's leaves out the undercolour removal that every reader assumes.
        const QString out = path(QStringLiteral("cmyk-plain.jpg"));
        return run(QStringLiteral("convert"), {m_mutedSource, "-colorspace", "CMYK", "-quality", "95", out})
                       ? out
                       : QString();
    }
    case Fixture::Bt2020AvifByNumbers: {
        // The pixels in BT.2020's primaries with sRGB's curve, said to be so by nclx numbers
        // alone (colour primaries 9, transfer 13), in 10 bits.
        const QImage source = original();
        QImage wide(source.size(), QImage::Format_RGBX64);
        for (int y = 0; y < source.height(); ++y) {
            for (int x = 0; x < source.width(); ++x) {
                const QRgb p = source.pixel(x, y);
                const double r = linear(qRed(p));
                const double g = linear(qGreen(p));
                const double b = linear(qBlue(p));
                wide.setPixelColor(x, y,
                                   QColor::fromRgba64(srgbEncoded(0.6274 * r + 0.3293 * g + 0.0433 * b),
                                                      srgbEncoded(0.0691 * r + 0.9195 * g + 0.0114 * b),
                                                      srgbEncoded(0.0164 * r + 0.0880 * g + 0.8956 * b)));
            }
        }
        const QString png = test::saveImage(wide, path(QStringLiteral("bt2020.png")));
        const QString out = path(QStringLiteral("bt2020.avif"));
        if (!run(QStringLiteral("heif-enc"),
                 {"-A", "-b", "10", "-p", "chroma=422", "-q", "95", "-o", out, png}))
            return {};
        // Debian 12's heif-enc takes but ignores its nclx options; its colr box is set here.
        QByteArray avif = test::fileBytes(out);
        const qsizetype colr = avif.indexOf("colrnclx");
        if (colr < 0)
            return {};
        const QByteArray numbers("\x00\x09\x00\x0d", 4); // primaries 9, transfer 13
        avif.replace(colr + 8, numbers.size(), numbers);
        test::writeFile(out, avif);
        return out;
    }
    case Fixture::LinearPngByGamaChunk: {
        // 16-bit samples of light, said to be so by gAMA alone.
        const QImage source = original();
        QImage light(source.size(), QImage::Format_RGBX64);
        for (int y = 0; y < source.height(); ++y) {
            for (int x = 0; x < source.width(); ++x) {
                const QRgb p = source.pixel(x, y);
                light.setPixelColor(x, y,
                                    QColor::fromRgba64(quint16(std::lround(65535 * linear(qRed(p)))),
                                                       quint16(std::lround(65535 * linear(qGreen(p)))),
                                                       quint16(std::lround(65535 * linear(qBlue(p))))));
            }
        }
        const QString out = path(QStringLiteral("linear.png"));
        test::saveImage(light, out);
        test::writeFile(out, withChunks(test::fileBytes(out), test::pngChunk("gAMA", bigEndian({100000}))));
        return out;
    }
    case Fixture::AdobeRgbPngByChunks: {
        const QString tagged = converted(adobe, QStringLiteral("adobe-tagged.png"),
                                         {QStringLiteral("-depth"), QStringLiteral("16")});
        if (tagged.isEmpty())
            return {};
        const QString out = path(QStringLiteral("adobe-chunks.png"));
        test::writeFile(out,
                        withChunks(test::fileBytes(tagged),
                                   test::pngChunk("gAMA", bigEndian({45471})) +
                                           test::pngChunk("cHRM", bigEndian({31270, 32900, 64000, 33000,
                                                                             21000, 71000, 15000, 6000}))));
        return out;
    }
    case Fixture::DamagedProfile: {
        // An APP2 ICC segment of noise right after the start of a plain sRGB JPEG.
        const QString plain = test::saveImage(original(), path(QStringLiteral("plain.jpg")), "JPEG");
        QByteArray segment = QByteArray("ICC_PROFILE\0", 12) + char(1) + char(1);
        for (int i = 0; i < 600; ++i)
            segment += char((i * 73 + 11) % 256);
        const quint16 length = quint16(segment.size() + 2);
        const QByteArray marker = QByteArray("\xff\xe2", 2) + char(length >> 8) + char(length & 0xff);
        QByteArray jpeg = test::fileBytes(plain);
        jpeg.insert(2, marker + segment);
        const QString out = path(QStringLiteral("damaged-profile.jpg"));
        test::writeFile(out, jpeg);
        return out;
    }
    }
    return {};
}

void TestColour::convertsToSrgb_data()
{
    QTest::addColumn<Fixture>("fixture");
    QTest::newRow("JPEG, Adobe RGB-compatible profile") << Fixture::AdobeRgbJpeg;
    QTest::newRow("JPEG, ProPhoto profile") << Fixture::ProPhotoJpeg;
    QTest::newRow("16-bit PNG, ProPhoto profile") << Fixture::ProPhoto16BitPng;
    QTest::newRow("TIFF, Adobe RGB-compatible profile") << Fixture::AdobeRgbTiff;
    QTest::newRow("WebP, ProPhoto profile") << Fixture::ProPhotoWebp;
    QTest::newRow("HEIC, ProPhoto profile") << Fixture::ProPhotoHeic;
    QTest::newRow("AVIF, ProPhoto profile") << Fixture::ProPhotoAvif;
    QTest::newRow("lossless JPEG XL, ProPhoto profile") << Fixture::ProPhotoJxl;
    QTest::newRow("lossy JPEG XL, ProPhoto profile") << Fixture::LossyProPhotoJxl;
    QTest::newRow("CMYK JPEG with a profile") << Fixture::CmykJpegWithProfile;
    QTest::newRow("Adobe CMYK JPEG without a profile") << Fixture::AdobeCmykJpeg;
    QTest::newRow("AVIF, BT.2020 by nclx numbers") << Fixture::Bt2020AvifByNumbers;
    QTest::newRow("16-bit PNG of light, gAMA chunk") << Fixture::LinearPngByGamaChunk;
    QTest::newRow("16-bit PNG, Adobe RGB by gAMA and cHRM") << Fixture::AdobeRgbPngByChunks;
    QTest::newRow("JPEG with a damaged profile") << Fixture::DamagedProfile;
}

// Compared after the resize that every picture goes through, since that is where the
// conversion runs.
void TestColour::convertsToSrgb()
{
    QFETCH(Fixture, fixture);
    const QString file = make(fixture);
    if (file.isEmpty())
        QSKIP("a tool or profile that makes this picture is not installed (scripts/install-deps.sh --tests)");
    const bool muted = fixture == Fixture::CmykJpegWithProfile || fixture == Fixture::AdobeCmykJpeg;
    const QSize half = original().size() / 2;
    const auto expected = Picture::fromImage(original(muted)).resized(half);
    QVERIFY(expected);
    const auto loaded = Picture::load(file);
    QVERIFY2(loaded, qPrintable(loaded ? QString() : loaded.error().description));
    const auto resized = loaded.value().resized(half);
    QVERIFY(resized);
    const double db = test::psnr(resized.value().toImage(), expected.value().toImage());
    qInfo("%s: %.1f dB against the sRGB original", QTest::currentDataTag(), db);
    QVERIFY2(db >= 35.0, qPrintable(QStringLiteral("%1 dB").arg(db, 0, 'f', 1)));
}

void TestColour::greyProfileStaysGrey()
{
    // Ghostscript's sRGB-like grey, then its grey of gamma 1.8, into which the pixels are
    // converted.
    const QString srgbGrey = profile(QStringLiteral("ghostscript/default_gray.icc"));
    const QString greyProfile = profile(QStringLiteral("ghostscript/sgray.icc"));
    const QImage grey = original().convertToFormat(QImage::Format_Grayscale8);
    const QString plain = test::saveImage(grey, path(QStringLiteral("grey.png")));
    const QString file = path(QStringLiteral("grey-profile.jpg"));
    if (srgbGrey.isEmpty() || greyProfile.isEmpty() ||
        !run(QStringLiteral("gm"),
             {"convert", plain, "-profile", srgbGrey, "-profile", greyProfile, "-quality", "95", file}))
        QSKIP("GraphicsMagick or the grey profile is not installed (scripts/install-deps.sh --tests)");
    const auto loaded = Picture::load(file);
    QVERIFY2(loaded, qPrintable(loaded ? QString() : loaded.error().description));
    const QImage shown = loaded.value().toImage();
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb p = shown.pixel(x, y);
            QVERIFY(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p));
        }
    }
    const double db = test::psnr(shown, grey.convertToFormat(QImage::Format_RGB32));
    qInfo("grey JPEG with a grey profile: %.1f dB against the original", db);
    QVERIFY2(db >= 35.0, qPrintable(QStringLiteral("%1 dB").arg(db, 0, 'f', 1)));
}

void TestColour::roundsToNearest_data()
{
    QTest::addColumn<bool>("resize");
    QTest::newRow("as loaded") << false;
    QTest::newRow("resized") << true;
}

// Flat areas of 16-bit grey between two 8-bit levels, and 8-bit levels exactly: each comes out
// at its nearest 8-bit level, in the tiles and on show, whether resized or not.
void TestColour::roundsToNearest()
{
    QFETCH(bool, resize);
    const quint16 levels[] = {25861, 25829, 25828, 257 * 100, 257 * 37, 257 * 254 + 128, 257 * 254 + 129};
    QImage image(64, 16 * int(std::size(levels)), QImage::Format_Grayscale16);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<quint16 *>(image.scanLine(y));
        std::fill(line, line + image.width(), levels[y / 16]);
    }
    const auto loaded = Picture::load(test::saveImage(image, path(QStringLiteral("levels.png"))));
    QVERIFY2(loaded, qPrintable(loaded ? QString() : loaded.error().description));
    Picture picture = loaded.value();
    if (resize) {
        const auto resized = picture.resized(QSize(50, 12 * int(std::size(levels))));
        QVERIFY(resized);
        picture = resized.value();
    }
    const auto tga = picture.encodeTga();
    QVERIFY(tga);
    const QImage shown = picture.toImage();
    const int rowsPerLevel = picture.size().height() / int(std::size(levels));
    for (int i = 0; i < int(std::size(levels)); ++i) {
        const int expected = (levels[i] + 128) / 257;
        const int y = i * rowsPerLevel + rowsPerLevel / 2; // away from the filter's reach
        const int x = picture.size().width() / 2;
        QCOMPARE(qRed(shown.pixel(x, y)), expected);
        // The TGA stores rows bottom-up, blue first.
        const qsizetype at =
                18 + (qsizetype(picture.size().height() - 1 - y) * picture.size().width() + x) * 3;
        QCOMPARE(int(quint8(tga.value()[at])), expected);
        QCOMPARE(int(quint8(tga.value()[at + 2])), expected);
    }
}

// The one test both PNG decoders make of a file's colour chunks: values that encoders round
// sRGB's to are sRGB, anything further needs a conversion, and an sRGB chunk decides alone.
void TestColour::pngChunksSaySrgb_data()
{
    QTest::addColumn<bool>("srgbChunk");
    QTest::addColumn<double>("gamma");       // 0: no gAMA chunk
    QTest::addColumn<QList<double>>("chrm"); // empty: no cHRM chunk
    QTest::addColumn<bool>("srgb");

    const QList<double> srgbPrimaries{0.64, 0.33, 0.30, 0.60, 0.15, 0.06, 0.3127, 0.3290};
    const QList<double> adobeRgb{0.64, 0.33, 0.21, 0.71, 0.15, 0.06, 0.3127, 0.3290};
    QTest::newRow("no chunks") << false << 0.0 << QList<double>{} << true;
    QTest::newRow("sRGB chunk") << true << 0.0 << QList<double>{} << true;
    QTest::newRow("sRGB chunk beside another gamma") << true << 1.0 << adobeRgb << true;
    QTest::newRow("gAMA 45455") << false << 0.45455 << QList<double>{} << true;
    QTest::newRow("gAMA 45600, within rounding") << false << 0.456 << QList<double>{} << true;
    QTest::newRow("gAMA of light") << false << 1.0 << QList<double>{} << false;
    QTest::newRow("gAMA of 1 / 1.8") << false << 1 / 1.8 << QList<double>{} << false;
    QTest::newRow("sRGB's gAMA and cHRM") << false << 0.45455 << srgbPrimaries << true;
    QTest::newRow("cHRM with D65 rounded otherwise")
            << false << 0.0 << QList<double>{0.64, 0.33, 0.30, 0.60, 0.15, 0.06, 0.31271, 0.32902} << true;
    QTest::newRow("Adobe RGB's cHRM") << false << 0.45455 << adobeRgb << false;
    QTest::newRow("cHRM with a D50 white")
            << false << 0.0 << QList<double>{0.64, 0.33, 0.30, 0.60, 0.15, 0.06, 0.3457, 0.3585} << false;
}

void TestColour::pngChunksSaySrgb()
{
    QFETCH(bool, srgbChunk);
    QFETCH(double, gamma);
    QFETCH(QList<double>, chrm);
    QFETCH(bool, srgb);
    PngColourChunks chunks;
    chunks.srgb = srgbChunk;
    if (gamma > 0)
        chunks.gamma = gamma;
    if (!chrm.isEmpty())
        chunks.primaries = PngColourChunks::Chromaticity{chrm[0], chrm[1], chrm[2], chrm[3],
                                                         chrm[4], chrm[5], chrm[6], chrm[7]};
    QCOMPARE(imaging::colourChunksSaySrgb(chunks), srgb);
}

QTEST_GUILESS_MAIN(TestColour)
#include "tst_colour.moc"
