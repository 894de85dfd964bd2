/*
 * Lets the user move and zoom Fill's area of the picture by dragging, turning the wheel and
 * pressing keys over an ImageBox, through an event filter installed on it. It acts only while the
 * display has a movable picture and the framing is Fill; otherwise events pass on untouched.
 * Pointer positions are turned into picture fractions through the box's shown area and the current
 * frame area. Each change goes into FramingChoices, and the display is told to show it only when
 * the visible part of the picture changed.
 */
#include "fillareadrag.h"

#include "dialogs/imagebox.h"
#include "framingchoices.h"
#include "picturedisplay.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace mirelo {

namespace {

// How far one press of an arrow key moves Fill's area: a twentieth of its own extent.
constexpr double kFocusStep = 0.05;

} // namespace

// Strong focus lets the box receive the arrow and zoom keys; as the box is the parent, the filter
// goes with it.
FillAreaDrag::FillAreaDrag(PictureDisplay &display, FramingChoices &choices, ImageBox *box)
    : QObject(box), m_display(display), m_choices(choices), m_box(box)
{
    m_box->setFocusPolicy(Qt::StrongFocus);
    m_box->installEventFilter(this);
}

// Fraction of the picture Fill's area covers: an area 1000 wide in a picture 4000 wide gives 0.25.
// An empty picture gives 1 rather than dividing by zero.
QSizeF FillAreaDrag::fillAreaPart(QSize picture) const
{
    const QRect area = framing::frameArea(picture, m_choices.frame()).source;
    if (picture.isEmpty())
        return QSizeF(1.0, 1.0);
    return QSizeF(double(area.width()) / picture.width(), double(area.height()) / picture.height());
}

// Starts from the reachable focus, not the stored one, so a stored focus beyond the edge doesn't
// swallow the first moves; the result is made reachable again before it is kept.
void FillAreaDrag::moveFocus(QSize picture, QPointF byPicturePart)
{
    const framing::Frame before = m_choices.frame();
    framing::Frame moved = before;
    moved.focus = framing::reachableFocus(picture, before) + byPicturePart;
    m_choices.setFocusPoint(framing::reachableFocus(picture, moved));
    if (framing::frameArea(picture, moved).source != framing::frameArea(picture, before).source)
        m_display.showMoved();
}

// Zooms around at when given, else around the current reachable focus.
void FillAreaDrag::zoomTo(QSize picture, double zoom, std::optional<QPointF> at)
{
    const framing::Frame before = m_choices.frame();
    const framing::Frame zoomed = framing::zoomedAround(
            picture, before, zoom, at.value_or(framing::reachableFocus(picture, before)));
    m_choices.setFocusPoint(zoomed.focus);
    m_choices.setZoom(zoomed.zoom);
    if (framing::frameArea(picture, zoomed).source != framing::frameArea(picture, before).source)
        m_display.showMoved();
}

// Maps a point in the box to picture fractions: with the shown area 800 wide from 0, and an area
// from 1000 and 2000 wide in a picture 4000 wide, x = 400 gives (1000 + 0.5 × 2000) / 4000 = 0.5.
std::optional<QPointF> FillAreaDrag::pictureAt(QSize picture, QPointF point) const
{
    // Fill's area fills the screen the display shows, under either of the game's rules.
    const QRect shown = m_box->shownArea();
    if (shown.isEmpty() || !shown.contains(point.toPoint()))
        return std::nullopt;
    const QRectF area = framing::frameArea(picture, m_choices.frame()).source;
    const double x = area.left() + (point.x() - shown.left()) / shown.width() * area.width();
    const double y = area.top() + (point.y() - shown.top()) / shown.height() * area.height();
    return QPointF(x / picture.width(), y / picture.height());
}

bool FillAreaDrag::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched != m_box ||
        (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
         type != QEvent::MouseButtonRelease && type != QEvent::KeyPress && type != QEvent::Wheel))
        return QObject::eventFilter(watched, event);
    const QSize picture = m_display.movablePicture();
    if (picture.isEmpty() || m_choices.frame().framing != framing::Framing::Fill)
        return QObject::eventFilter(watched, event);
    switch (type) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // A drag starts only inside the shown picture, so moves that didn't start on it pass on.
        if (mouse->button() == Qt::LeftButton && m_box->shownArea().contains(mouse->position().toPoint()))
            m_dragFrom = mouse->position().toPoint();
        break;
    }
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const QRect shown = m_box->shownArea();
        if (!m_dragFrom || shown.isEmpty())
            break;
        // The picture follows the pointer, so the area moves the other way.
        const QPoint moved = mouse->position().toPoint() - *m_dragFrom;
        m_dragFrom = mouse->position().toPoint();
        const QSizeF part = fillAreaPart(picture);
        // Dragging 100 pixels right over a shown area 800 wide, with the area covering 0.25 of the
        // picture, moves the focus by −0.03125.
        moveFocus(picture, QPointF(-moved.x() * part.width() / shown.width(),
                                   -moved.y() * part.height() / shown.height()));
        return true;
    }
    case QEvent::MouseButtonRelease:
        m_dragFrom.reset();
        break;
    case QEvent::Wheel: {
        const auto *wheel = static_cast<QWheelEvent *>(event);
        constexpr int kNotch = QWheelEvent::DefaultDeltasPerStep;
        // Small deltas, as touchpads send, add up until they make a whole notch; the rest is kept
        // for the next event, so 40 + 40 + 40 makes one notch.
        m_wheelTurned += wheel->angleDelta().y();
        const int notches = m_wheelTurned / kNotch;
        m_wheelTurned -= notches * kNotch;
        if (notches != 0)
            zoomTo(picture, framing::steppedZoom(m_choices.frame().zoom, notches),
                   pictureAt(picture, wheel->position()));
        return true;
    }
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        const double zoom = m_choices.frame().zoom;
        if (key->key() == Qt::Key_0 && key->modifiers().testFlag(Qt::ControlModifier)) {
            // Ctrl+0 goes back to the least zoom.
            zoomTo(picture, framing::kMinZoom);
            return true;
        }
        // + also as the key it shares with =, where it needs Shift.
        if (key->key() == Qt::Key_Plus || key->key() == Qt::Key_Equal) {
            zoomTo(picture, framing::steppedZoom(zoom, 1));
            return true;
        }
        if (key->key() == Qt::Key_Minus) {
            zoomTo(picture, framing::steppedZoom(zoom, -1));
            return true;
        }
        // An arrow key moves the picture as a drag in its direction does: the area goes the
        // other way.
        const QSizeF step = fillAreaPart(picture) * kFocusStep;
        switch (key->key()) {
        case Qt::Key_Left:
            moveFocus(picture, QPointF(step.width(), 0));
            return true;
        case Qt::Key_Right:
            moveFocus(picture, QPointF(-step.width(), 0));
            return true;
        case Qt::Key_Up:
            moveFocus(picture, QPointF(0, step.height()));
            return true;
        case Qt::Key_Down:
            moveFocus(picture, QPointF(0, -step.height()));
            return true;
        default:
            break;
        }
        break;
    }
    default:
        break;
    }
    // Presses, releases and keys not handled above also reach the box.
    return QObject::eventFilter(watched, event);
}

} // namespace mirelo
