#pragma once

#include <QByteArray>
#include <QString>

// The mod's liblist.gam, as far as the HD background goes: whether it turns the game's
// high-resolution layouts on (hd_background "1"), and the file changed to turn them on or off
// with every other byte left as it was. One reader and one editor, shared by the check and the
// HD save; both see the tokens the engine reads.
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
// The same for the file at path, which stands for a game's liblist.gam.
Liblist readLiblistFile(const QString &path);

// Whether the text turns the HD layouts on, read as the engine reads liblist.gam (gametext.h):
// a run of tokens in which each key that takes a value (game, hd_background, ...) is followed by
// it, the key in any case; the last hd_background counts, and any number but 0 (as atoi reads it)
// is on.
bool liblistTurnsHdOn(const QByteArray &text);

// The text with the HD layouts on: every hd_background whose value is off set to 1 (a quoted
// value stays quoted), or, with none, the line hd_background "1" added with the file's own line
// ends: at the end, else at the start where the end would not read it (a file that ends inside
// a quote, or in a key without its value).
QByteArray withHdBackground(const QByteArray &text);

// The text without its hd_background keys and values (their whole lines where they have them to
// themselves), and nothing else changed: adding the line and taking it out again gives back the
// very bytes.
QByteArray withoutHdBackground(const QByteArray &text);

} // namespace mirelo::gameview
