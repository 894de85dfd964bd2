/*
 * Tests the background tile set: the twelve-tile table that covers 800 × 600, writing a picture as
 * tiles, loading pictures of any size stretched to the target, and assembling a picture back from
 * a folder's tiles. Written tiles are checked the strict way decodeGameTga reads them and compared
 * pixel for pixel with the matching area of the source. Failure tests provoke write errors with a
 * folder on a tile's name, a file-size limit, immutable attributes or a small tmpfs. Each must
 * give a CannotWrite error that names the right path and leave the folder unchanged. Most tests
 * share one work folder created before they run.
 */
#include "background/tileset.h"
#include "testsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <csignal>
#include <functional>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef Q_OS_LINUX
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#endif

using namespace mirelo;
using background::tiles;
using imaging::Picture;
using test::photoLike;
using test::psnr;
using test::tileNames;

namespace {

// The background size every tile set covers; tilesCoverTheBackgroundOnce also requires it to equal
// background::kBackgroundSize.
const QSize kTarget(800, 600);

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty array, which decodeGameTga then refuses as
    // shorter than a header.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QStringList leftoverTemporaries(const QString &folder)
{
    // Hidden and system entries are included so that dot-named files starting with .mirelo-, the
    // names this test treats as a writer's temporaries, are seen.
    return QDir(folder).entryList({QStringLiteral(".mirelo-*")},
                                  QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

void fillWithOldTiles(const QString &folder)
{
    // Each tile gets "old " plus its own name as content, so a snapshot comparison shows any tile
    // a failed write replaced or removed.
    for (const QString &name : tileNames())
        test::writeFile(QDir(folder).filePath(name), "old " + name.toLatin1());
}

Picture gradientPicture()
{
    // Built from the same gradientImage that verifyTiles compares against, so written tiles can be
    // checked pixel for pixel.
    return Picture::fromImage(test::gradientImage(kTarget.width(), kTarget.height()));
}

// Reads a tile the way the game does: an 18-byte header that must say uncompressed true colour,
// 24 bits, rows bottom-up, then the BGR pixels. Returns a null image when the header says
// anything else.
QImage decodeGameTga(const QByteArray &bytes, QString *why)
{
    // Stores the reason for the caller's message and returns a null image, so each header check
    // below is a single return.
    const auto refuse = [why](const QString &reason) {
        *why = reason;
        return QImage();
    };
    const auto byte = [&](int i) { return quint8(bytes.at(i)); };
    // Header words are little-endian: bytes 0x20 then 0x03 give 0x20 | 0x03 << 8 = 800.
    const auto word = [&](int i) { return quint16(byte(i) | byte(i + 1) << 8); };
    if (bytes.size() < 18)
        return refuse(QStringLiteral("shorter than a header"));
    // Byte 2 must be 2 and bytes 0 and 1 zero; otherwise all three values go into the reason.
    if (byte(0) != 0 || byte(1) != 0 || byte(2) != 2)
        return refuse(QStringLiteral("id length %1, colour map %2, type %3")
                              .arg(byte(0))
                              .arg(byte(1))
                              .arg(byte(2)));
    if (word(3) != 0 || word(5) != 0 || byte(7) != 0 || word(8) != 0 || word(10) != 0)
        return refuse(QStringLiteral("colour map or origin fields set"));
    // Anything other than 24 bits and a zero descriptor is refused, because the pixel loop below
    // reads three bytes per pixel with rows bottom-up.
    if (byte(16) != 24 || byte(17) != 0)
        return refuse(QStringLiteral("%1 bits, descriptor %2").arg(byte(16)).arg(byte(17)));
    const int width = word(12);
    const int height = word(14);
    // The size is computed in qsizetype because width and height may each be up to 65535, and
    // their product times 3 would overflow int. Extra bytes after the pixels are accepted.
    if (bytes.size() < 18 + qsizetype(width) * height * 3)
        return refuse(QStringLiteral("pixels cut short"));
    QImage image(width, height, QImage::Format_RGB32);
    const char *pixels = bytes.constData() + 18;
    for (int y = 0; y < height; ++y) {
        // Rows are stored bottom-up, so image row y reads stored row height - 1 - y: for a
        // 256-high tile, y = 0 reads the row starting at 255 × width × 3.
        const char *row = pixels + qsizetype(height - 1 - y) * width * 3;
        // Each stored pixel is blue, green, red, so red is taken from offset 2 and blue from
        // offset 0.
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(quint8(row[3 * x + 2]), quint8(row[3 * x + 1]), quint8(row[3 * x])));
    }
    return image;
}

// Each tile file in folder holds exactly its area of source.
void verifyTiles(const QString &folder, const QImage &source)
{
    // Each tile must be a regular file rather than a link, decodable by the game's rules, exactly
    // header plus 3 bytes per pixel long, and identical to its area of source.
    for (const auto &tile : tiles()) {
        const QString path = QDir(folder).filePath(tile.fileName());
        const QFileInfo info(path);
        QVERIFY2(info.isFile() && !info.isSymLink(), qPrintable(path));
        QString why;
        const QImage decoded = decodeGameTga(readAll(path), &why);
        QVERIFY2(!decoded.isNull(), qPrintable(tile.fileName() + QStringLiteral(": ") + why));
        QCOMPARE(decoded.size(), tile.area.size());
        // A 256 × 256 tile must be 18 + 196608 = 196626 bytes; the 32 × 88 corner tile 18 + 8448 =
        // 8466.
        QCOMPARE(QFileInfo(path).size(), 18 + qint64(tile.area.width()) * tile.area.height() * 3);
        QCOMPARE(decoded, source.copy(tile.area).convertToFormat(QImage::Format_RGB32));
    }
}

// The ways failureLeavesFolderAsItWas makes a tile write fail.
enum class Fault {
    FolderOnTileName,
    FileSizeLimit,
    ImmutableFolder,
    ImmutableOldTile,
    DiskFullAtLaterTile,
};

} // namespace

Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(ErrorCode)

class TestTileSet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void tileTable_data();
    void tileTable();
    void tilesCoverTheBackgroundOnce();

