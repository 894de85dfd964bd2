#pragma once

#include <atomic>

namespace mirelo::imaging {

// How far a long piece of imaging work has come, and the wish to stop it: shared between the
// thread that asked for the work and the thread doing it, so every member is safe from both.
class Progress
{
public:
    // The part done, from 0 to 1; negative while the work cannot tell.
    double done() const noexcept { return m_permille.load(std::memory_order_relaxed) / 1000.0; }
    void report(double done) noexcept;

    void cancel() noexcept { m_cancelled.store(true, std::memory_order_relaxed); }
    bool isCancelled() const noexcept { return m_cancelled.load(std::memory_order_relaxed); }

private:
    std::atomic<int> m_permille{-1000};
    std::atomic<bool> m_cancelled{false};
};

// While one lives, the imaging work of its thread reports to progress: the decoders tell how many
// of the picture's rows they have read, and once progress is cancelled they stop between batches
// of rows, free what they hold and fail with ErrorCode::Cancelled. Work in other threads is not
// affected. Scopes nest; the innermost counts.
class ProgressScope
{
public:
    explicit ProgressScope(Progress &progress);
    ~ProgressScope();
    ProgressScope(const ProgressScope &) = delete;
    ProgressScope &operator=(const ProgressScope &) = delete;

    // The progress of the work of the calling thread; null outside every scope.
    static Progress *current() noexcept;

private:
    Progress *m_outer;
};

} // namespace mirelo::imaging
