#include "console.h"

#include "exportcommand.h"

namespace mirelo::exporter {

namespace {

void write(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

} // namespace

void Console::print(const QString &text) const
{
    write(m_out, text);
}

void Console::warn(const QStringList &warnings) const
{
    lines(QStringLiteral("warning: "), warnings);
}

void Console::note(const QStringList &notes) const
{
    lines(QStringLiteral("note: "), notes);
}

int Console::fail(const QString &why) const
{
    write(m_err, QStringLiteral("mirelo-export: %1\n").arg(why));
    return ExportFailed;
}

int Console::fail(const Error &error) const
{
    return fail(QStringLiteral("error %1: %2").arg(error.number).arg(error.description));
}

int Console::refuse(const QString &why) const
{
    write(m_err,
          QStringLiteral("mirelo-export: %1\nTry 'mirelo-export --help' for more information.\n").arg(why));
    return ExportUsage;
}

void Console::lines(const QString &lead, const QStringList &lines) const
{
    for (const QString &line : lines)
        write(m_err, QStringLiteral("mirelo-export: %1%2\n").arg(lead, line));
}

} // namespace mirelo::exporter
