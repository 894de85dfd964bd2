#include "exportcommand.h"

#include <QCoreApplication>

#include <csignal>

int main(int argc, char *argv[])
{
#ifdef SIGXFSZ
    // A file-size limit then fails the write with an error we report, instead of killing us.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    QCoreApplication app(argc, argv);
    // The same names as the windows', so that both keep backgrounds in one data folder.
    QCoreApplication::setOrganizationName(QStringLiteral("Mirelo"));
    QCoreApplication::setApplicationName(QStringLiteral(MIRELO_INTERNAL_NAME));
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    return mirelo::runExport(arguments, stdout, stderr);
}
