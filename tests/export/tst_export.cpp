/*
 * Runs the built mirelo-export program as a child process, the way a script would, and checks its
 * exit status, its standard output and error text, and the files it leaves on disk. runExporter
 * collects each run into a Run. The expected results come from calling the same library code in
 * this process (tile writing, framing, screen composition, backups and the game menu) on the same
 * picture, and are compared byte for byte or by PSNR. Tests that look for a game first call
 * freshHome, which points HOME at an empty temporary folder, and then build fake installs under
 * steamRoot(). initTestCase must run first, because it sets up the scratch home, the work folder
 * and the shared 800 × 600 picture.
 */
#include "background/tileset.h"
#include "backup/backups.h"
#include "framing/framing.h"
#include "game/game.h"
#include "gamemenu/gamemenu.h"
#include "gameview/gameview.h"
#include "testsupport.h"

#include <QStandardPaths>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace mirelo;

namespace {

// The result of one exporter run, kept as raw bytes so tests can compare output exactly or decode
// it as local 8-bit text.
struct Run
{
    // Stays -1 when the run timed out or did not exit normally, so a check against a real status
    // of 0, 1 or 2 fails instead of passing on partial output.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the real mirelo-export, as a script would.
Run runExporter(const QStringList &arguments, const QString &workingDirectory = QString())
{
    // QProcess hands the child this process's environment by default, so the HOME set by freshHome
    // is the home folder the exporter searches.
    QProcess process;
    process.setProgram(QStringLiteral(MIRELO_EXPORT_BINARY));
    process.setArguments(arguments);
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    process.start();
    Run run;
    // Gives the exporter two minutes. If it hangs or crashes, the Run comes back with exit code -1
    // and empty output, and the test's next comparison reports the failure.
    if (!process.waitForFinished(120'000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    // Both channels are read only after the process has finished. QProcess keeps their data
    // buffered and separate until it is read, so nothing printed is lost.
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// The one line a save or a restore prints on standard output: it names the folder.
void verifySaveLine(const Run &run, const QString &folder)
{
    // Decoded as local 8-bit text, the same encoding the path below is compared in.
    const QString out = QString::fromLocal8Bit(run.out);
    // The output must be exactly one line: one newline, and that newline at the very end.
    QVERIFY2(out.endsWith(QLatin1Char('\n')) && out.count(QLatin1Char('\n')) == 1, qPrintable(out));
    // The folder may be given relative or with redundant parts. The line must quote its absolute,
    // cleaned form with native separators. For example, a working directory of /tmp/w and a folder
    // "out/../out" must appear as "/tmp/w/out".
    const QString named = QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
    QVERIFY2(out.contains(QLatin1Char('"') + named + QLatin1Char('"')), qPrintable(out));
}

// Builds the nested key-value text that holds the game's ScreenWidth and ScreenHeight settings.
// For example, (1680, 1050) yields "ScreenWidth" "1680" "ScreenHeight" "1050". Tests write it to
// .steam/registry.vdf under the fresh home folder.
QByteArray registryVdf(int width, int height)
{
    return QStringLiteral(
                   "\"Registry\" { \"HKCU\" { \"Software\" { \"Valve\" { \"Half-Life\" { \"Settings\" {"
                   " \"ScreenWidth\" \"%1\" \"ScreenHeight\" \"%2\" } } } } } }\n")
            .arg(width)
            .arg(height)
            .toUtf8();
}

// A Windows build of the game from before 2023 in the Wine prefix at prefix: hl.exe beside valve
// (without the HD layout) and cstrike. Returns the cstrike folder.
QString makeWineGame(const QString &prefix)
{
    // The library folder is temporary and is removed when this function returns. The game survives
    // because its whole folder is moved out of it below.
    QTemporaryDir library;
    const QString steamGame = test::makeFakeGame(library.path());
    // The moved game ends up at drive_c/CS inside the prefix, so the Half-Life folder is CS and
    // cstrike lies directly under it.
    const QString halfLife = QDir(prefix).filePath(QStringLiteral("drive_c/CS"));
    // rename does not create missing parent folders, so the prefix's drive_c is made first.
    QDir().mkpath(QFileInfo(halfLife).absolutePath());
    // Moves the folder that holds cstrike and valve in one step. If the move fails, the function
    // returns an empty string, and tests check for that before they use the result.
    if (!QDir().rename(QFileInfo(steamGame).absolutePath(), halfLife))
        return QString();
    // With the HD layout file gone and a stub hl.exe beside valve, the folder has the shape of the
    // older Windows build described above.
    QFile::remove(QDir(halfLife).filePath(QStringLiteral("valve/resource/HD_BackgroundLayout.txt")));
    test::writeFile(QDir(halfLife).filePath(QStringLiteral("hl.exe")), "MZ");
    // Callers get the cstrike folder, as test::makeFakeGame gives for a fresh install.
    return QDir(halfLife).filePath(QStringLiteral("cstrike"));
}

} // namespace

// QtTest runs the private slots in the order they are declared. Each _data slot supplies rows to
// the slot of the same name without the suffix. Every test drives the exporter binary and shares
// the members declared below.
class TestExport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void writesTheSameTilesAsTheCore_data();
    void writesTheSameTilesAsTheCore();
    void answersHelpAndVersion_data();
    void answersHelpAndVersion();
    void refusesWrongUsage_data();
    void refusesWrongUsage();
    void reportsBadPictureOrFolder_data();
    void reportsBadPictureOrFolder();
    void takesNamesStartingWithADashAfterDoubleDash();
    void framesAsAsked_data();
    void framesAsAsked();
    void refusesBadFrameValues_data();
    void refusesBadFrameValues();
    void framesByTheGamesRule_data();
    void framesByTheGamesRule();
    void framesTheZoomedPart_data();
    void framesTheZoomedPart();
    void framesForTheGamesResolution_data();
    void framesForTheGamesResolution();
    void refusesHdForAnOlderEngine();

    // These game-finding tests each begin with freshHome, so only the installs they build
    // themselves can be found.
    void findsTheGameWithNoFolder();
    void refusesWhenNoGameIsFound();
    void listsGames();
    void warnsAndChecks();

    // Backups and restores, pictures given as tile folders, and picture types and damage. These
    // mostly work on explicit folders and need no game.
    void restoresWhatSavesReplaced();
    void takesAFolderOfTilesAsPicture_data();
    void takesAFolderOfTilesAsPicture();
    void restoreWithNothingKept();
    void restoresTheGameWithNoFolder();
    void exportsEveryPictureType_data();
    void exportsEveryPictureType();
    void refusesJpegCutShortAndKeepsTheTiles();
    void damagedJpegs_data();
    void damagedJpegs();

    // HD background and preview tests. Most build a game under a fresh home, because --hd and the
    // preview depend on what the game reads.
    void refusesBadHdValues_data();
    void refusesBadHdValues();
    void hdNeedsAGame();
    void writesTheHdBackgroundAndRestoresTheGame();
    void takesTheHdBackgroundOutAgain();
    void hdScreenShowsTheFramedPicture_data();
    void hdScreenShowsTheFramedPicture();
    void previewsThePlayersScreen_data();
    void previewsThePlayersScreen();
    void previewsTheHdScreen();
    void reportsAPreviewItCannotWrite();

private:
    // A fresh home folder for the exporter, as a new user's would be; nothing of the real one.
    void freshHome();
    // Derived from m_home on every call, so after freshHome it names a folder inside the new home.
    // A path taken before freshHome points into the home folder that was deleted.
    QString steamRoot() const { return QDir(m_home->path()).filePath(QStringLiteral(".local/share/Steam")); }

    // Held by pointer so freshHome can swap in a new temporary folder. The previous one, and
    // everything built in it, is deleted at that moment.
    std::unique_ptr<QTemporaryDir> m_home;
    // Given to test::useTestHome in initTestCase and kept for the whole run.
    QTemporaryDir m_scratch;
    // Holds input pictures and previews shared across tests. Some files made by one row or test
    // are reused by later ones, such as zoomed.png and detail.png.
    QTemporaryDir m_work;
    // The 800 × 600 gradient PNG made in initTestCase. It is the default input for most runs and
    // the source of the cut-short and copied pictures.
    QString m_picture;
};

// Gives the exporter an empty home, with no library root, registry file or prefix. Callers then
// build only what the test needs.
void TestExport::freshHome()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    // qputenv changes this process's environment, which each later QProcess passes on to the
    // exporter.
    qputenv("HOME", QFile::encodeName(m_home->path()));
}

// Runs once before any test. The scratch home is set up before freshHome, and freshHome runs
// before anything reads m_home or steamRoot().
void TestExport::initTestCase()
{
    // The exporter keeps what it replaces in its data folder; this one is ours to throw away.
    QVERIFY(m_scratch.isValid());
    test::useTestHome(m_scratch.path());
    freshHome();
    QVERIFY(m_work.isValid());
    // Checks the binary path compiled in as MIRELO_EXPORT_BINARY, so a missing program fails here
    // with its path instead of as odd exit codes in every test.
    QVERIFY2(QFile::exists(QStringLiteral(MIRELO_EXPORT_BINARY)), MIRELO_EXPORT_BINARY);
    m_picture =
            test::saveImage(test::gradientImage(800, 600), m_work.filePath(QStringLiteral("picture.png")));
}

// Covers a picture already at the tile set's 800 × 600, a larger JPEG and a smaller BMP. The BMP's
// name has spaces and a non-ASCII letter, which must survive being passed as an argument and used
// as a file name.
void TestExport::writesTheSameTilesAsTheCore_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QSize>("size");
    QTest::newRow("800 × 600 PNG") << "exact.png" << QSize(800, 600);
    QTest::newRow("larger JPEG") << "large.jpg" << QSize(2000, 1400);
    QTest::newRow("smaller BMP, name with spaces and accents")
            << QStringLiteral("klein bild ü.bmp") << QSize(320, 200);
}

// The exporter is "Load Image" then "Save to Directory....": the files it writes are those the
// core writes for the same picture, byte for byte.
void TestExport::writesTheSameTilesAsTheCore()
{
    QFETCH(QString, fileName);
    QFETCH(QSize, size);
    const QString picture =
            test::saveImage(test::gradientImage(size.width(), size.height()), m_work.filePath(fileName));
    QTemporaryDir exported, expected;
    QVERIFY(exported.isValid() && expected.isValid());

    // The two-name form, picture then folder, with no options and no game involved.
    const Run run = runExporter({picture, exported.path()});

    QCOMPARE(run.err, QByteArray());
    verifySaveLine(run, exported.path());
    QCOMPARE(run.exitCode, 0);
    // The expected folder is written in this process by the same load and writeTiles calls on the
    // same file, so any byte the exporter adds or changes shows up below.
    const auto loaded = test::loadBackground(picture);
    QVERIFY(loaded);
    QVERIFY(test::writeTiles(loaded.value(), expected.path()));
    QCOMPARE(test::folderEntries(exported.path()), test::folderEntries(expected.path()));
    // Twelve files: the classic tile set and nothing more.
    QCOMPARE(test::folderEntries(exported.path()).size(), 12);
    for (const auto &tile : background::tiles()) {
        const QByteArray bytes = test::fileBytes(QDir(exported.path()).filePath(tile.fileName()));
        // A non-empty check comes first, so two empty files cannot pass as equal.
        QVERIFY(!bytes.isEmpty());
        QVERIFY2(bytes == test::fileBytes(QDir(expected.path()).filePath(tile.fileName())),
                 qPrintable(tile.fileName()));
    }
}

// The last row shows that --help wins over other arguments that would otherwise start an export.
void TestExport::answersHelpAndVersion_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("startOfAnswer");
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << "Usage: mirelo-export";
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << "mirelo-export 0.01\n";
    QTest::newRow("--help among names")
            << QStringList{QStringLiteral("a.png"), QStringLiteral("--help")} << "Usage: mirelo-export";
}

