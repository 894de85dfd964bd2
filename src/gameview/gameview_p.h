#pragma once

#include "background/tileset.h"

#include <QString>

// What the rooms of gameview/ share inside: where the game's files lie.
namespace mirelo::gameview {

// Half-Life's valve folder beside the game whose cstrike folder is gameFolder, whatever the case
// of its name; empty when there is none.
QString valveFolderOf(const QString &gameFolder);

// The path by which a layout names one of the twelve classic tiles,
// "resource/background/800_1_a_loading.tga".
QString layoutPathOf(const background::Tile &tile);

} // namespace mirelo::gameview
