#include "liblist.h"

#include "gametext.h"
#include "gameview.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace mirelo::gameview {

namespace {

const QByteArray kKey = "hd_background";
const QByteArray kLine = kKey + " \"1\"";

// The keys the engine reads from liblist.gam with a value: the token after one of them is its
// value, whatever it says. Any other token is passed over on its own.
const QByteArrayList kKeysWithValue = {
        "game",     "fallback_dir",  "startmap",    "trainmap", "trainingmap", "url_info", "url_dl",
        "gamedll",  "gamedll_linux", "gamedll_osx", "icon",     "type",        "version",  "size",
        "mpentity", "mpfilter",      "secure",      "nomodels", "edicts",      kKey,       "animated_title"};

bool takesValue(const QByteArray &token)
{
    return std::any_of(kKeysWithValue.begin(), kKeysWithValue.end(),
                       [&](const QByteArray &key) { return token.compare(key, Qt::CaseInsensitive) == 0; });
}

// One hd_background key as the engine reads it, and its value: none when the text ends first.
struct Setting
{
    Token key;
    std::optional<Token> value;

    qsizetype end() const { return value ? value->end : key.end; }
};

// The text's hd_background settings, in order: the engine reads them all, and the last one counts.
QList<Setting> hdSettings(const QByteArray &text)
{
    QList<Setting> settings;
    GameText reader(text);
    while (std::optional<Token> token = reader.next()) {
        if (!takesValue(token->text))
            continue;
        std::optional<Token> value = reader.next();
        if (token->text.compare(kKey, Qt::CaseInsensitive) == 0)
            settings.append({*token, value});
    }
    return settings;
}

// One line of the file: where it starts, where its content ends and where its line end (LF or
// CRLF, or nothing for a last line without one) ends.
struct Line
{
    qsizetype start = 0;
    qsizetype contentEnd = 0;
    qsizetype end = 0;
};

Line lineAt(const QByteArray &text, qsizetype at)
{
    Line line;
    line.start = at <= 0 ? 0 : text.lastIndexOf('\n', at - 1) + 1;
    const qsizetype newline = text.indexOf('\n', at);
    line.end = newline < 0 ? text.size() : newline + 1;
    line.contentEnd = newline < 0 ? text.size() : newline;
    if (line.contentEnd > line.start && text.at(line.contentEnd - 1) == '\r')
        --line.contentEnd;
    return line;
}

// Whether the setting has its lines to itself: only white space before it on its first line, and
// no token after it on its last (a comment may follow).
bool ownsItsLines(const QByteArray &text, const Setting &setting, const Line &first, const Line &last)
{
    for (qsizetype i = first.start; i < setting.key.start; ++i)
        if (static_cast<unsigned char>(text.at(i)) > ' ')
            return false;
    return setting.end() >= last.contentEnd ||
           !GameText(text.mid(setting.end(), last.contentEnd - setting.end())).next();
}

QByteArray lineEndOf(const QByteArray &text)
{
    const qsizetype newline = text.indexOf('\n');
    return newline > 0 && text.at(newline - 1) == '\r' ? QByteArray("\r\n") : QByteArray("\n");
}

// The text with the hd_background line added, in the file's own line ends: at the end, as a
// person would add it, where the engine then reads it as it reads the rest; else (a text that
// ends inside a quote, or in a key still waiting for its value) at the start, where it always does.
QByteArray withLineAdded(const QByteArray &text)
{
    // The file's own line end; a file of one line ending in a carriage return is taken as one of
    // CRLF lines, so that taking the line out again finds that carriage return its own.
    const QByteArray lineEnd = lineEndOf(text + '\n');
    QByteArray added;
    qsizetype at = text.size(); // where the line starts in added
    if (text.isEmpty()) {
        added = kLine + lineEnd;
    } else if (!text.endsWith('\n')) {
        // A file without a final line end keeps that form: the new line becomes its last.
        added = text + lineEnd + kLine;
        at += lineEnd.size();
    } else {
        added = text + kLine + lineEnd;
    }
    const QList<Setting> settings = hdSettings(added);
    if (settings.size() == 1 && settings.first().key.start == at)
        return added;
    return kLine + lineEnd + text;
}

} // namespace

Liblist readLiblist(const QString &gameFolder)
{
    const QString path = findCaseBlind(gameFolder, QStringLiteral("liblist.gam"));
    return readLiblistFile(path.isEmpty() ? QDir(gameFolder).filePath(QStringLiteral("liblist.gam")) : path);
}

