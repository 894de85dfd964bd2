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

    // Stretch until one is chosen.
    framing::Framing framing() const;
    void setFraming(framing::Framing framing);
    // Nothing until one is chosen: the screen Mirelo runs on decides then.
    std::optional<framing::ScreenShape> screen() const;
    void setScreen(const framing::ScreenShape &screen);

private:
    QSettings m_store;
};

} // namespace mirelo
