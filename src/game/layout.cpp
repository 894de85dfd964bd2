#include "layout.h"

#include "background/tileset.h"
#include "base/wordlist.h"
#include "game.h"

#include <QCoreApplication>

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

QString differenceFromStandard(const Layout &layout)
{
    QStringList parts;
    const QList<QSize> standard{background::kBackgroundSize};
    if (!layout.resolutions.isEmpty() && layout.resolutions != standard) {
        QStringList sizes;
        for (const QSize size : layout.resolutions)
            sizes.append(QStringLiteral("%1 × %2").arg(size.width()).arg(size.height()));
        parts.append(QCoreApplication::translate("game", "it is laid out for %1, not 800 × 600")
                             .arg(shortListInWords(sizes)));
    }
    QStringList foreign;
    for (const LayoutEntry &entry : layout.entries) {
        bool ours = false;
        for (const background::Tile &tile : background::tiles())
            ours = ours || drawsTileAtItsPlace(entry, tile);
        //: A file the layout draws: %1 is its path in the game, %2 and %3 where its top left corner is
        if (!ours)
            foreign.append(QCoreApplication::translate("game", "%1 at %2 %3")
                                   .arg(entry.path)
                                   .arg(entry.at.x())
                                   .arg(entry.at.y()));
    }
    QStringList missing;
    for (const background::Tile &tile : background::tiles()) {
        int drawn = 0;
        for (const LayoutEntry &entry : layout.entries)
            drawn += drawsTileAtItsPlace(entry, tile) ? 1 : 0;
        if (drawn == 0)
            missing.append(tile.fileName());
        else if (drawn > 1)
            //: %1 is a tile's path in the game, drawn twice by the layout
            foreign.append(QCoreApplication::translate("game", "%1 a second time").arg(tilePath(tile)));
    }
    if (layout.entries.isEmpty())
        parts.append(QCoreApplication::translate("game", "it draws no tiles at all"));
    else if (!foreign.isEmpty())
        parts.append(
                QCoreApplication::translate("game", "it draws %1 instead").arg(shortListInWords(foreign)));
    else if (!missing.isEmpty())
        parts.append(QCoreApplication::translate("game", "it leaves out %1").arg(shortListInWords(missing)));
    if (parts.size() == 2) {
        //: Two things wrong with a layout file, each a clause such as "it draws no tiles at all"
        return QCoreApplication::translate("game", "%1; %2").arg(parts[0], parts[1]);
    }
    return parts.value(0);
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
