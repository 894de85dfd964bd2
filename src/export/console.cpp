/*
 * Writes text to the two streams a Console holds. Each string is first turned into bytes of the
 * local 8-bit encoding. print sends text to the out stream as it is. warn, note, fail and refuse
 * send to the err stream, each line led by "mirelo-export: ". fail and refuse return the exit
 * codes from exportcommand.h, so an action can end with "return console.fail(...)".
 */
#include "console.h"

#include "exportcommand.h"

#include <QCoreApplication>

namespace mirelo::exporter {

namespace {

void write(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    // No newline is added and the stream is not flushed here; callers put the line ends into the
    // text they pass.
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

} // namespace

void Console::print(const QString &text) const
{
    write(m_out, text);
}

void Console::warn(const QStringList &warnings) const
{
    //: A warning printed after the program's name; %1 is what is wrong
    lines(QCoreApplication::translate("export", "warning: %1"), warnings);
}

void Console::note(const QStringList &notes) const
{
    //: A note printed after the program's name
    lines(QCoreApplication::translate("export", "note: %1"), notes);
}

int Console::fail(const QString &why) const
{
    write(m_err, QStringLiteral("mirelo-export: %1\n").arg(why));
    return ExportFailed;
}

int Console::fail(const Error &error) const
{
    //: %1 is the error's number, %2 what went wrong
    return fail(
            QCoreApplication::translate("export", "error %1: %2").arg(error.number).arg(error.description));
}

int Console::refuse(const QString &why) const
{
    // The usage hint follows the reason on a line of its own, and the status 2 (ExportUsage) tells
    // a script that the command line was wrong rather than a file.
    write(m_err, QStringLiteral("mirelo-export: %1\n%2\n")
                         .arg(why, QCoreApplication::translate(
                                           "export", "Try 'mirelo-export --help' for more information.")));
    return ExportUsage;
}

void Console::lines(const QString &format, const QStringList &lines) const
{
    // An empty list writes nothing; each entry becomes its own line, e.g. warn({"a", "b"}) writes
    // "mirelo-export: warning: a" and "mirelo-export: warning: b".
    for (const QString &line : lines)
        write(m_err, QStringLiteral("mirelo-export: %1\n").arg(format.arg(line)));
}

} // namespace mirelo::exporter
