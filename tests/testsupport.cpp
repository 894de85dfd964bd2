/*
 * Builds the fixtures the tests share: generated pictures (gradients, a seeded photo-like scene,
 * damaged JPEG bytes, hand-made PNG chunks), a fake game install in a temporary library with
 * layout, menu and language files, and a sandboxed home that hides the machine's own engines and
 * settings. It also compares pictures by PSNR, predicts how an area of a picture lands on a
 * screen, and records folder contents so a test can prove nothing changed. Helpers that fail on
 * setup either call qFatal or use QtTest checks that end only the current helper. So callers that
 * need to stop must check the test state themselves.
 */
#include "testsupport.h"

#include "background/fileset.h"
#include "background/tileset.h"
#include "framing/framing.h"
#include "imaging/picture.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QSettings>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QTextStream>
#include <QtTest>

#include <cmath>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace mirelo::test {

// Red and green repeat every 256 pixels, and blue moves with each 256-pixel block, so no two
// blocks match. At x=300, y=600 with blue=10, the blue value is (10 + 1 + 4*2) % 256 = 19.
QImage gradientImage(int width, int height, int blue)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (blue + x / 256 + 4 * (y / 256)) % 256));
    return image;
}

double psnrAtAThird(const QImage &a, const QImage &b)
{
    // Shrinking both images by a third with smooth filtering hides pixel-level differences, so the
    // score reflects what a viewer would notice at a distance.
    const auto seen = [](const QImage &image) {
        return image.scaled(image.size() / 3, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    return psnr(seen(a), seen(b));
}

// Both images are read over the size of a, so b must be at least as large.
double psnr(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row);
            const QRgb q = y.pixel(col, row);
            const double dr = qRed(p) - qRed(q), dg = qGreen(p) - qGreen(q), db = qBlue(p) - qBlue(q);
            sum += dr * dr + dg * dg + db * db;
        }
    }
    // The sum covers three channels per pixel, hence the factor 3. An MSE of 1 gives
    // 10*log10(65025) ≈ 48.1 dB.
    const double mse = sum / (3.0 * x.width() * x.height());
    // Identical images would divide by zero in the logarithm, so they are reported as 100 dB.
    return mse == 0 ? 100.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

// A picture with some of what makes photos hard to shrink: smooth shading, hard edges at many
// angles, fine stripes and a little noise.
QImage photoLike(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // The fixed seed makes every call with the same size return the same pixels.
    quint32 seed = 12345;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            seed = seed * 1664525u + 1013904223u;
            // The top four bits of the generator give noise from -8 to 7.
            const int noise = int(seed >> 28) - 8;
            const double u = double(x) / width, v = double(y) / height;
            int r = int(200 * u + 30), g = int(180 * v + 40), b = int(120 + 100 * std::sin(6 * u + 4 * v));
            // For width 800, the period is 160 and each bar is 20 pixels wide along x + 2y.
            if ((x + 2 * y) % (width / 5) < width / 40)
                r = g = b = 250; // diagonal bars with hard edges
            // max(1, …) keeps the divisor non-zero below 400 pixels wide. At width 800 the stripes
            // are 2 pixels wide.
            if (y > height / 2 && (x / std::max(1, width / 400)) % 2 == 0)
                b = 20; // stripes a few source pixels wide
            image.setPixel(
                    x, y,
                    qRgb(qBound(0, r + noise, 255), qBound(0, g + noise, 255), qBound(0, b + noise, 255)));
        }
    }
    return image;
}

// Maps source, given in the frame's coordinates, onto a screen of the given size with the frame
// stretched over it. Example: frame 1600x1200, screen 800x600, source at (400,300) sized 200x100
// gives scale 0.5, from (200,150), to (300,200), so a 100x50 patch is drawn.
QImage screenOfArea(const QImage &picture, const QRect &source, const QRect &frame, QSize size)
{
    const double scaleX = double(size.width()) / frame.width(),
                 scaleY = double(size.height()) / frame.height();
    const QPoint from(int(std::lround((source.left() - frame.left()) * scaleX)),
                      int(std::lround((source.top() - frame.top()) * scaleY)));
    // right()+1 and bottom()+1 give the far edge, because QRect's right and bottom are inclusive.
    // Rounding each edge on its own lets neighbouring areas meet without gaps.
    const QPoint to(int(std::lround((source.right() + 1 - frame.left()) * scaleX)),
                    int(std::lround((source.bottom() + 1 - frame.top()) * scaleY)));
    const auto shown = imaging::Picture::fromImage(picture.copy(source))
                               .resized(QSize(to.x() - from.x(), to.y() - from.y()));
    QImage screen(size, QImage::Format_RGB32);
    screen.fill(Qt::black);
    // If the resize fails, the screen stays all black.
    if (shown)
        QPainter(&screen).drawImage(from, shown.value().toImage());
    return screen;
}