void TestExport::answersHelpAndVersion()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, startOfAnswer);
    // Runs inside m_work, so no relative name can touch anything else. The version row includes
    // its newline, so the whole first line must match.
    const Run run = runExporter(arguments, m_work.path());
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.startsWith(startOfAnswer.toUtf8()), run.out.constData());
    QCOMPARE(run.err, QByteArray());
}

// Each row must be refused as a usage error before anything is read or written.
void TestExport::refusesWrongUsage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("named"); // what the message must name besides --help
    // Most rows only check for the --help hint. The --focus rows also require the message to name
    // both --focus and "--frame fill".
    QTest::newRow("no arguments") << QStringList() << QStringList();
    QTest::newRow("--check with two folders") << QStringList{"--check", "out", "more"} << QStringList();
    QTest::newRow("--list-games with a name") << QStringList{"--list-games", "out"} << QStringList();
    // An option at the end of the line with its value missing, and --game together with a FOLDER,
    // are both refused.
    QTest::newRow("--game without DIR") << QStringList{"picture.png", "--game"} << QStringList();
    QTest::newRow("--game and FOLDER") << QStringList{"--game", "out", "picture.png", "out"} << QStringList();
    QTest::newRow("three names") << QStringList{QStringLiteral("picture.png"), QStringLiteral("out"),
                                                QStringLiteral("more")}
                                 << QStringList();
    QTest::newRow("unknown long option") << QStringList{QStringLiteral("--size=800x600"),
                                                        QStringLiteral("picture.png"), QStringLiteral("out")}
                                         << QStringList();
    QTest::newRow("unknown short option")
            << QStringList{QStringLiteral("-f"), QStringLiteral("picture.png"), QStringLiteral("out")}
            << QStringList();
    QTest::newRow("--restore with two folders")
            << QStringList{QStringLiteral("--restore"), QStringLiteral("out"), QStringLiteral("more")}
            << QStringList();
    // --restore and --backups are two actions, and only one is allowed per run.
    QTest::newRow("two actions") << QStringList{QStringLiteral("--restore"), QStringLiteral("--backups"),
                                                QStringLiteral("out")}
                                 << QStringList();
    // Only fill centres on a point; the message names both options.
    QTest::newRow("--focus without --frame") << QStringList{"--focus", "0.2,0.5", "picture.png", "out"}
                                             << QStringList{"--focus", "--frame fill"};
    QTest::newRow("--focus with --frame fit")
            << QStringList{"--frame=fit", "--focus=0,0", "picture.png", "out"}
            << QStringList{"--focus", "--frame fill"};
    // --preview needs a non-empty FILE. It is also refused together with --check in either order,
    // with three names, and with both --game and a FOLDER.
    QTest::newRow("--preview without FILE") << QStringList{"picture.png", "--preview"} << QStringList();
    QTest::newRow("--preview with an empty FILE")
            << QStringList{"--preview=", "picture.png"} << QStringList();
    QTest::newRow("--preview and --check")
            << QStringList{"--preview", "p.png", "--check", "out"} << QStringList();
    QTest::newRow("--check and --preview")
            << QStringList{"--check", "--preview", "p.png", "out"} << QStringList();
    QTest::newRow("--preview with three names")
            << QStringList{"--preview", "p.png", "picture.png", "out", "more"} << QStringList();
    QTest::newRow("--preview with --game and FOLDER")
            << QStringList{"--preview", "p.png", "--game", "out", "picture.png", "out"} << QStringList();
}

// The "out" folder is made in m_work first, so rows that name it fail because of their usage, not
// because a folder is missing. It stays there for later rows.
void TestExport::refusesWrongUsage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, named);
    QVERIFY(QDir(m_work.path()).mkpath(QStringLiteral("out")));
    // A listing taken before the run, compared after it, shows that a refused usage creates no
    // file or folder in the working directory.
    const QStringList before = test::folderEntries(m_work.path());

    const Run run = runExporter(arguments, m_work.path());

    // Status 2 marks a usage error, as opposed to 1 for a run that failed. Nothing goes to
    // standard output, and standard error points to --help.
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QByteArray());
    QVERIFY(run.err.contains("mirelo-export --help"));
    for (const QString &name : named)
        QVERIFY2(run.err.contains(name.toUtf8()), run.err.constData());
    QCOMPARE(test::folderEntries(m_work.path()), before);
}

void TestExport::reportsBadPictureOrFolder_data()
{
    // "*" selects m_picture in place of a file in the row's scratch folder. This lets rows pair a
    // good picture with a bad folder.
    QTest::addColumn<QString>("picture"); // relative to the scratch folder; "*" is the good picture
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("named"); // what stderr must name, relative to the scratch folder
    QTest::newRow("missing picture") << "missing.png"
                                     << "out"
                                     << "missing.png";
    QTest::newRow("not a picture") << "notes.png"
                                   << "out"
                                   << "notes.png";
    QTest::newRow("cut-short picture") << "cut.png"
                                       << "out"
                                       << "cut.png";
    QTest::newRow("folder as picture") << "out"
                                       << "out"
                                       << "out";
    QTest::newRow("missing folder") << "*"
                                    << "nowhere"
                                    << "nowhere";
    QTest::newRow("file as folder") << "*"
                                    << "notes.png"
                                    << "notes.png";
    // Here a folder named like the tile 800_3_b_loading.tga stands where that tile must be
    // written. The message must name that tile's path, not just the folder.
    QTest::newRow("folder on a tile name") << "*"
                                           << "blocked"
                                           << "blocked/800_3_b_loading.tga";
}

// Each row gets a fresh scratch folder with the same fixtures: an empty "out", the blocking
// folder, notes.png holding text under a picture's extension, and cut.png holding the first third
// of m_picture's bytes. For example, a 3000-byte PNG gives a 1000-byte file.
void TestExport::reportsBadPictureOrFolder()
{
    QFETCH(QString, picture);
    QFETCH(QString, folder);
    QFETCH(QString, named);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QDir dir(scratch.path());
    QVERIFY(dir.mkpath(QStringLiteral("out")));
    QVERIFY(dir.mkpath(QStringLiteral("blocked/800_3_b_loading.tga")));
    QFile notes(dir.filePath(QStringLiteral("notes.png")));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("just some text, not a picture\n");
    notes.close();
    QByteArray png = test::fileBytes(m_picture);
    QFile cut(dir.filePath(QStringLiteral("cut.png")));
    QVERIFY(cut.open(QIODevice::WriteOnly));
    cut.write(png.left(png.size() / 3));
    cut.close();
    // Listed only after all fixtures exist, so the final comparison shows that the failed run
    // added nothing, not even some of the tiles in "out".
    const QStringList before = test::folderEntries(scratch.path());

    const QString picturePath = picture == QLatin1String("*") ? m_picture : dir.filePath(picture);
    const Run run = runExporter({picturePath, dir.filePath(folder)});

    // Status 1 is a runtime failure. The message starts with the error prefix and names the
    // offending path with native separators.
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QByteArray());
    const QString err = QString::fromLocal8Bit(run.err);
    QVERIFY2(err.contains(QDir::toNativeSeparators(dir.filePath(named))), qPrintable(err));
    QVERIFY2(err.startsWith(QLatin1String("mirelo-export: error ")), qPrintable(err));
    QCOMPARE(test::folderEntries(scratch.path()), before);
}

void TestExport::takesNamesStartingWithADashAfterDoubleDash()
{
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    // Both names begin with a dash, so only the "--" that ends the options lets them be read as a
    // picture and a folder.
    QVERIFY(QFile::copy(m_picture, scratch.filePath(QStringLiteral("-picture.png"))));
    QVERIFY(QDir(scratch.path()).mkpath(QStringLiteral("-out")));

    // --quiet keeps standard output silent, for scripts.
    const Run run = runExporter({QStringLiteral("--quiet"), QStringLiteral("--"),
                                 QStringLiteral("-picture.png"), QStringLiteral("-out")},
                                scratch.path());

    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.exitCode, 0);
    // The twelve tiles were written under "-out", so the name was taken as the folder.
    QCOMPARE(QDir(scratch.filePath(QStringLiteral("-out"))).entryList(QDir::Files).size(), 12);

    // Without "--", "-picture.png" is read as an unknown short option, which is a usage error.
    const Run withoutDashes =
            runExporter({QStringLiteral("-picture.png"), QStringLiteral("-out")}, scratch.path());
    QCOMPARE(withoutDashes.exitCode, 2);
}

// A Steam tree in a fresh home folder is found: the tiles land in its game's background folder,
// made when missing, and the stock game gives no warning.
void TestExport::findsTheGameWithNoFolder()
{
    // A fresh home holds only the game built next, so the search can find only that one.
    freshHome();
    const QString game = test::makeFakeGame(steamRoot());
    const QString background = QDir(game).filePath(QStringLiteral("resource/background"));
    // Deleting the background folder shows that the exporter creates it when it is missing.
    QVERIFY(QDir(background).removeRecursively());

    // Only a picture is given, so the folder comes from the game found under the home.
    const Run run = runExporter({m_picture});

    // No warning; one note that the game's resolution is not known, so the frame is for 4:3.
    QCOMPARE(QString::fromLocal8Bit(run.err),
             QStringLiteral("mirelo-export: note: Framed for a 4:3 screen: the resolution the game in \"%1\" "
                            "runs at is not known. --screen W:H names the player's.\n")
                     .arg(QDir::toNativeSeparators(QFileInfo(game).absolutePath())));
    verifySaveLine(run, background);
    QCOMPARE(run.exitCode, 0);
    // All twelve tiles land in the recreated background folder.
    QCOMPARE(QDir(background).entryList(QDir::Files).size(), 12);
}

