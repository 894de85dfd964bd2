#pragma once

#include <QFontMetrics>
#include <QLabel>
#include <QRect>
#include <QWidget>

namespace mirelo {

// The windows are laid out in twips, as they were designed; 15 twips make one logical pixel.
inline constexpr int kTwipsPerPixel = 15;

// Where one control of a window stands, in twips from the top-left of the window's client area.
struct Placement
{
    const char *name;
    int left;
    int top;
    int width;
    int height;

    QRect pixels() const
    {
        return QRect(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
                     height / kTwipsPerPixel);
    }
};

inline QSize twipsToPixels(int width, int height)
{
    return QSize(width / kTwipsPerPixel, height / kTwipsPerPixel);
}

// Names the widget and puts it at its place; nothing moves it afterwards.
inline void place(QWidget *widget, const Placement &placement)
{
    widget->setObjectName(QLatin1String(placement.name));
    widget->setGeometry(placement.pixels());
}

// Gives the label the largest font, up to its window's own, at which its text fits the label's
// fixed area. The areas were measured for a compact system font; with a wider one a caption
// would otherwise lose its last line or its last letters. A text that would need less than
// three quarters of the size (a file name with no spaces, longer than the label) keeps the
// window's font and is cut at the edge.
inline void fitText(QLabel *label)
{
    const QFont normal = label->parentWidget() ? label->parentWidget()->font() : label->font();
    const QRect area = label->contentsRect();
    const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
    const auto fits = [&](const QFont &font) {
        return area.contains(QFontMetrics(font, label).boundingRect(area, flags, label->text()));
    };
    QFont font = normal;
    if (font.pointSizeF() > 0) {
        const qreal smallest = font.pointSizeF() * 0.75;
        while (!fits(font) && font.pointSizeF() - 0.25 >= smallest)
            font.setPointSizeF(font.pointSizeF() - 0.25);
    }
    label->setFont(fits(font) ? font : normal);
}

} // namespace mirelo
