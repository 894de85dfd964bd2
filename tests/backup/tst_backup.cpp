/*
 * Tests the backup module. Each save into a game's background folder keeps the files it replaces
 * as a set under the application data folder, and restores put a kept set back. Each test gets a
 * fresh work folder with cstrike/resource/background, and cleanup removes the backups root so sets
 * never carry over. The home and time zone are set once, so data paths and local times are
 * predictable. The cases cover byte-exact restores, how many sets are kept, failures that must
 * change nothing, kept-folder naming, the list and pictures shown to a player, HD files outside
 * the folder, manifests naming unexpected paths, and the lock between saves.
 */
#include "background/hdtiles.h"
#include "background/tileset.h"
#include "backup/backups.h"
#include "game/game.h"
#include "gameview/gameview.h"
#include "testsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>

#include <functional>
#include <latch>
#include <thread>

#include <fcntl.h>
#include <unistd.h>
#ifdef Q_OS_LINUX
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#endif

using namespace mirelo;
using background::tiles;
using imaging::Picture;

namespace {

// A different 800 × 600 picture for each n.
Picture pictureNumber(int n)
{
    // The third argument shifts the gradient, so equal n give equal tiles and different n
    // different ones; tests use picture 0 for the folder's starting tiles.
    return Picture::fromImage(test::gradientImage(800, 600, 10 * n));
}

// What the folder holds before the first save in restoresByteForByte.
enum class Before { Nothing, SomeTiles, AllTiles };
// How the tiles the first save keeps look in picturesOfKeptSets.
enum class Original { Pictures, SomeMissing, NotAPicture, OtherSize };
// What is done to a kept set after it was kept.
enum class Harm { None, CutShort, Emptied, Removed, ManifestLost };

enum class Action { Save, Restore };

// The ways failedSaveLeavesFolderAndBackups makes a save fail.
enum class Trouble { FileOnBackups, FileOnKeptFolder, ImmutableKeptFolder, DataFolderFull, ImmutableTarget };

} // namespace

Q_DECLARE_METATYPE(Before)
Q_DECLARE_METATYPE(Trouble)
Q_DECLARE_METATYPE(Original)
Q_DECLARE_METATYPE(Harm)
Q_DECLARE_METATYPE(Action)
using TileStates = std::array<backup::TileState, 12>;
// One state per tile, in the order of the tile table.
Q_DECLARE_METATYPE(TileStates)

class TestBackup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void restoresByteForByte_data();
    void restoresByteForByte();
    void keepsOriginalBeyondTheNewest();
    void sameSaveKeepsOneCopy();
    void failedSaveLeavesFolderAndBackups_data();
    void failedSaveLeavesFolderAndBackups();
    void refusesMissingFolder_data();
    void refusesMissingFolder();
    void restoreWithNothingKept();
    void keptFolderNames_data();
    void keptFolderNames();
    void tilesOfAFolderMakeThePicture();
    void listsTheBackgroundsOfAFolder();
    void picturesOfKeptSets_data();
    void picturesOfKeptSets();
    void pictureOfTheFolderNow();
    void pictureOfAPacksGrid();
    void screensOfBackgroundsInAGame();
    void classicScreenKeepsItsShape_data();
    void classicScreenKeepsItsShape();
    void setAcrossFoldersIsAllOrNothing();
    void keptSetsNameOnlyFilesASaveChanges_data();
    void keptSetsNameOnlyFilesASaveChanges();
    void twoSavesTogetherNeverMix();
    void lockOfAnotherSave_data();
    void lockOfAnotherSave();

private:
    QString backupsRoot() const;

    QTemporaryDir m_home;
    std::unique_ptr<QTemporaryDir> m_work;
    QString m_folder;
};

void TestBackup::initTestCase()
{
    QVERIFY(m_home.isValid());
    // Data locations now resolve under m_home, so no test touches a real user's backups.
    test::useTestHome(m_home.path());
    // A zone a quarter of an hour off UTC, so that a UTC time shown as local would show.
    qputenv("TZ", "Asia/Kathmandu");
    QVERIFY(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).startsWith(m_home.path()));
}

void TestBackup::init()
{
    // A new work folder per test, dropped in cleanup, so each test starts empty.
    m_work = std::make_unique<QTemporaryDir>();
    QVERIFY(m_work->isValid());
    // The game/resource/background layout is what kept-folder naming and the HD paths relative to
    // the folder depend on.
    m_folder = m_work->filePath(QStringLiteral("cstrike/resource/background"));
    QVERIFY(QDir().mkpath(m_folder));
}

void TestBackup::cleanup()
{
    QVERIFY(QDir(backupsRoot()).removeRecursively());
    m_work.reset();
}

QString TestBackup::backupsRoot() const
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
            .filePath(QStringLiteral("backups"));
}

void TestBackup::restoresByteForByte_data()
{
    QTest::addColumn<Before>("before");
    QTest::newRow("empty folder") << Before::Nothing;
    QTest::newRow("some tiles and other files") << Before::SomeTiles;
    QTest::newRow("the game's twelve tiles") << Before::AllTiles;
}

