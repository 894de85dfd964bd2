/*
 * Tests for the framing code. It covers how a picture's area is chosen for Stretch, Fill and Fit
 * on a given screen shape, with focus and zoom, and how that area is placed and resized into an
 * 800 × 600 frame. It also covers how choices and screen shapes are parsed and named. Data-driven
 * slots pair a _data table with a check. Pixel tests build pictures of four flat quarters, so
 * expectedAt can predict each frame pixel from frameArea and exactPlaceInFrame alone. File tests
 * write pictures into a temporary directory and compare a reduced decode with a frame made from
 * every pixel.
 */
#include "background/tileset.h"
#include "framing/framing.h"
#include "testsupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

using namespace mirelo;
using framing::Frame;
using framing::FramedArea;
using framing::Framing;
using framing::Rule;
using framing::ScreenShape;
using imaging::Picture;

// Registers Rule with Qt's meta-type system, so that bandOfTheScreen_data can make it a column
// with QTest::addColumn<Rule> and QFETCH can read it back.
Q_DECLARE_METATYPE(mirelo::framing::Rule)

namespace {

// The size every framed result is compared against; loadFramed, referenceFrame and
// placesAnAreaExactly frame to it directly.
constexpr QSize kTarget(800, 600);

// Four flat colours, one to a quarter, so that any pixel of a frame tells where it came from.
const QRgb kQuarters[4] = {qRgb(220, 40, 40), qRgb(40, 200, 60), qRgb(40, 60, 220), qRgb(230, 210, 50)};

QRgb quarterAt(QSize size, double x, double y)
{
    // Index 0 is the top left quarter, 1 the top right, 2 the bottom left and 3 the bottom right.
    // The split is at half the size in continuous coordinates, so callers pass pixel centres: for
    // a width of 3 the split is at 1.5, and the middle pixel, centred at 1.5, counts as right.
    return kQuarters[(x >= size.width() / 2.0 ? 1 : 0) + (y >= size.height() / 2.0 ? 2 : 0)];
}

QImage quarters(QSize size)
{
    // RGB32 keeps no alpha, so frames compared after convertToFormat(RGB32) can differ only in
    // colour.
    QImage image(size, QImage::Format_RGB32);
    // Each pixel is judged at its centre (x + 0.5), the same convention expectedAt uses when it
    // samples the source.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, quarterAt(size, x + 0.5, y + 0.5));
    return image;
}

// What a frame shows at a point of the 800 × 600 result: the colour of the picture's part that
// its area maps there, or black in the bars; nothing when the point lies too near an edge
// between them to tell.
std::optional<QRgb> expectedAt(QSize picture, const Frame &frame, QPointF at)
{
    // The area of the picture that the frame shows, in picture pixels.
    const QRectF source = framing::frameArea(picture, frame).source;
    // Where that area lands in the result, with fractional edges; together with source it gives a
    // linear map from result coordinates to picture coordinates.
    const QRectF placed = framing::exactPlaceInFrame(picture, frame, background::kBackgroundSize);
    // The resize blurs edges over a few pixels of the result, and over three of the picture's
    // own when it enlarges it; look that far around the point.
    const double rx = std::max(4.0, 3.0 * placed.width() / source.width());
    // Example: a 1200-pixel-wide source placed 800 wide gives 3 × 800 / 1200 = 2, so the floor of
    // 4 applies. A 3-pixel source placed 800 wide gives 800, so nearly every point is ruled out
    // and the caller skips it.
    const double ry = std::max(4.0, 3.0 * placed.height() / source.height());
    // Stays empty until the first probe; after that it holds the colour that each later probe must
    // match.
    std::optional<QRgb> seen;
    // Nine probes: the point itself, the four corners and the four edge midpoints of a box
    // reaching rx and ry either side.
    for (const QPointF d :
         {QPointF(0, 0), QPointF(-rx, -ry), QPointF(rx, -ry), QPointF(-rx, ry), QPointF(rx, ry),
          QPointF(0, -ry), QPointF(0, ry), QPointF(-rx, 0), QPointF(rx, 0)}) {
        const QPointF p = at + d;
        // Points outside the placed area are bars, expected black.
        QRgb colour = qRgb(0, 0, 0);
        if (placed.contains(p)) {
            // Inverse of the placement: the offset within placed, scaled by source over placed and
            // shifted to the source's left edge.
            const double x = source.left() + (p.x() - placed.left()) * source.width() / placed.width();
            const double y = source.top() + (p.y() - placed.top()) * source.height() / placed.height();
            // Snapping to the sampled pixel's centre gives the colour that pixel holds in
            // quarters(), rather than the exact continuous split.
            colour = quarterAt(picture, std::floor(x) + 0.5, std::floor(y) + 0.5);
        }
        // Two probes that disagree mean a quarter edge or a bar border lies within the blur
        // radius, so no colour can be promised.
        if (seen && *seen != colour)
            return std::nullopt;
        seen = colour;
    }
    // Never empty here, since the first probe always sets it.
    return seen;
}

bool near(QRgb a, QRgb b)
{
    // Allows up to 6 levels per channel. That is enough for resampling and format rounding on flat
    // colours, while the four quarter colours and black stay far apart.
    return qAbs(qRed(a) - qRed(b)) <= 6 && qAbs(qGreen(a) - qGreen(b)) <= 6 && qAbs(qBlue(a) - qBlue(b)) <= 6;
}

// The frame made the plain way from every pixel: the area cut out and put on its exact place
// by one Lanczos resize, black around it.
QImage referenceFrame(const QImage &picture, const Frame &frame)
{
    // Uses the same area and exact place as the code under test, but from the picture at full
    // size. The only difference from loadFramed is therefore the reduced decode and any averaging.
    const FramedArea area = framing::frameArea(picture.size(), frame);
    const auto placed =
            framing::placeArea(Picture::fromImage(picture), area.source,
                               framing::exactPlaceInFrame(picture.size(), frame, kTarget), kTarget);
    // On failure this returns a null QImage rather than an error.
    return placed ? placed.value().toImage() : QImage();
}

// The picture at path framed as a save frames it: decoded as small as the frame allows, then
// framed at 800 × 600.
Result<Picture> loadFramed(const QString &path, const Frame &frame)
{
    // Passes a one-frame list, so the decode size is chosen for this frame alone at kTarget.
    const auto decoded = framing::loadForFrames(path, {frame}, kTarget);
    // A failed decode is returned as is, carrying its error to the caller.
    if (!decoded)
        return decoded;
    // The frame is made from the decoded picture, which may be smaller than the file.
    return framing::framePicture(decoded.value(), frame, kTarget);
}

} // namespace

