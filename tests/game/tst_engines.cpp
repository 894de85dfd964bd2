/*
 * Tests how mirelo::game finds Counter-Strike installations. Each case lays out a fake home folder
 * of files, links and environment variables, then calls findInstallations, installationContaining
 * or installationAt. It checks the cstrike folders that come back, their kind and engine, the
 * resolution read with its source and file, and any notes about skipped files. The helper
 * functions write Wine registry files, Steam's registry.vdf and localconfig.vdf as text. QtTest
 * runs init before each row, which points HOME and PATH at a fresh temporary folder and unsets the
 * Xash3D and Wine variables; cleanupTestCase puts back the PATH saved by initTestCase. The last
 * test saves a picture into an Xash3D background folder and measures the composed screen against
 * the expected framing.
 */
#include "backup/backups.h"
#include "game/game.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <unistd.h>

using namespace mirelo;
using namespace mirelo::game;

namespace {

// A registry file of Wine's with one key and its values, as "Name"=... lines.
QByteArray wineRegistry(const QByteArray &key, const QByteArray &values)
{
    // Writes the header, a blank line and an #arch line, then the bracketed key with a number
    // after it, a #time line, and the given value lines. Callers double every backslash in key and
    // values, the way Wine's files escape one.
    return "WINE REGISTRY Version 2\n;; All keys relative to "
           "\\\\User\\\\S-1-5-21-0-0-0-1000\n\n#arch=win32\n\n[" +
           key + "] 1700000000\n#time=1da0b1c2d3e4f50\n" + values + "\n";
}

// Nests HKCU/Software/Valve/Half-Life/Settings with ScreenWidth and ScreenHeight taken from the
// arguments. A sibling Steam block with a language value forces the reader to follow the right
// branch. registryVdf(0, 1050) builds the impossible-size row.
QByteArray registryVdf(int width, int height)
{
    return QStringLiteral(
                   "\"Registry\"\n{\n\t\"HKCU\"\n\t{\n\t\t\"Software\"\n\t\t{\n\t\t\t\"Valve\"\n\t\t\t{\n"
                   "\t\t\t\t\"Steam\"\n\t\t\t\t{\n\t\t\t\t\t\"language\"\t\t\"english\"\n\t\t\t\t}\n"
                   "\t\t\t\t\"Half-Life\"\n\t\t\t\t{\n\t\t\t\t\t\"Settings\"\n\t\t\t\t\t{\n"
                   "\t\t\t\t\t\t\"ScreenWidth\"\t\t\"%1\"\n\t\t\t\t\t\t\"ScreenHeight\"\t\t\"%2\"\n"
                   "\t\t\t\t\t\t\"ScreenWindowed\"\t\t\"0\"\n\t\t\t\t\t}\n\t\t\t\t}\n\t\t\t}\n\t\t}\n\t}\n}"
                   "\n")
            .arg(width)
            .arg(height)
            .toUtf8();
}

// Puts launchOptions verbatim between quotes as the LaunchOptions value of apps/10, so callers
// pass option strings without double quotes. "}" alone is used separately to make a damaged file.
QByteArray localConfig(const QByteArray &launchOptions)
{
    return "\"UserLocalConfigStore\"\n{\n\t\"Software\"\n\t{\n\t\t\"Valve\"\n\t\t{\n\t\t\t\"Steam\"\n\t\t\t{"
           "\n"
           "\t\t\t\t\"apps\"\n\t\t\t\t{\n\t\t\t\t\t\"10\"\n\t\t\t\t\t{"
           "\n\t\t\t\t\t\t\"LastPlayed\"\t\t\"1700000000\"\n"
           "\t\t\t\t\t\t\"LaunchOptions\"\t\t\"" +
           launchOptions + "\"\n\t\t\t\t\t}\n\t\t\t\t}\n\t\t\t}\n\t\t}\n\t}\n}\n";
}

// The key under which user.reg rows store ScreenWidth and ScreenHeight, with backslashes doubled
// as wineRegistry expects.
const QByteArray kSettingsKey = "Software\\\\Valve\\\\Half-Life\\\\Settings";

// The files of a Half-Life folder: the engine's executable (when named), valve and cstrike.
QStringList halfLife(const QString &folder, const QString &executable = {})
{
    // Both game folders get liblist.gam. Several rows use gameinfo.txt instead to show either file
    // marks a game folder.
    QStringList files{folder + "/valve/liblist.gam", folder + "/cstrike/liblist.gam"};
    // An empty name lays no engine file, as for a Steam library or a folder named only by
    // XASH3D_BASEDIR. A trailing '*' makes lay mark the file executable.
    if (!executable.isEmpty())
        files.append(folder + '/' + executable);
    return files;
}

} // namespace

// Each slot named with _data feeds its rows to the slot of the same name without it. The two
// members hold the per-row home folder and the PATH saved once for the whole run.
class TestEngines : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void findsEveryKind_data();
    void findsEveryKind();
    void recognisesANamedFolder_data();
    void recognisesANamedFolder();
    void readsTheResolution_data();
    void readsTheResolution();
    void followsTheEngine_data();
    void followsTheEngine();
    void looksUpXashFilesInItsOrder();
    void framesForXash_data();
    void framesForXash();

