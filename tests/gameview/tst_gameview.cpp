/*
 * Tests how a Counter-Strike menu background is rebuilt and rewritten: composing a screen from a
 * layout and its tiles, finding which layout a game folder uses, framing a picture by that
 * layout's rule, reading a pack's tile grid, and saving into it. HandLayout turns one description
 * into both layout text for parseLayout and an in-memory TileSource, so composeScreen's pixels can
 * be checked against expectedAt, which redoes the mapping from scratch. Disk tests build a fake
 * game with test::makeFakeGame in a temporary folder, write files, then call viewOfFolder,
 * layoutInForce, tileGridOf or the backup functions. Picture checks measure PSNR at a third of
 * screen size against expectedScreen. initTestCase runs first and sets the test home.
 */
#include "background/tileset.h"
#include "backup/backups.h"
#include "framing/framing.h"
#include "game/game.h"
#include "gameview/gameview.h"
#include "gameview/tilegrid.h"
#include "testsupport.h"

#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <functional>
#include <optional>

using namespace mirelo;
using namespace mirelo::gameview;
using framing::Frame;
using framing::Framing;
using framing::ScreenShape;
using imaging::Picture;

// These declarations let the listed types be used as QTest data columns and read back with QFETCH.
Q_DECLARE_METATYPE(mirelo::gameview::Rule)
Q_DECLARE_METATYPE(mirelo::framing::Framing)
Q_DECLARE_METATYPE(mirelo::framing::ScreenShape)
Q_DECLARE_METATYPE(mirelo::gameview::GridFault)

namespace {

using Files = QMap<QString, QByteArray>; // relative to Half-Life: content, or a null one to remove

// A hand-made layout: solid tiles of known colours, each drawn at its place.
struct SolidTile
{
    // Written as the layout entry's path and used as the TileSource overlay key, so the two must
    // match for the tile to be found.
    QString path;
    // Written as the entry's mode word; the data rows use "scaled", "fit" and other words to test
    // how the rule is chosen.
    QString mode;
    // Only the left and top go into the layout text; the size becomes the tile image's size, so
    // the drawn extent comes from the image, not the text.
    QRect area; // in the layout's pixels
    QRgb colour;
};

// A single description that drives the parsed layout, the tile images and the expected pixels, so
// the three cannot drift apart.
struct HandLayout
{
    QSize resolution;
    QList<SolidTile> tiles;

    // Emits a "resolution W H" line, then one tab-separated line per tile: path, mode, left, top.
    QByteArray text() const
    {
        QByteArray out = QStringLiteral("resolution %1 %2\n")
                                 .arg(resolution.width())
                                 .arg(resolution.height())
                                 .toUtf8();
        // Path and mode are filled in one arg() pass, so a "%3" or "%4" inside a path is not
        // replaced by the later coordinate arguments.
        for (const SolidTile &tile : tiles)
            out += QStringLiteral("%1\t%2\t%3\t%4\n")
                           .arg(tile.path, tile.mode)
                           .arg(tile.area.left())
                           .arg(tile.area.top())
                           .toUtf8();
        return out;
    }

    // Builds the LayoutInForce the same way the damaged-layout test does: parse, take the first
    // resolution (an empty QSize when there is none), and derive the rule, with ruleOfEntries
    // reporting disagreement through the mixed flag.
    LayoutInForce inForce() const
    {
        LayoutInForce layout;
        layout.layout = parseLayout(text());
        layout.resolution = layout.layout.resolutions.value(0);
        layout.rule = ruleOfEntries(layout.layout.entries, &layout.mixed);
        return layout;
    }

    // Each tile becomes a solid image of its area's size under its path, with no files on disk.
    TileSource source() const
    {
        TileSource source;
        for (const SolidTile &tile : tiles) {
            // Format_RGB32 keeps every pixel opaque, so comparisons need no alpha handling.
            QImage image(tile.area.size(), QImage::Format_RGB32);
            image.fill(tile.colour);
            source.overlay(tile.path, image);
        }
        return source;
    }
};

// What the game shows at the centre of a screen pixel, worked out from the rule's own words:
// the tile whose area holds the layout point that pixel maps to; black where none does; nothing
// within two pixels of a tile's edge, where filtering mixes neighbours.
std::optional<QRgb> expectedAt(const HandLayout &hand, Rule rule, QSize screen, QPoint pixel)
{
    // Under stretch each axis keeps its own scale. Cover takes the larger scale and centres the
    // result, so the overflow is cut evenly. Bands on 1920 × 1080: scaleX 2.4 and scaleY 1.8
    // become 2.4 on both axes, and offsetY = (1080 − 1440) / 2 = −180, which is the 75 layout rows
    // × 2.4 lost at the top.
    double scaleX = double(screen.width()) / hand.resolution.width();
    double scaleY = double(screen.height()) / hand.resolution.height();
    double offsetX = 0, offsetY = 0;
    if (rule == Rule::Cover) {
        scaleX = scaleY = std::max(scaleX, scaleY);
        offsetX = (screen.width() - hand.resolution.width() * scaleX) / 2;
        offsetY = (screen.height() - hand.resolution.height() * scaleY) / 2;
    }
    // The pixel's centre (+0.5) maps back into layout coordinates. In the cover example, pixel (0,
    // 0) lands at (0.21, 75.21), just inside the middle band.
    const QPointF at((pixel.x() + 0.5 - offsetX) / scaleX, (pixel.y() + 0.5 - offsetY) / scaleY);
    // A margin of two screen pixels in layout units, plus one layout pixel for filtering on the
    // tile side. At scale 2.4 this is 2 / 2.4 + 1 ≈ 1.83.
    const double marginX = 2.0 / scaleX + 1.0, marginY = 2.0 / scaleY + 1.0;
    for (const SolidTile &tile : hand.tiles) {
        const QRectF area(tile.area);
        // A point between the widened and the shrunk area lies near an edge and is skipped. Point
        // (0.21, 75.21) falls here, since the shrunk middle band starts at 76.83. The test runs
        // before the containment test, so an edge never yields a colour.
        if (area.adjusted(-marginX, -marginY, marginX, marginY).contains(at) &&
            !area.adjusted(marginX, marginY, -marginX, -marginY).contains(at))
            return std::nullopt;
        // The OR fills the alpha byte, matching what QImage::pixel returns for an RGB32 image.
        if (area.contains(at))
            return tile.colour | 0xff000000u;
    }
    // A point inside no tile is expected to be black.
    return qRgb(0, 0, 0);
}

// The channels sit far apart, so the ±2 tolerance in composesTheScreen cannot confuse one colour
// with another.
const QRgb kRed = qRgb(220, 30, 30), kGreen = qRgb(30, 200, 40), kBlue = qRgb(40, 50, 230),
           kYellow = qRgb(230, 220, 20);

// 800 × 600 in three bands: the 75 rows that a 16:9 screen loses at the top and at the bottom
// under the cover rule, and the 450 between.
HandLayout bands(const QString &mode)
{
    // Under cover on 1920 × 1080 the scale is 2.4, so the red and blue bands (75 × 2.4 = 180 rows
    // each) are exactly what is cut. Only green should then appear.
    return {QSize(800, 600),
            {{QStringLiteral("resource/background/top.tga"), mode, QRect(0, 0, 800, 75), kRed},
             {QStringLiteral("resource/background/middle.tga"), mode, QRect(0, 75, 800, 450), kGreen},
             {QStringLiteral("resource/background/bottom.tga"), mode, QRect(0, 525, 800, 75), kBlue}}};
}

// A 2 × 2 grid of 256-pixel tiles cut at the right and bottom like the game's own.
HandLayout grid(const QString &mode)
{
    // The right column is 400 − 256 = 144 wide and the bottom row 300 − 256 = 44 tall, so tile
    // edges fall at uneven screen positions.
    return {QSize(400, 300),
            {{QStringLiteral("resource/background/g_1_a.tga"), mode, QRect(0, 0, 256, 256), kRed},
             {QStringLiteral("resource/background/g_1_b.tga"), mode, QRect(256, 0, 144, 256), kGreen},
             {QStringLiteral("resource/background/g_2_a.tga"), mode, QRect(0, 256, 256, 44), kBlue},
             {QStringLiteral("resource/background/g_2_b.tga"), mode, QRect(256, 256, 144, 44), kYellow}}};
}

// The HD shape of valve's layout: 3840 × 1600, wider than 16:9, in three columns.
HandLayout hdColumns()
{
    // 256 + 3328 + 256 = 3840. At 2.4 : 1 it is wider than 16:9, so cover cuts the sides, and on
    // 2560 × 1440 (scale 0.9, offsetX −448) the 230-pixel red column is cut off completely.
    const QString fit = QStringLiteral("fit");
    return {QSize(3840, 1600),
            {{QStringLiteral("resource/background/21_9_l.tga"), fit, QRect(0, 0, 256, 1600), kRed},
             {QStringLiteral("resource/background/21_9_m.tga"), fit, QRect(256, 0, 3328, 1600), kGreen},
             {QStringLiteral("resource/background/21_9_r.tga"), fit, QRect(3584, 0, 256, 1600), kBlue}}};
}

// A picture of slow waves of colour: no detail finer than any frame holds, so that comparing
// screens measures where the picture lands, not how much detail a frame keeps.
QImage wavesImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // u and v run over [0, 1). Each channel is 128 ± 100, so values stay within 28…228 and
            // never clip.
            const double u = double(x) / width, v = double(y) / height;
            image.setPixel(x, y,
                           qRgb(int(128 + 100 * std::sin(2 * M_PI * 3 * u)),
                                int(128 + 100 * std::sin(2 * M_PI * (2 * v + u))),
                                int(128 + 100 * std::cos(2 * M_PI * 2 * (u + v)))));
        }
    }
    return image;
}

