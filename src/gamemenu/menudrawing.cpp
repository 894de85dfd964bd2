#include "gamemenu.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace mirelo::gamemenu {

namespace {

// The width every preview gives the player's screen.
constexpr int kPreviewWidth = 1920;

// The game's font for the menu on a screen that many pixels high. Its sizes are pixels of the
// player's screen, not points, so the menu takes a smaller part of a screen of more pixels.
QFont menuFont(const MenuStyle &style, int screenHeight)
{
    const MenuFont chosen = style.fontFor(screenHeight);
    QFont font(chosen.family);
    font.setPixelSize(chosen.tall);
    // The scheme's weights are those of Windows fonts (400 regular, 700 bold), as Qt's are.
    font.setWeight(QFont::Weight(chosen.weight == 0 ? 400 : std::clamp(chosen.weight, 100, 900)));
    font.setStyleStrategy(chosen.antialias ? QFont::PreferAntialias : QFont::NoAntialias);
    return font;
}

// Where each label's text starts: its left end on the baseline, centred in its entry's height.
QPoint textOrigin(const QRect &area, const QFontMetrics &metrics)
{
    return QPoint(area.left(), area.top() + (area.height() - metrics.height()) / 2 + metrics.ascent());
}

} // namespace

QSize previewScreenSize(const framing::ScreenShape &shape)
{
    return QSize(kPreviewWidth, int(std::lround(double(kPreviewWidth) * shape.height / shape.width)));
}

QList<QRect> entryAreas(const GameMenu &menu, QSize screen)
{
    QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
    const QFontMetrics metrics(menuFont(menu.style, screen.height()), &device);
    const int count = int(menu.labels.size());
    const int itemHeight = menu.style.itemHeight;
    QList<QRect> areas;
    for (int i = 0; i < count; ++i) {
        const QString &label = menu.labels.at(i);
        const int width = label.isEmpty() ? 0
                                          : std::max(metrics.horizontalAdvance(label),
                                                     metrics.boundingRect(label).right() + 1);
        const int top = screen.height() - menu.style.inset - (count - i) * itemHeight;
        areas.append(QRect(menu.style.inset, top, width, itemHeight));
    }
    return areas;
}

void drawGameMenu(QImage &screen, const GameMenu &menu)
{
    if (screen.isNull() || menu.isNull())
        return;
    const QFont font = menuFont(menu.style, screen.height());
    QPainter painter(&screen);
    painter.setFont(font);
    painter.setPen(menu.style.colour);
    const QFontMetrics metrics(font, &screen);
    const QList<QRect> areas = entryAreas(menu, screen.size());
    for (qsizetype i = 0; i < areas.size(); ++i) {
        const QRect &area = areas.at(i);
        if (!area.intersects(screen.rect()))
            continue;
        // Each entry is a panel of its own in the game, which clips its label to it.
        painter.setClipRect(area);
        painter.drawText(textOrigin(area, metrics), menu.labels.at(i));
    }
}

QImage menuOverlay(const GameMenu &menu, QSize screen)
{
    if (screen.isEmpty())
        return {};
    QImage overlay(screen, QImage::Format_ARGB32_Premultiplied);
    overlay.fill(Qt::transparent);
    drawGameMenu(overlay, menu);
    return overlay;
}

} // namespace mirelo::gamemenu