private:
    // The temporary folder that init makes and installs as HOME for the current row.
    QString home() const { return m_home->path(); }
    // cleanPath strips "./" and doubled slashes, so the result compares equal to the absolute
    // paths the code under test reports.
    QString inHome(const QString &relative) const { return QDir::cleanPath(QDir(home()).filePath(relative)); }
    // Lays files into the home folder: "a/b" an empty file, "a/b*" an executable one, "a/" a folder,
    // "a/b=text" a file holding text, "a -> target" a symbolic link holding target as written.
    void lay(const QStringList &files);
    // Sets NAME=value ("%H" the home folder); NAME= unsets it.
    void setEnvironment(const QStringList &assignments);
    // Replaces %H anywhere in the text with native separators, for expected kinds, notes and link
    // targets. setEnvironment replaces only a leading %H.
    QString withHome(QString text) const
    {
        return text.replace(QLatin1String("%H"), QDir::toNativeSeparators(home()));
    }

    // Reset in init; replacing the QTemporaryDir deletes the previous row's folder with its
    // contents.
    std::unique_ptr<QTemporaryDir> m_home;
    // PATH as it was before any test; init overwrites it for every row.
    QByteArray m_path;
};

void TestEngines::initTestCase()
{
    // Makes QStandardPaths answer with its test locations instead of the user's own folders.
    QStandardPaths::setTestModeEnabled(true);
    m_path = qgetenv("PATH");
}

void TestEngines::cleanupTestCase()
{
    // Puts back the PATH saved in initTestCase, since every init replaced it.
    qputenv("PATH", m_path);
}

// Each test starts in a fresh home folder, with none of the player's engines in reach: no
// environment naming one, and a PATH holding only the home's empty bin folder.
void TestEngines::init()
{
    // A new folder per row, so files laid by one row never reach the next.
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    // The code under test finds the home through QDir::homePath, so the next check confirms it now
    // follows HOME.
    qputenv("HOME", QFile::encodeName(home()));
    QCOMPARE(QDir::homePath(), home());
    // Any of these left from the real environment would add the player's own installations to the
    // results.
    for (const char *name : {"XASH3D_BASEDIR", "XASH3D_RODIR", "WINEPREFIX"})
        qunsetenv(name);
    // The bin folder starts empty, so an xash3d on PATH exists only when a row lays a link into
    // bin.
    QVERIFY(QDir(home()).mkpath(QStringLiteral("bin")));
    qputenv("PATH", QFile::encodeName(inHome(QStringLiteral("bin"))));
}

void TestEngines::lay(const QStringList &files)
{
    for (const QString &file : files) {
        // Both markers are searched before any branch is chosen. This means laid paths must not
        // contain '='.
        const qsizetype equals = file.indexOf(QLatin1Char('='));
        const qsizetype arrow = file.indexOf(QLatin1String(" -> "));
        // '=' is tested first, so file text holding " -> " or ending in '/' or '*' is still
        // written as content. For example, ".wine/system.reg=WINE REGISTRY Version 2\n" becomes a
        // file with that line.
        if (equals >= 0) {
            test::writeFile(inHome(file.left(equals)), file.mid(equals + 1).toUtf8());
        } else if (arrow >= 0) {
            // The link's parent folders are made first, because symlink needs them to exist. For
            // example, ".wine/dosdevices/d:" needs .wine/dosdevices.
            const QString link = inHome(file.left(arrow));
            QVERIFY(QDir().mkpath(QFileInfo(link).absolutePath()));
            // The target is written as given after %H is replaced, so relative targets such as "."
            // or "../.." resolve from the link's own folder. A target such as "nowhere" is left
            // dangling. The row text is the failure message.
            QVERIFY2(::symlink(QFile::encodeName(withHome(file.mid(arrow + 4))).constData(),
                               QFile::encodeName(link).constData()) == 0,
                     qPrintable(file));
        } else if (file.endsWith(QLatin1Char('/'))) {
            // A trailing slash makes an empty folder, for example "base/" for an XASH3D_BASEDIR
            // holding no game.
            QVERIFY(QDir().mkpath(inHome(file)));
        } else if (file.endsWith(QLatin1Char('*'))) {
            // "xash3d*" becomes the file xash3d with a shell line and the owner's execute bit
            // added to its permissions.
            const QString path = inHome(file.chopped(1));
            test::writeFile(path, "#!/bin/sh\n");
            QVERIFY(QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner));
        } else {
            // Any other entry becomes an empty file; marker files such as liblist.gam or hl.exe
            // need no content.
            test::writeFile(inHome(file), QByteArray());
        }
    }
}

void TestEngines::setEnvironment(const QStringList &assignments)
{
    for (const QString &assignment : assignments) {
        // Each assignment must hold '='. The name is everything before the first one, and the
        // value may itself contain '='.
        const qsizetype equals = assignment.indexOf(QLatin1Char('='));
        const QByteArray name = assignment.left(equals).toUtf8();
        const QString value = assignment.mid(equals + 1);
        // "NAME=" leaves an empty value, which unsets the variable.
        if (value.isEmpty())
            qunsetenv(name.constData());
        else
            qputenv(name.constData(),
                    QFile::encodeName(value.startsWith(QLatin1String("%H")) ? home() + value.mid(2) : value));
    }
}