// The screen a player expects: the picture's framed area (bars included) on the screen.
QImage expectedScreen(const QImage &picture, const Frame &frame, QSize size)
{
    // The picture's framed area is worked out from its size and the frame, then drawn at the
    // screen size, giving the reference that screenQuality compares against.
    const framing::FramedArea area = framing::frameArea(picture.size(), frame);
    return test::screenOfArea(picture, area.source, area.frame(), size);
}

// How close the screen composed from a frame comes to the framed picture, compared at a third
// of the screen's size as a player's eye takes in the whole screen.
double screenQuality(const QImage &composed, const QImage &picture, const Frame &frame)
{
    // Integer division: 1920 × 1080 becomes 640 × 360.
    const QSize third = composed.size() / 3;
    const auto seen = [&](const QImage &screen) {
        // IgnoreAspectRatio gives both images exactly the same size, which the PSNR comparison
        // needs.
        return screen.scaled(third, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    // The reference is built at the composed image's own size, so any screen shape can be
    // compared.
    return test::psnr(seen(composed), seen(expectedScreen(picture, frame, composed.size())));
}

// A pack's grid layout: columns and rows of tiles named by name(row, column) from 1, spaced by the
// given edges, at the given resolution.
struct PackShape
{
    // The layout's declared size. The last column and row run to this edge.
    QSize resolution;
    QList<int> columns; // each column's left edge
    QList<int> rows;    // each row's top edge
    QString mode;
    // Takes 1-based row and column and returns the tile's layout path.
    std::function<QString(int, int)> name;

    // CRLF lines, a blank line after the resolution, then entries row by row, so the last entry is
    // the bottom-right tile.
    QByteArray layout() const
    {
        QByteArray text = QStringLiteral("resolution\t%1\t%2\r\n\r\n")
                                  .arg(resolution.width())
                                  .arg(resolution.height())
                                  .toUtf8();
        for (int row = 0; row < rows.size(); ++row)
            for (int column = 0; column < columns.size(); ++column)
                text += QStringLiteral("%1\t%2\t%3\t%4\r\n")
                                .arg(name(row + 1, column + 1), mode)
                                .arg(columns.at(column))
                                .arg(rows.at(row))
                                .toUtf8();
        return text;
    }
};

// Edges from 0 in steps below side. steps(256, 768) gives 0, 256, 512, and steps(183, 732) gives
// 0, 183, 366, 549.
QList<int> steps(int step, int side)
{
    QList<int> edges;
    for (int at = 0; at < side; at += step)
        edges.append(at);
    return edges;
}

// Tile counts follow from steps: 1024 gives 4 × 3 = 12, 1920 gives 8 × 5 = 40 (last row 56 tall),
// and 2560 gives 10 × 6 = 60, matching the saveFillsThePacksGrid rows.
PackShape packOf(const QString &shape)
{
    const auto loading = [](const QString &prefix) {
        return [prefix](int row, int column) {
            return QStringLiteral("resource/background/%1_%2_%3_loading.tga")
                    .arg(prefix)
                    .arg(row)
                    .arg(column);
        };
    };
    // Only the 2560 pack uses "fit"; every other shape is written as scaled.
    const QString scaled = QStringLiteral("scaled");
    if (shape == QLatin1String("1024"))
        return {QSize(1024, 768), steps(256, 1024), steps(256, 768), scaled, loading(QStringLiteral("1024"))};
    if (shape == QLatin1String("1920"))
        return {QSize(1920, 1080), steps(256, 1920), steps(256, 1080), scaled,
                loading(QStringLiteral("1920"))};
    if (shape == QLatin1String("2560"))
        return {QSize(2560, 1440), steps(256, 2560), steps(256, 1440), QStringLiteral("fit"),
                [](int row, int column) {
                    return QStringLiteral("resource/background/2560x1440_%1_%2.tga").arg(row).arg(column);
                }};
    if (shape == QLatin1String("732"))
        return {QSize(732, 412), steps(183, 732), {0, 137, 274}, scaled, [](int row, int column) {
                    // Columns become letters: column 1 is 'a', column 4 is 'd'.
                    return QStringLiteral("resource/background/800_%1_%2_loading.tga")
                            .arg(row)
                            .arg(QChar(QLatin1Char('a').unicode() + column - 1));
                }};
    // A layout whose tiles lie in valve, reached from cstrike.
    return {QSize(800, 600), steps(256, 800), steps(256, 600), scaled, [](int row, int column) {
                return QStringLiteral("../valve/resource/background/800_%1_%2_loading.tga")
                        .arg(row)
                        .arg(QChar(QLatin1Char('a').unicode() + column - 1));
            }};
}

// A TGA tile of that size, of a colour its number gives.
QByteArray tileFile(QSize size, int number)
{
    QImage image(size, QImage::Format_RGB32);
    // Each number gives its own colour: 1 gives (37, 11, 90) and 2 gives (74, 22, 90), so
    // rewritten tiles show up as changed bytes.
    image.fill(qRgb(number * 37 % 256, number * 11 % 256, 90));
    const auto bytes = Picture::fromImage(image).encodeTga();
    // A failed encoding becomes an empty array, written as an empty file.
    return bytes ? bytes.value() : QByteArray();
}

} // namespace

// Each slot pairs with its _data function, which QtTest runs to fill the rows before the test body
// runs once per row.
class TestGameView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void composesTheScreen_data();
    void composesTheScreen();
    void composesTilesFromTheGame();
    void composesNothingFromDamagedLayouts_data();
    void composesNothingFromDamagedLayouts();
    void findsTheLayoutsInForce_data();
    void findsTheLayoutsInForce();
    void framesByTheRule_data();
    void framesByTheRule();
    void writtenSetShowsTheFramedPicture_data();
    void writtenSetShowsTheFramedPicture();
    void readsAPacksGrid_data();
    void readsAPacksGrid();
    void saveFillsThePacksGrid_data();
    void saveFillsThePacksGrid();

private:
    // Lives for the whole run, so the home handed to useTestHome stays valid until the last test
    // ends.
    QTemporaryDir m_home;
};

