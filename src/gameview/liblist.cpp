#include "liblist.h"

#include "gameview.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace mirelo::gameview {

namespace {

const QByteArray kKey = "hd_background";

// One line of the file: where it starts, where its content ends and where its line end (LF or
// CRLF, or nothing for a last line without one) ends.
struct Line
{
    qsizetype start = 0;
    qsizetype contentEnd = 0;
    qsizetype end = 0;
};

QList<Line> linesOf(const QByteArray &text)
{
    QList<Line> lines;
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype newline = text.indexOf('\n', start);
        Line line;
        line.start = start;
        line.end = newline < 0 ? text.size() : newline + 1;
        line.contentEnd = newline < 0 ? text.size() : newline;
        if (line.contentEnd > start && text.at(line.contentEnd - 1) == '\r')
            --line.contentEnd;
        lines.append(line);
        start = line.end;
    }
    return lines;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// Where a word starts and ends within a line, its quotes (if any) included.
struct Span
{
    qsizetype start = 0;
    qsizetype end = 0;
};

std::optional<Span> wordAt(const QByteArray &text, qsizetype from, qsizetype end)
{
    while (from < end && isBlank(text.at(from)))
        ++from;
    if (from >= end || text.mid(from, 2) == "//")
        return std::nullopt;
    qsizetype stop = from;
    if (text.at(from) == '"') {
        const qsizetype close = text.indexOf('"', from + 1);
        stop = close < 0 || close >= end ? end : close + 1;
    } else {
        while (stop < end && !isBlank(text.at(stop)) && text.mid(stop, 2) != "//")
            ++stop;
    }
    return Span{from, stop};
}

QByteArray unquoted(const QByteArray &word)
{
    if (word.size() >= 2 && word.startsWith('"') && word.endsWith('"'))
        return word.mid(1, word.size() - 2).trimmed();
    return word;
}

// The value of the line when it is an hd_background line (an empty span when it has none).
std::optional<Span> hdValue(const QByteArray &text, const Line &line)
{
    const auto key = wordAt(text, line.start, line.contentEnd);
    if (!key || unquoted(text.mid(key->start, key->end - key->start)).compare(kKey, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    const auto value = wordAt(text, key->end, line.contentEnd);
    return value ? *value : Span{key->end, key->end};
}

QByteArray lineEndOf(const QByteArray &text)
{
    const qsizetype newline = text.indexOf('\n');
    return newline > 0 && text.at(newline - 1) == '\r' ? QByteArray("\r\n") : QByteArray("\n");
}

} // namespace

Liblist readLiblist(const QString &gameFolder)
{
    Liblist liblist;
    liblist.path = findCaseBlind(gameFolder, QStringLiteral("liblist.gam"));
    if (liblist.path.isEmpty())
        liblist.path = QDir(gameFolder).filePath(QStringLiteral("liblist.gam"));
    const QString shown = QDir::toNativeSeparators(liblist.path);
    const QFileInfo info(liblist.path);
    if (!info.isFile()) {
        liblist.note = QStringLiteral("\"%1\" is missing.").arg(shown);
        return liblist;
    }
    if (info.size() > kLiblistLimit) {
        liblist.note =
                QStringLiteral("\"%1\" is larger than %2 KiB, which no liblist.gam is; it was not read.")
                        .arg(shown)
                        .arg(kLiblistLimit / 1024);
        return liblist;
    }
    QFile file(liblist.path);
    if (!file.open(QIODevice::ReadOnly)) {
        liblist.note = QStringLiteral("\"%1\" cannot be read: %2.").arg(shown, file.errorString());
        return liblist;
    }
    // Read one byte past the limit, so that a file that grew since it was measured still shows it.
    const QByteArray text = file.read(kLiblistLimit + 1);
    if (file.error() != QFileDevice::NoError || text.size() > kLiblistLimit) {
        liblist.note = QStringLiteral("\"%1\" cannot be read whole.").arg(shown);
        return liblist;
    }
    if (text.contains('\0')) {
        liblist.note = QStringLiteral("\"%1\" holds binary data, not the text a liblist.gam is; it was "
                                      "left as it is.")
                               .arg(shown);
        return liblist;
    }
    liblist.text = text;
    liblist.usable = true;
    return liblist;
}

bool liblistTurnsHdOn(const QByteArray &text)
{
    for (const Line &line : linesOf(text)) {
        if (const auto value = hdValue(text, line))
            return unquoted(text.mid(value->start, value->end - value->start)) == "1";
    }
    return false;
}

QByteArray withHdBackground(const QByteArray &text)
{
    QByteArray result = text;
    bool found = false;
    const QList<Line> lines = linesOf(text);
    // From the last line to the first, so that an edit leaves the earlier offsets as they were.
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        const auto value = hdValue(text, *line);
        if (!value)
            continue;
        found = true;
        const QByteArray old = text.mid(value->start, value->end - value->start);
        if (old == "1" || old == "\"1\"")
            continue;
        const QByteArray fresh = old.startsWith('"') || old.isEmpty() ? QByteArray("\"1\"") : QByteArray("1");
        result.replace(value->start, value->end - value->start,
                       old.isEmpty() ? QByteArray(" ") + fresh : fresh);
    }
    if (found)
        return result;
    // The file's own line end; a file of one line ending in a carriage return is taken as one of
    // CRLF lines, so that taking the line out again finds that carriage return its own.
    const QByteArray lineEnd = lineEndOf(text + '\n');
    const QByteArray added = kKey + " \"1\"";
    if (text.isEmpty())
        return added + lineEnd;
    // A file without a final line end keeps that form: the new line becomes its last.
    if (!text.endsWith('\n'))
        return text + lineEnd + added;
    return text + added + lineEnd;
}

QByteArray withoutHdBackground(const QByteArray &text)
{
    QByteArray result = text;
    const QList<Line> lines = linesOf(text);
    qsizetype removedFrom = text.size();
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        const Line &line = lines.at(i);
        if (!hdValue(text, line))
            continue;
        const qsizetype end = std::min(line.end, removedFrom);
        qsizetype start = line.start;
        // A last line without a line end takes the line end before it along, so that the file
        // again ends where it ended before the line was added.
        if (line.end == line.contentEnd && i > 0 && line.end == text.size()) {
            // Exactly the line end that adding the line put before it (see withHdBackground()):
            // a file that ended in a lone carriage return keeps it.
            const QByteArray before = text.left(line.start);
            const QByteArray end = lineEndOf(before);
            start = before.endsWith(end) ? line.start - end.size() : lines.at(i - 1).contentEnd;
        }
        result.remove(start, end - start);
        removedFrom = start;
    }
    return result;
}

} // namespace mirelo::gameview
