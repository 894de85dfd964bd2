#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The Windows registry as text files hold it: a Wine prefix's system.reg and user.reg ("WINE
// REGISTRY Version 2"), and the files regedit exports ("REGEDIT4", "Windows Registry Editor
// Version 5.00", the latter in UTF-16). Only reads; a Windows build under Wine keeps its
// install folder and its screen size there.
namespace mirelo::game {

// One value of a key. Strings (REG_SZ, and Wine's str(2)/str(7) forms) and DWORDs are read;
// every other type (hex:, hex(N):) is kept by name only.
struct RegistryValue
{
    enum class Type { String, Dword, Other };

    QString name; // empty for the key's default value, "@"
    Type type = Type::Other;
    QString text;       // a String's text, escapes undone
    quint32 number = 0; // a Dword's value
};

// One key and its values, in the file's order.
struct RegistryKey
{
    QString root; // "HKEY_CURRENT_USER" as regedit writes it; empty in a Wine file, whose
                  // header comment says what its keys are relative to
    QString path; // below the root, single backslashes between parts: "Software\Valve\Half-Life"
    QList<RegistryValue> values;

    // The value of that name, compared without case as Windows does; null if none.
    const RegistryValue *value(const QString &name) const;
};

struct Registry
{
    QList<RegistryKey> keys;

    // The value of that name in the key of that path (single backslashes, any case; a root
    // is not part of it); null if none. Of a key written twice the later one counts.
    const RegistryValue *value(const QString &keyPath, const QString &name) const;
    // The same value's text when it is a String, else empty.
    QString string(const QString &keyPath, const QString &name) const;
};

// A larger file is refused: a prefix's system.reg is a few MiB.
inline constexpr qint64 kMaxRegistryBytes = 64 * 1024 * 1024;

// The keys of a .reg text. A file without one of the three headers, text that is binary or
// UTF-16 cut in half a character, give an empty registry and error says why. Lines that are
// not understood are passed over, as Wine passes them over (a file cut short loses its last
// line only). With onlyKeys given, the keys of other paths are not kept, so that a large
// system.reg costs no more memory than the keys asked for.
Registry parseRegistry(const QByteArray &bytes, QString *error, const QStringList &onlyKeys = {});

// Reads and parses the file at path; error names the file ("Skipped "...": why."). A file
// larger than maxBytes, a folder, a pipe or a device is refused without being read.
Registry readRegistryFile(const QString &path, QString *error, const QStringList &onlyKeys = {},
                          qint64 maxBytes = kMaxRegistryBytes);

} // namespace mirelo::game
