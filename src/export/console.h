#pragma once

#include "base/error.h"

#include <QStringList>

#include <cstdio>

namespace mirelo::exporter {

// Where mirelo-export speaks. Standard output carries only what was asked for (a list, the line
// after a save, the help), so that a script can read it; everything else goes to standard error,
// each line led by the program's name so that a script's log tells who said it.
class Console
{
public:
    Console(std::FILE *out, std::FILE *err) : m_out(out), m_err(err) {}

    // Text on standard output, as it is.
    void print(const QString &text) const;
    // "mirelo-export: warning: ..." and "mirelo-export: note: ...", one line each.
    void warn(const QStringList &warnings) const;
    void note(const QStringList &notes) const;
    // "mirelo-export: why" or "mirelo-export: error N: ...". Both return ExportFailed.
    int fail(const QString &why) const;
    int fail(const Error &error) const;
    // A wrong command line, and where to read the right one. Returns ExportUsage.
    int refuse(const QString &why) const;

private:
    // Each line put into format, at its %1.
    void lines(const QString &format, const QStringList &lines) const;

    std::FILE *m_out;
    std::FILE *m_err;
};

} // namespace mirelo::exporter
