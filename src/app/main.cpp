#include "main_window/form1.h"

#include <QApplication>
#include <QIcon>

#include <csignal>

int main(int argc, char *argv[])
{
#ifdef SIGXFSZ
    // A file-size limit then fails the write with an error we report, instead of killing us.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Mirelo"));
    QApplication::setApplicationName(QStringLiteral(MIRELO_INTERNAL_NAME));
    QApplication::setApplicationVersion(QStringLiteral(MIRELO_FILE_VERSION));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/mirelo/mirelo.png")));

    mirelo::Form1 window;
    window.show();
    return app.exec();
}
