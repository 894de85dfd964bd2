// Fuzzes the reader of Wine's and regedit's .reg files on any bytes it would read. Besides
// crashes and sanitizer reports, it stops on a broken promise: a failure without a reason or
// with keys, a success with a reason, or keys that, written back as a Wine file, read as other
// keys.

#include "game/winregistry.h"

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

// Text as Wine writes it between quotes or brackets: the delimiter and backslashes escaped, and
// every character outside printable ASCII as \xHHHH, which no following character can lengthen.
QByteArray escaped(const QString &text, char delimiter, bool keyPath)
{
    QByteArray out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (keyPath && u == '\\')
            out += "\\\\"; // the separator of the path's parts
        else if (u == '\\' || u == char16_t(delimiter))
            out += '\\' + QByteArray(1, char(u));
        else if (u >= 0x20 && u < 0x7f)
            out += char(u);
        else
            out += QByteArray("\\x") + QByteArray::number(u, 16).rightJustified(4, '0');
    }
    return out;
}

QByteArray written(const Registry &registry)
{
    QByteArray out = "WINE REGISTRY Version 2\n;; written back\n\n";
    for (const RegistryKey &key : registry.keys) {
        out += '[' + escaped(key.path, ']', true) + "] 1700000000\n#time=1d9\n";
        for (const RegistryValue &value : key.values) {
            out += value.name.isEmpty() ? QByteArray("@") : '"' + escaped(value.name, '"', false) + '"';
            switch (value.type) {
            case RegistryValue::Type::String:
                out += "=\"" + escaped(value.text, '"', false) + "\"\n";
                break;
            case RegistryValue::Type::Dword:
                out += "=dword:" + QByteArray::number(value.number, 16).rightJustified(8, '0') + '\n';
                break;
            case RegistryValue::Type::Other:
                out += "=hex:00,01\n";
                break;
            }
        }
        out += '\n';
    }
    return out;
}

bool same(const Registry &a, const Registry &b)
{
    if (a.keys.size() != b.keys.size())
        return false;
    for (qsizetype k = 0; k < a.keys.size(); ++k) {
        const RegistryKey &x = a.keys.at(k);
        const RegistryKey &y = b.keys.at(k);
        if (x.path != y.path || x.values.size() != y.values.size())
            return false;
        for (qsizetype v = 0; v < x.values.size(); ++v) {
            const RegistryValue &p = x.values.at(v);
            const RegistryValue &q = y.values.at(v);
            if (p.name != q.name || p.type != q.type || p.text != q.text || p.number != q.number)
                return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The reader refuses a larger file before it parses a byte.
    if (qint64(size) > kMaxRegistryBytes)
        return 0;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QString error;
    const Registry registry = parseRegistry(bytes, &error);
    if (!error.isEmpty()) {
        if (!registry.keys.isEmpty())
            brokenPromise("a failure that still gives keys");
        return 0;
    }
    QString again;
    const Registry reread = parseRegistry(written(registry), &again);
    if (!again.isEmpty() || !same(registry, reread))
        brokenPromise("the keys written back read as other keys");
    return 0;
}
