#include "gameview.h"
#include "gameview_p.h"
#include "liblist.h"

#include "background/tileset.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace mirelo::gameview {

namespace {

// This is the largest width or height that drawable() accepts for a layout's resolution.
constexpr int kMaxLayoutSide = 16384;
// The game's layouts are a few kilobytes: a larger file is read no further.
constexpr qint64 kMaxLayoutBytes = 1024 * 1024;

} // namespace

QString valveFolderOf(const QString &gameFolder)
{
    // The parent of the game folder is searched for "valve" in any letter case; the result is
    // empty when that folder is missing.
    return findCaseBlind(QFileInfo(gameFolder).absolutePath(), QStringLiteral("valve"));
}

QString layoutPathOf(const background::Tile &tile)
{
    return QStringLiteral("resource/background/") + tile.fileName();
}

QString layoutFileName(Scene scene, bool hd)
{
    const QString name = scene == Scene::Loading ? QStringLiteral("BackgroundLoadingLayout.txt")
                                                 : QStringLiteral("BackgroundLayout.txt");
    // For example, Loading with hd gives "HD_BackgroundLoadingLayout.txt".
    return hd ? QStringLiteral("HD_") + name : name;
}

bool LayoutInForce::drawable() const
{
    return resolution.width() >= 1 && resolution.height() >= 1 && resolution.width() <= kMaxLayoutSide &&
           resolution.height() <= kMaxLayoutSide;
}

LayoutInForce stockLayout(Scene scene)
{
    LayoutInForce stock;
    stock.scene = scene;
    stock.name = layoutFileName(scene, false);
    stock.resolution = background::kBackgroundSize;
    stock.rule = Rule::Stretch;
    stock.layout.resolutions = {background::kBackgroundSize};
    // Each stock tile sits at its own top-left within kBackgroundSize, with the mode word
    // "scaled".
    for (const background::Tile &tile : background::tiles())
        stock.layout.entries.append({layoutPathOf(tile), tile.area.topLeft(), QStringLiteral("scaled")});
    return stock;
}

namespace {

bool hdBackgroundOn(const QString &gameFolder, const StandIns &standIns)
{
    if (gameFolder.isEmpty())
        return false;
    const auto standIn = standIns.constFind(QStringLiteral("liblist.gam"));
    const Liblist liblist =
            standIn != standIns.constEnd() ? readLiblistFile(standIn.value()) : readLiblist(gameFolder);
    return liblist.usable && liblistTurnsHdOn(liblist.text);
}

} // namespace

bool hdBackgroundOn(const QString &gameFolder)
{
    return hdBackgroundOn(gameFolder, {});
}

LayoutInForce layoutInForce(const QString &gameFolder, Scene scene, bool hd, const EngineRules &engine,
                            const StandIns &standIns)
{
    // Starting from the stock layout means every early return below still carries drawable tiles,
    // while the name already follows the HD choice.
    LayoutInForce inForce = stockLayout(scene);
    inForce.name = layoutFileName(scene, hd);
    if (gameFolder.isEmpty())
        return inForce;
    // A missing game folder returns before these engine rules are applied.
    inForce.needsEveryTile = engine.needsEveryTile;
    if (engine.rule)
        inForce.rule = *engine.rule;
    const QString relative = QStringLiteral("resource/") + inForce.name;
    QStringList folders = engine.folders;
    if (folders.isEmpty())
        folders = {gameFolder, valveFolderOf(gameFolder)};
    const auto standIn = standIns.constFind(canonicalLayoutPath(relative));
    // The stand-ins take the place of the first folder's own files, which is cstrike.
    for (qsizetype i = 0; i < folders.size(); ++i) {
        if (i == 0 && standIn != standIns.constEnd()) {
            inForce.file = standIn.value();
            if (inForce.file.isEmpty())
                continue;
            inForce.fromValve = false;
            break;
        }
        inForce.file = findCaseBlind(folders.at(i), relative);
        if (inForce.file.isEmpty())
            continue;
        // fromValve is set only when the folder's own last name is "valve", in any case.
        inForce.fromValve =
                QFileInfo(folders.at(i)).fileName().compare(QLatin1String("valve"), Qt::CaseInsensitive) == 0;
        break;
    }
    if (inForce.file.isEmpty())
        return inForce; // no layout anywhere: the stock one stands in
    QFile file(inForce.file);
    // Folders are caught before open() so that the note gives a plain reason.
    if (QFileInfo(inForce.file).isDir()) {
        inForce.unreadable = QCoreApplication::translate("gameview", "it is a folder");
        return inForce;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        inForce.unreadable = file.errorString();
        return inForce;
    }
    // At most kMaxLayoutBytes are parsed. With no resolution listed, the size is empty, and
    // drawable() rejects it.
    inForce.layout = parseLayout(file.read(kMaxLayoutBytes));
    inForce.resolution = inForce.layout.resolutions.isEmpty() ? QSize() : inForce.layout.resolutions.first();
    inForce.rule = ruleOfEntries(inForce.layout.entries, &inForce.mixed);
    // An engine that draws every layout by one rule reads no mode word, so none can disagree.
    if (engine.rule) {
        inForce.rule = *engine.rule;
        inForce.mixed = false;
    }
    return inForce;
}

