#pragma once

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

} // namespace mirelo
