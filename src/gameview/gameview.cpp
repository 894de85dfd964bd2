#include "gameview.h"
#include "liblist.h"

#include "background/tileset.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace mirelo::gameview {

namespace {

// More than a layout of the game ever holds (valve's HD layouts draw 105 tiles), few enough that
// a damaged or hostile file cannot keep the composer busy.
constexpr int kMaxEntries = 4096;
constexpr int kMaxLayoutSide = 16384;
// A tile larger than this is not drawn: the game's own are at most 256 pixels a side.
constexpr int kMaxTileSide = 4096;
constexpr qint64 kMaxLayoutBytes = 1024 * 1024;

QString valveFolderOf(const QString &gameFolder)
{
    return findCaseBlind(QFileInfo(gameFolder).absolutePath(), QStringLiteral("valve"));
}

QByteArray withoutComments(const QByteArray &text)
{
    QByteArray kept;
    kept.reserve(text.size());
    for (const QByteArray &line : text.split('\n')) {
        const qsizetype comment = line.indexOf("//");
        kept += comment >= 0 ? line.left(comment) : line;
        kept += '\n';
    }
    return kept;
}

QByteArray unquoted(const QByteArray &word)
{
    if (word.size() >= 2 && word.startsWith('"') && word.endsWith('"'))
        return word.mid(1, word.size() - 2);
    return word;
}

// The whole number a word spells, as the game reads it.
std::optional<int> number(const QByteArray &word)
{
    bool ok = false;
    const int value = unquoted(word).toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

bool isResolutionWord(const QByteArray &word)
{
    return word.compare("resolution", Qt::CaseInsensitive) == 0;
}

// Whether one of count words from first is "resolution": an entry never spans one, so the
// words before it are passed over and the resolution is read.
bool startsResolution(const QList<QByteArray> &words, qsizetype first, qsizetype count)
{
    for (qsizetype i = first; i < first + count && i < words.size(); ++i)
        if (isResolutionWord(words.at(i)))
            return true;
    return false;
}

QImage flattened(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB32);
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::black);
    QPainter painter(&opaque);
    painter.drawImage(QPoint(0, 0), image);
    painter.end();
    return opaque;
}

QString layoutPathOf(const background::Tile &tile)
{
    return QStringLiteral("resource/background/") + tile.fileName();
}

} // namespace

Rule ruleOfMode(const QString &mode)
{
    return mode.compare(QLatin1String("scaled"), Qt::CaseInsensitive) == 0 ? Rule::Stretch : Rule::Cover;
}

Layout parseLayout(const QByteArray &text)
{
    Layout layout;
    const QList<QByteArray> words = withoutComments(text).simplified().split(' ');
    qsizetype i = 0;
    while (i < words.size() && layout.entries.size() < kMaxEntries) {
        const QByteArray &word = words.at(i);
        if (word.isEmpty()) {
            ++i;
            continue;
        }
        if (isResolutionWord(word) && i + 2 < words.size()) {
            const auto width = number(words.at(i + 1));
            const auto height = number(words.at(i + 2));
            if (width && height) {
                layout.resolutions.append(QSize(*width, *height));
                i += 3;
                continue;
            }
        } else if (i + 3 < words.size() && !startsResolution(words, i + 1, 3)) {
            const auto x = number(words.at(i + 2));
            const auto y = number(words.at(i + 3));
            // An empty name ("") names no tile: the game draws nothing from it.
            if (x && y && !unquoted(word).isEmpty()) {
                layout.entries.append({QString::fromUtf8(unquoted(word)), QPoint(*x, *y),
                                       QString::fromUtf8(unquoted(words.at(i + 1)))});
                i += 4;
                continue;
            }
        }
        ++i; // a word that starts nothing the game reads
    }
    return layout;
}

QString layoutFileName(Screen screen, bool hd)
{
    const QString name = screen == Screen::Loading ? QStringLiteral("BackgroundLoadingLayout.txt")
                                                   : QStringLiteral("BackgroundLayout.txt");
    return hd ? QStringLiteral("HD_") + name : name;
}

QString screenDescription(Screen screen)
{
    return screen == Screen::Loading ? QStringLiteral("loading screen") : QStringLiteral("main menu");
}

