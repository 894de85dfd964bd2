/*
 * Holds one picture, the pixels it is drawn from and an optional draft, and caches a pixmap scaled
 * to the box. takePicture, showDraft, clearPicture and setShownShape all go through
 * pictureChanged, which drops that cache. paintEvent then rebuilds it on the next paint and draws
 * the overlay, scaled to the same size, at the same corner.
 */
#include "imagebox.h"

#include <QPainter>

namespace mirelo {

ImageBox::ImageBox(QWidget *parent) : QFrame(parent)
{
    setFrameShape(QFrame::StyledPanel);
    setFocusPolicy(Qt::TabFocus);
}

void ImageBox::takePicture(const imaging::Picture &picture)
{
    // With no pixels handed in, paintEvent converts the picture itself on its first paint.
    takePicture(picture, QImage());
}

void ImageBox::takePicture(const imaging::Picture &picture, const QImage &pixels)
{
    m_picture = picture;
    m_pixels = pixels;
    // A new picture drops the draft, so a draft shows only until the next picture arrives.
    m_draft = QImage();
    pictureChanged();
}

void ImageBox::showDraft(const QImage &draft)
{
    m_draft = draft;
    pictureChanged();
}

void ImageBox::clearPicture()
{
    m_picture = imaging::Picture();
    m_pixels = QImage();
    m_draft = QImage();
    pictureChanged();
}

void ImageBox::pictureChanged()
{
    // The overlay cache is kept: paintEvent rescales it only when the pixmap's size or density
    // differs.
    m_scaled = QPixmap();
    update();
}

void ImageBox::setOverlay(const QImage &overlay)
{
    m_overlay = overlay;
    m_scaledOverlay = QPixmap();
    update();
}

void ImageBox::setShownShape(QSize shape)
{
    if (shape == m_shownShape)
        return;
    m_shownShape = shape;
    pictureChanged();
}

QRect ImageBox::shownArea() const
{
    if (m_picture.isNull())
        return {};
    const QRect area = contentsRect();
    const QSize shape = m_shownShape.isEmpty() ? m_picture.size() : m_shownShape;
    // Example: a 4:3 shape in a 400x200 area becomes 266x200, centred with about 67 pixels on each
    // side.
    QRect placed(QPoint(0, 0), shape.scaled(area.size(), Qt::KeepAspectRatio));
    placed.moveCenter(area.center());
    return placed;
}

void ImageBox::resizeEvent(QResizeEvent *event)
{
    m_scaled = QPixmap();
    QFrame::resizeEvent(event);
}

void ImageBox::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (m_picture.isNull())
        return;
    const QRect area = contentsRect();
    const qreal ratio = devicePixelRatioF();
    // Scaled to the screen's own pixels, so that at a scale factor of 2 the picture is as sharp
    // as the screen allows; moving to a screen of another density scales it anew.
    if (m_scaled.isNull() || m_scaled.devicePixelRatio() != ratio) {
        // Scaling once per picture, size and density keeps repaints cheap.
        const QSize shape = m_shownShape.isEmpty() ? m_picture.size() : m_shownShape;
        const QSize target = shape.scaled(area.size() * ratio, Qt::KeepAspectRatio);
        // A box with no area draws nothing and leaves the cache null, so it retries on the next
        // paint.
        if (target.isEmpty())
            return;
        if (m_draft.isNull() && m_pixels.isNull())
            m_pixels = m_picture.toImage();
        const QImage &source = m_draft.isNull() ? m_pixels : m_draft;
        // Ignoring the aspect ratio is right here because target already has the shown shape; this
        // stretch is what setShownShape asks for.
        m_scaled = QPixmap::fromImage(source.size() == target ? source
                                                              : source.scaled(target, Qt::IgnoreAspectRatio,
                                                                              Qt::SmoothTransformation));
        m_scaled.setDevicePixelRatio(ratio);
    }
    QPainter painter(this);
    // shownArea is in device-independent pixels, and the pixmap's ratio makes it cover exactly
    // that area.
    painter.drawPixmap(shownArea().topLeft(), m_scaled);
    if (m_overlay.isNull())
        return;
    // Scaled again only when the picture's place changes size: a new picture keeps it.
    if (m_scaledOverlay.size() != m_scaled.size() || m_scaledOverlay.devicePixelRatio() != ratio) {
        m_scaledOverlay = QPixmap::fromImage(
                m_overlay.scaled(m_scaled.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        m_scaledOverlay.setDevicePixelRatio(ratio);
    }
    painter.drawPixmap(shownArea().topLeft(), m_scaledOverlay);
}

} // namespace mirelo
