#include "placement.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace mirelo {

QPushButton *makeButton(QWidget *parent, const Placement &placement, const QString &caption)
{
    auto *button = placed(new QPushButton(caption, parent), placement);
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setAccessibleName(caption);
    return button;
}

QLabel *makeLabel(QWidget *parent, const Placement &placement, const QString &caption)
{
    auto *label = placed(new QLabel(parent), placement);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setText(caption);
    return label;
}

void fitText(QLabel *label)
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

void showLine(QLabel *label, const QString &text)
{
    label->setToolTip(text);
    label->setAccessibleDescription(text);
    label->setText(label->fontMetrics().elidedText(text, Qt::ElideMiddle, label->width()));
    label->setVisible(!text.isEmpty());
}

BusyPointer::BusyPointer()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The work that follows holds the event loop: the pointer change and the repaint of what a
    // just-closed dialog uncovered happen now, or the window would stay blank until it ends.
    // Input waits, so that no click lands in the middle of the work.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

BusyPointer::~BusyPointer()
{
    QApplication::restoreOverrideCursor();
}

} // namespace mirelo
