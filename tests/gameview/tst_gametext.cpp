/*
 * Tests the layout and liblist readers against texts that fix how the engine splits them into
 * tokens. readings() holds one table for two data functions: readsLayoutsAsTheEngine compares the
 * resolutions and the entries, written as "path|mode|x|y", and readsLiblistAsTheEngine checks
 * liblistTurnsHdOn together with withHdBackground and withoutHdBackground. quotedNameWithSpaces
 * takes one quoted tile name through viewOfFolder, composeScreen and checkBackground.
 * writtenBackReadsTheSame parses each fuzz seed, writes it back with writeLayout and parses it
 * again.
 */
#include "background/tileset.h"
#include "game/game.h"
#include "gameview/gametext.h"
#include "gameview/gameview.h"
#include "gameview/liblist.h"
#include "imaging/picture.h"
#include "testsupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using namespace mirelo;
using namespace mirelo::gameview;

namespace {

// Every byte of a literal, NULs included.
template<std::size_t N>
QByteArray bytes(const char (&text)[N])
{
    // N - 1 drops only the literal's closing NUL and keeps any NUL inside it, where a const char*
    // constructor would stop at the first one.
    return QByteArray(text, N - 1);
}

// A layout text, what the engine reads from it, and, where the same rule decides what a
// liblist.gam says, such a liblist.gam and whether the engine takes it to turn the HD layouts on.
struct Reading
{
    const char *name;
    QByteArray layout;
    QList<QSize> resolutions;
    QStringList entries; // "path|mode|x|y"
    // An empty liblist means the row has no liblist case; hdOn counts only when liblist is set.
    QByteArray liblist = QByteArray();
    bool hdOn = false;
};

// Built once as a static and shared by both data functions; rows with an empty layout and a
// liblist only test the liblist.
const QList<Reading> &readings()
{
    // Tokens are taken four at a time whatever the line breaks: "b.tga\nfit\n256 0" is one entry
    // at 256 0. "bg(1).tga" splits into bg, (, 1, ) and .tga, giving bg at x 1 and y 0, since ")"
    // reads as 0, then .tga with fit 0 0. A number like 99999999999 saturates to 2147483647. In
    // "read in fours", "x" reads as 0.
    static const QList<Reading> table = {
            {"stock form, CRLF and tabs",
             "resolution\t800\t600\r\n\r\nresource/background/800_1_a_loading.tga\tscaled\t0\t0\r\n",
             {{800, 600}},
             {"resource/background/800_1_a_loading.tga|scaled|0|0"},
             "game \"Counter-Strike\"\r\nhd_background \"1\"\r\n",
             true},
            {"any white space, one line",
             "resolution 3840 1600 a.tga fit 0 0   b.tga\nfit\n256 0",
             {{3840, 1600}},
             {"a.tga|fit|0|0", "b.tga|fit|256|0"},
             "game \"CS\" hd_background\n1",
             true},
            {"quotes keep spaces and line ends",
             "resolution 800 600\n\"resource/background/my bg 1.tga\" \"scaled\" \"0\" 0\n"
             "\"two\nlines.tga\" fit 1 2\n",
             {{800, 600}},
             {"resource/background/my bg 1.tga|scaled|0|0", "two\nlines.tga|fit|1|2"},
             "game \"Counter-Strike hd_background 1\"\n",
             false},
            {"a quote inside a word is part of it; an escaped one inside quotes",
             "resolution 800 600\n\"a \\\"b\\\".tga\" fit 1 2\nc\"d e\"f g 3 4\n",
             {{800, 600}},
             {"a \"b\".tga|fit|1|2", "c\"d|e\"f|0|3"}},
            {"an empty quoted token: no tile, but a token",
             "resolution 800 600\n\"\" fit 0 0\na.tga \"\" 3 4\n\"\"\"\" 5 6 b.tga fit 7 8\n",
             {{800, 600}},
             {"a.tga||3|4", "b.tga|fit|7|8"},
             "hd_background \"\" 1\n",
             false},
            {"an unclosed quote runs to the end",
             "resolution 800 600\na.tga fit 1 2\n\"b.tga fit 3 4\n",
             {{800, 600}},
             {"a.tga|fit|1|2"},
             "game \"CS\nhd_background \"1\"\n",
             false},
            {"// at a token start runs to the line end",
             "// made by hand\nresolution 800 600 // the size\n// x.tga fit 0 0\ny.tga fit 1 2 // last\n",
             {{800, 600}},
             {"y.tga|fit|1|2"},
             "// hd_background \"1\"\ngame \"CS\"\n",
             false},
            {"// inside a word is part of it",
             "resolution 800 600\nresource//a.tga fit 1 2//3\n",
             {{800, 600}},
             {"resource//a.tga|fit|1|2"},
             "mpentity info//start hd_background \"1\"\n",
             true},
            {"( ) stand alone inside a word",
             "resolution 800 600\nbg(1).tga fit 0 0\n",
             {{800, 600}},
             {"bg|(|1|0", ".tga|fit|0|0"},
             "hd_background (1)\n",
             false},
            {"{ } ' , stand alone inside a word",
             "resolution 800 600\n{a,b}'c' 5 6",
             {{800, 600}},
             {"{|a|0|0", "}|'|0|0"}},
            {"a lone character before // starts a comment",
             "resolution 800 600\na.tga fit 1 (//2\n3\n",
             {{800, 600}},
             {"a.tga|fit|1|0"}},
            {"a NUL ends the text",
             bytes("resolution 800 600\na.tga fit 0 0\n\0b.tga fit 1 1\n"),
             {{800, 600}},
             {"a.tga|fit|0|0"},
             bytes("game \"CS\"\n\0hd_background \"1\"\n"),
             false},
            {"a NUL ends a quote", bytes("resolution 800 600\n\"a.tga\0\" fit 1 1\n"), {{800, 600}}, {}},
            {"numbers as atoi reads them",
             "resolution 1024px 768.5\na.tga fit 12px -3\nb.tga fit x +7\nc.tga fit \" 9\" \"\"\n"
             "d.tga fit 99999999999 -99999999999\n",
             {{1024, 768}},
             {"a.tga|fit|12|-3", "b.tga|fit|0|7", "c.tga|fit|9|0", "d.tga|fit|2147483647|-2147483648"},
             "hd_background \"01\"\n",
             true},
            {"a value that is no number", "", {}, {}, "hd_background \"yes\"\n", false},
            {"the last flag counts", "", {}, {}, "hd_background \"1\"\nHD_BACKGROUND 0\n", false},
            {"a key's value is never a key", "", {}, {}, "game hd_background 1\n", false},
            {"a flag without a value", "", {}, {}, "hd_background", false},
            {"read in fours: no token is passed over",
             "game \"Counter-Strike\"\nhd_background \"1\"\n"
             "resolution 1024 768\nz.tga scaled 5 x\nw.tga scaled 7 8\n",
             {{1024, 768}},
             {"game|Counter-Strike|0|1", "z.tga|scaled|5|0", "w.tga|scaled|7|8"}},
            {"resolution wherever an entry would start, in any case",
             "resolution 800 600\na.tga fit 0 0\nRESOLUTION 640 480\nb.tga fit 1 1\n",
             {{800, 600}, {640, 480}},
             {"a.tga|fit|0|0", "b.tga|fit|1|1"}},
            {"cut short",
             "resolution 800 600\na.tga fit 0 0\nb.tga fit 1\n",
             {{800, 600}},
             {"a.tga|fit|0|0"}},
            {"empty", "", {}, {}},
            {"binary", bytes("\x00\xff\x13 resolution \x01 9 9 \xfe\x00"), {}, {}},
    };
    return table;
}

// A layout as the fuzz target writes one back: its resolutions, then its entries, every name
// quoted.
QByteArray writeLayout(const Layout &layout)
{
    // Tab-separated with CRLF like the stock form; all resolutions come first, so a layout whose
    // resolution lines fell between entries still rereads as the same two lists.
    QByteArray text;
    for (const QSize size : layout.resolutions)
        text += QByteArray("resolution\t") + QByteArray::number(size.width()) + '\t' +
                QByteArray::number(size.height()) + "\r\n";
    // writeToken quotes path and mode so that spaces, quotes and characters such as ( survive; the
    // numbers are written bare, which atoi reads back unchanged.
    for (const LayoutEntry &entry : layout.entries)
        text += writeToken(entry.path.toUtf8()) + '\t' + writeToken(entry.mode.toUtf8()) + '\t' +
                QByteArray::number(entry.at.x()) + '\t' + QByteArray::number(entry.at.y()) + "\r\n";
    return text;
}

} // namespace

