/*
 * Exercises the game-locating and layout-checking code end to end inside a throwaway home folder.
 * It covers the VDF reader (parseVdf, readVdfFile) and the search for installations under each
 * known root and its library list (findInstallations). It also covers the mapping of a path to its
 * installation, the background check with its warnings, and the layout repair with its .bak
 * copies. The byte-exact liblist.gam flag edits and the HD resolution cap close it out.
 * initTestCase() puts QStandardPaths into test mode, and init() then points HOME at a fresh
 * QTemporaryDir before every test function, so no test reads or writes the real user's files. Most
 * checks are data-driven: a _data slot fills QTest rows, and the slot of the same stem fetches
 * them and compares the library's answers with expected folders, notes and warning strings.
 */
#include "background/tileset.h"
#include "game/game.h"
#include "game/hdbackground.h"
#include "game/vdf.h"
#include "gameview/liblist.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace mirelo;
using namespace mirelo::game;

namespace {

// A layout that is not the stock one: it declares 1024 by 768 and draws five pack_ tiles, none
// named like the standard tiles. Its fields are tab-separated: path, mode, x, y. Rows in
// checksWhatTheGameShows expect its description to list the first three placements and "2 more",
// and repairKeepsEveryOldLayout uses it as the file that gets backed up.
const QByteArray kForeignLayout = "resolution\t1024\t768\n\n"
                                  "resource/background/pack_1_a.tga\tscaled\t0\t0\n"
                                  "resource/background/pack_1_b.tga\tscaled\t256\t0\n"
                                  "resource/background/pack_1_c.tga\tscaled\t512\t0\n"
                                  "resource/background/pack_1_d.tga\tscaled\t768\t0\n"
                                  "resource/background/pack_2_a.tga\tscaled\t0\t256\n";

using test::makeFakeGame;
using test::writeFile;

// Builds a library list in the nested form: a libraryfolders block with one child block per path,
// keyed by its index from 0, each holding path, an empty label and an apps block with one entry.
QString nested(const QStringList &paths)
{
    QString text = QStringLiteral("\"libraryfolders\"\n{\n");
    for (int i = 0; i < paths.size(); ++i) {
        QString escaped = paths.at(i);
        // Backslashes are doubled before quotes are escaped; in the other order, the backslash put
        // in front of each quote would be doubled as well. Example: D:\Games "x" becomes D:\\Games
        // \"x\".
        escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
                .replace(QLatin1Char('"'), QLatin1String("\\\""));
        // %1 is the index i and %2 the escaped path; the tests only ever compare the game folders
        // and notes that come out, not the apps entries.
        text += QStringLiteral("\t\"%1\"\n\t{\n\t\t\"path\"\t\t\"%2\"\n\t\t\"label\"\t\t\"\"\n"
                               "\t\t\"apps\"\n\t\t{\n\t\t\t\"10\"\t\t\"123\"\n\t\t}\n\t}\n")
                        .arg(i)
                        .arg(escaped);
    }
    // Closes the top block, so the result is a complete list that survivesEveryCutAndFlip can cut
    // short at every byte.
    return text + QStringLiteral("}\n");
}

// Reduces a search to its installations' gameFolder strings in search order, so one QCOMPARE
// checks both which games were found and their order.
QStringList gameFolders(const Search &search)
{
    QStringList folders;
    for (const Installation &installation : search.installations)
        folders.append(installation.gameFolder);
    return folders;
}

} // namespace

// Each private slot is one QtTest function, run in declaration order; a slot ending in _data fills
// the table that the slot of the same stem reads with QFETCH.
class TestGame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void readsVdf_data();
    void readsVdf();
    void refusesOversizedVdf();
    void survivesEveryCutAndFlip();
    void standardLayoutIsTheStockOne();

    void findsNoSteam();
    void findsEachPlatformRoot_data();
    void findsEachPlatformRoot();
    void findsLibrariesInBothForms_data();
    void findsLibrariesInBothForms();
    void countsASymlinkedRootOnce();
    void skipsDamagedLibraryLists_data();
    void skipsDamagedLibraryLists();
    void namesGameFolders();
    void makesTheBackgroundFolder();

    void checksWhatTheGameShows_data();
    void checksWhatTheGameShows();
    void repairKeepsEveryOldLayout();

    void editsLiblistByteForByte_data();
    void editsLiblistByteForByte();
    void notesAnUnusableLiblist_data();
    void notesAnUnusableLiblist();
    void cutsHdResolutionToTheGamesLimit_data();
    void cutsHdResolutionToTheGamesLimit();

private:
    // The temporary folder that init() made HOME; only valid once init() has run for the current
    // test.
    QString home() const { return m_home->path(); }
    // The usual root below home; several tests lay a fake game here so that the search and
    // checkBackground have something to find.
    QString steamRoot() const { return QDir(home()).filePath(QStringLiteral(".local/share/Steam")); }

    // Replaced in every init(); the old QTemporaryDir is then destroyed, and by default it removes
    // its folder, so no test sees the files of the one before.
    std::unique_ptr<QTemporaryDir> m_home;
};

void TestGame::initTestCase()
{
    // In test mode QStandardPaths answers with test-only locations, keeping anything saved through
    // them out of the user's real folders.
    QStandardPaths::setTestModeEnabled(true);
}

// Each test starts in a fresh home folder, as a new user's would be.
void TestGame::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    // Setting HOME moves every home-relative search, including all the platform roots, into the
    // temporary folder; QFile::encodeName gives the path in the local file name encoding.
    qputenv("HOME", QFile::encodeName(m_home->path()));
    // Confirms Qt picks up the new HOME; if it did not, the searches would look in the real home
    // and results would depend on the machine.
    QCOMPARE(QDir::homePath(), m_home->path());
}

