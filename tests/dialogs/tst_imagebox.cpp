#include "dialogs/imagebox.h"

#include <QtTest>

using mirelo::ImageBox;
using mirelo::imaging::Picture;

// The picture box that the windows use: the picture is shown whole with its aspect ratio, at the
// screen's own resolution.
class TestImageBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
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
};

QTEST_MAIN(TestImageBox)
#include "tst_imagebox.moc"
