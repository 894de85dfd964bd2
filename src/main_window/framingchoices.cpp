#include "framingchoices.h"

#include "background/tileset.h"
#include "dialogs/placement.h"
#include "game/hdbackground.h"
#include "gamemenu/gamemenu.h"
#include "settings/settings.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSignalBlocker>

#include <algorithm>

namespace mirelo {

namespace {

const QScreen *screenOf(const QWidget *window)
{
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

// A list entry marked as the shape or size of the screen Mirelo runs on.
QString thisScreenCaption(const QString &caption)
{
    //: %1 is a screen shape such as 16:9 or a size such as 2560 × 1440; the list is about 20 characters wide
    return FramingChoices::tr("%1 (this screen)").arg(caption);
}

} // namespace

FramingChoices::FramingChoices(QWidget *window, const Controls &controls)
    : QObject(window), m_window(window), m_controls(controls)
{
    const Settings settings;
    QComboBox *const framingBox = m_controls.cboFraming;
    QComboBox *const screenBox = m_controls.cboScreen;
    // A combo box reports its current text as its name to assistive tools whatever its
    // accessible name says; the buddy label is what names it for them.
    m_controls.lblFraming->setBuddy(framingBox);
    // The list that opens is a window of its own to a screen reader, which would announce it
    // unnamed.
    framingBox->view()->setAccessibleName(framingBox->accessibleName());
    //: The Framing choices, in a list about 14 characters wide
    for (const auto &[caption, framing] : {std::pair{QT_TR_NOOP("Stretch"), framing::Framing::Stretch},
                                           std::pair{QT_TR_NOOP("Fill"), framing::Framing::Fill},
                                           std::pair{QT_TR_NOOP("Fit"), framing::Framing::Fit}}) {
        framingBox->addItem(tr(caption), framing::framingName(framing));
    }
    framingBox->setCurrentIndex(framingBox->findData(framing::framingName(settings.framing())));

    screenBox->view()->setAccessibleName(screenBox->accessibleName());
    m_controls.lblScreen->setBuddy(screenBox);
    fillScreens();
    const std::optional<framing::ScreenShape> remembered = settings.screen();
    const QString thisShape =
            framing::exactShape(screenOf(m_window) ? screenOf(m_window)->size() : QSize()).toString();
    const int rememberedAt = remembered ? screenBox->findData(remembered->toString()) : -1;
    screenBox->setCurrentIndex(rememberedAt >= 0 ? rememberedAt : screenBox->findData(thisShape));

    framingBox->setToolTip(tr("How the picture meets the player's screen"));
    const QString framingTips[] = {
            tr("Stretch: the whole picture, stretched to the screen's shape; a picture of another shape "
               "looks wider or narrower"),
            tr("Fill: the largest part of the picture that has the screen's shape; drag the picture to "
               "choose the part"),
            tr("Fit: the whole picture in its own shape, with black bars to the screen's shape"),
    };
    for (int i = 0; i < framingBox->count(); ++i)
        framingBox->setItemData(i, framingTips[i], Qt::ToolTipRole);
    screenBox->setToolTip(tr("The shape of the player's screen: the game stretches its menu "
                             "background over all of it"));

    m_controls.lblSize->setBuddy(m_controls.cboSize);
    m_controls.cboSize->view()->setAccessibleName(m_controls.cboSize->accessibleName());
    fillSizes();

    const auto framingChosen = [this] {
        Settings settings;
        settings.setFraming(frame().framing);
        settings.setScreen(frame().screen);
        emit changed();
    };
    connect(framingBox, &QComboBox::currentIndexChanged, this, framingChosen);
    // The sizes of the new shape first: the frame made for it is that of the size then chosen.
    connect(screenBox, &QComboBox::currentIndexChanged, this, &FramingChoices::fillSizes);
    connect(screenBox, &QComboBox::currentIndexChanged, this, framingChosen);
    connect(m_controls.cboSize, &QComboBox::activated, this, [this] {
        Settings().setBackgroundSize(hdSize());
        // The display shows what a save of this size would write, the menu as drawn on that
        // screen.
        emit changed();
    });
}

framing::Frame FramingChoices::frame() const
{
    framing::Frame chosen;
    chosen.framing = framing::parseFraming(m_controls.cboFraming->currentData().toString())
                             .value_or(framing::Framing::Stretch);
    chosen.screen = framing::parseScreenShape(m_controls.cboScreen->currentData().toString())
                            .value_or(framing::ScreenShape{});
    chosen.focus = m_focus;
    chosen.zoom = m_zoom;
    return chosen;
}

void FramingChoices::setZoom(double zoom)
{
    const double zoomed = framing::clampedZoom(zoom);
    if (zoomed == m_zoom)
        return;
    m_zoom = zoomed;
    emit zoomChanged();
}

// The listed shapes, and the exact shapes of this screen (3440 × 1440 is 43:18, not 21:9) and of
// the game's resolution when they are none of them, marked; the current choice kept.
void FramingChoices::fillScreens()
{
    QComboBox *const screenBox = m_controls.cboScreen;
    const QScreen *display = screenOf(m_window);
    const framing::ScreenShape thisShape = framing::exactShape(display ? display->size() : QSize());
    const std::optional<framing::ScreenShape> game = gameShape();
    std::vector<framing::ScreenShape> shapes = framing::listedShapes();
    for (const std::optional<framing::ScreenShape> &own : {std::optional(thisShape), game}) {
        if (own && std::find(shapes.begin(), shapes.end(), *own) == shapes.end())
            shapes.push_back(*own);
    }
    const QString current = screenBox->currentData().toString();
    const QSignalBlocker quiet(screenBox);
    screenBox->clear();
    for (const framing::ScreenShape &shape : shapes) {
        QString caption = shape.toString();
        if (shape == game && shape == thisShape)
            //: A screen shape ("16:9") that both the game and the screen Mirelo runs on have
            caption = tr("%1 (the game, this screen)").arg(shape.toString());
        else if (shape == game)
            //: A screen shape ("4:3"): that of the resolution the game runs at
            caption = tr("%1 (the game)").arg(shape.toString());
        else if (shape == thisShape)
            caption = thisScreenCaption(shape.toString());
        screenBox->addItem(caption, shape.toString());
    }
    screenBox->setCurrentIndex(std::max(0, screenBox->findData(current)));
}

std::optional<framing::ScreenShape> FramingChoices::gameShape() const
{
    if (!m_game || !m_game->resolution)
        return std::nullopt;
    return framing::namedShape(*m_game->resolution);
}

bool FramingChoices::offersHd() const
{
    return !m_game || game::canDrawHd(*m_game);
}

void FramingChoices::setGame(const std::optional<game::Installation> &installation)
{
    const framing::Frame before = frame();
    m_game = installation;
    fillScreens();
    // A shape the player chose and Mirelo remembers wins over the game's.
    const std::optional<framing::ScreenShape> game = gameShape();
    if (game && !Settings().screen()) {
        const QSignalBlocker quiet(m_controls.cboScreen);
        m_controls.cboScreen->setCurrentIndex(m_controls.cboScreen->findData(game->toString()));
    }
    fillSizes();
    if (!(frame().screen == before.screen))
        emit changed();
}

QSize FramingChoices::thisScreen() const
{
    const QScreen *display = screenOf(m_window);
    return display ? display->size() * display->devicePixelRatio() : QSize();
}

// "800 × 600", then the HD sizes of the chosen screen shape, the screen's own first when it has
// that shape; the remembered size chosen when it is offered.
void FramingChoices::fillSizes()
{
    QComboBox *const sizeBox = m_controls.cboSize;
    const QSize screen = thisScreen();
    const std::optional<QSize> remembered = Settings().backgroundSize();
    const QSignalBlocker quiet(sizeBox);
    sizeBox->clear();
    sizeBox->addItem(classicCaption(m_gameLayout), QString());
    QList<QSize> sizes = offersHd() ? game::hdSizesFor(frame().screen, screen) : QList<QSize>();
    // The game's own resolution first, when it has the chosen shape and is large enough.
    const std::optional<QSize> played = m_game ? m_game->resolution : std::nullopt;
    if (offersHd() && played && framing::namedShape(*played) == frame().screen &&
        game::parseHdSize(game::hdSizeKey(*played))) {
        sizes.removeAll(*played);
        sizes.prepend(*played);
    }
    for (const QSize size : std::as_const(sizes)) {
        QString caption = game::hdSizeCaption(size);
        if (size == played)
            //: An HD size ("1680 × 1050"): the resolution the game runs at
            caption = tr("%1 (the game)").arg(caption);
        else if (size == screen)
            caption = thisScreenCaption(caption);
        sizeBox->addItem(caption, game::hdSizeKey(size));
    }
    const int index = remembered ? sizeBox->findData(game::hdSizeKey(*remembered)) : 0;
    sizeBox->setCurrentIndex(std::max(0, index));
}

QString FramingChoices::classicCaption(std::optional<QSize> gameLayout)
{
    if (!gameLayout)
        return QStringLiteral("800 × 600");
    //: An entry of the Size list, at most about 30 characters; %1 is a size such as "1920 × 1080"
    return tr("%1 (the game's layout)").arg(game::hdSizeCaption(*gameLayout));
}

void FramingChoices::setGameLayout(std::optional<QSize> resolution)
{
    if (resolution == background::kBackgroundSize)
        resolution.reset();
    if (resolution == m_gameLayout)
        return;
    m_gameLayout = resolution;
    m_controls.cboSize->setItemText(0, classicCaption(m_gameLayout));
}

std::optional<QSize> FramingChoices::hdSize() const
{
    return game::parseHdSize(m_controls.cboSize->currentData().toString());
}

std::optional<QSize> FramingChoices::hdSizeToOffer() const
{
    if (const auto chosen = hdSize())
        return chosen;
    if (!offersHd())
        return std::nullopt;
    const QList<QSize> sizes = game::hdSizesFor(frame().screen, thisScreen());
    if (sizes.isEmpty())
        return std::nullopt;
    return sizes.first();
}

QSize FramingChoices::playerScreenSize() const
{
    return hdSize().value_or(gamemenu::previewScreenSize(frame().screen));
}

void FramingChoices::showNote(const imaging::Picture &decoded, QSize whole, framing::Rule rule)
{
    const bool finished = decoded.isFinishedFrame();
    for (QWidget *choice :
         {static_cast<QWidget *>(m_controls.lblFraming), static_cast<QWidget *>(m_controls.cboFraming),
          static_cast<QWidget *>(m_controls.lblScreen), static_cast<QWidget *>(m_controls.cboScreen)})
        choice->setEnabled(!finished);
    QString note =
            //: Framing and Screen are the captions of the two choices
            finished ? tr("This background is put together from its tiles, the game's frame "
                          "already: it is saved as it is, whatever Framing and Screen say.")
                     : framing::stretchHint(decoded.size(), frame());
    // An HD size has the screen's shape: its frame is shown whole whatever the rule.
    const std::optional<QSize> hd = hdSize();
    if (!finished && !decoded.isNull() &&
        framing::partLooksSoft(whole, frame(), hd.value_or(background::kBackgroundSize),
                               hd ? framing::Rule::Stretch : rule))
        note = tr("The part chosen is smaller than the screen: it will look soft.");
    showLine(m_controls.lblFramingNote, note);
}

} // namespace mirelo
