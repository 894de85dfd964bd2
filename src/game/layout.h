#pragma once

#include "gameview/gameview.h"

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

// How the game's background layout files differ from the standard twelve tiles. Shared by the
// check and its repair.
namespace mirelo::game {

// A layout file and how it is read are the game's view of its files (gameview.h).
using gameview::Layout;
using gameview::LayoutEntry;
using gameview::parseLayout;

// Empty when the layout draws exactly the twelve tiles at their places on an 800 × 600 frame;
// else what it draws instead, in words.
QString differenceFromStandard(const Layout &layout);

} // namespace mirelo::game