void TestEngines::findsEveryKind_data()
{
    // Per row: the files to lay, the environment, the expected games, their descriptions, and the
    // search-level notes.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("games"); // cstrike folders, relative to the home folder, in order
    QTest::addColumn<QStringList>("kinds"); // each one's kind and engine, "%H" the home folder
    QTest::addColumn<QStringList>("notes");

    // Each expected kind is kindDescription, a comma, then engineName. A plain hl.exe prefix
    // reports an older engine, while a build with HD_BackgroundLayout.txt reports Half-Life's
    // engine.
    const QString xash = QStringLiteral("Xash3D FWGS, Xash3D FWGS");
    const QString steam = QStringLiteral("Steam, Half-Life's engine");
    const QString oldWine = QStringLiteral("Wine (prefix %H/.wine), an older Half-Life engine");
    // Xash3D's Flatpak data folder under ~/.var/app, found with no environment or PATH help.
    const QString flatpak = QStringLiteral(".var/app/su.xash.Engine.Compat.i386/data/xash3d-fwgs");
    const QByteArray steamPath = "\"SteamPath\"=\"c:/games/my steam\"";

    // XASH3D_BASEDIR alone names the folder; no executable is laid.
    QTest::newRow("Xash3D by XASH3D_BASEDIR")
            << halfLife("engines/xash") << QStringList{"XASH3D_BASEDIR=%H/engines/xash"}
            << QStringList{"engines/xash/cstrike"} << QStringList{xash} << QStringList();
    // Game folders marked by gameinfo.txt instead of liblist.gam.
    QTest::newRow("Xash3D's Flatpak")
            << QStringList{flatpak + "/valve/gameinfo.txt", flatpak + "/cstrike/gameinfo.txt"}
            << QStringList() << QStringList{flatpak + "/cstrike"} << QStringList{xash} << QStringList();
    // The engine is reached only through the link in bin, and the game is reported in the folder
    // the link points to, not in bin.
    QTest::newRow("xash3d on PATH, through a link")
            << halfLife("apps/xash3d-fwgs", "xash3d*") +
                       QStringList{"bin/xash3d -> %H/apps/xash3d-fwgs/xash3d"}
            << QStringList() << QStringList{"apps/xash3d-fwgs/cstrike"} << QStringList{xash} << QStringList();
    // A folder under ~/Games with its executable is found without any variable.
    QTest::newRow("unpacked in ~/Games")
            << halfLife("Games/Xash3D-0.21", "xash3d*") << QStringList()
            << QStringList{"Games/Xash3D-0.21/cstrike"} << QStringList{xash} << QStringList();
    // The same layout without an executable, directly in the home folder, yields nothing.
    QTest::newRow("unpacked in the home folder, no executable")
            << halfLife("xash3d-sources") << QStringList() << QStringList() << QStringList() << QStringList();
    // The base folder is empty and both games sit in the read-only folder, yet the game is
    // reported under base.
    QTest::newRow("the game only in the read-only folder")
            << QStringList{"base/", "shared/valve/liblist.gam", "shared/cstrike/liblist.gam"}
            << QStringList{"XASH3D_BASEDIR=%H/base", "XASH3D_RODIR=%H/shared"} << QStringList{"base/cstrike"}
            << QStringList{xash} << QStringList();

    // No registry key names the game, so it is found by walking drive_c. The z: link back to the
    // root is in place, and exactly one game is still expected.
    QTest::newRow("Wine, found by looking in drive_c")
            << halfLife(".wine/drive_c/Program Files/Valve/Half-Life", "hl.exe") +
                       QStringList{".wine/system.reg=WINE REGISTRY Version 2\n", ".wine/dosdevices/z: -> /"}
            << QStringList() << QStringList{".wine/drive_c/Program Files/Valve/Half-Life/cstrike"}
            << QStringList{oldWine} << QStringList();
    // The registry's Directory differs in letter case from the folders on disk, so the lookup must
    // match case-insensitively. The game lies five folders below drive_c, which the "too deep" row
    // shows a plain walk does not reach.
    QTest::newRow("Wine, named by system.reg")
            << halfLife(".wine/drive_c/Old Games/Sierra/Counter-Strike/1.6/Half-Life", "hl.exe") +
                       QStringList{
                               ".wine/system.reg=" +
                               wineRegistry("Software\\\\Wow6432Node\\\\Sierra OnLine\\\\Setup\\\\CSTRIKE",
                                            "\"Directory\"=\"C:\\\\old games\\\\SIERRA\\\\counter-strike\\\\"
                                            "1.6\\\\half-life\"")}
            << QStringList()
            << QStringList{".wine/drive_c/Old Games/Sierra/Counter-Strike/1.6/Half-Life/cstrike"}
            << QStringList{oldWine} << QStringList();
    // A Lutris-style prefix under ~/Games with an upper-case HL.EXE. Its HD background layout
    // turns the engine into Half-Life's engine.
    QTest::newRow("Lutris, a build with the HD background")
            << halfLife("Games/counter-strike/drive_c/Games/Counter-Strike 1.6", "HL.EXE") +
                       QStringList{"Games/counter-strike/drive_c/Games/Counter-Strike 1.6/valve/resource/"
                                   "HD_BackgroundLayout.txt"}
            << QStringList() << QStringList{"Games/counter-strike/drive_c/Games/Counter-Strike 1.6/cstrike"}
            << QStringList{"Wine (prefix %H/Games/counter-strike), Half-Life's engine"} << QStringList();
    // The prefix is taken as the bottle's folder, the parent of drive_c.
    QTest::newRow("Bottles")
            << halfLife(".local/share/bottles/bottles/CS/drive_c/Half-Life", "hl.exe") << QStringList()
            << QStringList{".local/share/bottles/bottles/CS/drive_c/Half-Life/cstrike"}
            << QStringList{"Wine (prefix %H/.local/share/bottles/bottles/CS), an older Half-Life "
                           "engine"}
            << QStringList();
    // WINEPREFIX names a prefix outside every default place.
    QTest::newRow("WINEPREFIX") << halfLife("prefixes/cs/drive_c/Games/CS", "hl.exe")
                                << QStringList{"WINEPREFIX=%H/prefixes/cs"}
                                << QStringList{"prefixes/cs/drive_c/Games/CS/cstrike"}
                                << QStringList{"Wine (prefix %H/prefixes/cs), an older Half-Life engine"}
                                << QStringList();
    // SteamPath in user.reg leads to libraryfolders.vdf, whose second library is on D:. The d:
    // link under dosdevices maps it to %H/disk, where the game is found.
    QTest::newRow("a Windows Steam in the prefix, its library on D:")
            << QStringList{".wine/user.reg=" + wineRegistry("Software\\\\Valve\\\\Steam", steamPath),
                           ".wine/drive_c/Games/My Steam/steamapps/libraryfolders.vdf=\"libraryfolders\" { "
                           "\"0\" { "
                           "\"path\" \"c:\\\\games\\\\my steam\" } \"1\" { \"path\" \"D:\\\\SteamLibrary\" } "
                           "}",
                           ".wine/dosdevices/d: -> %H/disk",
                           "disk/SteamLibrary/steamapps/common/Half-Life/cstrike/liblist.gam"}
            << QStringList() << QStringList{"disk/SteamLibrary/steamapps/common/Half-Life/cstrike"}
            << QStringList{"Wine (prefix %H/.wine), Half-Life's engine"} << QStringList();
    // The loops end where they start, and users (which links to the home folder) is passed over.
    QTest::newRow("a prefix with loops of links")
            << halfLife(".wine/drive_c/Games/Valve/Half-Life", "hl.exe") +
                       QStringList{".wine/drive_c/Games/again -> .", ".wine/drive_c/Games/Valve/up -> ../..",
                                   ".wine/drive_c/users/me/Documents -> %H",
                                   ".wine/drive_c/broken -> nowhere"}
            << QStringList() << QStringList{".wine/drive_c/Games/Valve/Half-Life/cstrike"}
            << QStringList{oldWine} << QStringList();
    // Half-Life sits five folders below drive_c, and no registry key or variable names it, so
    // nothing is expected.
    QTest::newRow("too deep in drive_c, named by nothing")
            << halfLife(".wine/drive_c/a/b/c/d/Half-Life", "hl.exe") << QStringList() << QStringList()
            << QStringList() << QStringList();
    // hl.exe with only valve is not a Counter-Strike installation.
    QTest::newRow("hl.exe without Counter-Strike")
            << QStringList{".wine/drive_c/Half-Life/hl.exe", ".wine/drive_c/Half-Life/valve/liblist.gam"}
            << QStringList() << QStringList() << QStringList() << QStringList();

    // Xash3D is reachable through XASH3D_BASEDIR, a ~/Games link and a bin link. Wine is reachable
    // through WINEPREFIX with a trailing slash and through InstallPath. Exactly three results are
    // expected, duplicates collapsed, in the order Steam, Xash3D, Wine.
    QTest::newRow("each once, Steam first")
            << halfLife("engines/xash", "xash3d*") + halfLife(".wine/drive_c/Half-Life", "hl.exe") +
                       QStringList{"Games/xash3d -> %H/engines/xash", "bin/xash3d -> %H/engines/xash/xash3d",
                                   ".wine/system.reg=" + wineRegistry("Software\\\\Valve\\\\Half-Life",
                                                                      "\"InstallPath\"=\"c:\\\\half-life\""),
                                   ".local/share/Steam/steamapps/common/Half-Life/cstrike/liblist.gam"}
            << QStringList{"XASH3D_BASEDIR=%H/engines/xash", "WINEPREFIX=%H/.wine/"}
            << QStringList{".local/share/Steam/steamapps/common/Half-Life/cstrike", "engines/xash/cstrike",
                           ".wine/drive_c/Half-Life/cstrike"}
            << QStringList{steam, xash, oldWine} << QStringList();
    QTest::newRow("a damaged system.reg costs only what it names")
            << halfLife(".wine/drive_c/Half-Life", "hl.exe") +
                       QStringList{
                               ".wine/system.reg=WINE REGISTRY Version 2\n[Software\\\\Valve] 1\n\"x\"=\"" +
                               QString(QChar(0)) + "\"\n"}
            << QStringList() << QStringList{".wine/drive_c/Half-Life/cstrike"} << QStringList{oldWine}
            << QStringList{"Skipped \"%H/.wine/system.reg\": line 3 holds binary data, not text."};
}

