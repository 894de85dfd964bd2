// Fuzzes the VDF reader (Steam's library list and manifests) on any text it would read. Besides
// crashes and sanitizer reports, it stops on a broken promise: a failure without a reason, or a
// success with a reason; a tree nested deeper than the limit; or a tree that, written back as
// VDF, reads as another tree.

#include "game/vdf.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace mirelo::game;

namespace {

[[noreturn]] void brokenPromise(const char *what)
{
    std::fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
}

// A quoted string as Steam writes one: backslashes and quotes escaped, and the line breaks and
// tabs that the reader takes from \n and \t.
QByteArray quoted(const QString &text)
{
    QByteArray out = "\"";
    for (const char c : text.toUtf8()) {
        if (c == '\\' || c == '"')
            out += '\\';
        if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else
            out += c;
    }
    return out + '"';
}

void write(const VdfNode &block, QByteArray &out)
{
    for (const VdfNode &node : block.children) {
        out += quoted(node.key);
        if (node.isBlock) {
            out += "\n{\n";
            write(node, out);
            out += "}\n";
        } else {
            out += '\t' + quoted(node.value) + '\n';
        }
    }
}

int depthOf(const VdfNode &node)
{
    int deepest = 0;
    for (const VdfNode &child : node.children)
        deepest = std::max(deepest, child.isBlock ? 1 + depthOf(child) : 0);
    return deepest;
}

bool same(const VdfNode &a, const VdfNode &b)
{
    if (a.key != b.key || a.value != b.value || a.isBlock != b.isBlock ||
        a.children.size() != b.children.size())
        return false;
    for (qsizetype i = 0; i < a.children.size(); ++i) {
        if (!same(a.children.at(i), b.children.at(i)))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The reader refuses a larger file before it parses a byte.
    if (qint64(size) > kMaxVdfBytes)
        return 0;
    const QByteArray text = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QString error;
    const VdfNode root = parseVdf(text, &error);
    // Read as the game reads its own files, damage is passed over: what reads whole reads the
    // same, and nothing read past damage nests deeper than the limit.
    QString gameError;
    QStringList damage;
    const VdfNode asTheGame = parseVdf(text, &gameError, &damage);
    if (error.isEmpty() && (!damage.isEmpty() || !gameError.isEmpty() || !same(root, asTheGame)))
        brokenPromise("a text that reads whole reads otherwise as the game reads it");
    if (!error.isEmpty() && gameError.isEmpty() && damage.isEmpty())
        brokenPromise("damage read as the game reads it without a word about it");
    if (depthOf(asTheGame) > kMaxVdfDepth)
        brokenPromise("blocks read past damage nested deeper than the limit");
    if (!error.isEmpty()) {
        if (root.isBlock || !root.children.isEmpty())
            brokenPromise("a failure that still gives entries");
        return 0;
    }
    if (!root.isBlock)
        brokenPromise("a success without a block, or a failure without a reason");
    if (depthOf(root) > kMaxVdfDepth)
        brokenPromise("blocks nested deeper than the limit");
    QByteArray written;
    write(root, written);
    QString again;
    const VdfNode reread = parseVdf(written, &again);
    if (!again.isEmpty() || !same(root, reread))
        brokenPromise("the tree written back reads as another tree");
    return 0;
}
