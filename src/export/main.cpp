#include "exportcommand.h"
#include "i18n/language.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <csignal>
#include <cstring>
#include <memory>

int main(int argc, char *argv[])
{
#ifdef SIGXFSZ
    // A file-size limit then fails the write with an error we report, instead of killing us.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    // A preview draws text, which needs a GUI application; on no screen, so that it runs where
    // there is none. Every other job starts faster without one.
    bool previewing = false;
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i)
        previewing = previewing || std::strncmp(argv[i], "--preview", 9) == 0;
    if (previewing)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QCoreApplication> app = previewing ? std::make_unique<QGuiApplication>(argc, argv)
                                                             : std::make_unique<QCoreApplication>(argc, argv);
    mirelo::i18n::installTranslations(mirelo::i18n::languageFromEnvironment());
    // The same names as the windows', so that both keep backgrounds in one data folder.
    QCoreApplication::setOrganizationName(QStringLiteral("Mirelo"));
    QCoreApplication::setApplicationName(QStringLiteral(MIRELO_INTERNAL_NAME));
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    return mirelo::runExport(arguments, stdout, stderr);
}