bool LayoutInForce::drawable() const
{
    return resolution.width() >= 1 && resolution.height() >= 1 && resolution.width() <= kMaxLayoutSide &&
           resolution.height() <= kMaxLayoutSide;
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

LayoutInForce stockLayout(Screen screen)
{
    LayoutInForce stock;
    stock.screen = screen;
    stock.name = layoutFileName(screen, false);
    stock.resolution = background::kBackgroundSize;
    stock.rule = Rule::Stretch;
    stock.layout.resolutions = {background::kBackgroundSize};
    for (const background::Tile &tile : background::tiles())
        stock.layout.entries.append({layoutPathOf(tile), tile.area.topLeft(), QStringLiteral("scaled")});
    return stock;
}

bool hdBackgroundOn(const QString &gameFolder)
{
    if (gameFolder.isEmpty())
        return false;
    const Liblist liblist = readLiblist(gameFolder);
    return liblist.usable && liblistTurnsHdOn(liblist.text);
}

LayoutInForce layoutInForce(const QString &gameFolder, Screen screen, bool hd)
{
    LayoutInForce inForce = stockLayout(screen);
    inForce.name = layoutFileName(screen, hd);
    if (gameFolder.isEmpty())
        return inForce;
    const QString relative = QStringLiteral("resource/") + inForce.name;
    const QString inCstrike = findCaseBlind(gameFolder, relative);
    const QString inValve = findCaseBlind(valveFolderOf(gameFolder), relative);
    inForce.file = !inCstrike.isEmpty() ? inCstrike : inValve;
    inForce.fromValve = inCstrike.isEmpty() && !inValve.isEmpty();
    if (inForce.file.isEmpty())
        return inForce; // no layout anywhere: the stock one stands in
    QFile file(inForce.file);
    if (QFileInfo(inForce.file).isDir()) {
        inForce.unreadable = QStringLiteral("it is a folder");
        return inForce;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        inForce.unreadable = file.errorString();
        return inForce;
    }
    inForce.layout = parseLayout(file.read(kMaxLayoutBytes));
    inForce.resolution = inForce.layout.resolutions.isEmpty() ? QSize() : inForce.layout.resolutions.first();
    inForce.rule = ruleOfEntries(inForce.layout.entries, &inForce.mixed);
    return inForce;
}

GameView viewOf(const QString &gameFolder)
{
    GameView view;
    view.gameFolder = gameFolder;
    view.hdBackground = hdBackgroundOn(gameFolder);
    view.mainMenu = layoutInForce(gameFolder, Screen::MainMenu, view.hdBackground);
    view.loading = layoutInForce(gameFolder, Screen::Loading, view.hdBackground);
    if (!view.inGame())
        return view;
    for (const LayoutInForce *layout : {&view.mainMenu, &view.loading}) {
        const QString description = screenDescription(layout->screen);
        if (layout->isStock())
            view.notes.append(QStringLiteral("The game has no layout \"%1\" for its %2.").arg(layout->name, description));
        else if (!layout->unreadable.isEmpty())
            view.notes.append(QStringLiteral("The %1 layout \"%2\" cannot be read (%3).")
                                      .arg(description, QDir::toNativeSeparators(layout->file), layout->unreadable));
        else if (!layout->drawable())
            view.notes.append(QStringLiteral("The %1 layout \"%2\" gives no usable resolution.")
                                      .arg(description, QDir::toNativeSeparators(layout->file)));
    }
    return view;
}

QString findCaseBlind(const QString &folder, const QString &relativePath)
{
    if (folder.isEmpty())
        return QString();
    QString found = folder;
    const QStringList parts = QString(relativePath).replace(QLatin1Char('\\'), QLatin1Char('/'))
                                      .split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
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

QString canonicalLayoutPath(const QString &path)
{
    return QDir::cleanPath(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'))).toLower();
}

TileSource::TileSource(const QStringList &modFolders) : m_modFolders(modFolders) { }

TileSource TileSource::forGame(const QString &gameFolder)
{
    if (gameFolder.isEmpty())
        return TileSource();
    QStringList folders{gameFolder};
    const QString valve = valveFolderOf(gameFolder);
    if (!valve.isEmpty())
        folders.append(valve);
    return TileSource(folders);
}

void TileSource::overlay(const QString &layoutPath, const QImage &image)
{
    m_overlay.insert(canonicalLayoutPath(layoutPath), image.isNull() ? QImage() : flattened(image));
}

void TileSource::overlayClassicFrame(const QImage &frame)
{
    const QImage whole = frame.size() == background::kBackgroundSize
                                 ? frame
                                 : frame.scaled(background::kBackgroundSize, Qt::IgnoreAspectRatio,
                                                Qt::SmoothTransformation);
    for (const background::Tile &tile : background::tiles())
        overlay(layoutPathOf(tile), whole.copy(tile.area));
}

void TileSource::overlayClassicFolder(const QString &backgroundFolder)
{
    for (const background::Tile &tile : background::tiles()) {
        const QString file = findCaseBlind(backgroundFolder, tile.fileName());
        QImage image;
        if (!file.isEmpty() && QFileInfo(file).isFile()) {
            const auto picture = Picture::load(file);
            if (picture && picture.value().size() == tile.area.size())
                image = picture.value().toImage();
        }
        overlay(layoutPathOf(tile), image);
    }
}

QImage TileSource::tile(const QString &layoutPath) const
{
    const QString key = canonicalLayoutPath(layoutPath);
    const auto overlaid = m_overlay.constFind(key);
    if (overlaid != m_overlay.constEnd())
        return overlaid.value();
    for (const QString &folder : m_modFolders) {
        const QString file = findCaseBlind(folder, layoutPath);
        if (file.isEmpty())
            continue;
        if (!QFileInfo(file).isFile())
            return QImage();
        const auto information = imaging::readFileInformation(file);
        if (!information || information.value().width > kMaxTileSide ||
            information.value().height > kMaxTileSide)
            return QImage();
        const auto picture = Picture::load(file);
        return picture ? flattened(picture.value().toImage()) : QImage();
    }
    return QImage();
}

QImage composeScreen(const LayoutInForce &layout, QSize screen, const TileSource &tiles)
{
    if (screen.isEmpty())
        return QImage();
    QImage composed(screen, QImage::Format_RGB32);
    composed.fill(Qt::black);
    if (!layout.drawable())
        return composed;
    const double width = layout.resolution.width();
    const double height = layout.resolution.height();
    double scaleX = screen.width() / width;
    double scaleY = screen.height() / height;
    double offsetX = 0.0;
    double offsetY = 0.0;
    if (layout.rule == Rule::Cover) {
        scaleX = scaleY = std::max(scaleX, scaleY);
        offsetX = (screen.width() - width * scaleX) / 2.0;
        offsetY = (screen.height() - height * scaleY) / 2.0;
    }
    // Both edges of a tile are rounded up the same way, so that neighbours meet without a gap.
    const auto edge = [](double offset, double scale, qint64 at) {
        return qint64(std::ceil(offset + at * scale - 1e-9));
    };
    QPainter painter(&composed);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const LayoutEntry &entry : layout.layout.entries) {
        const qint64 left = edge(offsetX, scaleX, entry.at.x());
        const qint64 top = edge(offsetY, scaleY, entry.at.y());
        if (left >= screen.width() || top >= screen.height())
            continue;
        const QImage image = tiles.tile(entry.path);
        if (image.isNull())
            continue;
        const qint64 right = edge(offsetX, scaleX, qint64(entry.at.x()) + image.width());
        const qint64 bottom = edge(offsetY, scaleY, qint64(entry.at.y()) + image.height());
        if (right <= 0 || bottom <= 0 || right <= left || bottom <= top)
            continue;
        // Coordinates far off the screen are brought in along the tile, so that no size overflows.
        const double toSourceX = image.width() / double(right - left);
        const double toSourceY = image.height() / double(bottom - top);
        const qint64 clippedLeft = std::max<qint64>(left, -1);
        const qint64 clippedTop = std::max<qint64>(top, -1);
        const qint64 clippedRight = std::min<qint64>(right, screen.width() + 1);
        const qint64 clippedBottom = std::min<qint64>(bottom, screen.height() + 1);
        const QRectF target(clippedLeft, clippedTop, clippedRight - clippedLeft, clippedBottom - clippedTop);
        const QRectF source((clippedLeft - left) * toSourceX, (clippedTop - top) * toSourceY,
                            target.width() * toSourceX, target.height() * toSourceY);
        if (toSourceX > 1.0 || toSourceY > 1.0) {
            // Drawn smaller than it is: averaged first, as the game's filtered texture is.
            const QImage part = image.copy(source.toAlignedRect());
            painter.drawImage(target, part.scaled(target.size().toSize().expandedTo(QSize(1, 1)),
                                                  Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        } else {
            painter.drawImage(target, image, source);
        }
    }
    painter.end();
    return composed;
}

QSize screenSizeFor(const framing::ScreenShape &shape)
{
    const int height = 1080;
    const int width = int(std::lround(height * shape.ratio()));
    return QSize(std::max(1, width), height);
}

Rule classicRule(const GameView &view)
{
    if (!view.inGame())
        return Rule::Stretch;
    if (!view.hdBackground)
        return view.mainMenu.rule;
    return layoutInForce(view.gameFolder, Screen::MainMenu, false).rule;
}

} // namespace mirelo::gameview
