#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

namespace mirelo::gameview {

struct GameView;

// Files that stand in for a game's own in its cstrike folder, such as those a kept set would
// bring back: by their path relative to cstrike in canonicalLayoutPath() form ("liblist.gam",
// "resource/hd_backgroundlayout.txt"), the file that takes its place, or an empty path where
// cstrike is to hold none (the game then finds the next folder's).
using StandIns = QHash<QString, QString>;

// Where the tiles a layout names are found: the game's folders (cstrike, then valve), and over
// them tiles held in memory, such as those a save would write.
class TileSource
{
public:
    TileSource() = default;                             // nothing but what is overlaid
    explicit TileSource(const QStringList &modFolders); // searched in this order
    // cstrike, then valve, of the game whose cstrike folder is gameFolder, with standIns in
    // cstrike; nothing for an empty one.
    static TileSource forGame(const QString &gameFolder, const StandIns &standIns = {});
    // The folders the view's engine looks tiles up in, with the view's stand-ins in the first
    // (cstrike); nothing for a view of no game.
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
    StandIns m_standIns;              // in the first folder
};

} // namespace mirelo::gameview