QString saveImage(const QImage &image, const QString &path, const char *format)
{
    if (!image.save(path, format))
        qFatal("cannot save the test picture %s", qPrintable(path));
    return path;
}

QStringList folderEntries(const QString &folder)
{
    QStringList names;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        names.append(QDir(folder).relativeFilePath(it.next()));
    names.sort();
    return names;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    // QVERIFY and QCOMPARE return from this helper on failure. The caller carries on unless it
    // checks whether the test has failed.
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

Result<imaging::Picture> loadBackground(const QString &path)
{
    // A default frame stretches the whole picture to the background size. The same frame is used
    // for loading and for framing, and a load error is returned unchanged.
    const framing::Frame stretch;
    const auto decoded = framing::loadForFrames(path, {stretch}, background::kBackgroundSize);
    if (!decoded)
        return decoded;
    return framing::framePicture(decoded.value(), stretch, background::kBackgroundSize);
}

QStringList tileNames()
{
    QStringList names;
    for (const background::Tile &tile : background::tiles())
        names.append(tile.fileName());
    return names;
}

Status writeTiles(const imaging::Picture &picture, const QString &folder)
{
    // Encoding errors are passed back before anything is written, so the folder is untouched on
    // that path.
    const auto tiles = background::encodeTileSet(picture);
    if (!tiles)
        return tiles.error();
    return background::writeFiles(background::toFileSet(tiles.value()), folder);
}

QByteArray stockLayout()
{
    // Twelve tiles in four columns and three rows, placed at 256-pixel steps, with tab-separated
    // fields and CRLF line endings.
    return "resolution\t800\t600\r\n"
           "\r\n"
           "resource/background/800_1_a_loading.tga\tscaled\t0\t0\r\n"
           "resource/background/800_1_b_loading.tga\tscaled\t256\t0\r\n"
           "resource/background/800_1_c_loading.tga\tscaled\t512\t0\r\n"
           "resource/background/800_1_d_loading.tga\tscaled\t768\t0\r\n"
           "resource/background/800_2_a_loading.tga\tscaled\t0\t256\r\n"
           "resource/background/800_2_b_loading.tga\tscaled\t256\t256\r\n"
           "resource/background/800_2_c_loading.tga\tscaled\t512\t256\r\n"
           "resource/background/800_2_d_loading.tga\tscaled\t768\t256\r\n"
           "resource/background/800_3_a_loading.tga\tscaled\t0\t512\r\n"
           "resource/background/800_3_b_loading.tga\tscaled\t256\t512\r\n"
           "resource/background/800_3_c_loading.tga\tscaled\t512\t512\r\n"
           "resource/background/800_3_d_loading.tga\tscaled\t768\t512\r\n";
}

QString makeFakeGame(const QString &library)
{
    // Lays out a library with a base game folder and a second game folder beside it. Each has its
    // own liblist.gam, and the base holds three layout files.
    const QDir halfLife(QDir(library).filePath(QStringLiteral("steamapps/common/Half-Life")));
    writeFile(halfLife.filePath(QStringLiteral("valve/liblist.gam")), "game \"Half-Life\"\n");
    writeFile(halfLife.filePath(QStringLiteral("valve/resource/BackgroundLayout.txt")), stockLayout());
    writeFile(halfLife.filePath(QStringLiteral("valve/resource/BackgroundLoadingLayout.txt")), stockLayout());
    // Half-Life's own HD background, which only the engine since 2023 has and draws.
    writeFile(halfLife.filePath(QStringLiteral("valve/resource/HD_BackgroundLayout.txt")),
              "resolution\t3840\t1600\r\n\r\nresource/background/21_9_1_a_loading.tga\tfit\t0\t0\r\n");
    writeFile(halfLife.filePath(QStringLiteral("cstrike/liblist.gam")), "game \"Counter-Strike\"\n");
    // The background folder is created empty, so tests start with no tiles written.
    if (!halfLife.mkpath(QStringLiteral("cstrike/resource/background")))
        qFatal("cannot make the fake game in %s", qPrintable(library));
    // Returns the second game's folder, which later helpers such as addGameMenu take as
    // gameFolder.
    return halfLife.filePath(QStringLiteral("cstrike"));
}

QByteArray utf16Text(const QString &text)
{
    // The language files below are written as UTF-16 little-endian with a byte-order mark.
    QStringEncoder encode(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    return encode(text);
}

QStringList addGameMenu(const QString &gameFolder)
{
    const QDir cstrike(gameFolder);
    // Entries 1 to 3 are marked OnlyInGame, and entry 3 has an empty label and command. Entries 4
    // and 5 use tokens, and entry 6 has a literal label.
    writeFile(cstrike.filePath(QStringLiteral("resource/GameMenu.res")),
              "\"GameMenu\"\n{\n"
              "\t\"1\" { \"label\" \"#GameUI_GameMenu_ResumeGame\" \"command\" \"ResumeGame\" \"OnlyInGame\" "
              "\"1\" }\n"
              "\t\"2\" { \"label\" \"#GameUI_GameMenu_Disconnect\" \"command\" \"Disconnect\" \"OnlyInGame\" "
              "\"1\" }\n"
              "\t\"3\" { \"label\" \"\" \"command\" \"\" \"OnlyInGame\" \"1\" }\n"
              "\t\"4\" { \"label\" \"#GameUI_GameMenu_NewGame\" \"command\" "
              "\"OpenCreateMultiplayerGameDialog\" }\n"
              "\t\"5\" { \"label\" \"#Cstrike_Training\" \"command\" \"engine map training\" }\n"
              "\t\"6\" { \"label\" \"Mirelo Test Server\" \"command\" \"engine connect 127.0.0.1\" }\n"
              "}\n");
    // The GameUI tokens live in the base game's folder, reached by going up from gameFolder. The
    // training token lives in the game's own folder, so resolving every label needs both files.
    writeFile(QDir::cleanPath(cstrike.filePath(QStringLiteral("../valve/resource/gameui_english.txt"))),
              utf16Text(QStringLiteral("\"lang\"\n{\n\"Language\" \"English\"\n\"Tokens\"\n{\n"
                                       "\"GameUI_GameMenu_ResumeGame\" \"Resume Game\"\n"
                                       "\"GameUI_GameMenu_Disconnect\" \"Disconnect\"\n"
                                       "\"GameUI_GameMenu_NewGame\" \"New Game\"\n}\n}\n")));
    writeFile(cstrike.filePath(QStringLiteral("resource/cstrike_english.txt")),
              utf16Text(QStringLiteral("\"lang\"\n{\n\"Language\" \"English\"\n\"Tokens\"\n{\n"
                                       "\"Cstrike_Training\" \"Training Room\"\n}\n}\n")));
    // These are the labels of entries 4 to 6 after their tokens are resolved through the two
    // language files.
    return {QStringLiteral("New Game"), QStringLiteral("Training Room"),
            QStringLiteral("Mirelo Test Server")};
}

QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir root(folder);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString name = root.relativeFilePath(info.filePath());
        // Links are checked before folders because isDir follows a link. A link to a folder is
        // therefore recorded by its target, not as "folder".
        if (info.isSymLink())
            entries[name] = "link to " + QFile::encodeName(info.symLinkTarget());
        else if (info.isDir())
            entries[name] = "folder";
        else
            entries[name] = fileBytes(info.filePath());
    }
    return entries;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty array, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void useTestHome(const QString &home)
{
    // No engine of the machine's own is found: none named by the environment, none on PATH.
    for (const char *name : {"XASH3D_BASEDIR", "XASH3D_RODIR", "WINEPREFIX"})
        qunsetenv(name);
    // Any PATH folder holding an xash3d file is dropped, so no engine is found there.
    QStringList path = qEnvironmentVariable("PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    path.removeIf([](const QString &folder) {
        return QFileInfo::exists(QDir(folder).filePath(QStringLiteral("xash3d")));
    });
    qputenv("PATH", QFile::encodeName(path.join(QLatin1Char(':'))));
    qputenv("HOME", QFile::encodeName(home));
    // Data goes under home/data. Unsetting XDG_CONFIG_HOME makes configuration fall back to a
    // location under the new HOME.
    qputenv("XDG_DATA_HOME", QFile::encodeName(QDir(home).filePath(QStringLiteral("data"))));
    qunsetenv("XDG_CONFIG_HOME");
    // Test mode is turned on before QSettings is used, so clear() empties the test settings and
    // not the user's.
    QStandardPaths::setTestModeEnabled(true);
    QSettings().clear();
}