class TestGameText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readsLayoutsAsTheEngine_data();
    void readsLayoutsAsTheEngine();
    void readsLiblistAsTheEngine_data();
    void readsLiblistAsTheEngine();
    void quotedNameWithSpaces();
    void writtenBackReadsTheSame_data();
    void writtenBackReadsTheSame();

private:
    QTemporaryDir m_home;
};

void TestGameText::initTestCase()
{
    QVERIFY(m_home.isValid());
    // Points the code's home at the temporary folder, where quotedNameWithSpaces also makes its
    // fake game.
    test::useTestHome(m_home.path());
}

void TestGameText::readsLayoutsAsTheEngine_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<QSize>>("resolutions");
    QTest::addColumn<QStringList>("entries");
    // A row goes here if it has layout text or no liblist at all, as "empty" and "binary" do;
    // liblist-only rows are skipped.
    for (const Reading &reading : readings())
        if (!reading.layout.isEmpty() || reading.liblist.isEmpty())
            QTest::newRow(reading.name) << reading.layout << reading.resolutions << reading.entries;
}

void TestGameText::readsLayoutsAsTheEngine()
{
    QFETCH(QByteArray, text);
    QFETCH(QList<QSize>, resolutions);
    QFETCH(QStringList, entries);
    const Layout layout = parseLayout(text);
    QCOMPARE(layout.resolutions, resolutions);
    QStringList read;
    // Flattened to the table's "path|mode|x|y" form so a mismatch prints readably.
    for (const LayoutEntry &entry : layout.entries)
        read.append(QStringLiteral("%1|%2|%3|%4")
                            .arg(entry.path, entry.mode)
                            .arg(entry.at.x())
                            .arg(entry.at.y()));
    QCOMPARE(read, entries);
}

