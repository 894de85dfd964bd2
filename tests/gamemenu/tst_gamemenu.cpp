/*
 * Tests how the game's main menu is read from a fake installation and how it is drawn. gameWith
 * makes a fake game in the per-test library folder and writes the given files relative to the
 * parent folder of cstrike. readGameMenu then takes the menu file, the language files and the
 * scheme from there. Rows check the labels, whether the stock entries were used, the style values,
 * and the notes that report damaged files. Further tests cover the language taken from the app
 * manifest, the stock menu when no game exists, language files cut at every byte, and which pixels
 * drawGameMenu and menuOverlay touch.
 */
#include "game/game.h"
#include "gamemenu/gamemenu.h"
#include "testsupport.h"

#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace mirelo;
using namespace mirelo::gamemenu;

using Files = QMap<QString, QByteArray>;

namespace {

using test::utf16Text;

// A language file of the game with these tokens, in UTF-16 as the game has them.
QByteArray languageFile(const QList<std::pair<QString, QString>> &tokens)
{
    // Each token becomes a tab-separated quoted pair inside a Tokens block within the lang block,
    // the nesting the reader looks in.
    QString text = QStringLiteral("\"lang\"\n{\n\t\"Language\" \"English\"\n\t\"Tokens\"\n\t{\n");
    for (const auto &[key, value] : tokens)
        text += QStringLiteral("\t\t\"%1\"\t\"%2\"\n").arg(key, value);
    return utf16Text(text + QStringLiteral("\t}\n}\n"));
}

// A menu file with these labels, each marked to show only in a game when it starts with "*".
QByteArray menuFile(const QStringList &labels)
{
    // Unlike the language files, the menu text stays UTF-8; entries are named by their position
    // counting from 1, and each gets the fixed command "x".
    QByteArray text = "\"GameMenu\"\n{\n";
    for (qsizetype i = 0; i < labels.size(); ++i) {
        QString label = labels.at(i);
        const bool onlyInGame = label.startsWith(QLatin1Char('*'));
        // arg(i + 1) fills %1 first, then the two-argument arg fills %2 and %3 in one pass, so a
        // label holding a % sign is not substituted again.
        text += QStringLiteral("\t\"%1\"\n\t{\n\t\t\"label\" \"%2\"\n\t\t\"command\" \"x\"\n%3\t}\n")
                        .arg(i + 1)
                        .arg(onlyInGame ? label.mid(1) : label,
                             onlyInGame ? QStringLiteral("\t\t\"OnlyInGame\" \"1\"\n") : QString())
                        .toUtf8();
    }
    return text + "}\n";
}

// Gives a scheme text with one named colour, Gold, in its Colors block, the given text inside
// BaseSettings, and anything else, such as a Fonts block, after it and before the last brace.
QByteArray scheme(const QByteArray &baseSettings, const QByteArray &rest = {})
{
    return "Scheme\n{\n\tColors\n\t{\n\t\t\"Gold\" \"255 200 0 255\"\n\t}\n\tBaseSettings\n\t{\n" +
           baseSettings + "\t}\n" + rest + "}\n";
}

// A picture of the game's frame in one flat colour.
QImage flatScreen(QColor colour, QSize size)
{
    // Format_RGB32 has no alpha, so each untouched pixel equals the colour's rgb() exactly.
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

class TestGameMenu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void readsTheMenu_data();
    void readsTheMenu();
    void readsTheScheme_data();
    void readsTheScheme();
    void picksTheFontSizeByScreenHeight();
    void takesThePlayersLanguage_data();
    void takesThePlayersLanguage();
    void stockMenuWithoutAGame();
    void survivesLanguageFilesCutAnywhere();

    void menuCoversOnlyItsEntries_data();
    void menuCoversOnlyItsEntries();

private:
    // Writes files (paths relative to the Half-Life folder) into a fresh fake game.
    game::Installation gameWith(const Files &files);

    // Made once for the whole run and used as the test home.
    QTemporaryDir m_home;
    // Replaced in init before each test function, so every test starts with an empty library and a
    // new fake game.
    std::unique_ptr<QTemporaryDir> m_library;
};

void TestGameMenu::initTestCase()
{
    QVERIFY(m_home.isValid());
    // With the home pointed here no real installation is found, which stockMenuWithoutAGame relies
    // on.
    test::useTestHome(m_home.path());
}

void TestGameMenu::init()
{
    m_library = std::make_unique<QTemporaryDir>();
    QVERIFY(m_library->isValid());
}

game::Installation TestGameMenu::gameWith(const Files &files)
{
    // makeFakeGame gives the cstrike folder; its parent is the folder the keys of files are
    // relative to.
    const QString cstrike = test::makeFakeGame(m_library->path());
    const QDir halfLife(QFileInfo(cstrike).path());
    for (auto it = files.begin(); it != files.end(); ++it)
        test::writeFile(halfLife.filePath(it.key()), it.value());
    // The result of installationAt is dereferenced, so the fake game must be recognised as an
    // installation.
    return *game::installationAt(cstrike);
}

void TestGameMenu::readsTheMenu_data()
{
    QTest::addColumn<Files>("files");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<bool>("stock");
    // Words that the notes must hold, one note each; none expected when empty.
    QTest::addColumn<QStringList>("notes");

    const QString menu = QStringLiteral("cstrike/resource/GameMenu.res");
    const QString valveMenu = QStringLiteral("valve/resource/GameMenu.res");
    const QString gameUi = QStringLiteral("valve/resource/gameui_english.txt");
    const QString cstrikeText = QStringLiteral("cstrike/resource/cstrike_english.txt");
    // The entries readGameMenu falls back on whenever no menu file gives a main-menu entry.
    const QStringList stock{"New Game", "Find Servers", "Options", "Quit"};
    const QByteArray english = languageFile({{"GameUI_GameMenu_NewGame", "New Game"},
                                             {"GameUI_GameMenu_Quit", "Quit"},
                                             {"GameUI_GameMenu_ResumeGame", "Resume Game"}});
    // Both "*" entries, one of them with an empty label, are left out; "#" labels are tokens
    // looked up in the language files, while "Plain Text" and the empty label stay as written.
    const QByteArray ourMenu = menuFile({"*#GameUI_GameMenu_ResumeGame", "*", "#GameUI_GameMenu_NewGame",
                                         "#Cstrike_Training", "Plain Text", "", "#GameUI_GameMenu_Quit"});

    // Tokens come from both valve's gameui_english.txt and cstrike's cstrike_english.txt.
    QTest::newRow("OnlyInGame left out, tokens from UTF-16 files")
            << Files{{menu, ourMenu},
                     {gameUi, english},
                     {cstrikeText, languageFile({{"Cstrike_Training", "Training Room"}})}}
            << "english" << QStringList{"New Game", "Training Room", "Plain Text", "", "Quit"} << false
            << QStringList();
    // Without cstrike_english.txt, "#Cstrike_Training" keeps its "#" and gives no note.
    QTest::newRow("a token no file has stays as written")
            << Files{{menu, ourMenu}, {gameUi, english}} << "english"
            << QStringList{"New Game", "#Cstrike_Training", "Plain Text", "", "Quit"} << false
            << QStringList();
    // Token lookup ignores case.
    QTest::newRow("tokens are found whatever their case")
            << Files{{menu, menuFile({"#gameui_gamemenu_NEWGAME"})}, {gameUi, english}} << "english"
            << QStringList{"New Game"} << false << QStringList();
    // The German file gives NewGame; it has no Quit, so the English text fills in, and its
    // "[english]" key does not replace the German text.
    QTest::newRow("the player's language first, English where it has none")
            << Files{{menu, ourMenu},
                     {gameUi, english},
                     {"valve/resource/gameui_german.txt",
                      languageFile({{"GameUI_GameMenu_NewGame", "Neues Spiel"},
                                    {"[english]GameUI_GameMenu_NewGame", "New Game"}})}}
            << "german" << QStringList{"Neues Spiel", "#Cstrike_Training", "Plain Text", "", "Quit"} << false
            << QStringList();
    // A gameui_english.txt in cstrike wins over valve's for the same token.
    QTest::newRow("cstrike's file before valve's")
            << Files{{menu, menuFile({"#GameUI_GameMenu_Quit"})},
                     {gameUi, english},
                     {"cstrike/resource/gameui_english.txt",
                      languageFile({{"GameUI_GameMenu_Quit", "Leave"}})}}
            << "english" << QStringList{"Leave"} << false << QStringList();
    // Labels without "#" need no language file, so none is written.
    QTest::newRow("valve's menu when cstrike has none")
            << Files{{valveMenu, menuFile({"*Resume", "Half-Life Entry"})}} << "english"
            << QStringList{"Half-Life Entry"} << false << QStringList();
    // No menu file in either folder: stock is set and no note is made.
    QTest::newRow("no menu file: the stock entries")
            << Files{} << "english" << stock << true << QStringList();
    // The cut menu gives two notes, the line where the open string starts and that no main-menu
    // entry was found, and then valve's menu is read.
    QTest::newRow("a damaged menu file gives way to valve's")
            << Files{{menu, "\"GameMenu\"\n{\n\t\"1\"\n\t{\n\t\t\"label\" \"Cut"},
                     {valveMenu, menuFile({"From Valve"})}}
            << "english" << QStringList{"From Valve"} << false
            << QStringList{"GameMenu.res\": it ends inside a quoted string that starts on line 5",
                           "no entry of the main menu"};
    QTest::newRow("a menu file with a damaged entry loses that entry")
            << Files{{menu, menuFile({"Kept", "Also kept"}).chopped(2) + "\t\"3\"\n\t{\n\t\t\"label\" \"Cut"},
                     {valveMenu, menuFile({"From Valve"})}}
            << "english" << QStringList{"Kept", "Also kept"} << false
            << QStringList{"GameMenu.res\": it ends inside a quoted string that starts on line 15"};
    QTest::newRow("cstrike_english.txt with a string left open near its end")
            << Files{{menu, ourMenu},
                     {gameUi, english},
                     {cstrikeText,
                      utf16Text("\"lang\"\n{\n\"Tokens\"\n{\n\"Cstrike_Training\" \"Training Room\"\n"
                                "\"Cstrike_Broken\" \"Left open\n}\n}\n")}}
            << "english" << QStringList{"New Game", "Training Room", "Plain Text", "", "Quit"} << false
            << QStringList{"cstrike_english.txt\": it ends inside a quoted string that starts on line 6"};
    QTest::newRow("a language file with a stray brace")
            << Files{{menu, ourMenu},
                     {gameUi, english},
                     {cstrikeText,
                      utf16Text("\"lang\"\n{\n\"Tokens\"\n{\n\"Cstrike_Training\" \"Training Room\"\n"
                                "}\n}\n}\n")}}
            << "english" << QStringList{"New Game", "Training Room", "Plain Text", "", "Quit"} << false
            << QStringList{"cstrike_english.txt\": line 8 has a \"}\" that closes no block"};
    // The length 16 keeps the NUL bytes; the binary file is skipped with a note and the stock
    // entries are used.
    QTest::newRow("a binary menu file: the stock entries")
            << Files{{menu, QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)}} << "english" << stock << true
            << QStringList{"binary data"};
    // A mebibyte of spaces after a valid menu puts the file over the 1 MiB limit, so none of it is
    // read.
    QTest::newRow("a huge menu file: the stock entries")
            << Files{{menu, menuFile({"A"}) + QByteArray(1024 * 1024, ' ')}} << "english" << stock << true
            << QStringList{"larger than 1 MiB"};
    // When every entry is only for the game, nothing is left for the main menu and the stock
    // entries are used.
    QTest::newRow("a menu of entries only for the game: the stock entries")
            << Files{{menu, menuFile({"*Resume", "*Disconnect"})}} << "english" << stock << true
            << QStringList{"no entry of the main menu"};
    // chopped(1) leaves an odd byte count, so the token stays unresolved with a note.
    QTest::newRow("a language file cut in half a character")
            << Files{{menu, menuFile({"#GameUI_GameMenu_Quit"})}, {gameUi, english.chopped(1)}} << "english"
            << QStringList{"#GameUI_GameMenu_Quit"} << false
            << QStringList{"gameui_english.txt\": it ends in the middle of a UTF-16 character"};
    // Only "it ends" is matched, because where the half falls decides the rest of the message.
    QTest::newRow("a language file cut short")
            << Files{{menu, menuFile({"#GameUI_GameMenu_Quit"})}, {gameUi, english.left(english.size() / 2)}}
            << "english" << QStringList{"#GameUI_GameMenu_Quit"} << false
            << QStringList{"gameui_english.txt\": it ends"};
    // A lang block with no Tokens block gives a note and resolves nothing.
    QTest::newRow("a language file without tokens")
            << Files{{menu, menuFile({"#GameUI_GameMenu_Quit"})},
                     {gameUi, utf16Text("\"lang\" { \"Language\" \"x\" }")}}
            << "english" << QStringList{"#GameUI_GameMenu_Quit"} << false << QStringList{"no Tokens block"};
    // A language that is no plain name falls back to English, so gameui_english.txt is read and no
    // note is made.
    QTest::newRow("a language name that is no name is English")
            << Files{{menu, menuFile({"#GameUI_GameMenu_Quit"})}, {gameUi, english}} << "../../x"
            << QStringList{"Quit"} << false << QStringList();
}