    void writesEachTileWithItsArea_data();
    void writesEachTileWithItsArea();
    void replacesOldTilesAndTouchesNothingElse();
    void replacesSymbolicLinkAsName_data();
    void replacesSymbolicLinkAsName();
    void failureLeavesFolderAsItWas_data();
    void failureLeavesFolderAsItWas();
    void refusesPictureOfWrongSize_data();
    void refusesPictureOfWrongSize();

    void loadKeepsBackgroundSizedPictureExact_data();
    void loadKeepsBackgroundSizedPictureExact();
    void loadStretchesOtherSizes_data();
    void loadStretchesOtherSizes();
    void loadReportsBadFile();

    void writesGivenBytesAndRemovesNamesGivenNothing();
    void assemblesTheTilesOfAFolder_data();
    void assemblesTheTilesOfAFolder();
    void refusesIncompleteTileSet_data();
    void refusesIncompleteTileSet();

private:
    QTemporaryDir m_work;
};

void TestTileSet::initTestCase()
{
    // A umask of 022 gives new files read-write for the owner and read-only for others, the
    // permissions writesEachTileWithItsArea expects of every tile.
    QVERIFY(m_work.isValid());
    ::umask(022);
}

void TestTileSet::tileTable_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("area");
    const char *names[] = {"800_1_a_loading.tga", "800_1_b_loading.tga", "800_1_c_loading.tga",
                           "800_1_d_loading.tga", "800_2_a_loading.tga", "800_2_b_loading.tga",
                           "800_2_c_loading.tga", "800_2_d_loading.tga", "800_3_a_loading.tga",
                           "800_3_b_loading.tga", "800_3_c_loading.tga", "800_3_d_loading.tga"};
    const int lefts[] = {0, 256, 512, 768};
    const int widths[] = {256, 256, 256, 32};
    const int tops[] = {0, 256, 512};
    const int heights[] = {256, 256, 88};
    // Tiles run row by row, four per row: i = 7 is row 1, column 3, which gives the area (768,
    // 256, 32, 256) and the name 800_2_d_loading.tga.
    for (int i = 0; i < 12; ++i) {
        const int row = i / 4, column = i % 4;
        QTest::newRow(names[i]) << i << QString::fromLatin1(names[i])
                                << QRect(lefts[column], tops[row], widths[column], heights[row]);
    }
}

