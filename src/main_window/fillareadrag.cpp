#include "fillareadrag.h"

#include "dialogs/imagebox.h"
#include "framingchoices.h"
#include "picturedisplay.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace mirelo {

namespace {

// How far one press of an arrow key moves Fill's area: a twentieth of its own extent.
constexpr double kFocusStep = 0.05;

} // namespace

FillAreaDrag::FillAreaDrag(PictureDisplay &display, FramingChoices &choices, ImageBox *box)
    : QObject(box), m_display(display), m_choices(choices), m_box(box)
{
    m_box->setFocusPolicy(Qt::StrongFocus);
    m_box->installEventFilter(this);
}

QSizeF FillAreaDrag::fillAreaPart(QSize picture) const
{
    const QRect area = framing::frameArea(picture, m_choices.frame()).source;
    if (picture.isEmpty())
        return QSizeF(1.0, 1.0);
    return QSizeF(double(area.width()) / picture.width(), double(area.height()) / picture.height());
}

void FillAreaDrag::moveFocus(QSize picture, QPointF byPicturePart)
{
    const framing::Frame before = m_choices.frame();
    framing::Frame moved = before;
    moved.focus = framing::reachableFocus(picture, before) + byPicturePart;
    m_choices.setFocusPoint(framing::reachableFocus(picture, moved));
    if (framing::frameArea(picture, moved).source != framing::frameArea(picture, before).source)
        m_display.showMoved();
}

bool FillAreaDrag::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched != m_box || (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
                             type != QEvent::MouseButtonRelease && type != QEvent::KeyPress))
        return QObject::eventFilter(watched, event);
    const QSize picture = m_display.movablePicture();
    if (picture.isEmpty() || m_choices.frame().framing != framing::Framing::Fill)
        return QObject::eventFilter(watched, event);
    switch (type) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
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
        moveFocus(picture, QPointF(-moved.x() * part.width() / shown.width(),
                                   -moved.y() * part.height() / shown.height()));
        return true;
    }
    case QEvent::MouseButtonRelease:
        m_dragFrom.reset();
        break;
    case QEvent::KeyPress: {
        // An arrow key moves the picture as a drag in its direction does: the area goes the
        // other way.
        const QSizeF step = fillAreaPart(picture) * kFocusStep;
        switch (static_cast<QKeyEvent *>(event)->key()) {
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
    return QObject::eventFilter(watched, event);
}

} // namespace mirelo