namespace {

quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xffffffffu;
    for (const char c : bytes) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    // Starting from all ones and inverting at the end gives the standard CRC-32 that PNG chunks
    // carry.
    return ~crc;
}

} // namespace

QByteArray damagedJpeg(JpegDamage damage, int width, int height)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!photoLike(width, height).save(&buffer, "JPG", 90))
        return {};
    // These are the first quantization-table (DQT) marker and the start-of-scan (SOS) marker.
    // Without both, an empty array is returned.
    const qsizetype table = bytes.indexOf("\xff\xdb");
    const qsizetype scan = bytes.indexOf("\xff\xda");
    if (table < 0 || scan < 0)
        return {};
    switch (damage) {
    case JpegDamage::BrokenMarker:
        // Only the second byte of the first table marker changes, so it no longer reads as a table
        // marker.
        bytes[table + 1] = '\x45';
        break;
    case JpegDamage::NoScan:
        // Everything from the scan onwards is replaced by an end-of-image marker, leaving headers
        // with no image data.
        bytes = bytes.left(scan) + QByteArray("\xff\xd9", 2);
        break;
    case JpegDamage::MarkerInData: {
        // Half-way through the coded data, where no 0xff byte is near to change its meaning.
        qsizetype at = (scan + bytes.size()) / 2;
        // The position moves forward until neither neighbour is 0xff, so the insertion cannot
        // split a stuffed byte or an existing marker.
        while (uchar(bytes.at(at - 1)) == 0xff || uchar(bytes.at(at)) == 0xff)
            ++at;
        // A restart marker (0xffd0) is placed inside the entropy-coded data.
        bytes.insert(at, QByteArray("\xff\xd0", 2));
        break;
    }
    }
    return bytes;
}

