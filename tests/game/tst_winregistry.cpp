/*
 * Checks parseRegistry and readRegistryFile against texts in the WINE REGISTRY Version 2, REGEDIT4
 * and version 5 UTF-16 formats. The data-driven rows feed readsValues, which parses the bytes and
 * requires an empty error even for damaged input. It then looks a value up by key path and name
 * and compares its type, text and number. refusesWhatIsNoRegistry expects an error starting with a
 * given reason and no keys at all. keepsOnlyTheKeysAsked passes a key filter as the third
 * argument, and refusesAHugeFile passes a size limit to readRegistryFile and also hands it a
 * folder.
 */
#include "game/winregistry.h"
#include "testsupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace mirelo;
using namespace mirelo::game;

class TestWinRegistry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsValues_data();
    void readsValues();
    void refusesWhatIsNoRegistry_data();
    void refusesWhatIsNoRegistry();
    void keepsOnlyTheKeysAsked();
    void refusesAHugeFile();
};

namespace {

// One text holds many edge cases at once: key headers in brackets followed by a number, doubled
// backslashes in keys and strings, a hex value continued onto the next line by a trailing
// backslash, and a hex(2) value whose last line also ends in a continuation, so the "NotAValue"
// line after it is taken as hex data.
const QByteArray kUserReg = "WINE REGISTRY Version 2\n"
                            ";; All keys relative to \\\\User\\\\S-1-5-21-0-0-0-1000\n\n#arch=win64\n\n"
                            "[Software\\\\Valve\\\\Half-Life\\\\Settings] 1700000000\n"
                            "#time=1da0b1c2d3e4f50\n"
                            "\"ScreenHeight\"=dword:00000300\n"
                            "\"ScreenWidth\"=dword:00000400\n\n"
                            "[Software\\\\Valve\\\\Steam] 1700000001\n"
                            "\"SteamPath\"=\"c:/program files (x86)/steam\"\n"
                            "\"Caption\"=\"Caf\\x00e9 \\\"quoted\\\" \\\\ a\\tb\\101\"\n"
                            "\"Expand\"=str(2):\"%SystemRoot%\\\\system32\"\n"
                            "\"Blob\"=hex:00,01,02,\\\n"
                            "  03,04\n"
                            "\"Hidden\"=hex(2):41,00,\\\n"
                            "\"NotAValue\"=\"swallowed by the hex data above\"\n"
                            "\"After\"=dword:7\n"
                            "@=\"default\"\n\n"
                            "[Software\\\\Escaped\\]Key] 1\n"
                            "\"x\"=dword:1\n";

} // namespace

