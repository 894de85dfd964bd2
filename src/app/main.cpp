#include "i18n/language.h"
#include "main_window/form1.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QIcon>

#include <csignal>

int main(int argc, char *argv[])
{
#ifdef SIGXFSZ
    // A file-size limit then fails the write with an error we report, instead of killing us.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    QApplication app(argc, argv);
    mirelo::i18n::installTranslations(mirelo::i18n::languageFromEnvironment());
    QApplication::setOrganizationName(QStringLiteral("Mirelo"));
    QApplication::setApplicationName(QStringLiteral(MIRELO_INTERNAL_NAME));
    QApplication::setApplicationVersion(QStringLiteral(MIRELO_FILE_VERSION));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/mirelo/mirelo.png")));
    // Lets the desktop match the window to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(MIRELO_APP_ID));

    QCommandLineParser parser;
    parser.setApplicationDescription(
            QCoreApplication::translate("app", "Turns a picture into the Counter-Strike menu background."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
            QStringLiteral("picture"),
            QCoreApplication::translate("app", "The picture to start with, loaded as \"Load Image\" does."),
            QStringLiteral("[PICTURE]"));
    parser.process(app);

    mirelo::Form1 window;
    window.show();
    // "Open with" in a file manager starts us with the picture; of several, the first is taken,
    // as with a drop.
    if (const QStringList pictures = parser.positionalArguments(); !pictures.isEmpty())
        window.openPicture(QFileInfo(pictures.constFirst()).absoluteFilePath());
    return app.exec();
}