void TestEngines::findsEveryKind()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, environment);
    QFETCH(QStringList, games);
    QFETCH(QStringList, kinds);
    QFETCH(QStringList, notes);
    lay(files);
    setEnvironment(environment);

    // findInstallations reads the laid files and the environment set just above; it is called only
    // after both are in place.
    const Search search = findInstallations();
    QStringList found;
    QStringList foundKinds;
    for (const Installation &installation : search.installations) {
        // Relative paths make the expected games independent of the temporary folder's name.
        found.append(QDir(home()).relativeFilePath(installation.gameFolder));
        foundKinds.append(kindDescription(installation) + ", " + engineName(installation.engine));
    }
    QCOMPARE(found, games);
    // Expected texts hold %H; the real home folder is put in before comparing.
    for (QString &kind : kinds)
        kind = withHome(kind);
    QCOMPARE(foundKinds, kinds);
    for (QString &note : notes)
        note = withHome(note);
    // Notes are compared as a whole list, so a row expecting none fails on any extra note.
    QCOMPARE(search.notes, notes);
}

void TestEngines::recognisesANamedFolder_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("environment");
    // The folder handed to installationContaining, which may lie above, at or below the cstrike
    // folder.
    QTest::addColumn<QString>("named"); // relative to the home folder
    QTest::addColumn<QString>("game");  // the cstrike folder found, relative; empty for none
    QTest::addColumn<QString>("kind");  // its kind and engine, "%H" the home folder

    QTest::newRow("Wine, by the Half-Life folder")
            << halfLife("prefix/drive_c/CS", "hl.exe") << QStringList() << "prefix/drive_c/CS"
            << "prefix/drive_c/CS/cstrike"
            << "Wine (prefix %H/prefix), an older Half-Life engine";
    // Naming a folder inside cstrike resolves upward to the cstrike folder itself.
    QTest::newRow("Wine, from inside the background folder")
            << halfLife("prefix/drive_c/CS", "hl.exe") +
                       QStringList{"prefix/drive_c/CS/cstrike/resource/background/"}
            << QStringList() << "prefix/drive_c/CS/cstrike/resource/background"
            << "prefix/drive_c/CS/cstrike"
            << "Wine (prefix %H/prefix), an older Half-Life engine";
    // steam.exe in the prefix makes a Steam library inside Wine report Half-Life's engine.
    QTest::newRow("Wine's Windows Steam")
            << QStringList{"prefix/drive_c/Steam/steam.exe",
                           "prefix/drive_c/Steam/steamapps/common/Half-Life/cstrike/liblist.gam"}
            << QStringList() << "prefix/drive_c/Steam/steamapps/common/Half-Life/cstrike"
            << "prefix/drive_c/Steam/steamapps/common/Half-Life/cstrike"
            << "Wine (prefix %H/prefix), Half-Life's engine";
    QTest::newRow("Xash3D, by its executable")
            << halfLife("somewhere/engine", "xash3d*") << QStringList() << "somewhere/engine"
            << "somewhere/engine/cstrike"
            << "Xash3D FWGS, Xash3D FWGS";
    // libxash.so marks the engine folder. Naming the game folder that holds gameinfo.txt still
    // resolves to it.
    QTest::newRow("Xash3D, a game folder of gameinfo.txt")
            << QStringList{"somewhere/engine/libxash.so", "somewhere/engine/cstrike/gameinfo.txt"}
            << QStringList() << "somewhere/engine/cstrike"
            << "somewhere/engine/cstrike"
            << "Xash3D FWGS, Xash3D FWGS";
    QTest::newRow("Xash3D, by XASH3D_BASEDIR")
            << halfLife("base") << QStringList{"XASH3D_BASEDIR=%H/base"} << "base/cstrike"
            << "base/cstrike"
            << "Xash3D FWGS, Xash3D FWGS";
    // The named base is empty and the game exists only in the read-only folder, yet it is reported
    // under base.
    QTest::newRow("Xash3D, the game only in the read-only folder")
            << QStringList{"base/", "shared/cstrike/liblist.gam"}
            << QStringList{"XASH3D_BASEDIR=%H/base", "XASH3D_RODIR=%H/shared"} << "base"
            << "base/cstrike"
            << "Xash3D FWGS, Xash3D FWGS";
    QTest::newRow("Steam's library") << halfLife("drive/steamapps/common/Half-Life") << QStringList()
                                     << "drive/steamapps/common/Half-Life"
                                     << "drive/steamapps/common/Half-Life/cstrike"
                                     << "Steam, Half-Life's engine";
    // Without Steam, Wine or Xash3D around it, the folder is described as a copy outside Steam.
    QTest::newRow("a copy of its own") << halfLife("copy/Half-Life") << QStringList() << "copy/Half-Life"
                                       << "copy/Half-Life/cstrike"
                                       << "a copy outside Steam, Half-Life's engine";
    QTest::newRow("gameinfo.txt alone, nothing around it")
            << QStringList{"copy/cstrike/gameinfo.txt"} << QStringList() << "copy"
            << "copy/cstrike"
            << "a copy outside Steam, Half-Life's engine";
}

