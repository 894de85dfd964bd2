/*
 * Keeps progress as whole thousandths in an atomic, and a per-thread pointer to the innermost live
 * scope's Progress, which each ProgressScope sets and then restores.
 */
#include "progress.h"

#include <algorithm>
#include <cmath>

namespace mirelo::imaging {

namespace {

thread_local Progress *currentProgress = nullptr;

} // namespace

void Progress::report(double done) noexcept
{
    // Any negative value stores -1000, meaning unknown; values above 1 clamp to 1000, so 0.4567
    // stores 457.
    m_permille.store(done < 0 ? -1000 : int(std::lround(std::min(done, 1.0) * 1000.0)),
                     std::memory_order_relaxed);
}

ProgressScope::ProgressScope(Progress &progress) : m_outer(currentProgress)
{
    currentProgress = &progress;
}

ProgressScope::~ProgressScope()
{
    currentProgress = m_outer;
}

Progress *ProgressScope::current() noexcept
{
    return currentProgress;
}

} // namespace mirelo::imaging
