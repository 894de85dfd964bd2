#include "foundgames.h"

#include <QtConcurrent/QtConcurrentRun>

namespace mirelo {

FoundGames::FoundGames(QObject *parent) : QObject(parent)
{
    connect(&m_watcher, &QFutureWatcherBase::finished, this, &FoundGames::searchEnded);
    start();
}

FoundGames::~FoundGames()
{
    // The search reads only files; it is let finish rather than left holding this object.
    m_watcher.disconnect(this);
    m_again->store(false);
    m_future.waitForFinished();
}

void FoundGames::search()
{
    // Two searches of the same folders at once would only slow each other down.
    if (!m_ready && !m_future.isFinished())
        m_again->store(true);
    else
        start();
}

void FoundGames::start()
{
    m_ready = false;
    m_again->store(false);
    // The search asked for meanwhile is made by the same task, so that work waiting for the
    // future gets the latest result; the task is never left waiting for the GUI thread.
    m_future = QtConcurrent::run([again = m_again] {
        game::Search found = game::findInstallations();
        while (again->exchange(false))
            found = game::findInstallations();
        return found;
    });
    m_watcher.setFuture(m_future);
}

void FoundGames::searchEnded()
{
    // Asked for after the task last looked: made now.
    if (m_again->load()) {
        start();
        return;
    }
    m_result = m_future.result();
    m_ready = true;
    emit found();
}

} // namespace mirelo
