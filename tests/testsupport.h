#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

namespace mirelo::test {

// A picture of known colours: each pixel's red is its x, green its y, blue a constant, so any
// pixel of a tile tells where in the picture it came from.
QImage gradientImage(int width, int height, int blue = 77);

// Saves image in the format the name's suffix gives (or format, when given); fails the test if
// it cannot.
QString saveImage(const QImage &image, const QString &path, const char *format = nullptr);

// Every entry below folder, hidden ones included, as paths relative to it, sorted.
QStringList folderEntries(const QString &folder);
// The bytes of a file; empty when it cannot be read.
QByteArray fileBytes(const QString &path);

// Points HOME and the data folders at home (and turns on the test mode of QStandardPaths), so that
// saves made by the test, or by the exporter it starts, keep what they replace there and never
// in the user's data folder. Call before anything reads them.
void useScratchHome(const QString &home);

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
