#include "vdf.h"
#include "textfile_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace mirelo::game {

const VdfNode *VdfNode::child(const QString &name) const
{
    for (const VdfNode &node : children)
        if (node.key.compare(name, Qt::CaseInsensitive) == 0)
            return &node;
    return nullptr;
}

namespace {

struct Token
{
    enum Kind { End, Text, Open, Close, Damaged } kind = End;
    QString text;
    int line = 1;
    bool quoted = false; // a quoted string is always a key or a value, whatever it holds
    bool binary = false; // Damaged: binary data, which no reading makes text of
};

// Splits the text into quoted or bare strings and braces, dropping white space and // comments.
class Tokenizer
{
public:
    explicit Tokenizer(const QByteArray &text) : m_text(text) {}

    Token next()
    {
        skipSpaceAndComments();
        Token token;
        token.line = m_line;
        if (m_pos >= m_text.size())
            return token;
        const char c = m_text.at(m_pos);
        if (c == '\0') {
            token.kind = Token::Damaged;
            token.binary = true;
            token.text =
                    QCoreApplication::translate("game", "line %1 holds binary data, not text").arg(m_line);
        } else if (c == '{') {
            ++m_pos;
            token.kind = Token::Open;
        } else if (c == '}') {
            ++m_pos;
            token.kind = Token::Close;
        } else if (c == '"') {
            readQuoted(token);
        } else {
            const qsizetype start = m_pos;
            while (m_pos < m_text.size() && !isSpace(m_text.at(m_pos)) && !isDelimiter(m_text.at(m_pos)))
                ++m_pos;
            token.kind = Token::Text;
            token.text = QString::fromUtf8(m_text.mid(start, m_pos - start));
        }
        return token;
    }

private:
    static bool isSpace(char c)
    {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
    }
    static bool isDelimiter(char c) { return c == '{' || c == '}' || c == '"' || c == '\0'; }

    void skipSpaceAndComments()
    {
        while (m_pos < m_text.size()) {
            const char c = m_text.at(m_pos);
            if (c == '\n') {
                ++m_line;
                ++m_pos;
            } else if (isSpace(c)) {
                ++m_pos;
            } else if (c == '/' && m_pos + 1 < m_text.size() && m_text.at(m_pos + 1) == '/') {
                while (m_pos < m_text.size() && m_text.at(m_pos) != '\n')
                    ++m_pos;
            } else {
                return;
            }
        }
    }

    // Steam escapes only backslashes and quotes in what it writes; \n and \t are read as
    // KeyValues reads them, and any other backslash is kept, as in an unescaped Windows path.
    void readQuoted(Token &token)
    {
        ++m_pos;
        QByteArray bytes;
        while (m_pos < m_text.size()) {
            const char c = m_text.at(m_pos);
            if (c == '"') {
                ++m_pos;
                token.kind = Token::Text;
                token.quoted = true;
                token.text = QString::fromUtf8(bytes);
                return;
            }
            if (c == '\0')
                break;
            if (c == '\n')
                ++m_line;
            if (c == '\\' && m_pos + 1 < m_text.size()) {
                const char escaped = m_text.at(m_pos + 1);
                const char meant = escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
                if (escaped == '\\' || escaped == '"' || escaped == 'n' || escaped == 't') {
                    bytes.append(meant);
                    m_pos += 2;
                    continue;
                }
            }
            bytes.append(c);
            ++m_pos;
        }
        token.kind = Token::Damaged;
        token.binary = m_pos < m_text.size();
        token.text = m_pos < m_text.size()
                             ? QCoreApplication::translate("game", "line %1 holds binary data, not text")
                                       .arg(m_line)
                             : QCoreApplication::translate(
                                       "game", "it ends inside a quoted string that starts on line %1")
                                       .arg(token.line);
    }

    const QByteArray &m_text;
    qsizetype m_pos = 0;
    int m_line = 1;
};

class Parser
{
public:
    // With damage, the text is read as the game reads its own files: a damaged entry is passed
    // over, with why and where added to damage, and the rest is read.
    explicit Parser(const QByteArray &text, QStringList *damage = nullptr) : m_tokens(text), m_damage(damage)
    {
        m_ahead = m_tokens.next();
    }

    enum class Outcome {
        Closed, // by its brace
        Ended,  // by the end of the text, or by damage that nothing after can be read past
        Failed, // damage, read strictly
    };