void TestTileSet::tileTable()
{
    QFETCH(int, order);
    QFETCH(QString, name);
    QFETCH(QRect, area);
    QCOMPARE(tiles().size(), std::size_t(12));
    const auto &tile = tiles()[std::size_t(order)];
    QCOMPARE(tile.fileName(), name);
    QCOMPARE(tile.area, area);
    // Rows count from 1 and columns are letters from 'a': order 7 gives row 2, column 'd'.
    QCOMPARE(tile.row, order / 4 + 1);
    QCOMPARE(tile.column, char('a' + order % 4));
}

void TestTileSet::tilesCoverTheBackgroundOnce()
{
    QCOMPARE(background::kBackgroundSize, kTarget);
    // One counter per pixel; each tile adds one over its area.
    QList<int> hits(kTarget.width() * kTarget.height(), 0);
    for (const auto &tile : tiles()) {
        // The containment check also keeps the hits indexes below in range.
        QVERIFY(QRect(QPoint(0, 0), kTarget).contains(tile.area));
        for (int y = tile.area.top(); y <= tile.area.bottom(); ++y)
            for (int x = tile.area.left(); x <= tile.area.right(); ++x)
                ++hits[y * kTarget.width() + x];
    }
    // Every pixel is hit exactly once, so there are no gaps or overlaps: widths 3 × 256 + 32 = 800
    // and heights 2 × 256 + 88 = 600.
    QCOMPARE(hits.count(1), hits.size());
}

void TestTileSet::writesEachTileWithItsArea_data()
{
    QTest::addColumn<QString>("folderName");
    QTest::addColumn<bool>("trailingSeparator");
    QTest::newRow("plain") << "out" << false;
    QTest::newRow("trailing separator") << "out2" << true;
    // Spaces, a dash and non-ASCII letters check that the folder path is encoded correctly on the
    // way to the file system.
    QTest::newRow("spaces and accents") << QStringLiteral("Counter Strike – hintergründe") << false;
}