void TestBackup::restoresByteForByte()
{
    QFETCH(Before, before);
    const QDir dir(m_folder);
    test::writeFile(dir.filePath(QStringLiteral("readme.txt")), "not a tile");
    for (std::size_t i = 0; i < tiles().size(); ++i) {
        // For SomeTiles, i % 3 == 0 picks tiles 0, 3, 6 and 9, the four the original set counts
        // below.
        if (before == Before::AllTiles || (before == Before::SomeTiles && i % 3 == 0))
            test::writeFile(dir.filePath(tiles()[i].fileName()),
                            "game's own " + QByteArray::number(qulonglong(i)));
    }
    // states[0] is the folder before any save; states[n] is the folder after save n.
    QList<QMap<QString, QByteArray>> states{test::snapshot(m_folder)};
    for (int n = 1; n <= 3; ++n) {
        const auto saved = backup::savePicture(pictureNumber(n), {}, m_folder);
        QVERIFY2(saved, qPrintable(saved ? QString() : saved.error().description));
        states.append(test::snapshot(m_folder));
    }
    // Three sets: the original, then what saves 2 and 3 replaced.
    QCOMPARE(backup::keptSets(m_folder).value().size(), 3);

    // Each restore is a save, so a second one undoes the first.
    QVERIFY(backup::restoreLast(m_folder));
    // The first restore brings back state 2 and keeps state 3 as a set; the second then brings
    // state 3 back.
    QCOMPARE(test::snapshot(m_folder), states.at(2));
    QVERIFY(backup::restoreLast(m_folder));
    QCOMPARE(test::snapshot(m_folder), states.at(3));
    // Back to state 0 exactly: readme.txt and the game's own tiles as they were, and tiles that
    // did not exist removed.
    QVERIFY(backup::restoreOriginal(m_folder));
    QCOMPARE(test::snapshot(m_folder), states.at(0));
    QVERIFY(backup::restoreLast(m_folder));
    QCOMPARE(test::snapshot(m_folder), states.at(3));

    const auto sets = backup::keptSets(m_folder);
    QVERIFY(sets);
    // The original is listed last, after the newer sets.
    QVERIFY(sets.value().last().original);
    // fileCount counts the tiles the original held: 0, 4 or 12.
    QCOMPARE(sets.value().last().fileCount, before == Before::Nothing     ? 0
                                            : before == Before::SomeTiles ? 4
                                                                          : 12);
    // Down the list, keptAt never rises and names strictly fall, so only the last set is the
    // original.
    for (qsizetype i = 1; i < sets.value().size(); ++i) {
        QVERIFY(!sets.value().at(i - 1).original);
        QVERIFY(sets.value().at(i - 1).keptAt >= sets.value().at(i).keptAt);
        QVERIFY(sets.value().at(i - 1).name > sets.value().at(i).name);
    }
    // Times are kept in UTC, and the newest was kept within the last minute.
    QCOMPARE(sets.value().first().keptAt.timeSpec(), Qt::UTC);
    QVERIFY(qAbs(sets.value().first().keptAt.secsTo(QDateTime::currentDateTimeUtc())) < 60);
}

void TestBackup::keepsOriginalBeyondTheNewest()
{
    test::writeFile(QDir(m_folder).filePath(QStringLiteral("800_2_b_loading.tga")), "the original");
    const auto original = test::snapshot(m_folder);
    // More saves than kNewestKept, so older sets are dropped while the original stays: kNewestKept
    // + 1 sets, each in its own folder.
    const int saves = backup::kNewestKept + 3;
    QList<background::FileSet> states;
    for (int n = 1; n <= saves; ++n) {
        QVERIFY(backup::savePicture(pictureNumber(n), {}, m_folder));
        // states[n - 1] holds the tiles after save n.
        states.append(background::readFiles(test::tileNames(), m_folder).value());
    }
    // Set 0 holds what the last save replaced, which is the tiles after save saves - 1, stored in
    // states[saves - 2]. Each following set goes one save further back.
    const auto sets = backup::keptSets(m_folder);
    QVERIFY(sets);
    QCOMPARE(sets.value().size(), backup::kNewestKept + 1);
    QCOMPARE(QDir(backup::keptFolderOf(m_folder)).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(),
             backup::kNewestKept + 1);
    // Newest first: what the last save replaced, then what each save before it did.
    for (int i = 0; i < backup::kNewestKept; ++i)
        QVERIFY2(backup::readKeptFiles(sets.value().at(i)).value() == states.at(saves - 2 - i),
                 qPrintable(sets.value().at(i).name));
    QVERIFY(sets.value().last().original);
    // The single original tile comes back even though more than kNewestKept saves came after it.
    QVERIFY(backup::restoreOriginal(m_folder));
    QCOMPARE(test::snapshot(m_folder), original);
}

void TestBackup::sameSaveKeepsOneCopy()
{
    QVERIFY(backup::savePicture(pictureNumber(1), {}, m_folder));
    // Saving the same picture again adds no set.
    QVERIFY(backup::savePicture(pictureNumber(1), {}, m_folder));
    QCOMPARE(backup::keptSets(m_folder).value().size(), 1);
    QVERIFY(backup::savePicture(pictureNumber(2), {}, m_folder));
    QVERIFY(backup::savePicture(pictureNumber(2), {}, m_folder));
    // After picture 2 is saved twice, there are two sets: the original and picture 1's tiles.
    QCOMPARE(backup::keptSets(m_folder).value().size(), 2);

    // What the folder held is the newest set already: keeping it again would add a twin.
    const auto replaced = test::snapshot(m_folder);
    // The restore keeps picture 2's tiles as a third set. Saving the folder's own files again then
    // adds nothing, because they equal the newest set.
    QVERIFY(backup::restoreLast(m_folder));
    QVERIFY(backup::saveFiles(background::readFiles(test::tileNames(), m_folder).value(), m_folder));
    QCOMPARE(backup::keptSets(m_folder).value().size(), 3);
    QVERIFY(backup::restoreLast(m_folder));
    // The next restore brings back picture 2, the tiles the folder held when replaced was taken.
    QCOMPARE(test::snapshot(m_folder), replaced);
}

void TestBackup::failedSaveLeavesFolderAndBackups_data()
{
    QTest::addColumn<Trouble>("trouble");
    QTest::addColumn<bool>("keptBefore");
    for (const bool kept : {false, true}) {
        const char *suffix = kept ? ", sets kept before" : ", first save";
        // Before any save the backups root does not exist, so a file can stand on its name; after
        // earlier saves it is a real folder.
        if (!kept)
            QTest::addRow("a file where the backups folder goes%s", suffix) << Trouble::FileOnBackups << kept;
        QTest::addRow("a file where this folder's sets go%s", suffix) << Trouble::FileOnKeptFolder << kept;
        QTest::addRow("data folder full%s", suffix) << Trouble::DataFolderFull << kept;
        QTest::addRow("target folder nobody may write to%s", suffix) << Trouble::ImmutableTarget << kept;
    }
    // Only when sets have been kept is there a folder of sets to make immutable.
    QTest::newRow("folder of sets nobody may write to") << Trouble::ImmutableKeptFolder << true;
}

