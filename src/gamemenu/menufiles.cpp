#include "gamemenu.h"

#include "game/vdf.h"

#include "base/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

namespace mirelo::gamemenu {

using game::VdfNode;

namespace {

const QString kEnglish = QStringLiteral("english");

// Largest values a scheme may give before they stop describing a menu on a screen.
constexpr int kMaxItemHeight = 512;
constexpr int kMaxInset = 2048;
constexpr int kMaxFontTall = 512;

// The file in resource/ of cstrike, then of valve, as the game's own search finds it.
QStringList resourceFiles(const game::Installation &installation, const QString &name)
{
    return {QDir(installation.gameFolder).filePath(QStringLiteral("resource/") + name),
            QDir(installation.halfLifeFolder()).filePath(QStringLiteral("valve/resource/") + name)};
}

bool exists(const QString &path)
{
    // A dangling link or a folder on the name still counts, so that it is reported, not ignored.
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// The first block at the top of a file: "GameMenu", "lang", "Scheme" or "AppState", whatever
// the file calls it, as the game takes it.
const VdfNode *topBlock(const VdfNode &root)
{
    for (const VdfNode &node : root.children)
        if (node.isBlock)
            return &node;
    return nullptr;
}

// The value of key anywhere within block (BaseSettings keeps the menu's values in a sub-block of
// its own in some schemes).
const VdfNode *findValue(const VdfNode &block, const QString &key)
{
    if (const VdfNode *direct = block.child(key); direct && !direct->isBlock)
        return direct;
    for (const VdfNode &node : block.children)
        if (node.isBlock)
            if (const VdfNode *found = findValue(node, key))
                return found;
    return nullptr;
}

std::optional<int> wholeNumber(const QString &text, int from, int to)
{
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    if (!ok || number < from || number > to)
        return std::nullopt;
    return number;
}

// "R G B" or "R G B A", each from 0 to 255.
std::optional<QColor> colourValue(const QString &text)
{
    const QStringList parts = text.simplified().split(QLatin1Char(' '));
    if (parts.size() != 3 && parts.size() != 4)
        return std::nullopt;
    int channels[4] = {0, 0, 0, 255};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const auto channel = wholeNumber(parts.at(i), 0, 255);
        if (!channel)
            return std::nullopt;
        channels[i] = *channel;
    }
    return QColor(channels[0], channels[1], channels[2], channels[3]);
}

// Reads the file at path when it is there; a file that is there but cannot be read is noted.
std::optional<VdfNode> readIfThere(const QString &path, QStringList &notes,
                                   qint64 maxBytes = game::kMaxVdfBytes)
{
    if (!exists(path))
        return std::nullopt;
    QString why;
    QStringList damage;
    VdfNode root = game::readVdfFile(path, &why, maxBytes, &damage);
    if (!why.isEmpty() && damage.isEmpty()) {
        notes.append(why);
        return std::nullopt;
    }
    // The game reads past a damaged entry, and so does Mirelo: the file loses that entry only.
    for (const QString &place : std::as_const(damage))
        //: %1 is a file, %2 what is damaged and on which line
        notes.append(QCoreApplication::translate("gamemenu", "Passed over a damaged entry of \"%1\": %2.")
                             .arg(shown(path), place));
    return root;
}

// The #tokens of the language files, looked up file by file in the order the game searches
// them; each file is read on its first use.
class Tokens
{
public:
    Tokens(const game::Installation &installation, const QString &language, QStringList &notes)
        : m_notes(notes)
    {
        QStringList languages{language};
        if (language != kEnglish)
            languages.append(kEnglish);
        for (const QString &each : std::as_const(languages)) {
            const QStringList mod = resourceFiles(installation, QStringLiteral("cstrike_%1.txt").arg(each));
            const QStringList gameUi = resourceFiles(installation, QStringLiteral("gameui_%1.txt").arg(each));
            const QString valve = QDir(installation.halfLifeFolder())
                                          .filePath(QStringLiteral("valve/resource/valve_%1.txt").arg(each));
            for (const QString &path : {mod.at(0), gameUi.at(0), valve, gameUi.at(1)})
                m_files.append(File{path, false, {}});
        }
    }

    std::optional<QString> find(const QString &token)
    {
        const QString key = token.toLower();
        for (File &file : m_files) {
            if (!file.read)
                read(file);
            const auto found = file.tokens.constFind(key);
            if (found != file.tokens.constEnd())
                return found.value();
        }
        return std::nullopt;
    }

private:
    struct File
    {
        QString path;
        bool read = false;
        QHash<QString, QString> tokens;
    };

    void read(File &file)
    {
        file.read = true;
        const auto root = readIfThere(file.path, m_notes, kMaxLanguageFileBytes);
        if (!root)
            return;
        const VdfNode *lang = topBlock(*root);
        const VdfNode *tokens = lang ? lang->child(QStringLiteral("Tokens")) : nullptr;
        if (!tokens || !tokens->isBlock) {
            m_notes.append(
                    QCoreApplication::translate("gamemenu", "Skipped \"%1\": it holds no Tokens block.")
                            .arg(shown(file.path)));
            return;
        }
        for (const VdfNode &entry : tokens->children) {
            // "[english]Name" keeps the English original beside a translation; it is no token.
            if (entry.isBlock || entry.key.startsWith(QLatin1Char('[')))
                continue;
            file.tokens.insert(entry.key.toLower(), entry.value);
        }
    }