void TestTileSet::writesEachTileWithItsArea()
{
    QFETCH(QString, folderName);
    QFETCH(bool, trailingSeparator);
    const QString folder = m_work.filePath(folderName);
    QVERIFY(QDir().mkpath(folder));

    const auto written =
            test::writeTiles(gradientPicture(), trailingSeparator ? folder + QLatin1Char('/') : folder);
    // On failure the error's description becomes the test message.
    QVERIFY2(written, qPrintable(written ? QString() : written.error().description));

    verifyTiles(folder, test::gradientImage(kTarget.width(), kTarget.height()));
    // After a write the folder holds exactly the twelve tile names, so no temporary or other file
    // is left.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             tileNames());
    // New files get the permissions any new file gets, not the private ones of a temporary.
    for (const QString &name : tileNames())
        QCOMPARE(QFileInfo(QDir(folder).filePath(name)).permissions(),
                 QFileDevice::ReadOwner | QFileDevice::ReadUser | QFileDevice::WriteOwner |
                         QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

void TestTileSet::replacesOldTilesAndTouchesNothingElse()
{
    const QString folder = m_work.filePath(QStringLiteral("replace"));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/sub")));
    fillWithOldTiles(folder);
    const QDir dir(folder);
    test::writeFile(dir.filePath(QStringLiteral("readme.txt")), "keep me");
    // A name differing only in case, a fourth row, a look-alike temporary and a tile name in a
    // subfolder are not tiles and must survive byte for byte.
    test::writeFile(dir.filePath(QStringLiteral("800_1_A_loading.TGA")), "other case");
    test::writeFile(dir.filePath(QStringLiteral("800_4_a_loading.tga")), "no such tile");
    test::writeFile(dir.filePath(QStringLiteral(".mirelo-mine.tmp")), "a user file that looks like ours");
    test::writeFile(dir.filePath(QStringLiteral("sub/800_1_a_loading.tga")), "in a subfolder");
    // The snapshot without the tile names is what must remain unchanged around the write.
    auto others = test::snapshot(folder);
    for (const QString &name : tileNames())
        others.remove(name);

    QVERIFY(test::writeTiles(gradientPicture(), folder));

    verifyTiles(folder, test::gradientImage(kTarget.width(), kTarget.height()));
    auto after = test::snapshot(folder);
    for (const QString &name : tileNames())
        after.remove(name);
    // Apart from the twelve tiles, nothing in the folder or its subfolder changed.
    QCOMPARE(after, others);
}

void TestTileSet::replacesSymbolicLinkAsName_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("targetIsFolder");
    QTest::newRow("link to a file") << "target.tga" << false;
    QTest::newRow("link to nothing") << "missing.tga" << false;
    QTest::newRow("link to a folder") << "folder" << true;
}

void TestTileSet::replacesSymbolicLinkAsName()
{
    QFETCH(QString, target);
    QFETCH(bool, targetIsFolder);
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QString targetPath = elsewhere.filePath(target);
    if (targetIsFolder)
        QVERIFY(QDir().mkpath(targetPath));
    else if (!target.startsWith(QLatin1String("missing")))
        test::writeFile(targetPath, "the file the link points to");
    const auto before = test::snapshot(elsewhere.path());

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString link = folder.filePath(QStringLiteral("800_2_b_loading.tga"));
    // The link occupies a tile name. verifyTiles refuses links, so the write must replace the link
    // itself with a regular file rather than write through it.
    QVERIFY(QFile::link(targetPath, link));

    QVERIFY(test::writeTiles(gradientPicture(), folder.path()));

    verifyTiles(folder.path(), test::gradientImage(kTarget.width(), kTarget.height()));
    // Whatever the link pointed to (a file, nothing, or a folder) is left as it was.
    QCOMPARE(test::snapshot(elsewhere.path()), before);
}

void TestTileSet::failureLeavesFolderAsItWas_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<bool>("withOldTiles");
    QTest::addColumn<QString>("named"); // the tile the error must name, or empty for the folder
    // Each fault runs with and without old tiles, so a failure must both put back the tiles it
    // replaced and remove the ones it added.
    for (const bool old : {false, true}) {
        const char *suffix = old ? ", old tiles" : ", no old tiles";
        QTest::addRow("folder on a tile name%s", suffix)
                << Fault::FolderOnTileName << old << "800_2_c_loading.tga";
        QTest::addRow("file-size limit%s", suffix) << Fault::FileSizeLimit << old << "800_1_a_loading.tga";
        QTest::addRow("immutable folder%s", suffix) << Fault::ImmutableFolder << old << QString();
        QTest::addRow("disk full at a later tile%s", suffix)
                << Fault::DiskFullAtLaterTile << old << QString();
    }
    // Moving an old tile aside can only fail when old tiles exist, so this fault has a single row.
    QTest::newRow("old tile that cannot be moved")
            << Fault::ImmutableOldTile << true << "800_2_c_loading.tga";
}

