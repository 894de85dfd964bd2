/*
 * Turns a layout's mode words into the rule it is drawn by, and puts layout paths in one form for
 * comparing.
 */
#include "layoutfile.h"

#include <QDir>

namespace mirelo::gameview {

Rule ruleOfMode(const QString &mode)
{
    return mode.compare(QLatin1String("scaled"), Qt::CaseInsensitive) == 0 ? Rule::Stretch : Rule::Cover;
}

Rule ruleOfEntries(const QList<LayoutEntry> &entries, bool *mixed)
{
    qsizetype stretched = 0;
    for (const LayoutEntry &entry : entries)
        stretched += ruleOfMode(entry.mode) == Rule::Stretch ? 1 : 0;
    const qsizetype covered = entries.size() - stretched;
    if (mixed)
        *mixed = stretched > 0 && covered > 0;
    return covered > stretched ? Rule::Cover : Rule::Stretch;
}

QString canonicalLayoutPath(const QString &path)
{
    // Separators become '/' before cleanPath, so "Resource\Background\..\X.TGA" comes out as
    // "resource/x.tga".
    return QDir::cleanPath(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'))).toLower();
}

} // namespace mirelo::gameview