// Qt Test case. QTEST_MAIN runs each private slot in turn; a slot with a matching _data slot runs
// once per row of its table.
class TestFraming : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void exactShapeOfAScreen_data();
    void exactShapeOfAScreen();
    void parsesChoices_data();
    void parsesChoices();
    void nearestListedShape_data();
    void nearestListedShape();
    void stretchHint_data();
    void stretchHint();
    void finishedFrameIsKept();

    void frameArea_data();
    void frameArea();
    void zoomedArea_data();
    void zoomedArea();
    void zoomSteps_data();
    void zoomSteps();
    void zoomKeepsThePointInPlace_data();
    void zoomKeepsThePointInPlace();
    void framesShowTheirArea_data();
    void framesShowTheirArea();
    void pictureOfTheScreensShapeFramesAlike();
    void reducedDecodeStaysNearEveryPixel_data();
    void reducedDecodeStaysNearEveryPixel();
    void turnedPhotoIsFramedUpright();
    void placesAnAreaExactly_data();
    void placesAnAreaExactly();
    void bandOfTheScreen_data();
    void bandOfTheScreen();
    void coverFrameContinuesThePicture();
    void stretchIsTheBackgroundPicture();
    void reportsUnreadableFile_data();
    void reportsUnreadableFile();

private:
    // Scratch directory for files the tests write; QTemporaryDir removes it and its contents when
    // the test object is destroyed.
    QTemporaryDir m_work;
};

// Expected areas for Fill with zoom. The Fill area is divided by the zoom each way, centred on the
// focus where possible and shifted to stay inside the picture.
void TestFraming::zoomedArea_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QPointF>("focus");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QRect>("source");

    const QPointF centre(0.5, 0.5);
    // 1600 × 900 halved each way is 800 × 450, centred at (400, 225).
    QTest::newRow("2, centred") << QSize(1600, 900) << "16:9" << centre << 2.0 << QRect(400, 225, 800, 450);
    // Centring on the corner would put three quarters of the area outside the picture, so the area
    // is pushed back to the origin.
    QTest::newRow("2, at the top left corner: kept inside")
            << QSize(1600, 900) << "16:9" << QPointF(0, 0) << 2.0 << QRect(0, 0, 800, 450);
    // Fill 4:3 of 1600 × 900 is 1200 × 900, and a quarter of that is 300 × 225. Focus x = 1 pushes
    // it to the right edge at 1600 − 300 = 1300; centred vertically, (900 − 225) / 2 = 337.5
    // becomes 338.
    QTest::newRow("4 of 4:3 from 16:9, focus at the right edge")
            << QSize(1600, 900) << "4:3" << QPointF(1, 0.5) << 4.0 << QRect(1300, 338, 300, 225);
    // Fill 16:9 of 900 × 1600 is 900 × 506.25, and a third is 300 × 168.75, shown as 169 rows from
    // (1600 − 168.75) / 2 ≈ 716.
    QTest::newRow("3 of 16:9 from a portrait")
            << QSize(900, 1600) << "16:9" << centre << 3.0 << QRect(300, 716, 300, 169);
    // Zoom need not be whole: 1600 / 2.5 = 640 and 900 / 2.5 = 360.
    QTest::newRow("2.5, decimals") << QSize(1600, 900) << "16:9" << centre << 2.5
                                   << QRect(480, 270, 640, 360);
    // Zoom 20 behaves as 8: about 1600 / 8 by 900 / 8, with the height coming out as 113 rows.
    QTest::newRow("past 8 is 8") << QSize(1600, 900) << "16:9" << centre << 20.0 << QRect(700, 394, 201, 113);
    // Zoom 0.5 behaves as 1 and shows the whole Fill area, here the whole 16:9 picture.
    QTest::newRow("below 1 is 1") << QSize(1600, 900) << "16:9" << centre << 0.5 << QRect(0, 0, 1600, 900);
    // Even at zoom 8 the area does not shrink below one pixel.
    QTest::newRow("a pixel stays a pixel") << QSize(1, 1) << "16:9" << centre << 8.0 << QRect(0, 0, 1, 1);
}

// Fill's area zoomed into: that many times smaller each way, of the screen's shape, around the
// focus and within the picture.
void TestFraming::zoomedArea()
{
    QFETCH(QSize, picture);
    QFETCH(QString, screen);
    QFETCH(QPointF, focus);
    QFETCH(double, zoom);
    QFETCH(QRect, source);

    // The table holds only shapes that parseScreenShape accepts, since the optional is
    // dereferenced without a check.
    Frame frame{Framing::Fill, *framing::parseScreenShape(screen), focus};
    frame.zoom = zoom;
    // Fill with zoom leaves no bars, so bars are the default empty margins.
    QCOMPARE(framing::frameArea(picture, frame), (FramedArea{source, {}}));
    // The other framings show the whole picture, zoomed or not.
    frame.framing = Framing::Fit;
    // Switching to Fit keeps the same zoom value, yet the area is the whole picture.
    QCOMPARE(framing::frameArea(picture, frame).source, QRect(QPoint(0, 0), picture));
}

// Zoom steps are multiplicative: four steps double the zoom, so one step is a factor of 2^(1/4),
// and twelve give 2^3 = 8. Results stay within 1 to 8.
void TestFraming::zoomSteps_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<int>("steps");
    QTest::addColumn<double>("to");
    QTest::newRow("four steps double") << 1.0 << 4 << 2.0;
    QTest::newRow("twelve reach 8") << 1.0 << 12 << 8.0;
    QTest::newRow("no further than 8") << 8.0 << 3 << 8.0;
    QTest::newRow("no lower than 1") << 1.0 << -2 << 1.0;
    // Four steps down from 8 halve it to 4.
    QTest::newRow("back again") << 8.0 << -4 << 4.0;
    // 3 is not on the 2^(n/4) ladder from 1, yet enough steps down still stop at 1.
    QTest::newRow("from a decimal") << 3.0 << -100 << 1.0;
}