void TestEngines::recognisesANamedFolder()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, environment);
    QFETCH(QString, named);
    QFETCH(QString, game);
    QFETCH(QString, kind);
    lay(files);
    setEnvironment(environment);

    // Must succeed for every row; the test stops at the next check when no installation is found.
    const std::optional<Installation> found = installationContaining(inHome(named));
    QVERIFY(found);
    QCOMPARE(QDir(home()).relativeFilePath(found->gameFolder), game);
    QCOMPARE(kindDescription(*found) + ", " + engineName(found->engine), withHome(kind));
}

void TestEngines::readsTheResolution_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("environment");
    // An empty name takes the first installation the search found; otherwise installationAt is
    // used.
    QTest::addColumn<QString>("named"); // the folder named, relative to the home; empty: the first found
    QTest::addColumn<QSize>("size");    // invalid: unknown
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("file"); // relative to the home folder
    QTest::addColumn<QStringList>("notes");

    const QString steamGame =
            QStringLiteral(".local/share/Steam/steamapps/common/Half-Life/cstrike/liblist.gam");
    const QString settings = QStringLiteral("the game's settings");
    const QString launchOptions = QStringLiteral("the launch options");
    const QString userConfig = QStringLiteral(".local/share/Steam/userdata/12345/config/localconfig.vdf");
    const QString olderUser = QStringLiteral(".local/share/Steam/userdata/999/config/localconfig.vdf");

    QTest::newRow("Steam's registry.vdf")
            << QStringList{steamGame, ".steam/registry.vdf=" + registryVdf(1680, 1050)} << QStringList()
            << QString() << QSize(1680, 1050) << settings << ".steam/registry.vdf" << QStringList();
    QTest::newRow("the Flatpak's registry.vdf")
            << QStringList{".var/app/com.valvesoftware.Steam/.local/share/Steam/steamapps/common/Half-Life/"
                           "cstrike/"
                           "liblist.gam",
                           ".var/app/com.valvesoftware.Steam/.steam/registry.vdf=" + registryVdf(1280, 960),
                           ".steam/registry.vdf=" + registryVdf(640, 480)}
            << QStringList() << QString() << QSize(1280, 960) << settings
            << ".var/app/com.valvesoftware.Steam/.steam/registry.vdf" << QStringList();
    // The first -w wins: "-console -w 1024 -h 768 -w 800" gives 1024x768, not 800 wide, and the
    // launch options override the registry's 1680x1050.
    QTest::newRow("launch options over the registry")
            << QStringList{steamGame, ".steam/registry.vdf=" + registryVdf(1680, 1050),
                           userConfig + "=" + localConfig("-console -w 1024 -h 768 -w 800")}
            << QStringList() << QString() << QSize(1024, 768) << launchOptions << userConfig << QStringList();
    // Only the width comes from "-width 1280", and the height 1050 from registry.vdf. The source
    // joins both with " and ".
    QTest::newRow("one side from the launch options")
            << QStringList{steamGame, ".steam/registry.vdf=" + registryVdf(1680, 1050),
                           userConfig + "=" + localConfig("-width 1280 -novid")}
            << QStringList() << QString() << QSize(1280, 1050) << launchOptions + " and " + settings
            << userConfig << QStringList();
    QTest::newRow("a damaged registry.vdf")
            << QStringList{steamGame, ".steam/registry.vdf=\"Registry\" { \"HKCU\" {"} << QStringList()
            << QString() << QSize() << QString() << QString()
            << QStringList{"Skipped \"%H/.steam/registry.vdf\": it ends before the block \"HKCU\" opened on "
                           "line 1 "
                           "is closed."};
    // The stray "}" in localconfig.vdf adds a note, but the registry's size is still used.
    QTest::newRow("a damaged localconfig.vdf still leaves the registry")
            << QStringList{steamGame, ".steam/registry.vdf=" + registryVdf(1680, 1050), userConfig + "=}"}
            << QStringList() << QString() << QSize(1680, 1050) << settings << ".steam/registry.vdf"
            << QStringList{"Skipped \"%H/" + userConfig + "\": line 1 has a \"}\" that closes no block."};
    QTest::newRow("none at all") << QStringList{steamGame} << QStringList() << QString() << QSize()
                                 << QString() << QString() << QStringList();
    // A zero width makes the whole size unknown, without any note.
    QTest::newRow("a size the game cannot have")
            << QStringList{steamGame, ".steam/registry.vdf=" + registryVdf(0, 1050)} << QStringList()
            << QString() << QSize() << QString() << QString() << QStringList();

    // The dwords 00000400 and 00000300 are read as hex, giving 1024x768. The named folder is
    // inside the prefix, so its user.reg applies.
    QTest::newRow("Wine's user.reg, the game named inside the prefix")
            << halfLife("Games/cs/drive_c/Counter-Strike", "hl.exe") +
                       QStringList{"Games/cs/user.reg=" + wineRegistry(kSettingsKey,
                                                                       "\"ScreenHeight\"=dword:00000300\n"
                                                                       "\"ScreenWidth\"=dword:00000400")}
            << QStringList() << "Games/cs/drive_c/Counter-Strike/cstrike" << QSize(1024, 768) << settings
            << "Games/cs/user.reg" << QStringList();
    // The Windows Steam's launch options in the prefix win over the same user.reg values.
    QTest::newRow("a Windows Steam's launch options over user.reg")
            << QStringList{"p/drive_c/Steam/steam.exe",
                           "p/drive_c/Steam/steamapps/common/Half-Life/cstrike/liblist.gam",
                           "p/drive_c/Steam/userdata/1/config/localconfig.vdf=" +
                                   localConfig("-w 1920 -h 1080"),
                           "p/user.reg=" + wineRegistry(kSettingsKey, "\"ScreenHeight\"=dword:00000300\n"
                                                                      "\"ScreenWidth\"=dword:00000400")}
            << QStringList() << "p/drive_c/Steam/steamapps/common/Half-Life" << QSize(1920, 1080)
            << launchOptions << "p/drive_c/Steam/userdata/1/config/localconfig.vdf" << QStringList();
    QTest::newRow("a binary user.reg")
            << halfLife(".wine/drive_c/CS", "hl.exe") +
                       QStringList{".wine/user.reg=WINE REGISTRY Version 2\n" + QString(QChar(0)) + "\n"}
            << QStringList() << QString() << QSize() << QString() << QString()
            << QStringList{"Skipped \"%H/.wine/user.reg\": line 2 holds binary data, not text."};

    // The game's video.cfg wins over valve's 640x480, and its comment line is passed over.
    QTest::newRow("Xash3D's video.cfg")
            << halfLife("xash") +
                       QStringList{"xash/cstrike/video.cfg=// video.cfg - archive of renderer "
                                   "variables\nfullscreen \"1\"\nwidth \"1600\"\nheight \"900\"\nvid_mode "
                                   "\"0\"\n",
                                   "xash/valve/video.cfg=width \"640\"\nheight \"480\"\n"}
            << QStringList{"XASH3D_BASEDIR=%H/xash"} << QString() << QSize(1600, 900) << settings
            << "xash/cstrike/video.cfg" << QStringList();
    // Only valve holds a video.cfg. The row expects vid_mode "3" to give 1024x768 even though
    // width is 0 on the same line.
    QTest::newRow("an older Xash3D's vid_mode, in valve")
            << halfLife("xash") + QStringList{"xash/valve/video.cfg=vid_mode \"3\"; width 0\n"}
            << QStringList{"XASH3D_BASEDIR=%H/xash"} << QString() << QSize(1024, 768) << settings
            << "xash/valve/video.cfg" << QStringList();
    // A zero width and height leave the size unknown, with no source and no file.
    QTest::newRow("Xash3D at the desktop's size")
            << halfLife("xash") + QStringList{"xash/cstrike/video.cfg=fullscreen 1\nwidth 0\nheight 0\n"}
            << QStringList{"XASH3D_BASEDIR=%H/xash"} << QString() << QSize() << QString() << QString()
            << QStringList();
}