void TestGameMenu::readsTheMenu()
{
    QFETCH(Files, files);
    QFETCH(QString, language);
    QFETCH(QStringList, labels);
    QFETCH(bool, stock);
    QFETCH(QStringList, notes);

    // gameWith writes a fresh fake game each time, because init gives every test function a new
    // library.
    const GameMenu menu = readGameMenu(gameWith(files), language);
    QCOMPARE(menu.labels, labels);
    QCOMPARE(menu.stock, stock);
    QCOMPARE(menu.notes.size(), notes.size());
    for (qsizetype i = 0; i < notes.size(); ++i)
        QVERIFY2(menu.notes.at(i).contains(notes.at(i)), qPrintable(menu.notes.at(i)));
}

void TestGameMenu::readsTheScheme_data()
{
    QTest::addColumn<Files>("files");
    QTest::addColumn<int>("itemHeight");
    QTest::addColumn<int>("inset");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("notes");

    const QString cstrike = QStringLiteral("cstrike/resource/TrackerScheme.res");
    const QString valve = QStringLiteral("valve/resource/TrackerScheme.res");
    // These values, with an item height of 28 and an inset of 32, are the ones that hold when no
    // scheme is read.
    const QColor stockColour(200, 200, 200, 255);
    QTest::newRow("no scheme: the stock values") << Files{} << 28 << 32 << stockColour << 0;
    // Values nested in an InGameDesktop block inside BaseSettings are found; cstrike's scheme
    // wins, so valve's height of 99 is never used.
    QTest::newRow("the values of cstrike's scheme")
            << Files{{cstrike,
                      scheme("\t\tInGameDesktop\n\t\t{\n\t\t\t\"MenuColor\" \"10 20 30 255\"\n"
                             "\t\t\t\"MenuItemHeight\" \"40\"\n\t\t\t\"GameMenuInset\" \"100\"\n\t\t}\n")},
                     {valve, scheme("\"MenuItemHeight\" \"99\"\n")}}
            << 40 << 100 << QColor(10, 20, 30) << 0;
    // The inset keeps its stock 32, and a colour given with three numbers compares equal to the
    // opaque QColor(1, 2, 3).
    QTest::newRow("valve's scheme when cstrike has none")
            << Files{{valve, scheme("\"MenuItemHeight\" \"30\"\n\"MenuColor\" \"1 2 3\"\n")}} << 30 << 32
            << QColor(1, 2, 3) << 0;
    // A name is looked up in the scheme's Colors block, where Gold is "255 200 0 255".
    QTest::newRow("a colour by name")
            << Files{{cstrike, scheme("\"MenuColor\" \"Gold\"\n")}} << 28 << 32 << QColor(255, 200, 0) << 0;
    // A negative height, an inset that is no number and an unknown colour name each keep the stock
    // value and add one note, three in all.
    QTest::newRow("wrong values keep the stock ones, with notes")
            << Files{{cstrike, scheme("\"MenuItemHeight\" \"-4\"\n\"GameMenuInset\" \"many\"\n"
                                      "\"MenuColor\" \"NoSuchColour\"\n")}}
            << 28 << 32 << stockColour << 3;
    // cstrike's scheme ends with its blocks still open; its inset of 48 is still used, with one
    // note, and valve's 64 is not.
    QTest::newRow("a scheme in cstrike cut short is read as far as it goes")
            << Files{{cstrike, "Scheme\n{\n\tBaseSettings\n\t{\n\t\t\"GameMenuInset\" \"48\"\n"},
                     {valve, scheme("\"GameMenuInset\" \"64\"\n")}}
            << 28 << 48 << stockColour << 1;
    // The length 11 keeps the NULs; the binary scheme is skipped with one note and valve's inset
    // of 64 is used.
    QTest::newRow("a binary scheme in cstrike gives way to valve's")
            << Files{{cstrike, QByteArray("Scheme\n{\n\0\0\0", 11)},
                     {valve, scheme("\"GameMenuInset\" \"64\"\n")}}
            << 28 << 64 << stockColour << 1;
}