void TestExport::refusesWhenNoGameIsFound()
{
    // An empty home: there is no library root and no prefix.
    freshHome();
    Run run = runExporter({m_picture});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.startsWith(
                     "mirelo-export: no Counter-Strike installation found. Steam was looked for in:\n"),
             run.err.constData());
    // The message names the folder searched and suggests --game DIR.
    QVERIFY2(run.err.contains(QFile::encodeName(QDir::toNativeSeparators(steamRoot()))), run.err.constData());
    QVERIFY(run.err.contains("--game DIR"));
    // The failed search leaves the home folder exactly as empty as it was.
    QCOMPARE(test::folderEntries(m_home->path()), QStringList());

    const QString first = test::makeFakeGame(steamRoot());
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QString second = test::makeFakeGame(elsewhere.path());
    // The library list names two roots, steamRoot() first and the extra folder second, and each
    // holds a fake game. The order in this file decides which install counts as first.
    test::writeFile(
            QDir(steamRoot()).filePath(QStringLiteral("steamapps/libraryfolders.vdf")),
            QStringLiteral("\"libraryfolders\" { \"0\" { \"path\" \"%1\" } \"1\" { \"path\" \"%2\" } }")
                    .arg(steamRoot(), elsewhere.path())
                    .toUtf8());
    // Of several, the first, and a note names it.
    run = runExporter({m_picture});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(
            QString::fromLocal8Bit(run.err).startsWith(
                    QStringLiteral("mirelo-export: note: Found 2 Counter-Strike installations; this works on "
                                   "the first, \"%1\" (Steam).")
                            .arg(QDir::toNativeSeparators(first))),
            run.err.constData());
    QCOMPARE(QDir(QDir(first).filePath(QStringLiteral("resource/background"))).entryList(QDir::Files).size(),
             12);
    // The first game's tiles are cleared, so its count of zero afterwards shows that the --game
    // runs below wrote only into the second game.
    QVERIFY(QDir(QDir(first).filePath(QStringLiteral("resource/background"))).removeRecursively());
    QVERIFY(QDir(first).mkpath(QStringLiteral("resource/background")));
    QCOMPARE(QDir(QDir(second).filePath(QStringLiteral("resource/background"))).entryList(QDir::Files).size(),
             0);

    // --game picks one, named by its cstrike folder or the Half-Life folder above it.
    for (const QString &named : {second, QFileInfo(second).absolutePath()}) {
        run = runExporter({QStringLiteral("--game"), named, QStringLiteral("--quiet"), m_picture});
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(QDir(QDir(second).filePath(QStringLiteral("resource/background")))
                         .entryList(QDir::Files)
                         .size(),
                 12);
    }
    QCOMPARE(QDir(QDir(first).filePath(QStringLiteral("resource/background"))).entryList(QDir::Files).size(),
             0);
    // The library root holds the game two levels down, so it is neither a cstrike folder nor the
    // folder above one, and it is refused with status 1.
    run = runExporter({QStringLiteral("--game=") + elsewhere.path(), m_picture});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("is no Counter-Strike game folder"), run.err.constData());
}

void TestExport::listsGames()
{
    // With no install, --list-games fails with status 1 and prints nothing on standard output.
    freshHome();
    Run run = runExporter({QStringLiteral("--list-games")});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QByteArray());
    QVERIFY2(run.err.contains("no Counter-Strike installation found"), run.err.constData());

    const QString game = test::makeFakeGame(steamRoot());
    // The library list is left unclosed. The game under steamRoot() itself is still listed, as one
    // tab-separated line of path, kind and resolution, and the resolution reads "unknown" while
    // nothing records one.
    test::writeFile(QDir(steamRoot()).filePath(QStringLiteral("steamapps/libraryfolders.vdf")),
                    "\"libraryfolders\" {");
    run = runExporter({QStringLiteral("--list-games")});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(QString::fromLocal8Bit(run.out),
             QDir::toNativeSeparators(game) + QStringLiteral("\tSteam\tunknown\n"));
    // Each with its kind and the resolution it runs at.
    test::writeFile(QDir(m_home->path()).filePath(QStringLiteral(".steam/registry.vdf")),
                    registryVdf(1680, 1050));
    // The prefix under ~/.wine is listed after the library's game, with its kind naming the
    // prefix. The registry file written just before gives the library's game 1680x1050.
    const QString wine = makeWineGame(QDir(m_home->path()).filePath(QStringLiteral(".wine")));
    run = runExporter({QStringLiteral("--list-games")});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(QString::fromLocal8Bit(run.out),
             QStringLiteral("%1\tSteam\t1680x1050\n%2\tWine (prefix %3)\tunknown\n")
                     .arg(QDir::toNativeSeparators(game), QDir::toNativeSeparators(wine),
                          QDir::toNativeSeparators(QDir(m_home->path()).filePath(QStringLiteral(".wine")))));
    // Standard error must open with a "Skipped" warning, while the listing itself still succeeds.
    QVERIFY2(run.err.startsWith("mirelo-export: warning: Skipped \""), run.err.constData());
}

// Warnings go to stderr after a save and change no exit status; --check writes nothing.
void TestExport::warnsAndChecks()
{
    freshHome();
    const QString game = test::makeFakeGame(steamRoot());
    const QString halfLife = QFileInfo(game).absolutePath();
    const QString layout = QDir(game).filePath(QStringLiteral("resource/BackgroundLayout.txt"));
    // The game's own layout, giving a resolution, and a tile in an addon folder are the two things
    // the later warnings must name.
    test::writeFile(layout, "resolution 640 480\n");
    test::writeFile(
            QDir(halfLife).filePath(QStringLiteral("cstrike_addon/resource/background/800_1_a_loading.tga")),
            "tga");
    // The game's resource folder, one level above the folder the game reads its tiles from.
    const QString other = QDir(game).filePath(QStringLiteral("resource"));

    // --screen is given, so the frame's shape comes from the option and not from the game.
    const Run saved = runExporter({QStringLiteral("--screen"), QStringLiteral("4:3"), m_picture, other});
    QCOMPARE(saved.exitCode, 0);
    const QStringList lines = QString::fromLocal8Bit(saved.err).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Exactly four lines: the note, then three warnings in this order: the wrong folder, the
    // layout file, and the addon folder.
    QCOMPARE(lines.size(), 4);
    // First the game and the engine the check judged by.
    QCOMPARE(lines.at(0),
             QStringLiteral("mirelo-export: note: Checked the game in \"%1\" (Steam) as Half-Life's "
                            "engine draws its menu.")
                     .arg(QDir::toNativeSeparators(halfLife)));
    for (const QString &line : lines.mid(1))
        QVERIFY2(line.startsWith(QLatin1String("mirelo-export: warning: ")), qPrintable(line));
    QVERIFY(lines.at(1).contains(QLatin1String("but this game reads its menu background from")));
    QVERIFY(lines.at(2).contains(QDir::toNativeSeparators(layout)));
    QVERIFY(lines.at(3).contains(
            QDir::toNativeSeparators(QDir(halfLife).filePath(QStringLiteral("cstrike_addon")))));

    const QStringList before = test::folderEntries(halfLife);
    // With no folder, --check checks the found game's own background folder. The wrong-folder
    // warning therefore drops out, and the lines are the note plus the last two warnings of the
    // save.
    const Run checked = runExporter({QStringLiteral("--check")});
    QCOMPARE(checked.exitCode, 0);
    QCOMPARE(checked.out, QByteArray());
    QCOMPARE(QString::fromLocal8Bit(checked.err).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             QStringList{lines.at(0)} + lines.mid(2));
    // Checking the same folder the save wrote to gives exactly the save's standard error.
    QCOMPARE(runExporter({QStringLiteral("--check"), other}).err, saved.err);
    // The listing was taken after the save, so this shows that only the --check runs wrote
    // nothing.
    QCOMPARE(test::folderEntries(halfLife), before);

    // m_work lies in no install, and --check refuses it with status 1.
    const Run notAGame = runExporter({QStringLiteral("--check"), m_work.path()});
    QCOMPARE(notAGame.exitCode, 1);
    QVERIFY2(notAGame.err.contains("lies in no Counter-Strike installation"), notAGame.err.constData());
}

void TestExport::framesAsAsked_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QRect>("crop");   // of the 1920 × 1080 picture
    QTest::addColumn<QRect>("placed"); // the crop's place on a black canvas, before the resize
    QTest::addColumn<QSize>("canvas");
    QTest::newRow("fill on 16:9") << QStringList{"--frame", "fill", "--screen", "16:9"}
                                  << QRect(0, 0, 1920, 1080) << QRect(0, 0, 1920, 1080) << QSize(1920, 1080);
    // Fitting 1920 × 1080 onto 4:3 keeps the full width. The canvas height is 1920 × 3 / 4 = 1440,
    // and the bars are (1440 − 1080) / 2 = 180 pixels each, above and below.
    QTest::newRow("fit on 4:3, the default screen") << QStringList{"--frame=fit"} << QRect(0, 0, 1920, 1080)
                                                    << QRect(0, 180, 1920, 1080) << QSize(1920, 1440);
    // Fill on 4:3 keeps the height and cuts the width to 1080 × 4 / 3 = 1440. A horizontal focus
    // of 1 puts the cut at the right edge, at x = 1920 − 1440 = 480.
    QTest::newRow("fill on 4:3, focus at the right edge")
            << QStringList{"--frame", "fill", "--screen=4:3", "--focus", "1,0.5"} << QRect(480, 0, 1440, 1080)
            << QRect(0, 0, 1440, 1080) << QSize(1440, 1080);
    // The same fill with the default centred focus starts at (1920 − 1440) / 2 = 240. The mode is
    // written in capitals, so the value is matched without regard to case.
    QTest::newRow("fill on 4:3, centred by default")
            << QStringList{"--frame=FILL"} << QRect(240, 0, 1440, 1080) << QRect(0, 0, 1440, 1080)
            << QSize(1440, 1080);
    // Stretch uses the whole picture with no padding, whatever --screen says.
    QTest::newRow("stretch, screen ignored")
            << QStringList{"--frame", "stretch", "--screen", "21:9"} << QRect(0, 0, 1920, 1080)
            << QRect(0, 0, 1920, 1080) << QSize(1920, 1080);
}

// The tiles are those of the core's framing, and those a plain crop-and-resize (or
// pad-and-resize) of the picture gives.
void TestExport::framesAsAsked()
{
    QFETCH(QStringList, options);
    QFETCH(QRect, crop);
    QFETCH(QRect, placed);
    QFETCH(QSize, canvas);
    const QString picture = m_work.filePath(QStringLiteral("framed.jpg"));
    // Saved as a quality-95 JPEG, so the exporter decodes the same file that is loaded below for
    // the reference.
    QVERIFY(test::photoLike(1920, 1080).save(picture, nullptr, 95));
    QTemporaryDir exported;
    QVERIFY(exported.isValid());

    // No game: the options, the picture and a folder.
    const Run run = runExporter(options + QStringList{picture, exported.path()});

    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    // The reference is built by hand: the crop is drawn at its place on a black canvas, and the
    // result is resized to the tile set's 800 × 600 through imaging::Picture.
    QImage padded(canvas, QImage::Format_RGB32);
    padded.fill(Qt::black);
    QPainter(&padded).drawImage(placed.topLeft(),
                                imaging::Picture::load(picture).value().toImage().copy(crop));
    const QImage reference = imaging::Picture::fromImage(padded).resized(QSize(800, 600)).value().toImage();
    // The exporter's result is rebuilt by drawing each tile at its area on one 800 × 600 image.
    QImage saved(800, 600, QImage::Format_RGB32);
    QPainter painter(&saved);
    for (const background::Tile &tile : background::tiles()) {
        const auto written = imaging::Picture::load(QDir(exported.path()).filePath(tile.fileName()));
        QVERIFY(written);
        painter.drawImage(tile.area.topLeft(), written.value().toImage());
    }
    // The painter must end before the image is read, or its last drawing may not be in it yet.
    painter.end();
    const double quality = test::psnr(saved, reference);
    // 35 dB allows for differences in resampling and encoding while still catching a wrong crop or
    // wrong padding.
    QVERIFY2(quality >= 35.0, qPrintable(QStringLiteral("PSNR %1 dB").arg(quality)));
}

