#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

namespace mirelo::gameview {

struct GameView;

// Where the tiles a layout names are found: the game's folders (cstrike, then valve), and over
// them tiles held in memory, such as those a save would write.
class TileSource
{
public:
    TileSource() = default;                             // nothing but what is overlaid
    explicit TileSource(const QStringList &modFolders); // searched in this order
    // cstrike, then valve, of the game whose cstrike folder is gameFolder; nothing for an empty one.
    static TileSource forGame(const QString &gameFolder);
    // The folders the view's engine looks tiles up in; nothing for a view of no game.
    static TileSource forView(const GameView &view);

    // The tile at layoutPath is taken to be image, whatever the folders hold. Transparency is
    // flattened over black, as the written file would be.
    void overlay(const QString &layoutPath, const QImage &image);
    // The twelve tiles of an 800 × 600 frame, under their layout paths.
    void overlayClassicFrame(const QImage &frame);
    // The files under the twelve names in backgroundFolder, read back, under their layout paths:
    // for a folder that lies in no game.
    void overlayClassicFolder(const QString &backgroundFolder);

    // The tile a layout path stands for: overlaid, else the first folder's file; a null image
    // when there is none or it cannot be read.
    QImage tile(const QString &layoutPath) const;

private:
    QStringList m_modFolders;
    QHash<QString, QImage> m_overlay; // by canonicalLayoutPath()
};

} // namespace mirelo::gameview
