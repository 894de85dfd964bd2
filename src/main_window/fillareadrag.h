#pragma once

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QSizeF>

#include <optional>

namespace mirelo {

class FramingChoices;
class ImageBox;
class PictureDisplay;

// Moves Fill's area over the picture on the display and zooms into it: the picture follows the
// pointer dragged across it, and an arrow key (while the display has the focus) moves it as a
// drag that way does; the wheel zooms in and out a step a notch around the point under the
// pointer, + and - around the area's centre, Ctrl+0 back to the largest area. The display takes
// the focus when clicked, so that the keys then work.
class FillAreaDrag : public QObject
{
    Q_OBJECT

public:
    // Watches box, the display's widget.
    FillAreaDrag(PictureDisplay &display, FramingChoices &choices, ImageBox *box);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Fill's area as a part of the picture: its width and height from 0 to 1.
    QSizeF fillAreaPart(QSize picture) const;
    void moveFocus(QSize picture, QPointF byPicturePart);
    // Zooms to zoom around the point at of the picture (fractions of it); on the area's centre
    // when at is empty.
    void zoomTo(QSize picture, double zoom, std::optional<QPointF> at = std::nullopt);
    // The point of the picture (fractions of it) under the display's point, if it shows one.
    std::optional<QPointF> pictureAt(QSize picture, QPointF point) const;

    PictureDisplay &m_display;
    FramingChoices &m_choices;
    ImageBox *m_box;
    std::optional<QPoint> m_dragFrom;
    int m_wheelTurned = 0; // eighths of a degree not yet a whole notch, as fine wheels send them
};

} // namespace mirelo
