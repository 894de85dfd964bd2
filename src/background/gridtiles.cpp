/*
 * Decides which layout tile paths a save may write, and encodes a frame's areas into TGA bytes
 * keyed by those paths. isGridTilePath is the guard on names; encodeGridTiles only pairs each path
 * with the encoding of its area.
 */
#include "gridtiles.h"

#include <QDir>
#include <QStringList>

namespace mirelo::background {

bool isGridTilePath(const QString &path)
{
    // The cleanPath test refuses any path that is not already in plain form: "a/./b.tga" cleans to
    // "a/b.tga" and is refused.
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || path.contains(QLatin1Char('\\')) ||
        path.contains(QLatin1Char(':')) || QDir::cleanPath(path) != path ||
        !path.endsWith(QLatin1String(".tga"), Qt::CaseInsensitive))
        return false;
    const QStringList parts = path.split(QLatin1Char('/'));
    qsizetype up = 0;
    while (up < parts.size() && parts.at(up) == QLatin1String(".."))
        ++up;
    // Two levels up is cstrike itself; a name must follow, and no ".." after it.
    return up <= 2 && up < parts.size() && !parts.mid(up).contains(QStringLiteral(".."));
}

Result<FileSet> encodeGridTiles(const Picture &frame, const QList<GridArea> &areas)
{
    QList<QRect> rects;
    for (const GridArea &area : areas)
        rects.append(area.second);
    auto encoded = frame.encodeTgaAreas(rects);
    if (!encoded)
        return encoded.error();
    FileSet files;
    // Areas and encodings are paired by index; QMap::insert replaces, so a path given twice keeps
    // the bytes of its last area.
    for (qsizetype i = 0; i < areas.size(); ++i)
        files.insert(areas.at(i).first, encoded.value().at(i));
    return files;
}

} // namespace mirelo::background
