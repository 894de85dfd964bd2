#pragma once

#include "framing/framing.h"

#include <QSettings>
#include <QString>

#include <optional>

namespace mirelo {

// The choices Mirelo keeps between runs. Each key is named once, here, and read or written
// only through this class, on QSettings with the application's organisation and name.
class Settings
{
public:
    Settings();

    // The folder the "Load Image" dialog was last left in; empty before its first use.
    QString openFolder() const;
    void setOpenFolder(const QString &folder);

    // The folder the "Save to Directory...." dialog was last left in; empty before its first use.
    QString saveFolder() const;
    void setSaveFolder(const QString &folder);
    // Stretch until one is chosen.
    framing::Framing framing() const;
    void setFraming(framing::Framing framing);
    // Nothing until one is chosen: the screen Mirelo runs on decides then.
    std::optional<framing::ScreenShape> screen() const;
    void setScreen(const framing::ScreenShape &screen);
    // Whether the display draws the game's menu over the picture; off until chosen.
    bool showGameMenu() const;
    void setShowGameMenu(bool show);

    // The size of the background to save: nothing for 800 × 600, else the HD screen's.
    std::optional<QSize> backgroundSize() const;
    void setBackgroundSize(const std::optional<QSize> &size);
    // Whether the player has said yes to changing liblist.gam of the game in gameFolder.
    bool hdAllowed(const QString &gameFolder) const;
    void setHdAllowed(const QString &gameFolder);

private:
    QSettings m_store;
};

} // namespace mirelo
