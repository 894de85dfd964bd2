#pragma once

#include <QSettings>
#include <QString>

namespace mirelo {

// The choices Mirelo keeps between runs. Each key is named once, here, and read or written
// only through this class, on QSettings with the application's organisation and name.
class Settings
{
public:
    Settings();

private:
    QSettings m_store;
};

} // namespace mirelo