GameView viewOfFolder(const QString &gameFolder, const EngineRules &engine, const StandIns &standIns)
{
    GameView view;
    view.gameFolder = gameFolder;
    view.engine = engine;
    view.standIns = standIns;
    // Storing the default folders in the view means later calls, such as classicRule's, search the
    // same list. Valve is added only when it is found.
    if (view.engine.folders.isEmpty() && !gameFolder.isEmpty()) {
        view.engine.folders.append(gameFolder);
        if (const QString valve = valveFolderOf(gameFolder); !valve.isEmpty())
            view.engine.folders.append(valve);
    }
    // HD names apply only when the engine reads them and liblist.gam turns them on.
    view.hdBackground = engine.readsHd && hdBackgroundOn(gameFolder, standIns);
    view.mainMenu = layoutInForce(gameFolder, Scene::MainMenu, view.hdBackground, view.engine, standIns);
    view.loading = layoutInForce(gameFolder, Scene::Loading, view.hdBackground, view.engine, standIns);
    if (!view.inGame())
        return view;
    // Each scene gets at most one note, checked in order: no file, unreadable file, then unusable
    // resolution.
    for (const LayoutInForce *layout : {&view.mainMenu, &view.loading}) {
        const bool menu = layout->scene == Scene::MainMenu;
        if (layout->isStock()) {
            //: %1 is a layout file's name
            view.notes.append(
                    (menu ? QCoreApplication::translate("gameview",
                                                        "The game has no layout \"%1\" for its main menu.")
                          : QCoreApplication::translate(
                                    "gameview", "The game has no layout \"%1\" for its loading screen."))
                            .arg(layout->name));
        } else if (!layout->unreadable.isEmpty()) {
            //: %1 is a layout file's path, %2 why it cannot be read
            view.notes.append(
                    (menu ? QCoreApplication::translate("gameview",
                                                        "The main menu layout \"%1\" cannot be read (%2).")
                          : QCoreApplication::translate(
                                    "gameview", "The loading screen layout \"%1\" cannot be read (%2)."))
                            .arg(QDir::toNativeSeparators(layout->file), layout->unreadable));
        } else if (!layout->drawable()) {
            //: %1 is a layout file's path
            view.notes.append(
                    (menu ? QCoreApplication::translate(
                                    "gameview", "The main menu layout \"%1\" gives no usable resolution.")
                          : QCoreApplication::translate(
                                    "gameview",
                                    "The loading screen layout \"%1\" gives no usable resolution."))
                            .arg(QDir::toNativeSeparators(layout->file)));
        }
    }
    return view;
}

// The path is walked one part at a time: the exact name is tried first, then the first entry in
// the folder listing whose name matches regardless of case, hidden and system entries included.
// Backslashes count as separators, so "Resource\Background\a.TGA" resolves on a case-sensitive
// disk.
QString findCaseBlind(const QString &folder, const QString &relativePath)
{
    if (folder.isEmpty())
        return QString();
    QString found = folder;
    const QStringList parts = QString(relativePath)
                                      .replace(QLatin1Char('\\'), QLatin1Char('/'))
                                      .split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        // Any ".." part fails the whole path, rather than being followed upward.
        if (part == QLatin1String(".."))
            return QString(); // a layout names files inside the game's folders only
        if (part == QLatin1String("."))
            continue;
        const QDir dir(found);
        if (QFileInfo::exists(dir.filePath(part))) {
            found = dir.filePath(part);
            continue;
        }
        const QStringList entries =
                dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        const auto match = std::find_if(entries.begin(), entries.end(), [&](const QString &entry) {
            return entry.compare(part, Qt::CaseInsensitive) == 0;
        });
        if (match == entries.end())
            return QString();
        found = dir.filePath(*match);
    }
    return found;
}

Rule classicRule(const GameView &view)
{
    if (!view.inGame())
        return Rule::Stretch;
    if (!view.hdBackground)
        return view.mainMenu.rule;
    return layoutInForce(view.gameFolder, Scene::MainMenu, false, view.engine, view.standIns).rule;
}

} // namespace mirelo::gameview