void TestGame::readsVdf_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("keys"); // where to look, one key a level
    QTest::addColumn<QString>("value");    // what is found there; empty when the text is refused
    QTest::addColumn<QString>("error");    // part of the reason when refused

    // Keys lead from the root through libraryfolders and entry 1 to its path. The mixed-case rows
    // show the lookup must match keys in any case.
    const QStringList path{"libraryfolders", "1", "path"};
    // Two sibling blocks: the lookup must take the block keyed 1, not the first one, so the value
    // is /b.
    QTest::newRow("nested")
            << QByteArray("\"libraryfolders\" { \"0\" { \"path\" \"/a\" } \"1\" { \"path\" \"/b\" } }")
            << path << "/b" << QString();
    QTest::newRow("escapes") << QByteArray(R"("libraryfolders" { "1" { "path" "D:\\Games \"x\"\\Steam" } })")
                             << path << R"(D:\Games "x"\Steam)" << QString();
    // A backslash followed by neither a backslash nor a quote stays as written, so C:\Steam comes
    // back unchanged; this row also uses the flat form, where entry 1 holds the path itself.
    QTest::newRow("lone backslash kept") << QByteArray(R"("LibraryFolders" { "1" "C:\Steam" })")
                                         << QStringList{"libraryfolders", "1"} << R"(C:\Steam)" << QString();
    // // comments are skipped wherever they fall, including one that holds a quoted key and braces
    // after the last entry.
    QTest::newRow("comments and case") << QByteArray("// written by Steam\n\"LibraryFolders\" // list\n{\n"
                                                     "\t\"1\" { \"PATH\" \"/c\" } // \"1\" { }\n}\n")
                                       << path << "/c" << QString();
    // Unquoted tokens are accepted both as keys and as values.
    QTest::newRow("bare words") << QByteArray("libraryfolders { 1 { path /d } }") << path << "/d"
                                << QString();
    // A bare bracketed token after a value is a platform condition and is dropped, leaving the
    // path /e.
    QTest::newRow("platform condition")
            << QByteArray("\"libraryfolders\" { \"1\" { \"path\" \"/e\" [$WIN32] } }") << path << "/e"
            << QString();
    // Only a bare word is a condition; in quotes it is the next key, even right after an entry.
    QTest::newRow("quoted bracket is a key")
            << QByteArray("\"libraryfolders\" { \"1\" { \"name\" \"x\" \"[$OSX]\" \"/h\" } }")
            << QStringList{"libraryfolders", "1", "[$OSX]"} << "/h" << QString();
    // Here the bare [$OSX] after name's value is a condition, and the quoted "[$OSX]" on the next
    // line is an ordinary key with the value /i, so path still reads /j.
    QTest::newRow("quoted bracket after a condition")
            << QByteArray("\"libraryfolders\" { \"1\" { \"name\" \"x\" [$OSX]\n\"[$OSX]\" \"/i\" "
                          "\"path\" \"/j\" } }")
            << path << "/j" << QString();
    // From here on the value column is empty, which makes readsVdf expect a refusal; the reason
    // names the line where the unclosed string started.
    QTest::newRow("cut short in a string")
            << QByteArray("\"libraryfolders\" { \"1\" { \"path\" \"/mnt/ga") << path << QString()
            << "ends inside a quoted string that starts on line 1";
    QTest::newRow("cut short in a block")
            << QByteArray("\"libraryfolders\"\n{\n\t\"1\"\n\t{\n\t\t\"path\" \"/f\"\n") << path << QString()
            << "the block \"1\" opened on line 4 is closed";
    // A key followed straight by the closing brace has no value.
    QTest::newRow("key without value") << QByteArray("\"libraryfolders\" { \"1\" }") << path << QString()
                                       << "the key \"1\" on line 1 has no value";
    QTest::newRow("stray brace") << QByteArray("\"libraryfolders\" { }\n}\n") << path << QString()
                                 << "line 2 has a \"}\" that closes no block";
    // A block must follow a key; one at the very start has no name.
    QTest::newRow("nameless block") << QByteArray("{ \"1\" \"/g\" }") << path << QString()
                                    << "line 1 opens a block that has no name";
    // The explicit length 21 keeps the NUL and the two bytes after it; built from the plain
    // literal, the array would stop at the NUL.
    QTest::newRow("binary") << QByteArray("\"libraryfolders\"\n{\0\x01\x02", 21) << path << QString()
                            << "line 2 holds binary data";
    // 100000 unclosed nested blocks, far past the 64 the reader allows; the row expects the depth
    // reason and an empty tree, not a crash.
    QByteArray deep;
    for (int i = 0; i < 100'000; ++i)
        deep += "\"k\" { ";
    QTest::newRow("deep nesting") << deep << path << QString() << "nests blocks more than 64 deep";
}

void TestGame::readsVdf()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, keys);
    QFETCH(QString, value);
    QFETCH(QString, error);

    QString why;
    const VdfNode root = parseVdf(text, &why);
    // An empty expected value marks a refusal row: the reason must contain the expected fragment,
    // and a refused text yields a root with no children, not a partial tree.
    if (value.isEmpty()) {
        QVERIFY2(why.contains(error), qPrintable(why));
        QVERIFY(root.children.isEmpty());
        return;
    }
    // A text that parses leaves the reason empty.
    QCOMPARE(why, QString());
    const VdfNode *node = &root;
    for (const QString &key : keys) {
        // child() gives null when no key matches; QVERIFY2 then stops the test and prints the
        // missing key before node is dereferenced.
        node = node->child(key);
        QVERIFY2(node, qPrintable(key));
    }
    QCOMPARE(node->value, value);
}

void TestGame::refusesOversizedVdf()
{
    const QString path = QDir(home()).filePath(QStringLiteral("big.vdf"));
    // A valid list padded with kMaxVdfBytes spaces, so the file is over the limit by exactly its
    // first line; the text would parse, so the refusal comes from size alone.
    QByteArray text = "\"libraryfolders\" { \"1\" { \"path\" \"/x\" } }\n";
    text += QByteArray(kMaxVdfBytes, ' ');
    writeFile(path, text);
    QString why;
    const VdfNode root = readVdfFile(path, &why);
    // The reason names the file in native separators and gives the limit as 1 MiB.
    QCOMPARE(why,
             QStringLiteral("Skipped \"%1\": it is larger than 1 MiB.").arg(QDir::toNativeSeparators(path)));
    QVERIFY(root.children.isEmpty());
}

// Whatever the bytes, the reader answers: a tree or a reason, never a crash or a hang. Every cut
// of a real list, and many random byte changes of it, all with a fixed seed.
void TestGame::survivesEveryCutAndFlip()
{
    // Two libraries, one path with a backslash and quotes, plus a trailing comment, so the cuts
    // fall inside escapes, strings, blocks and a comment.
    const QByteArray list =
            nested({QStringLiteral("/home/a/.local/share/Steam"), QStringLiteral("D:\\Games \"x\"")})
                    .toUtf8() +
            "// end\n";
    // Every prefix from empty to one byte short of the whole. The check is that a parse which
    // gives a reason never also gives a tree; a crash or hang fails the run.
    for (qsizetype cut = 0; cut < list.size(); ++cut) {
        QString why;
        const VdfNode root = parseVdf(list.left(cut), &why);
        QVERIFY(why.isEmpty() || root.children.isEmpty());
    }
    // Seed 9 produces the same 20000 damaged texts on every run, so a failure can be repeated.
    QRandomGenerator random(9);
    // Quote, braces, backslash, slash, space, newline, tab and three plain characters. The
    // explicit length 12 also takes in the literal's terminating NUL, so some flips insert binary
    // data.
    const QByteArray alphabet("\"{}\\/ \n\tab0", 12);
    for (int round = 0; round < 20000; ++round) {
        QByteArray damaged = list;
        // One to four bytes per round, each at a random position and replaced by a random alphabet
        // byte; a position may be hit twice.
        for (int flips = 1 + random.bounded(4); flips > 0; --flips)
            damaged[random.bounded(int(damaged.size()))] = alphabet.at(random.bounded(int(alphabet.size())));
        QString why;
        const VdfNode root = parseVdf(damaged, &why);
        QVERIFY(why.isEmpty() || root.children.isEmpty());
    }
}

