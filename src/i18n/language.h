#pragma once

#include <QString>
#include <QStringList>

// The language Mirelo speaks: the desktop's, when Mirelo has been translated into it, else
// English. Both front-ends install the translations once, before they show a word.
namespace mirelo::i18n {

// The languages Mirelo is translated into, as the names of their translation files end:
// "ru", "uk", "pl", "pt_BR", "es", "de", "fr", "tr", "zh_CN".
const QStringList &languages();

// The language chosen by the environment the way desktop programs choose it: LC_ALL, else
// LC_MESSAGES, else LANG names the locale; "C", "POSIX" or none means English, whatever else is
// set; otherwise each language of LANGUAGE (a colon-separated list of preferences) and then the
// locale's is tried in turn. "pt_PT.UTF-8" tries pt_PT, then pt; "zh_TW" is not Simplified
// Chinese. Empty for English.
QString languageFromEnvironment();

// Loads Mirelo's translation for that language (built into the program) and Qt's own (the
// standard buttons' words, from the system's Qt translations) and installs them in the running
// application. Nothing for English or a language Mirelo has no translation for.
void installTranslations(const QString &language);

} // namespace mirelo::i18n
