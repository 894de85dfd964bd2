#include "manifest_p.h"

#include "background/hdtiles.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace mirelo::backup::detail {

namespace {

const QString kKeptWord = QStringLiteral("kept");
const QString kMissingWord = QStringLiteral("missing");

} // namespace

// A manifest lists each path of the set once, as kept or missing: the twelve tile names, and
// for a save of the HD background also its tiles, layouts and liblist.gam. Anything else means
// the set is not one of ours or was damaged, and is never put back.
std::optional<QMap<QString, bool>> readManifest(const QString &setPath)
{
    QFile file(QDir(setPath).filePath(kManifestName));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    QMap<QString, bool> kept;
    const QStringList lines =
            QString::fromUtf8(file.read(1024 * 1024)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.size() != 2 || (words.at(1) != kKeptWord && words.at(1) != kMissingWord))
            return std::nullopt;
        if (!background::isSavedPath(words.at(0)) || kept.contains(words.at(0)))
            return std::nullopt;
        kept.insert(words.at(0), words.at(1) == kKeptWord);
    }
    if (kept.isEmpty())
        return std::nullopt;
    return kept;
}

QByteArray manifestOf(const background::FileSet &files)
{
    QString manifest;
    for (auto file = files.begin(); file != files.end(); ++file)
        manifest +=
                file.key() + QLatin1Char(' ') + (file.value() ? kKeptWord : kMissingWord) + QLatin1Char('\n');
    return manifest.toUtf8();
}

} // namespace mirelo::backup::detail