void TestFraming::zoomSteps()
{
    QFETCH(double, from);
    QFETCH(int, steps);
    QFETCH(double, to);
    // QCOMPARE on doubles compares fuzzily, so four factors of 2^(1/4) still match 2.0.
    QCOMPARE(framing::steppedZoom(from, steps), to);
    // One step at a time lands on the same zoom.
    double stepped = from;
    // Repeating single steps must give the same result as one jump, including the clamping at 1
    // and 8.
    for (int i = 0; i < std::abs(steps); ++i)
        stepped = framing::steppedZoom(stepped, steps > 0 ? 1 : -1);
    QCOMPARE(stepped, to);
}

// Each row zooms from one level to another around a point given as a fraction of the picture.
void TestFraming::zoomKeepsThePointInPlace_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<QPointF>("at");
    QTest::newRow("in, left of the centre") << 1.0 << 2.0 << QPointF(0.3, 0.5);
    QTest::newRow("in further, low right") << 2.0 << 8.0 << QPointF(0.6, 0.6);
    QTest::newRow("out again") << 4.0 << 2.0 << QPointF(0.45, 0.55);
}

// Zooming around a point keeps that point where it is on the screen: at the same place within
// the area.
void TestFraming::zoomKeepsThePointInPlace()
{
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(QPointF, at);
    // Far larger than any area here, so areas from zoom 1 to 8 stay hundreds of pixels wide and
    // rounding moves the point by well under 0.01.
    const QSize picture(3000, 2000);
    // 3000 × 2000 is 3:2, so Fill 16:9 trims rows, and the point's place within the area differs
    // from its place within the picture.
    Frame frame{Framing::Fill, {16, 9}, {0.5, 0.5}};
    frame.zoom = from;
    // Converts the point from picture fractions to pixels, then to a fraction of frame f's area: 0
    // at its left or top edge, 1 at its right or bottom.
    const auto within = [&](const Frame &f) {
        const QRectF area = framing::frameArea(picture, f).source;
        return QPointF((at.x() * picture.width() - area.left()) / area.width(),
                       (at.y() * picture.height() - area.top()) / area.height());
    };
    const QPointF before = within(frame);
    // The point must start inside the area, or no zoom could keep it in place.
    QVERIFY(QRectF(0, 0, 1, 1).contains(before));
    // Returns a new frame; frame itself stays at the old zoom.
    const Frame zoomed = framing::zoomedAround(picture, frame, to, at);
    QCOMPARE(zoomed.zoom, to);
    const QPointF after = within(zoomed);
    // The tolerance is a hundredth of the area each way, so sub-pixel rounding of the area's edges
    // passes.
    QVERIFY2(qAbs(after.x() - before.x()) < 0.01 && qAbs(after.y() - before.y()) < 0.01,
             qPrintable(QStringLiteral("%1,%2 then %3,%4")
                                .arg(before.x())
                                .arg(before.y())
                                .arg(after.x())
                                .arg(after.y())));
}

// Each row names the kind of choice, the text, and whether it parses. Screen shapes are two whole
// numbers from 1:4 to 4:1 joined by a colon; focus is two numbers from 0 to 1 joined by a comma;
// zoom is a number from 1 to 8.
void TestFraming::parsesChoices_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("fill") << "frame"
                          << "fill" << true;
    QTest::newRow("FIT") << "frame"
                         << "FIT" << true;
    // An unknown framing name is rejected, as is empty text.
    QTest::newRow("crop") << "frame"
                          << "crop" << false;
    QTest::newRow("empty framing") << "frame"
                                   << "" << false;
    QTest::newRow("16:9") << "screen"
                          << "16:9" << true;
    QTest::newRow("1:4") << "screen"
                         << "1:4" << true;
    QTest::newRow("4:1") << "screen"
                         << "4:1" << true;
    QTest::newRow("0:9") << "screen"
                         << "0:9" << false;
    // 20:1 and 1:5 fall outside the accepted range of shapes.
    QTest::newRow("20:1") << "screen"
                          << "20:1" << false;
    QTest::newRow("1:5") << "screen"
                         << "1:5" << false;
    QTest::newRow("16/9") << "screen"
                          << "16/9" << false;
    QTest::newRow("-4:-3") << "screen"
                           << "-4:-3" << false;
    // A decimal part is rejected in shapes, though zoom accepts one.
    QTest::newRow("1.5:1") << "screen"
                           << "1.5:1" << false;
    QTest::newRow("16:9:1") << "screen"
                            << "16:9:1" << false;
    QTest::newRow("0.5,0.5") << "focus"
                             << "0.5,0.5" << true;
    QTest::newRow("0,1") << "focus"
                         << "0,1" << true;
    QTest::newRow("2,x") << "focus"
                         << "2,x" << false;
    // A focus just past 1 or below 0 is out of range, and a lone number is too few.
    QTest::newRow("1.01,0") << "focus"
                            << "1.01,0" << false;
    QTest::newRow("-0.1,0") << "focus"
                            << "-0.1,0" << false;
    // NaN is refused both as focus and as zoom.
    QTest::newRow("nan,0") << "focus"
                           << "nan,0" << false;
    QTest::newRow("0.5") << "focus"
                         << "0.5" << false;
    QTest::newRow("zoom 1") << "zoom"
                            << "1" << true;
    QTest::newRow("zoom 8") << "zoom"
                            << "8" << true;
    QTest::newRow("zoom 2.5") << "zoom"
                              << "2.5" << true;
    // A zoom just outside 1 to 8 is rejected rather than clamped, unlike in steppedZoom and
    // frameArea.
    QTest::newRow("zoom 0.9") << "zoom"
                              << "0.9" << false;
    QTest::newRow("zoom 8.01") << "zoom"
                               << "8.01" << false;
    QTest::newRow("zoom nan") << "zoom"
                              << "nan" << false;
    QTest::newRow("zoom 2x") << "zoom"
                             << "2x" << false;
}

void TestFraming::parsesChoices()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(bool, valid);
    // Any kind not named here is treated as focus.
    if (kind == QLatin1String("frame")) {
        const auto framing = framing::parseFraming(text);
        QCOMPARE(framing.has_value(), valid);
        // A parsed framing's name is the text lower-cased, so FIT comes back as fit.
        if (valid)
            QCOMPARE(framing::framingName(*framing), text.toLower());
    } else if (kind == QLatin1String("screen")) {
        const auto screen = framing::parseScreenShape(text);
        QCOMPARE(screen.has_value(), valid);
        // A parsed shape prints back exactly as written.
        if (valid)
            QCOMPARE(screen->toString(), text);
    } else if (kind == QLatin1String("zoom")) {
        QCOMPARE(framing::parseZoom(text).has_value(), valid);
    } else {
        QCOMPARE(framing::parseFocus(text).has_value(), valid);
    }
}