QByteArray pngChunk(const char *type, const QByteArray &data)
{
    QByteArray typeAndData = QByteArray(type) + data;
    QByteArray chunk;
    QDataStream out(&chunk, QIODevice::WriteOnly);
    // The length counts only the data. QDataStream writes it big-endian, as the PNG chunk layout
    // requires, and the CRC covers type and data.
    out << quint32(data.size());
    out.writeRawData(typeAndData.constData(), int(typeAndData.size()));
    out << crc32(typeAndData);
    return chunk;
}

#ifdef Q_OS_LINUX
bool setImmutable(const QString &path, bool on)
{
    // O_NONBLOCK keeps the open from waiting on special files. The flags are then read, changed
    // and written back so other attribute bits stay as they were.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        // Setting the immutable flag usually needs extra privilege, so an unprivileged test gets
        // false here.
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}
#else
bool setImmutable(const QString &, bool)
{
    // Other platforms have no such flag and always report failure.
    return false;
}
#endif

QString corpusDir()
{
    return QDir::cleanPath(QStringLiteral(MIRELO_CORPUS_DIR));
}

QString corpusFile(const QString &relativePath)
{
    return QDir(corpusDir()).filePath(relativePath);
}

QList<CorpusEntry> corpusEntries()
{
    QList<CorpusEntry> entries;
    QFile manifest(corpusFile(QStringLiteral("MANIFEST.tsv")));
    if (!manifest.open(QIODevice::ReadOnly))
        return entries;
    QTextStream in(&manifest);
    // The first line holds column names and is skipped.
    in.readLine(); // column names
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(QLatin1Char('\t'));
        // Short lines are skipped. Columns 1 to 3 are not read, and a width or height that is not
        // a number becomes 0.
        if (fields.size() < 8)
            continue;
        CorpusEntry entry;
        entry.path = fields.at(0);
        entry.width = fields.at(4).toInt();
        entry.height = fields.at(5).toInt();
        entry.expect = fields.at(6);
        entry.note = fields.at(7);
        entries.append(entry);
    }
    return entries;
}

} // namespace mirelo::test
