// Times the main window's "Load Image" the way a user meets it: from "Open" in the open-image
// dialog until the picture is on show at 800 × 600. Prints the milliseconds; run-bench.sh uses it.
#include "dialogs/dirlistbox.h"
#include "dialogs/filelistbox.h"
#include "dialogs/frm_fileselect.h"
#include "dialogs/imagebox.h"
#include "main_window/form1.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

// Waits for done between events, as the window's own event loop would: a spinning wait would
// take a core from the work it waits for.
void waitUntil(const std::function<bool()> &done)
{
    QTimer tick;
    tick.start(2);
    while (!done())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PICTURE\n", argv[0]);
        return 2;
    }
    const QFileInfo picture(QString::fromLocal8Bit(argv[1]));

    mirelo::Form1 window;
    window.show();
    QElapsedTimer sinceOpen;
    // Runs inside the dialog's modal loop, as the user's clicks would.
    QTimer::singleShot(0, &window, [&] {
        mirelo::frm_FileSelect *dialog = window.fileSelectDialog();
        dialog->Dir1()->setPath(QDir::toNativeSeparators(picture.absolutePath()));
        dialog->File1()->setFileName(picture.fileName());
        dialog->File1_Click();
        // A user sees the preview of the file clicked before pressing "Open".
        waitUntil([&] { return !dialog->isWorking(); });
        sinceOpen.start();
        dialog->btn_fileopen_Click();
    });
    window.cmdSHow_Click();
    // The picture is read off the GUI thread; it is on show once the window's work has ended.
    waitUntil([&] { return !window.isWorking(); });
    const qint64 elapsed = sinceOpen.isValid() ? sinceOpen.nsecsElapsed() : -1;

    // The display shows the player's screen; the frame a save writes is the 800 × 600 one.
    if (elapsed < 0 || window.Xpress1()->picture().isNull() ||
        window.framedPicture().size() != QSize(800, 600)) {
        std::fprintf(stderr, "%s: \"Load Image\" did not load %s\n", argv[0], argv[1]);
        return 1;
    }
    std::printf("%.1f\n", double(elapsed) / 1e6);
    return 0;
}
