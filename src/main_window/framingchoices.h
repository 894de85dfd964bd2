#pragma once

#include "framing/framing.h"
#include "game/game.h"
#include "imaging/picture.h"

#include <QObject>
#include <QPointF>
#include <QSize>

#include <optional>

class QComboBox;
class QLabel;
class QWidget;

namespace mirelo {

// The choices of how the picture meets the player's screen: Framing, Screen (its shape) and Size
// (the background's: 800 × 600 or an HD size of that shape), with Fill's focus point, which a
// drag of the picture chooses, and the note above them. Each starts as remembered and is
// remembered when the player changes it; else Screen starts at the shape the game runs at, once
// the game is known, and at this screen's before.
class FramingChoices : public QObject
{
    Q_OBJECT

public:
    // The window's controls for the choices, placed already.
    struct Controls
    {
        QLabel *lblFraming;
        QComboBox *cboFraming;
        QLabel *lblScreen;
        QComboBox *cboScreen;
        QLabel *lblSize;
        QComboBox *cboSize;
        QLabel *lblFramingNote;
    };
    // Fills the lists, for the screen window is on.
    FramingChoices(QWidget *window, const Controls &controls);

    // The frame chosen now: framing, screen shape and, for Fill, the focus point and the zoom.
    framing::Frame frame() const;
    // Fill's focus point, fractions of the picture from 0 to 1; moving it changes no choice.
    void setFocusPoint(QPointF focus) { m_focus = focus; }
    // How far Fill zooms into the picture; it belongs to the picture shown, so it is not
    // remembered, and changes no choice.
    void setZoom(double zoom);

    // The HD size chosen; nothing for "800 × 600" (or the game's layout).
    std::optional<QSize> hdSize() const;
    // The HD size to offer when the game shows Half-Life's HD background: the one chosen, else
    // the first of the screen's shape; nothing when there is none.
    std::optional<QSize> hdSizeToOffer() const;
    // The resolution of the grid a pack left as the game's layout, which a save without an HD
    // size fills (then "1920 × 1080 (the game's layout)" stands for "800 × 600"); none for the
    // classic layout.
    void setGameLayout(std::optional<QSize> resolution);
    // The player's screen the display stands for, in pixels: the HD size chosen, else the
    // classic screen of the chosen shape.
    QSize playerScreenSize() const;

    // The game the frames are made for, once found: its shape is offered marked "(the game)" and
    // chosen when the player has chosen none, its resolution is the first HD size, and HD sizes
    // are offered only when it can draw an HD background. Emits changed() when the screen changes.
    void setGame(const std::optional<game::Installation> &installation);

    // The note above the choices for the picture decoded, whose file holds a picture of the size
    // whole: that they do not apply to a background put together from its tiles (they are turned
    // off), that Stretch will distort it, or that Fill's part, enlarged to the frame that rule
    // makes, will look soft.
    void showNote(const imaging::Picture &decoded, QSize whole, framing::Rule rule);

Q_SIGNALS:
    // The player changed a choice (now remembered): the display should show its frame.
    void changed();
    // The zoom changed: what the note says of the part may have.
    void zoomChanged();

private:
    void fillScreens();
    void fillSizes();
    // "800 × 600", or the game's layout's resolution when a pack's grid is filled in its place.
    static QString classicCaption(std::optional<QSize> gameLayout);
    QSize thisScreen() const;
    std::optional<framing::ScreenShape> gameShape() const;
    bool offersHd() const;

    QWidget *m_window;
    Controls m_controls;
    QPointF m_focus{0.5, 0.5};
    double m_zoom = framing::kMinZoom;
    std::optional<QSize> m_gameLayout;
    std::optional<game::Installation> m_game;
};

} // namespace mirelo