void TestEngines::readsTheResolution()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, environment);
    QFETCH(QString, named);
    QFETCH(QSize, size);
    QFETCH(QString, source);
    QFETCH(QString, file);
    QFETCH(QStringList, notes);
    lay(files);
    setEnvironment(environment);
    // Steam writes the launch options of the account used last; an older account's say nothing.
    if (QFileInfo::exists(inHome(QStringLiteral(".local/share/Steam/userdata/12345")))) {
        const QString older =
                inHome(QStringLiteral(".local/share/Steam/userdata/999/config/localconfig.vdf"));
        test::writeFile(older, localConfig("-w 320 -h 200"));
        QFile touched(older);
        // setFileTime works on an open file, so it is opened for writing before the time is moved
        // back.
        QVERIFY(touched.open(QIODevice::ReadWrite));
        QVERIFY(touched.setFileTime(QDateTime::currentDateTime().addDays(-1),
                                    QFileDevice::FileModificationTime));
    }

    const Search search = findInstallations();
    const std::optional<Installation> installation =
            named.isEmpty() ? search.first() : installationAt(inHome(named));
    QVERIFY(installation);
    // An unknown resolution becomes an invalid QSize, so it matches the row's QSize().
    QCOMPARE(installation->resolution.value_or(QSize()), size);
    QCOMPARE(installation->resolutionSource, source);
    // resolutionFile is an absolute path; an empty expected file means none.
    QCOMPARE(installation->resolutionFile, file.isEmpty() ? QString() : inHome(file));
    for (QString &note : notes)
        note = withHome(note);
    QCOMPARE(installation->notes, notes);
    // When the installation came from the search, its notes must also appear among the search's
    // notes.
    if (named.isEmpty())
        QCOMPARE(search.notes, notes);
}