void TestGame::standardLayoutIsTheStockOne()
{
    // repairKeepsEveryOldLayout compares repaired files with stockLayout(), so this equality ties
    // what a repair writes to the library's standard layout.
    QCOMPARE(standardLayout(), test::stockLayout());
}

void TestGame::findsNoSteam()
{
    // With an empty home nothing is found and nothing is noted. The search still lists the roots
    // it looked at, each below the temporary home and in native separators.
    const Search search = findInstallations();
    QVERIFY(search.installations.isEmpty());
    QVERIFY(search.notes.isEmpty());
    QVERIFY(!search.steamRoots.isEmpty());
    for (const QString &root : search.steamRoots)
        QVERIFY2(root.startsWith(QDir::toNativeSeparators(home())), qPrintable(root));
}

void TestGame::findsEachPlatformRoot_data()
{
    // One row per root the search knows below home: the usual one, the older link, and the Flatpak
    // and Snap sandboxes.
    QTest::addColumn<QString>("root");
    QTest::newRow("usual") << ".local/share/Steam";
    QTest::newRow("older link") << ".steam/steam";
    QTest::newRow("Flatpak") << ".var/app/com.valvesoftware.Steam/.local/share/Steam";
    QTest::newRow("Snap") << "snap/steam/common/.local/share/Steam";
}

void TestGame::findsEachPlatformRoot()
{
    QFETCH(QString, root);
    // makeFakeGame lays a game under the given root and returns its game folder; the search must
    // find exactly that game, whichever root holds it.
    const QString game = makeFakeGame(QDir(home()).filePath(root));
    const Search search = findInstallations();
    QCOMPARE(gameFolders(search), QStringList{game});
    // The background folder is resource/background inside the game folder.
    QCOMPARE(search.installations.first().backgroundFolder(),
             QDir(game).filePath(QStringLiteral("resource/background")));
}

void TestGame::findsLibrariesInBothForms_data()
{
    // The two shapes of the library list: nested blocks each with a path key, and the flat form
    // where each numbered key holds a path directly.
    QTest::addColumn<bool>("flat");
    QTest::newRow("nested form") << false;
    QTest::newRow("flat form") << true;
}

// The root comes first, then the libraries in the list's order, one of them under a name that
// needs escapes; a library listed twice, or the root listed again, counts once.
void TestGame::findsLibrariesInBothForms()
{
    QFETCH(bool, flat);
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    // A folder name with quotes and a backslash, so the list must escape it and the reader must
    // undo the escapes.
    const QString second = QDir(elsewhere.path()).filePath(QStringLiteral("my \"games\" \\ lib"));
    const QString third = QDir(elsewhere.path()).filePath(QStringLiteral("third"));
    // A listed folder with no game in it must add no installation and no note.
    const QString empty = QDir(elsewhere.path()).filePath(QStringLiteral("no game here"));
    QVERIFY(QDir().mkpath(empty));
    const QString rootGame = makeFakeGame(steamRoot());
    const QString secondGame = makeFakeGame(second);
    const QString thirdGame = makeFakeGame(third);
    // Listed order: the root again, third, the empty folder, second, third again. Dropping the
    // repeats and the empty folder leaves rootGame, thirdGame, secondGame.
    const QStringList listed{steamRoot(), third, empty, second, third};

    QString text;
    if (flat) {
        // The flat form also carries unrelated keys whose values are not paths; the expected
        // result shows they are not taken as libraries.
        text = QStringLiteral("\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\t\"1634050000\"\n"
                              "\t\"ContentStatsID\"\t\t\"-123\"\n");
        // Starts at 1, so the flat list leaves out the root; the nested list names it as entry 0.
        for (int i = 1; i < listed.size(); ++i) {
            QString escaped = listed.at(i);
            escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
                    .replace(QLatin1Char('"'), QLatin1String("\\\""));
            text += QStringLiteral("\t\"%1\"\t\t\"%2\"\n").arg(i).arg(escaped);
        }
        text += QStringLiteral("}\n");
    } else {
        text = nested(listed);
    }
    // The list sits at steamapps/libraryfolders.vdf under the root, the place the search reads it
    // from.
    writeFile(QDir(steamRoot()).filePath(QStringLiteral("steamapps/libraryfolders.vdf")), text.toUtf8());

    const Search search = findInstallations();
    QCOMPARE(search.notes, QStringList());
    QCOMPARE(gameFolders(search), QStringList({rootGame, thirdGame, secondGame}));
}

void TestGame::countsASymlinkedRootOnce()
{
    // The root is reached three ways: directly, through the .steam/steam link, and through
    // .steam/root named in its own library list; the search must still find only one game.
    const QString game = makeFakeGame(steamRoot());
    QVERIFY(QDir(home()).mkpath(QStringLiteral(".steam")));
    // .steam/steam is also one of the roots findsEachPlatformRoot searches, so this link is seen
    // by the search itself, not just through the list.
    QVERIFY(QFile::link(steamRoot(), QDir(home()).filePath(QStringLiteral(".steam/steam"))));
    QVERIFY(QFile::link(steamRoot(), QDir(home()).filePath(QStringLiteral(".steam/root"))));
    writeFile(QDir(steamRoot()).filePath(QStringLiteral("steamapps/libraryfolders.vdf")),
              nested({QDir(home()).filePath(QStringLiteral(".steam/root"))}).toUtf8());

    const Search search = findInstallations();
    QCOMPARE(gameFolders(search), QStringList{game});
}

void TestGame::skipsDamagedLibraryLists_data()
{
    // Each row is a list the search must skip; reason is the part of the note that follows the
    // file name.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("reason");
    QTest::newRow("cut short") << QByteArray("\"libraryfolders\"\n{\n\t\"1\"\n\t{\n\t\t\"path\"\t\"/mnt/ga")
                               << "it ends inside a quoted string that starts on line 5.";
    QTest::newRow("damaged") << QByteArray("\"libraryfolders\" { \"1\" { \"path\" \"/x\" } } }")
                             << "line 1 has a \"}\" that closes no block.";
    // One byte over the limit, with only newlines in it.
    QTest::newRow("oversized") << QByteArray(kMaxVdfBytes + 1, '\n') << "it is larger than 1 MiB.";
    // Readable, but without a libraryfolders block, which the search also skips with a note.
    QTest::newRow("no list") << QByteArray("\"config\" { }") << "it holds no \"libraryfolders\" block.";
}

// A library list that cannot be read costs its libraries only: the root is still searched.
void TestGame::skipsDamagedLibraryLists()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, reason);
    const QString game = makeFakeGame(steamRoot());
    const QString list = QDir(steamRoot()).filePath(QStringLiteral("steamapps/libraryfolders.vdf"));
    writeFile(list, text);

    const Search search = findInstallations();
    // The root's game is found in spite of the broken list, and there is exactly one note, naming
    // the list in native separators.
    QCOMPARE(gameFolders(search), QStringList{game});
    QCOMPARE(search.notes,
             QStringList{QStringLiteral("Skipped \"%1\": %2").arg(QDir::toNativeSeparators(list), reason)});
}