void TestGameView::initTestCase()
{
    // If the temporary folder could not be made, stop before any test can write outside it.
    QVERIFY(m_home.isValid());
    test::useTestHome(m_home.path());
}

void TestGameView::composesTheScreen_data()
{
    QTest::addColumn<HandLayout>("hand");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<Rule>("rule");
    QTest::addColumn<bool>("mixed");

    // Any mode word other than "scaled" is expected to give Cover, as the "whatever" row checks.
    const QString scaled = QStringLiteral("scaled"), fit = QStringLiteral("fit");
    QTest::newRow("scaled, 16:9: every band stretched")
            << bands(scaled) << QSize(1920, 1080) << Rule::Stretch << false;
    QTest::newRow("fit, 16:9: top and bottom cut") << bands(fit) << QSize(1920, 1080) << Rule::Cover << false;
    QTest::newRow("fit, 21:9") << bands(fit) << QSize(2560, 1080) << Rule::Cover << false;
    // At 1280 × 1024 cover takes scaleY ≈ 1.707, so the layout is ≈ 1365 wide and about 43 columns
    // are cut on each side.
    QTest::newRow("fit, 5:4: sides cut") << bands(fit) << QSize(1280, 1024) << Rule::Cover << false;
    // 1024 / 800 = 768 / 600 = 1.28, so cover cuts nothing.
    QTest::newRow("fit, 4:3: all of it") << bands(fit) << QSize(1024, 768) << Rule::Cover << false;
    QTest::newRow("any other word covers")
            << bands(QStringLiteral("whatever")) << QSize(1920, 1080) << Rule::Cover << false;
    // 1366 / 400 = 3.415, so tile boundaries fall between screen pixels and must still meet with
    // no black seam.
    QTest::newRow("scaled grid, odd size: tiles meet")
            << grid(scaled) << QSize(1366, 768) << Rule::Stretch << false;
    QTest::newRow("fit grid, odd size") << grid(fit) << QSize(1366, 768) << Rule::Cover << false;
    // One scaled band among two fit ones: the majority sets the rule and mixed is reported.
    HandLayout mixed = bands(fit);
    mixed.tiles[0].mode = QStringLiteral("scaled");
    QTest::newRow("mixed: most are fit") << mixed << QSize(1920, 1080) << Rule::Cover << true;
    HandLayout mostlyScaled = bands(scaled);
    mostlyScaled.tiles[1].mode = QStringLiteral("fit");
    QTest::newRow("mixed: most are scaled") << mostlyScaled << QSize(1920, 1080) << Rule::Stretch << true;
    QTest::newRow("HD 3840 × 1600 fit on 16:9") << hdColumns() << QSize(2560, 1440) << Rule::Cover << false;
    QTest::newRow("HD 3840 × 1600 fit on 21:9") << hdColumns() << QSize(3440, 1440) << Rule::Cover << false;
    QTest::newRow("HD 3840 × 1600 fit, smaller screen")
            << hdColumns() << QSize(1280, 720) << Rule::Cover << false;
}

void TestGameView::composesTheScreen()
{
    QFETCH(HandLayout, hand);
    QFETCH(QSize, screen);
    QFETCH(Rule, rule);
    QFETCH(bool, mixed);
    const LayoutInForce layout = hand.inForce();
    // The rule and mixed flag are checked first, because expectedAt trusts the fetched rule.
    QCOMPARE(layout.rule, rule);
    QCOMPARE(layout.mixed, mixed);
    const QImage composed = composeScreen(layout, screen, hand.source());
    QCOMPARE(composed.size(), screen);
    int checked = 0;
    // Every seventh pixel on both axes is sampled; on 1920 × 1080 that is 275 × 155 points.
    for (int y = 0; y < screen.height(); y += 7) {
        for (int x = 0; x < screen.width(); x += 7) {
            const auto expected = expectedAt(hand, rule, screen, QPoint(x, y));
            // Pixels near a tile edge have no single expected colour and are skipped.
            if (!expected)
                continue;
            const QRgb got = composed.pixel(x, y);
            // Each channel may differ by up to 2 to allow for smooth scaling and rounding.
            if (std::abs(qRed(got) - qRed(*expected)) > 2 || std::abs(qGreen(got) - qGreen(*expected)) > 2 ||
                std::abs(qBlue(got) - qBlue(*expected)) > 2)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is #%3, not #%4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(got & 0xffffff, 6, 16, QLatin1Char('0'))
                                         .arg(*expected & 0xffffff, 6, 16, QLatin1Char('0'))));
            ++checked;
        }
    }
    // This guards against edge skipping having left too few pixels checked for the test to mean
    // anything.
    QVERIFY(checked > 1000);
    // Neighbouring tiles meet: no black row or column inside the layout's drawn area.
    for (int x = 0; x < screen.width(); ++x)
        QVERIFY2(composed.pixel(x, screen.height() / 2) != qRgb(0, 0, 0), qPrintable(QString::number(x)));
    for (int y = 0; y < screen.height(); ++y)
        QVERIFY2(composed.pixel(screen.width() / 2, y) != qRgb(0, 0, 0), qPrintable(QString::number(y)));
}