void TestExport::framesByTheGamesRule_data()
{
    QTest::addColumn<QByteArray>("mode"); // of cstrike's own layout; empty for a stock install
    QTest::addColumn<QString>("framing");
    QTest::addColumn<QString>("screen");
    QTest::newRow("stock install, fill 16:9") << QByteArray() << "fill"
                                              << "16:9";
    QTest::newRow("cstrike fit layout, fill 16:9") << QByteArray("fit") << "fill"
                                                   << "16:9";
    QTest::newRow("cstrike fit layout, fit 21:9") << QByteArray("fit") << "fit"
                                                  << "21:9";
}

// Saved into a game, the tiles are framed by the rule that game draws its layout with: the
// player's screen, composed from the files written, shows the framed picture.
void TestExport::framesByTheGamesRule()
{
    QFETCH(QByteArray, mode);
    QFETCH(QString, framing);
    QFETCH(QString, screen);
    freshHome();
    const QString game = test::makeFakeGame(steamRoot());
    // The row's mode replaces the word "scaled" in the stock layout text. An empty mode leaves the
    // game without its own layout.
    if (!mode.isEmpty())
        test::writeFile(QDir(game).filePath(QStringLiteral("resource/BackgroundLayout.txt")),
                        QByteArray(test::stockLayout()).replace("scaled", mode));
    // A small picture blown up to 1500 × 1000 has little fine detail, so the comparison reacts to
    // where the picture sits rather than to how it was resampled.
    const QImage source =
            test::photoLike(300, 200).scaled(1500, 1000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QString picture = test::saveImage(source, m_work.filePath(QStringLiteral("by-rule.png")));

    // No folder is given, so the tiles go to the game found and must suit that game's layout rule.
    const Run run =
            runExporter({QStringLiteral("--frame"), framing, QStringLiteral("--screen"), screen, picture});

    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    // The centred focus matches the exporter's default, as no --focus is given.
    const framing::Frame frame{
            *framing::parseFraming(framing), *framing::parseScreenShape(screen), {0.5, 0.5}};
    // The screen is composed from the files the game reads, through its main-menu layout, at a
    // size for the chosen shape.
    const QSize size = gameview::composedScreenSize(frame.screen);
    const QImage composed = gameview::composeScreen(gameview::viewOfFolder(game).mainMenu, size,
                                                    gameview::TileSource::forGame(game));
    const framing::FramedArea area = framing::frameArea(source.size(), frame);
    const QImage expected = test::screenOfArea(source, area.source, area.frame(), size);
    // Both images are compared at a third of their size, by a 30 dB threshold.
    const double quality = test::psnrAtAThird(composed, expected);
    QVERIFY2(quality >= 30.0, qPrintable(QStringLiteral("PSNR %1 dB").arg(quality)));
}

void TestExport::framesTheZoomedPart_data()
{
    QTest::addColumn<QByteArray>("mode"); // of cstrike's own layout; empty for a stock install
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("zoom");
    QTest::addColumn<QString>("focus");
    QTest::newRow("stretch rule, 16:9, zoom 2, centred") << QByteArray() << "16:9"
                                                         << "2"
                                                         << "0.5,0.5";
    QTest::newRow("stretch rule, 4:3, zoom 8, top left") << QByteArray() << "4:3"
                                                         << "8"
                                                         << "0,0";
    QTest::newRow("cover rule, 16:9, zoom 3.5, low right") << QByteArray("fit") << "16:9"
                                                           << "3.5"
                                                           << "0.7,0.8";
    QTest::newRow("cover rule, 21:9, zoom 1.5, left") << QByteArray("fit") << "21:9"
                                                      << "1.5"
                                                      << "0.2,0.5";
}

// The part zoomed into is what the player's screen, composed from the files written, shows: the
// part cut from the whole picture and resized, under either rule of the game.
void TestExport::framesTheZoomedPart()
{
    QFETCH(QByteArray, mode);
    QFETCH(QString, screen);
    QFETCH(QString, zoom);
    QFETCH(QString, focus);
    freshHome();
    const QString game = test::makeFakeGame(steamRoot());
    if (!mode.isEmpty())
        test::writeFile(QDir(game).filePath(QStringLiteral("resource/BackgroundLayout.txt")),
                        QByteArray(test::stockLayout()).replace("scaled", mode));
    const QString picture = m_work.filePath(QStringLiteral("zoomed.png"));
    // Made only when missing, so the rows reuse one 3000 × 2000 picture.
    if (!QFile::exists(picture))
        test::saveImage(test::photoLike(3000, 2000), picture);

    const Run run =
            runExporter({QStringLiteral("--frame"), QStringLiteral("fill"), QStringLiteral("--screen"),
                         screen, QStringLiteral("--zoom"), zoom, QStringLiteral("--focus"), focus, picture});

    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    // Fill is fixed here, as on the command line. The zoom is parsed and set after construction.
    framing::Frame frame{framing::Framing::Fill, *framing::parseScreenShape(screen),
                         *framing::parseFocus(focus)};
    frame.zoom = *framing::parseZoom(zoom);
    const QImage source = imaging::Picture::load(picture).value().toImage();
    const QSize size = gameview::composedScreenSize(frame.screen);
    const QImage composed = gameview::composeScreen(gameview::viewOfFolder(game).mainMenu, size,
                                                    gameview::TileSource::forGame(game));
    const QRect part = framing::frameArea(source.size(), frame).source;
    // The cut part must be no wider than the zoom allows. For example, zoom 2 on 3000 pixels must
    // give fewer than 1502 pixels, and zoom 8 fewer than 377. The 2 absorbs rounding.
    QVERIFY(part.width() < source.width() / frame.zoom + 2);
    // The expected screen is just the cut part stretched to the screen size, the same under both
    // layout rules.
    const QImage expected = source.copy(part).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double quality = test::psnrAtAThird(composed, expected);
    QVERIFY2(quality >= 30.0, qPrintable(QStringLiteral("PSNR %1 dB").arg(quality)));
}

void TestExport::framesForTheGamesResolution_data()
{
    QTest::addColumn<QStringList>("files"); // "path=text", relative to the home folder
    QTest::addColumn<bool>("wineGame");     // a Windows build in ~/Games/cs, named with --game
    QTest::addColumn<QString>("screen");    // the shape framed for
    QTest::addColumn<QString>("says");      // in the note on the screen

    // Only the path and the '='. Each row appends the file's text after it.
    const QString registry = QStringLiteral(".steam/registry.vdf=");
    // Launch options for app 10 that set the width and height. In the row that has both, they win
    // over the registry: 1280 × 1024 gives 5:4 where the registry alone would give 16:10.
    const QString launch =
            QStringLiteral(".local/share/Steam/userdata/7/config/localconfig.vdf=\"UserLocalConfigStore\" { "
                           "\"Software\" { \"Valve\" { \"Steam\" { \"apps\" { \"10\" { \"LaunchOptions\" "
                           "\"-w 1280 -h 1024\" } } } } } }");
    QTest::newRow("registry.vdf 1680 × 1050")
            << QStringList{registry + registryVdf(1680, 1050)} << false << "16:10"
            << "runs at 1680 × 1050";
    QTest::newRow("launch options over the registry")
            << QStringList{registry + registryVdf(1680, 1050), launch} << false << "5:4"
            << "runs at 1280 × 1024 (the launch options";
    // An unclosed registry file is read as giving no resolution, which falls back to 4:3.
    QTest::newRow("a damaged registry.vdf")
            << QStringList{registry + "\"Registry\" { \"HKCU\" {"} << false << "4:3"
            << "is not known";
    QTest::newRow("none at all") << QStringList() << false << "4:3"
                                 << "is not known";
    // Steam's game, found first, runs at 16:10; the game named runs at its prefix's 1024 × 768.
    QTest::newRow("Wine's user.reg, the game named")
            << QStringList{registry + registryVdf(1680, 1050),
                           "Games/cs/user.reg=WINE REGISTRY Version 2\n\n[Software\\\\Valve\\\\Half-Life\\\\"
                           "Settings] 1700000000\n\"ScreenWidth\"=dword:00000400\n"
                           "\"ScreenHeight\"=dword:00000300\n"}
            << true << "4:3"
            << "runs at 1024 × 768";
}

// Without --screen the frame is made for the shape of the resolution the game runs at, else for
// 4:3, and one note says which: the player's screen composed from the files written shows the
// picture framed for it.
void TestExport::framesForTheGamesResolution()
{
    QFETCH(QStringList, files);
    QFETCH(bool, wineGame);
    QFETCH(QString, screen);
    QFETCH(QString, says);
    freshHome();
    const QString steamGame = test::makeFakeGame(steamRoot());
    // Each entry is split at its first '=', so a path must not contain one, while the text may, as
    // the user.reg text does.
    for (const QString &file : std::as_const(files)) {
        const qsizetype equals = file.indexOf(QLatin1Char('='));
        test::writeFile(QDir(m_home->path()).filePath(file.left(equals)), file.mid(equals + 1).toUtf8());
    }
    // The Windows build is made while the library's game still exists. --game is what picks it, so
    // its prefix's resolution applies and not the library's.
    const QString game =
            wineGame ? makeWineGame(QDir(m_home->path()).filePath(QStringLiteral("Games/cs"))) : steamGame;
    QVERIFY(!game.isEmpty());
    const QImage source =
            test::photoLike(300, 200).scaled(1500, 1000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QString picture = test::saveImage(source, m_work.filePath(QStringLiteral("by-resolution.png")));

    QStringList arguments{QStringLiteral("--frame"), QStringLiteral("fill"), picture};
    if (wineGame)
        arguments = QStringList{QStringLiteral("--game"), game} + arguments;
    const Run run = runExporter(arguments);

    QCOMPARE(run.exitCode, 0);
    const QString err = QString::fromLocal8Bit(run.err);
    // The note names the shape framed for and, through the row's words, where that shape came
    // from.
    QVERIFY2(err.contains(QStringLiteral("mirelo-export: note: Framed for a %1 screen: ").arg(screen)) &&
                     err.contains(says),
             qPrintable(err));
    const framing::Frame frame{framing::Framing::Fill, *framing::parseScreenShape(screen), {0.5, 0.5}};
    const QSize size = gameview::composedScreenSize(frame.screen);
    // backup::screenAfterSave composes the screen from the written background folder for that
    // shape.
    const QImage composed = backup::screenAfterSave(
            QDir(game).filePath(QStringLiteral("resource/background")), frame.screen, size);
    const framing::FramedArea area = framing::frameArea(source.size(), frame);
    const QImage expected = test::screenOfArea(source, area.source, area.frame(), size);
    const double quality = test::psnrAtAThird(composed, expected);
    QVERIFY2(quality >= 30.0, qPrintable(QStringLiteral("PSNR %1 dB").arg(quality)));

    // --quiet leaves the note out.
    const Run quiet = runExporter(QStringList{QStringLiteral("--quiet")} + arguments);
    QCOMPARE(quiet.exitCode, 0);
    QVERIFY2(!quiet.err.contains("Framed for"), quiet.err.constData());
}

// An engine from before 2023 draws no HD background: --hd is refused and nothing is written.
void TestExport::refusesHdForAnOlderEngine()
{
    freshHome();
    // Only the prefix's game exists in this home, so the exporter finds it with no --game.
    const QString prefix = QDir(m_home->path()).filePath(QStringLiteral(".wine"));
    const QString game = makeWineGame(prefix);
    QVERIFY(!game.isEmpty());
    // A snapshot of the whole prefix, so any file the refusal touched would show.
    const auto before = test::snapshot(prefix);

    const Run run = runExporter({QStringLiteral("--hd"), QStringLiteral("1920x1080"), m_picture});

    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QByteArray());
    QVERIFY2(run.err.contains("its engine draws none") && run.err.contains("Nothing was written."),
             run.err.constData());
    // The prefix is unchanged and nothing was kept for the background folder, so the refusal came
    // before any backup.
    QCOMPARE(test::snapshot(prefix), before);
    QCOMPARE(test::folderEntries(
                     backup::keptFolderOf(QDir(game).filePath(QStringLiteral("resource/background")))),
             QStringList());
}

void TestExport::refusesBadFrameValues_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("named");
    // The rows cover a zero side, a very wide shape, the wrong separator, a non-number and a
    // negative coordinate, an unknown mode and an empty value.
    QTest::newRow("--screen 0:9") << QStringList{"--screen", "0:9"} << "--screen";
    QTest::newRow("--screen 20:1") << QStringList{"--screen", "20:1"} << "--screen";
    QTest::newRow("--screen=16x9") << QStringList{"--screen=16x9"} << "--screen";
    QTest::newRow("--focus 2,x") << QStringList{"--focus", "2,x"} << "--focus";
    QTest::newRow("--focus=-1,0") << QStringList{"--focus=-1,0"} << "--focus";
    QTest::newRow("--frame crop") << QStringList{"--frame", "crop"} << "--frame";
    QTest::newRow("--frame= empty") << QStringList{"--frame="} << "--frame";
}

