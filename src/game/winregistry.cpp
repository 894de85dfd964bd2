/*
 * Turns the text of a registry file into keys and their values, and answers lookups on them.
 * parseRegistry decodes the bytes and refuses any line holding a NUL. It then needs one of three
 * headers before anything else, and that header decides the escape rules for the whole file. After
 * it, each bracket line starts a key through keyOfLine, each quoted or @ line adds a value through
 * valueOfLine to the current key, and the lines that continue hex data are skipped. LineReader is
 * the cursor both line parsers share, and lookups search from the end so that later entries win.
 */
#include "winregistry.h"
#include "textfile_p.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace mirelo::game {

const RegistryValue *RegistryKey::value(const QString &name) const
{
    // Searching from the end means a name written twice in one key gives its later value.
    for (auto it = values.crbegin(); it != values.crend(); ++it)
        if (it->name.compare(name, Qt::CaseInsensitive) == 0)
            return &*it;
    return nullptr;
}

const RegistryValue *Registry::value(const QString &keyPath, const QString &name) const
{
    // The same path may appear as several keys; an earlier one is still searched when a later one
    // lacks the name.
    for (auto it = keys.crbegin(); it != keys.crend(); ++it) {
        if (it->path.compare(keyPath, Qt::CaseInsensitive) != 0)
            continue;
        if (const RegistryValue *found = it->value(name))
            return found;
    }
    return nullptr;
}

QString Registry::string(const QString &keyPath, const QString &name) const
{
    const RegistryValue *found = value(keyPath, name);
    // A Dword or Other value gives an empty string, just as a missing one does.
    return found && found->type == RegistryValue::Type::String ? found->text : QString();
}

namespace {

// The text of the file: UTF-16 after its byte-order mark (as regedit writes), else UTF-8, else
// the 8-bit code page of a REGEDIT4 file, taken as Latin-1.
QString decodedText(const QByteArray &bytes, QString *why)
{
    const bool littleEndian = bytes.startsWith("\xFF\xFE");
    if (littleEndian || bytes.startsWith("\xFE\xFF")) {
        // After the two-byte mark every character takes two bytes, so an odd total means a cut
        // character: 7 bytes is the mark, two characters and one stray byte.
        if (bytes.size() % 2 != 0) {
            *why = QCoreApplication::translate("game", "it ends in the middle of a UTF-16 character");
            return {};
        }
        QStringDecoder decode(littleEndian ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                              QStringDecoder::Flag::Stateless);
        // Slicing past the mark keeps it out of the text.
        QString text = decode(QByteArrayView(bytes).sliced(2));
        if (decode.hasError()) {
            *why = QCoreApplication::translate("game", "it is not UTF-16 text");
            return {};
        }
        return text;
    }
    const QByteArrayView view =
            bytes.startsWith("\xEF\xBB\xBF") ? QByteArrayView(bytes).sliced(3) : QByteArrayView(bytes);
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decode(view);
    // Latin-1 maps every byte to a character, so this fallback never fails.
    return decode.hasError() ? QString::fromLatin1(view) : text;
}

// Returns 0 to 15, or -1 for anything else, including the null QChar that peek gives at the end,
// which stops the digit loops.
int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

bool isOctal(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('7');
}

// Reads one line of a .reg file from left to right.
class LineReader
{
public:
    LineReader(QStringView line, bool wine) : m_line(line), m_wine(wine) {}

    bool atEnd() const { return m_pos >= m_line.size(); }
    // A null QChar at the end lets callers test the next character without a bounds check.
    QChar peek() const { return atEnd() ? QChar() : m_line.at(m_pos); }
    bool take(QStringView word)
    {
        // The position moves only on a match, so a failed take can be followed by another try.
        if (!m_line.sliced(m_pos).startsWith(word))
            return false;
        m_pos += word.size();
        return true;
    }
    void skipSpace()
    {
        while (!atEnd() && (peek() == QLatin1Char(' ') || peek() == QLatin1Char('\t')))
            ++m_pos;
    }
    bool onlySpaceLeft()
    {
        skipSpace();
        return atEnd();
    }
    void advance() { ++m_pos; }
    QStringView rest() const { return m_line.sliced(m_pos); }