void TestGame::namesGameFolders()
{
    QTemporaryDir copy;
    QVERIFY(copy.isValid());
    const QString game = makeFakeGame(copy.path());
    // The parent of the game folder; the paths below are built from it.
    const QString halfLife = QFileInfo(game).absolutePath();

    // installationAt takes either the game folder or its parent, and gives the game folder for
    // both.
    QCOMPARE(installationAt(game)->gameFolder, game);
    QCOMPARE(installationAt(halfLife)->gameFolder, game);
    // valve under the parent, the temporary folder above the parent and a missing folder all give
    // no installation.
    QVERIFY(!installationAt(QDir(halfLife).filePath(QStringLiteral("valve"))));
    QVERIFY(!installationAt(copy.path()));
    QVERIFY(!installationAt(QDir(copy.path()).filePath(QStringLiteral("missing"))));

    // Each folder is made, then must map back to the same game: places inside the game itself,
    // inside an add-on folder named after it, and inside valve.
    for (const QString inside : {"cstrike/resource/background", "cstrike/resource",
                                 "cstrike_addon/resource/background", "valve/resource/background"}) {
        QVERIFY(QDir(halfLife).mkpath(inside));
        const auto found = installationContaining(QDir(halfLife).filePath(inside));
        QVERIFY2(found && found->gameFolder == game, qPrintable(inside));
    }
    // pictures, though inside the parent, maps to no game, and neither does the temporary folder
    // above the parent.
    QVERIFY(QDir(halfLife).mkpath(QStringLiteral("pictures")));
    QVERIFY(!installationContaining(QDir(halfLife).filePath(QStringLiteral("pictures"))));
    QVERIFY(!installationContaining(copy.path()));
}

void TestGame::makesTheBackgroundFolder()
{
    QTemporaryDir copy;
    QVERIFY(copy.isValid());
    // makeBackgroundFolder returns an empty string when it succeeds and a message when it cannot.
    const Installation game{makeFakeGame(copy.path())};
    // Removes the background folder so makeBackgroundFolder has to create it.
    QVERIFY(QDir(game.backgroundFolder()).removeRecursively());
    QCOMPARE(makeBackgroundFolder(game), QString());
    QVERIFY(QFileInfo(game.backgroundFolder()).isDir());

    QVERIFY(QDir(game.backgroundFolder()).removeRecursively());
    // A plain file at the folder's path blocks creation; the message names the path in native
    // separators.
    writeFile(game.backgroundFolder(), "in the way");
    QCOMPARE(makeBackgroundFolder(game),
             QStringLiteral("Cannot create the folder \"%1\": a file of that name is in the way.")
                     .arg(QDir::toNativeSeparators(game.backgroundFolder())));
}