void TestExport::refusesBadFrameValues()
{
    QFETCH(QStringList, options);
    QFETCH(QString, named);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    // A valid picture and folder exist in the working directory, so only the option's value can
    // cause the refusal.
    QVERIFY(QDir(scratch.path()).mkpath(QStringLiteral("out")));
    QVERIFY(QFile::copy(m_picture, scratch.filePath(QStringLiteral("picture.png"))));
    const QStringList before = test::folderEntries(scratch.path());

    // Also with the value missing at the end of the line.
    for (const QStringList &arguments :
         {options + QStringList{"picture.png", "out"}, QStringList{"picture.png", "out", named}}) {
        const Run run = runExporter(arguments, scratch.path());
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, QByteArray());
        const QString err = QString::fromLocal8Bit(run.err);
        // The message quotes the option's name in single quotes, and standard error ends in the
        // --help hint.
        QVERIFY2(err.contains(QStringLiteral("'%1'").arg(named)), qPrintable(err));
        QVERIFY(err.contains(QLatin1String("mirelo-export --help")));
        QCOMPARE(test::folderEntries(scratch.path()), before);
    }
}

void TestExport::restoresWhatSavesReplaced()
{
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString folder = scratch.filePath(QStringLiteral("cstrike/resource/background"));
    QVERIFY(QDir().mkpath(folder));
    for (const auto &tile : background::tiles()) {
        QFile file(QDir(folder).filePath(tile.fileName()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("the game's " + tile.fileName().toLatin1());
    }
    // Maps each file in the folder to its bytes, to compare whole folder states.
    const auto state = [&] {
        QMap<QString, QByteArray> files;
        for (const QString &name : test::folderEntries(folder))
            files[name] = test::fileBytes(QDir(folder).filePath(name));
        return files;
    };
    // states[0] is the folder as the game had it. The loop saves three gradients with different
    // third arguments (40, 80 and 120) and records states[1] to states[3].
    QList<QMap<QString, QByteArray>> states{state()};
    for (int n = 1; n <= 3; ++n) {
        const QString picture = test::saveImage(test::gradientImage(800, 600, 40 * n),
                                                scratch.filePath(QStringLiteral("picture%1.png").arg(n)));
        QCOMPARE(runExporter({picture, folder}).exitCode, 0);
        states.append(state());
    }

    // A header naming the folder, then one line per kept set. That makes three, since each of the
    // three saves kept what it replaced.
    const Run listed = runExporter({QStringLiteral("--backups"), folder});
    QCOMPARE(listed.exitCode, 0);
    QCOMPARE(listed.err, QByteArray());
    const QStringList lines = QString::fromLocal8Bit(listed.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);
    QVERIFY2(lines.at(0).contains(QDir::toNativeSeparators(folder)), qPrintable(lines.at(0)));
    // Each line: two spaces, a UTC timestamp, two spaces, then the set's name, captured as a
    // single token.
    const QRegularExpression dated(
            QStringLiteral("^  \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d UTC  (\\S+)  "));
    QStringList names;
    for (const QString &line : lines.mid(1)) {
        const auto match = dated.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        names.append(match.captured(1));
    }
    // The names are sorted in descending order and must equal the listed order, so the newest set
    // comes first.
    QStringList newestFirst = names;
    std::sort(newestFirst.begin(), newestFirst.end(), std::greater<>());
    QCOMPARE(names, newestFirst);
    // The last line, the oldest set, is marked as the original. The first line is not.
    QVERIFY2(lines.at(3).contains(QLatin1String("original")), qPrintable(lines.at(3)));
    QVERIFY2(!lines.at(1).contains(QLatin1String("original")), qPrintable(lines.at(1)));

    // The first --restore brings back states[2], which the third save replaced. The second brings
    // back states[3]: the first restore kept what it replaced, so restoring again undoes it.
    QCOMPARE(runExporter({QStringLiteral("--restore"), folder}).exitCode, 0);
    QCOMPARE(state(), states.at(2));
    QCOMPARE(runExporter({QStringLiteral("--restore"), folder}).exitCode, 0);
    QCOMPARE(state(), states.at(3));
    // --restore-original returns the folder to states[0], prints the same single line as a save,
    // and also accepts "--" before the folder.
    const Run original = runExporter({QStringLiteral("--restore-original"), QStringLiteral("--"), folder});
    QCOMPARE(original.err, QByteArray());
    verifySaveLine(original, folder);
    QCOMPARE(original.exitCode, 0);
    QCOMPARE(state(), states.at(0));
}

void TestExport::takesAFolderOfTilesAsPicture_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::newRow("no framing") << QStringList();
    QTest::newRow("fill on 16:9") << QStringList{"--frame", "fill", "--screen", "16:9"};
    QTest::newRow("fill on 21:9, focus") << QStringList{"--frame=fill", "--screen=21:9", "--focus=0,1"};
    QTest::newRow("screen only") << QStringList{"--screen", "5:4"};
}

// A folder of tiles is the game's frame already: whatever framing is asked for, the tiles
// written are the same files, and framing options given are ignored with a warning.
void TestExport::takesAFolderOfTilesAsPicture()
{
    QFETCH(QStringList, options);
    QTemporaryDir from, to;
    QVERIFY(from.isValid() && to.isValid());
    // The source folder is filled by a plain export of m_picture, giving a full tile set.
    QCOMPARE(runExporter({m_picture, from.path()}).exitCode, 0);

    const Run run = runExporter(options + QStringList{from.path(), to.path()});

    QCOMPARE(run.exitCode, 0);
    verifySaveLine(run, to.path());
    // With no options the run is silent on standard error. With framing options there is exactly
    // one warning, naming the source folder and saying those options do not apply.
    if (options.isEmpty()) {
        QCOMPARE(run.err, QByteArray());
    } else {
        const QString err = QString::fromLocal8Bit(run.err);
        QCOMPARE(err.count(QLatin1Char('\n')), 1);
        QVERIFY2(err.startsWith(QLatin1String("mirelo-export: warning: \"") +
                                QDir::toNativeSeparators(from.path())) &&
                         err.contains(QLatin1String("--frame, --screen and --focus do not apply")),
                 qPrintable(err));
    }
    // The same names, and below, the same bytes for every tile.
    QCOMPARE(test::folderEntries(to.path()), test::folderEntries(from.path()));
    for (const auto &tile : background::tiles())
        QVERIFY2(test::fileBytes(QDir(to.path()).filePath(tile.fileName())) ==
                         test::fileBytes(QDir(from.path()).filePath(tile.fileName())),
                 qPrintable(tile.fileName()));
}

void TestExport::restoreWithNothingKept()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // A single file named like a tile, with text that must survive both attempts.
    QFile tile(folder.filePath(QStringLiteral("800_1_a_loading.tga")));
    QVERIFY(tile.open(QIODevice::WriteOnly));
    tile.write("untouched");
    tile.close();

    // Both restore actions fail with status 1 when nothing has been kept for the folder. Each
    // names the folder and leaves the file as it was.
    for (const QString &option : {QStringLiteral("--restore"), QStringLiteral("--restore-original")}) {
        const Run run = runExporter({option, folder.path()});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QByteArray());
        const QString err = QString::fromLocal8Bit(run.err);
        QVERIFY2(err.contains(QLatin1String("Nothing has been kept")), qPrintable(err));
        QVERIFY2(err.contains(QDir::toNativeSeparators(folder.path())), qPrintable(err));
        // tile.fileName() is the full path, so its last section is the bare name the listing
        // holds.
        QCOMPARE(test::folderEntries(folder.path()),
                 QStringList{tile.fileName().section(QLatin1Char('/'), -1)});
        QCOMPARE(test::fileBytes(tile.fileName()), QByteArray("untouched"));
    }
    // Listing backups for such a folder is no error: it exits 0 and says there is nothing yet.
    const Run listed = runExporter({QStringLiteral("--backups"), folder.path()});
    QCOMPARE(listed.exitCode, 0);
    QVERIFY2(listed.out.contains("nothing yet"), listed.out.constData());
}

