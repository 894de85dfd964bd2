#include "foundgames.h"

#include <QtConcurrent/QtConcurrentRun>

namespace mirelo {

FoundGames::FoundGames(QObject *parent) : QObject(parent)
{
    connect(&m_watcher, &QFutureWatcherBase::finished, this, [this] {
        m_result = m_watcher.future().result();
        m_ready = true;
        emit found();
    });
    search();
}

FoundGames::~FoundGames()
{
    // The search reads only files; it is let finish rather than left holding this object.
    m_watcher.disconnect(this);
    m_future.waitForFinished();
}

void FoundGames::search()
{
    m_ready = false;
    m_future = QtConcurrent::run([] { return game::findInstallations(); });
    m_watcher.setFuture(m_future);
}

} // namespace mirelo