    // The text up to the unescaped end character, escapes undone; nothing when the line ends
    // first. Wine escapes as C does (\n, \x0123, octal \012, any other character as itself);
    // regedit only a backslash and a quote, and keeps any other backslash as it stands.
    std::optional<QString> escaped(QChar end)
    {
        QString text;
        while (!atEnd()) {
            const QChar c = m_line.at(m_pos++);
            if (c == end)
                return text;
            // A backslash that is the line's last character is kept as written.
            if (c != QLatin1Char('\\') || atEnd()) {
                text += c;
                continue;
            }
            const QChar next = m_line.at(m_pos);
            if (!m_wine) {
                if (next == QLatin1Char('\\') || next == QLatin1Char('"')) {
                    ++m_pos;
                    text += next;
                } else {
                    text += c;
                }
                continue;
            }
            ++m_pos;
            static constexpr QLatin1StringView letters("abefnrtv");
            static constexpr char16_t controls[] = {7, 8, 27, 12, 10, 13, 9, 11};
            // letters and controls pair up by position, so 'n' at index 4 gives controls[4].
            if (const qsizetype control = letters.indexOf(next); control >= 0) {
                text += QChar(controls[control]);
                continue;
            }
            if (next == QLatin1Char('x')) {
                int value = 0;
                int digits = 0;
                // At most four hex digits are taken: "\x41z" gives 'A' and then 'z'. With no
                // digit, "\xz" keeps the 'x'.
                for (; digits < 4 && hexDigit(peek()) >= 0; ++digits)
                    value = value * 16 + hexDigit(m_line.at(m_pos++));
                text += digits ? QChar(char16_t(value)) : next;
            } else if (isOctal(next)) {
                int value = next.unicode() - '0';
                // At most three octal digits, the first included: "\101" gives 65. The largest,
                // 0777, is 511, which fits a char16_t.
                for (int digits = 1; digits < 3 && isOctal(peek()); ++digits)
                    value = value * 8 + (m_line.at(m_pos++).unicode() - '0');
                text += QChar(char16_t(value));
            } else {
                text += next;
            }
        }
        // The end character never came, as with a quote left open.
        return std::nullopt;
    }

private:
    QStringView m_line;
    qsizetype m_pos = 0;
    bool m_wine;
};

// "[Software\\Valve\\Half-Life] 1700000000" (Wine) or "[HKEY_CURRENT_USER\Software\Valve]"
// (regedit): the key, or nothing for a line that names none (or deletes one, "[-...]").
std::optional<RegistryKey> keyOfLine(QStringView line, bool wine)
{
    // Skips the '[' so that the reader starts on the name.
    LineReader reader(line.sliced(1), wine);
    QString name;
    if (wine) {
        // Anything after the closing ']', such as Wine's timestamp, is ignored.
        const std::optional<QString> unescaped = reader.escaped(QLatin1Char(']'));
        if (!unescaped)
            return std::nullopt;
        name = *unescaped;
    } else {
        // Taking the last ']' keeps a ']' inside the name. A close below 1 means no ']' follows
        // the '['.
        const qsizetype close = line.lastIndexOf(QLatin1Char(']'));
        if (close < 1 || line.startsWith(QLatin1String("[-")))
            return std::nullopt;
        name = line.sliced(1, close - 1).toString();
    }
    RegistryKey key;
    // Empty parts from leading, trailing or repeated backslashes are dropped, so "\A\\B\" gives
    // the path "A\B".
    QStringList parts = name.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    // Only a regedit name gives up its root; in a Wine file every part stays in the path.
    if (!wine && !parts.isEmpty() && parts.first().startsWith(QLatin1String("HKEY_"), Qt::CaseInsensitive))
        key.root = parts.takeFirst();
    key.path = parts.join(QLatin1Char('\\'));
    return key;
}

// "Name"="text", @=dword:00000400, "Name"=str(2):"text", "Name"=hex:01,02: the value, or nothing
// for a line that is not one (or deletes one, "=-"). hex data that goes on over the next lines
// (a line ending in a backslash) is reported through continues.
std::optional<RegistryValue> valueOfLine(QStringView line, bool wine, bool *continues)
{
    *continues = false;
    LineReader reader(line, wine);
    RegistryValue value;
    if (!reader.take(u"@")) {
        // The opening quote is optional here; the caller only passes lines starting with '"' or
        // '@'.
        reader.take(u"\"");
        const std::optional<QString> name = reader.escaped(QLatin1Char('"'));
        if (!name)
            return std::nullopt;
        value.name = *name;
    }
    reader.skipSpace();
    if (!reader.take(u"="))
        return std::nullopt;
    reader.skipSpace();
    // "text", or Wine's typed string str(N):"text": the same quoted text either way.
    bool quoted = reader.take(u"\"");
    // The N of str(N) is skipped without being checked.
    if (!quoted && reader.take(u"str(")) {
        while (reader.peek().isDigit())
            reader.advance();
        if (!reader.take(u"):\""))
            return std::nullopt;
        quoted = true;
    }
    if (quoted) {
        const std::optional<QString> text = reader.escaped(QLatin1Char('"'));
        // Text after the closing quote makes the whole line rejected.
        if (!text || !reader.onlySpaceLeft())
            return std::nullopt;
        value.type = RegistryValue::Type::String;
        value.text = *text;
        return value;
    }
    if (reader.take(u"dword:")) {
        const QStringView digits = reader.rest().trimmed();
        // One to eight hex digits always fit 32 bits, so the loop cannot overflow: "00000400"
        // gives 1024.
        if (digits.isEmpty() || digits.size() > 8)
            return std::nullopt;
        quint32 number = 0;
        for (const QChar c : digits) {
            if (hexDigit(c) < 0)
                return std::nullopt;
            number = number * 16 + quint32(hexDigit(c));
        }
        value.type = RegistryValue::Type::Dword;
        value.number = number;
        return value;
    }
    if (reader.take(u"hex")) {
        *continues = reader.rest().trimmed().endsWith(QLatin1Char('\\'));
        return value;
    }
    // A deletion, "=-", ends up here because no type follows the '='.
    return std::nullopt;
}

bool isHeader(QStringView line, bool *wine)
{
    const QStringView trimmed = line.trimmed();
    *wine = trimmed == QLatin1String("WINE REGISTRY Version 2");
    return *wine || trimmed == QLatin1String("REGEDIT4") ||
           trimmed == QLatin1String("Windows Registry Editor Version 5.00");
}

} // namespace