// Tiles are looked up as the game looks them up: in cstrike first, then in valve, whatever the
// case of their names; one found nowhere stays black.
void TestGameView::composesTilesFromTheGame()
{
    // The layout mixes backslashes and capitals. Left.TGA exists only in valve, right.tga exists
    // in both folders, and nowhere.tga exists in neither.
    QTemporaryDir library;
    const QString cstrike = test::makeFakeGame(library.path());
    const QDir halfLife = QFileInfo(cstrike).dir();
    test::writeFile(QDir(cstrike).filePath(QStringLiteral("resource/BackgroundLayout.txt")),
                    "resolution 800 600\n"
                    "Resource\\Background\\Left.TGA scaled 0 0\n"
                    "resource/background/right.tga scaled 400 0\n"
                    "resource/background/nowhere.tga scaled 0 300\n");
    QImage red(400, 300, QImage::Format_RGB32);
    red.fill(kRed);
    QImage green(400, 300, QImage::Format_RGB32);
    green.fill(kGreen);
    QImage blue(400, 300, QImage::Format_RGB32);
    blue.fill(kBlue);
    // Writes a solid image as TGA, creating folders first, so the lookup rules read real files.
    const auto save = [](const QImage &image, const QString &path) {
        QDir().mkpath(QFileInfo(path).path());
        const auto tga = Picture::fromImage(image).encodeTga();
        QVERIFY(tga);
        test::writeFile(path, tga.value());
    };
    save(red, halfLife.filePath(QStringLiteral("valve/resource/background/left.tga"))); // only in valve
    save(green,
         halfLife.filePath(QStringLiteral("valve/resource/background/right.tga"))); // hidden by cstrike's
    // cstrike's blue RIGHT.tga must win over valve's green right.tga despite the different case.
    save(blue, QDir(cstrike).filePath(QStringLiteral("resource/background/RIGHT.tga")));

    const GameView view = viewOfFolder(cstrike);
    // The layout itself is cstrike's own file, so fromValve is false.
    QCOMPARE(view.mainMenu.file, QDir(cstrike).filePath(QStringLiteral("resource/BackgroundLayout.txt")));
    QVERIFY(!view.mainMenu.fromValve);
    // At 800 × 600 the scale is 1, so (100, 100) lies in the left tile, (700, 100) in the right
    // tile and (100, 500) in the missing tile.
    const QImage composed = composeScreen(view.mainMenu, QSize(800, 600), TileSource::forGame(cstrike));
    QCOMPARE(composed.pixel(100, 100), kRed);
    QCOMPARE(composed.pixel(700, 100), kBlue);
    QCOMPARE(composed.pixel(100, 500), qRgb(0, 0, 0));

    // What a save would write stands over what lies on disk.
    TileSource overlaid = TileSource::forGame(cstrike);
    // An overlay under a differently cased path still replaces the disk file, so a preview shows
    // what a save would write.
    overlaid.overlay(QStringLiteral("RESOURCE/background/left.tga"), green);
    QCOMPARE(composeScreen(view.mainMenu, QSize(800, 600), overlaid).pixel(100, 100), kGreen);
}

void TestGameView::composesNothingFromDamagedLayouts_data()
{
    QTest::addColumn<QByteArray>("text");
    // Each row holds something composeScreen cannot lay out sensibly: no or non-positive size,
    // sizes near INT_MAX, a tile 2·10⁹ away, or one pixel blown up to 640 × 480.
    QTest::newRow("no resolution") << QByteArray("a.tga scaled 0 0\n");
    QTest::newRow("zero resolution") << QByteArray("resolution 0 600\na.tga scaled 0 0\n");
    QTest::newRow("negative resolution") << QByteArray("resolution -800 600\na.tga scaled 0 0\n");
    // 2000000000 still fits in a 32-bit int, so the text parses and the size reaches
    // composeScreen.
    QTest::newRow("huge resolution") << QByteArray("resolution 2000000000 2000000000\na.tga fit 0 0\n");
    QTest::newRow("tile far away") << QByteArray("resolution 1 1\na.tga scaled 2000000000 -2000000000\n");
    QTest::newRow("tiny resolution, tile blown up") << QByteArray("resolution 1 1\na.tga scaled 0 0\n");
}

// A damaged layout draws black or what it can, quickly and without running out of memory.
void TestGameView::composesNothingFromDamagedLayouts()
{
    // The layout is built by hand, not with HandLayout, so raw damaged text can be used.
    QFETCH(QByteArray, text);
    LayoutInForce layout;
    layout.layout = parseLayout(text);
    layout.resolution = layout.layout.resolutions.value(0);
    layout.rule = ruleOfEntries(layout.layout.entries, &layout.mixed);
    TileSource source;
    QImage tile(256, 256, QImage::Format_RGB32);
    tile.fill(kRed);
    source.overlay(QStringLiteral("a.tga"), tile);
    // The only assertion is the result's size. Finishing at all is what the huge and far-away rows
    // test.
    const QImage composed = composeScreen(layout, QSize(640, 480), source);
    QCOMPARE(composed.size(), QSize(640, 480));
}

