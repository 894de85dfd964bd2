#pragma once

#include <QByteArray>
#include <QList>

#include <optional>

// The game's text files (the background layouts, liblist.gam) read word for word as the engine
// reads them: Quake's tokenizer as the GoldSrc engines keep it, with Xash3D FWGS's escaped quote.
// Every reader of those files reads through it, so that Mirelo sees the tokens the game sees,
// not a resemblance of them. GUI-free; a GameText is used by one thread at a time.
//
// The rules, byte by byte:
// - every byte up to and including the space (0 to 32) separates tokens;
// - "//" where a token would start runs to the end of the line; inside a word it is part of it;
// - a token that starts with '"' runs to the next '"', spaces and line ends included; \" inside
//   it is a quote; "" is an empty token; a quote inside a word is part of the word;
// - '{', '}', '(', ')', '\'' and ',' are tokens of their own, even inside a word;
// - a NUL byte ends the text: nothing after it is read.
namespace mirelo::gameview {

// One token and where it lies in the text.
struct Token
{
    enum class Kind {
        Word,      // a run of bytes above the space
        Quoted,    // between quotes
        Character, // one of { } ( ) ' , alone
    };

    QByteArray text;     // as the engine reads it: without its quotes, \" read as a quote
    qsizetype start = 0; // its first byte in the text, the opening quote included
    qsizetype end = 0;   // just past its last byte, the closing quote included
    Kind kind = Kind::Word;
    bool unclosed = false; // Quoted: the text ended before its closing quote
};

// Reads the tokens of a text one at a time, as the engine does: a reader can stop where the
// engine stops without reading the rest.
class GameText
{
public:
    explicit GameText(const QByteArray &text);

    // The next token; none at the end of the text (or at its first NUL).
    std::optional<Token> next();

private:
    QByteArray m_text;
    qsizetype m_end = 0; // the first NUL, else the size
    qsizetype m_at = 0;
};

// Every token of the text.
QList<Token> readTokens(const QByteArray &text);

// The token written so that the engine reads it back as it is: between quotes, a quote inside
// as \". One that ends in a backslash is written bare, since \" before the closing quote would
// read as a quote; only a word (no separator, no lone character) can end in one.
QByteArray writeToken(const QByteArray &token);

// A number as C's atoi reads it, the way the engine reads every number of these files: white
// space skipped, a sign, then the leading digits; 0 when there are none; INT_MAX or INT_MIN
// past them, as Windows' atoi gives. "12px" is 12, "x" and "" are 0.
int readNumber(const QByteArray &token);

} // namespace mirelo::gameview