void TestEngines::followsTheEngine_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("named"); // relative to the home folder
    // stretches is what xashStretches returns, and hd is what canDrawHd returns.
    QTest::addColumn<bool>("stretches");
    QTest::addColumn<bool>("hd");

    const QStringList xash = halfLife("xash", "xash3d*");
    QTest::newRow("Xash3D covers") << xash << "xash" << false << true;
    // ui_background_stretch follows another command on the same line, after a ';'.
    QTest::newRow("Xash3D stretches when told")
            << xash + QStringList{"xash/cstrike/config.cfg=bind \"a\" \"+moveleft\"; ui_background_stretch "
                                  "\"1\"\n"}
            << "xash" << true << true;
    // Two settings in one file: the later "0" overrides the earlier 1.
    QTest::newRow("the last setting counts")
            << xash + QStringList{"xash/cstrike/config.cfg=ui_background_stretch 1\nui_background_stretch "
                                  "\"0\"\n"}
            << "xash" << false << true;
    // A commented-out setting changes nothing, and the ';' inside a quoted value does not start a
    // new command.
    QTest::newRow("a comment sets nothing")
            << xash + QStringList{"xash/cstrike/config.cfg=// ui_background_stretch 1\nname \"a;b\" // x\n"}
            << "xash" << false << true;
    // Steam's engine ignores ui_background_stretch, while its HD layout file makes canDrawHd true.
    QTest::newRow("Steam's engine never stretches so")
            << halfLife("steamapps/common/Half-Life") +
                       QStringList{"steamapps/common/Half-Life/cstrike/config.cfg=ui_background_stretch 1\n",
                                   "steamapps/common/Half-Life/valve/resource/HD_BackgroundLayout.txt"}
            << "steamapps/common/Half-Life" << false << true;
    // hl.exe without HD_BackgroundLayout.txt gives neither.
    QTest::newRow("an older Windows build has no HD background")
            << halfLife(".wine/drive_c/CS", "hl.exe") << ".wine/drive_c/CS" << false << false;
}

void TestEngines::followsTheEngine()
{
    QFETCH(QStringList, files);
    QFETCH(QString, named);
    QFETCH(bool, stretches);
    QFETCH(bool, hd);
    lay(files);
    // No environment is set here; the Xash3D rows are recognised by their executable.
    const std::optional<Installation> installation = installationAt(inHome(named));
    QVERIFY(installation);
    QStringList notes;
    // Reading the configs must add no notes, so the list stays empty.
    QCOMPARE(xashStretches(*installation, &notes), stretches);
    QCOMPARE(notes, QStringList());
    QCOMPARE(canDrawHd(*installation), hd);
}