void TestGameMenu::readsTheScheme()
{
    QFETCH(Files, files);
    QFETCH(int, itemHeight);
    QFETCH(int, inset);
    QFETCH(QColor, colour);
    QFETCH(int, notes);

    const GameMenu menu = readGameMenu(gameWith(files), QStringLiteral("english"));
    QCOMPARE(menu.style.itemHeight, itemHeight);
    QCOMPARE(menu.style.inset, inset);
    QCOMPARE(menu.style.colour, colour);
    QVERIFY2(menu.notes.size() == notes, qPrintable(menu.notes.join(QLatin1Char('\n'))));
}

void TestGameMenu::picksTheFontSizeByScreenHeight()
{
    // Three MenuLarge sizes, each for a range of screen heights; the second has a tall of 0 and is
    // dropped with a note, leaving two.
    const QByteArray fonts = "\tFonts\n\t{\n\t\t\"MenuLarge\"\n\t\t{\n"
                             "\t\t\t\"1\" { \"name\" \"Tahoma\" \"tall\" \"14\" \"yres\" \"480 599\" }\n"
                             "\t\t\t\"2\" { \"name\" \"Tahoma\" \"tall\" \"0\" \"yres\" \"600 767\" }\n"
                             "\t\t\t\"3\" { \"name\" \"Tahoma\" \"tall\" \"22\" \"weight\" \"700\" "
                             "\"antialias\" \"1\" \"yres\" \"768 6000\" }\n\t\t}\n\t}\n";
    const GameMenu menu =
            readGameMenu(gameWith({{"cstrike/resource/TrackerScheme.res", scheme({}, fonts)}}), "english");
    QCOMPARE(menu.style.fonts.size(), 2);
    QCOMPARE(menu.notes.size(), 1); // the size of no height
    // 500 lies in 480 to 599 and gives 14; 1080 lies in 768 to 6000 and gives 22 with weight 700,
    // antialiasing and Tahoma. 700 lies only in the dropped size's range.
    QCOMPARE(menu.style.fontFor(500).tall, 14);
    QCOMPARE(menu.style.fontFor(1080).tall, 22);
    QCOMPARE(menu.style.fontFor(1080).weight, 700);
    QVERIFY(menu.style.fontFor(1080).antialias);
    QCOMPARE(menu.style.fontFor(1080).family, QStringLiteral("Tahoma"));
    // No size for that height: the first one.
    QCOMPARE(menu.style.fontFor(700).tall, 14);
}

