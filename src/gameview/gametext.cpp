/*
 * Implements the tokenizer declared in gametext.h as a cursor that walks a copy of the bytes.
 * next() skips separators and comments, then reads one quoted, lone-character or word token.
 * readTokens drains one reader, while writeToken and readNumber cover the writing and numeric
 * sides.
 */
#include "gametext.h"

#include <climits>

namespace mirelo::gameview {

namespace {

// Bytes are compared unsigned: a byte of a UTF-8 name is part of a word, never a separator.
bool separates(char c)
{
    // Every byte from 0 to 32 separates, so tabs, line ends and control bytes act like a space.
    return static_cast<unsigned char>(c) <= ' ';
}

bool standsAlone(char c)
{
    return c == '{' || c == '}' || c == '(' || c == ')' || c == '\'' || c == ',';
}

} // namespace

GameText::GameText(const QByteArray &text) : m_text(text)
{
    const qsizetype nul = m_text.indexOf('\0');
    // Nothing past the first NUL is ever read, because every scan stops at m_end.
    m_end = nul < 0 ? m_text.size() : nul;
}

std::optional<Token> GameText::next()
{
    for (;;) {
        while (m_at < m_end && separates(m_text.at(m_at)))
            ++m_at;
        if (m_at >= m_end)
            return std::nullopt;
        // A lone '/', or one at the very end, starts a word; only "//" opens a comment.
        if (m_text.at(m_at) != '/' || m_at + 1 >= m_end || m_text.at(m_at + 1) != '/')
            break;
        const qsizetype lineEnd = m_text.indexOf('\n', m_at);
        // The cursor stops on the '\n', which the next pass skips as a separator. A comment with
        // no line end, or whose line end lies past the NUL, ends the text.
        m_at = lineEnd < 0 || lineEnd > m_end ? m_end : lineEnd;
    }

    Token token;
    token.start = m_at;
    const char first = m_text.at(m_at);
    if (first == '"') {
        token.kind = Token::Kind::Quoted;
        ++m_at;
        for (;;) {
            if (m_at >= m_end) {
                // An unclosed token keeps the bytes read so far.
                token.unclosed = true;
                break;
            }
            const char c = m_text.at(m_at++);
            if (c == '"')
                break;
            // Only a backslash directly before a quote is an escape; any other backslash is kept
            // as it is.
            if (c == '\\' && m_at < m_end && m_text.at(m_at) == '"') {
                token.text += '"';
                ++m_at;
                continue;
            }
            token.text += c;
        }
    } else if (standsAlone(first)) {
        token.kind = Token::Kind::Character;
        token.text = QByteArray(1, first);
        ++m_at;
    } else {
        // A word stops at a lone character, so "ab{c" reads as "ab", "{" and "c"; a quote inside
        // it stays part of the word.
        while (m_at < m_end && !separates(m_text.at(m_at)) && !standsAlone(m_text.at(m_at)))
            ++m_at;
        token.text = m_text.mid(token.start, m_at - token.start);
    }
    token.end = m_at;
    return token;
}

QList<Token> readTokens(const QByteArray &text)
{
    QList<Token> tokens;
    GameText reader(text);
    while (auto token = reader.next())
        tokens.append(std::move(*token));
    return tokens;
}

QByteArray writeToken(const QByteArray &token)
{
    if (token.endsWith('\\'))
        return token;
    // For example, a"b is written as "a\"b".
    return '"' + QByteArray(token).replace("\"", "\\\"") + '"';
}

int readNumber(const QByteArray &token)
{
    qsizetype i = 0;
    // C's isspace in the "C" locale.
    while (i < token.size() && (token.at(i) == ' ' || (token.at(i) >= '\t' && token.at(i) <= '\r')))
        ++i;
    bool negative = false;
    if (i < token.size() && (token.at(i) == '+' || token.at(i) == '-'))
        negative = token.at(i++) == '-';
    long long value = 0;
    for (; i < token.size() && token.at(i) >= '0' && token.at(i) <= '9'; ++i) {
        value = value * 10 + (token.at(i) - '0');
        // Before this step the value is at most INT_MAX, so value × 10 + 9 still fits in long
        // long. "-2147483648" therefore reaches INT_MIN through the clamp.
        if (value > INT_MAX)
            return negative ? INT_MIN : INT_MAX;
    }
    return int(negative ? -value : value);
}

} // namespace mirelo::gameview
