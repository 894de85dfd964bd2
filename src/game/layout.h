#pragma once

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

// The game's background layout files, as far as the check needs them: what they draw, and how
// that differs from the standard twelve tiles. Shared by the check and its repair.
namespace mirelo::game {

// One line of a layout: a tile file drawn with its top-left corner at a point of the frame.
struct LayoutEntry
{
    QString path;
    QPoint at;
};

struct Layout
{
    QList<QSize> resolutions;
    QList<LayoutEntry> entries;
};

// A layout is plain lines, "resolution W H" and then "path mode x y", separated by tabs or spaces.
// Lines of any other form are passed over, as the game passes over them.
Layout parseLayout(const QByteArray &text);

// Empty when the layout draws exactly the twelve tiles at their places on an 800 × 600 frame;
// else what it draws instead, in words.
QString differenceFromStandard(const Layout &layout);

// "a, b, c and 4 more": at most three items, so that a message stays readable.
QString shortList(const QStringList &items);

} // namespace mirelo::game