// Screen sizes and the listed shape each is closest to; 1366 × 768 is about 1.779 against 16:9's
// 1.778.
void TestFraming::nearestListedShape_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("shape");
    QTest::newRow("1920 × 1080") << QSize(1920, 1080) << "16:9";
    QTest::newRow("1366 × 768") << QSize(1366, 768) << "16:9";
    QTest::newRow("1280 × 1024") << QSize(1280, 1024) << "5:4";
    QTest::newRow("1440 × 900") << QSize(1440, 900) << "16:10";
    QTest::newRow("3440 × 1440") << QSize(3440, 1440) << "21:9";
    QTest::newRow("1024 × 768") << QSize(1024, 768) << "4:3";
    // A portrait screen, narrower than every shape in these rows, comes out as 5:4.
    QTest::newRow("portrait 1080 × 1920") << QSize(1080, 1920) << "5:4";
    // An empty size falls back to 4:3.
    QTest::newRow("unknown") << QSize() << "4:3";
}

void TestFraming::nearestListedShape()
{
    QFETCH(QSize, screen);
    QFETCH(QString, shape);
    QCOMPARE(framing::nearestListedShape(screen).toString(), shape);
}

// The hint is empty when Stretch would change the shape by only a few per cent, when the framing
// keeps the shape, or when there is no picture.
void TestFraming::stretchHint_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QString>("framingName");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("hint"); // empty: none
    // 4000 × 3000 is 4:3, about 1.33 against 1.78, so Stretch widens it.
    QTest::newRow("4:3 photo on 16:9")
            << QSize(4000, 3000) << "stretch"
            << "16:9"
            << "This picture is 4:3 and the screen 16:9: Stretch widens it; Fill or "
               "Fit keep its shape";
    QTest::newRow("16:9 picture on 4:3")
            << QSize(1920, 1080) << "stretch"
            << "4:3"
            << "This picture is 16:9 and the screen 4:3: Stretch narrows it; Fill "
               "or Fit keep its shape";
    QTest::newRow("16:10 named so")
            << QSize(1920, 1200) << "stretch"
            << "16:9"
            << "This picture is 16:10 and the screen 16:9: Stretch widens it; Fill or "
               "Fit keep its shape";
    // Portrait sizes are named with the smaller number first: 2000 × 3000 is 2:3.
    QTest::newRow("upright 3:2 photo")
            << QSize(2000, 3000) << "stretch"
            << "4:3"
            << "This picture is 2:3 and the screen 4:3: Stretch widens it; Fill or Fit "
               "keep its shape";
    // 2370 × 1000 has no ratio of small numbers, so the hint writes it as a decimal to one.
    QTest::newRow("an odd shape") << QSize(2370, 1000) << "stretch"
                                  << "4:3"
                                  << "This picture is 2.37:1 and the screen 4:3: Stretch narrows it; Fill or "
                                     "Fit keep its shape";
    // 1366 × 768 differs from 16:9 by under 0.1 per cent, inside the hint's margin.
    QTest::newRow("within a few per cent") << QSize(1366, 768) << "stretch"
                                           << "16:9" << QString();
    QTest::newRow("800 × 600 on 4:3") << QSize(800, 600) << "stretch"
                                      << "4:3" << QString();
    QTest::newRow("fill keeps the shape") << QSize(4000, 3000) << "fill"
                                          << "16:9" << QString();
    QTest::newRow("fit keeps the shape") << QSize(4000, 3000) << "fit"
                                         << "16:9" << QString();
    QTest::newRow("no picture") << QSize() << "stretch"
                                << "16:9" << QString();
}

void TestFraming::stretchHint()
{
    QFETCH(QSize, picture);
    QFETCH(QString, framingName);
    QFETCH(QString, screen);
    QFETCH(QString, hint);
    // Focus does not affect the hint, so the centre is used.
    const framing::Frame frame{
            *framing::parseFraming(framingName), *framing::parseScreenShape(screen), {0.5, 0.5}};
    QCOMPARE(framing::stretchHint(picture, frame), hint);
}

// A picture marked as a finished frame comes back as it is from every framing; the mark does not
// travel to pictures made from it.
void TestFraming::finishedFrameIsKept()
{
    // The same size as the frame, and a 4:3 gradient whose pixels Fill 16:9 would visibly change.
    const QImage pixels = test::gradientImage(800, 600);
    const auto finished = imaging::Picture::fromImage(pixels).markedAsFinishedFrame();
    QVERIFY(finished.isFinishedFrame());
    // Every listed frame, whatever its framing, shape and focus, must hand the marked pixels back
    // unchanged.
    for (const framing::Frame &frame : framing::listedFrames()) {
        const auto framed = framing::framePicture(finished, frame, background::kBackgroundSize);
        QVERIFY(framed);
        QCOMPARE(framed.value().toImage().convertToFormat(QImage::Format_RGB32), pixels);
    }
    // A resize yields an unmarked picture, so the mark does not carry into later frames.
    QVERIFY(!finished.resized(QSize(400, 300)).value().isFinishedFrame());
    const framing::Frame fill{framing::Framing::Fill, {16, 9}, {0.5, 0.5}};
    // Without the mark, Fill 16:9 crops rows off the 4:3 gradient and resizes it, so the result
    // must differ. This shows the loop's equality comes from the mark.
    QVERIFY(framing::framePicture(imaging::Picture::fromImage(pixels), fill, background::kBackgroundSize)
                    .value()
                    .toImage()
                    .convertToFormat(QImage::Format_RGB32) != pixels);
}

