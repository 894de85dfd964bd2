#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace mirelo::i18n {

namespace {

// "pt_BR.UTF-8@euro" -> "pt_BR"
QString localeName(QString value)
{
    value = value.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    return value.replace(QLatin1Char('-'), QLatin1Char('_'));
}

// The translation that serves a locale name, if any: the name itself ("pt_BR"), else its
// language alone where one translation serves every country of it.
QString translationFor(const QString &name)
{
    if (languages().contains(name))
        return name;
    const QString language = name.section(QLatin1Char('_'), 0, 0);
    const QString country = name.section(QLatin1Char('_'), 1);
    if (languages().contains(language))
        return language;
    // Portuguese readers read the Brazilian translation well; Chinese in traditional characters
    // (Taiwan, Hong Kong, Macau) is another script, so it falls back to English.
    if (language == QLatin1String("pt"))
        return QStringLiteral("pt_BR");
    if (language == QLatin1String("zh") &&
        !QStringList{QStringLiteral("TW"), QStringLiteral("HK"), QStringLiteral("MO")}.contains(country))
        return QStringLiteral("zh_CN");
    return QString();
}

} // namespace

const QStringList &languages()
{
    static const QStringList list{QStringLiteral("ru"),    QStringLiteral("uk"), QStringLiteral("pl"),
                                  QStringLiteral("pt_BR"), QStringLiteral("es"), QStringLiteral("de"),
                                  QStringLiteral("fr"),    QStringLiteral("tr"), QStringLiteral("zh_CN")};
    return list;
}

QString languageFromEnvironment()
{
    QString locale;
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = qEnvironmentVariable(variable);
        if (!locale.isEmpty())
            break;
    }
    locale = localeName(locale);
    if (locale.isEmpty() || locale == QLatin1String("C") || locale == QLatin1String("POSIX"))
        return QString();
    QStringList wanted = qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    wanted.append(locale);
    for (const QString &name : std::as_const(wanted)) {
        const QString translation = translationFor(localeName(name));
        if (!translation.isEmpty())
            return translation;
        // English chosen before any translated language means English.
        if (localeName(name).startsWith(QLatin1String("en")))
            return QString();
    }
    return QString();
}

void installTranslations(const QString &language)
{
    if (language.isEmpty() || !languages().contains(language) || !QCoreApplication::instance())
        return;
    // The translators live as long as the application, which holds them by pointer.
    auto *own = new QTranslator(QCoreApplication::instance());
    if (own->load(QStringLiteral(":/i18n/mirelo_%1.qm").arg(language)))
        QCoreApplication::installTranslator(own);
    auto *qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QStringLiteral("qtbase_%1").arg(language),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
}

} // namespace mirelo::i18n