void TestGame::checksWhatTheGameShows_data()
{
    // Files laid into Half-Life before the check, relative to it; "-" removes the file, "+" makes
    // a folder of that name.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QByteArray>("content"); // of every file laid
    QTest::addColumn<QString>("savedInto");  // relative to Half-Life
    // The warnings, with %H for the Half-Life folder and native separators.
    QTest::addColumn<QStringList>("warnings");
    // Layout files the check should offer to repair, relative to the parent; in these rows a
    // layout in valve never appears here.
    QTest::addColumn<QStringList>("repairable");

    // The folder most rows save into, the game's own background folder.
    const QString bg = QStringLiteral("cstrike/resource/background");
    // How the check describes kForeignLayout: its resolution against 800 × 600, then its first
    // three placements and a count of the rest, five tiles making "2 more".
    const QString foreignSays = QStringLiteral(
            "it is laid out for 1024 × 768, not 800 × 600; it draws resource/background/pack_1_a.tga "
            "at 0 0, resource/background/pack_1_b.tga at 256 0, resource/background/pack_1_c.tga at "
            "512 0 and 2 more instead.");

    // A layout in cstrike that is no grid a save fills says why.
    const QString noGrid =
            QStringLiteral(" Mirelo cannot fill its layout: no tile covers its place at 256 256.");

    // A fresh game with nothing laid gives no warnings and nothing to repair.
    QTest::newRow("stock game") << QStringList() << QByteArray() << bg << QStringList() << QStringList();
    // The stock grid written with spaces, fit mode, one backslash path and one upper-case path
    // still draws the saved tiles at their places, so the check expects no warning.
    QTest::newRow("standard layout in cstrike")
            << QStringList{"cstrike/resource/BackgroundLayout.txt"}
            << QByteArray("resolution 800 600\n"
                          "resource\\background\\800_1_a_loading.tga fit 0 "
                          "0\nresource/background/800_1_b_loading.tga fit 256 0\n"
                          "resource/background/800_1_c_loading.tga fit 512 "
                          "0\nresource/background/800_1_d_loading.tga fit 768 0\n"
                          "resource/background/800_2_a_loading.tga fit 0 "
                          "256\nresource/background/800_2_b_loading.tga fit 256 256\n"
                          "resource/background/800_2_c_loading.tga fit 512 "
                          "256\nresource/background/800_2_d_loading.tga fit 768 256\n"
                          "RESOURCE/BACKGROUND/800_3_A_LOADING.TGA fit 0 "
                          "512\nresource/background/800_3_b_loading.tga fit 256 512\n"
                          "resource/background/800_3_c_loading.tga fit 512 "
                          "512\nresource/background/800_3_d_loading.tga fit 768 512\n")
            << bg << QStringList() << QStringList();
    // Each warning says first what the player will see, then why.
    const QString mainOnly =
            QStringLiteral("The main menu will not show the new background; the loading screen will. ");
    const QString loadingOnly =
            QStringLiteral("The loading screen will not show the new background; the main menu will. ");
    // %H is filled in by the test and %1 by arg with the layout's file name; rows with a layout in
    // valve end with this note instead of noGrid and offer nothing to repair.
    const QString valveNote =
            QStringLiteral(" Mirelo never changes the files in valve; a standard layout saved as "
                           "\"%H/cstrike/resource/%1\" would be read in its place.");
    // A foreign menu layout in cstrike: the warning says what the main menu shows, why, and why
    // the grid cannot be filled, and the file is offered for repair.
    QTest::newRow("foreign layout in cstrike")
            << QStringList{"cstrike/resource/BackgroundLayout.txt"} << kForeignLayout << bg
            << QStringList{mainOnly +
                           "Its layout \"%H/cstrike/resource/BackgroundLayout.txt\" does not draw the "
                           "saved tiles at their places: " +
                           foreignSays + noGrid}
            << QStringList{"cstrike/resource/BackgroundLayout.txt"};
    // File names in another case are still found, and each layout gets its own warning; with both
    // screens affected, neither warning claims the other screen will work.
    QTest::newRow("foreign layouts, names in another case")
            << QStringList{"cstrike/resource/backgroundlayout.txt",
                           "cstrike/resource/BACKGROUNDLOADINGLAYOUT.TXT"}
            << kForeignLayout << bg
            << QStringList{"The main menu will not show the new background. Its layout "
                           "\"%H/cstrike/resource/backgroundlayout.txt\" does not draw the saved tiles at "
                           "their "
                           "places: " +
                                   foreignSays + noGrid,
                           "The loading screen will not show the new background. Its layout "
                           "\"%H/cstrike/resource/BACKGROUNDLOADINGLAYOUT.TXT\" does not draw the saved "
                           "tiles at "
                           "their places: " +
                                   foreignSays + noGrid}
            << QStringList{"cstrike/resource/backgroundlayout.txt",
                           "cstrike/resource/BACKGROUNDLOADINGLAYOUT.TXT"};
    // A foreign loading layout in valve warns but is never repairable; the valve note says where a
    // cstrike layout would be read instead.
    QTest::newRow("foreign layout in valve")
            << QStringList{"valve/resource/BackgroundLoadingLayout.txt"} << kForeignLayout << bg
            << QStringList{loadingOnly +
                           "Its layout \"%H/valve/resource/BackgroundLoadingLayout.txt\" does not "
                           "draw the saved tiles at their places: " +
                           foreignSays + valveNote.arg("BackgroundLoadingLayout.txt")}
            << QStringList();
    // The stock layout with one tile moved from y 512 to 500; the pattern matches the stock text's
    // tabs and scaled mode exactly.
    QByteArray shifted = test::stockLayout();
    shifted.replace("800_3_d_loading.tga\tscaled\t768\t512", "800_3_d_loading.tga\tscaled\t768\t500");
    // Only the moved tile is reported, and the grid cannot be filled because no tile covers the
    // place at 0 500.
    QTest::newRow("one tile out of place")
            << QStringList{"cstrike/resource/BackgroundLayout.txt"} << shifted << bg
            << QStringList{mainOnly +
                           "Its layout \"%H/cstrike/resource/BackgroundLayout.txt\" does not draw the "
                           "saved tiles at their places: it draws "
                           "resource/background/800_3_d_loading.tga at 768 500 instead. Mirelo cannot fill "
                           "its "
                           "layout: no tile covers its place at 0 500."}
            << QStringList{"cstrike/resource/BackgroundLayout.txt"};
    // The 800_2_b line is removed with its CRLF, leaving eleven tiles; the pattern must match the
    // stock text byte for byte, or nothing would be removed.
    QByteArray eleven = test::stockLayout();
    eleven.replace("resource/background/800_2_b_loading.tga\tscaled\t256\t256\r\n", "");
    // The missing tile is named by its file name alone.
    QTest::newRow("one tile left out")
            << QStringList{"valve/resource/BackgroundLayout.txt"} << eleven << bg
            << QStringList{mainOnly +
                           "Its layout \"%H/valve/resource/BackgroundLayout.txt\" does not draw the "
                           "saved tiles at their places: it leaves out 800_2_b_loading.tga." +
                           valveNote.arg("BackgroundLayout.txt")}
            << QStringList();
    // A layout holding only a newline: no tiles and no resolution.
    QTest::newRow("empty layout")
            << QStringList{"cstrike/resource/BackgroundLayout.txt"} << QByteArray("\n") << bg
            << QStringList{mainOnly +
                           "Its layout \"%H/cstrike/resource/BackgroundLayout.txt\" does not draw the "
                           "saved tiles at their places: it draws no tiles at all. Mirelo cannot fill its "
                           "layout: it gives no usable resolution, or more than one."}
            << QStringList{"cstrike/resource/BackgroundLayout.txt"};
    // + makes a folder where the loading layout would be; a layout that cannot be read only gets
    // "may not", and it is not offered for repair.
    QTest::newRow("layout that cannot be read")
            << QStringList{"+cstrike/resource/BackgroundLoadingLayout.txt"} << QByteArray() << bg
            << QStringList{"The loading screen may not show the new background; the main menu will. Its "
                           "layout "
                           "\"%H/cstrike/resource/BackgroundLoadingLayout.txt\" cannot be read (it is a "
                           "folder)."}
            << QStringList();
    // - removes the valve menu layout makeFakeGame lays, so neither cstrike nor valve has one.
    QTest::newRow("no layout anywhere")
            << QStringList{"-valve/resource/BackgroundLayout.txt"} << QByteArray() << bg
            << QStringList{"The main menu may not show the new background; the loading screen will. The game "
                           "has "
                           "no layout for it: neither \"%H/cstrike/resource/BackgroundLayout.txt\" nor "
                           "\"%H/valve/resource/BackgroundLayout.txt\" exists."}
            << QStringList();
    // liblist.gam turns hd_background on while cstrike has no HD layouts, so valve's HD layouts
    // are checked, the HD warning comes first, and hdFromValve is set.
    QTest::newRow("hd_background \"1\" with high-resolution layouts")
            << QStringList{"cstrike/liblist.gam", "valve/resource/HD_BackgroundLayout.txt",
                           "valve/resource/HD_BackgroundLoadingLayout.txt"}
            // One text for the three files: liblist.gam passes over the layout's tokens, and the
            // layouts over the flag, an entry cut short by the end of the text.
            << QByteArray("resolution\t1024\t768\n\nresource/background/pack_1_a.tga\tscaled\t0\t0\n"
                          "resource/background/pack_1_b.tga\tscaled\t256\t0\n"
                          "resource/background/pack_1_c.tga\tscaled\t512\t0\n"
                          "resource/background/pack_1_d.tga\tscaled\t768\t0\n"
                          "resource/background/pack_2_a.tga\tscaled\t0\t256\n"
                          "hd_background \"1\"\n")
            << bg
            << QStringList{"The main menu and the loading screen will show Half-Life's own picture from "
                           "\"%H/valve/resource/HD_BackgroundLayout.txt\", not the new background: cstrike's "
                           "liblist.gam turns the high-resolution background on (hd_background \"1\"), and "
                           "cstrike has no high-resolution layout of its own.",
                           "The main menu will not show the new background. Its layout "
                           "\"%H/valve/resource/HD_BackgroundLayout.txt\" does not draw the saved tiles at "
                           "their "
                           "places: " +
                                   foreignSays + valveNote.arg("HD_BackgroundLayout.txt"),
                           "The loading screen will not show the new background. Its layout "
                           "\"%H/valve/resource/HD_BackgroundLoadingLayout.txt\" does not draw the saved "
                           "tiles at "
                           "their places: " +
                                   foreignSays + valveNote.arg("HD_BackgroundLoadingLayout.txt")}
            << QStringList();
    // Only the first tile is switched to fit while eleven stay scaled, so the majority decides the
    // framing and the row gets a warning without a repair.
    QByteArray mixed = test::stockLayout();
    mixed.replace("800_1_a_loading.tga\tscaled", "800_1_a_loading.tga\tfit");
    QTest::newRow("layout of mixed modes")
            << QStringList{"cstrike/resource/BackgroundLayout.txt"} << mixed << bg
            << QStringList{"The main menu may not show the new background exactly as framed: its layout "
                           "\"%H/cstrike/resource/BackgroundLayout.txt\" mixes drawing modes, some tiles "
                           "\"scaled\" and others not, and Mirelo frames the picture by the mode of most of "
                           "them (stretched over the screen)."}
            << QStringList();
    // An explicit 0 keeps the usual layouts in use, so valve's HD layout, which here holds liblist
    // text, draws no warning.
    QTest::newRow("hd_background \"0\" keeps the usual layouts")
            << QStringList{"cstrike/liblist.gam", "valve/resource/HD_BackgroundLayout.txt"}
            << QByteArray("game \"Counter-Strike\"\nhd_background \"0\"\n") << bg << QStringList()
            << QStringList();
    // The add-on folder is searched before cstrike, so tiles of stock names there replace the
    // saved ones; the warning counts and names them.
    QTest::newRow("add-on folder holds tiles")
            << QStringList{"cstrike_addon/resource/background/800_1_a_loading.tga",
                           "cstrike_addon/resource/background/800_3_d_loading.tga"}
            << QByteArray("tga") << bg
            << QStringList{"The main menu and the loading screen will show 2 tiles from \"%H/cstrike_addon\" "
                           "in "
                           "place of the new background's: the game looks in that folder before cstrike, and "
                           "it "
                           "holds 2 tiles of the same names (800_1_a_loading.tga and 800_3_d_loading.tga)."}
            << QStringList();
    // Only the tile with a stock name counts, other.tga does not, and one tile is worded in the
    // singular.
    QTest::newRow("language folder holds a tile")
            << QStringList{"cstrike_russian/resource/background/800_2_c_loading.tga",
                           "cstrike_russian/resource/background/other.tga"}
            << QByteArray("tga") << bg
            << QStringList{"The main menu and the loading screen will show a tile from "
                           "\"%H/cstrike_russian\" in "
                           "place of the new background's: the game looks in that folder before cstrike, and "
                           "it "
                           "holds a tile of the same name (800_2_c_loading.tga)."}
            << QStringList();
    // The downloads folder comes after cstrike, so a tile there hides nothing.
    QTest::newRow("downloads folder is searched later")
            << QStringList{"cstrike_downloads/resource/background/800_1_a_loading.tga"} << QByteArray("tga")
            << bg << QStringList() << QStringList();
    // Saving anywhere in the game other than its background folder gives a warning of its own.
    QTest::newRow("saved into another folder of the game")
            << QStringList() << QByteArray() << "cstrike/resource"
            << QStringList{"The game will not show the new background: it was saved into "
                           "\"%H/cstrike/resource\", "
                           "but this game reads its menu background from \"%H/cstrike/resource/background\"."}
            << QStringList();
    // valve's background folder is not the one this game reads either.
    QTest::newRow("saved into Half-Life's folder")
            << QStringList() << QByteArray() << "valve/resource/background"
            << QStringList{"The game will not show the new background: it was saved into "
                           "\"%H/valve/resource/background\", but this game reads its menu background from "
                           "\"%H/cstrike/resource/background\"."}
            << QStringList();
}

