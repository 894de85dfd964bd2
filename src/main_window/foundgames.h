#pragma once

#include "game/game.h"

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>

namespace mirelo {

// The installations of the game on this machine, looked for on a worker thread: with Wine
// prefixes to search that may take seconds, and the window never waits so long. A newer search
// supersedes an older one, whose result is dropped.
class FoundGames : public QObject
{
    Q_OBJECT

public:
    explicit FoundGames(QObject *parent = nullptr);
    ~FoundGames() override;

    // Looks again: a game may have been installed or moved since the last search.
    void search();
    // Whether the latest search has ended; its result, empty before.
    bool isReady() const { return m_ready; }
    const game::Search &result() const { return m_result; }
    // The latest search, for work on a worker thread to wait for; never waited for on the GUI
    // thread.
    QFuture<game::Search> future() const { return m_future; }

Q_SIGNALS:
    // The latest search has ended.
    void found();

private:
    QFuture<game::Search> m_future;
    QFutureWatcher<game::Search> m_watcher;
    game::Search m_result;
    bool m_ready = false;
};

} // namespace mirelo