void TestWinRegistry::readsValues_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type"); // RegistryValue::Type, or -1 when there is no such value
    QTest::addColumn<QString>("text");
    // Compared with value->number for every found value, so rows for strings and other types
    // expect 0 here.
    QTest::addColumn<uint>("number");

    // The type column holds the enum as an int so that -1 can stand for "no such value"; these
    // constants keep the rows short.
    const int string = int(RegistryValue::Type::String);
    const int dword = int(RegistryValue::Type::Dword);
    const int other = int(RegistryValue::Type::Other);
    const QString settings = QStringLiteral("Software\\Valve\\Half-Life\\Settings");
    const QString steam = QStringLiteral("Software\\Valve\\Steam");

    // The dword digits are hexadecimal: 00000400 is 0x400 = 1024, and ScreenHeight's 00000300 in
    // the next row gives 768.
    QTest::newRow("Wine dword") << kUserReg << settings << "ScreenWidth" << dword << QString() << 1024u;
    // Key paths and value names match whatever their case, so the upper-case key and the
    // lower-case name still find ScreenHeight.
    QTest::newRow("any case") << kUserReg << "SOFTWARE\\valve\\half-life\\settings"
                              << "screenheight" << dword << QString() << 768u;
    // Forward slashes inside a string are not turned into backslashes.
    QTest::newRow("forward slashes kept")
            << kUserReg << steam << "SteamPath" << string << "c:/program files (x86)/steam" << 0u;
    QTest::newRow("Wine escapes") << kUserReg << steam << "Caption" << string
                                  << QString::fromUtf8("Café \"quoted\" \\ a\tbA") << 0u;
    // A str(2) value reads as a String with its text left unexpanded; only the doubled backslash
    // becomes one.
    QTest::newRow("str(2)") << kUserReg << steam << "Expand" << string << "%SystemRoot%\\system32" << 0u;
    // Hex data is kept as Type::Other, with empty text and a zero number.
    QTest::newRow("hex") << kUserReg << steam << "Blob" << other << QString() << 0u;
    // The hex(2) line before it ends in a continuation, so this line counts as that value's data
    // and yields no value of its own.
    QTest::newRow("lines of hex data are no values")
            << kUserReg << steam << "NotAValue" << -1 << QString() << 0u;
    // Once the continued hex data ends, values are read again from the next line.
    QTest::newRow("after hex data") << kUserReg << steam << "After" << dword << QString() << 7u;
    // An empty name finds the default value, written as @ in the file.
    QTest::newRow("default value") << kUserReg << steam << "" << string << "default" << 0u;
    // The \] in the header is an escaped bracket, so the header does not end there and the key's
    // path holds a plain ].
    QTest::newRow("escaped bracket in a key") << kUserReg << "Software\\Escaped]Key"
                                              << "x" << dword << QString() << 1u;
    // A parent key does not hand out the values of its child key.
    QTest::newRow("no such key") << kUserReg << "Software\\Valve"
                                 << "SteamPath" << -1 << QString() << 0u;

    // CRLF line ends throughout; "=-" deletes a value and a header starting "[-" deletes a key, so
    // neither may be found afterwards.
    const QByteArray regedit4 = "REGEDIT4\r\n\r\n"
                                "[HKEY_LOCAL_MACHINE\\Software\\Valve\\Half-Life]\r\n"
                                "\"InstallPath\"=\"D:\\\\Games\\\\Half-Life\"\r\n"
                                "\"Plain\"=\"C:\\Games\\n\"\r\n"
                                "\"Gone\"=-\r\n"
                                "[-HKEY_LOCAL_MACHINE\\Software\\Old]\r\n"
                                "\"Orphan\"=\"no key\"\r\n";
    // The HKEY_LOCAL_MACHINE root is taken off the stored path, so lookups use only the path below
    // it.
    QTest::newRow("REGEDIT4, root taken off") << regedit4 << "Software\\Valve\\Half-Life"
                                              << "InstallPath" << string << "D:\\Games\\Half-Life" << 0u;
    // Here only a doubled backslash is an escape: \G and \n stay as two characters each, giving
    // C:\Games\n literally.
    QTest::newRow("REGEDIT4 keeps other backslashes") << regedit4 << "Software\\Valve\\Half-Life"
                                                      << "Plain" << string << "C:\\Games\\n"
                                                      << 0u;
    QTest::newRow("a deleted value is none") << regedit4 << "Software\\Valve\\Half-Life"
                                             << "Gone" << -1 << QString() << 0u;
    QTest::newRow("a deleted key holds nothing") << regedit4 << "Software\\Old"
                                                 << "Orphan" << -1 << QString() << 0u;

    // The UTF-16 bytes must decode so that é comes through, and the HKEY_CURRENT_USER root is
    // taken off as well.
    QTest::newRow("regedit 5, UTF-16")
            << test::utf16Text(QStringLiteral("Windows Registry Editor Version 5.00\r\n\r\n"
                                              "[HKEY_CURRENT_USER\\Software\\Valve\\Half-Life\\Settings]\r\n"
                                              "\"ScreenWidth\"=dword:00000690\r\n\"Name\"=\"Café\"\r\n"))
            << settings << "Name" << string << QString::fromUtf8("Café") << 0u;
    // [a] repeats [A] in another case; the lookup of A/v finds 2, the value given as V under the
    // later header.
    QTest::newRow("the later key counts")
            << QByteArray("WINE REGISTRY Version 2\n[A] 1\n\"v\"=dword:1\n[B] 1\n[a] 2\n\"V\"=dword:2\n")
            << "A"
            << "v" << dword << QString() << 2u;
    // A value before any header belongs to no key and is dropped, so key A exists without v.
    QTest::newRow("a value before any key is no value")
            << QByteArray("WINE REGISTRY Version 2\n\"v\"=dword:1\n[A] 1\n") << "A"
            << "v" << -1 << QString() << 0u;
    // A string cut off by the end of the input is dropped, still without an error, while the
    // earlier dword of the same key is kept.
    QTest::newRow("cut short inside a string")
            << QByteArray("WINE REGISTRY Version 2\n[A] 1\n\"v\"=dword:5\n\"w\"=\"cut") << "A"
            << "w" << -1 << QString() << 0u;
    // Nine hex digits do not fit into 32 bits, so the value is dropped rather than cut down.
    QTest::newRow("a dword of more than eight digits")
            << QByteArray("WINE REGISTRY Version 2\n[A] 1\n\"v\"=dword:100000000\n") << "A"
            << "v" << -1 << QString() << 0u;
    // A lone 0xE9 byte is no valid UTF-8; the text is decoded as Latin-1, so it becomes é.
    QTest::newRow("Latin-1 text") << QByteArray("REGEDIT4\n[HKEY_CURRENT_USER\\A]\n\"v\"=\"Caf\xe9\"\n")
                                  << "A"
                                  << "v" << string << QString::fromUtf8("Café") << 0u;
}