// With no FOLDER, the kept backgrounds are those of the game found, as for a save; with no game
// found it says so, and nothing is touched.
void TestExport::restoresTheGameWithNoFolder()
{
    freshHome();
    // Before any game exists, restoring and listing with no folder both fail, each with the
    // no-install message.
    for (const QString &action : {QStringLiteral("--restore"), QStringLiteral("--backups")}) {
        const Run run = runExporter({action});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains("no Counter-Strike installation found"), run.err.constData());
    }

    const QString game = test::makeFakeGame(steamRoot());
    const QString background = QDir(game).filePath(QStringLiteral("resource/background"));
    QCOMPARE(runExporter({m_picture}).exitCode, 0);
    // One tile's bytes after the first save, to tell the two saves apart later.
    const QByteArray first =
            test::fileBytes(QDir(background).filePath(QStringLiteral("800_2_b_loading.tga")));
    const QString other =
            test::saveImage(test::gradientImage(800, 600, 200), m_work.filePath(QStringLiteral("other.png")));
    QCOMPARE(runExporter({other}).exitCode, 0);
    // The second picture is a different gradient, so that tile changed.
    QVERIFY(test::fileBytes(QDir(background).filePath(QStringLiteral("800_2_b_loading.tga"))) != first);

    const Run listed = runExporter({QStringLiteral("--backups")});
    QCOMPARE(listed.exitCode, 0);
    QVERIFY2(listed.out.contains(QFile::encodeName(QDir::toNativeSeparators(background))),
             listed.out.constData());

    // Restoring by --game undoes the second save and brings back the first save's tile.
    const Run restored = runExporter({QStringLiteral("--restore"), QStringLiteral("--game"), game});
    QCOMPARE(restored.exitCode, 0);
    QCOMPARE(test::fileBytes(QDir(background).filePath(QStringLiteral("800_2_b_loading.tga"))), first);

    // --game and a FOLDER together are a usage error for --restore too.
    const Run both = runExporter({QStringLiteral("--restore"), QStringLiteral("--game"), game, background});
    QCOMPARE(both.exitCode, 2);
}

void TestExport::exportsEveryPictureType_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("arguments"); // IN is the PNG picture, OUT the file made
    QTest::addColumn<QString>("fileName");
    // Each row names an encoder found on PATH, its arguments with IN for m_picture and OUT for the
    // file to make, and the output file's name, whose extension is the type under test.
    QTest::newRow("HEIC") << "heif-enc" << QStringList{"-q", "90", "-o", "OUT", "IN"} << "photo.heic";
    // Debian 12's AV1 encoder stops on an assertion with 4:2:0 and 4:4:4 input.
    QTest::newRow("AVIF") << "heif-enc" << QStringList{"-A", "-p", "chroma=422", "-o", "OUT", "IN"}
                          << "photo.avif";
    QTest::newRow("JPEG XL") << "cjxl" << QStringList{"IN", "OUT"} << "photo.jxl";
    QTest::newRow("WebP") << "cwebp" << QStringList{"-quiet", "IN", "-o", "OUT"} << "photo.webp";
    QTest::newRow("GIF") << "gm" << QStringList{"convert", "IN", "OUT"} << "photo.gif";
    // The "jpeg:" prefix makes the converter write a JPEG, although the file is named .jfif.
    QTest::newRow("JPEG named .jfif") << "gm" << QStringList{"convert", "IN", "jpeg:OUT"} << "photo.jfif";
}

// The types beyond the classic eight, made by Debian's own encoders.
void TestExport::exportsEveryPictureType()
{
    QFETCH(QString, tool);
    QFETCH(QStringList, arguments);
    QFETCH(QString, fileName);
    // When the encoder is not installed, the row is skipped instead of failed.
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        QSKIP("the encoder is not installed (scripts/install-deps.sh --tests)");
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString picture = QDir(scratch.path()).filePath(fileName);
    // replaceInStrings replaces substrings, so "jpeg:OUT" keeps its prefix and gets the full path.
    arguments.replaceInStrings(QStringLiteral("IN"), m_picture);
    arguments.replaceInStrings(QStringLiteral("OUT"), picture);
    // The encoder must succeed, so that a failure below belongs to the exporter.
    QCOMPARE(QProcess::execute(program, arguments), 0);
    const QString folder = QDir(scratch.path()).filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(folder));

    const Run run = runExporter({picture, folder});

    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    // No message, status 0 and the twelve tiles, whatever the type.
    QCOMPARE(test::folderEntries(folder).size(), 12);
}

// A JPEG that ends a third of the way through is refused, as a PNG cut short is, and the tiles
// already in the folder stay as they were.
void TestExport::refusesJpegCutShortAndKeepsTheTiles()
{
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QDir dir(scratch.path());
    // A first, whole JPEG, exported before the cut one, so the folder already holds tiles that
    // must survive.
    const QString jpeg =
            test::saveImage(test::gradientImage(800, 600), dir.filePath(QStringLiteral("whole.jpg")));
    const QString folder = dir.filePath(QStringLiteral("out"));
    QVERIFY(dir.mkpath(QStringLiteral("out")));
    QCOMPARE(runExporter({jpeg, folder}).exitCode, 0);
    QFile cut(dir.filePath(QStringLiteral("cut.jpg")));
    QVERIFY(cut.open(QIODevice::WriteOnly));
    const QByteArray bytes = test::fileBytes(jpeg);
    // Only the first third of the JPEG's bytes are kept.
    cut.write(bytes.left(bytes.size() / 3));
    cut.close();
    // The folder's files and bytes, recorded after the good export, for comparison after the
    // failed one.
    QMap<QString, QByteArray> tiles;
    for (const QString &name : test::folderEntries(folder))
        tiles.insert(name, test::fileBytes(QDir(folder).filePath(name)));

    const Run run = runExporter({cut.fileName(), folder});

    QCOMPARE(run.exitCode, 1);
    // A cut-short JPEG is error 5 with status 1.
    QVERIFY2(run.err.startsWith("mirelo-export: error 5: "), run.err.constData());
    QCOMPARE(test::folderEntries(folder), tiles.keys());
    for (auto it = tiles.cbegin(); it != tiles.cend(); ++it)
        QVERIFY2(test::fileBytes(QDir(folder).filePath(it.key())) == it.value(), qPrintable(it.key()));
}

void TestExport::damagedJpegs_data()
{
    // Each row pairs a kind of damage with the expected status and the start of the only line on
    // standard error.
    QTest::addColumn<test::JpegDamage>("damage");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("err"); // how standard error starts
    QTest::newRow("broken marker") << test::JpegDamage::BrokenMarker << 1 << "mirelo-export: error 5: ";
    QTest::newRow("scan dropped") << test::JpegDamage::NoScan << 1 << "mirelo-export: error 5: ";
    // Damage inside the scan data is worked around: status 0 and a warning instead of an error.
    QTest::newRow("marker in the data") << test::JpegDamage::MarkerInData << 0 << "mirelo-export: warning: ";
}

// Damage is error 5 in plain words; damage inside the data that the decoder works around is
// exported, with a warning.
void TestExport::damagedJpegs()
{
    QFETCH(test::JpegDamage, damage);
    QFETCH(int, exitCode);
    QFETCH(QString, err);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString picture = scratch.filePath(QStringLiteral("damaged.jpg"));
    // A 1024 × 768 JPEG carrying the row's damage.
    test::writeFile(picture, test::damagedJpeg(damage, 1024, 768));
    const QString folder = scratch.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(folder));

    const Run run = runExporter({picture, folder});

    QCOMPARE(run.exitCode, exitCode);
    const QString said = QString::fromLocal8Bit(run.err);
    // Exactly one line, starting with the row's prefix and quoting the picture's path.
    QVERIFY2(said.startsWith(err) && said.count(QLatin1Char('\n')) == 1, qPrintable(said));
    QVERIFY2(said.contains(QLatin1Char('"') + QDir::toNativeSeparators(picture) + QLatin1Char('"')),
             qPrintable(said));
    // A refusal says the file is damaged. A decode that worked around the damage says it is
    // damaged in part.
    QVERIFY2(said.contains(exitCode ? QLatin1String(": the file is damaged: ")
                                    : QLatin1String("is damaged in part")),
             qPrintable(said));
    // Refused damage writes no tile. Worked-around damage writes all twelve.
    QCOMPARE(test::folderEntries(folder).size(), exitCode ? 0 : 12);
}

namespace {

// The HD tiles a folder holds, by name.
QStringList hdTileNames(const QString &folder)
{
    // Sorted by name, so two listings compare in a stable order.
    return QDir(folder).entryList({QStringLiteral("mirelo_hd_*")}, QDir::Files, QDir::Name);
}

// The game's info file as written in tests: lines ending in CR LF, with no line end after the
// last. An HD save must append its flag line to exactly these bytes, and --hd off must leave them
// as they were.
const QByteArray kLiblist = "// Valve Game Info file\r\ngame \"Counter-Strike\"\r\nsecure \"1\"";

} // namespace

// Every wrong --hd is a usage error before anything is read or written, a game at hand or not.
void TestExport::refusesBadHdValues_data()
{
    QTest::addColumn<QStringList>("arguments");
    // The rows cover a size below the minimum, one number or three, a fraction, a negative, a
    // shape no screen has, a word, and a missing value.
    QTest::newRow("smaller than 640 x 480") << QStringList{"--hd", "1024x400", "picture.png"};
    QTest::newRow("one number") << QStringList{"--hd", "2560", "picture.png"};
    QTest::newRow("three numbers") << QStringList{"--hd=2560x1440x2", "picture.png"};
    QTest::newRow("not whole") << QStringList{"--hd", "2560.5x1440", "picture.png"};
    QTest::newRow("negative") << QStringList{"--hd", "-2560x1440", "picture.png"};
    QTest::newRow("a shape no screen has") << QStringList{"--hd", "4000x640", "picture.png"};
    QTest::newRow("a word") << QStringList{"--hd", "on", "picture.png"};
    QTest::newRow("no value") << QStringList{"picture.png", "--hd"};
    // A --screen that disagrees with the --hd size is refused, whether it comes before or after
    // it: 4:3 against 2560x1440, and 16:9 against 2560x1080.
    QTest::newRow("--screen disagrees") << QStringList{"--screen", "4:3", "--hd", "2560x1440", "picture.png"};
    QTest::newRow("--screen after it disagrees")
            << QStringList{"--hd", "2560x1080", "--screen=16:9", "picture.png"};
    // --hd does not go with --check, and "off" takes no picture or folder.
    QTest::newRow("with --check") << QStringList{"--hd", "2560x1440", "--check"};
    QTest::newRow("off with a picture and a folder") << QStringList{"--hd", "off", "picture.png", "out"};
}

