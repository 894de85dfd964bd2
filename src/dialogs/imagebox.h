#pragma once

#include "imaging/picture.h"

#include <QFrame>
#include <QImage>
#include <QPixmap>

namespace mirelo {

// A box on a window that holds one picture and shows it whole, scaled to fit its area with its
// aspect ratio kept (or stretched to a screen's shape), with a quick draft in its place while
// the next one is made, and a picture laid over it.
class ImageBox : public QFrame
{
    Q_OBJECT

public:
    explicit ImageBox(QWidget *parent = nullptr);

    void takePicture(const imaging::Picture &picture);
    // Takes the picture with its pixels for display (picture.toImage()), made beforehand off
    // the GUI thread, so that showing it never waits for the imaging library.
    void takePicture(const imaging::Picture &picture, const QImage &pixels);
    // Shows a quick draft of the picture to come (at the shown shape, about the box's size in
    // device pixels) in place of the picture, until the next picture is taken.
    void showDraft(const QImage &draft);
    bool showsDraft() const { return !m_draft.isNull(); }
    void clearPicture();

    const imaging::Picture &picture() const { return m_picture; }

    // Shows the picture stretched to this shape, as a screen of that shape shows a picture that
    // covers it; an empty shape (the default) shows the picture at its own.
    void setShownShape(QSize shape);
    QSize shownShape() const { return m_shownShape; }
    // Where the picture stands in the box; empty without a picture.
    QRect shownArea() const;

    // A picture laid over the shown one, scaled to the same area: a view only, never part of
    // picture(). Transparent where it shows nothing; a null image (the default) lays nothing.
    void setOverlay(const QImage &overlay);
    const QImage &overlay() const { return m_overlay; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void pictureChanged();

    imaging::Picture m_picture;
    QImage m_pixels; // of m_picture, made when first needed
    QImage m_draft;
    QSize m_shownShape;
    QPixmap m_scaled;
    QImage m_overlay;
    QPixmap m_scaledOverlay;
};

} // namespace mirelo