void TestBackup::failedSaveLeavesFolderAndBackups()
{
    QFETCH(Trouble, trouble);
    QFETCH(bool, keptBefore);
    std::function<void()> undo = [] {};
    const auto cleanUp = qScopeGuard([&] { undo(); });

    // Picture 0's tiles give the failing save something it would have replaced.
    QVERIFY(test::writeTiles(pictureNumber(0), m_folder));
    if (keptBefore) {
        QVERIFY(backup::savePicture(pictureNumber(1), {}, m_folder));
        QVERIFY(backup::savePicture(pictureNumber(2), {}, m_folder));
    }
    const QString kept = backup::keptFolderOf(m_folder);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QVERIFY(QDir().mkpath(data));
    switch (trouble) {
    case Trouble::FileOnBackups:
        test::writeFile(backupsRoot(), "in the way");
        undo = [this] { QFile::remove(backupsRoot()); };
        break;
    case Trouble::FileOnKeptFolder:
        // Existing sets are removed so that a plain file can take the kept folder's name.
        if (keptBefore)
            QVERIFY(QDir(kept).removeRecursively());
        QVERIFY(QDir().mkpath(backupsRoot()));
        test::writeFile(kept, "in the way");
        break;
    case Trouble::ImmutableKeptFolder:
        if (!test::setImmutable(kept, true))
            QSKIP("the immutable attribute is not available here");
        undo = [kept] { test::setImmutable(kept, false); };
        break;
    case Trouble::ImmutableTarget:
        if (!test::setImmutable(m_folder, true))
            QSKIP("the immutable attribute is not available here");
        undo = [this] { test::setImmutable(m_folder, false); };
        break;
    case Trouble::DataFolderFull: {
#ifdef Q_OS_LINUX
        // Room for what is kept already and a few tiles more, not twelve, so the copy fails part
        // way through.
        const QString mounted = keptBefore ? kept : backupsRoot();
        // The tmpfs is mounted where the save writes, the kept folder when sets exist and
        // otherwise the backups root; its former content is copied back onto it below.
        const auto saved = test::snapshot(mounted);
        QVERIFY(QDir().mkpath(mounted));
        // Each file is counted with 4096 bytes extra for block rounding, then 600 KiB more is
        // added: 614,400 bytes hold three 196,626-byte tiles but not twelve.
        qint64 bytes = 0;
        for (const QByteArray &content : saved)
            bytes += content.size() + 4096;
        const QByteArray options = "size=" + QByteArray::number(bytes / 1024 + 600) + "k,mode=0755";
        if (::mount("tmpfs", QFile::encodeName(mounted).constData(), "tmpfs", 0, options.constData()) != 0)
            QSKIP("cannot mount a small file system here");
        undo = [mounted] { ::umount2(QFile::encodeName(mounted).constData(), MNT_DETACH); };
        for (auto it = saved.begin(); it != saved.end(); ++it) {
            // snapshot records folders with the value "folder", so those are recreated as folders
            // rather than written as files.
            if (it.value() == "folder")
                QVERIFY(QDir(mounted).mkpath(it.key()));
            else
                test::writeFile(QDir(mounted).filePath(it.key()), it.value());
        }
#else
        QSKIP("needs Linux");
#endif
        break;
    }
    }
    const auto folderBefore = test::snapshot(m_folder);
    // The whole data folder is compared, so any set, lock or temporary left behind would show.
    const auto backupsBefore = test::snapshot(data);

    const auto saved = backup::savePicture(pictureNumber(3), {}, m_folder);
    QVERIFY(!saved);
    // Whatever fails, the error is CannotWrite and names the target folder, and neither the target
    // nor the data folder changes.
    QCOMPARE(saved.error().code(), ErrorCode::CannotWrite);
    QVERIFY2(saved.error().description.contains(QDir::toNativeSeparators(m_folder)),
             qPrintable(saved.error().description));
    QCOMPARE(test::snapshot(m_folder), folderBefore);
    QCOMPARE(test::snapshot(data), backupsBefore);
}

void TestBackup::refusesMissingFolder_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("removed folder") << "removed";
    QTest::newRow("file instead of a folder") << "file";
    QTest::newRow("empty path") << "empty";
}

void TestBackup::refusesMissingFolder()
{
    QFETCH(QString, kind);
    // The target is gone, is a file, or is an empty path.
    QString folder = m_work->filePath(QStringLiteral("gone"));
    if (kind == QLatin1String("removed")) {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QDir(folder).removeRecursively());
    } else if (kind == QLatin1String("file")) {
        test::writeFile(folder, "a file");
    } else {
        folder.clear();
    }
    const auto before = test::snapshot(m_work->path());

    const auto saved = backup::savePicture(pictureNumber(1), {}, folder);

    QVERIFY(!saved);
    QCOMPARE(saved.error().code(), ErrorCode::CannotWrite);
    QVERIFY2(saved.error().description.contains(QDir::toNativeSeparators(folder)),
             qPrintable(saved.error().description));
    // Nothing in the work folder changes, and no backups root is created.
    QCOMPARE(test::snapshot(m_work->path()), before);
    QVERIFY(!QFileInfo::exists(backupsRoot()));
}

void TestBackup::restoreWithNothingKept()
{
    test::writeFile(QDir(m_folder).filePath(QStringLiteral("800_1_a_loading.tga")), "untouched");
    const auto before = test::snapshot(m_folder);
    // Both restores, with nothing kept, fail with NotFound naming the folder, and change nothing.
    for (const auto &restore : {&backup::restoreLast, &backup::restoreOriginal}) {
        const auto restored = restore(m_folder);
        QVERIFY(!restored);
        QCOMPARE(restored.error().code(), ErrorCode::NotFound);
        QVERIFY2(restored.error().description.contains(QDir::toNativeSeparators(m_folder)),
                 qPrintable(restored.error().description));
        QCOMPARE(test::snapshot(m_folder), before);
    }
    QVERIFY(backup::keptSets(m_folder).value().isEmpty());
    QVERIFY(!QFileInfo::exists(backupsRoot()));
}

void TestBackup::keptFolderNames_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("readable");
    // A game's resource/background folder is named after the game folder; any other folder after
    // its own name, with the space replaced by an underscore.
    QTest::newRow("a game's background") << "valve/resource/background"
                                         << "valve";
    QTest::newRow("any other folder") << "my tiles"
                                      << "my_tiles";
    QTest::newRow("a background folder elsewhere") << "copies/background"
                                                   << "background";
}

void TestBackup::keptFolderNames()
{
    QFETCH(QString, folder);
    QFETCH(QString, readable);
    const QString path = m_work->filePath(folder);
    QVERIFY(QDir().mkpath(path));
    QVERIFY(backup::savePicture(pictureNumber(1), {}, path));

    const QString kept = backup::keptFolderOf(path);
    QCOMPARE(QFileInfo(kept).path(), backupsRoot());
    // The kept folder sits directly under the backups root, named by the readable part, a dash and
    // eight lowercase hex digits.
    QVERIFY2(QRegularExpression(QStringLiteral("^%1-[0-9a-f]{8}$").arg(QRegularExpression::escape(readable)))
                     .match(QFileInfo(kept).fileName())
                     .hasMatch(),
             qPrintable(kept));
    // folder.txt records the folder's canonical path with native separators.
    QCOMPARE(test::fileBytes(QDir(kept).filePath(QStringLiteral("folder.txt"))).trimmed(),
             QDir::toNativeSeparators(QFileInfo(path).canonicalFilePath()).toUtf8());
    // Another name for the same folder shares its sets; another folder of the same name does not.
    QCOMPARE(backup::keptFolderOf(path + QStringLiteral("/../") + QFileInfo(path).fileName()), kept);
    // twin ends in the same names, so its readable part matches while its digits differ.
    const QString twin = m_work->filePath(QStringLiteral("twin/") + folder);
    QVERIFY(QDir().mkpath(twin));
    QVERIFY(backup::keptFolderOf(twin) != kept);
    QVERIFY(QFileInfo(backup::keptFolderOf(twin)).fileName().startsWith(readable + QLatin1Char('-')));
}