void TestGameMenu::takesThePlayersLanguage_data()
{
    QTest::addColumn<QByteArray>("manifest");
    QTest::addColumn<QString>("language");

    // Without an appmanifest file the language is english.
    QTest::newRow("no manifest") << QByteArray() << "english";
    // The UserConfig language of the manifest for app 10 is lower-cased: "German" gives "german".
    QTest::newRow("the language Steam runs the game in")
            << QByteArray("\"AppState\"\n{\n\t\"appid\" \"10\"\n\t\"UserConfig\"\n\t{\n\t\t\"language\" "
                          "\"German\"\n"
                          "\t}\n}\n")
            << "german";
    // A value holding path parts is refused and english is used.
    QTest::newRow("a name that is no language")
            << QByteArray("\"AppState\" { \"UserConfig\" { \"language\" \"../../etc\" } }") << "english";
    // A manifest with unclosed blocks also gives english.
    QTest::newRow("a damaged manifest") << QByteArray("\"AppState\" { \"UserConfig\" {") << "english";
}

void TestGameMenu::takesThePlayersLanguage()
{
    QFETCH(QByteArray, manifest);
    QFETCH(QString, language);

    // The fake game is made first, and the manifest is then written into the steamapps folder of
    // the same library.
    const game::Installation installation = gameWith({});
    if (!manifest.isEmpty())
        test::writeFile(QDir(m_library->path()).filePath(QStringLiteral("steamapps/appmanifest_10.acf")),
                        manifest);
    QCOMPARE(playerLanguage(installation), language);
}

