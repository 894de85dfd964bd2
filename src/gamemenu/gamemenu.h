#pragma once

#include "framing/framing.h"
#include "game/game.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

// The game's main menu as the player sees it between rounds, drawn over the background so that
// a picture can be framed around it. GUI-free: the display and mirelo-export draw it through
// this header and know nothing of the game's menu files.
namespace mirelo::gamemenu {

// One size of the menu's font. The game picks, by the screen's height, the first size whose
// range of heights holds it.
struct MenuFont
{
    QString family = QStringLiteral("Verdana");
    int tall = 18;     // pixels on the player's screen
    int weight = 1000; // 0 to 1000, 400 regular, 700 bold
    bool antialias = false;
    int minHeight = 0; // the range of screen heights this size is for; 0, 0: any
    int maxHeight = 0;

    bool fits(int screenHeight) const;
};

// How the menu is drawn, from the game's TrackerScheme.res. Every member starts at the value of
// the stock scheme, which is kept wherever the installation gives none.
struct MenuStyle
{
    int itemHeight = 28;               // MenuItemHeight: pixels from one entry to the next
    int inset = 32;                    // GameMenuInset: pixels from the screen's left and bottom
    QColor colour{200, 200, 200, 255}; // MenuColor
    QList<MenuFont> fonts{MenuFont{}}; // the sizes of the MenuLarge font

    // The size of the font the game takes on a screen that many pixels high.
    MenuFont fontFor(int screenHeight) const;
};

// The main menu outside a game: its entries in their order, and how they are drawn.
struct GameMenu
{
    QStringList labels; // as shown: #tokens looked up in the language files; "" is an empty row
    MenuStyle style;
    bool stock = false; // the built-in menu: no game, or no readable GameMenu.res in it
    QStringList notes;  // files passed over, and values left at the stock ones, with why

    bool isNull() const { return labels.isEmpty(); }
};

// The menu of the stock game, drawn when no game is found: New Game, Find Servers, Options, Quit.
GameMenu stockMenu();

// More entries than this are not a menu; the rest are left out with a note.
inline constexpr int kMaxMenuEntries = 64;
// The game's language files are larger than its other text files; larger than this they are
// passed over with a note.
inline constexpr qint64 kMaxLanguageFileBytes = 8 * 1024 * 1024;

// The language Steam runs the game in ("english", "german", ...), from the installation's Steam
// manifest; "english" where there is none.
QString playerLanguage(const game::Installation &installation);

// The installation's menu: GameMenu.res from cstrike, else from valve, without the entries shown
// only in a game; each #token label looked up in the language files of language, then of
// English, and kept as written when none has it; the style from TrackerScheme.res (cstrike, else
// valve). A missing file falls back silently; a damaged, huge, cut-short or binary one with a
// note. With no readable GameMenu.res the stock entries are drawn in the installation's style.
GameMenu readGameMenu(const game::Installation &installation, const QString &language);

// The menu of the game the player has: of installation when given, else of the first game
// found, in the player's language; the stock menu when there is no game.
GameMenu playerMenu(const std::optional<game::Installation> &installation = std::nullopt);

// The player's screen of a shape, in pixels, as previews show it: 1920 pixels wide.
QSize previewScreenSize(const framing::ScreenShape &shape);

// Where each entry's label lies on a screen of that size, in the order of menu.labels: the
// entries stacked upwards from the bottom left, inset from both edges, each as high as the
// scheme's item height and as wide as its label. The menu draws nothing outside these areas.
QList<QRect> entryAreas(const GameMenu &menu, QSize screen);

// Paints the menu over screen, as the game paints it over its background on a screen of that
// size: in pixels of that screen, not scaled with its resolution beyond the font's size ranges.
void drawGameMenu(QImage &screen, const GameMenu &menu);

// The menu alone on a transparent screen of that size, to lay over a picture of the screen.
QImage menuOverlay(const GameMenu &menu, QSize screen);

} // namespace mirelo::gamemenu