void TestBackup::tilesOfAFolderMakeThePicture()
{
    // A kept set opened as a picture and saved elsewhere gives the same files: the way a
    // background is copied between installations.
    QVERIFY(backup::savePicture(pictureNumber(4), {}, m_folder));
    // The tiles a save wrote are assembled into an 800 × 600 picture. Saving that picture
    // elsewhere must give identical files, so a picture survives the round trip through tiles
    // without loss.
    const auto assembled = background::loadTileSetPicture(m_folder);
    QVERIFY(assembled);
    const QString other = m_work->filePath(QStringLiteral("other"));
    QVERIFY(QDir().mkpath(other));
    QVERIFY(backup::savePicture(assembled.value(), {}, other));
    QCOMPARE(background::readFiles(test::tileNames(), other).value(),
             background::readFiles(test::tileNames(), m_folder).value());
}

// The list a player chooses from: the folder's background now, the original (the first one
// kept), then what each later save replaced, newest first, named by the local time it was kept.
void TestBackup::listsTheBackgroundsOfAFolder()
{
    for (int n = 1; n <= 3; ++n)
        QVERIFY(backup::savePicture(pictureNumber(n), {}, m_folder));
    const auto listed = backup::listedBackgrounds(m_folder);
    QVERIFY(listed);
    const auto sets = backup::keptSets(m_folder).value();
    QCOMPARE(listed.value().size(), 4);
    // Row 0 is the folder as it is now and has no set.
    QCOMPARE(listed.value().at(0).name, QStringLiteral("Now in the game"));
    QCOMPARE(listed.value().at(0).tileFolder, m_folder);
    QVERIFY(!listed.value().at(0).set);
    // Listed rows map to keptSets indexes: row 1, the original, is keptSets' last (index 2); rows
    // 2 and 3 are indexes 0 and 1, newest first.
    const int setOfRow[] = {-1, 2, 0, 1};
    for (int i = 1; i < 4; ++i) {
        const backup::ListedBackground &entry = listed.value().at(i);
        QVERIFY(entry.set);
        QCOMPARE(entry.set->path, sets.at(setOfRow[i]).path);
        QCOMPARE(entry.tileFolder, entry.set->path);
        QCOMPARE(entry.set->original, i == 1);
        // Names show the local date and time. Under a zone a quarter-hour off UTC, the minutes
        // would differ if UTC were shown.
        const QDateTime local = entry.set->keptAt.toTimeZone(QTimeZone("Asia/Kathmandu"));
        QVERIFY2(entry.name.contains(QLocale().toString(local.date(), QLocale::LongFormat)),
                 qPrintable(entry.name));
        QVERIFY2(entry.name.contains(local.toString(QStringLiteral("mm:ss"))), qPrintable(entry.name));
    }
    // What the last save replaced is the newest set.
    QCOMPARE(backup::readKeptFiles(*listed.value().at(2).set).value(),
             background::toFileSet(background::encodeTileSet(pictureNumber(2)).value()));

    // With the backups gone, only the row for now remains.
    QVERIFY(QDir(backupsRoot()).removeRecursively());
    QCOMPARE(backup::listedBackgrounds(m_folder).value().size(), 1);
}

void TestBackup::picturesOfKeptSets_data()
{
    using S = backup::TileState;
    QTest::addColumn<Original>("original");
    QTest::addColumn<Harm>("harm");
    QTest::addColumn<TileStates>("states");

    // whole has all twelve tiles Whole; someMissing marks tiles 6 to 11, which are never written,
    // as Missing.
    TileStates whole;
    whole.fill(S::Whole);
    TileStates someMissing = whole;
    for (std::size_t i = 6; i < 12; ++i)
        someMissing[i] = S::Missing;
    // Changes only index 5, the tile 800_2_b, the one the cases alter.
    const auto withSixth = [&](S state) {
        TileStates states = whole;
        states[5] = state;
        return states;
    };
    TileStates noManifest;
    // With the manifest lost, every tile of the set counts as Damaged.
    noManifest.fill(S::Damaged);
    QTest::newRow("whole") << Original::Pictures << Harm::None << whole;
    QTest::newRow("tiles missing when kept") << Original::SomeMissing << Harm::None << someMissing;
    QTest::newRow("a file that is no picture")
            << Original::NotAPicture << Harm::None << withSixth(S::Unreadable);
    // A 100 × 80 picture where a 256 × 256 tile belongs is Unreadable, as is a file that is no
    // picture.
    QTest::newRow("a tile of another size") << Original::OtherSize << Harm::None << withSixth(S::Unreadable);
    QTest::newRow("a kept tile cut short") << Original::Pictures << Harm::CutShort << withSixth(S::Damaged);
    QTest::newRow("a kept tile emptied") << Original::Pictures << Harm::Emptied << withSixth(S::Damaged);
    QTest::newRow("a kept tile gone") << Original::Pictures << Harm::Removed << withSixth(S::Damaged);
    QTest::newRow("manifest lost") << Original::Pictures << Harm::ManifestLost << noManifest;
}