// Expected source rectangles and bars, in picture pixels. Fill trims the picture to the screen
// shape around the focus, Fit keeps all of it and adds bars to reach the shape, and Stretch keeps
// all of it with no bars.
void TestFraming::frameArea_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<Framing>("framing");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QPointF>("focus");
    QTest::addColumn<QRect>("source");
    QTest::addColumn<QMargins>("bars");

    const QPointF centre(0.5, 0.5);
    QTest::newRow("stretch ignores the shape") << QSize(1600, 900) << Framing::Stretch << "4:3" << centre
                                               << QRect(0, 0, 1600, 900) << QMargins();
    QTest::newRow("fill 16:9 of 16:9")
            << QSize(1600, 900) << Framing::Fill << "16:9" << centre << QRect(0, 0, 1600, 900) << QMargins();
    // 900 rows at 4:3 need 1200 columns, and (1600 − 1200) / 2 = 200.
    QTest::newRow("fill 4:3 of 16:9, centred")
            << QSize(1600, 900) << Framing::Fill << "4:3" << centre << QRect(200, 0, 1200, 900) << QMargins();
    QTest::newRow("fill 4:3 of 16:9, focus at the right edge")
            << QSize(1600, 900) << Framing::Fill << "4:3" << QPointF(1, 0.5) << QRect(400, 0, 1200, 900)
            << QMargins();
    QTest::newRow("fill 4:3 of 16:9, focus top left")
            << QSize(1600, 900) << Framing::Fill << "4:3" << QPointF(0, 0) << QRect(0, 0, 1200, 900)
            << QMargins();
    // The area is centred on the focus column 0.6 × 1600 = 960: 960 − 600 = 360.
    QTest::newRow("fill 4:3 of 16:9, focus a little right")
            << QSize(1600, 900) << Framing::Fill << "4:3" << QPointF(0.6, 0.5) << QRect(360, 0, 1200, 900)
            << QMargins();
    // 16:9 of 1200 columns is 675 rows. Centring on 0.8 × 900 = 720 would start at 382.5, past the
    // last allowed top of 900 − 675 = 225, so the area is clamped there.
    QTest::newRow("fill 16:9 of 4:3, focus low")
            << QSize(1200, 900) << Framing::Fill << "16:9" << QPointF(0.5, 0.8) << QRect(0, 225, 1200, 675)
            << QMargins();
    // 1600 columns at 4:3 need 1200 rows: 300 more, 150 above and 150 below.
    QTest::newRow("fit 4:3 of 16:9") << QSize(1600, 900) << Framing::Fit << "4:3" << centre
                                     << QRect(0, 0, 1600, 900) << QMargins(0, 150, 0, 150);
    QTest::newRow("fit 16:9 of 4:3") << QSize(1200, 900) << Framing::Fit << "16:9" << centre
                                     << QRect(0, 0, 1200, 900) << QMargins(200, 0, 200, 0);
    // 1600 rows at 21:9 need about 3733 columns. The 2833 extra columns do not split evenly, so
    // the right bar gets the odd one.
    QTest::newRow("fit 21:9 of a portrait, odd bars") << QSize(900, 1600) << Framing::Fit << "21:9" << centre
                                                      << QRect(0, 0, 900, 1600) << QMargins(1416, 0, 1417, 0);
    QTest::newRow("fit ignores the focus") << QSize(1600, 900) << Framing::Fit << "4:3" << QPointF(1, 1)
                                           << QRect(0, 0, 1600, 900) << QMargins(0, 150, 0, 150);
    // 3 columns at 4:3 need 2.25 rows, which become 2, centred from 499.
    QTest::newRow("fill 4:3 of 3 × 1000")
            << QSize(3, 1000) << Framing::Fill << "4:3" << centre << QRect(0, 499, 3, 2) << QMargins();
    QTest::newRow("fit 4:3 of 3 × 1000") << QSize(3, 1000) << Framing::Fit << "4:3" << centre
                                         << QRect(0, 0, 3, 1000) << QMargins(665, 0, 665, 0);
    QTest::newRow("fill 1:4 of 1000 × 3")
            << QSize(1000, 3) << Framing::Fill << "1:4" << centre << QRect(500, 0, 1, 3) << QMargins();
    QTest::newRow("fill 16:9 of 1 × 1")
            << QSize(1, 1) << Framing::Fill << "16:9" << centre << QRect(0, 0, 1, 1) << QMargins();
    // A 1 × 1 picture at 4:1 is 4 wide: 3 columns of bars, 1 on the left and 2 on the right.
    QTest::newRow("fit 4:1 of 1 × 1")
            << QSize(1, 1) << Framing::Fit << "4:1" << centre << QRect(0, 0, 1, 1) << QMargins(1, 0, 2, 0);
    // 768 rows at 16:9 need 1365.33 columns, so one column goes, taken from the left.
    QTest::newRow("1366 × 768 loses a column to 16:9")
            << QSize(1366, 768) << Framing::Fill << "16:9" << centre << QRect(1, 0, 1365, 768) << QMargins();
}

void TestFraming::frameArea()
{
    QFETCH(QSize, picture);
    QFETCH(Framing, framing);
    QFETCH(QString, screen);
    QFETCH(QPointF, focus);
    QFETCH(QRect, source);
    QFETCH(QMargins, bars);

    const Frame frame{framing, *framing::parseScreenShape(screen), focus};
    // area.frame() is taken as the framed size in picture pixels, source and bars together.
    const FramedArea area = framing::frameArea(picture, frame);
    QCOMPARE(area.source, source);
    QCOMPARE(area.bars, bars);
    // The frame has the screen's shape to within a pixel's rounding.
    if (framing != Framing::Stretch) {
        const QSize size = area.frame().size();
        const double shape = frame.screen.ratio();
        // Either side may carry the rounding. The width may miss height × ratio by max(1, ratio),
        // or the height may miss width / ratio by max(1, 1 / ratio), because one rounded pixel on
        // the other side scales by that much.
        QVERIFY(qAbs(size.width() - size.height() * shape) <= std::max(1.0, shape) ||
                qAbs(size.height() - size.width() / shape) <= std::max(1.0, 1 / shape));
    }
}

// The pixels of each framing: every part of the 800 × 600 result shows the colour of the
// picture's part that the area maps there, and black in the bars.
void TestFraming::framesShowTheirArea_data()
{
    // Reuses frameArea's rows, so each area checked by number there is also checked pixel by pixel
    // here; the source and bars columns are left unfetched.
    frameArea_data();
}