void TestGame::checksWhatTheGameShows()
{
    QFETCH(QStringList, files);
    QFETCH(QByteArray, content);
    QFETCH(QString, savedInto);
    QFETCH(QStringList, warnings);
    QFETCH(QStringList, repairable);

    const QString game = makeFakeGame(steamRoot());
    const QDir halfLife(QFileInfo(game).absolutePath());
    // Files are laid in row order, so a removal or a folder can follow a write.
    for (const QString &file : std::as_const(files)) {
        if (file.startsWith(QLatin1Char('-')))
            QVERIFY(QFile::remove(halfLife.filePath(file.mid(1))));
        else if (file.startsWith(QLatin1Char('+')))
            QVERIFY(halfLife.mkpath(file.mid(1)));
        else
            writeFile(halfLife.filePath(file), content);
    }
    // QDir::mkpath also returns true when the folder already exists, so rows saving into an
    // existing folder pass this step.
    QVERIFY(halfLife.mkpath(savedInto));

    const CheckResult check = checkBackground(halfLife.filePath(savedInto));

    QVERIFY(check.installation);
    QCOMPARE(check.installation->gameFolder, game);
    // Fills %H with the parent in native separators, the form the warnings use.
    for (QString &warning : warnings)
        warning.replace(QLatin1String("%H"), QDir::toNativeSeparators(halfLife.path()));
    QCOMPARE(check.warnings, warnings);
    QStringList repairablePaths;
    // Repairable layouts come back as full paths, in the row's order.
    for (const QString &file : std::as_const(repairable))
        repairablePaths.append(halfLife.filePath(file));
    QCOMPARE(check.repairableLayouts, repairablePaths);
    QCOMPARE(check.canRepair(), !repairable.isEmpty());
    // hdFromValve is expected only on the row whose tag contains hd_background "1"; the row naming
    // "0" does not match.
    QCOMPARE(check.hdFromValve,
             QString::fromUtf8(QTest::currentDataTag()).contains(QLatin1String("hd_background \"1\"")));

    QTemporaryDir elsewhere;
    // A folder outside any game gives no installation and no warnings.
    QVERIFY(!checkBackground(elsewhere.path()).installation);
    QVERIFY(checkBackground(elsewhere.path()).warnings.isEmpty());
}

