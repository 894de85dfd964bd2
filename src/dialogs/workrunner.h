#pragma once

#include "imaging/progress.h"

#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <functional>
#include <memory>

class QProgressBar;
class QPushButton;

namespace mirelo {

// Runs a window's long work (reading, framing and writing pictures) on a worker thread of Qt
// Concurrent, so that the window keeps answering; the GUI thread only starts the work and shows
// its result. One piece of work counts at a time: a newer one supersedes it, and cancelling drops
// it; either way the older work is told to stop (see imaging::ProgressScope) and its result is
// never shown. While work runs the pointer is busy, and from 300 ms on the window's progress bar
// shows (and its Cancel button, for work that may be cancelled); the result, an error included,
// goes to the continuation on the GUI thread when the work ends.
class WorkRunner : public QObject
{
    Q_OBJECT

public:
    enum class Cancel { Allowed, NotAllowed };

    explicit WorkRunner(QObject *parent = nullptr);
    ~WorkRunner() override;

    // The indicators shown while work runs; either may be null. The button cancels the work.
    void setIndicators(QProgressBar *progress, QPushButton *cancel);

    // Starts work(progress) on a worker thread, superseding any work that runs; then(result)
    // follows on this object's thread once it ends, unless it was superseded or cancelled first.
    // Work that may not be cancelled (a save) is not superseded either: while it runs, nothing
    // starts and this returns false.
    template<typename T>
    bool start(std::function<T(imaging::Progress &)> work, std::function<void(T)> then,
               Cancel cancel = Cancel::Allowed);

    bool isBusy() const { return m_busy; }
    // Whether the work that runs now may be cancelled.
    bool isCancellable() const { return m_busy && m_cancellable; }
    // Drops the work that runs, when it may be cancelled: it stops, and its result never shows.
    void cancel();

Q_SIGNALS:
    void busyChanged(bool busy);

private:
    quint64 begin(const std::shared_ptr<imaging::Progress> &progress, Cancel cancel);
    void end();
    void showIndicators();
    void showProgress();

    quint64 m_generation = 0;
    std::shared_ptr<imaging::Progress> m_progress;
    bool m_busy = false;
    bool m_cancellable = false;
    QTimer m_reveal;
    QTimer m_follow;
    QPointer<QProgressBar> m_bar;
    QPointer<QPushButton> m_cancel;
};

template<typename T>
bool WorkRunner::start(std::function<T(imaging::Progress &)> work, std::function<void(T)> then, Cancel cancel)
{
    if (m_busy && !m_cancellable)
        return false;
    auto progress = std::make_shared<imaging::Progress>();
    const quint64 generation = begin(progress, cancel);
    auto *watcher = new QFutureWatcher<T>(this);
    connect(watcher, &QFutureWatcherBase::finished, this,
            [this, watcher, generation, then = std::move(then)] {
                // The watcher holds the result; dropping it frees what superseded work made.
                watcher->deleteLater();
                if (generation != m_generation)
                    return;
                T result = watcher->future().takeResult();
                end();
                then(std::move(result));
            });
    watcher->setFuture(QtConcurrent::run([progress, work = std::move(work)] {
        const imaging::ProgressScope scope(*progress);
        return work(*progress);
    }));
    return true;
}

} // namespace mirelo