void TestGameMenu::stockMenuWithoutAGame()
{
    // The test home holds no Steam, so no game is found.
    const GameMenu menu = playerMenu();
    QCOMPARE(menu.labels, QStringList({"New Game", "Find Servers", "Options", "Quit"}));
    QVERIFY(menu.stock);
    QVERIFY(menu.notes.isEmpty());
    // Compared with a default-made MenuStyle, so the test follows any change to the stock height.
    QCOMPARE(menu.style.itemHeight, MenuStyle().itemHeight);
}

// A language file cut at any byte gives its label or a note, never a crash or a hang.
void TestGameMenu::survivesLanguageFilesCutAnywhere()
{
    // The file is UTF-16, so every odd cut splits a character, and cut 0 writes an empty file.
    const QByteArray whole =
            languageFile({{"GameUI_GameMenu_Quit", "Quit"}, {"GameUI_GameMenu_Options", "Options"}});
    const game::Installation installation =
            gameWith({{"cstrike/resource/GameMenu.res", menuFile({"#GameUI_GameMenu_Quit"})}});
    const QString path =
            QDir(installation.halfLifeFolder()).filePath(QStringLiteral("valve/resource/gameui_english.txt"));
    // Each cut from 0 up to one byte short of the whole file is tried; the same installation is
    // read again after each rewrite.
    for (qsizetype cut = 0; cut < whole.size(); ++cut) {
        test::writeFile(path, whole.left(cut));
        const GameMenu menu = readGameMenu(installation, QStringLiteral("english"));
        QCOMPARE(menu.labels.size(), 1);
        const bool resolved = menu.labels.constFirst() == QLatin1String("Quit");
        QVERIFY2(resolved || menu.labels.constFirst() == QLatin1String("#GameUI_GameMenu_Quit"),
                 qPrintable(menu.labels.constFirst()));
        // A label left unresolved must come with at least one note; the failing cut is printed.
        QVERIFY2(resolved || !menu.notes.isEmpty(), qPrintable(QString::number(cut)));
    }
}

