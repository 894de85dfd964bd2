#include "game.h"
#include "installations_p.h"
#include "textfile_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

// Xash3D FWGS, the open engine: where players keep its base folder, what it reads from there,
// and the player's settings in its config files.
namespace mirelo::game {

namespace {

// A config file is a few KiB; more is not one.
constexpr qint64 kMaxCfgBytes = 1024 * 1024;

// Files that only the engine's base folder holds: its executables and libraries on Linux and
// Windows, old names and new.
bool isEngineFile(const QString &name)
{
    const QString lower = name.toLower();
    return lower.startsWith(QLatin1String("xash3d")) || lower == QLatin1String("xash.exe") ||
           lower == QLatin1String("libxash.so") || lower == QLatin1String("xash.dll");
}

// The folders players unpack the engine into: xash3d* holding valve beside the executable.
QStringList unpackedBases()
{
    const QDir home(QDir::homePath());
    QStringList bases;
    for (const QString &parent :
         {home.path(), home.filePath(QStringLiteral("Games")), QStringLiteral("/opt")}) {
        const QFileInfoList folders =
                QDir(parent).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo &folder : folders) {
            if (!folder.fileName().startsWith(QLatin1String("xash3d"), Qt::CaseInsensitive))
                continue;
            const QString valve = entryCaseBlind(folder.absoluteFilePath(), QStringLiteral("valve"));
            if (!valve.isEmpty() && QFileInfo(valve).isDir() && holdsXashEngine(folder.absoluteFilePath()))
                bases.append(folder.absoluteFilePath());
        }
    }
    return bases;
}

// The folder of each xash3d executable on PATH, links followed to the real file.
QStringList executableFolders()
{
    QStringList folders;
    const QStringList path = qEnvironmentVariable("PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString &folder : path) {
        const QFileInfo executable(QDir(folder).filePath(QStringLiteral("xash3d")));
        if (!executable.isFile() || !executable.isExecutable())
            continue;
        const QString real = executable.canonicalFilePath();
        if (!real.isEmpty())
            folders.append(QFileInfo(real).absolutePath());
    }
    return folders;
}

QString cfgIn(const QString &folder)
{
    return folder.isEmpty() ? QString() : entryCaseBlind(folder, QStringLiteral("config.cfg"));
}

} // namespace

bool holdsXashEngine(const QString &folder)
{
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    return std::any_of(files.begin(), files.end(),
                       [](const QFileInfo &file) { return isEngineFile(file.fileName()); });
}

QList<XashBase> xashBases()
{
    QList<XashBase> bases;
    QStringList seen;
    const auto add = [&](const QString &folder, const QString &readOnly) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir() && firstSighting(folder, seen))
            bases.append(XashBase{QDir::cleanPath(QFileInfo(folder).absoluteFilePath()), readOnly});
    };
    const QString baseDir = qEnvironmentVariable("XASH3D_BASEDIR");
    QString readOnly = qEnvironmentVariable("XASH3D_RODIR");
    if (!readOnly.isEmpty())
        readOnly = QDir::cleanPath(QFileInfo(readOnly).absoluteFilePath());
    // The read-only folder goes with the base folder that the engine started from here uses:
    // XASH3D_BASEDIR's, else the executable's own.
    add(baseDir, readOnly);
    add(QDir::home().filePath(QStringLiteral(".var/app/su.xash.Engine.Compat.i386/data/xash3d-fwgs")), {});
    for (const QString &folder : executableFolders())
        add(folder, baseDir.isEmpty() ? readOnly : QString());
    for (const QString &folder : unpackedBases())
        add(folder, {});
    return bases;
}

bool looksLikeXashBase(const QString &folder)
{
    if (holdsXashEngine(folder))
        return true;
    const QString name = canonicalOrClean(folder);
    const QList<XashBase> bases = xashBases();
    return std::any_of(bases.begin(), bases.end(),
                       [&](const XashBase &base) { return canonicalOrClean(base.base) == name; });
}

