#pragma once

#include "framing/framing.h"

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>

// A layout file, from which the game draws a screen's background: "resolution W H", the size its
// tiles are placed in, then one "path mode x y" entry for each tile.
namespace mirelo::gameview {

// The game's two ways of meeting the screen are the framing's: a frame is made for the rule its
// layout is drawn by.
using framing::Rule;

// One entry of a layout: a tile file drawn with its top-left corner at a point of the layout.
struct LayoutEntry
{
    QString path; // as the layout writes it, e.g. "resource/background/800_1_a_loading.tga"
    QPoint at;
    QString mode = QStringLiteral("scaled");
};

// A layout file as the game reads it. A layout normally has one resolution; more are kept so
// that the check can name them.
struct Layout
{
    QList<QSize> resolutions;
    QList<LayoutEntry> entries;
};

// Reads a layout token by token as the game does (gametext.h): "resolution" takes the two numbers
// after it; any other token starts an entry of four (path, mode, x, y); numbers as atoi reads them.
Layout parseLayout(const QByteArray &text);

// The rule an entry's mode word asks of the game: "scaled" (whatever its case) stretches each
// tile by screen width / W across and screen height / H down; any other word (the stock files
// say "fit") covers the screen with the whole layout.
Rule ruleOfMode(const QString &mode);

// The rule of a layout's entries: the mode of most of them (a tie, or no entry, is Stretch);
// mixed says whether they disagree.
Rule ruleOfEntries(const QList<LayoutEntry> &entries, bool *mixed = nullptr);

// A layout's path in a canonical form for comparing: '/' between parts, lower case.
QString canonicalLayoutPath(const QString &path);

} // namespace mirelo::gameview