    // Reads entries into block until its closing brace (or the end, at the top level).
    Outcome parseBlock(VdfNode &block, int depth, int openedOnLine)
    {
        for (;;) {
            Token key = take();
            switch (key.kind) {
            case Token::Damaged:
                return damaged(key);
            case Token::End:
                if (depth == 0)
                    return Outcome::Ended;
                return damaged(QCoreApplication::translate(
                                       "game", "it ends before the block \"%1\" opened on line %2 is closed")
                                       .arg(block.key)
                                       .arg(openedOnLine));
            case Token::Close:
                if (depth > 0)
                    return Outcome::Closed;
                if (damaged(QCoreApplication::translate("game", "line %1 has a \"}\" that closes no block")
                                    .arg(key.line)) == Outcome::Failed)
                    return Outcome::Failed;
                continue;
            case Token::Open: {
                if (damaged(QCoreApplication::translate("game", "line %1 opens a block that has no name")
                                    .arg(key.line)) == Outcome::Failed)
                    return Outcome::Failed;
                VdfNode unnamed;
                if (const Outcome inner = nested(unnamed, depth, key.line); inner != Outcome::Closed)
                    return inner;
                continue;
            }
            case Token::Text:
                break;
            }

            VdfNode node;
            node.key = key.text;
            Token value = take();
            if (value.kind == Token::Damaged)
                return damaged(value);
            if (value.kind == Token::End || value.kind == Token::Close) {
                const Outcome outcome =
                        damaged(QCoreApplication::translate("game", "the key \"%1\" on line %2 has no value")
                                        .arg(key.text)
                                        .arg(key.line));
                if (outcome == Outcome::Failed || value.kind == Token::End)
                    return outcome;
                if (depth > 0)
                    return Outcome::Closed;
                continue;
            }
            if (value.kind == Token::Open) {
                node.isBlock = true;
                const Outcome inner = nested(node, depth, value.line);
                if (inner == Outcome::Failed)
                    return inner;
                // What a block held up to the end stands, as the game reads it.
                block.children.append(std::move(node));
                if (inner == Outcome::Ended)
                    return inner;
                continue;
            }
            node.value = value.text;
            // A platform condition such as [$WIN32] may follow an entry; it is not an entry. Only a
            // bare word is one: "[$WIN32]" in quotes is the next key.
            if (m_ahead.kind == Token::Text && !m_ahead.quoted && m_ahead.text.startsWith(QLatin1Char('[')) &&
                m_ahead.text.endsWith(QLatin1Char(']')))
                take();
            block.children.append(std::move(node));
        }
    }

    QString error() const { return m_error; }

private:
    Outcome nested(VdfNode &node, int depth, int line)
    {
        if (depth + 1 > kMaxVdfDepth) {
            m_error = QStringLiteral("line %1 nests blocks more than %2 deep").arg(line).arg(kMaxVdfDepth);
            return Outcome::Failed;
        }
        return parseBlock(node, depth + 1, line);
    }

    Token take()
    {
        Token token = std::move(m_ahead);
        m_ahead = token.kind == Token::End || token.kind == Token::Damaged ? token : m_tokens.next();
        return token;
    }

    // Read strictly, damage fails the whole text; as the game reads, it is noted and reading goes
    // on, unless it ended the text.
    Outcome damaged(const Token &token)
    {
        if (token.binary) {
            m_error = token.text;
            return Outcome::Failed; // a binary file is no damaged text
        }
        return damaged(token.text);
    }

    Outcome damaged(const QString &why)
    {
        m_error = why;
        if (!m_damage)
            return Outcome::Failed;
        m_damage->append(why);
        return m_ahead.kind == Token::End || m_ahead.kind == Token::Damaged ? Outcome::Ended
                                                                            : Outcome::Closed;
    }

    Tokenizer m_tokens;
    Token m_ahead;
    QString m_error;
    QStringList *m_damage = nullptr;
};

// The text as UTF-8, whatever byte-order mark it starts with; empty with why set when UTF-16
// text is cut in half a character or is no UTF-16 at all.
QByteArray asUtf8(const QByteArray &bytes, QString *why)
{
    const bool littleEndian = bytes.startsWith("\xFF\xFE");
    if (!littleEndian && !bytes.startsWith("\xFE\xFF"))
        return bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    if (bytes.size() % 2 != 0) {
        *why = QCoreApplication::translate("game", "it ends in the middle of a UTF-16 character");
        return {};
    }
    QStringDecoder decode(littleEndian ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                          QStringDecoder::Flag::Stateless);
    const QString text = decode(QByteArrayView(bytes).sliced(2));
    if (decode.hasError()) {
        *why = QCoreApplication::translate("game", "it is not UTF-16 text");
        return {};
    }
    // A NUL character stays a NUL byte, which the parser reports as binary data.
    return text.toUtf8();
}

} // namespace

VdfNode parseVdf(const QByteArray &text, QString *error, QStringList *damage)
{
    VdfNode root;
    root.isBlock = true;
    Parser parser(text, damage);
    if (parser.parseBlock(root, 0, 0) == Parser::Outcome::Failed) {
        if (error)
            *error = parser.error();
        return VdfNode{};
    }
    if (error)
        error->clear();
    return root;
}

VdfNode readVdfFile(const QString &path, QString *error, qint64 maxBytes, QStringList *damage)
{
    auto refuse = [&](const QString &why) {
        if (error)
            *error = skippedNote(path, why);
        return VdfNode{};
    };
    QString why;
    const std::optional<QByteArray> bytes = readBoundedFile(path, maxBytes, &why);
    if (!bytes)
        return refuse(why);
    const QByteArray text = asUtf8(*bytes, &why);
    if (!why.isEmpty())
        return refuse(why);
    VdfNode root = parseVdf(text, &why, damage);
    if (!why.isEmpty())
        return refuse(why);
    if (error)
        error->clear();
    return root;
}

} // namespace mirelo::game