void TestGameMenu::menuCoversOnlyItsEntries_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("firstTop");

    // Four entries of 28 pixels, stacked up from 32 pixels above the bottom.
    QTest::newRow("4:3") << "4:3" << QSize(1920, 1440) << 1440 - 32 - 4 * 28;
    // The first entry's top is 1440 - 32 - 112 = 1296 for 4:3 and 1080 - 32 - 112 = 936 here.
    QTest::newRow("16:9") << "16:9" << QSize(1920, 1080) << 1080 - 32 - 4 * 28;
}

void TestGameMenu::menuCoversOnlyItsEntries()
{
    QFETCH(QString, shape);
    QFETCH(QSize, size);
    QFETCH(int, firstTop);

    // The shape must parse, since its result is dereferenced; previewScreenSize must give a frame
    // 1920 wide of that shape.
    const QSize screen = previewScreenSize(*framing::parseScreenShape(shape));
    QCOMPARE(screen, size);
    const GameMenu menu = stockMenu();
    // One area per stock label, all at left 32 and 28 high, stacked downward from firstTop.
    const QList<QRect> areas = entryAreas(menu, screen);
    QCOMPARE(areas.size(), 4);
    for (qsizetype i = 0; i < areas.size(); ++i) {
        QCOMPARE(areas.at(i).left(), 32);
        QCOMPARE(areas.at(i).top(), firstTop + int(i) * 28);
        QCOMPARE(areas.at(i).height(), 28);
        QVERIFY(areas.at(i).width() > 0);
    }

    const QColor flat(30, 90, 160);
    QImage shown = flatScreen(flat, screen);
    // drawGameMenu paints into the frame in place and must keep its size.
    drawGameMenu(shown, menu);
    QCOMPARE(shown.size(), screen);
    QList<int> covered(areas.size(), 0);
    // Every pixel that differs from the flat colour must lie inside an entry area; covered counts
    // such pixels per entry.
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) == flat.rgb())
                continue;
            const auto area = std::find_if(areas.begin(), areas.end(),
                                           [&](const QRect &each) { return each.contains(x, y); });
            if (area == areas.end())
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 outside the entries changed").arg(x).arg(y)));
            // The iterator's distance from the start gives the entry's index.
            ++covered[area - areas.begin()];
        }
    }
    // Each label is drawn: a good share of its entry takes the menu's colour or a blend of it.
    for (qsizetype i = 0; i < areas.size(); ++i)
        QVERIFY2(covered.at(i) > areas.at(i).width(), qPrintable(menu.labels.at(i)));

    // The overlay is the same menu on nothing: transparent outside the entries.
    const QImage overlay = menuOverlay(menu, screen);
    // menuOverlay drawn over the same flat frame, with QPainter's default source-over mode, must
    // give exactly the image drawGameMenu made.
    QImage laid = flatScreen(flat, screen);
    QPainter(&laid).drawImage(0, 0, overlay);
    QCOMPARE(laid, shown);
}

QTEST_MAIN(TestGameMenu)
#include "tst_gamemenu.moc"
