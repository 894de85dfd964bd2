#include "layoutfile.h"

#include <QList>

#include <optional>

namespace mirelo::gameview {

namespace {

// More than a layout of the game ever holds (valve's HD layouts draw 105 tiles), few enough that
// a damaged or hostile file cannot keep the composer busy.
constexpr int kMaxEntries = 4096;

QByteArray withoutComments(const QByteArray &text)
{
    QByteArray kept;
    kept.reserve(text.size());
    for (const QByteArray &line : text.split('\n')) {
        const qsizetype comment = line.indexOf("//");
        kept += comment >= 0 ? line.left(comment) : line;
        kept += '\n';
    }
    return kept;
}

QByteArray unquoted(const QByteArray &word)
{
    if (word.size() >= 2 && word.startsWith('"') && word.endsWith('"'))
        return word.mid(1, word.size() - 2);
    return word;
}

// The whole number a word spells, as the game reads it.
std::optional<int> number(const QByteArray &word)
{
    bool ok = false;
    const int value = unquoted(word).toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

bool isResolutionWord(const QByteArray &word)
{
    return word.compare("resolution", Qt::CaseInsensitive) == 0;
}

// Whether one of count words from first is "resolution": an entry never spans one, so the
// words before it are passed over and the resolution is read.
bool startsResolution(const QList<QByteArray> &words, qsizetype first, qsizetype count)
{
    for (qsizetype i = first; i < first + count && i < words.size(); ++i)
        if (isResolutionWord(words.at(i)))
            return true;
    return false;
}

} // namespace

Layout parseLayout(const QByteArray &text)
{
    Layout layout;
    const QList<QByteArray> words = withoutComments(text).simplified().split(' ');
    qsizetype i = 0;
    while (i < words.size() && layout.entries.size() < kMaxEntries) {
        const QByteArray &word = words.at(i);
        if (word.isEmpty()) {
            ++i;
            continue;
        }
        if (isResolutionWord(word) && i + 2 < words.size()) {
            const auto width = number(words.at(i + 1));
            const auto height = number(words.at(i + 2));
            if (width && height) {
                layout.resolutions.append(QSize(*width, *height));
                i += 3;
                continue;
            }
        } else if (i + 3 < words.size() && !startsResolution(words, i + 1, 3)) {
            const auto x = number(words.at(i + 2));
            const auto y = number(words.at(i + 3));
            // An empty name ("") names no tile: the game draws nothing from it.
            if (x && y && !unquoted(word).isEmpty()) {
                layout.entries.append({QString::fromUtf8(unquoted(word)), QPoint(*x, *y),
                                       QString::fromUtf8(unquoted(words.at(i + 1)))});
                i += 4;
                continue;
            }
        }
        ++i; // a word that starts nothing the game reads
    }
    return layout;
}

} // namespace mirelo::gameview