// Each kept set is shown as the picture its tiles make, each tile's state told; a damaged one
// is refused by the one restore, which leaves everything as it was.
void TestBackup::picturesOfKeptSets()
{
    QFETCH(Original, original);
    QFETCH(Harm, harm);
    QFETCH(TileStates, states);

    const auto tileFiles = background::encodeTileSet(pictureNumber(0)).value();
    const QDir dir(m_folder);
    for (std::size_t i = 0; i < tiles().size(); ++i) {
        QByteArray bytes = *tileFiles[i];
        if (i == 5 && original == Original::NotAPicture)
            bytes = "the game's own file";
        if (i == 5 && original == Original::OtherSize)
            bytes = Picture::fromImage(test::gradientImage(100, 80)).encodeTga().value();
        // For SomeMissing only tiles 0 to 5 are written.
        if (original != Original::SomeMissing || i < 6)
            test::writeFile(dir.filePath(tiles()[i].fileName()), bytes);
    }
    const auto keptState = test::snapshot(m_folder);
    // This save keeps keptState as a set, which is row 1 of the list.
    QVERIFY(backup::savePicture(pictureNumber(1), {}, m_folder));
    const auto listed = backup::listedBackgrounds(m_folder).value();
    QCOMPARE(listed.size(), 2);
    const backup::ListedBackground &kept = listed.at(1);
    // kept.tileFolder is the set's own folder, so the harm below hits the kept copy of tile 5, not
    // the game folder.
    const QString sixth = QDir(kept.tileFolder).filePath(tiles()[5].fileName());
    switch (harm) {
    case Harm::None:
        break;
    case Harm::CutShort:
        // One byte short.
        QVERIFY(QFile::resize(sixth, QFileInfo(sixth).size() - 1));
        break;
    case Harm::Emptied:
        QVERIFY(QFile::resize(sixth, 0));
        break;
    case Harm::Removed:
        QVERIFY(QFile::remove(sixth));
        break;
    case Harm::ManifestLost:
        QVERIFY(QFile::remove(QDir(kept.tileFolder).filePath(QStringLiteral("manifest.txt"))));
        break;
    }

    const backup::BackgroundPicture shown = backup::backgroundPicture(kept);
    QCOMPARE(shown.image.size(), QSize(800, 600));
    for (std::size_t i = 0; i < tiles().size(); ++i) {
        QCOMPARE(shown.tiles[i], states[i]);
        // Whole tiles at their places, black where there is none.
        const QPoint inside = tiles()[i].area.topLeft() + QPoint(7, 9);
        // Point (7, 9) inside each tile is sampled: Whole tiles must show picture 0 there, and
        // every other state black.
        const QRgb expected = states[i] == backup::TileState::Whole ? pictureNumber(0).toImage().pixel(inside)
                                                                    : qRgb(0, 0, 0);
        QCOMPARE(QColor(shown.image.pixel(inside)), QColor(expected));
    }
    // Missing tiles are not problems; only Unreadable and Damaged ones are.
    const int troubled = int(std::count_if(states.begin(), states.end(), [](backup::TileState state) {
        return state == backup::TileState::Unreadable || state == backup::TileState::Damaged;
    }));
    // A lost manifest gives one problem for the whole set; otherwise there is one problem per
    // troubled tile.
    QCOMPARE(shown.problems.size(), harm == Harm::ManifestLost ? 1 : troubled);
    if (harm != Harm::None && harm != Harm::ManifestLost)
        QVERIFY2(shown.problems.join(QLatin1Char(' ')).contains(QDir::toNativeSeparators(sixth)),
                 qPrintable(shown.problems.join(QLatin1Char(' '))));
    // Only harm done after keeping marks a set damaged; unreadable or missing tiles that were so
    // when kept do not.
    QCOMPARE(shown.damaged(), harm != Harm::None);

    const auto folderBefore = test::snapshot(m_folder);
    const auto backupsBefore = test::snapshot(backupsRoot());
    if (harm == Harm::ManifestLost) {
        // A set without its list is not listed, so nothing can ask for it but this.
        QVERIFY(backup::keptSets(m_folder).value().isEmpty());
    }
    const auto restored = backup::restoreSet(m_folder, *kept.set);
    // An undamaged set restores exactly keptState, unreadable or missing tiles included.
    if (!shown.damaged()) {
        QVERIFY2(restored, qPrintable(restored ? QString() : restored.error().description));
        QCOMPARE(test::snapshot(m_folder), keptState);
        return;
    }
    QVERIFY(!restored);
    // A damaged set is refused with Damaged, and neither the folder nor the backups change.
    QCOMPARE(restored.error().code(), ErrorCode::Damaged);
    QVERIFY2(restored.error().description.contains(QDir::toNativeSeparators(m_folder)),
             qPrintable(restored.error().description));
    if (harm != Harm::ManifestLost) {
        // --restore goes the same way.
        QCOMPARE(backup::restoreLast(m_folder).error().code(), ErrorCode::Damaged);
    }
    QCOMPARE(test::snapshot(m_folder), folderBefore);
    QCOMPARE(test::snapshot(backupsRoot()), backupsBefore);
}

void TestBackup::pictureOfTheFolderNow()
{
    const auto tileFiles = background::encodeTileSet(pictureNumber(0)).value();
    const QDir dir(m_folder);
    // Tiles 0 to 3 are whole, tile 4 is cut to 1000 bytes, tile 5 is a folder, tile 6 is a link to
    // nothing, and tiles 7 to 11 are never written.
    for (std::size_t i = 0; i < 4; ++i)
        test::writeFile(dir.filePath(tiles()[i].fileName()), *tileFiles[i]);
    test::writeFile(dir.filePath(tiles()[4].fileName()), tileFiles[4]->left(1000));
    QVERIFY(dir.mkdir(tiles()[5].fileName()));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("nowhere")), dir.filePath(tiles()[6].fileName())));

    const auto listed = backup::listedBackgrounds(m_folder).value();
    const backup::BackgroundPicture now = backup::backgroundPicture(listed.at(0));
    using S = backup::TileState;
    // A cut-short file or a folder on the name is Damaged; a link to nothing counts as Missing,
    // like an absent file.
    const TileStates expected{S::Whole,   S::Whole,   S::Whole,   S::Whole,   S::Damaged, S::Damaged,
                              S::Missing, S::Missing, S::Missing, S::Missing, S::Missing, S::Missing};
    for (std::size_t i = 0; i < tiles().size(); ++i)
        QCOMPARE(now.tiles[i], expected[i]);
    QCOMPARE(now.count(S::Whole), 4);
    // (300, 100) lies in tile 1, which covers x 256 to 511 and y 0 to 255 and is whole, so it
    // shows picture 0.
    QCOMPARE(QColor(now.image.pixel(300, 100)), QColor(pictureNumber(0).toImage().pixel(300, 100)));
}

