/*
 * Stores Mirelo's choices in one QSettings store: each getter reads a fixed key and each setter
 * writes it back. Framing, screen shape and background size are kept as strings, converted by the
 * framing and game helpers. A missing or unparseable string gives a default or nothing instead of
 * an error.
 */
#include "settings.h"

#include "game/hdbackground.h"

namespace mirelo {

namespace {

// Keys use slash-separated sections; renaming one makes values stored by earlier runs unreachable.
const QString kOpenFolder = QStringLiteral("dialogs/openFolder");
const QString kSaveFolder = QStringLiteral("dialogs/saveFolder");
const QString kFramingKey = QStringLiteral("frame/framing");
const QString kScreenKey = QStringLiteral("frame/screen");
const QString kSizeKey = QStringLiteral("frame/size");
const QString kHdGamesKey = QStringLiteral("hd/allowedGames");
const QString kShowGameMenu = QStringLiteral("display/showGameMenu");

} // namespace

Settings::Settings() = default;

QString Settings::openFolder() const
{
    return m_store.value(kOpenFolder).toString();
}

void Settings::setOpenFolder(const QString &folder)
{
    m_store.setValue(kOpenFolder, folder);
}

QString Settings::saveFolder() const
{
    return m_store.value(kSaveFolder).toString();
}

void Settings::setSaveFolder(const QString &folder)
{
    m_store.setValue(kSaveFolder, folder);
}

framing::Framing Settings::framing() const
{
    // An empty or unknown stored name makes parseFraming return nothing, so Stretch is used.
    return framing::parseFraming(m_store.value(kFramingKey).toString()).value_or(framing::Framing::Stretch);
}

void Settings::setFraming(framing::Framing framing)
{
    m_store.setValue(kFramingKey, framing::framingName(framing));
}

std::optional<framing::ScreenShape> Settings::screen() const
{
    return framing::parseScreenShape(m_store.value(kScreenKey).toString());
}

void Settings::setScreen(const framing::ScreenShape &screen)
{
    m_store.setValue(kScreenKey, screen.toString());
}

std::optional<QSize> Settings::backgroundSize() const
{
    return game::parseHdSize(m_store.value(kSizeKey).toString());
}

void Settings::setBackgroundSize(const std::optional<QSize> &size)
{
    // Nothing removes the key instead of storing an empty string, so no size remains stored.
    if (size)
        m_store.setValue(kSizeKey, game::hdSizeKey(*size));
    else
        m_store.remove(kSizeKey);
}

bool Settings::hdAllowed(const QString &gameFolder) const
{
    return m_store.value(kHdGamesKey).toStringList().contains(gameFolder);
}

void Settings::setHdAllowed(const QString &gameFolder)
{
    QStringList games = m_store.value(kHdGamesKey).toStringList();
    // A folder already listed is not appended again, so each game appears once and the store is
    // not rewritten needlessly.
    if (!games.contains(gameFolder))
        m_store.setValue(kHdGamesKey, games << gameFolder);
}

bool Settings::showGameMenu() const
{
    return m_store.value(kShowGameMenu, false).toBool();
}

void Settings::setShowGameMenu(bool show)
{
    m_store.setValue(kShowGameMenu, show);
}

} // namespace mirelo
