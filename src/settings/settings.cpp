#include "settings.h"

namespace mirelo {

namespace {

const QString kOpenFolder = QStringLiteral("dialogs/openFolder");
const QString kSaveFolder = QStringLiteral("dialogs/saveFolder");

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

} // namespace mirelo
