/*
 * Runs one piece of background work at a time for a window. begin() bumps a generation counter and
 * sets the busy cursor. start()'s continuation compares the generation it captured with the
 * current one, so only the latest work reaches end() and its result handler. A single-shot timer
 * reveals the bar and the Cancel button after 300 ms, and a repeating timer then polls the shared
 * Progress every 50 ms. cancel() and the destructor tell that Progress to stop. end() hides the
 * indicators and restores the cursor once.
 */
#include "workrunner.h"

#include <QApplication>
#include <QProgressBar>
#include <QPushButton>

namespace mirelo {

namespace {

// Work that ends sooner shows no indicator at all, which would only flicker.
constexpr int kRevealAfterMs = 300;
constexpr int kFollowEveryMs = 50;

} // namespace

WorkRunner::WorkRunner(QObject *parent) : QObject(parent)
{
    m_reveal.setSingleShot(true);
    m_reveal.setInterval(kRevealAfterMs);
    connect(&m_reveal, &QTimer::timeout, this, &WorkRunner::showIndicators);
    m_follow.setInterval(kFollowEveryMs);
    connect(&m_follow, &QTimer::timeout, this, &WorkRunner::showProgress);
}

WorkRunner::~WorkRunner()
{
    // Whatever still runs finishes into nothing: its watcher goes with us.
    if (m_progress && m_cancellable)
        m_progress->cancel();
    if (m_busy)
        QApplication::restoreOverrideCursor();
}

void WorkRunner::setIndicators(QProgressBar *progress, QPushButton *cancel)
{
    m_bar = progress;
    m_cancel = cancel;
    if (m_bar)
        m_bar->hide();
    if (m_cancel) {
        m_cancel->hide();
        connect(m_cancel, &QPushButton::clicked, this, &WorkRunner::cancel);
    }
}

quint64 WorkRunner::begin(const std::shared_ptr<imaging::Progress> &progress, Cancel cancel)
{
    // Older work is told to stop only when it may be cancelled; start() refuses to begin over work
    // that may not.
    if (m_progress && m_cancellable)
        m_progress->cancel();
    m_progress = progress;
    m_cancellable = cancel == Cancel::Allowed;
    // The cursor is pushed once per busy spell and end() pops it once, keeping Qt's override stack
    // balanced.
    if (!m_busy) {
        m_busy = true;
        QApplication::setOverrideCursor(Qt::BusyCursor);
        m_reveal.start();
        emit busyChanged(true);
    }
    return ++m_generation;
}

void WorkRunner::cancel()
{
    if (!isCancellable())
        return;
    m_progress->cancel();
    // With the generation moved on, the cancelled work's finished handler returns without taking
    // its result.
    ++m_generation;
    end();
}

void WorkRunner::end()
{
    m_progress.reset();
    m_reveal.stop();
    m_follow.stop();
    if (m_bar)
        m_bar->hide();
    if (m_cancel)
        m_cancel->hide();
    if (!m_busy)
        return;
    m_busy = false;
    QApplication::restoreOverrideCursor();
    emit busyChanged(false);
}

void WorkRunner::showIndicators()
{
    if (!m_busy)
        return;
    showProgress();
    if (m_bar)
        m_bar->show();
    if (m_cancel && m_cancellable)
        m_cancel->show();
    m_follow.start();
}

void WorkRunner::showProgress()
{
    if (!m_bar || !m_progress)
        return;
    const double done = m_progress->done();
    // A negative fraction means progress is unknown, and a range of 0 to 0 shows a busy bar; 0.4
    // becomes 400 of 1000.
    if (done < 0) {
        m_bar->setRange(0, 0);
    } else {
        m_bar->setRange(0, 1000);
        m_bar->setValue(int(done * 1000));
    }
}

} // namespace mirelo
