#include "shrinkpipe.h"

#include "../pixels/pixelmemory.h"
#include "../progress.h"

#include <new>

#include <system_error>

namespace mirelo::imaging {

ShrinkPipe::ShrinkPipe(BoxShrinker &shrinker, std::size_t rowBytes, bool overlap)
    : m_shrinker(shrinker), m_rowBytes(rowBytes)
{
    const bool twoCores = overlap && std::thread::hardware_concurrency() >= 2;
    // Uncleared: the decoder writes each row whole before it is shrunk.
    m_buffers.reset(static_cast<std::uint8_t *>(
            allocatePixelBlock(m_rowBytes * (twoCores ? std::size_t(kRowsPerBatch) * kBatches : 1))));
    if (!m_buffers)
        throw std::bad_alloc();
    if (!twoCores)
        return;
    try {
        m_worker = std::thread([this] { shrinkBatches(); });
    } catch (const std::system_error &) {
        // No thread to be had: the rows are shrunk on the decoder's thread instead.
    }
}

bool ShrinkPipe::reserve(StreamBudget &budget, std::uint64_t rowBytes)
{
    return budget.take({rowBytes, std::uint64_t(kRowsPerBatch) * kBatches});
}

ShrinkPipe::~ShrinkPipe()
{
    if (!m_worker.joinable())
        return;
    {
        const std::lock_guard lock(m_lock);
        m_abandoned = true;
    }
    m_changed.notify_all();
    m_worker.join();
}

std::uint8_t *ShrinkPipe::slot(int batch, int row)
{
    return m_buffers.get() + (std::size_t(batch) * kRowsPerBatch + std::size_t(row)) * m_rowBytes;
}

std::uint8_t *ShrinkPipe::rowToFill()
{
    if (!m_worker.joinable())
        return m_buffers.get();
    if (m_filledRows == 0) {
        // A batch is free again once the shrinking thread is done with it.
        std::unique_lock lock(m_lock);
        m_changed.wait(lock, [this] { return m_handedOver - m_shrunk < kBatches; });
    }
    return slot(int(m_handedOver % kBatches), m_filledRows);
}

void ShrinkPipe::rowFilled()
{
    if (++m_rowsRead % kRowsPerBatch == 0 || m_rowsRead == m_shrinker.sourceSize().height())
        reportRows();
    if (!m_worker.joinable()) {
        m_shrinker.addRow(m_buffers.get());
        return;
    }
    if (++m_filledRows == kRowsPerBatch)
        handOver();
}

void ShrinkPipe::reportRows()
{
    Progress *progress = ProgressScope::current();
    if (!progress)
        return;
    // Checked between batches: a cancelled decode stops within a few rows, and its buffers go
    // with the pipe and the decoder as the exception leaves them.
    if (progress->isCancelled())
        throw WorkCancelled();
    const int rows = m_shrinker.sourceSize().height();
    if (rows > 0)
        progress->report(double(m_rowsRead) / rows);
}

void ShrinkPipe::handOver()
{
    {
        const std::lock_guard lock(m_lock);
        m_rowsInBatch[m_handedOver % kBatches] = m_filledRows;
        ++m_handedOver;
    }
    m_filledRows = 0;
    m_changed.notify_all();
}

void ShrinkPipe::finish()
{
    if (!m_worker.joinable())
        return;
    if (m_filledRows > 0)
        handOver();
    {
        const std::lock_guard lock(m_lock);
        m_stop = true;
    }
    m_changed.notify_all();
    m_worker.join();
}

void ShrinkPipe::shrinkBatches()
{
    for (;;) {
        int batch = 0;
        int rows = 0;
        {
            std::unique_lock lock(m_lock);
            m_changed.wait(lock, [this] { return m_shrunk < m_handedOver || m_stop || m_abandoned; });
            // finish() has every batch shrunk; a decoder that gave up needs none of them.
            if (m_abandoned || m_shrunk == m_handedOver)
                return;
            batch = int(m_shrunk % kBatches);
            rows = m_rowsInBatch[batch];
        }
        for (int row = 0; row < rows; ++row)
            m_shrinker.addRow(slot(batch, row));
        {
            const std::lock_guard lock(m_lock);
            ++m_shrunk;
        }
        m_changed.notify_all();
    }
}

} // namespace mirelo::imaging