void TestFraming::framesShowTheirArea()
{
    QFETCH(QSize, picture);
    QFETCH(Framing, framing);
    QFETCH(QString, screen);
    QFETCH(QPointF, focus);

    const Frame frame{framing, *framing::parseScreenShape(screen), focus};
    // Four flat quarters make every frame pixel away from an edge one of four known colours, or
    // black.
    const QImage source = quarters(picture);
    const auto framed = framing::framePicture(Picture::fromImage(source), frame, background::kBackgroundSize);
    // On failure, the error's description becomes the message.
    QVERIFY2(framed, qPrintable(framed ? QString() : framed.error().description));
    const QImage shown = framed.value().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), kTarget);

    // Used only to decide whether to demand many checked points.
    const FramedArea area = framing::frameArea(picture, frame);
    int checked = 0;
    // Samples every 20th pixel from 10, a 40 × 30 grid of 1200 points.
    for (int y = 10; y < kTarget.height(); y += 20) {
        for (int x = 10; x < kTarget.width(); x += 20) {
            // Sampled at the pixel's centre, the same convention expectedAt uses for the picture.
            const auto expected = expectedAt(picture, frame, QPointF(x + 0.5, y + 0.5));
            // Points near an edge give no expectation and are skipped.
            if (!expected)
                continue;
            ++checked;
            QVERIFY2(near(shown.pixel(x, y), *expected),
                     qPrintable(QStringLiteral("%1 at %2,%3, expected %4")
                                        .arg(QColor(shown.pixel(x, y)).name())
                                        .arg(x)
                                        .arg(y)
                                        .arg(QColor(*expected).name())));
        }
    }
    // Frames of a few pixels blur everywhere; the table above checks their areas.
    if (area.source.width() >= 40 && area.source.height() >= 40)
        QVERIFY(checked > 300);
}

// A picture already of the screen's shape: Fill's area is the whole picture whatever the focus,
// and Fit needs no bars, so all three framings must give the same pixels.
void TestFraming::pictureOfTheScreensShapeFramesAlike()
{
    const Picture picture = Picture::fromImage(test::photoLike(1600, 900));
    const ScreenShape wide{16, 9};
    const auto stretched = framing::framePicture(picture, Frame{Framing::Stretch, wide, {0.5, 0.5}},
                                                 background::kBackgroundSize);
    // The off-centre focus shows that, with nothing to trim, the focus cannot move the area.
    const auto filled = framing::framePicture(picture, Frame{Framing::Fill, wide, {0.1, 0.9}},
                                              background::kBackgroundSize);
    const auto fitted = framing::framePicture(picture, Frame{Framing::Fit, wide, {0.5, 0.5}},
                                              background::kBackgroundSize);
    QVERIFY(stretched && filled && fitted);
    QCOMPARE(filled.value().toImage(), stretched.value().toImage());
    QCOMPARE(fitted.value().toImage(), stretched.value().toImage());
}

// Large JPEGs that can be decoded reduced, wide and tall shapes, and a small PNG that must be
// enlarged.
void TestFraming::reducedDecodeStaysNearEveryPixel_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<Framing>("framing");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QPointF>("focus");
    QTest::newRow("fill 16:9 of a large 16:9 JPEG")
            << QSize(4000, 2250) << Framing::Fill << "16:9" << QPointF(0.5, 0.5);
    QTest::newRow("fit 4:3 of a large 16:9 JPEG")
            << QSize(4000, 2250) << Framing::Fit << "4:3" << QPointF(0.5, 0.5);
    QTest::newRow("fill 4:3 of a large 16:9 JPEG, focus at the right edge")
            << QSize(4000, 2250) << Framing::Fill << "4:3" << QPointF(1, 0.5);
    QTest::newRow("fill 21:9 of a large 4:3 JPEG")
            << QSize(3200, 2400) << Framing::Fill << "21:9" << QPointF(0.5, 0.3);
    QTest::newRow("fill 5:4 of a wide JPEG")
            << QSize(6400, 1200) << Framing::Fill << "5:4" << QPointF(0.3, 0.5);
    QTest::newRow("fit 16:9 of a tall JPEG")
            << QSize(1500, 4000) << Framing::Fit << "16:9" << QPointF(0.5, 0.5);
    QTest::newRow("fit 4:1 of a small PNG, enlarged")
            << QSize(300, 200) << Framing::Fit << "4:1" << QPointF(0.5, 0.5);
}

// Whatever the decoder and the averaging skip, each framing stays within 40 dB of making the
// same frame from every pixel of the file.
void TestFraming::reducedDecodeStaysNearEveryPixel()
{
    QFETCH(QSize, size);
    QFETCH(Framing, framing);
    QFETCH(QString, screen);
    QFETCH(QPointF, focus);
    // Pictures under a million pixels are saved as PNG and larger ones as JPEG, so 300 × 200 is
    // the only PNG row.
    const bool small = size.width() * size.height() < 1'000'000;
    // The data tag names the file, so each row writes its own.
    const QString path =
            m_work.filePath(QStringLiteral("%1.%2").arg(QTest::currentDataTag(), small ? "png" : "jpg"));
    // 95 is passed as the save quality.
    QVERIFY(test::photoLike(size.width(), size.height()).save(path, nullptr, 95));
    const Frame frame{framing, *framing::parseScreenShape(screen), focus};

    // Decoded as small as the frame allows, then framed.
    const auto framed = loadFramed(path, frame);
    QVERIFY2(framed, qPrintable(framed ? QString() : framed.error().description));
    QCOMPARE(framed.value().size(), kTarget);

    // Loading with no size decodes every pixel, which the size comparison below confirms.
    const auto full = Picture::load(path);
    QVERIFY(full);
    QCOMPARE(full.value().size(), size);
    const QImage reference = referenceFrame(full.value().toImage(), frame);
    // The reduced frame is scored against the full-pixel reference; the bound is 40 dB.
    const double quality = test::psnr(framed.value().toImage(), reference);
    QVERIFY2(quality >= 40.0, qPrintable(QStringLiteral("PSNR %1 dB").arg(quality)));
}

void TestFraming::turnedPhotoIsFramedUpright()
{
    // Stored 2 × 1, tagged to be turned a quarter: upright it is 1 × 2, so Fit on 4:3 puts the
    // bars beside it, not above and below.
    const auto framed = loadFramed(test::corpusFile(QStringLiteral("jpg/orientation_rectangle.jpg")),
                                   Frame{Framing::Fit, {4, 3}, {0.5, 0.5}});
    QVERIFY2(framed, qPrintable(framed ? QString() : framed.error().description));
    const QImage shown = framed.value().toImage().convertToFormat(QImage::Format_RGB32);
    // At 600 rows high, a 1 × 2 picture is 300 wide, leaving (800 − 300) / 2 = 250 columns of bars
    // on each side.
    QCOMPARE(framing::exactPlaceInFrame(QSize(1, 2), Frame{Framing::Fit, {4, 3}, {0.5, 0.5}},
                                        background::kBackgroundSize),
             QRectF(250, 0, 300, 600));
    // A point 20 columns in from each side lies inside the 250-column bars.
    QVERIFY(near(shown.pixel(20, 300), qRgb(0, 0, 0)));
    QVERIFY(near(shown.pixel(780, 300), qRgb(0, 0, 0)));
    // A 2 × 1 picture under Fit 4:3 would be 800 × 400 with 100-row bars at top and bottom, so
    // rows 20 and 580 at the centre column must show picture, not black.
    QVERIFY(!near(shown.pixel(400, 20), qRgb(0, 0, 0)));
    QVERIFY(!near(shown.pixel(400, 580), qRgb(0, 0, 0)));
}