Liblist readLiblistFile(const QString &path)
{
    Liblist liblist;
    liblist.path = path;
    const QString shown = QDir::toNativeSeparators(liblist.path);
    const QFileInfo info(liblist.path);
    if (!info.isFile()) {
        liblist.note = QCoreApplication::translate("gameview", "\"%1\" is missing.").arg(shown);
        return liblist;
    }
    if (info.size() > kLiblistLimit) {
        liblist.note =
                QCoreApplication::translate(
                        "gameview", "\"%1\" is larger than %2 KiB, which no liblist.gam is; it was not read.")
                        .arg(shown)
                        .arg(kLiblistLimit / 1024);
        return liblist;
    }
    QFile file(liblist.path);
    if (!file.open(QIODevice::ReadOnly)) {
        liblist.note = QCoreApplication::translate("gameview", "\"%1\" cannot be read: %2.")
                               .arg(shown, file.errorString());
        return liblist;
    }
    // Read one byte past the limit, so that a file that grew since it was measured still shows it.
    const QByteArray text = file.read(kLiblistLimit + 1);
    if (file.error() != QFileDevice::NoError || text.size() > kLiblistLimit) {
        liblist.note = QCoreApplication::translate("gameview", "\"%1\" cannot be read whole.").arg(shown);
        return liblist;
    }
    if (text.contains('\0')) {
        liblist.note = QCoreApplication::translate(
                               "gameview", "\"%1\" holds binary data, not the text a liblist.gam is; it was "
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
    const QList<Setting> settings = hdSettings(text);
    return !settings.isEmpty() && settings.last().value && readNumber(settings.last().value->text) != 0;
}

QByteArray withHdBackground(const QByteArray &text)
{
    const QList<Setting> settings = hdSettings(text);
    if (settings.isEmpty())
        return withLineAdded(text);
    QByteArray result = text;
    // From the last to the first, so that an edit leaves the earlier offsets as they were.
    for (auto setting = settings.crbegin(); setting != settings.crend(); ++setting) {
        const std::optional<Token> &value = setting->value;
        if (value && readNumber(value->text) != 0)
            continue;
        if (!value) {
            // The key ends the text: its value goes after it (after its quote, if the text lacks it).
            result.insert(setting->key.end,
                          setting->key.unclosed ? QByteArray("\" \"1\"") : QByteArray(" \"1\""));
            continue;
        }
        // A word stays a word and a quoted value stays quoted; a lone character becomes a quoted
        // value, set apart from a key that it touched, so that nothing runs into its neighbours.
        QByteArray fresh = value->kind == Token::Kind::Word ? QByteArray("1") : QByteArray("\"1\"");
        if (value->kind == Token::Kind::Character && setting->key.kind == Token::Kind::Word &&
            setting->key.end == value->start)
            fresh.prepend(' ');
        result.replace(value->start, value->end - value->start, fresh);
    }
    return result;
}

QByteArray withoutHdBackground(const QByteArray &text)
{
    QByteArray result = text;
    const QList<Setting> settings = hdSettings(text);
    // Lines are taken from the text the engine reads: a NUL and what follows it stay, unread.
    const qsizetype nul = text.indexOf('\0');
    const QByteArray read = nul < 0 ? text : text.left(nul);
    qsizetype removedFrom = read.size();
    for (auto setting = settings.crbegin(); setting != settings.crend(); ++setting) {
        const Line first = lineAt(read, setting->key.start);
        const Line last = lineAt(read, setting->end());
        qsizetype start = setting->key.start;
        qsizetype end = setting->end();
        // A key and value sharing their line with other tokens go alone: what stood before and
        // after them never runs together (a token touching the key is quoted or a lone character).
        if (ownsItsLines(read, *setting, first, last)) {
            start = first.start;
            end = last.end;
            // A last line without a line end takes the line end before it along, so that the file
            // again ends where it ended before the line was added: exactly the line end that adding
            // the line put before it (see withLineAdded()), so that a file that ended in a lone
            // carriage return keeps it.
            if (last.end == last.contentEnd && last.end == read.size() && first.start > 0) {
                const QByteArray before = read.left(first.start);
                const QByteArray lineEnd = lineEndOf(before);
                start = before.endsWith(lineEnd) ? first.start - lineEnd.size()
                                                 : lineAt(read, first.start - 1).contentEnd;
            }
        }
        end = std::min(end, removedFrom);
        result.remove(start, end - start);
        removedFrom = start;
    }
    return result;
}

} // namespace mirelo::gameview
