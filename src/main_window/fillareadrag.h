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

// Moves Fill's area over the picture on the display: the picture follows the pointer dragged
// across it, and an arrow key (while the display has the focus) moves it as a drag that way
// does. The display takes the focus when clicked, so that the arrow keys then work.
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

    PictureDisplay &m_display;
    FramingChoices &m_choices;
    ImageBox *m_box;
    std::optional<QPoint> m_dragFrom;
};

} // namespace mirelo