    QList<File> m_files;
    QStringList &m_notes;
};

// The entries of the menu file outside a game, or nothing when the file gives none.
std::optional<QStringList> menuEntries(const QString &path, QStringList &notes)
{
    const auto root = readIfThere(path, notes);
    if (!root)
        return std::nullopt;
    const VdfNode *menu = topBlock(*root);
    QStringList labels;
    bool tooMany = false;
    for (const VdfNode &entry : menu ? menu->children : QList<VdfNode>()) {
        if (!entry.isBlock)
            continue;
        const VdfNode *onlyInGame = entry.child(QStringLiteral("OnlyInGame"));
        if (onlyInGame && onlyInGame->value.trimmed() != QLatin1String("0") && !onlyInGame->value.isEmpty())
            continue;
        if (labels.size() == kMaxMenuEntries) {
            tooMany = true;
            break;
        }
        // An entry whose label was damaged lost it: the game shows no such entry.
        const VdfNode *label = entry.child(QStringLiteral("label"));
        if (!label)
            continue;
        labels.append(label->value);
    }
    if (labels.isEmpty()) {
        notes.append(
                QCoreApplication::translate("gamemenu", "Skipped \"%1\": it holds no entry of the main menu.")
                        .arg(shown(path)));
        return std::nullopt;
    }
    if (tooMany)
        notes.append(QCoreApplication::translate(
                             "gamemenu", "\"%1\" holds more than %2 menu entries; the rest are left out.")
                             .arg(shown(path))
                             .arg(kMaxMenuEntries));
    return labels;
}

// The sizes of the MenuLarge font, or nothing when the scheme gives no usable one.
QList<MenuFont> menuFonts(const VdfNode &scheme, const QString &path, QStringList &notes)
{
    const VdfNode *fonts = scheme.child(QStringLiteral("Fonts"));
    const VdfNode *menuLarge = fonts ? fonts->child(QStringLiteral("MenuLarge")) : nullptr;
    if (!menuLarge || !menuLarge->isBlock)
        return {};
    static const QRegularExpression range(QStringLiteral("^\\s*(\\d{1,5})\\s+(\\d{1,5})\\s*$"));
    QList<MenuFont> sizes;
    for (const VdfNode &entry : menuLarge->children) {
        if (!entry.isBlock)
            continue;
        MenuFont font;
        if (const VdfNode *name = entry.child(QStringLiteral("name"));
            name && !name->value.trimmed().isEmpty())
            font.family = name->value.trimmed();
        const VdfNode *tall = entry.child(QStringLiteral("tall"));
        const auto pixels = tall ? wholeNumber(tall->value, 1, kMaxFontTall) : std::nullopt;
        if (!pixels) {
            notes.append(QCoreApplication::translate(
                                 "gamemenu", "\"%1\" gives the MenuLarge font no height from 1 to %2 pixels; "
                                             "that size is left out.")
                                 .arg(shown(path))
                                 .arg(kMaxFontTall));
            continue;
        }
        font.tall = *pixels;
        const VdfNode *weight = entry.child(QStringLiteral("weight"));
        font.weight = weight ? wholeNumber(weight->value, 0, 1000).value_or(0) : 0;
        const VdfNode *antialias = entry.child(QStringLiteral("antialias"));
        font.antialias = antialias && antialias->value.trimmed() == QLatin1String("1");
        if (const VdfNode *yres = entry.child(QStringLiteral("yres"))) {
            const auto match = range.match(yres->value);
            if (match.hasMatch()) {
                font.minHeight = match.captured(1).toInt();
                font.maxHeight = match.captured(2).toInt();
            }
        }
        sizes.append(font);
    }
    return sizes;
}

// The style of TrackerScheme.res (cstrike, else valve), each value the stock one where the file
// gives none or a wrong one.
MenuStyle menuStyle(const game::Installation &installation, QStringList &notes)
{
    MenuStyle style;
    std::optional<VdfNode> root;
    QString path;
    for (const QString &candidate : resourceFiles(installation, QStringLiteral("TrackerScheme.res"))) {
        if ((root = readIfThere(candidate, notes))) {
            path = candidate;
            break;
        }
    }
    const VdfNode *scheme = root ? topBlock(*root) : nullptr;
    if (!scheme)
        return style;
    const VdfNode *base = scheme->child(QStringLiteral("BaseSettings"));
    const VdfNode *colours = scheme->child(QStringLiteral("Colors"));
    // Values are cut short, so that a binary file does not fill the note.
    const auto shownValue = [](const QString &value) { return value.left(40); };
    if (base) {
        for (const auto &[key, member, maximum] :
             {std::tuple{QStringLiteral("MenuItemHeight"), &style.itemHeight, kMaxItemHeight},
              std::tuple{QStringLiteral("GameMenuInset"), &style.inset, kMaxInset}}) {
            const VdfNode *node = findValue(*base, key);
            if (!node)
                continue;
            const int minimum = member == &style.itemHeight ? 1 : 0;
            if (const auto value = wholeNumber(node->value, minimum, maximum))
                *member = *value;
            else {
                //: %1 is a file, %2 a setting's name, %3 its value; %4 to %5 the range it must lie in,
                //: %6 the stock value drawn instead
                notes.append(QCoreApplication::translate("gamemenu",
                                                         "\"%1\" gives %2 \"%3\", which is no number "
                                                         "of pixels from %4 to %5; the stock %6 is drawn.")
                                     .arg(shown(path), key, shownValue(node->value), QString::number(minimum),
                                          QString::number(maximum), QString::number(*member)));
            }
        }
        if (const VdfNode *node = findValue(*base, QStringLiteral("MenuColor"))) {
            // A colour is given as "R G B A" or by the name of one of the scheme's colours.
            const VdfNode *named = colours ? colours->child(node->value.trimmed()) : nullptr;
            const auto colour = colourValue(named && !named->isBlock ? named->value : node->value);
            if (colour)
                style.colour = *colour;
            else {
                //: %1 is a file, %2 a setting's name, %3 its value; %4 the stock colour drawn instead
                notes.append(QCoreApplication::translate("gamemenu",
                                                         "\"%1\" gives %2 \"%3\", which is no colour; "
                                                         "the stock %4 is drawn.")
                                     .arg(shown(path), QStringLiteral("MenuColor"), shownValue(node->value),
                                          style.colour.name(QColor::HexArgb)));
            }
        }
    }
    if (const QList<MenuFont> fonts = menuFonts(*scheme, path, notes); !fonts.isEmpty())
        style.fonts = fonts;
    return style;
}

// A language name makes part of a file name: only lower-case letters and underscores pass.
bool isLanguageName(const QString &text)
{
    static const QRegularExpression name(QStringLiteral("^[a-z_]{2,32}$"));
    return name.match(text).hasMatch();
}

} // namespace

bool MenuFont::fits(int screenHeight) const
{
    return (minHeight == 0 && maxHeight == 0) || (screenHeight >= minHeight && screenHeight <= maxHeight);
}

MenuFont MenuStyle::fontFor(int screenHeight) const
{
    for (const MenuFont &font : fonts)
        if (font.fits(screenHeight))
            return font;
    return fonts.isEmpty() ? MenuFont{} : fonts.constFirst();
}

GameMenu stockMenu()
{
    GameMenu menu;
    //: The game's own main menu entries, as the game words them in this language
    menu.labels = {QCoreApplication::translate("gamemenu", "New Game"),
                   QCoreApplication::translate("gamemenu", "Find Servers"),
                   QCoreApplication::translate("gamemenu", "Options"),
                   QCoreApplication::translate("gamemenu", "Quit")};
    menu.stock = true;
    return menu;
}

QString playerLanguage(const game::Installation &installation)
{
    // Counter-Strike is Steam's application 10; its manifest lies in the library's steamapps.
    const QString manifest =
            QDir(installation.halfLifeFolder()).filePath(QStringLiteral("../../appmanifest_10.acf"));
    QStringList ignored;
    const auto root = readIfThere(QDir::cleanPath(manifest), ignored);
    const VdfNode *state = root ? topBlock(*root) : nullptr;
    const VdfNode *config = state ? state->child(QStringLiteral("UserConfig")) : nullptr;
    const VdfNode *language = config ? config->child(QStringLiteral("language")) : nullptr;
    const QString name = language ? language->value.trimmed().toLower() : QString();
    return isLanguageName(name) ? name : kEnglish;
}

GameMenu readGameMenu(const game::Installation &installation, const QString &language)
{
    GameMenu menu;
    for (const QString &path : resourceFiles(installation, QStringLiteral("GameMenu.res"))) {
        if (const auto labels = menuEntries(path, menu.notes)) {
            menu.labels = *labels;
            break;
        }
    }
    if (menu.labels.isEmpty()) {
        const GameMenu stock = stockMenu();
        menu.labels = stock.labels;
        menu.stock = true;
    } else {
        Tokens tokens(installation, isLanguageName(language) ? language : kEnglish, menu.notes);
        for (QString &label : menu.labels)
            if (label.startsWith(QLatin1Char('#')) && label.size() > 1)
                label = tokens.find(label.mid(1)).value_or(label);
    }
    menu.style = menuStyle(installation, menu.notes);
    return menu;
}

GameMenu playerMenu(const std::optional<game::Installation> &installation)
{
    const std::optional<game::Installation> game =
            installation ? installation : game::findInstallations().first();
    if (!game)
        return stockMenu();
    return readGameMenu(*game, playerLanguage(*game));
}

} // namespace mirelo::gamemenu
