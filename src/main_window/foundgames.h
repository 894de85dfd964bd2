#pragma once

#include "game/game.h"

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>

#include <atomic>
#include <memory>

namespace mirelo {

// The installations of the game on this machine, looked for on a worker thread: with Wine
// prefixes to search that may take seconds, and the window never waits so long. One search runs
// at a time: one asked for while it runs is made right after it, by the same task, and only the
// latest one's result is published.
class FoundGames : public QObject
{
    Q_OBJECT

public:
    explicit FoundGames(QObject *parent = nullptr);
    ~FoundGames() override;

    // Looks again: a game may have been installed or moved since the last search.
    void search();
    // Whether the latest search has ended; the result of the last one that ended, empty before.
    bool isReady() const { return m_ready; }
    const game::Search &result() const { return m_result; }
    // The search running, for work on a worker thread to wait for; never waited for on the GUI
    // thread.
    QFuture<game::Search> future() const { return m_future; }

Q_SIGNALS:
    // The latest search has ended.
    void found();

private:
    void start();
    void searchEnded();

    QFuture<game::Search> m_future;
    QFutureWatcher<game::Search> m_watcher;
    // Set by a search asked for while one runs; the running task looks again when it finds it set.
    std::shared_ptr<std::atomic_bool> m_again = std::make_shared<std::atomic_bool>(false);
    game::Search m_result;
    bool m_ready = false;
};

} // namespace mirelo