// Stretch is how every picture was made before framing could be chosen; it stays so.
void TestFraming::stretchIsTheBackgroundPicture()
{
    const QString path = m_work.filePath(QStringLiteral("stretch.jpg"));
    // 3300 × 2500 is more than four times 800 × 600 each way (3200 × 2400), so a reduced decode
    // and averaging both come into play.
    QVERIFY(test::photoLike(3300, 2500).save(path, nullptr, 95));
    // A default Frame; the comparison below holds it to a plain decode and a single resize.
    const auto framed = loadFramed(path, Frame{});
    QVERIFY(framed);
    // The steps of a stretch, spelt out: decoded at no less than 1.6 times 800 × 600, averaged
    // down only beyond four times that, one Lanczos resize.
    auto decoded = Picture::load(path, QSize(1280, 960));
    // The load asks for at least 1280 × 960, which is 1.6 × 800 by 1.6 × 600.
    QVERIFY(decoded);
    // The decoder must not hand back the full 3300 × 2500; at most 3200 × 2400, four times the
    // frame each way.
    QVERIFY(decoded.value().size().width() <= 3200 && decoded.value().size().height() <= 2400);
    // A single resize to 800 × 600 must equal the framed result pixel for pixel.
    auto resized = decoded.value().resized(kTarget);
    QVERIFY(resized);
    QCOMPARE(framed.value().toImage(), resized.value().toImage());
}

void TestFraming::reportsUnreadableFile_data()
{
    QTest::addColumn<Framing>("framing");
    QTest::newRow("stretch") << Framing::Stretch;
    // Fill is listed apart because it reads the header for the size before decoding, a separate
    // place to fail from Stretch.
    QTest::newRow("fill, which reads the header first") << Framing::Fill;
}

