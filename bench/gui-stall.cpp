// How long the GUI thread stays busy while the main window and the open dialog work on a
// picture: a timer set to fire every 10 ms notes how late each firing comes, and the longest
// delay is the longest time the window could not answer. On a busy machine that delay also
// holds the time other processes had the core, so the GUI thread's own CPU time between two
// firings is noted too: the longest of those is what the window itself spent. Prints, for each
// step, both and the time the step took, in milliseconds.
//
//   mirelo-gui-stall-bench preview|load|drag|save PICTURE
#include "dialogs/dirlistbox.h"
#include "dialogs/filelistbox.h"
#include "dialogs/frm_fileselect.h"
#include "dialogs/frmsaveimage.h"
#include "dialogs/imagebox.h"
#include "main_window/form1.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

#if defined(Q_OS_UNIX)
#include <time.h>
#endif

namespace {

// CPU time of the calling thread; wall time where the system cannot tell.
double threadMs()
{
#if defined(Q_OS_UNIX)
    timespec now{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) == 0)
        return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
#endif
    static QElapsedTimer wall;
    if (!wall.isValid())
        wall.start();
    return wall.nsecsElapsed() / 1e6;
}

// Notes the longest gap between firings of a 10 ms timer beyond its 10 ms, and the most CPU
// time the thread spent between two firings.
class Watchdog
{
public:
    Watchdog()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_longest = std::max(m_longest, m_since.nsecsElapsed() / 1e6 - 10.0);
            m_since.restart();
            const double cpu = threadMs();
            m_longestCpu = std::max(m_longestCpu, cpu - m_cpu);
            m_cpu = cpu;
        });
    }
    void start()
    {
        m_longest = 0;
        m_longestCpu = 0;
        m_cpu = threadMs();
        m_since.start();
        m_timer.start();
    }
    std::pair<double, double> stop()
    {
        m_timer.stop();
        return {std::max(m_longest, m_since.nsecsElapsed() / 1e6 - 10.0),
                std::max(m_longestCpu, threadMs() - m_cpu)};
    }

private:
    QTimer m_timer;
    QElapsedTimer m_since;
    double m_longest = 0;
    double m_longestCpu = 0;
    double m_cpu = 0;
};

// Runs the event loop until done() holds.
// Waits for done between events, as the window's own event loop would: a spinning wait would
// take a core from the work it waits for.
void waitUntil(const std::function<bool()> &done)
{
    QTimer tick;
    tick.start(2);
    while (!done())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void report(const char *step, std::pair<double, double> stall, double ms)
{
    std::printf("%s: longest stall %.1f ms (GUI thread's own CPU %.1f ms), %.1f ms in all\n", step,
                stall.first, stall.second, ms);
}

void move(QWidget *display, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, display->mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(display, &event);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s preview|load|drag|save PICTURE\n", argv[0]);
        return 2;
    }
    const QString step = QString::fromLocal8Bit(argv[1]);
    const QFileInfo picture(QString::fromLocal8Bit(argv[2]));
    // Settings and kept backgrounds go to a folder of the bench's own.
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    Watchdog watchdog;
    QElapsedTimer clock;

    if (step == QLatin1String("preview")) {
        mirelo::frm_FileSelect dialog;
        dialog.show();
        dialog.Dir1()->setPath(QDir::toNativeSeparators(picture.absolutePath()));
        dialog.File1()->setFileName(picture.fileName());
        QApplication::processEvents();
        watchdog.start();
        clock.start();
        dialog.File1_Click();
        waitUntil([&] { return !dialog.isWorking(); });
        report("preview", watchdog.stop(), clock.nsecsElapsed() / 1e6);
        return dialog.ImagXpress_Preview()->picture().isNull() ? 1 : 0;
    }

    mirelo::Form1 window;
    window.show();
    QApplication::processEvents();
    watchdog.start();
    clock.start();
    window.openPicture(picture.absoluteFilePath());
    waitUntil([&] { return !window.isWorking(); });
    const auto loadStall = watchdog.stop();
    const double loadMs = clock.nsecsElapsed() / 1e6;
    // The display shows the player's screen; the frame a save writes is the 800 × 600 one.
    if (window.Xpress1()->picture().isNull() || window.framedPicture().size() != QSize(800, 600)) {
        std::fprintf(stderr, "%s: %s did not load\n", argv[0], argv[2]);
        return 1;
    }
    if (step == QLatin1String("load")) {
        report("load", loadStall, loadMs);
        return 0;
    }

    if (step == QLatin1String("drag")) {
        window.cboFraming()->setCurrentIndex(window.cboFraming()->findText(QStringLiteral("Fill")));
        waitUntil([&] { return !window.isWorking(); });
        mirelo::ImageBox *display = window.Xpress1();
        QPoint at = display->shownArea().center();
        double longestStep = 0;
        double longestStepCpu = 0;
        watchdog.start();
        clock.start();
        move(display, QEvent::MouseButtonPress, at, Qt::LeftButton);
        for (int i = 0; i < 30; ++i) {
            // Left then right, so that the area always has room to move.
            at += QPoint(i < 15 ? -4 : 4, 0);
            QElapsedTimer one;
            one.start();
            const double cpu = threadMs();
            move(display, QEvent::MouseMove, at, Qt::LeftButton);
            QApplication::processEvents(); // the repaint of the step
            longestStep = std::max(longestStep, one.nsecsElapsed() / 1e6);
            longestStepCpu = std::max(longestStepCpu, threadMs() - cpu);
            // A pointer reports about every 16 ms.
            QElapsedTimer pause;
            pause.start();
            waitUntil([&] { return pause.elapsed() >= 16; });
        }
        move(display, QEvent::MouseButtonRelease, at, Qt::NoButton);
        waitUntil([&] { return !window.isWorking(); });
        report("drag", watchdog.stop(), clock.nsecsElapsed() / 1e6);
        std::printf("drag: longest step %.1f ms (GUI thread's own CPU %.1f ms)\n", longestStep,
                    longestStepCpu);
        return 0;
    }

    if (step == QLatin1String("save")) {
        const QString folder = home.filePath(QStringLiteral("background"));
        QDir().mkpath(folder);
        QTimer::singleShot(0, &window, [&] {
            mirelo::frmSaveImage *dialog = window.saveImageDialog();
            dialog->Dir1()->setPath(QDir::toNativeSeparators(folder));
            watchdog.start();
            clock.start();
            dialog->btnSaveImage()->click();
        });
        window.btnSaveImage_Click();
        waitUntil([&] { return !window.isWorking(); });
        report("save", watchdog.stop(), clock.nsecsElapsed() / 1e6);
        return QDir(folder).entryList(QDir::Files).size() == 12 ? 0 : 1;
    }
    std::fprintf(stderr, "%s: unknown step %s\n", argv[0], argv[1]);
    return 2;
}
