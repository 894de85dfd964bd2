#include "../picture_p.h"
#include "picturefile.h"

#include "base/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryFile>

namespace mirelo::imaging {

namespace {

// Where the decoders named the file they read, the messages name the picture instead.
QString renamed(QString text, const QString &file, const QString &name)
{
    return text
            .replace(QLatin1Char('"') + shown(file) + QLatin1Char('"'),
                     QLatin1Char('"') + name + QLatin1Char('"'))
            .replace(shown(file), name);
}

// Every decoder reads a file by its name, so the bytes are read through one: a temporary file
// that only this user may read, in the system's temporary folder, removed as soon as it has been
// read. Nothing of a pasted picture stays on disk, nor lands anywhere the player looks.
template<typename Value, typename Read>
Result<Value> readThroughFile(const PictureBytes &picture, Read read)
{
    if (picture.bytes.isEmpty())
        return Error::make(ErrorCode::EmptyFile,
                           QCoreApplication::translate("imaging", "Cannot read \"%1\": the file is empty.")
                                   .arg(picture.name));
    if (picture.bytes.size() > kMaxPictureFileBytes)
        return Error::make(
                ErrorCode::TooLarge,
                //: %1 names the picture, %2 is a number of mebibytes
                QCoreApplication::translate(
                        "imaging",
                        "Cannot read \"%1\": the file is larger than the %2 MiB that Mirelo reads.")
                        .arg(picture.name)
                        .arg(kMaxPictureFileBytes / (1024 * 1024)));
    QTemporaryFile file(QDir(QDir::tempPath()).filePath(QStringLiteral("mirelo-XXXXXX")));
    if (!file.open() || file.write(picture.bytes) != picture.bytes.size() || !file.flush())
        return Error::make(ErrorCode::OutOfResources,
                           //: %1 names the picture, %2 is the system's reason
                           QCoreApplication::translate(
                                   "imaging", "Cannot read \"%1\": there is no room to hold it (%2).")
                                   .arg(picture.name, file.errorString()));
    file.close();
    Result<Value> result = read(file.fileName());
    if (!result) {
        Error error = result.error();
        error.description = renamed(error.description, file.fileName(), picture.name);
        return error;
    }
    return result;
}

} // namespace

Result<FileInformation> readFileInformation(const PictureBytes &picture)
{
    return readThroughFile<FileInformation>(picture,
                                            [](const QString &path) { return readFileInformation(path); });
}

Result<Picture> Picture::load(const PictureBytes &picture, QSize decodeAtLeast)
{
    QString file;
    auto loaded = readThroughFile<Picture>(picture, [&](const QString &path) {
        file = path;
        return load(path, decodeAtLeast);
    });
    if (!loaded || loaded.value().warnings().isEmpty())
        return loaded;
    auto data = std::make_shared<Data>(*loaded.value().m_data);
    for (QString &warning : data->warnings)
        warning = renamed(warning, file, picture.name);
    return Picture(std::move(data));
}

} // namespace mirelo::imaging
