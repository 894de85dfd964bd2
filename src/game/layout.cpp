#include "layout.h"

#include "background/tileset.h"
#include "game.h"

namespace mirelo::game {

namespace {

QString tilePath(const background::Tile &tile)
{
    return QStringLiteral("resource/background/") + tile.fileName();
}

bool drawsTileAtItsPlace(const LayoutEntry &entry, const background::Tile &tile)
{
    // Layouts are written on Windows, where the game finds a file whatever its case and slashes.
    return QString(entry.path)
                           .replace(QLatin1Char('\\'), QLatin1Char('/'))
                           .compare(tilePath(tile), Qt::CaseInsensitive) == 0 &&
           entry.at == tile.area.topLeft();
}

} // namespace

QString shortList(const QStringList &items)
{
    constexpr int shownItems = 3;
    if (items.size() <= shownItems + 1) {
        if (items.size() <= 1)
            return items.join(QString());
        return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") +
               items.last();
    }
    return items.mid(0, shownItems).join(QStringLiteral(", ")) +
           QStringLiteral(" and %1 more").arg(items.size() - shownItems);
}

QString differenceFromStandard(const Layout &layout)
{
    QStringList parts;
    const QList<QSize> standard{background::kBackgroundSize};
    if (!layout.resolutions.isEmpty() && layout.resolutions != standard) {
        QStringList sizes;
        for (const QSize size : layout.resolutions)
            sizes.append(QStringLiteral("%1 × %2").arg(size.width()).arg(size.height()));
        parts.append(QStringLiteral("it is laid out for %1, not 800 × 600").arg(shortList(sizes)));
    }
    QStringList foreign;
    for (const LayoutEntry &entry : layout.entries) {
        bool ours = false;
        for (const background::Tile &tile : background::tiles())
            ours = ours || drawsTileAtItsPlace(entry, tile);
        if (!ours)
            foreign.append(QStringLiteral("%1 at %2 %3").arg(entry.path).arg(entry.at.x()).arg(entry.at.y()));
    }
    QStringList missing;
    for (const background::Tile &tile : background::tiles()) {
        int drawn = 0;
        for (const LayoutEntry &entry : layout.entries)
            drawn += drawsTileAtItsPlace(entry, tile) ? 1 : 0;
        if (drawn == 0)
            missing.append(tile.fileName());
        else if (drawn > 1)
            foreign.append(QStringLiteral("%1 a second time").arg(tilePath(tile)));
    }
    if (layout.entries.isEmpty())
        parts.append(QStringLiteral("it draws no tiles at all"));
    else if (!foreign.isEmpty())
        parts.append(QStringLiteral("it draws %1 instead").arg(shortList(foreign)));
    else if (!missing.isEmpty())
        parts.append(QStringLiteral("it leaves out %1").arg(shortList(missing)));
    return parts.join(QStringLiteral("; "));
}

QByteArray standardLayout()
{
    // Tabs and CRLF line ends, as in the game's own layout files.
    QByteArray text = "resolution\t800\t600\r\n\r\n";
    for (const background::Tile &tile : background::tiles()) {
        text += QStringLiteral("%1\tscaled\t%2\t%3\r\n")
                        .arg(tilePath(tile))
                        .arg(tile.area.left())
                        .arg(tile.area.top())
                        .toUtf8();
    }
    return text;
}

} // namespace mirelo::game
