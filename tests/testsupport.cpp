#include "testsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>
#include <QTextStream>
#include <QtTest>

namespace mirelo::test {

QImage gradientImage(int width, int height, int blue)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (blue + x / 256 + 4 * (y / 256)) % 256));
    return image;
}

QString saveImage(const QImage &image, const QString &path, const char *format)
{
    if (!image.save(path, format))
        qFatal("cannot save the test picture %s", qPrintable(path));
    return path;
}

QStringList folderEntries(const QString &folder)
{
    QStringList names;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        names.append(QDir(folder).relativeFilePath(it.next()));
    names.sort();
    return names;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void useScratchHome(const QString &home)
{
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_DATA_HOME", QFile::encodeName(QDir(home).filePath(QStringLiteral("data"))));
    QStandardPaths::setTestModeEnabled(true);
}

QString corpusDir()
{
    return QDir::cleanPath(QStringLiteral(MIRELO_CORPUS_DIR));
}

QString corpusFile(const QString &relativePath)
{
    return QDir(corpusDir()).filePath(relativePath);
}

QList<CorpusEntry> corpusEntries()
{
    QList<CorpusEntry> entries;
    QFile manifest(corpusFile(QStringLiteral("MANIFEST.tsv")));
    if (!manifest.open(QIODevice::ReadOnly))
        return entries;
    QTextStream in(&manifest);
    in.readLine(); // column names
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(QLatin1Char('\t'));
        if (fields.size() < 8)
            continue;
        CorpusEntry entry;
        entry.path = fields.at(0);
        entry.width = fields.at(4).toInt();
        entry.height = fields.at(5).toInt();
        entry.expect = fields.at(6);
        entry.note = fields.at(7);
        entries.append(entry);
    }
    return entries;
}

} // namespace mirelo::test
