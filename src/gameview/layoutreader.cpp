#include "gametext.h"
#include "layoutfile.h"

#include <QList>

#include <optional>

namespace mirelo::gameview {

namespace {

// More than a layout of the game ever holds (valve's HD layouts draw 105 tiles), few enough that
// a damaged or hostile file cannot keep the composer busy.
constexpr int kMaxEntries = 4096;

} // namespace

// The game reads a layout token by token (gametext.h): "resolution W H", then entries of four
// tokens (path, mode, x, y), numbers as atoi reads them ("12px" is 12, "x" is 0). Mirelo reads the
// same entries, and on top of that:
// - "resolution" (in any case) wherever an entry would start is one more resolution, kept so that
//   the check can name a layout laid out twice; the entries are placed in the first one;
// - an entry named "" draws nothing and is not kept;
// - an entry or a resolution cut short by the end of the text is not read;
// - at most kMaxEntries entries are read, more than any layout of the game holds.
Layout parseLayout(const QByteArray &text)
{
    Layout layout;
    GameText reader(text);
    // The count tokens after the one that starts an entry or a resolution; none when the text
    // ends first.
    const auto following = [&reader](int count) -> std::optional<QList<QByteArray>> {
        QList<QByteArray> tokens;
        for (int i = 0; i < count; ++i) {
            std::optional<Token> token = reader.next();
            if (!token)
                return std::nullopt;
            tokens.append(token->text);
        }
        return tokens;
    };
    while (layout.entries.size() < kMaxEntries) {
        const std::optional<Token> first = reader.next();
        if (!first)
            break;
        if (first->text.compare("resolution", Qt::CaseInsensitive) == 0) {
            const auto size = following(2);
            if (!size)
                break;
            layout.resolutions.append(QSize(readNumber(size->at(0)), readNumber(size->at(1))));
            continue;
        }
        const auto rest = following(3); // mode, x, y
        if (!rest)
            break;
        if (!first->text.isEmpty())
            layout.entries.append({QString::fromUtf8(first->text),
                                   QPoint(readNumber(rest->at(1)), readNumber(rest->at(2))),
                                   QString::fromUtf8(rest->at(0))});
    }
    return layout;
}

} // namespace mirelo::gameview