void TestFraming::reportsUnreadableFile()
{
    QFETCH(Framing, framing);
    const QString path = m_work.filePath(QStringLiteral("cut.png"));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // Writes a whole PNG of four quarters to memory first.
    QVERIFY(buffer.open(QIODevice::WriteOnly) && quarters(QSize(300, 200)).save(&buffer, "PNG"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Only the first half of the bytes reaches the file, so it starts as a PNG but ends early.
    file.write(bytes.left(bytes.size() / 2));
    file.close();
    // A cut file and a file that does not exist must both fail.
    for (const QString &name : {path, m_work.filePath(QStringLiteral("missing.png"))}) {
        const auto framed = loadFramed(name, Frame{framing, {16, 9}, {0.5, 0.5}});
        QVERIFY(!framed);
        // The error must name the path with native separators, as it would be shown to the user.
        QVERIFY2(framed.error().description.contains(QDir::toNativeSeparators(name)),
                 qPrintable(framed.error().description));
    }
    // An empty Picture also fails to frame, with no file involved.
    QVERIFY(!framing::framePicture(Picture(), Frame{framing, {16, 9}, {0.5, 0.5}},
                                   background::kBackgroundSize));
}

// exactShape reduces the size by its greatest common divisor instead of matching a listed shape:
// 3440 × 1440 has divisor 80, giving 43:18, and 2560 × 1080 has divisor 40, giving 64:27.
void TestFraming::exactShapeOfAScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("shape");
    QTest::newRow("3440 × 1440 is not 21:9") << QSize(3440, 1440) << "43:18";
    QTest::newRow("2560 × 1080") << QSize(2560, 1080) << "64:27";
    QTest::newRow("1920 × 1080") << QSize(1920, 1080) << "16:9";
    QTest::newRow("1280 × 1024") << QSize(1280, 1024) << "5:4";
    // An empty size falls back to 4:3.
    QTest::newRow("no size") << QSize() << "4:3";
    // 100:1 is beyond the accepted shapes and comes back as 21:9.
    QTest::newRow("wider than any screen") << QSize(10000, 100) << "21:9";
}

void TestFraming::exactShapeOfAScreen()
{
    QFETCH(QSize, screen);
    QFETCH(QString, shape);
    QCOMPARE(framing::exactShape(screen).toString(), shape);
}

// Builds main() for the test case; the slots defined below it are still declared in the class and
// run with the others.
QTEST_MAIN(TestFraming)
void TestFraming::placesAnAreaExactly_data()
{
    // Exact places with fractional edges, and one that reaches past the 800 × 600 frame on every
    // side.
    QTest::addColumn<QRectF>("exact");
    // 675 / 1500 = 0.45, so column 100's centre at 105 should land at 63 + 105 × 0.45 = 110.25.
    QTest::newRow("whole pixels") << QRectF(63, 75, 675, 450);
    QTest::newRow("half a pixel in from each side") << QRectF(62.5, 75, 675, 450);
    QTest::newRow("edges anywhere") << QRectF(142.857, 128.571, 514.286, 342.857);
    // Starts left of and above the frame, so stripes that fall outside it or near its edge are
    // skipped.
    QTest::newRow("reaching past the frame") << QRectF(-40.3, -12.7, 880.6, 625.4);
}

// Bright columns of a black picture land where exact puts them, to a tenth of a pixel, wherever
// its edges fall; the frame is black around the picture.
void TestFraming::placesAnAreaExactly()
{
    QFETCH(QRectF, exact);
    // A black picture with five white stripes, each 10 pixels wide.
    QImage picture(1500, 1000, QImage::Format_RGB32);
    picture.fill(Qt::black);
    const QList<int> columns{100, 400, 750, 1100, 1390};
    for (const int column : columns)
        for (int y = 0; y < picture.height(); ++y)
            for (int x = column; x < column + 10; ++x)
                picture.setPixel(x, y, qRgb(255, 255, 255));

    // The whole picture is placed, so across the frame each picture column is exact.width / 1500
    // frame columns wide.
    const auto placed = framing::placeArea(Picture::fromImage(picture), picture.rect(), exact, kTarget);
    QVERIFY(placed);
    const QImage frame = placed.value().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(frame.size(), kTarget);
    const double scale = exact.width() / picture.width();
    // Row 300 lies inside the placed picture in every row of the table.
    const int y = 300;
    for (const int column : columns) {
        // The stripe's centre, column + 5, mapped into the frame.
        const double wanted = exact.left() + (column + 5) * scale;
        double sum = 0, weight = 0;
        // Takes the brightness-weighted centroid over 25 pixels around the expected centre, so
        // that blur on either side balances out.
        for (int x = int(wanted) - 12; x <= int(wanted) + 12; ++x) {
            if (x < 0 || x >= frame.width())
                continue;
            // x + 0.5 is the pixel's centre, the same continuous coordinates that wanted uses.
            sum += qRed(frame.pixel(x, y)) * (x + 0.5);
            weight += qRed(frame.pixel(x, y));
        }
        // Stripes within 12 pixels of the frame's edge are cut off and would shift the centroid.
        if (wanted < 12 || wanted > frame.width() - 12)
            continue; // cut by the frame's edge
        // Rounding the place to whole pixels would move the stripes by up to half a pixel and fail
        // the fractional rows.
        QVERIFY2(
                std::abs(sum / weight - wanted) <= 0.1,
                qPrintable(
                        QStringLiteral("column %1 at %2, not %3").arg(column).arg(sum / weight).arg(wanted)));
    }
    // Black beyond the picture, a pixel away from its edge.
    if (exact.left() > 2)
        QCOMPARE(frame.pixel(int(exact.left()) - 2, y), qRgb(0, 0, 0));
    // Two pixels outside the placed picture must be pure black, so the resize may not spill that
    // far past the picture's edge.
    if (exact.top() > 2)
        QCOMPARE(frame.pixel(400, int(exact.top()) - 2), qRgb(0, 0, 0));
}

// The part of a screen resolution that a screen of the given shape shows under each rule.
void TestFraming::bandOfTheScreen_data()
{
    QTest::addColumn<QSize>("resolution");
    QTest::addColumn<Rule>("rule");
    QTest::addColumn<QSize>("shape");
    QTest::addColumn<QRect>("band");

    QTest::newRow("stretch shows everything")
            << QSize(800, 600) << Rule::Stretch << QSize(16, 9) << QRect(0, 0, 800, 600);
    // 800 × 9 / 16 = 450 rows, and (600 − 450) / 2 = 75 come off each end.
    QTest::newRow("16:9 loses 75 rows at each end")
            << QSize(800, 600) << Rule::Cover << QSize(16, 9) << QRect(0, 75, 800, 450);
    // 800 × 9 / 21 ≈ 342.9 rows, shown as 343 from row 128.
    QTest::newRow("21:9") << QSize(800, 600) << Rule::Cover << QSize(21, 9) << QRect(0, 128, 800, 343);
    // A 5:4 screen is narrower than 4:3: 600 × 5 / 4 = 750 columns, with 25 off each side.
    QTest::newRow("5:4 loses columns")
            << QSize(800, 600) << Rule::Cover << QSize(5, 4) << QRect(25, 0, 750, 600);
    QTest::newRow("same shape") << QSize(800, 600) << Rule::Cover << QSize(4, 3) << QRect(0, 0, 800, 600);
    // 1600 × 16 / 9 ≈ 2844.4 columns, starting near (3840 − 2844.4) / 2 ≈ 497.8, so 498.
    QTest::newRow("HD on 16:9") << QSize(3840, 1600) << Rule::Cover << QSize(16, 9)
                                << QRect(498, 0, 2844, 1600);
    // 1600 × 43 / 18 ≈ 3822.2 columns, starting near 8.9, so 9.
    QTest::newRow("HD on 43:18") << QSize(3840, 1600) << Rule::Cover << QSize(43, 18)
                                 << QRect(9, 0, 3822, 1600);
}

void TestFraming::bandOfTheScreen()
{
    QFETCH(QSize, resolution);
    QFETCH(Rule, rule);
    QFETCH(QSize, shape);
    QFETCH(QRect, band);
    // The shape is passed as a QSize holding its two numbers.
    QCOMPARE(framing::shownBand(resolution, rule, shape), band);
}

// Under the cover rule the frame keeps the picture's proportions and goes on past the band where
// the picture has more, so that a screen of another shape still sees sense; black where it has
// none.
void TestFraming::coverFrameContinuesThePicture()
{
    // 1600 × 600 is 8:3, wider than the 16:9 band. Scaled to the band's 450 rows by 0.75, it
    // becomes 1200 wide, more than the frame's 800 columns.
    const QImage picture = test::gradientImage(1600, 600, 50); // 8:3, wider than any band
    const Frame fill{Framing::Fill, {16, 9}, {0.5, 0.5}};
    // The last argument picks the cover rule; the frame stays 800 × 600, with the 16:9 band in
    // rows 75 to 525.
    const auto framed =
            framing::framePicture(Picture::fromImage(picture), fill, QSize(800, 600), Rule::Cover);
    QVERIFY(framed);
    const QImage frame = framed.value().toImage();
    // The band (rows 75 to 525) shows the middle 1067 columns at 0.75; the frame's top and
    // bottom rows lie beyond the picture: black.
    QCOMPARE(frame.pixel(400, 10), qRgb(0, 0, 0));
    // Rows 10 and 590 lie in the 75-row strips outside the band, where the picture, 450 rows high
    // at 0.75, has no rows left.
    QCOMPARE(frame.pixel(400, 590), qRgb(0, 0, 0));
    // Across, the whole 800 columns are picture: 1067 of its columns, not squeezed.
    const QRgb left = frame.pixel(2, 300), right = frame.pixel(797, 300);
    // Columns 2 in from each edge must show picture rather than black.
    QVERIFY(qBlue(left) > 40 && qBlue(right) > 40);
    // Red is the picture's x modulo 256: a step of 1/0.75 picture columns per frame column.
    const auto redAt = [&](int x) { return qRed(frame.pixel(x, 300)); };
    // Frame columns 30 to 120 are 90 columns, or 90 / 0.75 = 120 picture columns. The shown
    // columns start near (1600 − 1067) / 2 ≈ 267, so these points map near picture columns 307 and
    // 427, inside one span of 256 and clear of the wrap.
    QVERIFY(std::abs((redAt(120) - redAt(30)) - 120) <= 3);
    // A 4:3 player (the whole frame) sees a band of black above and below a picture kept in
    // its proportions, never a squeezed one.
}

#include "tst_framing.moc"