void TestGameText::readsLiblistAsTheEngine_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("on");
    for (const Reading &reading : readings())
        if (!reading.liblist.isEmpty())
            QTest::newRow(reading.name) << reading.liblist << reading.hdOn;
}

// The reader, and the editor on the same texts: the flag set reads as on, taken out as off.
void TestGameText::readsLiblistAsTheEngine()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, on);
    QCOMPARE(liblistTurnsHdOn(text), on);
    // withHdBackground must turn the flag on whatever the text held, including flags hidden in
    // quotes, comments or a value, and withoutHdBackground must turn it off again.
    const QByteArray withFlag = withHdBackground(text);
    QVERIFY(liblistTurnsHdOn(withFlag));
    QVERIFY(!liblistTurnsHdOn(withoutHdBackground(withFlag)));
}

// A tile whose name has spaces is found, drawn and named by the check as the game names it.
void TestGameText::quotedNameWithSpaces()
{
    // The first tile of the stock layout is renamed to a quoted name with spaces, and the matching
    // file is written under that name.
    const QString cstrike = test::makeFakeGame(m_home.path());
    const QString name = QStringLiteral("resource/background/my bg 1.tga");
    QByteArray layout = test::stockLayout();
    layout.replace("resource/background/800_1_a_loading.tga", '"' + name.toUtf8() + '"');
    test::writeFile(QDir(cstrike).filePath(QStringLiteral("resource/BackgroundLayout.txt")), layout);
    // A solid red 256 by 256 TGA, so any pixel of the tile shows whether it was drawn.
    QImage red(256, 256, QImage::Format_RGB32);
    red.fill(qRgb(220, 30, 30));
    const auto tga = imaging::Picture::fromImage(red).encodeTga();
    QVERIFY(tga);
    test::writeFile(QDir(cstrike).filePath(name), tga.value());

    const GameView view = viewOfFolder(cstrike);
    // The stock layout has 12 entries, and the renamed tile stays first, its quotes stripped.
    QCOMPARE(view.mainMenu.layout.entries.size(), 12);
    QCOMPARE(view.mainMenu.layout.entries.first().path, name);
    const QImage screen = composeScreen(view.mainMenu, QSize(800, 600), TileSource::forGame(cstrike));
    // At 800 by 600 the point 100 100 falls inside that first tile, drawn at 0 0, so it must be
    // red.
    QCOMPARE(screen.pixel(100, 100), qRgb(220, 30, 30));

    // The check must name the tile with its spaces, as the game reads it.
    const game::CheckResult check =
            game::checkBackground(QDir(cstrike).filePath(QStringLiteral("resource/background")));
    QVERIFY2(std::any_of(check.warnings.begin(), check.warnings.end(),
                         [&](const QString &warning) {
                             return warning.contains(QStringLiteral("draws %1 at 0 0 instead").arg(name));
                         }),
             qPrintable(check.warnings.join(QLatin1Char('\n'))));
}

