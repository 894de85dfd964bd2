// Fuzzes the reader of the game's background layouts on any text it would read, and the check
// that compares a layout with the standard one. Besides crashes and sanitizer reports, it stops
// on a broken promise: an entry without a path, a layout that passes the check without drawing
// exactly the twelve tiles, or a layout that, written back with its names quoted, reads as
// another one.

#include "game/layout.h"
#include "gameview/gametext.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace mirelo::game;
using mirelo::gameview::writeToken;

namespace {

[[noreturn]] void brokenPromise(const char *what)
{
    std::fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
}

// The check reads no more of a layout file than this.
constexpr std::size_t kReadBytes = 1024 * 1024;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > kReadBytes)
        return 0;
    const QByteArray text = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const Layout layout = parseLayout(text);
    for (const LayoutEntry &entry : layout.entries) {
        if (entry.path.isEmpty())
            brokenPromise("an entry without a path");
    }
    if (differenceFromStandard(layout).isEmpty() && layout.entries.size() != 12)
        brokenPromise("a layout that passes the check without drawing the twelve tiles once each");

    QByteArray written;
    for (const QSize size : layout.resolutions)
        written += QByteArray("resolution\t") + QByteArray::number(size.width()) + '\t' +
                   QByteArray::number(size.height()) + "\r\n";
    for (const LayoutEntry &entry : layout.entries)
        written += writeToken(entry.path.toUtf8()) + '\t' + writeToken(entry.mode.toUtf8()) + '\t' +
                   QByteArray::number(entry.at.x()) + '\t' + QByteArray::number(entry.at.y()) + "\r\n";
    const Layout reread = parseLayout(written);
    if (reread.resolutions != layout.resolutions || reread.entries.size() != layout.entries.size())
        brokenPromise("the layout written back reads as another one");
    for (qsizetype i = 0; i < layout.entries.size(); ++i) {
        if (reread.entries.at(i).path != layout.entries.at(i).path ||
            reread.entries.at(i).mode != layout.entries.at(i).mode ||
            reread.entries.at(i).at != layout.entries.at(i).at)
            brokenPromise("the layout written back reads as another one");
    }
    return 0;
}