void TestWinRegistry::readsValues()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(uint, number);

    QString error;
    const Registry registry = parseRegistry(bytes, &error);
    QCOMPARE(error, QString());
    const RegistryValue *value = registry.value(key, name);
    // A -1 row only requires the lookup to give null.
    if (type < 0) {
        QVERIFY(!value);
        return;
    }
    QVERIFY(value);
    QCOMPARE(int(value->type), type);
    QCOMPARE(value->text, text);
    QCOMPARE(value->number, number);
    // registry.string gives the text only for a String value and an empty QString for a dword or
    // other type.
    QCOMPARE(registry.string(key, name), type == int(RegistryValue::Type::String) ? text : QString());
}

void TestWinRegistry::refusesWhatIsNoRegistry_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    // Nothing but blank lines counts as empty, not as a file with no header.
    QTest::newRow("empty") << QByteArray("\n\n") << "it is empty";
    QTest::newRow("another header") << QByteArray("\"Registry\" { }\n") << "it is not a registry file";
    QTest::newRow("binary") << QByteArray("WINE REGISTRY Version 2\n[A] 1\n\"v\"=\"\0\"\n", 39)
                            << "line 3 holds binary data, not text";
    // chopped(1) leaves an odd number of bytes, half of a UTF-16 code unit.
    QTest::newRow("UTF-16 cut in half a character")
            << test::utf16Text(QStringLiteral("REGEDIT4\r\n")).chopped(1)
            << "it ends in the middle of a UTF-16 character";
}

void TestWinRegistry::refusesWhatIsNoRegistry()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QString error;
    const Registry registry = parseRegistry(bytes, &error);
    // Only the start of the message is compared, so it may go on with detail; the whole error is
    // printed on failure.
    QVERIFY2(error.startsWith(reason), qPrintable(error));
    QVERIFY(registry.keys.isEmpty());
}

void TestWinRegistry::keepsOnlyTheKeysAsked()
{
    QString error;
    // The filter is written in lower case and still matches, but the stored path keeps the case
    // written in the file.
    const Registry registry =
            parseRegistry(kUserReg, &error, {QStringLiteral("software\\valve\\half-life\\settings")});
    QCOMPARE(error, QString());
    QCOMPARE(registry.keys.size(), 1);
    QCOMPARE(registry.keys.first().path, QStringLiteral("Software\\Valve\\Half-Life\\Settings"));
    // The two values are ScreenHeight and ScreenWidth; the other keys of kUserReg are left out.
    QCOMPARE(registry.keys.first().values.size(), 2);
}

void TestWinRegistry::refusesAHugeFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = QDir(folder.path()).filePath(QStringLiteral("user.reg"));
    // A mebibyte of newlines after kUserReg pushes the file past the 1024 * 1024 byte limit given
    // below.
    test::writeFile(path, kUserReg + QByteArray(1024 * 1024, '\n'));
    QString error;
    const Registry registry = readRegistryFile(path, &error, {}, 1024 * 1024);
    // The message names the path in native separators and gives the limit as 1 MiB.
    QCOMPARE(error,
             QStringLiteral("Skipped \"%1\": it is larger than 1 MiB.").arg(QDir::toNativeSeparators(path)));
    QVERIFY(registry.keys.isEmpty());

    // With the default filter and limit, reading a folder yields no keys and an error that ends in
    // "it is a folder.".
    QVERIFY(readRegistryFile(folder.path(), &error).keys.isEmpty());
    QVERIFY2(error.endsWith(QLatin1String("it is a folder.")), qPrintable(error));
}

QTEST_GUILESS_MAIN(TestWinRegistry)
#include "tst_winregistry.moc"