// Files in the base folder's game win over the read-only one's, and the game's over valve's.
void TestEngines::looksUpXashFilesInItsOrder()
{
    // Both folders hold cstrike, but only the read-only one starts with a config.cfg.
    lay({"base/cstrike/liblist.gam", "base/valve/", "shared/cstrike/liblist.gam", "shared/valve/",
         "shared/cstrike/config.cfg=ui_background_stretch 1"});
    setEnvironment({"XASH3D_BASEDIR=%H/base", "XASH3D_RODIR=%H/shared"});
    const std::optional<Installation> installation = installationAt(inHome(QStringLiteral("base")));
    QVERIFY(installation);
    // readOnlyFolder comes from XASH3D_RODIR.
    QCOMPARE(installation->readOnlyFolder, inHome(QStringLiteral("shared")));
    // The order is the base game, the read-only game, base valve, read-only valve. A file is taken
    // from the first of these folders that holds it.
    QCOMPARE(lookupFolders(*installation), QStringList({inHome("base/cstrike"), inHome("shared/cstrike"),
                                                        inHome("base/valve"), inHome("shared/valve")}));
    // The base folder's game holds no config.cfg of its own: the read-only one's counts.
    QVERIFY(xashStretches(*installation));
    // A config.cfg in the base folder's game now comes first in that order, so its 0 overrides the
    // read-only folder's 1.
    test::writeFile(inHome(QStringLiteral("base/cstrike/config.cfg")), "ui_background_stretch 0\n");
    QVERIFY(!xashStretches(*installation));
}

void TestEngines::framesForXash_data()
{
    // Without a config, Xash3D covers; with ui_background_stretch "1" it stretches.
    QTest::addColumn<QString>("config"); // the game's config.cfg; empty for none
    QTest::addColumn<gameview::Rule>("rule");
    QTest::newRow("cover") << QString() << gameview::Rule::Cover;
    QTest::newRow("stretch with ui_background_stretch 1")
            << QStringLiteral("ui_background_stretch \"1\"\n") << gameview::Rule::Stretch;
}

// Xash3D FWGS draws valve's stock layout (mode "scaled") by its own rule: the player's screen,
// composed from the files a save writes, shows the picture as framed; a layout naming a missing
// tile is not drawn at all.
void TestEngines::framesForXash()
{
    QFETCH(QString, config);
    QFETCH(gameview::Rule, rule);
    // valve holds the stock layout and cstrike an empty background folder, which receives the
    // saved tiles.
    lay(halfLife(QStringLiteral("xash")) +
        QStringList{"xash/valve/resource/BackgroundLayout.txt=" + QString::fromLatin1(test::stockLayout()),
                    "xash/cstrike/resource/background/"});
    if (!config.isEmpty())
        lay({"xash/cstrike/config.cfg=" + config});
    setEnvironment({"XASH3D_BASEDIR=%H/xash"});
    // XASH3D_BASEDIR is the only source here, so the first installation found is this Xash3D
    // folder.
    const std::optional<Installation> installation = findInstallations().first();
    QVERIFY(installation);
    // The rule chosen from the installation's view must match the row: Cover by default, Stretch
    // when the config asks.
    QCOMPARE(gameview::classicRule(viewOf(installation)), rule);

    // A 300x200 picture scaled smoothly to 1500x1000, keeping its 3:2 shape.
    const QImage source =
            test::photoLike(300, 200).scaled(1500, 1000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Fill framing on a 16:9 screen, centred at {0.5, 0.5}.
    const framing::Frame frame{framing::Framing::Fill, framing::ScreenShape{16, 9}, {0.5, 0.5}};
    const QString background = installation->backgroundFolder();
    // Writes the tiles into the cstrike background folder, where the stock layout in valve expects
    // to find them.
    QVERIFY(backup::savePicture(imaging::Picture::fromImage(source), frame, background));
    const QSize size = gameview::composedScreenSize(frame.screen);
    // Composes the screen from the files just saved, at the size gameview gives for this screen
    // shape.
    const QImage composed = backup::screenAfterSave(background, frame.screen, size);
    const framing::FramedArea area = framing::frameArea(source.size(), frame);
    // Draws the framed area of the source straight onto a screen of the same size, as the player
    // should see it.
    const QImage expected = test::screenOfArea(source, area.source, area.frame(), size);
    const double quality = test::psnrAtAThird(composed, expected);
    // The composed screen must stay within 30 dB PSNR of the expected one; the message reports the
    // value measured.
    QVERIFY2(quality >= 30.0, qPrintable(QStringLiteral("PSNR %1 dB").arg(quality)));

    // Removes the last tile the layout names, leaving that tile missing.
    QVERIFY(QFile::remove(QDir(background).filePath(test::tileNames().constLast())));
    const QImage missing = backup::screenAfterSave(background, frame.screen, size);
    QImage black(size, QImage::Format_RGB32);
    black.fill(Qt::black);
    // With a tile missing the layout is not drawn, so the screen stays entirely black.
    QCOMPARE(missing, black);
}

// Runs the tests without a GUI application. The moc file below is needed because TestEngines
// declares Q_OBJECT in this source file.
QTEST_GUILESS_MAIN(TestEngines)
#include "tst_engines.moc"
