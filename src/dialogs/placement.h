#pragma once

#include <QRect>
#include <QWidget>

class QLabel;
class QPushButton;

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

template<typename W>
W *placed(W *widget, const Placement &placement)
{
    place(widget, placement);
    return widget;
}

// A push button at its place that is never the window's default button: Enter presses nothing.
// Screen readers call it by its caption.
QPushButton *makeButton(QWidget *parent, const Placement &placement, const QString &caption);

// A label at its place showing its text as it is (never as markup), wrapped, from the top left.
QLabel *makeLabel(QWidget *parent, const Placement &placement, const QString &caption = QString());

// Gives the label the largest font, up to its window's own, at which its text fits the label's
// fixed area. The areas were measured for a compact system font; with a wider one a caption
// would otherwise lose its last line or its last letters. A text that would need less than
// three quarters of the size (a file name with no spaces, longer than the label) keeps the
// window's font and is cut at the edge.
void fitText(QLabel *label);

// Shows text on one line of the label, cut short in the middle when too long (all of it in the
// tooltip and for screen readers); an empty text hides the label.
void showLine(QLabel *label, const QString &text);

// The busy pointer over every window while a picture is read or written, restored however the
// step ends. Pending repaints are done first, so the windows do not sit blank meanwhile.
class BusyPointer
{
public:
    BusyPointer();
    ~BusyPointer();
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;
};

} // namespace mirelo