// The repair keeps each old layout under the next free .bak name, and the game then draws the
// saved tiles. It never touches valve or liblist.gam.
void TestGame::repairKeepsEveryOldLayout()
{
    const QString game = makeFakeGame(steamRoot());
    const QDir halfLife(QFileInfo(game).absolutePath());
    const QString menu = halfLife.filePath(QStringLiteral("cstrike/resource/BackgroundLayout.txt"));
    const QString loading = halfLife.filePath(QStringLiteral("cstrike/resource/BackgroundLoadingLayout.txt"));
    writeFile(menu, kForeignLayout);
    // An existing .bak takes the first name, so the menu's backup has to go to .bak.1.
    writeFile(menu + QStringLiteral(".bak"), "older pack");
    // The loading layout differs by a trailing comment, so the two backups can be told apart
    // afterwards.
    writeFile(loading, kForeignLayout + "// loading\n");
    // Snapshots of valve's entries and of liblist.gam, compared after the repair to show neither
    // changed.
    const QStringList before = test::folderEntries(halfLife.filePath(QStringLiteral("valve")));
    const QByteArray liblist = test::fileBytes(QDir(game).filePath(QStringLiteral("liblist.gam")));

    const QString background = QDir(game).filePath(QStringLiteral("resource/background"));
    CheckResult check = checkBackground(background);
    // Menu before loading, the order the question and the repair follow.
    QCOMPARE(check.repairableLayouts, QStringList({menu, loading}));
    // The question names each file and the backup name each will get: .bak.1 for the menu because
    // .bak is taken, .bak for the loading layout.
    QCOMPARE(repairQuestion(check),
             QStringLiteral(
                     "Mirelo can replace \"%1\" and \"%2\" with the standard layout, which draws the twelve "
                     "tiles at their places, and keep the old files as \"%1.bak.1\" and \"%2.bak\". "
                     "Replace them?")
                     .arg(QDir::toNativeSeparators(menu), QDir::toNativeSeparators(loading)));
    // An empty string means the repair went through.
    QCOMPARE(repairLayouts(check), QString());

    // Both layouts now hold the stock layout, the older .bak is untouched, and a new check has
    // nothing left to warn about.
    QCOMPARE(test::fileBytes(menu), test::stockLayout());
    QCOMPARE(test::fileBytes(loading), test::stockLayout());
    QCOMPARE(test::fileBytes(menu + QStringLiteral(".bak")), QByteArray("older pack"));
    QCOMPARE(test::fileBytes(menu + QStringLiteral(".bak.1")), kForeignLayout);
    QCOMPARE(test::fileBytes(loading + QStringLiteral(".bak")), kForeignLayout + "// loading\n");
    QCOMPARE(checkBackground(background).warnings, QStringList());
    QCOMPARE(test::folderEntries(halfLife.filePath(QStringLiteral("valve"))), before);
    QCOMPARE(test::fileBytes(QDir(game).filePath(QStringLiteral("liblist.gam"))), liblist);

    // A second pack, a second repair: the next name, and no backup lost.
    writeFile(menu, "resolution 640 480\n");
    // Now .bak and .bak.1 are taken, so the next free name is .bak.2; only the menu layout is
    // foreign this time.
    check = checkBackground(background);
    QCOMPARE(check.repairableLayouts, QStringList{menu});
    QCOMPARE(repairQuestion(check),
             QStringLiteral("Mirelo can replace \"%1\" with the standard layout, which draws the twelve "
                            "tiles at their "
                            "places, and keep the old file as \"%1.bak.2\". Replace it?")
                     .arg(QDir::toNativeSeparators(menu)));
    QCOMPARE(repairLayouts(check), QString());
    QCOMPARE(test::fileBytes(menu + QStringLiteral(".bak.2")), QByteArray("resolution 640 480\n"));
    QCOMPARE(test::fileBytes(menu + QStringLiteral(".bak.1")), kForeignLayout);
    QCOMPARE(test::fileBytes(menu + QStringLiteral(".bak")), QByteArray("older pack"));
}

// The flag set and taken out again, every other byte as it was: line ends, comments, the key's
// quotes, a last line without a line end.
void TestGame::editsLiblistByteForByte_data()
{
    // on says whether the original already turns HD on; withFlag and withoutFlag are the exact
    // bytes after setting and after removing the flag.
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QByteArray>("withFlag");
    QTest::addColumn<QByteArray>("withoutFlag");

    const QByteArray crlf = "// Valve Game Info file\r\ngame \"Counter-Strike\"\r\nstartmap \"de_dust2\"\r\n";
    // An absent flag is appended as a new line ending in the file's own CRLF.
    QTest::newRow("absent, CRLF") << crlf << false << crlf + "hd_background \"1\"\r\n" << crlf;
    // With no final line end, a newline joins the new line, which itself ends without one.
    QTest::newRow("absent, no final line end")
            << QByteArray("game \"Counter-Strike\"\ntype \"multiplayer_only\"") << false
            << QByteArray("game \"Counter-Strike\"\ntype \"multiplayer_only\"\nhd_background \"1\"")
            << QByteArray("game \"Counter-Strike\"\ntype \"multiplayer_only\"");
    // An empty file gets the flag line with a plain newline.
    QTest::newRow("absent, empty file")
            << QByteArray() << false << QByteArray("hd_background \"1\"\n") << QByteArray();
    // Setting an existing 1 changes nothing; removing takes the whole line, CRLF included.
    QTest::newRow("already 1, quoted")
            << QByteArray("game \"CS\"\r\nhd_background \"1\"\r\nmpentity \"info_player_start\"\r\n") << true
            << QByteArray("game \"CS\"\r\nhd_background \"1\"\r\nmpentity \"info_player_start\"\r\n")
            << QByteArray("game \"CS\"\r\nmpentity \"info_player_start\"\r\n");
    // Setting a 0 rewrites only the quoted value, keeping the quoted key, tab and trailing
    // comment; removing drops the whole line.
    QTest::newRow("0, quoted key, tab and comment")
            << QByteArray("game \"CS\"\n\"hd_background\"\t\"0\" // off for now\nsecure \"1\"\n") << false
            << QByteArray("game \"CS\"\n\"hd_background\"\t\"1\" // off for now\nsecure \"1\"\n")
            << QByteArray("game \"CS\"\nsecure \"1\"\n");
    // An unquoted 0 becomes an unquoted 1 and the key keeps its case; removing a last line without
    // a line end also takes the CRLF before it.
    QTest::newRow("0, unquoted, upper case, last line without line end")
            << QByteArray("game \"CS\"\r\nHD_BACKGROUND 0") << false
            << QByteArray("game \"CS\"\r\nHD_BACKGROUND 1") << QByteArray("game \"CS\"");
    // A flag inside a // comment is not read, so the flag counts as absent and is appended.
    QTest::newRow("commented out line is no flag")
            << QByteArray("// hd_background \"1\"\ngame \"CS\"\n") << false
            << QByteArray("// hd_background \"1\"\ngame \"CS\"\nhd_background \"1\"\n")
            << QByteArray("// hd_background \"1\"\ngame \"CS\"\n");
    // Only the whole key matches; a longer key that merely starts the same is left alone.
    QTest::newRow("a key that only begins like it")
            << QByteArray("hd_background_extra \"1\"\n") << false
            << QByteArray("hd_background_extra \"1\"\nhd_background \"1\"\n")
            << QByteArray("hd_background_extra \"1\"\n");
    // Found by fuzzing: a file ending in a lone carriage return comes back with it.
    QTest::newRow("absent, ends in a lone carriage return")
            << QByteArray("game \"CS\"\nsecure \"1\"\r") << false
            << QByteArray("game \"CS\"\nsecure \"1\"\r\nhd_background \"1\"")
            << QByteArray("game \"CS\"\nsecure \"1\"\r");
    // With a single line ending in CR, a full CRLF goes after that CR, giving CR CR LF before the
    // flag.
    QTest::newRow("absent, one line ending in a carriage return")
            << QByteArray("game \"CS\"\r") << false << QByteArray("game \"CS\"\r\r\nhd_background \"1\"")
            << QByteArray("game \"CS\"\r");
    // The later line decides, so on is false; setting rewrites only the last line, removing takes
    // both.
    QTest::newRow("two flag lines, the last counts")
            << QByteArray("hd_background \"1\"\nhd_background \"0\"") << false
            << QByteArray("hd_background \"1\"\nhd_background \"1\"") << QByteArray();
    // What the engine reads decides where the line goes and what is changed.
    QTest::newRow("value a lone character, touching the key")
            << QByteArray("hd_background(1)\n") << false << QByteArray("hd_background \"1\"1)\n")
            << QByteArray("1)\n");
    // A key with nothing after it gets its value added; removing takes it together with the
    // newline before it.
    QTest::newRow("flag without a value, last line")
            << QByteArray("game \"CS\"\nhd_background") << false
            << QByteArray("game \"CS\"\nhd_background \"1\"") << QByteArray("game \"CS\"");
    // Appended after mpentity, the flag key would be read as mpentity's value, so the new line
    // goes at the start, with a plain newline.
    QTest::newRow("absent, a key waiting for its value at the end: the line goes first")
            << QByteArray("game \"CS\"\nmpentity") << false
            << QByteArray("hd_background \"1\"\ngame \"CS\"\nmpentity")
            << QByteArray("game \"CS\"\nmpentity");
    // Found by fuzzing: taking the line out never takes a NUL with it, which would bring what
    // follows it to light.
    QTest::newRow("a NUL hides the rest, which stays")
            << QByteArrayLiteral("game \"CS\"\nhd_background 0 // note\0\nhd_background 1\n") << false
            << QByteArrayLiteral("game \"CS\"\nhd_background 1 // note\0\nhd_background 1\n")
            << QByteArrayLiteral("game \"CS\"\0\nhd_background 1\n");
    // An open quote at the end would take in an appended line, so the flag goes first, with the
    // file's CRLF.
    QTest::newRow("absent, ends inside a quote: the line goes first")
            << QByteArray("game \"CS\r\n") << false << QByteArray("hd_background \"1\"\r\ngame \"CS\r\n")
            << QByteArray("game \"CS\r\n");
}

