#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace mirelo::game {

// One entry of a Valve KeyValues (VDF) text file: a key with either a string value or a block of
// entries. Steam writes its library list in this form.
struct VdfNode
{
    QString key;
    QString value;
    QList<VdfNode> children;
    bool isBlock = false;

    // The first child whose key matches, compared without case as Steam does; null if none.
    const VdfNode *child(const QString &name) const;
};

// A file larger than this is not a library list or a menu file; it is refused rather than read.
inline constexpr qint64 kMaxVdfBytes = 1024 * 1024;
// Deeper nesting than this is refused, so that no file can exhaust the stack.
inline constexpr int kMaxVdfDepth = 64;

// The file's top-level entries as children of an unnamed block. On a damaged or cut-short text
// error says why and where (line number), and the result is empty. Given damage, the text is
// read as the game reads its own files instead: an entry with a stray brace, a key without a
// value or a quoted string left open is passed over (what follows a string left open is part of
// it, so the text ends there, and blocks open at the end are closed by it), each such place is
// added to damage, and the rest is read.
VdfNode parseVdf(const QByteArray &text, QString *error, QStringList *damage = nullptr);

// Reads and parses the file at path; error names the file. Besides UTF-8 (with or without a
// byte-order mark), text in UTF-16 with a byte-order mark is read, as the game writes its
// language files. A file larger than maxBytes is refused. Damage as parseVdf() takes it.
VdfNode readVdfFile(const QString &path, QString *error, qint64 maxBytes = kMaxVdfBytes,
                    QStringList *damage = nullptr);

} // namespace mirelo::game