void TestTileSet::failureLeavesFolderAsItWas()
{
    QFETCH(Fault, fault);
    QFETCH(bool, withOldTiles);
    QFETCH(QString, named);

    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    QString folder = scratch.filePath(QStringLiteral("tiles"));
    QVERIFY(QDir().mkpath(folder));
    std::function<void()> undo = [] {};
    // The guard runs undo on every exit, including QSKIP and failed checks, so no immutable flag
    // or mount outlives the test and the temporary folder can be removed.
    const auto cleanUp = qScopeGuard([&] { undo(); });

    // Twelve tiles need 800 × 600 × 3 + 12 × 18 = 1,440,216 bytes, more than the 1 MiB tmpfs. The
    // mount comes before the old tiles and notes are written, so they land on it too. Mounting
    // needs privileges, hence the skip.
    if (fault == Fault::DiskFullAtLaterTile) {
#ifdef Q_OS_LINUX
        // Room for a few tiles but not twelve, so the writing fails part way through.
        if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=1m,mode=0755") != 0)
            QSKIP("cannot mount a small file system here");
        // MNT_DETACH unmounts even while something still has the file system busy.
        undo = [folder] { ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH); };
#else
        QSKIP("needs Linux");
#endif
    }
    if (withOldTiles)
        fillWithOldTiles(folder);
    // A file that is not a tile and must outlive the failure unchanged.
    test::writeFile(QDir(folder).filePath(QStringLiteral("notes.txt")), "not a tile");

    const QString tilePath = QDir(folder).filePath(QStringLiteral("800_2_c_loading.tga"));
    switch (fault) {
    case Fault::FolderOnTileName:
        // Any old tile there is removed so that a folder can take its name. The file inside keeps
        // that folder from being removed as empty.
        QFile::remove(tilePath);
        QVERIFY(QDir().mkpath(tilePath));
        test::writeFile(tilePath + QStringLiteral("/inside.txt"), "inside the folder");
        break;
    case Fault::ImmutableFolder:
        if (!test::setImmutable(folder, true))
            QSKIP("the immutable attribute is not available here");
        undo = [folder] { test::setImmutable(folder, false); };
        break;
    case Fault::ImmutableOldTile:
        if (!test::setImmutable(tilePath, true))
            QSKIP("the immutable attribute is not available here");
        undo = [tilePath] { test::setImmutable(tilePath, false); };
        break;
    default:
        break;
    }
    // Taken after the fault is set up, so the comparison measures only what the write did.
    const auto before = test::snapshot(folder);

    Status written = success();
    if (fault == Fault::FileSizeLimit) {
        rlimit old{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &old), 0);
        rlimit small = old;
        // 100,000 bytes is below the 196,626 bytes of a full tile, so the first tile, 800_1_a,
        // already exceeds the limit; this is why that row names it.
        small.rlim_cur = 100'000; // less than one full 256 × 256 tile
        // Exceeding RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default; with the
        // signal ignored, the write instead fails with an error.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        written = test::writeTiles(gradientPicture(), folder);
        ::setrlimit(RLIMIT_FSIZE, &old);
        // The limit and the handler are restored right after the write, before the checks below.
        std::signal(SIGXFSZ, previousHandler);
    } else {
        written = test::writeTiles(gradientPicture(), folder);
    }

    QVERIFY(!written);
    QCOMPARE(written.error().code(), ErrorCode::CannotWrite);
    // An empty name means the error must name the folder itself. Paths are compared with native
    // separators, as the description shows them.
    const QString expectedName =
            QDir::toNativeSeparators(named.isEmpty() ? folder : QDir(folder).filePath(named));
    QVERIFY2(written.error().description.contains(expectedName), qPrintable(written.error().description));
    // A failed write may leave no temporary behind.
    QCOMPARE(leftoverTemporaries(folder), QStringList());
    QCOMPARE(test::snapshot(folder), before);
}

void TestTileSet::refusesPictureOfWrongSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<ErrorCode>("expected");
    // A default Picture stands for no picture and gives NoPicture; any size other than exactly 800
    // × 600, even one pixel off or rotated, gives OutsidePicture.
    QTest::newRow("no picture") << QSize() << ErrorCode::NoPicture;
    QTest::newRow("one column too many") << QSize(801, 600) << ErrorCode::OutsidePicture;
    QTest::newRow("one row too few") << QSize(800, 599) << ErrorCode::OutsidePicture;
    QTest::newRow("portrait") << QSize(600, 800) << ErrorCode::OutsidePicture;
}

void TestTileSet::refusesPictureOfWrongSize()
{
    QFETCH(QSize, size);
    QFETCH(ErrorCode, expected);
    // An invalid size from the data row becomes an empty Picture.
    const Picture picture =
            size.isValid() ? Picture::fromImage(test::gradientImage(size.width(), size.height())) : Picture();

    // Only encoding is exercised here; nothing is written to disk.
    const auto encoded = background::encodeTileSet(picture);

    QVERIFY(!encoded);
    QCOMPARE(encoded.error().code(), expected);
    QVERIFY(!encoded.error().description.isEmpty());
}

void TestTileSet::loadKeepsBackgroundSizedPictureExact_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("PNG") << "exact.png";
    QTest::newRow("BMP") << "exact.bmp";
}

void TestTileSet::loadKeepsBackgroundSizedPictureExact()
{
    QFETCH(QString, fileName);
    const QImage source = test::gradientImage(kTarget.width(), kTarget.height());
    const QString path = test::saveImage(source, m_work.filePath(fileName));

    // An 800 × 600 image in a lossless format needs no resampling, so every loaded pixel must
    // equal the source.
    const auto loaded = test::loadBackground(path);

    QVERIFY2(loaded, qPrintable(loaded ? QString() : loaded.error().description));
    QCOMPARE(loaded.value().toImage().convertToFormat(QImage::Format_RGB32), source);
}