void TestGame::editsLiblistByteForByte()
{
    QFETCH(QByteArray, original);
    QFETCH(bool, on);
    QFETCH(QByteArray, withFlag);
    QFETCH(QByteArray, withoutFlag);

    // Beyond the rows' bytes, each edit must agree with the reader and be stable: setting twice
    // equals setting once, removing from either version gives the same bytes, and the flag reads
    // on and off to match.
    QCOMPARE(gameview::liblistTurnsHdOn(original), on);
    QCOMPARE(gameview::withHdBackground(original), withFlag);
    QVERIFY(gameview::liblistTurnsHdOn(withFlag));
    QCOMPARE(gameview::withHdBackground(withFlag), withFlag);
    QCOMPARE(gameview::withoutHdBackground(original), withoutFlag);
    QCOMPARE(gameview::withoutHdBackground(withFlag), withoutFlag);
    QVERIFY(!gameview::liblistTurnsHdOn(withoutFlag));
}

// A liblist.gam that cannot be taken as text gets a note, is never edited, and the check says
// it does not know.
void TestGame::notesAnUnusableLiblist_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("note");

    // The explicit length 29 keeps the NUL and the bytes after it; built from the plain literal,
    // the array would stop at the NUL.
    QTest::newRow("binary") << QByteArray("game \"CS\"\n\0\x01\x02hd_background \"1\"\n", 29)
                            << QStringLiteral("holds binary data");
    // One byte over kLiblistLimit, which the expected note puts at 64 KiB.
    QTest::newRow("huge") << QByteArray(gameview::kLiblistLimit + 1, 'x')
                          << QStringLiteral("larger than 64 KiB");
}

void TestGame::notesAnUnusableLiblist()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, note);

    // The game lies straight under home, outside every root the search knows; checkBackground is
    // given its background folder directly.
    const QString game = makeFakeGame(home());
    writeFile(QDir(game).filePath(QStringLiteral("liblist.gam")), content);
    const gameview::Liblist liblist = gameview::readLiblist(game);
    // An unusable file is reported with usable false, a note holding the reason, and empty text.
    QVERIFY(!liblist.usable);
    QVERIFY2(liblist.note.contains(note), qPrintable(liblist.note));
    QVERIFY(liblist.text.isEmpty());
    const CheckResult check = checkBackground(QDir(game).filePath(QStringLiteral("resource/background")));
    // The same reason also reaches the check's warnings.
    QVERIFY(std::any_of(check.warnings.begin(), check.warnings.end(),
                        [&](const QString &warning) { return warning.contains(note); }));
}

// A screen within 3840 × 1600 gets its own size; a larger one the largest of its shape within it.
void TestGame::cutsHdResolutionToTheGamesLimit_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("resolution");
    // Sizes within the limit come back unchanged, up to the limit itself.
    QTest::newRow("2560 x 1440") << QSize(2560, 1440) << QSize(2560, 1440);
    QTest::newRow("3440 x 1440, 43:18") << QSize(3440, 1440) << QSize(3440, 1440);
    QTest::newRow("3840 x 1600, the limit") << QSize(3840, 1600) << QSize(3840, 1600);
    // Keeping 16:9 under a height of 1600 gives 177 × 16 by 177 × 9 = 2832 × 1593; 178 × 9 = 1602
    // would pass 1600.
    QTest::newRow("3840 x 2160, 16:9") << QSize(3840, 2160) << QSize(2832, 1593);
    // 16:10 reaches the height limit exactly: 160 × 16 by 160 × 10 = 2560 × 1600.
    QTest::newRow("3840 x 2400, 16:10") << QSize(3840, 2400) << QSize(2560, 1600);
    // 64:27 gives 59 × 64 = 3776 by 59 × 27 = 1593; 60 × 27 = 1620 would pass 1600.
    QTest::newRow("5120 x 2160, 64:27") << QSize(5120, 2160) << QSize(3776, 1593);
    // 4001 and 1601 share no factor, so no smaller size keeps that exact shape; the row expects
    // 3840 × 1536, an exact 5:2 close to it.
    QTest::newRow("4001 x 1601, no smaller whole shape") << QSize(4001, 1601) << QSize(3840, 1536);
}

void TestGame::cutsHdResolutionToTheGamesLimit()
{
    QFETCH(QSize, screen);
    QFETCH(QSize, resolution);
    const HdResolution made = hdResolutionFor(screen);
    QCOMPARE(made.size, resolution);
    // A note comes exactly when the size had to be cut, and then it names the size chosen.
    QCOMPARE(made.note.isEmpty(), screen == resolution);
    if (screen != resolution)
        QVERIFY2(made.note.contains(
                         QStringLiteral("%1 × %2").arg(resolution.width()).arg(resolution.height())),
                 qPrintable(made.note));
}

// Runs the tests without a GUI application object; the .moc include supplies the meta-object code
// that the Q_OBJECT class in this .cpp file needs.
QTEST_GUILESS_MAIN(TestGame)
#include "tst_game.moc"
