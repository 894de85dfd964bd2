#pragma once

#include "../pixels/pixelmemory.h"
#include "boxshrinker.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>

namespace mirelo::imaging {

// Thrown out of a decoder's row loop once the work of its thread is cancelled (see
// ProgressScope); the load that ran the decoder turns it into ErrorCode::Cancelled.
struct WorkCancelled
{};

// Carries a decoder's rows to a BoxShrinker that works on a thread of its own, so that on a
// machine with two cores or more, inflating or decoding the next rows and averaging the last
// ones overlap. Rows travel in small batches through a few buffers, so the memory stays a few
// hundred rows at most. On one core the rows are shrunk at once, on the decoder's thread.
class ShrinkPipe
{
public:
    // Without overlap (rows that cost nothing to decode, such as uncompressed ones: handing them
    // to another core costs more than it saves) the rows are shrunk at once, as on one core.
    ShrinkPipe(BoxShrinker &shrinker, std::size_t rowBytes, bool overlap = true);
    // Takes what a pipe of rows this long holds from budget, before it is made; false when it
    // does not fit.
    static bool reserve(StreamBudget &budget, std::uint64_t rowBytes);
    ~ShrinkPipe();
    ShrinkPipe(const ShrinkPipe &) = delete;
    ShrinkPipe &operator=(const ShrinkPipe &) = delete;

    // Where the decoder writes the next row; then it calls rowFilled(), which also reports the
    // rows read to the thread's progress and throws WorkCancelled once that is cancelled.
    std::uint8_t *rowToFill();
    void rowFilled();
    // Waits until every filled row has been shrunk. Without it, a pipe drops what it holds.
    void finish();

private:
    static constexpr int kRowsPerBatch = 16;
    static constexpr int kBatches = 4;

    void shrinkBatches();
    void reportRows();
    void handOver();
    std::uint8_t *slot(int batch, int row);

    BoxShrinker &m_shrinker;
    std::size_t m_rowBytes;
    PixelBlock<std::uint8_t> m_buffers;
    int m_rowsInBatch[kBatches] = {};
    int m_filledRows = 0; // of the batch being filled
    long long m_rowsRead = 0;
    long long m_handedOver = 0; // batches
    long long m_shrunk = 0;     // batches
    bool m_stop = false;        // every row is in: shrink what waits, then end
    bool m_abandoned = false;   // the decoder gave up: end now
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::thread m_worker;
};

} // namespace mirelo::imaging
