#pragma once

#include "base/error.h"
#include "imaging/picture.h"

#include <QColor>
#include <QImage>
#include <QMap>
#include <QRect>
#include <QString>
#include <QStringList>

namespace mirelo::test {

// A picture of known colours: each pixel's red is its x, green its y, blue a constant, so any
// pixel of a tile tells where in the picture it came from.
QImage gradientImage(int width, int height, int blue = 77);
// A picture with some of what makes photos hard to shrink: smooth shading, hard edges at many
// angles, fine stripes and a little noise.
QImage photoLike(int width, int height);
// Peak signal-to-noise ratio of b against a, in dB, over the colour channels; 100 when equal.
double psnr(const QImage &a, const QImage &b);
// The PSNR of two pictures of one size brought down smoothly to a third of it: what a player sees
// of a screen, where the rules' different filtering of single pixels no longer counts.
double psnrAtAThird(const QImage &a, const QImage &b);

// A screen of that size showing frame, a rectangle in picture's pixels that holds source (the
// part of the picture shown) and black bars around it: the part resized to its place on the
// screen with Lanczos, the bars added after, so their edges stay sharp.
QImage screenOfArea(const QImage &picture, const QRect &source, const QRect &frame, QSize size);

// Saves image in the format the name's suffix gives (or format, when given); fails the test if
// it cannot.
QString saveImage(const QImage &image, const QString &path, const char *format = nullptr);

// Every entry below folder, hidden ones included, as paths relative to it, sorted.
QStringList folderEntries(const QString &folder);
// Everything under folder, as the names relative to it with what each one is: a file's bytes,
// a link's target, or a mark for a folder. Two equal snapshots mean nothing changed on disk.
QMap<QString, QByteArray> snapshot(const QString &folder);
// The bytes of a file; empty when it cannot be read.
QByteArray fileBytes(const QString &path);

// Writes bytes to path, making the folders above it; fails the test when it cannot.
void writeFile(const QString &path, const QByteArray &bytes);

// The picture at path as the game's 800 × 600 background, made as a save into a folder of no game
// makes it: decoded as small as the Stretch framing allows, then stretched.
Result<imaging::Picture> loadBackground(const QString &path);
// The twelve tile names, in the order of background::tiles().
QStringList tileNames();
// Writes the twelve tiles of an 800 × 600 picture into folder as a save writes them, all or
// nothing, but keeps no copy of what they replace: a background in place before a test begins.
Status writeTiles(const imaging::Picture &picture, const QString &folder);

// The layout Half-Life ships in valve/resource: the twelve tiles at their places on 800 × 600.
QByteArray stockLayout();

// A game as Steam lays it out in library: steamapps/common/Half-Life with valve (its liblist.gam,
// stock layouts and the HD layout of the engine since 2023) and cstrike (liblist.gam and an empty
// resource/background). Returns the cstrike folder.
QString makeFakeGame(const QString &library);

// Text as the game writes its language files: UTF-16, little-endian, with a byte-order mark.
QByteArray utf16Text(const QString &text);

// Gives the fake game whose cstrike folder is gameFolder a main menu of its own: three entries
// shown only in a game, then "#GameUI_GameMenu_NewGame" (in valve's English UI file),
// "#Cstrike_Training" (in cstrike's English file) and a plain "Mirelo Test Server". Returns the
// labels the game shows outside a game, in their order.
QStringList addGameMenu(const QString &gameFolder);

// Points HOME and the data folder at home, and the settings at a test location with nothing
// remembered, so that no test (nor the exporter it starts) reads or writes the user's own: saves
// keep what they replace there. No Xash3D FWGS or Wine of the machine's is found either: the
// variables that name them are cleared and PATH keeps no folder holding xash3d. Call it once, before anything
// reads them: the settings' place is fixed on first use.
void useTestHome(const QString &home);

// A JPEG of photoLike() damaged as real files are: a broken marker in its header ("Unsupported
// marker type"), its scan dropped ("missing SOS marker"), or a marker in the middle of its data,
// which the decoder works around with made-up pixels for the rest of the picture.
enum class JpegDamage { BrokenMarker, NoScan, MarkerInData };
QByteArray damagedJpeg(JpegDamage damage, int width = 320, int height = 240);

// A PNG chunk: its length, type, data and checksum, for pictures put together byte by byte.
QByteArray pngChunk(const char *type, const QByteArray &data);

// Sets or clears the immutable attribute of a file or folder, which stops even root from
// creating, renaming or removing entries; false where the file system or platform lacks it
// (ext4 has it, overlay and tmpfs do not).
bool setImmutable(const QString &path, bool on);

QString corpusDir();
QString corpusFile(const QString &relativePath);

// One row of the corpus manifest.
struct CorpusEntry
{
    QString path;
    int width = 0;
    int height = 0;
    QString expect; // "ok", "questionable" or "broken"
    QString note;
};
QList<CorpusEntry> corpusEntries();

} // namespace mirelo::test
