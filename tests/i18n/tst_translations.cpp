/*
 * Checks, as a Qt Test suite run without a GUI, how the program picks its language and whether its
 * translations match the code. The data-driven test sets LC_ALL, LC_MESSAGES, LANG and LANGUAGE
 * for each row, calls i18n::languageFromEnvironment, puts the variables back and only then
 * compares. The completeness test copies every .ts file into a scratch directory, runs lupdate
 * over the source tree into those copies and scans them for open entries. The exporter test runs
 * the MIRELO_EXPORT_BINARY program under C and a Russian LANG and looks for Cyrillic in what it
 * prints.
 */
#include "i18n/language.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace mirelo;

// The translations keep up with the code, and the language follows the desktop's.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void languageFollowsTheEnvironment_data();
    void languageFollowsTheEnvironment();
    void everyTranslationIsComplete();
    void exporterSpeaksThePlayersLanguage();
};

// Each row holds LC_ALL, LC_MESSAGES, LANG and LANGUAGE, where an empty string means the variable
// is unset, and then the code languageFromEnvironment must return; an empty expected value means
// it returns an empty string.
void TestTranslations::languageFollowsTheEnvironment_data()
{
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");

    QTest::newRow("nothing set") << ""
                                 << ""
                                 << ""
                                 << ""
                                 << "";
    QTest::newRow("C") << ""
                       << ""
                       << "C"
                       << ""
                       << "";
    // LC_ALL outranks LANG even when it names POSIX, so ru_RU in LANG is never reached.
    QTest::newRow("POSIX") << "POSIX"
                           << ""
                           << "ru_RU.UTF-8"
                           << ""
                           << "";
    // A C locale in LANG makes the result empty, even though LANGUAGE asks for ru.
    QTest::newRow("C.UTF-8 ignores LANGUAGE") << ""
                                              << ""
                                              << "C.UTF-8"
                                              << "ru"
                                              << "";
    QTest::newRow("LANG") << ""
                          << ""
                          << "ru_RU.UTF-8"
                          << ""
                          << "ru";
    QTest::newRow("LC_MESSAGES over LANG") << ""
                                           << "de_DE.UTF-8"
                                           << "fr_FR.UTF-8"
                                           << ""
                                           << "de";
    QTest::newRow("LC_ALL over all") << "uk_UA.UTF-8"
                                     << "de_DE.UTF-8"
                                     << "fr_FR.UTF-8"
                                     << ""
                                     << "uk";
    QTest::newRow("LANGUAGE first") << ""
                                    << ""
                                    << "de_DE.UTF-8"
                                    << "pl:de"
                                    << "pl";
    // nl has no translation (compare the "unknown" row), so the search moves on to tr in the
    // LANGUAGE list.
    QTest::newRow("LANGUAGE, untranslated first") << ""
                                                  << ""
                                                  << "de_DE.UTF-8"
                                                  << "nl:tr"
                                                  << "tr";
    // English first in LANGUAGE ends the search with an empty result, so de later in the list is
    // never taken.
    QTest::newRow("LANGUAGE prefers English") << ""
                                              << ""
                                              << "de_DE.UTF-8"
                                              << "en_GB:de"
                                              << "";
    QTest::newRow("Brazilian Portuguese") << ""
                                          << ""
                                          << "pt_BR.UTF-8"
                                          << ""
                                          << "pt_BR";
    // pt_PT has no catalogue of its own and falls back to pt_BR.
    QTest::newRow("Portuguese of Portugal") << ""
                                            << ""
                                            << "pt_PT.UTF-8"
                                            << ""
                                            << "pt_BR";
    // es_AR is cut to its language, es.
    QTest::newRow("Spanish of Argentina") << ""
                                          << ""
                                          << "es_AR.UTF-8"
                                          << ""
                                          << "es";
    QTest::newRow("Simplified Chinese") << ""
                                        << ""
                                        << "zh_CN.UTF-8"
                                        << ""
                                        << "zh_CN";
    // zh_TW gets nothing although zh_CN exists, so for Chinese the region decides.
    QTest::newRow("Traditional Chinese") << ""
                                         << ""
                                         << "zh_TW.UTF-8"
                                         << ""
                                         << "";
    // The @euro modifier is dropped, and fr_FR reduces to fr.
    QTest::newRow("modifier") << ""
                              << ""
                              << "fr_FR@euro"
                              << ""
                              << "fr";
    QTest::newRow("unknown") << ""
                             << ""
                             << "nl_NL.UTF-8"
                             << ""
                             << "";
    QTest::newRow("English") << ""
                             << ""
                             << "en_US.UTF-8"
                             << ""
                             << "";
}

void TestTranslations::languageFollowsTheEnvironment()
{
    QFETCH(QString, lcAll);
    QFETCH(QString, lcMessages);
    QFETCH(QString, lang);
    QFETCH(QString, language);
    QFETCH(QString, expected);
    const QList<QPair<const char *, QString>> variables{
            {"LC_ALL", lcAll}, {"LC_MESSAGES", lcMessages}, {"LANG", lang}, {"LANGUAGE", language}};
    // Saves the earlier values so that later rows and tests see the environment as it was; an
    // earlier value that was empty or unset is put back as unset.
    QList<QPair<const char *, QByteArray>> before;
    for (const auto &[name, value] : variables) {
        before.append({name, qgetenv(name)});
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value.toUtf8());
    }
    const QString chosen = i18n::languageFromEnvironment();
    for (const auto &[name, value] : before) {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    // Compares only after the restore, because a failing QCOMPARE returns at once and would
    // otherwise leave the test's variables in place.
    QCOMPARE(chosen, expected);
}

