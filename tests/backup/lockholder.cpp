#include <QCoreApplication>
#include <QLockFile>

#include <chrono>
#include <cstdio>
#include <thread>

// Takes the lock file named on its command line as a save does, says "held", and holds it until
// it is killed: a save under way, and once killed, a save that crashed.
int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 2)
        return 2;
    QLockFile lock(QString::fromLocal8Bit(argv[1]));
    if (!lock.tryLock(0))
        return 1;
    std::puts("held");
    std::fflush(stdout);
    for (;;)
        std::this_thread::sleep_for(std::chrono::hours(1));
}