void TestGameView::findsTheLayoutsInForce_data()
{
    QTest::addColumn<Files>("files");
    QTest::addColumn<bool>("hd");
    // Paths are joined to the Half-Life folder; an empty name means no file was found and the
    // stock layout stands in.
    QTest::addColumn<QString>("mainMenu"); // relative to Half-Life; "" for the stock layout
    QTest::addColumn<Rule>("rule");
    QTest::addColumn<QSize>("resolution");
    QTest::addColumn<bool>("mixed");

    // The stock layout with every "scaled" turned into "fit".
    const QByteArray fit = QByteArray(test::stockLayout()).replace("scaled", "fit");
    QTest::newRow("stock install: valve's classic layout")
            << Files{} << false << "valve/resource/BackgroundLayout.txt" << Rule::Stretch << QSize(800, 600)
            << false;
    QTest::newRow("cstrike's fit layout")
            << Files{{"cstrike/resource/BackgroundLayout.txt", fit}} << false
            << "cstrike/resource/BackgroundLayout.txt" << Rule::Cover << QSize(800, 600) << false;
    QByteArray mixed = fit;
    // Turning one tab-separated entry back to scaled leaves fit as the majority, so the rule is
    // Cover with mixed set.
    mixed.replace("800_1_a_loading.tga\tfit", "800_1_a_loading.tga\tscaled");
    QTest::newRow("mixed, in another case")
            << Files{{"cstrike/resource/backgroundlayout.TXT", mixed}} << false
            << "cstrike/resource/backgroundlayout.TXT" << Rule::Cover << QSize(800, 600) << true;
    // With hd_background on in liblist.gam and no HD layout in cstrike, valve's HD layout is used.
    QTest::newRow("hd_background on: valve's HD layout")
            << Files{{"cstrike/liblist.gam", "game \"Counter-Strike\"\r\nhd_background \"1\"\r\n"},
                     {"valve/resource/HD_BackgroundLayout.txt",
                      "resolution 3840 1600\nresource/background/21_9_1_a_loading.tga fit 0 0\n"}}
            << true << "valve/resource/HD_BackgroundLayout.txt" << Rule::Cover << QSize(3840, 1600) << false;
    // An unquoted value also counts as on, and cstrike's own HD layout takes precedence over
    // valve's.
    QTest::newRow("hd_background unquoted, cstrike's HD layout")
            << Files{{"cstrike/liblist.gam", "hd_background 1"},
                     {"cstrike/resource/HD_BackgroundLayout.txt",
                      "resolution 2560 1440\nresource/background/x.tga fit 0 0\n"}}
            << true << "cstrike/resource/HD_BackgroundLayout.txt" << Rule::Cover << QSize(2560, 1440)
            << false;
    QTest::newRow("hd_background 0") << Files{{"cstrike/liblist.gam", "hd_background \"0\"\n"}} << false
                                     << "valve/resource/BackgroundLayout.txt" << Rule::Stretch
                                     << QSize(800, 600) << false;
    // A null QByteArray deletes valve's layout, leaving no layout file anywhere.
    QTest::newRow("no layout anywhere: the stock one stands in")
            << Files{{"valve/resource/BackgroundLayout.txt", QByteArray()}} << false << QString()
            << Rule::Stretch << QSize(800, 600) << false;
}

void TestGameView::findsTheLayoutsInForce()
{
    QFETCH(Files, files);
    QFETCH(bool, hd);
    QFETCH(QString, mainMenu);
    QFETCH(Rule, rule);
    QFETCH(QSize, resolution);
    QFETCH(bool, mixed);
    QTemporaryDir library;
    const QString cstrike = test::makeFakeGame(library.path());
    const QDir halfLife = QFileInfo(cstrike).dir();
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        // Only a null value removes the file; an empty but non-null array would be written as an
        // empty file.
        if (it.value().isNull())
            QVERIFY(QFile::remove(halfLife.filePath(it.key())));
        else
            test::writeFile(halfLife.filePath(it.key()), it.value());
    }
    const GameView view = viewOfFolder(cstrike);
    QCOMPARE(view.hdBackground, hd);
    // For the stock layout the file name must be empty, not a path.
    QCOMPARE(view.mainMenu.file, mainMenu.isEmpty() ? QString() : halfLife.filePath(mainMenu));
    QCOMPARE(view.mainMenu.fromValve, mainMenu.startsWith(QLatin1String("valve/")));
    QCOMPARE(view.mainMenu.rule, rule);
    QCOMPARE(view.mainMenu.resolution, resolution);
    QCOMPARE(view.mainMenu.mixed, mixed);
    QCOMPARE(view.mainMenu.isStock(), mainMenu.isEmpty());
    // A note quoting the layout's name appears exactly when the stock layout stands in.
    QCOMPARE(view.notes.join(QLatin1Char(' ')).contains(QStringLiteral("\"%1\"").arg(view.mainMenu.name)),
             mainMenu.isEmpty());
    // The classic set is drawn by the classic layout's rule, whatever the HD flag says.
    QCOMPARE(classicRule(view), hd ? Rule::Stretch : rule);

    // A folder in no game: the stock layout, stretched.
    const GameView none = viewOfFolder(QString());
    QVERIFY(!none.inGame());
    QVERIFY(none.mainMenu.isStock());
    QCOMPARE(none.mainMenu.rule, Rule::Stretch);
    QCOMPARE(none.mainMenu.layout.entries.size(), 12);
}

void TestGameView::framesByTheRule_data()
{
    QTest::addColumn<Rule>("rule");
    QTest::addColumn<QSize>("resolution");
    QTest::addColumn<Framing>("framing");
    QTest::addColumn<ScreenShape>("shape");

    // 2 rules × 3 resolutions × 3 framings × 3 shapes gives 54 rows.
    for (const Rule rule : {Rule::Stretch, Rule::Cover}) {
        for (const QSize resolution : {QSize(800, 600), QSize(2560, 1440), QSize(3840, 1600)}) {
            for (const Framing framing : {Framing::Stretch, Framing::Fill, Framing::Fit}) {
                for (const ScreenShape shape : {ScreenShape{16, 9}, ScreenShape{21, 9}, ScreenShape{5, 4}}) {
                    QTest::addRow("%s %dx%d %s %s", rule == Rule::Stretch ? "stretch" : "cover",
                                  resolution.width(), resolution.height(),
                                  qPrintable(framing::framingName(framing)), qPrintable(shape.toString()))
                            << rule << resolution << framing << shape;
                }
            }
        }
    }
}

// Composed by the layout's own rule on a screen of the chosen shape, the frame shows the framed
// picture.
void TestGameView::framesByTheRule()
{
    QFETCH(Rule, rule);
    QFETCH(QSize, resolution);
    QFETCH(Framing, framing);
    QFETCH(ScreenShape, shape);
    // A 1200 × 700 picture matches none of the resolutions or screen shapes, so every row has to
    // crop or pad.
    const QImage picture = wavesImage(1200, 700);
    const Frame frame{framing, shape, {0.3, 0.6}};
    // framePicture takes the layout's rule into account and must return an image exactly the size
    // of the layout's resolution.
    const auto framed = framing::framePicture(Picture::fromImage(picture), frame, resolution, rule);
    QVERIFY(framed);
    QCOMPARE(framed.value().size(), resolution);

    LayoutInForce layout;
    layout.resolution = resolution;
    layout.rule = rule;
    // One tile at the origin covers the whole resolution. Its mode word agrees with layout.rule,
    // so the entry and the rule say the same thing.
    layout.layout.entries.append({QStringLiteral("frame.tga"), QPoint(0, 0),
                                  rule == Rule::Stretch ? QStringLiteral("scaled") : QStringLiteral("fit")});
    TileSource source;
    source.overlay(QStringLiteral("frame.tga"), framed.value().toImage());
    const QImage composed = composeScreen(layout, composedScreenSize(shape), source);
    const double quality = screenQuality(composed, picture, frame);
    // 35 dB at a third of screen size means the picture lands where the frame puts it.
    QVERIFY2(quality >= 35.0, qPrintable(QStringLiteral("%1 dB").arg(quality)));
}

