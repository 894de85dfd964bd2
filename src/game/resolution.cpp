#include "game.h"
#include "installations_p.h"
#include "vdf.h"
#include "winregistry.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

// The screen size the game runs at, from where each kind of installation writes it down.
namespace mirelo::game {

namespace {

// A player's localconfig.vdf holds every game's and friend's settings: larger than a library
// list, never this large.
constexpr qint64 kMaxLocalConfigBytes = 16 * 1024 * 1024;
constexpr int kLargestSide = 16384;

// What one place says of the two sides; a side it does not say is left open.
struct Sides
{
    std::optional<int> width;
    std::optional<int> height;
    QString file;
};

std::optional<int> side(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok && value >= 1 && value <= kLargestSide ? std::optional(value) : std::nullopt;
}

// The value at the end of a path of keys in a VDF tree; empty when a key is missing.
QString vdfValue(const VdfNode &root, const QStringList &keys)
{
    const VdfNode *node = &root;
    for (const QString &key : keys) {
        node = node->child(key);
        if (!node)
            return QString();
    }
    return node->isBlock ? QString() : node->value;
}

// The words of a command line as Steam passes them: apart by white space, quotes holding one.
QStringList commandWords(const QString &line)
{
    QStringList words;
    QString word;
    bool inWord = false;
    bool quoted = false;
    for (const QChar c : line) {
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
            inWord = true;
        } else if (c.isSpace() && !quoted) {
            if (inWord)
                words.append(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words.append(word);
    return words;
}

// The localconfig.vdf of the player who used Steam last: each account Steam knows has its own.
QString latestLocalConfig(const QString &steamRoot)
{
    QString latest;
    QDateTime latestTime;
    const QFileInfoList accounts = QDir(QDir(steamRoot).filePath(QStringLiteral("userdata")))
                                           .entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &account : accounts) {
        const QFileInfo config(
                QDir(account.absoluteFilePath()).filePath(QStringLiteral("config/localconfig.vdf")));
        if (config.exists() && (latest.isEmpty() || config.lastModified() > latestTime)) {
            latest = config.absoluteFilePath();
            latestTime = config.lastModified();
        }
    }
    return latest;
}

// -w/-width and -h/-height among the launch options of Counter-Strike (app 10); the engine takes
// the first of each.
Sides launchOptionSides(const QString &steamRoot, QStringList &notes)
{
    Sides sides;
    const QString path = latestLocalConfig(steamRoot);
    if (path.isEmpty())
        return sides;
    QString error;
    const VdfNode config = readVdfFile(path, &error, kMaxLocalConfigBytes);
    if (!error.isEmpty()) {
        notes.append(error);
        return sides;
    }
    const QString options =
            vdfValue(config, {QStringLiteral("UserLocalConfigStore"), QStringLiteral("Software"),
                              QStringLiteral("Valve"), QStringLiteral("Steam"), QStringLiteral("apps"),
                              QStringLiteral("10"), QStringLiteral("LaunchOptions")});
    const QStringList words = commandWords(options);
    for (qsizetype i = 0; i + 1 < words.size(); ++i) {
        const QString &word = words.at(i);
        if (!sides.width && (word == QLatin1String("-w") || word == QLatin1String("-width")))
            sides.width = side(words.at(i + 1));
        else if (!sides.height && (word == QLatin1String("-h") || word == QLatin1String("-height")))
            sides.height = side(words.at(i + 1));
    }
    if (sides.width || sides.height)
        sides.file = path;
    return sides;
}

// Steam for Linux keeps its stand-in for the Windows registry in registry.vdf in the .steam
// folder beside the home folder of its root: ~/.steam for ~/.local/share/Steam, the Flatpak's
// and the Snap's in their own homes.
QString registryVdfOf(const QString &steamRoot)
{
    const QString suffix = QStringLiteral("/.local/share/Steam");
    if (steamRoot.endsWith(suffix))
        return steamRoot.chopped(suffix.size()) + QStringLiteral("/.steam/registry.vdf");
    const QString parent = QFileInfo(steamRoot).absolutePath();
    if (!steamRoot.isEmpty() && QFileInfo(parent).fileName() == QLatin1String(".steam"))
        return QDir(parent).filePath(QStringLiteral("registry.vdf"));
    return QDir::home().filePath(QStringLiteral(".steam/registry.vdf"));
}

Sides registryVdfSides(const QString &steamRoot, QStringList &notes)
{
    Sides sides;
    const QString path = registryVdfOf(steamRoot);
    if (!QFileInfo::exists(path))
        return sides;
    QString error;
    const VdfNode registry = readVdfFile(path, &error);
    if (!error.isEmpty()) {
        notes.append(error);
        return sides;
    }
    const QStringList settings{QStringLiteral("Registry"),  QStringLiteral("HKCU"),
                               QStringLiteral("Software"),  QStringLiteral("Valve"),
                               QStringLiteral("Half-Life"), QStringLiteral("Settings")};
    sides.width = side(vdfValue(registry, settings + QStringList{QStringLiteral("ScreenWidth")}));
    sides.height = side(vdfValue(registry, settings + QStringList{QStringLiteral("ScreenHeight")}));
    sides.file = path;
    return sides;
}

std::optional<int> registrySide(const Registry &registry, const QString &key, const QString &name)
{
    const RegistryValue *value = registry.value(key, name);
    if (!value)
        return std::nullopt;
    if (value->type == RegistryValue::Type::Dword)
        return value->number >= 1 && value->number <= kLargestSide ? std::optional(int(value->number))
                                                                   : std::nullopt;
    return value->type == RegistryValue::Type::String ? side(value->text) : std::nullopt;
}

Sides userRegSides(const QString &prefix, QStringList &notes)
{
    Sides sides;
    const QString path = QDir(prefix).filePath(QStringLiteral("user.reg"));
    if (!QFileInfo::exists(path))
        return sides;
    const QString settings = QStringLiteral("Software\\Valve\\Half-Life\\Settings");
    QString error;
    const Registry registry = readRegistryFile(path, &error, {settings});
    if (!error.isEmpty()) {
        notes.append(error);
        return sides;
    }
    sides.width = registrySide(registry, settings, QStringLiteral("ScreenWidth"));
    sides.height = registrySide(registry, settings, QStringLiteral("ScreenHeight"));
    sides.file = path;
    return sides;
}

// The fixed modes that vid_mode numbered in the Xash3D FWGS builds before it took the size from
// width and height.
constexpr QSize kXashModes[] = {{640, 480},   {800, 600},   {960, 720},   {1024, 768},  {1152, 864},
                                {1280, 800},  {1280, 960},  {1280, 1024}, {1600, 1200}, {2048, 1536},
                                {800, 480},   {856, 480},   {960, 540},   {1024, 576},  {1024, 600},
                                {1280, 720},  {1360, 768},  {1366, 768},  {1440, 900},  {1680, 1050},
                                {1920, 1080}, {1920, 1200}, {2560, 1600}, {1600, 900}};

// The engine writes video.cfg into the game folder and runs the first one it finds, there or in
// valve; older builds kept it in the base folder itself. Width and height 0 (a full screen at
// the desktop's size) say nothing.
Sides xashVideoSides(const Installation &installation, QStringList &notes)
{
    Sides sides;
    const QString base = installation.halfLifeFolder();
    QString path;
    for (const QString &folder :
         {installation.gameFolder, entryCaseBlind(base, QStringLiteral("valve")), base}) {
        path = folder.isEmpty() ? QString() : entryCaseBlind(folder, QStringLiteral("video.cfg"));
        if (!path.isEmpty() && QFileInfo(path).isFile())
            break;
        path.clear();
    }
    if (path.isEmpty())
        return sides;
    const QHash<QString, QString> variables = cfgVariables(path, &notes);
    sides.width = side(variables.value(QStringLiteral("width")));
    sides.height = side(variables.value(QStringLiteral("height")));
    if (!sides.width || !sides.height) {
        bool ok = false;
        const int mode = variables.value(QStringLiteral("vid_mode")).toInt(&ok);
        if (ok && mode >= 0 && mode < int(std::size(kXashModes))) {
            sides.width = kXashModes[mode].width();
            sides.height = kXashModes[mode].height();
        }
    }
    sides.file = path;
    return sides;
}

} // namespace

GameResolution gameResolution(const Installation &installation)
{
    GameResolution resolution;
    const Sides launch = installation.steamRoot.isEmpty()
                                 ? Sides{}
                                 : launchOptionSides(installation.steamRoot, resolution.notes);
    Sides settings;
    if (!installation.prefix.isEmpty())
        settings = userRegSides(installation.prefix, resolution.notes);
    else if (installation.engine == Engine::Xash3D)
        settings = xashVideoSides(installation, resolution.notes);
    else if (installation.kind == Kind::Steam)
        settings = registryVdfSides(installation.steamRoot, resolution.notes);

    const std::optional<int> width = launch.width ? launch.width : settings.width;
    const std::optional<int> height = launch.height ? launch.height : settings.height;
    if (!width || !height)
        return resolution;
    resolution.size = QSize(*width, *height);
    const bool fromLaunch = launch.width && launch.height;
    const bool fromSettings = !launch.width && !launch.height;
    //: Where the game's resolution was read
    resolution.source =
            fromLaunch ? QCoreApplication::translate("game", "the launch options")
            : fromSettings
                    ? QCoreApplication::translate("game", "the game's settings")
                    : QCoreApplication::translate("game", "the launch options and the game's settings");
    resolution.file = fromSettings ? settings.file : launch.file;
    return resolution;
}

} // namespace mirelo::game
