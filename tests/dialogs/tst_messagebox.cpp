/*
 * Checks that withQuotedNamesWhole turns a plain message into HTML for a message box. Each span
 * between matching quote marks, in any of the quoting styles shown, is wrapped in nobr so that a
 * path with spaces stays on one line. Ampersands, angle brackets and straight quotes are escaped,
 * and newlines become br. A quote whose closing mark falls after a newline is not wrapped. The
 * function works on strings alone, so no GUI is made.
 */
#include "dialogs/messagebox.h"

#include <QTest>

using namespace mirelo;

// A message keeps a quoted path on one line, however the language quotes it.
class TestMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void quotedNamesWhole_data();
    void quotedNamesWhole();
};

void TestMessageBox::quotedNamesWhole_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("html");
    // Straight quotes are escaped to &quot; and still mark the span.
    QTest::newRow("straight quotes") << QStringLiteral("Cannot read \"/a b/c.png\": gone.")
                                     << QStringLiteral(
                                                "Cannot read <nobr>&quot;/a b/c.png&quot;</nobr>: gone.");
    QTest::newRow("guillemets") << QStringLiteral("Не удаётся прочитать «/a b/c.png»: нет.")
                                << QStringLiteral("Не удаётся прочитать <nobr>«/a b/c.png»</nobr>: нет.");
    // The spaces inside the guillemets go inside the nobr, and the space before the colon stays
    // outside it.
    QTest::newRow("guillemets with spaces")
            << QStringLiteral("Impossible de lire « /a b/c.png » : non.")
            << QStringLiteral("Impossible de lire <nobr>« /a b/c.png »</nobr> : non.");
    QTest::newRow("German quotes") << QStringLiteral("„/a b/c.png“ kann nicht gelesen werden.")
                                   << QStringLiteral("<nobr>„/a b/c.png“</nobr> kann nicht gelesen werden.");
    QTest::newRow("Polish quotes") << QStringLiteral("Nie można odczytać „/a b/c.png”.")
                                   << QStringLiteral("Nie można odczytać <nobr>„/a b/c.png”</nobr>.");
    QTest::newRow("curly quotes") << QStringLiteral("Cannot read “/a b/c.png”.")
                                  << QStringLiteral("Cannot read <nobr>“/a b/c.png”</nobr>.");
    // Escaping happens inside the wrapped spans too, and each quoted span gets its own nobr.
    QTest::newRow("two paths, markup escaped")
            << QStringLiteral("«/a&b» and «/c<d»\nnext")
            << QStringLiteral("<nobr>«/a&amp;b»</nobr> and <nobr>«/c&lt;d»</nobr><br>next");
    // The closing guillemet falls on the next line, so the span is left free to wrap.
    QTest::newRow("a quote left open may wrap")
            << QStringLiteral("«/a b/c.png\n»") << QStringLiteral("«/a b/c.png<br>»");
}

void TestMessageBox::quotedNamesWhole()
{
    QFETCH(QString, plain);
    QFETCH(QString, html);
    QCOMPARE(withQuotedNamesWhole(plain), html);
}

QTEST_GUILESS_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