void TestGameView::writtenSetShowsTheFramedPicture_data()
{
    QTest::addColumn<bool>("fitLayout");
    QTest::addColumn<Framing>("framing");
    QTest::addColumn<ScreenShape>("shape");
    // 2 layouts × 2 framings × 2 shapes gives 8 rows.
    for (const bool fitLayout : {false, true})
        for (const Framing framing : {Framing::Fill, Framing::Fit})
            for (const ScreenShape shape : {ScreenShape{16, 9}, ScreenShape{21, 9}})
                QTest::addRow("%s %s %s", fitLayout ? "cstrike fit layout" : "stock install",
                              qPrintable(framing::framingName(framing)), qPrintable(shape.toString()))
                        << fitLayout << framing << shape;
}

// The classic set written into a game, by the rule that game draws it with, shows the framed
// picture on the player's screen. The figures before this rule was followed (the stretch frame
// under a fit layout) are printed beside them.
void TestGameView::writtenSetShowsTheFramedPicture()
{
    QFETCH(bool, fitLayout);
    QFETCH(Framing, framing);
    QFETCH(ScreenShape, shape);
    QTemporaryDir library;
    const QString cstrike = test::makeFakeGame(library.path());
    if (fitLayout)
        test::writeFile(QDir(cstrike).filePath(QStringLiteral("resource/BackgroundLayout.txt")),
                        QByteArray(test::stockLayout()).replace("scaled", "fit"));
    const GameView view = viewOfFolder(cstrike);
    // A cstrike layout rewritten to fit makes the classic set draw by Cover; the stock install
    // draws by Stretch.
    QCOMPARE(classicRule(view), fitLayout ? Rule::Cover : Rule::Stretch);

    // A photo's detail, as far as an 800 × 600 frame can carry it.
    const QImage picture =
            test::photoLike(300, 200).scaled(1500, 1000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const Frame frame{framing, shape, {0.5, 0.5}};
    const QSize screen = composedScreenSize(shape); // 1920 × 1080, 2520 × 1080
    // Writes the tiles into cstrike, then composes from disk with the view read earlier, so the
    // measurement passes through real TGA files. A failed write returns −1, which fails the
    // threshold.
    const auto measure = [&](const Picture &written) {
        if (!test::writeTiles(written, QDir(cstrike).filePath(QStringLiteral("resource/background"))))
            return -1.0;
        const QImage composed = composeScreen(view.mainMenu, screen, TileSource::forGame(cstrike));
        return screenQuality(composed, picture, frame);
    };
    // The set is framed at kBackgroundSize by the rule the game will use.
    const auto framed = framing::framePicture(Picture::fromImage(picture), frame, background::kBackgroundSize,
                                              classicRule(view));
    QVERIFY(framed);
    // Measured before the second write, which overwrites the same tiles.
    const double now = measure(framed.value());
    const auto stretchFramed =
            framing::framePicture(Picture::fromImage(picture), frame, background::kBackgroundSize);
    QVERIFY(stretchFramed);
    // This figure is only printed for comparison; only the first is asserted.
    const double before = measure(stretchFramed.value());
    qInfo("%s: %.1f dB (framed by the stretch rule: %.1f dB)", QTest::currentDataTag(), now, before);
    QVERIFY2(now >= 30.0, qPrintable(QStringLiteral("%1 dB").arg(now)));
}

void TestGameView::readsAPacksGrid_data()
{
    QTest::addColumn<QByteArray>("layout");
    QTest::addColumn<QStringList>("inCstrike"); // the tiles found in cstrike
    QTest::addColumn<QStringList>("inValve");
    QTest::addColumn<GridFault>("fault");
    QTest::addColumn<QRect>("lastTile"); // of a grid: the bottom right tile's area
    QTest::addColumn<QString>("noteNames");

    // Lists the entry paths, so every tile a pack layout names is written into cstrike.
    const auto namesOf = [](const QByteArray &layout) {
        QStringList names;
        for (const LayoutEntry &entry : parseLayout(layout).entries)
            names.append(entry.path);
        return names;
    };
    // A 400 × 300 layout with a, b and c fixed; the fourth line varies, and an empty argument
    // leaves only a blank line.
    const auto twoByTwo = [](const QString &last) {
        return QStringLiteral("resolution 400 300\n"
                              "resource/background/a.tga scaled 0 0\nresource/background/b.tga scaled 256 0\n"
                              "resource/background/c.tga scaled 0 256\n%1\n")
                .arg(last)
                .toUtf8();
    };
    const QStringList abc{
            QStringLiteral("resource/background/a.tga"), QStringLiteral("resource/background/b.tga"),
            QStringLiteral("resource/background/c.tga"), QStringLiteral("resource/background/d.tga")};

    const QByteArray pack1024 = packOf(QStringLiteral("1024")).layout();
    // The tile files are only 4 × 4, yet the last tile is expected to be 256 × 256, so grid areas
    // come from the layout and its resolution, not from image sizes.
    QTest::newRow("1024 × 768, twelve 256-pixel tiles")
            << pack1024 << namesOf(pack1024) << QStringList() << GridFault::None << QRect(768, 512, 256, 256)
            << QString();
    const QByteArray pack732 = packOf(QStringLiteral("732")).layout();
    QTest::newRow("732 × 412 on a 183 × 137 grid")
            << pack732 << namesOf(pack732) << QStringList() << GridFault::None << QRect(549, 274, 183, 138)
            << QString();
    // The layout says D.TGA with backslashes while the file on disk is d.tga, so the reader must
    // match it. The last area runs to the resolution: 400 − 256 by 300 − 256.
    QTest::newRow("any names, any case, backslashes")
            << twoByTwo(QStringLiteral("Resource\\Background\\D.TGA scaled 256 256")) << abc << QStringList()
            << GridFault::None << QRect(256, 256, 144, 44) << QString();
    QTest::newRow("a tile left out") << twoByTwo(QString()) << abc << QStringList() << GridFault::Gap
                                     << QRect() << QStringLiteral("at 256 256");
    // d starting at 300 adds an edge, and the expected note points at 300 0, where no entry
    // starts.
    QTest::newRow("rows split differently")
            << twoByTwo(QStringLiteral("resource/background/d.tga scaled 300 256")) << abc << QStringList()
            << GridFault::Gap << QRect() << QStringLiteral("at 300 0");
    QTest::newRow("not from 0 0") << QByteArray("resolution 400 300\nresource/background/a.tga scaled 10 0\n")
                                  << abc << QStringList() << GridFault::Gap << QRect()
                                  << QStringLiteral("at 0 0");
    // d at 0 0 lands on a's place.
    QTest::newRow("an overlap") << twoByTwo(QStringLiteral("resource/background/d.tga scaled 0 0")) << abc
                                << QStringList() << GridFault::Overlap << QRect() << QStringLiteral("at 0 0");
    // A.tga differs from a.tga only in case, so it counts as the same file placed twice.
    QTest::newRow("one file at two places")
            << twoByTwo(QStringLiteral("resource/background/A.tga scaled 256 256")) << abc << QStringList()
            << GridFault::Overlap << QRect() << QStringLiteral("A.tga");
    // e starts at x = 400, on the right edge of a 400-wide layout.
    QTest::newRow("beyond the resolution")
            << twoByTwo(QStringLiteral("resource/background/d.tga scaled 256 256\nresource/background/e.tga "
                                       "scaled 400 0"))
            << abc << QStringList() << GridFault::Outside << QRect() << QStringLiteral("at 400 0");
    // d exists only in valve; a pack's grid must have every tile in cstrike.
    QTest::newRow("a tile in valve") << twoByTwo(QStringLiteral("resource/background/d.tga scaled 256 256"))
                                     << abc.mid(0, 3) << abc.mid(3) << GridFault::TileInValve << QRect()
                                     << QStringLiteral("d.tga");
    QTest::newRow("a tile missing") << twoByTwo(QStringLiteral("resource/background/d.tga scaled 256 256"))
                                    << abc.mid(0, 3) << QStringList() << GridFault::MissingTile << QRect()
                                    << QStringLiteral("d.tga");
    // d.bmp exists in cstrike but is not a TGA.
    QTest::newRow("not a TGA") << twoByTwo(QStringLiteral("resource/background/d.bmp scaled 256 256"))
                               << (abc.mid(0, 3) << QStringLiteral("resource/background/d.bmp"))
                               << QStringList() << GridFault::NotTga << QRect() << QStringLiteral("d.bmp");
    // Parent references, absolute Unix and drive paths, a drive-relative path and backslashed
    // parents. Every tile is written in both folders, so each row fails only because its path
    // leaves the folder.
    for (const QString &escape :
         {QStringLiteral("../valve/resource/background/d.tga"), QStringLiteral("resource/../../valve/d.tga"),
          QStringLiteral("/tmp/d.tga"), QStringLiteral("C:/d.tga"), QStringLiteral("c:d.tga"),
          QStringLiteral("..\\valve\\d.tga")}) {
        QTest::addRow("escapes: %s", qPrintable(escape))
                << twoByTwo(QStringLiteral("\"%1\" scaled 256 256").arg(escape)) << abc << abc
                << GridFault::Escapes << QRect() << QStringLiteral("outside the game's folder");
    }
    // x runs 0…600 inclusive, giving 601 one-pixel tiles that cover 601 × 10 exactly, so only the
    // count can be at fault.
    QByteArray many = "resolution 601 10\n";
    for (int x = 0; x <= 600; ++x)
        many += QStringLiteral("resource/background/t%1.tga scaled %1 0\n").arg(x).toUtf8();
    QTest::newRow("601 tiles") << many << QStringList() << QStringList() << GridFault::TooManyTiles << QRect()
                               << QStringLiteral("601 tiles");
    // One pixel over 8192 wide.
    QTest::newRow("beyond 8192 a side")
            << QByteArray("resolution 8193 600\nresource/background/a.tga scaled 0 0\n") << abc
            << QStringList() << GridFault::TooLarge << QRect() << QStringLiteral("8193 × 600");
    // Two resolution lines count as no usable resolution.
    QTest::newRow("laid out twice")
            << QByteArray("resolution 400 300\nresolution 800 600\nresource/background/a.tga scaled 0 0\n")
            << abc << QStringList() << GridFault::NoResolution << QRect() << QStringLiteral("resolution");
}

// A layout in cstrike is a grid to fill when its entries cover its resolution without gaps or
// overlaps and every tile is a TGA file of the game's own folder; anything else says why not.
void TestGameView::readsAPacksGrid()
{
    QFETCH(QByteArray, layout);
    QFETCH(QStringList, inCstrike);
    QFETCH(QStringList, inValve);
    QFETCH(GridFault, fault);
    QFETCH(QRect, lastTile);
    QFETCH(QString, noteNames);
    QTemporaryDir library;
    const QString cstrike = test::makeFakeGame(library.path());
    test::writeFile(QDir(cstrike).filePath(QStringLiteral("resource/BackgroundLayout.txt")), layout);
    for (const QString &tile : inCstrike)
        test::writeFile(QDir(cstrike).filePath(tile), tileFile(QSize(4, 4), 1));
    for (const QString &tile : inValve)
        test::writeFile(QDir(cstrike).filePath(QStringLiteral("../valve/") + tile), tileFile(QSize(4, 4), 2));

    // The main-menu layout read without the HD flag, which is the cstrike file written above.
    const LayoutInForce inForce = layoutInForce(cstrike, Scene::MainMenu, false);
    const TileGrid grid = tileGridOf(inForce, cstrike);
    QCOMPARE(grid.fault, fault);
    // A faulty grid must yield no tiles and a note naming the cause.
    if (fault != GridFault::None) {
        QVERIFY(grid.tiles.isEmpty());
        QVERIFY2(grid.note.contains(noteNames), qPrintable(grid.note));
        return;
    }
    QVERIFY(grid.note.isEmpty());
    QCOMPARE(grid.tiles.size(), inForce.layout.entries.size());
    QCOMPARE(grid.tiles.last().area, lastTile);
    // The areas are summed in 64 bits and must equal the resolution's area; with overlaps ruled
    // out, this means the tiles cover it exactly.
    qint64 covered = 0;
    for (const GridTile &tile : grid.tiles) {
        covered += qint64(tile.area.width()) * tile.area.height();
        QVERIFY2(QFileInfo(QDir(cstrike).filePath(tile.file)).isFile(), qPrintable(tile.file));
    }
    QCOMPARE(covered, qint64(grid.resolution.width()) * grid.resolution.height());
    // The one layout a pack never has: valve's own.
    QCOMPARE(tileGridOf(layoutInForce(cstrike, Scene::Loading, false), cstrike).fault, GridFault::NotOwn);
}

void TestGameView::saveFillsThePacksGrid_data()
{
    // "stock" writes no pack; "escaping" is packOf's default, whose tiles lie in valve.
    QTest::addColumn<QString>("shape"); // a pack's, "stock" for none
    QTest::addColumn<bool>("filled");
    QTest::newRow("1024 × 768, twelve tiles beside the stock set") << QStringLiteral("1024") << true;
    QTest::newRow("1920 × 1080, forty tiles") << QStringLiteral("1920") << true;
    QTest::newRow("2560 × 1440, sixty tiles, fit") << QStringLiteral("2560") << true;
    QTest::newRow("732 × 412 on the stock tiles") << QStringLiteral("732") << true;
    QTest::newRow("the stock install") << QStringLiteral("stock") << false;
    QTest::newRow("a layout that leaves its folder") << QStringLiteral("escaping") << false;
}

// On a game whose pack left a grid, a save fills it at the pack's resolution by its layout's rule:
// the screen composed from the files written shows the framed picture, the check finds nothing,
// no layout changes, and --restore gives every old file back byte for byte. A layout that leaves
// the game's folder is never written through.
void TestGameView::saveFillsThePacksGrid()
{
    QFETCH(QString, shape);
    QFETCH(bool, filled);
    QTemporaryDir library;
    const QString cstrike = test::makeFakeGame(library.path());
    const QString halfLife = QFileInfo(cstrike).absolutePath();
    const QString backgroundFolder = QDir(cstrike).filePath(QStringLiteral("resource/background"));
    // The stock set, in cstrike as the game ships it.
    QVERIFY(test::writeTiles(Picture::fromImage(test::gradientImage(800, 600)), backgroundFolder));
    test::writeFile(QDir(halfLife).filePath(QStringLiteral("valve/resource/background/800_1_a_loading.tga")),
                    tileFile(QSize(256, 256), 7));
    PackShape pack;
    if (shape != QLatin1String("stock")) {
        pack = packOf(shape);
        int number = 0;
        for (int row = 0; row < pack.rows.size(); ++row) {
            for (int column = 0; column < pack.columns.size(); ++column) {
                // Each tile runs to the next edge or to the resolution, so last-column and
                // last-row files have their cut size (for example 1920's bottom row is 56 tall).
                const int right = column + 1 < pack.columns.size() ? pack.columns.at(column + 1)
                                                                   : pack.resolution.width();
                const int bottom =
                        row + 1 < pack.rows.size() ? pack.rows.at(row + 1) : pack.resolution.height();
                // cleanPath resolves the "../valve" names, so escaping tiles really land in
                // valve's folder.
                test::writeFile(QDir::cleanPath(QDir(cstrike).filePath(pack.name(row + 1, column + 1))),
                                tileFile(QSize(right - pack.columns.at(column), bottom - pack.rows.at(row)),
                                         ++number));
            }
        }
        // Both the main-menu and the loading layout are replaced by the pack's.
        for (const QString &name :
             {QStringLiteral("BackgroundLayout.txt"), QStringLiteral("BackgroundLoadingLayout.txt")})
            test::writeFile(QDir(cstrike).filePath(QStringLiteral("resource/") + name), pack.layout());
    }
    // Taken after every setup write, so each difference below comes from the save.
    const auto before = test::snapshot(library.path());

    const QImage picture = wavesImage(1200, 700);
    const Frame frame{Framing::Fill, ScreenShape{16, 9}, {0.4, 0.5}};
    const auto saved = backup::savePicture(Picture::fromImage(picture), frame, backgroundFolder);
    QVERIFY2(saved, qPrintable(saved ? QString() : saved.error().description));
    const auto after = test::snapshot(library.path());

    // Only tiles changed: the layouts stay, and nothing outside cstrike's tiles.
    for (auto file = after.begin(); file != after.end(); ++file) {
        // A file absent before compares against an empty value, so new files must pass the same
        // check.
        if (before.value(file.key()) == file.value())
            continue;
        // Only TGA files under cstrike's own background folder may change; valve's tiles and both
        // layouts must not.
        QVERIFY2(file.key().endsWith(QLatin1String(".tga")) &&
                         file.key().contains(QLatin1String("/cstrike/resource/background/")),
                 qPrintable(file.key()));
    }
    // The filled flag in the loop condition skips the stock and escaping rows, whose pack tiles
    // must stay as they were.
    for (int row = 0; filled && row < pack.rows.size(); ++row)
        for (int column = 0; column < pack.columns.size(); ++column) {
            const QString tile = QDir::cleanPath(QDir(cstrike).filePath(pack.name(row + 1, column + 1)));
            QVERIFY2(after.value(QDir(library.path()).relativeFilePath(tile)) !=
                             before.value(QDir(library.path()).relativeFilePath(tile)),
                     qPrintable(tile));
        }
    const game::CheckResult check = game::checkBackground(backgroundFolder);
    // An escaping layout is never written through, but checkBackground must still warn about it.
    if (shape == QLatin1String("escaping")) {
        QVERIFY(!check.warnings.isEmpty());
        QVERIFY2(check.warnings.join(QLatin1Char(' ')).contains(QLatin1String("outside the game's folder")),
                 qPrintable(check.warnings.join(QLatin1Char('\n'))));
    } else {
        QVERIFY2(check.warnings.isEmpty(), qPrintable(check.warnings.join(QLatin1Char('\n'))));
        const GameView view = viewOfFolder(cstrike);
        // A filled pack keeps its own resolution; otherwise the classic size is in force.
        QCOMPARE(view.mainMenu.resolution, filled ? pack.resolution : background::kBackgroundSize);
        const QSize screen = composedScreenSize(frame.screen);
        const QImage composed = composeScreen(view.mainMenu, screen, TileSource::forGame(cstrike));
        const double quality = screenQuality(composed, picture, frame);
        QVERIFY2(quality >= 30.0, qPrintable(QStringLiteral("%1 dB").arg(quality)));
        // What the display and --preview show before the save is what it wrote.
        const auto shown = backup::screenOfSave(Picture::fromImage(picture), frame, view, {}, screen);
        QVERIFY(shown);
        const double same = test::psnr(shown.value().screen, composed);
        QVERIFY2(same >= 30.0, qPrintable(QStringLiteral("%1 dB").arg(same)));
        // expandedTo takes the larger of each side, so a pack smaller than kBackgroundSize on some
        // side still reports kBackgroundSize there.
        if (filled)
            QCOMPARE(backup::largestFrame(backgroundFolder),
                     pack.resolution.expandedTo(background::kBackgroundSize));
    }

    // The whole tree must then match the earlier snapshot exactly, so files the save created are
    // gone as well.
    QVERIFY(backup::restoreLast(backgroundFolder));
    QCOMPARE(test::snapshot(library.path()), before);
}

// Runs the tests under a QCoreApplication; QImage and QPainter need no GUI application for these
// images.
QTEST_GUILESS_MAIN(TestGameView)
#include "tst_gameview.moc"