void TestExport::refusesBadHdValues()
{
    QFETCH(QStringList, arguments);
    freshHome();
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    QVERIFY(QDir(scratch.path()).mkpath(QStringLiteral("out")));
    QVERIFY(QFile::copy(m_picture, scratch.filePath(QStringLiteral("picture.png"))));
    // A game exists, so the refusal cannot come from a missing install.
    const QString game = test::makeFakeGame(steamRoot());
    const QString halfLife = QFileInfo(game).path();
    const auto before = test::snapshot(halfLife);
    const QStringList scratchBefore = test::folderEntries(scratch.path());
    // The data folder's listing is compared before and after, showing that nothing was kept there
    // either.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QStringList dataBefore = test::folderEntries(data);

    const Run run = runExporter(arguments, scratch.path());

    // Every row is a usage error with status 2, and the game, the scratch folder and the data
    // folder stay as they were.
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QByteArray());
    QVERIFY2(run.err.contains("mirelo-export --help"), run.err.constData());
    QCOMPARE(test::snapshot(halfLife), before);
    QCOMPARE(test::folderEntries(scratch.path()), scratchBefore);
    QCOMPARE(test::folderEntries(data), dataBefore);
}

// The HD background goes only into a game: with none found, or a FOLDER in none, nothing is
// written and the exit status is 1.
void TestExport::hdNeedsAGame()
{
    freshHome();
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString folder = scratch.filePath(QStringLiteral("tiles"));
    QVERIFY(QDir().mkpath(folder));

    // No install in the fresh home, so the search itself fails.
    Run run = runExporter({QStringLiteral("--hd"), QStringLiteral("2560x1440"), m_picture});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("no Counter-Strike installation found"), run.err.constData());

    // A FOLDER that lies in no game is refused with a message quoting '--hd', and nothing is
    // written into it.
    run = runExporter({QStringLiteral("--hd"), QStringLiteral("2560x1440"), m_picture, folder});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("'--hd' needs a game"), run.err.constData());
    QCOMPARE(test::folderEntries(scratch.path()), QStringList{QStringLiteral("tiles")});

    // Taking HD out of a plain folder fails as well, and the scratch folder still holds only
    // "tiles".
    run = runExporter({QStringLiteral("--hd"), QStringLiteral("off"), folder});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(test::folderEntries(scratch.path()), QStringList{QStringLiteral("tiles")});

    // The HD preview shows what an HD save would make, so it needs a game as well.
    const QString preview = scratch.filePath(QStringLiteral("preview.png"));
    // With no game, the HD preview fails with the no-install message and writes no preview file.
    run = runExporter({QStringLiteral("--preview"), preview, QStringLiteral("--hd"),
                       QStringLiteral("2560x1440"), m_picture});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("no Counter-Strike installation found"), run.err.constData());
    QCOMPARE(test::folderEntries(scratch.path()), QStringList{QStringLiteral("tiles")});
}

// One save writes the twelve tiles, the HD tiles, both HD layouts and the flag; later saves keep
// the HD background at its resolution; --restore gives back the Half-Life folder byte for byte,
// files that did not exist before removed again.
void TestExport::writesTheHdBackgroundAndRestoresTheGame()
{
    freshHome();
    const QString game = test::makeFakeGame(steamRoot());
    // The game's info file is written, so the HD flag has a file to go into.
    test::writeFile(QDir(game).filePath(QStringLiteral("liblist.gam")), kLiblist);
    const QString halfLife = QFileInfo(game).path();
    const QString background = QDir(game).filePath(QStringLiteral("resource/background"));
    // Snapshots of the whole Half-Life folder and of valve, to prove the later full restore and
    // that valve is never touched.
    const auto before = test::snapshot(halfLife);
    const auto valve = test::snapshot(QDir(halfLife).filePath(QStringLiteral("valve")));

    const QString picture =
            test::saveImage(test::photoLike(1200, 700), m_work.filePath(QStringLiteral("hd.png")));
    // No folder: the found game gets the twelve tiles and the HD background, filled to 2560 ×
    // 1440.
    Run run = runExporter({QStringLiteral("--hd"), QStringLiteral("2560x1440"), QStringLiteral("--frame"),
                           QStringLiteral("fill"), picture});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QCOMPARE(run.err, QByteArray());

    QVERIFY(background::holdsTileSet(background));
    const QStringList names = hdTileNames(background);
    // Tiles of at most 256 pixels: 2560 / 256 = 10 columns, and 1440 / 256 = 5.625, which rounds
    // up to 6 rows, giving 60 tiles.
    QCOMPARE(names.size(), 10 * 6);
    for (const QString &name : names) {
        const QString path = QDir(background).filePath(name);
        const QByteArray bytes = test::fileBytes(path);
        // Uncompressed true colour, 24 bits, rows from the bottom: what the game reads.
        QCOMPARE(bytes.at(2), char(2));
        QCOMPARE(bytes.at(16), char(24));
        QCOMPARE(bytes.at(17) & 0x30, 0);
        const auto tile = imaging::Picture::load(path);
        QVERIFY2(tile && tile.value().size().width() <= 256 && tile.value().size().height() <= 256,
                 qPrintable(name));
    }
    // The last tile, row 6 and column 10, holds what is left: 2560 − 2304 = 256 wide and 1440 −
    // 1280 = 160 high.
    QCOMPARE(imaging::Picture::load(QDir(background).filePath(QStringLiteral("mirelo_hd_6_10.tga")))
                     .value()
                     .size(),
             QSize(2560 - 2304, 1440 - 1280));
    const QByteArray layout =
            test::fileBytes(QDir(game).filePath(QStringLiteral("resource/HD_BackgroundLayout.txt")));
    // The layout opens with the resolution and places each tile by its offset, here the last one
    // at 2304, 1280 with fit. Its lines are tab-separated and end in CR LF.
    QVERIFY(layout.startsWith("resolution\t2560\t1440\r\n"));
    QVERIFY(layout.contains("resource/background/mirelo_hd_6_10.tga\tfit\t2304\t1280\r\n"));
    // The loading layout must be the same bytes as the main one.
    QCOMPARE(test::fileBytes(QDir(game).filePath(QStringLiteral("resource/HD_BackgroundLoadingLayout.txt"))),
             layout);
    // The flag is appended as a new CR LF line after the existing text.
    QCOMPARE(test::fileBytes(QDir(game).filePath(QStringLiteral("liblist.gam"))),
             kLiblist + "\r\nhd_background \"1\"");
    QCOMPARE(test::snapshot(QDir(halfLife).filePath(QStringLiteral("valve"))), valve);

    // A plain save while it is in force writes both sets, the HD one at the resolution in force.
    const auto hdTile = test::fileBytes(QDir(background).filePath(QStringLiteral("mirelo_hd_3_3.tga")));
    // A plain save of a different picture with no --hd. The HD tiles keep the same 60 names and
    // the layout keeps the same bytes, while their content changes.
    run = runExporter({m_picture});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QCOMPARE(hdTileNames(background), names);
    QVERIFY(test::fileBytes(QDir(background).filePath(QStringLiteral("mirelo_hd_3_3.tga"))) != hdTile);
    QVERIFY(test::fileBytes(QDir(game).filePath(QStringLiteral("resource/HD_BackgroundLayout.txt"))) ==
            layout);

    // --restore undoes only the last save, so the HD tile from the --hd save returns.
    QCOMPARE(runExporter({QStringLiteral("--restore")}).exitCode, 0);
    QCOMPARE(test::fileBytes(QDir(background).filePath(QStringLiteral("mirelo_hd_3_3.tga"))), hdTile);
    // --restore-original returns the whole Half-Life folder to its snapshot, removing the files
    // the saves added.
    run = runExporter({QStringLiteral("--restore-original")});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QCOMPARE(test::snapshot(halfLife), before);
}

// --hd off takes the flag line, the HD tiles and layouts out again, kept first; a smaller HD size
// leaves no tile of the larger one behind; --restore puts the HD background back.
void TestExport::takesTheHdBackgroundOutAgain()
{
    freshHome();
    const QString game = test::makeFakeGame(steamRoot());
    test::writeFile(QDir(game).filePath(QStringLiteral("liblist.gam")), kLiblist);
    const QString halfLife = QFileInfo(game).path();
    const QString background = QDir(game).filePath(QStringLiteral("resource/background"));

    // The first HD save names the game by its Half-Life folder.
    QCOMPARE(runExporter({QStringLiteral("--hd=2560x1440"), QStringLiteral("--game"), halfLife, m_picture})
                     .exitCode,
             0);
    // A smaller size given with the background folder: 1920 / 256 = 7.5, rounded up to 8 columns,
    // and 1080 / 256 ≈ 4.2, rounded up to 5 rows, giving 40 tiles. None of the earlier 60 are
    // left.
    Run run = runExporter({QStringLiteral("--hd"), QStringLiteral("1920x1080"), m_picture, background});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QCOMPARE(hdTileNames(background).size(), 8 * 5);
    const auto withHd = test::snapshot(halfLife);

    // --hd off with no folder acts on the found game.
    run = runExporter({QStringLiteral("--hd"), QStringLiteral("off")});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    // One line, as a save gives, naming the folder and how to bring the files back.
    const QByteArray shownFolder = QDir::toNativeSeparators(background).toLocal8Bit();
    QCOMPARE(run.out, "Took Mirelo's HD background out of the game of \"" + shownFolder +
                              "\"; the files it changed are kept: 'mirelo-export --restore \"" + shownFolder +
                              "\"' brings them back.\n");
    // No HD tile, neither layout and no flag line remain, but the twelve classic tiles are still
    // there.
    QCOMPARE(hdTileNames(background), QStringList());
    QVERIFY(!QFile::exists(QDir(game).filePath(QStringLiteral("resource/HD_BackgroundLayout.txt"))));
    QVERIFY(!QFile::exists(QDir(game).filePath(QStringLiteral("resource/HD_BackgroundLoadingLayout.txt"))));
    QCOMPARE(test::fileBytes(QDir(game).filePath(QStringLiteral("liblist.gam"))), kLiblist);
    QVERIFY(background::holdsTileSet(background));

    const auto without = test::snapshot(halfLife);

    // Kept first: --restore puts the HD background back, and again takes it out.
    QCOMPARE(runExporter({QStringLiteral("--restore")}).exitCode, 0);
    QCOMPARE(test::snapshot(halfLife), withHd);
    QCOMPARE(runExporter({QStringLiteral("--restore")}).exitCode, 0);
    QCOMPARE(test::snapshot(halfLife), without);

    // Nothing left to take out: nothing changes, nothing more is kept.
    const Run listed = runExporter({QStringLiteral("--backups")});
    // The listing names a kept set for the HD background's files.
    QVERIFY2(listed.out.contains("files of the HD background"), listed.out.constData());
    // Taking HD out again finds nothing, says so, prints nothing with --quiet, changes no file,
    // and keeps no new set, since the listing is unchanged.
    run = runExporter({QStringLiteral("--hd"), QStringLiteral("off")});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, "The game of \"" + shownFolder +
                              "\" has no HD background of Mirelo's to take out; nothing was changed.\n");
    QCOMPARE(runExporter({QStringLiteral("--hd"), QStringLiteral("off"), QStringLiteral("--quiet")}).out,
             QByteArray());
    QCOMPARE(test::snapshot(halfLife), without);
    QCOMPARE(runExporter({QStringLiteral("--backups")}).out, listed.out);

    // A save now writes the twelve tiles only.
    QCOMPARE(runExporter({m_picture}).exitCode, 0);
    QCOMPARE(hdTileNames(background), QStringList());
    QCOMPARE(test::fileBytes(QDir(game).filePath(QStringLiteral("liblist.gam"))), kLiblist);
}

