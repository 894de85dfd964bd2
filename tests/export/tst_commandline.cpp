/*
 * Tests how the export command reads its arguments. Each data row gives arguments and the expected
 * outcome: either describe() of the parsed Request, or "usage: " followed by the error message.
 * describe prints only the fields that differ from what an empty command line leaves, so one line
 * shows the whole request. For a refused command line, the test also runs the command in this
 * process with temporary files as standard output and error. It then checks the exit status, the
 * empty output and the exact two-line message.
 */
#include "export/exportcommand.h"
#include "export/request.h"

#include <QtTest>

#include <cstdio>

using namespace mirelo;
using namespace mirelo::exporter;

namespace {

// Gives each action a short label for the descriptions; RemoveHd reads "hd off". The return after
// the switch covers a value no case handles.
QString actionName(Action action)
{
    switch (action) {
    case Action::Export:
        return QStringLiteral("export");
    case Action::Preview:
        return QStringLiteral("preview");
    case Action::Check:
        return QStringLiteral("check");
    case Action::Restore:
        return QStringLiteral("restore");
    case Action::RestoreOriginal:
        return QStringLiteral("restore-original");
    case Action::ListBackups:
        return QStringLiteral("backups");
    case Action::RemoveHd:
        return QStringLiteral("hd off");
    case Action::ListGames:
        return QStringLiteral("list-games");
    case Action::Help:
        return QStringLiteral("help");
    case Action::Version:
        return QStringLiteral("version");
    }
    return QString();
}

// A request in one line: "export a.png → out; game g; fill 16:9 at 0.2,0.3; framing given".
// What an empty command line leaves as it is is left out, so a field set by mistake shows.
QString describe(const Request &request)
{
    QString what = actionName(request.action);
    // A picture and a folder are joined by an arrow, as in "export a.png → out"; a folder alone
    // follows after a space, as in "check out".
    if (!request.picture.isEmpty())
        what += QLatin1Char(' ') + request.picture;
    if (request.folder)
        what += (request.picture.isEmpty() ? QStringLiteral(" ") : QStringLiteral(" → ")) + *request.folder;
    QStringList parts{what};
    if (!request.gameDir.isEmpty())
        parts.append(QStringLiteral("game ") + request.gameDir);
    if (!request.previewFile.isEmpty())
        parts.append(QStringLiteral("into ") + request.previewFile);
    const framing::Frame &frame = request.frame;
    // A default-made Frame is what an empty command line leaves.
    const framing::Frame stock;
    // If any one of framing, screen and focus differs from stock, all three are printed, defaults
    // included. "--frame fill" alone gives "fill 4:3 at 0.5,0.5".
    if (frame.framing != stock.framing || frame.screen != stock.screen || frame.focus != stock.focus)
        parts.append(QStringLiteral("%1 %2 at %3,%4")
                             .arg(framing::framingName(frame.framing), frame.screen.toString())
                             .arg(frame.focus.x())
                             .arg(frame.focus.y()));
    // Printed only when it differs from stock, so "--zoom 1" leaves no zoom part.
    if (frame.zoom != stock.zoom)
        parts.append(QStringLiteral("zoom %1").arg(frame.zoom));
    // Set by the framing options but not by --hd alone, whose row shows a screen shape without
    // "framing given".
    if (request.framingGiven)
        parts.append(QStringLiteral("framing given"));
    if (request.hdScreen)
        parts.append(
                QStringLiteral("hd %1x%2").arg(request.hdScreen->width()).arg(request.hdScreen->height()));
    if (request.quiet)
        parts.append(QStringLiteral("quiet"));
    return parts.join(QStringLiteral("; "));
}

// The message of a refused command line, or the description of the request.
QString outcome(const std::variant<Request, UsageError> &parsed)
{
    if (const auto *wrong = std::get_if<UsageError>(&parsed))
        return QStringLiteral("usage: ") + wrong->message;
    return describe(std::get<Request>(parsed));
}

// Flushes and rewinds before reading, since runExport wrote through the same FILE. fclose also
// deletes the tmpfile, and a null file reads as empty.
QByteArray readBack(std::FILE *file)
{
    QByteArray bytes;
    if (!file)
        return bytes;
    std::fflush(file);
    std::rewind(file);
    char buffer[4096];
    for (size_t read; (read = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        bytes.append(buffer, qsizetype(read));
    std::fclose(file);
    return bytes;
}

struct Run
{
    // Stays -1 when a temporary file could not be made and the command never ran.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// The whole command in this process: only for command lines that touch no file.
Run runInProcess(const QStringList &arguments)
{
    std::FILE *out = std::tmpfile();
    std::FILE *err = std::tmpfile();
    Run run;
    // The command runs only if both temporary files opened.
    if (out && err)
        run.exitCode = runExport(arguments, out, err);
    run.out = readBack(out);
    run.err = readBack(err);
    return run;
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsTheCommandLine_data();
    void readsTheCommandLine();
};

void TestCommandLine::readsTheCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected"); // describe() of the request, or "usage: " and the message

    QTest::newRow("a picture") << QStringList{"a.png"} << "export a.png";
    QTest::newRow("a picture and a folder") << QStringList{"a.png", "out"} << "export a.png → out";
    // After "--", arguments starting with a dash are names.
    QTest::newRow("names after --, quiet")
            << QStringList{"--quiet", "--", "-a.png", "-out"} << "export -a.png → -out; quiet";
    QTest::newRow("a lone dash is a name") << QStringList{"-", "out"} << "export - → out";
    QTest::newRow("--help after -- is a name") << QStringList{"--", "--help"} << "export --help";
    // A value may follow after "=" or as the next argument, and framing names are matched
    // regardless of case.
    QTest::newRow("framing, values joined or next")
            << QStringList{"--frame=FILL", "--screen", "16:9", "--focus", "0.2,0.3", "a.png"}
            << "export a.png; fill 16:9 at 0.2,0.3; framing given";
    QTest::newRow("fill zoomed, decimals")
            << QStringList{"--frame", "fill", "--zoom", "2.5", "--focus=0.2,0.3", "a.png"}
            << "export a.png; fill 4:3 at 0.2,0.3; zoom 2.5; framing given";
    QTest::newRow("a zoomed preview")
            << QStringList{"--preview", "p.png", "--zoom=8", "--frame=fill", "a.png"}
            << "preview a.png; into p.png; fill 4:3 at 0.5,0.5; zoom 8; framing given";
    QTest::newRow("--zoom 1 with fill") << QStringList{"--frame", "fill", "--zoom", "1", "a.png"}
                                        << "export a.png; fill 4:3 at 0.5,0.5; framing given";
    QTest::newRow("a screen alone") << QStringList{"--screen=5:4", "a.png"}
                                    << "export a.png; stretch 5:4 at 0.5,0.5; framing given";
    // 2560x1080 divided by their common factor of 40 is 64:27; the screen takes the HD size's
    // shape, without "framing given".
    QTest::newRow("--hd gives the screen its shape")
            << QStringList{"--hd", "2560x1080", "a.png"}
            << "export a.png; stretch 64:27 at 0.5,0.5; hd 2560x1080";
    QTest::newRow("--screen agreeing with --hd")
            << QStringList{"--screen", "16:9", "--hd=1920x1080", "a.png"}
            << "export a.png; stretch 16:9 at 0.5,0.5; framing given; hd 1920x1080";
    // The later "--hd off" replaces the size, and the action becomes removing HD.
    QTest::newRow("--hd off after a size") << QStringList{"--hd", "1920x1080", "--hd", "off"} << "hd off";
    // 1920x1200 reduces to 8:5 by a factor of 240.
    QTest::newRow("a size after --hd off") << QStringList{"--hd=off", "--hd=1920x1200", "a.png"}
                                           << "export a.png; stretch 8:5 at 0.5,0.5; hd 1920x1200";
    QTest::newRow("--hd off of a folder, quietly")
            << QStringList{"--hd", "off", "--quiet", "out"} << "hd off out; quiet";
    QTest::newRow("--hd off of a game") << QStringList{"--hd", "off", "--game", "g"} << "hd off; game g";
    QTest::newRow("--game joined") << QStringList{"--game=g", "a.png"} << "export a.png; game g";
    // A preview can carry an HD size and a folder; 2560x1440 reduces to 16:9.
    QTest::newRow("an HD preview of a folder")
            << QStringList{"--preview", "p.png", "--hd", "2560x1440", "a.png", "out"}
            << "preview a.png → out; into p.png; stretch 16:9 at 0.5,0.5; hd 2560x1440";
    QTest::newRow("the last --preview counts")
            << QStringList{"--preview=p.png", "--preview", "q.png", "a.png"} << "preview a.png; into q.png";
    QTest::newRow("--check") << QStringList{"--check"} << "check";
    QTest::newRow("--check of a folder") << QStringList{"--check", "out"} << "check out";
    QTest::newRow("--check of a game") << QStringList{"--check", "--game", "g"} << "check; game g";
    QTest::newRow("--restore") << QStringList{"--restore"} << "restore";
    QTest::newRow("--restore-original of a dashed folder")
            << QStringList{"--restore-original", "--", "-out"} << "restore-original -out";
    // Repeating the same action is not a conflict.
    QTest::newRow("the same action twice") << QStringList{"--backups", "--backups", "out"} << "backups out";
    QTest::newRow("--list-games") << QStringList{"--list-games", "--quiet"} << "list-games; quiet";
    // Help wins over names; when --version and --help both appear, the first one decides.
    QTest::newRow("--help among names") << QStringList{"a.png", "--help"} << "help";
    // Options are read in order, so help given before a wrong value ends reading before the value
    // is checked.
    QTest::newRow("--help before a wrong value") << QStringList{"--help", "--frame", "crop"} << "help";
    QTest::newRow("--version before --help") << QStringList{"--version", "--help"} << "version";

    // Exporting needs one or two names, and the message counts how many were given.
    QTest::newRow("no arguments") << QStringList()
                                  << "usage: expected a PICTURE and at most one FOLDER, got 0 name(s)";
    QTest::newRow("three names") << QStringList{"a.png", "out", "more"}
                                 << "usage: expected a PICTURE and at most one FOLDER, got 3 name(s)";
    QTest::newRow("a preview of three names")
            << QStringList{"--preview", "p.png", "a.png", "out", "more"}
            << "usage: expected a PICTURE and at most one FOLDER, got 3 name(s)";
    // --check words its limit differently from export.
    QTest::newRow("--check of two folders")
            << QStringList{"--check", "out", "more"} << "usage: expected at most one FOLDER, got 2 names";
    QTest::newRow("--hd off of two names") << QStringList{"--hd", "off", "a.png", "out"}
                                           << "usage: '--hd off' takes at most one FOLDER, got 2 names";
    QTest::newRow("--list-games with a name") << QStringList{"--list-games", "out"}
                                              << "usage: '--list-games' takes no names and no other option";
    QTest::newRow("--list-games with --game") << QStringList{"--list-games", "--game", "g"}
                                              << "usage: '--list-games' takes no names and no other option";
    // A folder named both by --game and by FOLDER is refused for export, restore and HD removal
    // alike.
    QTest::newRow("--game and a FOLDER") << QStringList{"--game", "g", "a.png", "out"}
                                         << "usage: name either a FOLDER or the game with '--game', not both";
    QTest::newRow("--restore, --game and a FOLDER")
            << QStringList{"--restore", "--game", "g", "out"}
            << "usage: name either a FOLDER or the game with '--game', not both";
    QTest::newRow("--hd off, --game and a FOLDER")
            << QStringList{"--hd", "off", "--game", "g", "out"}
            << "usage: name either a FOLDER or the game with '--game', not both";
    QTest::newRow("a value missing at the end")
            << QStringList{"a.png", "--screen"} << "usage: option '--screen' needs a value";
    // An empty value after "=" is refused as missing, and the message names what the option takes.
    QTest::newRow("--game=") << QStringList{"--game=", "a.png"} << "usage: option '--game' needs a DIR";
    QTest::newRow("--preview=") << QStringList{"--preview=", "a.png"}
                                << "usage: option '--preview' needs a FILE";
    QTest::newRow("an unknown long option")
            << QStringList{"--size=800x600", "a.png"} << "usage: unknown option '--size=800x600'";
    QTest::newRow("an unknown short option") << QStringList{"-f", "a.png"} << "usage: unknown option '-f'";
    // Actions take no value, so "--check=out" is an unknown option.
    QTest::newRow("an action given a value")
            << QStringList{"--check=out"} << "usage: unknown option '--check=out'";
    // The message names the option that brought the second action, whichever came first.
    QTest::newRow("two actions") << QStringList{"--restore", "--backups"}
                                 << "usage: '--backups' cannot be combined with another action";
    QTest::newRow("--check after --preview") << QStringList{"--preview", "p.png", "--check", "out"}
                                             << "usage: '--check' cannot be combined with another action";
    QTest::newRow("--preview after --check") << QStringList{"--check", "--preview=p.png", "out"}
                                             << "usage: '--preview' cannot be combined with another action";
    QTest::newRow("--hd with --check") << QStringList{"--hd", "2560x1440", "--check"}
                                       << "usage: '--hd' cannot be combined with another action";
    QTest::newRow("--hd off with --preview") << QStringList{"--hd", "off", "--preview", "p.png", "a.png"}
                                             << "usage: '--hd' cannot be combined with another action";
    QTest::newRow("--hd of a word") << QStringList{"--hd", "on", "a.png"}
                                    << "usage: invalid value 'on' for option '--hd': expected WxH in whole "
                                       "numbers, at least 640x480, or off";
    // 400 is below the least height of 480.
    QTest::newRow("--hd smaller than 640x480")
            << QStringList{"--hd=1024x400", "a.png"}
            << "usage: invalid value '1024x400' for option '--hd': expected "
               "WxH in whole numbers, at least 640x480, or off";
    // 4000x640 is 6.25 wide for each unit high, beyond the 4:1 that --screen allows.
    QTest::newRow("--hd of a shape no screen has")
            << QStringList{"--hd", "4000x640", "a.png"}
            << "usage: invalid value '4000x640' for option '--hd': "
               "expected WxH in whole numbers, at least 640x480, or off";
    // When both are given, the screen shape must equal the shape of the HD size.
    QTest::newRow("--screen disagreeing with --hd")
            << QStringList{"--screen", "4:3", "--hd", "2560x1440", "a.png"}
            << "usage: '--screen 4:3' disagrees with '--hd 2560x1440', whose shape it is";
    QTest::newRow("--frame crop")
            << QStringList{"--frame", "crop", "a.png"}
            << "usage: invalid value 'crop' for option '--frame': expected stretch, fill or fit";
    QTest::newRow("--screen 20:1")
            << QStringList{"--screen=20:1", "a.png"}
            << "usage: invalid value '20:1' for option '--screen': expected W:H in whole "
               "numbers, from 1:4 to 4:1";
    QTest::newRow("--focus 2,x")
            << QStringList{"--focus", "2,x", "a.png"}
            << "usage: invalid value '2,x' for option '--focus': expected X,Y, each from 0 "
               "to 1";
    QTest::newRow("--focus without fill")
            << QStringList{"--focus", "0.2,0.5", "a.png"}
            << "usage: '--focus' needs '--frame fill': only fill centres on a point";
    // The last --frame decides, so focus is checked against fit.
    QTest::newRow("--focus, then fill changed to fit")
            << QStringList{"--frame", "fill", "--focus", "0,0", "--frame", "fit", "a.png"}
            << "usage: '--focus' needs '--frame fill': only fill centres on a point";
    QTest::newRow("--zoom without fill")
            << QStringList{"--zoom", "2", "a.png"}
            << "usage: '--zoom' needs '--frame fill': only fill zooms into the picture";
    QTest::newRow("--zoom with fit")
            << QStringList{"--frame=fit", "--zoom=2", "a.png"}
            << "usage: '--zoom' needs '--frame fill': only fill zooms into the picture";
    // Zoom must lie from 1 to 8, inclusive.
    QTest::newRow("--zoom past 8")
            << QStringList{"--frame", "fill", "--zoom", "9", "a.png"}
            << "usage: invalid value '9' for option '--zoom': expected a number from 1 to 8";
    QTest::newRow("--zoom below 1")
            << QStringList{"--frame", "fill", "--zoom", "0.5", "a.png"}
            << "usage: invalid value '0.5' for option '--zoom': expected a number from 1 to 8";
    QTest::newRow("--zoom of a word") << QStringList{"--frame", "fill", "--zoom=near", "a.png"}
                                      << "usage: invalid value 'near' for option '--zoom': expected a number "
                                         "from 1 to 8";
    QTest::newRow("--zoom without its value")
            << QStringList{"a.png", "--zoom"} << "usage: option '--zoom' needs a value";
    // A wrong value read before --help is refused, which is the reverse of the earlier help row.
    QTest::newRow("a wrong value before --help")
            << QStringList{"--frame", "crop", "--help"}
            << "usage: invalid value 'crop' for option '--frame': expected stretch, fill or fit";
}

// Each command line is read into one request, or refused with one message, exit status 2 and
// nothing on standard output, before any file is looked at.
void TestCommandLine::readsTheCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);

    // Parsing alone opens no file, so every row can be parsed.
    const auto parsed = parseCommandLine(arguments);

    QCOMPARE(outcome(parsed), expected);
    const auto *wrong = std::get_if<UsageError>(&parsed);
    // Accepted command lines end here, since running them could touch files.
    if (!wrong)
        return;
    const Run run = runInProcess(arguments);
    // ExportUsage is the exit status 2 that the comment above requires.
    QCOMPARE(run.exitCode, int(ExportUsage));
    QCOMPARE(run.out, QByteArray());
    // One line with the program name and message, then a pointer to --help.
    QCOMPARE(QString::fromLocal8Bit(run.err),
             QStringLiteral("mirelo-export: %1\nTry 'mirelo-export --help' for more information.\n")
                     .arg(wrong->message));
}

// No widget is made, so a plain application is enough.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