Registry parseRegistry(const QByteArray &bytes, QString *error, const QStringList &onlyKeys)
{
    auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        return Registry{};
    };
    QString why;
    const QString text = decodedText(bytes, &why);
    if (!why.isEmpty())
        return fail(why);
    // Splitting on '\n' alone leaves a '\r' on CRLF lines, which the loop below chops.
    const QList<QStringView> lines = QStringView(text).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Every line is checked before any parsing, and the note gives a one-based line number.
        if (lines.at(i).contains(QChar(0)))
            return fail(
                    QCoreApplication::translate("game", "line %1 holds binary data, not text").arg(i + 1));
    }

    Registry registry;
    bool headerSeen = false;
    bool wine = false;
    RegistryKey *current = nullptr;
    bool continuing = false; // the lines of a hex value that goes on
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QStringView line = lines.at(i);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (continuing) {
            // A continued line that itself ends in a backslash keeps the run going; the first line
            // without one ends it.
            continuing = line.trimmed().endsWith(QLatin1Char('\\'));
            continue;
        }
        const QStringView trimmed = line.trimmed();
        if (trimmed.isEmpty())
            continue;
        if (!headerSeen) {
            // The first non-blank line must be a header, and it sets wine for every line after it.
            if (!isHeader(trimmed, &wine))
                return fail(QCoreApplication::translate(
                        "game", "it is not a registry file (it does not start with \"WINE "
                                "REGISTRY Version 2\", \"REGEDIT4\" or \"Windows Registry "
                                "Editor Version 5.00\")"));
            headerSeen = true;
            continue;
        }
        const QChar first = trimmed.front();
        if (first == QLatin1Char(';') || first == QLatin1Char('#'))
            continue; // a comment, or Wine's #time=, #arch=, #link options
        if (first == QLatin1Char('[')) {
            // Clearing current first means values after an unreadable or unwanted key are dropped
            // instead of going to the key before it.
            current = nullptr;
            std::optional<RegistryKey> key = keyOfLine(trimmed, wine);
            if (!key)
                continue;
            const bool wanted = onlyKeys.isEmpty() ||
                                std::any_of(onlyKeys.begin(), onlyKeys.end(), [&](const QString &path) {
                                    return path.compare(key->path, Qt::CaseInsensitive) == 0;
                                });
            if (wanted) {
                registry.keys.append(std::move(*key));
                // current is set only right after an append and cleared at every bracket line, so
                // it only ever points at the last key.
                current = &registry.keys.last();
            }
            continue;
        }
        if (first == QLatin1Char('"') || first == QLatin1Char('@')) {
            std::optional<RegistryValue> value = valueOfLine(trimmed, wine, &continuing);
            // Values before any key, or under a key left out by onlyKeys, are dropped.
            if (value && current)
                current->values.append(std::move(*value));
        }
    }
    // Bytes holding only blank lines, or none at all, never reach a header.
    if (!headerSeen)
        return fail(QCoreApplication::translate("game", "it is empty"));
    // On success a stale message from an earlier call is cleared.
    if (error)
        error->clear();
    return registry;
}

Registry readRegistryFile(const QString &path, QString *error, const QStringList &onlyKeys, qint64 maxBytes)
{
    QString why;
    const std::optional<QByteArray> bytes = readBoundedFile(path, maxBytes, &why);
    Registry registry;
    if (bytes)
        registry = parseRegistry(*bytes, &why, onlyKeys);
    if (error)
        *error = why.isEmpty() ? QString() : skippedNote(path, why);
    return registry;
}

} // namespace mirelo::game