void TestTileSet::loadStretchesOtherSizes_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QSize>("size");
    QTest::newRow("smaller PNG") << "small.png" << QSize(400, 300);
    QTest::newRow("one pixel wider PNG") << "wider.png" << QSize(801, 600);
    QTest::newRow("portrait PNG") << "portrait.png" << QSize(600, 900);
    QTest::newRow("large PNG, averaged down first") << "large.png" << QSize(2500, 1900);
    QTest::newRow("smaller JPEG, never enlarged by the decoder") << "small.jpg" << QSize(400, 300);
    // The rows range from below the target to several times its size and over six times its width.
    // Each reduced decoding scale the load may use is reached; the row names say which scale is
    // expected.
    QTest::newRow("JPEG just above the target") << "near.jpg" << QSize(1000, 700);
    QTest::newRow("JPEG at twice the target") << "twice.jpg" << QSize(1700, 1250);
    QTest::newRow("JPEG decoded at half scale") << "half.jpg" << QSize(2600, 1950);
    QTest::newRow("JPEG decoded at half scale, then averaged") << "half-averaged.jpg" << QSize(3300, 2500);
    QTest::newRow("JPEG decoded at three eighths") << "three-eighths.jpg" << QSize(5000, 3500);
    QTest::newRow("wide JPEG") << "wide.jpg" << QSize(6400, 1200);
}

// Whatever the size and however the decoder shortened its work, the result is 800 × 600 and
// stays close to a Lanczos resize of every pixel of the file.
void TestTileSet::loadStretchesOtherSizes()
{
    QFETCH(QString, fileName);
    QFETCH(QSize, size);
    const QString path = m_work.filePath(fileName);
    // Both the loaded result and the reference below come from this same saved file, so JPEG loss
    // affects both sides alike.
    QVERIFY(photoLike(size.width(), size.height()).save(path, nullptr, 95));

    const auto loaded = test::loadBackground(path);

    QVERIFY2(loaded, qPrintable(loaded ? QString() : loaded.error().description));
    QCOMPARE(loaded.value().size(), kTarget);
    const auto full = Picture::load(path);
    QVERIFY(full);
    QCOMPARE(full.value().size(), size);
    // The reference resizes every pixel of the fully decoded file; any shortcut in loadBackground
    // must stay within 40 dB PSNR of it.
    const auto reference = full.value().resized(kTarget);
    QVERIFY(reference);
    const double quality = psnr(loaded.value().toImage(), reference.value().toImage());
    QVERIFY2(quality >= 40.0, qPrintable(QStringLiteral("PSNR %1 dB").arg(quality)));
}

void TestTileSet::loadReportsBadFile()
{
    const QString path = m_work.filePath(QStringLiteral("no such picture.png"));
    const auto loaded = test::loadBackground(path);
    QVERIFY(!loaded);
    // A missing file gives a nonzero error number, and its path appears in the description.
    QVERIFY(loaded.error().number != 0);
    QVERIFY(loaded.error().description.contains(QDir::toNativeSeparators(path)));
}

void TestTileSet::writesGivenBytesAndRemovesNamesGivenNothing()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    fillWithOldTiles(folder.path());
    test::writeFile(folder.filePath(QStringLiteral("readme.txt")), "keep me");
    // Only even indexes get bytes (0, 2, … 10, six tiles); odd entries stay empty, which tells
    // writeFiles to remove those names.
    background::TileFiles files;
    for (std::size_t i = 0; i < files.size(); i += 2)
        files[i] = "new bytes " + QByteArray::number(qulonglong(i));
    // The tile-name check is case-sensitive: the upper-case variant is not a tile name.
    QVERIFY(background::isTileFileName(tiles()[1].fileName()));
    QVERIFY(!background::isTileFileName(QStringLiteral("800_1_A_loading.TGA")));

    QVERIFY(background::writeFiles(background::toFileSet(files), folder.path()));

    QMap<QString, QByteArray> expected{{QStringLiteral("readme.txt"), "keep me"}};
    for (std::size_t i = 0; i < files.size(); i += 2)
        expected[tiles()[i].fileName()] = *files[i];
    // The folder keeps readme.txt and the six even tiles with their new bytes; the six odd old
    // tiles are gone.
    QCOMPARE(test::snapshot(folder.path()), expected);
    // Reading the tile names back gives exactly the set that was written, the removed names
    // included as absent.
    QCOMPARE(background::readFiles(tileNames(), folder.path()).value(), background::toFileSet(files));
    // With six tiles missing, the folder no longer counts as holding a tile set.
    QVERIFY(!background::holdsTileSet(folder.path()));
}

