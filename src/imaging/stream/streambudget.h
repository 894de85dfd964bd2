#pragma once

#include <cstdint>
#include <initializer_list>

namespace mirelo::imaging {

// The most one streaming decode holds at once, its library's buffers and ours together (rows,
// a tile, a strip, chunks, the profile, the shrunk picture): as much as the largest file we read
// whole. A picture within our limits needs a small part of it.
inline constexpr std::uint64_t kMaxStreamBytes = 512ULL * 1024 * 1024;

// Counts what one decode holds against kMaxStreamBytes, each buffer before it is made, so that
// a size taken from the file is never trusted with an allocation. Sizes are products of the
// file's numbers, computed without overflow.
class StreamBudget
{
public:
    // Takes the product of factors from what is left; false (and nothing taken) when it does not fit.
    bool take(std::initializer_list<std::uint64_t> factors)
    {
        std::uint64_t bytes = 1;
        for (const std::uint64_t factor : factors) {
            if (factor != 0 && bytes > m_left / factor)
                return false;
            bytes *= factor;
        }
        if (bytes > m_left)
            return false;
        m_left -= bytes;
        return true;
    }
    std::uint64_t left() const { return m_left; }

private:
    std::uint64_t m_left = kMaxStreamBytes;
};

} // namespace mirelo::imaging