// After --hd, the screen the game composes from the written files shows the framed picture, and
// keeps fine detail that an 800 × 600 set blown up to the same screen loses.
void TestExport::hdScreenShowsTheFramedPicture_data()
{
    QTest::addColumn<QString>("framing");
    QTest::addColumn<QSize>("screen");
    QTest::newRow("fill 16:9") << "fill" << QSize(2560, 1440);
    QTest::newRow("fit 16:9") << "fit" << QSize(2560, 1440);
    // 2520 × 1080 is 21:9, since 2520 / 1080 = 7 / 3 = 21 / 9.
    QTest::newRow("fill 21:9") << "fill" << QSize(2520, 1080);
    QTest::newRow("fit 21:9") << "fit" << QSize(2520, 1080);
}

void TestExport::hdScreenShowsTheFramedPicture()
{
    QFETCH(QString, framing);
    QFETCH(QSize, screen);
    freshHome();
    const QString game = test::makeFakeGame(steamRoot());
    const QString source = m_work.filePath(QStringLiteral("detail.png"));
    // Made once and shared with previewsTheHdScreen, so runs reuse the same 3000 × 2000 picture.
    if (!QFile::exists(source))
        test::saveImage(test::photoLike(3000, 2000), source);

    // The --hd value is built from the row's size, for example "2560x1440".
    const Run run = runExporter({QStringLiteral("--hd"),
                                 QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()),
                                 QStringLiteral("--frame"), framing, source});
    QVERIFY2(run.exitCode == 0, run.err.constData());

    // The frame's shape is the screen size itself, and the focus is centred, matching the
    // exporter's default.
    const auto frame = framing::Frame{*framing::parseFraming(framing),
                                      framing::ScreenShape{screen.width(), screen.height()},
                                      {0.5, 0.5}};
    const auto decoded = imaging::Picture::load(source);
    QVERIFY(decoded);
    // The wanted image is the picture framed straight to the screen size in this process, with no
    // tiling.
    const auto framed = framing::framePicture(decoded.value(), frame, screen);
    QVERIFY(framed);
    const QImage wanted = framed.value().toImage().convertToFormat(QImage::Format_RGB32);

    // The HD screen is composed through the main-menu layout the game now uses. The classic one is
    // composed from the 800 × 600 set's layout, at the same size.
    const gameview::GameView view = gameview::viewOfFolder(game);
    QVERIFY(view.hdBackground);
    const QImage hd = gameview::composeScreen(view.mainMenu, screen, gameview::TileSource::forGame(game));
    const QImage classic =
            gameview::composeScreen(gameview::layoutInForce(game, gameview::Scene::MainMenu, false), screen,
                                    gameview::TileSource::forGame(game));
    // Shrinks to a third with smooth scaling, so the first comparison judges placement and colour
    // rather than fine detail.
    const auto third = [](const QImage &image) {
        return image.scaled(image.size() / 3, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const double hdThird = test::psnr(third(wanted), third(hd));
    const double classicThird = test::psnr(third(wanted), third(classic));
    const double hdFull = test::psnr(wanted, hd);
    const double classicFull = test::psnr(wanted, classic);
    // Logs all four PSNR values, so the margin between the two sets can be seen when the test
    // runs.
    qInfo("%s %dx%d: HD %.1f dB at a third, %.1f dB whole; 800 x 600 set %.1f dB at a third, %.1f dB whole",
          qPrintable(framing), screen.width(), screen.height(), hdThird, hdFull, classicThird, classicFull);
    QVERIFY2(hdThird >= 30.0, qPrintable(QString::number(hdThird)));
    // Fine detail: the HD screen stays close to the picture at full size, the blown-up set does not.
    QVERIFY2(hdFull >= classicFull + 3.0, qPrintable(QStringLiteral("%1 %2").arg(hdFull).arg(classicFull)));
}

void TestExport::previewsThePlayersScreen_data()
{
    QTest::addColumn<bool>("withGame");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("framing");
    QTest::addColumn<QByteArray>("mode"); // of cstrike's own layout; empty for the stock one

    // A game with its own menu, no game at all with the stock menu, and a game whose layout covers
    // the screen.
    QTest::newRow("the game's own menu on 16:9") << true << "16:9"
                                                 << "fit" << QByteArray();
    QTest::newRow("no game: the stock menu on 4:3") << false << "4:3"
                                                    << "stretch" << QByteArray();
    QTest::newRow("a game whose layout covers the screen") << true << "16:9"
                                                           << "fill" << QByteArray("fit");
}

// The preview is the player's screen with the menu over it, the same picture the display shows
// at that size; no tile is written.
void TestExport::previewsThePlayersScreen()
{
    QFETCH(bool, withGame);
    QFETCH(QString, screen);
    QFETCH(QString, framing);
    QFETCH(QByteArray, mode);
    freshHome();
    // Empty when there is no game, which makes the expected screen use the stock view and menu.
    std::optional<game::Installation> game;
    if (withGame) {
        const QString cstrike = test::makeFakeGame(steamRoot());
        test::addGameMenu(cstrike);
        if (!mode.isEmpty())
            test::writeFile(QDir(cstrike).filePath(QStringLiteral("resource/BackgroundLayout.txt")),
                            QByteArray(test::stockLayout()).replace("scaled", mode));
        game = game::installationAt(cstrike);
    }
    const QString preview = m_work.filePath(QStringLiteral("preview.png"));
    // Any preview left by an earlier row is removed, so the image read below comes from this run.
    QFile::remove(preview);
    // A snapshot of the whole home, the game included, taken before the preview run.
    const QMap<QString, QByteArray> home = test::snapshot(m_home->path());

    const Run run = runExporter({QStringLiteral("--preview"), preview, QStringLiteral("--screen=") + screen,
                                 QStringLiteral("--frame"), framing, m_picture});

    QVERIFY2(run.exitCode == 0, run.err.constData());
    QCOMPARE(run.out, QByteArray());
    // A preview prints nothing on standard output and no message of the exporter's own on standard
    // error.
    QVERIFY2(!run.err.contains("mirelo-export:"), run.err.constData());
    // No tile written, nothing kept: the home folder, the game's included, is as it was.
    QCOMPARE(test::snapshot(m_home->path()), home);
    const framing::Frame frame{
            *framing::parseFraming(framing), *framing::parseScreenShape(screen), {0.5, 0.5}};
    // What a save would write, drawn as that game draws it, the menu over it.
    const auto decoded = framing::loadForFrames(m_picture, {frame}, background::kBackgroundSize);
    QVERIFY(decoded);
    // The screen a save would produce, drawn by this game's view, or by the stock view without a
    // game, at the preview size for the shape.
    auto screenOfSave = backup::screenOfSave(decoded.value(), frame, game::viewOf(game), {},
                                             gamemenu::previewScreenSize(frame.screen));
    QVERIFY(screenOfSave);
    const gamemenu::GameMenu menu =
            game ? gamemenu::readGameMenu(*game, QStringLiteral("english")) : gamemenu::stockMenu();
    // The stock menu is used exactly when there is no game.
    QCOMPARE(menu.stock, !withGame);
    QImage expected = screenOfSave.value().screen;
    gamemenu::drawGameMenu(expected, menu);
    const QImage written = QImage(preview).convertToFormat(QImage::Format_RGB32);
    // The preview is 1920 wide: 1440 high for 4:3 and 1080 for 16:9.
    QCOMPARE(written.size(), QSize(1920, screen == QLatin1String("4:3") ? 1440 : 1080));
    // The preview must equal the expected screen pixel for pixel.
    QCOMPARE(written, expected);
    // Whatever the game's rule, the player sees the part of the picture that the framing chose,
    // in its proportions.
    const framing::FramedArea area = framing::frameArea(QSize(800, 600), frame);
    const QImage shown =
            test::screenOfArea(test::gradientImage(800, 600), area.source, area.frame(), written.size());
    const double likeness = test::psnr(shown, written);
    QVERIFY2(likeness > 25, qPrintable(QStringLiteral("PSNR %1 dB").arg(likeness)));
}

// With --hd the preview is the HD screen, at the size given: the very screen the game composes
// from the files that the same --hd save then writes, with the menu drawn over it; the preview
// itself writes nothing into the game.
void TestExport::previewsTheHdScreen()
{
    freshHome();
    const QString game = test::makeFakeGame(steamRoot());
    test::addGameMenu(game);
    const QString source = m_work.filePath(QStringLiteral("detail.png"));
    if (!QFile::exists(source))
        test::saveImage(test::photoLike(3000, 2000), source);
    const QString preview = m_work.filePath(QStringLiteral("preview-hd.png"));
    QFile::remove(preview);
    // Taken before the preview, so the check after it covers only the preview run.
    const QMap<QString, QByteArray> home = test::snapshot(m_home->path());
    // The same options serve the preview and the later save, so both frame the picture alike.
    const QStringList options{QStringLiteral("--hd"), QStringLiteral("2560x1440"), QStringLiteral("--frame"),
                              QStringLiteral("fill"), QStringLiteral("--focus"),   QStringLiteral("0.3,0.6")};

    const Run run =
            runExporter(QStringList{QStringLiteral("--preview"), preview} + options + QStringList{source});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QCOMPARE(test::snapshot(m_home->path()), home);
    const QImage written = QImage(preview).convertToFormat(QImage::Format_RGB32);
    // The HD preview takes its size from --hd.
    QCOMPARE(written.size(), QSize(2560, 1440));

    // Only now is the real save made, so that its screen can be composed from the files it wrote.
    const Run saved = runExporter(options + QStringList{source});
    QVERIFY2(saved.exitCode == 0, saved.err.constData());
    const gameview::GameView view = gameview::viewOfFolder(game);
    QVERIFY(view.hdBackground);
    // The screen the game composes from those files, with the game's menu drawn over it, must
    // equal the preview pixel for pixel.
    QImage expected =
            gameview::composeScreen(view.mainMenu, QSize(2560, 1440), gameview::TileSource::forGame(game));
    gamemenu::drawGameMenu(expected,
                           gamemenu::readGameMenu(*game::installationAt(game), QStringLiteral("english")));
    QCOMPARE(written, expected);
}

void TestExport::reportsAPreviewItCannotWrite()
{
    freshHome();
    // The preview's parent folder does not exist, so the file cannot be written.
    const QString preview = m_work.filePath(QStringLiteral("no such folder/preview.png"));
    const Run run = runExporter({QStringLiteral("--preview"), preview, m_picture});
    QCOMPARE(run.exitCode, 1);
    // Error 7 with status 1, naming the preview, and no file is left behind.
    QVERIFY2(run.err.contains("mirelo-export: error 7: The preview"), run.err.constData());
    QVERIFY(!QFile::exists(preview));
}

// A GUI application: the preview's menu is drawn here too, to compare, and text needs fonts.
QTEST_MAIN(TestExport)
#include "tst_export.moc"
