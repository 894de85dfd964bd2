// Pictures and folders may have any name a player gives them: spaces, letters beyond ASCII, a
// leading dash, characters a shell treats specially. Each goes through the information, the load
// and the tiles, in the core and through the exporter, like any other.

#include "background/tileset.h"
#include "imaging/picture.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace mirelo;

namespace {

QMap<QString, QByteArray> tilesIn(const QString &folder)
{
    QMap<QString, QByteArray> tiles;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        QFile file(dir.filePath(name));
        tiles.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    return tiles;
}

} // namespace

class TestNames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void anyName_data();
    void anyName();

private:
    QTemporaryDir m_home;
};

void TestNames::initTestCase()
{
    // The exporter keeps what it replaces; in a data folder of ours.
    QVERIFY(m_home.isValid());
    test::useTestHome(m_home.path());
}

void TestNames::anyName_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("folder");
    QTest::newRow("spaces") << QStringLiteral("my picture .png") << QStringLiteral("my tiles");
    QTest::newRow("accented letters") << QStringLiteral("café crème.jpg") << QStringLiteral("fond d'écran");
    QTest::newRow("other scripts") << QStringLiteral("背景 画像.bmp") << QStringLiteral("фон");
    QTest::newRow("leading dash") << QStringLiteral("-picture.png") << QStringLiteral("-tiles");
    QTest::newRow("named like options") << QStringLiteral("--help.png") << QStringLiteral("--version");
    QTest::newRow("shell characters") << QStringLiteral("it's \"$HOME\" & *.png") << QStringLiteral("a;b|c");
}

void TestNames::anyName()
{
    QFETCH(QString, picture);
    QFETCH(QString, folder);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QDir dir(scratch.path());
    test::saveImage(test::gradientImage(400, 300), dir.filePath(picture));
    QVERIFY(dir.mkdir(folder));

    const auto info = imaging::readFileInformation(dir.filePath(picture));
    QVERIFY2(info, qPrintable(info ? QString() : info.error().description));
    QCOMPARE(info.value().size(), QSize(400, 300));
    const auto loaded = test::loadBackground(dir.filePath(picture));
    QVERIFY2(loaded, qPrintable(loaded ? QString() : loaded.error().description));
    const auto written = test::writeTiles(loaded.value(), dir.filePath(folder));
    QVERIFY2(written, qPrintable(written ? QString() : written.error().description));
    const auto fromCore = tilesIn(dir.filePath(folder));
    QCOMPARE(fromCore.size(), 12);

    // Relative names, so that a leading dash stays leading; "--" ends the options.
    QVERIFY(QDir(dir.filePath(folder)).removeRecursively());
    QVERIFY(dir.mkdir(folder));
    QProcess exporter;
    exporter.setWorkingDirectory(scratch.path());
    exporter.start(QStringLiteral(MIRELO_EXPORT_BINARY), {QStringLiteral("--"), picture, folder});
    QVERIFY(exporter.waitForFinished(60'000));
    QVERIFY2(exporter.exitStatus() == QProcess::NormalExit && exporter.exitCode() == 0,
             exporter.readAllStandardError().constData());
    QCOMPARE(tilesIn(dir.filePath(folder)), fromCore);
}

QTEST_GUILESS_MAIN(TestNames)

#include "tst_names.moc"
