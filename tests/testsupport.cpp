#include "testsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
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

void writeFile(const QString &path, const QByteArray &bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray stockLayout()
{
    return "resolution\t800\t600\r\n"
           "\r\n"
           "resource/background/800_1_a_loading.tga\tscaled\t0\t0\r\n"
           "resource/background/800_1_b_loading.tga\tscaled\t256\t0\r\n"
           "resource/background/800_1_c_loading.tga\tscaled\t512\t0\r\n"
           "resource/background/800_1_d_loading.tga\tscaled\t768\t0\r\n"
           "resource/background/800_2_a_loading.tga\tscaled\t0\t256\r\n"
           "resource/background/800_2_b_loading.tga\tscaled\t256\t256\r\n"
           "resource/background/800_2_c_loading.tga\tscaled\t512\t256\r\n"
           "resource/background/800_2_d_loading.tga\tscaled\t768\t256\r\n"
           "resource/background/800_3_a_loading.tga\tscaled\t0\t512\r\n"
           "resource/background/800_3_b_loading.tga\tscaled\t256\t512\r\n"
           "resource/background/800_3_c_loading.tga\tscaled\t512\t512\r\n"
           "resource/background/800_3_d_loading.tga\tscaled\t768\t512\r\n";
}

QString makeFakeGame(const QString &library)
{
    const QDir halfLife(QDir(library).filePath(QStringLiteral("steamapps/common/Half-Life")));
    writeFile(halfLife.filePath(QStringLiteral("valve/liblist.gam")), "game \"Half-Life\"\n");
    writeFile(halfLife.filePath(QStringLiteral("valve/resource/BackgroundLayout.txt")), stockLayout());
    writeFile(halfLife.filePath(QStringLiteral("valve/resource/BackgroundLoadingLayout.txt")), stockLayout());
    writeFile(halfLife.filePath(QStringLiteral("cstrike/liblist.gam")), "game \"Counter-Strike\"\n");
    if (!halfLife.mkpath(QStringLiteral("cstrike/resource/background")))
        qFatal("cannot make the fake game in %s", qPrintable(library));
    return halfLife.filePath(QStringLiteral("cstrike"));
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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
