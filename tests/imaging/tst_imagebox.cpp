#include "dialogs/imagebox.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <QtTest>

using mirelo::ErrorCode;
using mirelo::imaging::ImageBox;
using mirelo::imaging::Picture;

// The picture box that the windows use: every operation records its error number, a failure
// never replaces the picture held, and the picture is shown whole with its aspect ratio.
class TestImageBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void lastErrorFollowsEachOperation()
    {
        ImageBox box;
        const QString good = mirelo::test::saveImage(mirelo::test::gradientImage(40, 30),
                                                     m_dir.filePath(QStringLiteral("good.png")));
        QVERIFY(box.loadPicture(good).ok());
        QCOMPARE(box.lastError(), 0);
        QCOMPARE(box.picture().size(), QSize(40, 30));

        QVERIFY(!box.loadPicture(m_dir.filePath(QStringLiteral("missing.png"))).ok());
        QCOMPARE(box.lastError(), int(ErrorCode::NotFound));
        QCOMPARE(box.picture().size(), QSize(40, 30)); // kept what it held

        QVERIFY(box.fileInformation(good).ok());
        QCOMPARE(box.lastError(), 0);

        box.selectArea(QRect(30, 20, 20, 20)); // runs past the picture
        QVERIFY(!box.copySelection().ok());
        QCOMPARE(box.lastError(), int(ErrorCode::OutsidePicture));

        ImageBox empty;
        QVERIFY(!empty.resizePicture(QSize(800, 600)).ok());
        QCOMPARE(empty.lastError(), int(ErrorCode::NoPicture));
    }

    void selectCopyTakeAndWrite()
    {
        ImageBox source;
        ImageBox scratch;
        source.takePicture(Picture::fromImage(mirelo::test::gradientImage(800, 600)));
        source.selectArea(QRect(768, 512, 32, 88));
        auto tile = source.copySelection();
        QVERIFY(tile.ok());
        scratch.takePicture(tile.value());
        QCOMPARE(scratch.picture().size(), QSize(32, 88));
        QCOMPARE(source.picture().size(), QSize(800, 600)); // the source is not cut
    }

    void resizeStretchesToExactSize()
    {
        ImageBox box;
        box.takePicture(Picture::fromImage(mirelo::test::gradientImage(1024, 300)));
        QVERIFY(box.resizePicture(QSize(800, 600)).ok());
        QCOMPARE(box.picture().size(), QSize(800, 600));
    }

    void decodeHintShrinksLargeJpegsButNotBelowTheHint()
    {
        const QString photo = mirelo::test::saveImage(mirelo::test::gradientImage(2400, 1800),
                                                      m_dir.filePath(QStringLiteral("photo.jpg")));
        ImageBox box;
        box.setDecodeHint(QSize(800, 600));
        QVERIFY(box.loadPicture(photo).ok());
        const QSize decoded = box.picture().size();
        QVERIFY2(decoded.width() >= 800 && decoded.height() >= 600, qPrintable(QString::number(decoded.width())));
        QVERIFY(decoded.width() < 2400);
        QVERIFY(box.fileInformation(photo).ok());
        QCOMPARE(box.fileInformation(photo).value().size(), QSize(2400, 1800));
    }

    void showsWholePictureKeepingItsAspect()
    {
        ImageBox box;
        box.resize(200, 200);
        QImage wide(400, 100, QImage::Format_RGB32);
        wide.fill(Qt::red);
        box.takePicture(Picture::fromImage(wide));
        const QImage shown = box.grab().toImage();
        const QPoint centre(100, 100);
        QCOMPARE(QColor(shown.pixel(centre)), QColor(Qt::red));
        // Letterboxed: a 4:1 picture in a square leaves the top and bottom bands empty.
        QVERIFY(QColor(shown.pixel(100, 30)) != QColor(Qt::red));
        QVERIFY(QColor(shown.pixel(100, 170)) != QColor(Qt::red));
        QCOMPARE(QColor(shown.pixel(10, 100)), QColor(Qt::red));
    }

    // At a scale factor of 2 (QT_SCALE_FACTOR=2, or a high-density screen) the picture is drawn
    // with the screen's own pixels, not drawn at the logical size and blown up.
    void showsPictureAtDeviceResolution()
    {
        ImageBox box;
        box.resize(120, 90);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const qreal ratio = box.devicePixelRatioF();
        const QRect area = box.contentsRect();
        const QSize device = (QSizeF(area.size()) * ratio).toSize();
        // One-pixel stripes, as many as the box has device pixels: any scaling on the way blurs
        // them to grey.
        QImage stripes(device, QImage::Format_RGB32);
        for (int x = 0; x < device.width(); ++x)
            for (int y = 0; y < device.height(); ++y)
                stripes.setPixel(x, y, (x + y) % 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        box.takePicture(Picture::fromImage(stripes));

        const QImage shown = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.devicePixelRatio(), ratio);
        const QPoint origin = (QPointF(area.topLeft()) * ratio).toPoint();
        QImage inside = shown.copy(QRect(origin, device));
        inside.setDevicePixelRatio(1);
        QCOMPARE(inside, stripes);
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestImageBox)
#include "tst_imagebox.moc"