std::optional<Installation> xashInstallationIn(const XashBase &base)
{
    Installation installation;
    installation.kind = Kind::Xash3D;
    installation.engine = Engine::Xash3D;
    installation.readOnlyFolder = base.readOnly;
    const QString game = entryCaseBlind(base.base, QStringLiteral("cstrike"));
    const QString readOnlyGame =
            base.readOnly.isEmpty() ? QString() : entryCaseBlind(base.readOnly, QStringLiteral("cstrike"));
    if (!game.isEmpty() && holdsGameInfo(game, true))
        installation.gameFolder = QDir::cleanPath(game);
    else if (!readOnlyGame.isEmpty() && holdsGameInfo(readOnlyGame, true))
        // The engine writes into the base folder's game folder, making it when it is missing.
        installation.gameFolder = QDir(base.base).filePath(QFileInfo(readOnlyGame).fileName());
    else
        return std::nullopt;
    return installation;
}

QHash<QString, QString> cfgVariables(const QString &path, QStringList *notes)
{
    QHash<QString, QString> variables;
    if (path.isEmpty() || !QFileInfo::exists(path))
        return variables;
    QString why;
    const std::optional<QByteArray> bytes = readBoundedFile(path, kMaxCfgBytes, &why);
    if (bytes && bytes->contains('\0'))
        why = QCoreApplication::translate("game", "it holds binary data, not text");
    if (!why.isEmpty()) {
        if (notes)
            notes->append(skippedNote(path, why));
        return variables;
    }
    // The engine's own reading: words apart by white space, a quoted word whole, "//" to the
    // end of the line a comment, a line or a ';' ending one command, whose first word names the
    // variable and whose second is its value.
    const QString text = QString::fromUtf8(*bytes);
    QStringList words;
    QString word;
    bool inWord = false;
    bool quoted = false;
    const auto endWord = [&] {
        if (inWord)
            words.append(word);
        word.clear();
        inWord = false;
    };
    const auto endCommand = [&] {
        endWord();
        if (words.size() >= 2)
            variables.insert(words.at(0).toLower(), words.at(1));
        words.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\n')) {
            quoted = false;
            endCommand();
        } else if (quoted) {
            if (c == QLatin1Char('"'))
                quoted = false;
            else
                word += c;
        } else if (c == QLatin1Char('"')) {
            inWord = true;
            quoted = true;
        } else if (c == QLatin1Char(';')) {
            endCommand();
        } else if (c == QLatin1Char('/') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('/')) {
            while (i + 1 < text.size() && text.at(i + 1) != QLatin1Char('\n'))
                ++i;
        } else if (c.isSpace()) {
            endWord();
        } else {
            inWord = true;
            word += c;
        }
    }
    endCommand();
    return variables;
}

bool xashStretches(const Installation &installation, QStringList *notes)
{
    if (installation.engine != Engine::Xash3D)
        return false;
    QString config = cfgIn(installation.gameFolder);
    if (config.isEmpty() && !installation.readOnlyFolder.isEmpty())
        config = cfgIn(
                entryCaseBlind(installation.readOnlyFolder, QFileInfo(installation.gameFolder).fileName()));
    const QString stretch = cfgVariables(config, notes).value(QStringLiteral("ui_background_stretch"));
    return stretch.toDouble() != 0;
}

QStringList lookupFolders(const Installation &installation)
{
    QStringList folders;
    QStringList seen;
    const auto add = [&](const QString &folder) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir() && firstSighting(folder, seen))
            folders.append(folder);
    };
    const QString game = QFileInfo(installation.gameFolder).fileName();
    const bool readOnly = installation.engine == Engine::Xash3D && !installation.readOnlyFolder.isEmpty();
    add(installation.gameFolder);
    if (readOnly)
        add(entryCaseBlind(installation.readOnlyFolder, game));
    add(entryCaseBlind(installation.halfLifeFolder(), QStringLiteral("valve")));
    if (readOnly)
        add(entryCaseBlind(installation.readOnlyFolder, QStringLiteral("valve")));
    return folders;
}

} // namespace mirelo::game
