#pragma once

#include <QByteArray>
#include <QString>

// The mod's liblist.gam, as far as the HD background goes: whether it turns the game's
// high-resolution layouts on (hd_background "1"), and the file changed to turn them on or off
// with every other byte left as it was. One reader and one editor, shared by the check and the
// HD save.
namespace mirelo::gameview {

// Files larger than this are not read: a real liblist.gam is a few hundred bytes.
inline constexpr qsizetype kLiblistLimit = 64 * 1024;

// liblist.gam as read from a game folder.
struct Liblist
{
    QString path;
    QByteArray text;     // the whole file; empty when it could not be read
    bool usable = false; // read whole, and text rather than binary
    QString note;        // why it is not usable, in words; empty when it is
};

// Reads liblist.gam in gameFolder, whatever the case of its name. A missing, unreadable, oversized or binary
// file is not usable and says why; nothing else is made of it.
Liblist readLiblist(const QString &gameFolder);

// Whether the text turns the HD layouts on: its first hd_background line (the key quoted or
// not, any case) has the value 1, quoted or not.
bool liblistTurnsHdOn(const QByteArray &text);

// The text with hd_background "1": every hd_background line's value set to 1 (its quotes kept
// as they were), or, with none, the line added at the end, with the file's own line ends.
QByteArray withHdBackground(const QByteArray &text);

// The text without its hd_background lines, and nothing else changed: adding the line and
// taking it out again gives back the very bytes.
QByteArray withoutHdBackground(const QByteArray &text);

} // namespace mirelo::gameview