// lupdate run over today's code into copies of the translation sources: a text added, changed or
// removed in the code without its translations shows as an unfinished or obsolete entry.
void TestTranslations::everyTranslationIsComplete()
{
    // The copies live here and are removed when the test ends, so lupdate never rewrites the real
    // sources.
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QDir sources(QStringLiteral(MIRELO_SOURCE_DIR "/i18n"));
    // Only the counts must agree: one .ts file per entry of i18n::languages().
    QCOMPARE(sources.entryList({QStringLiteral("*.ts")}).size(), i18n::languages().size());
    QStringList copies;
    for (const QString &language : i18n::languages()) {
        const QString name = QStringLiteral("mirelo_%1.ts").arg(language);
        const QString copy = scratch.filePath(name);
        QVERIFY2(QFile::copy(sources.filePath(name), copy), qPrintable(name));
        // Gives the owner read and write access, so lupdate can rewrite the copy whatever
        // permissions it was copied with.
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        copies.append(copy);
    }
    QProcess lupdate;
    lupdate.setWorkingDirectory(QStringLiteral(MIRELO_SOURCE_DIR));
    // "-locations none" leaves out source references; "." makes lupdate scan the whole tree from
    // the working directory set above.
    lupdate.start(QStringLiteral(MIRELO_LUPDATE),
                  QStringList{QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral(".")}
                          << QStringLiteral("-ts") << copies);
    // Fails after two minutes rather than hanging when lupdate does not finish.
    QVERIFY(lupdate.waitForFinished(120000));
    // A nonzero exit shows lupdate's standard error as the failure message.
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());

    // Flags lupdate's type attribute on entries whose translation is missing, or whose text no
    // longer appears in the code.
    static const QRegularExpression open(QStringLiteral("type=\"(unfinished|obsolete|vanished)\""));
    // The space or ">" after "message" limits the match to the message element itself, with or
    // without attributes.
    static const QRegularExpression message(QStringLiteral("<message[ >]"));
    for (const QString &copy : std::as_const(copies)) {
        QFile file(copy);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QStringList unfinished;
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // Each hit is reported together with the trimmed line before it, to give context.
            if (open.match(lines[i]).hasMatch())
                unfinished.append(QStringLiteral("%1: %2").arg(i > 0 ? lines[i - 1].trimmed() : QString(),
                                                               lines[i].trimmed()));
        }
        // Names the file and the count, but lists only the first five hits.
        QVERIFY2(unfinished.isEmpty(),
                 qPrintable(QStringLiteral("%1 has %2 entries to finish, such as\n%3")
                                    .arg(QFileInfo(copy).fileName())
                                    .arg(unfinished.size())
                                    .arg(unfinished.mid(0, 5).join(QLatin1Char('\n')))));
        // A copy with no messages at all would pass the check above with nothing in it, so at
        // least one message is required.
        QVERIFY2(text.count(message) > 0, qPrintable(copy));
    }
}

// The exporter's help and an error in a non-Latin language, and in English under C exactly as
// they are written in the code.
void TestTranslations::exporterSpeaksThePlayersLanguage()
{
    // Removes LC_ALL, LC_MESSAGES and LANGUAGE so that LANG alone decides the language; standard
    // output and standard error come back joined, output first.
    const auto run = [](const QString &lang, const QStringList &arguments) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("LANG"), lang);
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(MIRELO_EXPORT_BINARY), arguments);
        process.waitForFinished(60000);
        return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
    };
    // Any character of the Unicode Cyrillic block marks the text as Russian.
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));

    // Under C the help must name the program and contain no Cyrillic.
    const QString englishHelp = run(QStringLiteral("C"), {QStringLiteral("--help")});
    QVERIFY(englishHelp.contains(QStringLiteral("mirelo-export")));
    QVERIFY(!englishHelp.contains(cyrillic));
    const QString russianHelp = run(QStringLiteral("ru_RU.UTF-8"), {QStringLiteral("--help")});
    QVERIFY(russianHelp.contains(cyrillic));
    // Option names stay as they are.
    for (const QString &option :
         {QStringLiteral("--frame"), QStringLiteral("--game"), QStringLiteral("--hd")})
        QVERIFY2(russianHelp.contains(option), qPrintable(option));

    // Both runs get the same missing picture path and the temporary directory, so only LANG
    // differs between them.
    const QStringList missing{QStringLiteral("/nonexistent/picture.png"), QDir::tempPath()};
    const QString englishError = run(QStringLiteral("C"), missing);
    const QString russianError = run(QStringLiteral("ru_RU.UTF-8"), missing);
    QVERIFY(!englishError.contains(cyrillic));
    QVERIFY2(russianError.contains(cyrillic), qPrintable(russianError));
    // The path from the command line must come through the translated message unchanged.
    QVERIFY(russianError.contains(QStringLiteral("/nonexistent/picture.png")));
}

// QTEST_GUILESS_MAIN builds a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