void TestTileSet::assemblesTheTilesOfAFolder_data()
{
    QTest::addColumn<QByteArray>("format"); // of the files under the tile names; empty for ours
    QTest::newRow("tiles as a save writes them") << QByteArray();
    QTest::newRow("PNG files under the tile names") << QByteArray("PNG");
    QTest::newRow("BMP files under the tile names") << QByteArray("BMP");
}

void TestTileSet::assemblesTheTilesOfAFolder()
{
    QFETCH(QByteArray, format);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QImage source = test::gradientImage(kTarget.width(), kTarget.height());
    // An empty format writes real TGA tiles. Otherwise each area is saved as PNG or BMP under its
    // .tga name, so assembling must go by content rather than extension.
    if (format.isEmpty()) {
        QVERIFY(test::writeTiles(Picture::fromImage(source), folder.path()));
    } else {
        for (const auto &tile : tiles())
            test::saveImage(source.copy(tile.area), folder.filePath(tile.fileName()), format.constData());
    }
    QVERIFY(background::holdsTileSet(folder.path()));

    const auto assembled = background::loadTileSetPicture(folder.path());

    QVERIFY2(assembled, qPrintable(assembled ? QString() : assembled.error().description));
    QCOMPARE(assembled.value().size(), kTarget);
    QCOMPARE(assembled.value().toImage().convertToFormat(QImage::Format_RGB32), source);
    // The tiles are the game's frame already: no framing may change them.
    QVERIFY(assembled.value().isFinishedFrame());
}

enum class TileFault { Missing, TooSmall, TooLarge, Damaged, FolderOnName };
Q_DECLARE_METATYPE(TileFault)

void TestTileSet::refusesIncompleteTileSet_data()
{
    QTest::addColumn<TileFault>("fault");
    QTest::addColumn<QString>("tileName");
    QTest::newRow("a tile missing") << TileFault::Missing << "800_2_c_loading.tga";
    QTest::newRow("the narrow last tile as wide as the others")
            << TileFault::TooLarge << "800_3_d_loading.tga";
    QTest::newRow("a full tile one pixel short") << TileFault::TooSmall << "800_1_b_loading.tga";
    QTest::newRow("a tile cut short") << TileFault::Damaged << "800_2_a_loading.tga";
    QTest::newRow("a folder on a tile's name") << TileFault::FolderOnName << "800_1_a_loading.tga";
}

void TestTileSet::refusesIncompleteTileSet()
{
    QFETCH(TileFault, fault);
    QFETCH(QString, tileName);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(test::writeTiles(gradientPicture(), folder.path()));
    const QString path = folder.filePath(tileName);
    const QByteArray bytes = readAll(path);
    QVERIFY(QFile::remove(path));
    switch (fault) {
    case TileFault::Missing:
        break;
    case TileFault::TooSmall:
        // One row short of the 256 × 256 a full tile needs.
        test::saveImage(test::gradientImage(256, 255), path, "PNG");
        break;
    case TileFault::TooLarge:
        // The height of the last row but a full tile's width, where 800_3_d covers only 32 × 88.
        test::saveImage(test::gradientImage(256, 88), path, "PNG");
        break;
    case TileFault::Damaged:
        // Half a written tile cuts the pixels short.
        test::writeFile(path, bytes.left(bytes.size() / 2));
        break;
    case TileFault::FolderOnName:
        QVERIFY(QDir().mkpath(path));
        break;
    }

    const auto assembled = background::loadTileSetPicture(folder.path());

    QVERIFY(!assembled);
    QVERIFY(assembled.error().number != 0);
    QVERIFY2(assembled.error().description.contains(QDir::toNativeSeparators(path)),
             qPrintable(assembled.error().description));
    // holdsTileSet only asks for a file under every name: wrong sizes or damaged content still
    // count, while a missing file or a folder on the name does not.
    QCOMPARE(background::holdsTileSet(folder.path()),
             fault == TileFault::TooSmall || fault == TileFault::TooLarge || fault == TileFault::Damaged);
}

QTEST_GUILESS_MAIN(TestTileSet)
#include "tst_tileset.moc"