void TestGameText::writtenBackReadsTheSame_data()
{
    QTest::addColumn<QByteArray>("text");
    // MIRELO_LAYOUT_SEEDS is the seed folder set at build time; requiring layout-quote-run.txt
    // makes a wrong or empty folder fail rather than pass with no rows.
    const QDir seeds(QStringLiteral(MIRELO_LAYOUT_SEEDS));
    const QStringList names = seeds.entryList(QDir::Files);
    QVERIFY(names.contains(QStringLiteral("layout-quote-run.txt")));
    for (const QString &name : names) {
        const QByteArray text = test::fileBytes(seeds.filePath(name));
        QTest::newRow(qPrintable(name)) << text;
        // What follows a NUL is read too, in the seeds that hold one (a run of quotes, in one).
        if (text.contains('\0'))
            QTest::newRow(qPrintable(name + QStringLiteral(" without its NULs")))
                    << QByteArray(text).replace('\0', "");
    }
    // A name with a space, an empty mode, a word holding a quote and a backslash, and a quoted
    // name with escaped backslashes must all survive being quoted.
    QTest::newRow("names that need their quotes")
            << QByteArray("resolution 1 1\n\"a b\" \"\" 0 0\na\"b\\ ( 1 2\n\"a\\\\\"b\" ' 3 4\n");
}

// What the layout fuzz target promises, kept for its seeds and finds: a layout written back with
// its names quoted reads as the same layout.
void TestGameText::writtenBackReadsTheSame()
{
    QFETCH(QByteArray, text);
    const Layout layout = parseLayout(text);
    // Resolutions, the entry count and each entry's path, mode and position must all match after
    // the round trip.
    const Layout reread = parseLayout(writeLayout(layout));
    QCOMPARE(reread.resolutions, layout.resolutions);
    QCOMPARE(reread.entries.size(), layout.entries.size());
    for (qsizetype i = 0; i < layout.entries.size(); ++i) {
        QCOMPARE(reread.entries.at(i).path, layout.entries.at(i).path);
        QCOMPARE(reread.entries.at(i).mode, layout.entries.at(i).mode);
        QCOMPARE(reread.entries.at(i).at, layout.entries.at(i).at);
    }
}

QTEST_GUILESS_MAIN(TestGameText)
#include "tst_gametext.moc"