// The stock names on a pack's 732 × 412 grid of 183 × 137 tiles make that grid's picture, shown
// at 800 × 600, in the folder and in the set a save keeps of it.
void TestBackup::pictureOfAPacksGrid()
{
    const QImage pack = test::gradientImage(732, 412, 40);
    const QDir dir(m_folder);
    for (std::size_t i = 0; i < tiles().size(); ++i) {
        const int column = int(i % 4);
        const int row = int(i / 4);
        // The last row is 138 high, so 137 + 137 + 138 = 412 rows and 4 × 183 = 732 columns.
        const QRect cell(column * 183, row * 137, 183, row == 2 ? 138 : 137);
        test::writeFile(dir.filePath(tiles()[i].fileName()),
                        Picture::fromImage(pack.copy(cell)).encodeTga().value());
    }
    // The expected view scales the whole grid to 800 × 600 ignoring aspect; the 30 dB bound allows
    // tiles scaled one by one to differ slightly.
    const QImage expected = pack.scaled(800, 600, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const auto now = backup::backgroundPicture(backup::listedBackgrounds(m_folder).value().at(0));
    QCOMPARE(now.count(backup::TileState::Whole), 12);
    QVERIFY(now.problems.isEmpty());
    QVERIFY2(test::psnr(now.image, expected) > 30,
             qPrintable(QString::number(test::psnr(now.image, expected))));

    QVERIFY(backup::savePicture(pictureNumber(1), {}, m_folder));
    const auto listed = backup::listedBackgrounds(m_folder).value();
    QCOMPARE(listed.size(), 2);
    const auto kept = backup::backgroundPicture(listed.at(1));
    QCOMPARE(kept.count(backup::TileState::Whole), 12);
    QVERIFY(test::psnr(kept.image, expected) > 30);
    // The classic set written over it is shown as it is.
    const auto saved = backup::backgroundPicture(listed.at(0));
    QCOMPARE(saved.count(backup::TileState::Whole), 12);
    // After the save the folder holds picture 1's classic tiles, which must be shown within 40 dB.
    QVERIFY(test::psnr(saved.image, pictureNumber(1).toImage().convertToFormat(QImage::Format_RGB32)) > 40);
}

// Each background of the list is shown as the game would draw it with that background in place:
// Mirelo's HD background where it is (or would be) in force, the classic tiles where it is not.
// The classic tiles now always differ from the HD ones, so the screen tells which were drawn.
void TestBackup::screensOfBackgroundsInAGame()
{
    const QString game = test::makeFakeGame(m_work->filePath(QStringLiteral("library")));
    const QString folder = QDir(game).filePath(QStringLiteral("resource/background"));
    const framing::ScreenShape wide{16, 9};
    // Each listed background must give a 240 × 135 screen for 16:9 within 240 × 180. The blue at
    // its centre tells which picture was drawn. A wrong size makes the list {-1}, which near
    // rejects.
    const auto blueOfScreens = [&] {
        QList<int> blues;
        const auto listed = backup::listedBackgrounds(folder).value();
        for (const backup::ListedBackground &background : listed) {
            const backup::BackgroundScreen shown =
                    backup::backgroundScreen(folder, background, wide, QSize(240, 180));
            if (shown.screen.size() != QSize(240, 135))
                return QList<int>{-1};
            blues.append(qBlue(shown.screen.pixel(120, 67)));
        }
        return blues;
    };
    // The lists must be equally long, and each blue must be within 2 of the centre of the picture
    // numbered at the same place.
    const auto near = [](const QList<int> &blues, const QList<int> &pictures) {
        if (blues.size() != pictures.size())
            return false;
        for (qsizetype i = 0; i < blues.size(); ++i)
            if (qAbs(blues.at(i) - qBlue(pictureNumber(pictures.at(i)).toImage().pixel(400, 300))) > 2)
                return false;
        return true;
    };

    QVERIFY(test::writeTiles(pictureNumber(0), folder));
    backup::SaveChoice hd;
    // A screen size makes this save also write an HD background for 1920 × 1080.
    hd.hdScreen = QSize(1920, 1080);
    QVERIFY(backup::savePicture(pictureNumber(1), {}, folder, hd));
    // These tiles are written outside the backup module, so no set records picture 1's tiles.
    QVERIFY(test::writeTiles(pictureNumber(3), folder));
    // Now: picture 3's tiles under picture 1's HD background. The original has no HD background.
    QList<int> blues = blueOfScreens();
    // Now shows picture 1, drawn from the HD background while it is in force; the original shows
    // picture 0.
    QVERIFY2(near(blues, {1, 0}), qPrintable(QDebug::toString(blues)));

    backup::SaveChoice off;
    off.hdOff = true;
    // This save takes the HD background out and writes picture 2 as classic tiles. The list
    // becomes now (2), original (0), and the new set, which draws picture 1 again.
    QVERIFY(backup::savePicture(pictureNumber(2), {}, folder, off));
    // The set that taking it out kept brings back the HD background: its tiles, layouts and flag.
    blues = blueOfScreens();
    QVERIFY2(near(blues, {2, 0, 1}), qPrintable(QDebug::toString(blues)));
    // The classic tiles are drawn nowhere while the HD background is in force.
    const auto listed = backup::listedBackgrounds(folder).value();
    // Row 2 is that set; with its HD background in force, no classic tile has a place on screen.
    const auto places = backup::backgroundScreen(folder, listed.at(2), wide, QSize(240, 180)).tilePlaces;
    QVERIFY(std::all_of(places.begin(), places.end(), [](const QList<QRectF> &at) { return at.isEmpty(); }));
}

// A kept classic frame made for a 16:9 screen looks as the game's engine draws it there, not
// squeezed into 4:3: Steam's engine stretches the stock layout, Xash3D FWGS covers the screen
// with it. Each tile's place, where its marks go, is where the engine draws it.
void TestBackup::classicScreenKeepsItsShape_data()
{
    QTest::addColumn<QString>("engineFile"); // laid beside valve and cstrike; none for Steam's
    QTest::addColumn<bool>("covers");
    QTest::newRow("Steam's engine stretches") << QString() << false;
    QTest::newRow("Xash3D FWGS covers") << QStringLiteral("xash3d") << true;
}

void TestBackup::classicScreenKeepsItsShape()
{
    QFETCH(QString, engineFile);
    QFETCH(bool, covers);
    const QString game = test::makeFakeGame(m_work->filePath(QStringLiteral("library")));
    // A file beside the game folders makes the installation count as that engine; Steam's engine
    // needs none.
    if (!engineFile.isEmpty())
        test::writeFile(QDir(game).filePath(QStringLiteral("../") + engineFile), "#!/bin/sh\n");
    const QString folder = QDir(game).filePath(QStringLiteral("resource/background"));
    const QImage photo = test::photoLike(1600, 900);
    // Fill framing for 16:9, so the saved tiles hold the photo framed for that shape.
    const framing::Frame frame{framing::Framing::Fill, {16, 9}};
    QVERIFY(backup::savePicture(Picture::fromImage(photo), frame, folder));
    const gameview::GameView view = game::viewOf(game::installationContaining(folder));
    QCOMPARE(view.mainMenu.rule, covers ? gameview::Rule::Cover : gameview::Rule::Stretch);
    // The engine's own drawing of the current tiles on a 1920 × 1080 screen, scaled to 240 × 135,
    // is the reference for the kept entry.
    const QImage fromFiles =
            gameview::composeScreen(view.mainMenu, QSize(1920, 1080), gameview::TileSource::forView(view))
                    .scaled(240, 135, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The next save keeps the photo's tiles: the kept entry shows them as bringing back would.
    QVERIFY(backup::savePicture(pictureNumber(2), {}, folder));

    // The last entry is the photo's set, kept by the save of picture 2.
    const auto listed = backup::listedBackgrounds(folder).value();
    const backup::BackgroundScreen shown =
            backup::backgroundScreen(folder, listed.last(), {16, 9}, QSize(240, 180));
    QCOMPARE(shown.screen.size(), QSize(240, 135));
    QVERIFY2(test::psnr(fromFiles, shown.screen) > 30,
             qPrintable(QString::number(test::psnr(fromFiles, shown.screen))));
    // The screen must also stay near the photo itself, under a looser 20 dB bound.
    QVERIFY(test::psnr(photo.scaled(240, 135, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                       shown.screen) > 20);

    // 800 columns map to 240, a factor of 0.3. Stretch maps 600 rows to 135 (0.225). Cover keeps
    // 0.3, so 600 rows become 180, centred at (135 - 180) / 2 = -22.5.
    const double scaleY = covers ? 0.3 : 0.225;
    const double offsetY = covers ? (135 - 600 * 0.3) / 2 : 0.0;
    for (std::size_t i = 0; i < tiles().size(); ++i) {
        const QRectF area = tiles()[i].area;
        const QRectF expected(area.left() * 0.3, offsetY + area.top() * scaleY, area.width() * 0.3,
                              area.height() * scaleY);
        // Each tile is drawn once, at its expected place within 1e-6.
        QCOMPARE(shown.tilePlaces[i].size(), 1);
        const QRectF place = shown.tilePlaces[i].first();
        QVERIFY2(qAbs(place.left() - expected.left()) < 1e-6 && qAbs(place.top() - expected.top()) < 1e-6 &&
                         qAbs(place.right() - expected.right()) < 1e-6 &&
                         qAbs(place.bottom() - expected.bottom()) < 1e-6,
                 qPrintable(QDebug::toString(place)));
    }
}

// A save of files beside and above the folder (the HD layouts, liblist.gam) is one save: when
// one of them cannot be written, no file anywhere changes and nothing is kept; when all can,
// restoring puts every one back, files that were missing removed again.
void TestBackup::setAcrossFoldersIsAllOrNothing()
{
    const QString game = m_work->filePath(QStringLiteral("cstrike"));
    test::writeFile(QDir(game).filePath(QStringLiteral("liblist.gam")), "game \"CS\"\r\n");
    // This local tiles hides background::tiles for the rest of the test.
    const auto tiles = background::encodeTileSet(pictureNumber(1));
    QVERIFY(tiles);
    background::FileSet files = background::toFileSet(tiles.value());
    // Beside the twelve tiles, an HD tile, the HD layout and a changed liblist.gam reach into the
    // game folder; the layout lands at blocked, as the second save shows.
    files.insert(QStringLiteral("mirelo_hd_1_1.tga"), QByteArray("hd tile"));
    files.insert(background::kHdLayoutPath, QByteArray("layout"));
    files.insert(background::kLiblistPath, QByteArray("game \"CS\"\r\nhd_background \"1\"\r\n"));

    // A folder stands on the layout's name.
    const QString blocked = QDir(game).filePath(QStringLiteral("resource/HD_BackgroundLayout.txt"));
    // A folder on the layout's name makes that one file unwritable.
    QVERIFY(QDir().mkpath(blocked));
    const auto before = test::snapshot(game);
    const auto failed = backup::saveFiles(files, m_folder);
    QVERIFY(!failed);
    QCOMPARE(failed.error().code(), ErrorCode::CannotWrite);
    QVERIFY2(failed.error().description.contains(QDir::toNativeSeparators(blocked)),
             qPrintable(failed.error().description));
    // Nothing under the game folder changes, tiles included, and no set is kept.
    QCOMPARE(test::snapshot(game), before);
    QVERIFY(backup::keptSets(m_folder).value().isEmpty());

    QVERIFY(QDir().rmdir(blocked));
    const auto original = test::snapshot(game);
    QVERIFY(backup::saveFiles(files, m_folder));
    QCOMPARE(test::fileBytes(blocked), QByteArray("layout"));
    const auto sets = backup::keptSets(m_folder);
    QCOMPARE(sets.value().size(), 1);
    // Only liblist.gam existed before, so the set counts no tiles and one other file. Restoring
    // removes every file that was missing and puts liblist.gam back.
    QCOMPARE(sets.value().first().fileCount, 0);
    QCOMPARE(sets.value().first().otherFileCount, 1); // liblist.gam; the rest was missing
    QVERIFY(backup::restoreLast(m_folder));
    QCOMPARE(test::snapshot(game), original);
}

// A kept set is put back only when its list names files a save changes; a list that names any
// other path (a damaged or planted one) makes the set unknown, never restored.
void TestBackup::keptSetsNameOnlyFilesASaveChanges_data()
{
    QTest::addColumn<QByteArray>("manifest");
    QTest::addColumn<bool>("listed");
    // Each manifest line names a path relative to the folder, followed by kept or missing.
    QByteArray twelve;
    for (const auto &tile : tiles())
        twelve += tile.fileName().toLatin1() + " missing\n";
    QTest::newRow("the twelve tiles, as sets were always kept") << twelve << true;
    QTest::newRow("with the HD files") << twelve + "../../liblist.gam kept\nmirelo_hd_2_3.tga missing\n"
                                       << true;
    QTest::newRow("a path out of the game") << twelve + "../../../../etc/passwd kept\n" << false;
    QTest::newRow("another layout") << twelve + "../BackgroundLayout.txt kept\n" << false;
    QTest::newRow("a name twice") << twelve + "800_1_a_loading.tga kept\n" << false;
    // From cstrike/resource/background, ../../gfx_1_1.tga is cstrike/gfx_1_1.tga, still inside the
    // game folder, so it is accepted.
    QTest::newRow("a pack's tiles in cstrike")
            << twelve + "1024_1_1_loading.tga missing\n../../gfx_1_1.tga missing\n../1_1.TGA missing\n"
            << true;
    // Three levels up leaves cstrike, as do the other refused rows below, by .. in the middle,
    // backslashes or a drive.
    QTest::newRow("a pack's tile above cstrike") << twelve + "../../../valve/resource/x.tga missing\n"
                                                 << false;
    QTest::newRow("a pack's tile by a way round") << twelve + "../../gfx/../../../x.tga missing\n" << false;
    QTest::newRow("a pack's tile by Windows' path") << twelve + "..\\..\\..\\x.tga missing\n" << false;
    QTest::newRow("a pack's tile on a drive") << twelve + "C:/x.tga missing\n" << false;
    QTest::newRow("a file of the game that is no tile") << twelve + "../../config.cfg kept\n" << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestBackup::keptSetsNameOnlyFilesASaveChanges()
{
    QFETCH(QByteArray, manifest);
    QFETCH(bool, listed);
    // A hand-made set folder beside those real saves keep, holding planted files that the bad
    // manifests name.
    const QString set = QDir(backup::keptFolderOf(m_folder)).filePath(QStringLiteral("20261213T021500Z"));
    test::writeFile(QDir(set).filePath(QStringLiteral("manifest.txt")), manifest);
    test::writeFile(QDir(set).filePath(QStringLiteral("liblist.gam")), "kept liblist");
    test::writeFile(QDir(set).filePath(QStringLiteral("passwd")), "planted");
    test::writeFile(QDir(set).filePath(QStringLiteral("BackgroundLayout.txt")), "planted");
    test::writeFile(QDir(set).filePath(QStringLiteral("800_1_a_loading.tga")), "kept tile");

    // A set whose manifest names anything else is not listed, so restoreLast finds nothing and the
    // work folder stays unchanged.
    QCOMPARE(backup::keptSets(m_folder).value().size(), listed ? 1 : 0);
    const auto before = test::snapshot(m_work->path());
    const auto restored = backup::restoreLast(m_folder);
    QCOMPARE(bool(restored), listed);
    if (!listed)
        QCOMPARE(test::snapshot(m_work->path()), before);
}

// Two saves into one folder started together, as the window's and mirelo-export's may be: the
// folder ends as one of the two backgrounds whole, and each kept what the folder held before it.
void TestBackup::twoSavesTogetherNeverMix()
{
    QVERIFY(test::writeTiles(pictureNumber(0), m_folder));
    const background::FileSet before = background::readFiles(test::tileNames(), m_folder).value();
    const auto tilesOf = [](int n) {
        return background::toFileSet(background::encodeTileSet(pictureNumber(n)).value());
    };
    // The latch releases both threads together so that the two saves overlap.
    std::latch start(2);
    bool saved[2] = {false, false};
    {
        // jthreads join at the end of this block, before the checks below.
        std::jthread saves[2];
        for (int i = 0; i < 2; ++i) {
            saves[i] = std::jthread([&, i] {
                start.arrive_and_wait();
                saved[i] = bool(backup::savePicture(pictureNumber(i + 1), {}, m_folder));
            });
        }
    }
    QVERIFY(saved[0] && saved[1]);
    const background::FileSet now = background::readFiles(test::tileNames(), m_folder).value();
    QVERIFY(now == tilesOf(1) || now == tilesOf(2));
    // last is the picture of the save that finished last.
    const int last = now == tilesOf(1) ? 1 : 2;
    const auto sets = backup::keptSets(m_folder).value();
    QCOMPARE(sets.size(), 2);
    // The older set holds the starting tiles, kept by the first save. The newer holds the first
    // save's picture, which the second replaced, so nothing mixes.
    QCOMPARE(backup::readKeptFiles(sets.at(1)).value(), before);
    QCOMPARE(backup::readKeptFiles(sets.at(0)).value(), tilesOf(3 - last));
}

void TestBackup::lockOfAnotherSave_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<bool>("holderKilled");
    QTest::newRow("a save under way: a save waits, then says so") << Action::Save << false;
    QTest::newRow("a save under way: a restore waits, then says so") << Action::Restore << false;
    QTest::newRow("left by a save that crashed: a save goes ahead") << Action::Save << true;
    QTest::newRow("left by a save that crashed: a restore goes ahead") << Action::Restore << true;
}

void TestBackup::lockOfAnotherSave()
{
    QFETCH(Action, action);
    QFETCH(bool, holderKilled);
    QVERIFY(test::writeTiles(pictureNumber(0), m_folder));
    const background::FileSet original = background::readFiles(test::tileNames(), m_folder).value();
    QVERIFY(backup::savePicture(pictureNumber(1), {}, m_folder));
    // The lock a save of this folder takes.
    const QString lockFile = backup::saveLockFile(m_folder);
    QVERIFY(!lockFile.isEmpty());

    QProcess holder;
    const auto stopHolder = qScopeGuard([&] {
        holder.kill();
        holder.waitForFinished();
    });
    // The helper named by MIRELO_LOCK_HOLDER takes the lock in another process and prints held
    // once it has it; the test waits up to 30 s for that line.
    holder.start(QStringLiteral(MIRELO_LOCK_HOLDER), {lockFile});
    QVERIFY(holder.waitForReadyRead(30000));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("held"));
    if (holderKilled) {
        holder.kill();
        QVERIFY(holder.waitForFinished());
        // A killed holder leaves the lock file behind, as a crashed save would.
        QVERIFY(QFile::exists(lockFile));
    }
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const auto folderBefore = test::snapshot(m_folder);
    const auto dataBefore = test::snapshot(data);

    Status done = success();
    if (action == Action::Restore)
        done = backup::restoreLast(m_folder);
    else if (const auto saved = backup::savePicture(pictureNumber(2), {}, m_folder); !saved)
        done = saved.error();
    // With the holder gone, the save or restore goes ahead, does its work and removes the lock
    // file.
    if (holderKilled) {
        QVERIFY(done);
        QCOMPARE(background::readFiles(test::tileNames(), m_folder).value(),
                 action == Action::Save
                         ? background::toFileSet(background::encodeTileSet(pictureNumber(2)).value())
                         : original);
        QVERIFY(!QFile::exists(lockFile));
        return;
    }
    // With the holder alive, the action fails with CannotWrite and a message naming the folder,
    // and neither the folder nor the data changes.
    QVERIFY(!done);
    QCOMPARE(done.error().code(), ErrorCode::CannotWrite);
    QVERIFY2(done.error().description.startsWith(QStringLiteral("Another save into \"%1\" is under way")
                                                         .arg(QDir::toNativeSeparators(m_folder))),
             qPrintable(done.error().description));
    QCOMPARE(test::snapshot(m_folder), folderBefore);
    QCOMPARE(test::snapshot(data), dataBefore);
}

QTEST_GUILESS_MAIN(TestBackup)
#include "tst_backup.moc"
