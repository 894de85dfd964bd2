#pragma once

#include "streambudget.h"

#include <QSize>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace mirelo::imaging {

// Leaves new elements uninitialised: the shrunk picture is written once, row by row, and
// clearing it first would touch every page of it before there is anything to write.
template<typename T>
struct UninitialisedAllocator : std::allocator<T>
{
    template<typename U>
    struct rebind
    {
        using other = UninitialisedAllocator<U>;
    };
    UninitialisedAllocator() = default;
    template<typename U>
    UninitialisedAllocator(const UninitialisedAllocator<U> &) noexcept
    {}
    template<typename U>
    void construct(U *at) noexcept
    {
        ::new (static_cast<void *>(at)) U;
    }
    template<typename U, typename... Args>
    void construct(U *at, Args &&...args)
    {
        ::new (static_cast<void *>(at)) U(std::forward<Args>(args)...);
    }
};

using Samples = std::vector<std::uint16_t, UninitialisedAllocator<std::uint16_t>>;

// Takes each row of a shrunk picture as it is finished: its index, then its samples (16 bits,
// resultChannels() a pixel). Called on whichever thread adds the rows.
using ShrunkRowSink = std::function<void(int row, const std::uint16_t *samples)>;

// Where a box shrink of a source picture should stop when at least atLeast is wanted (callers
// ask for 1.6 times the frame they will cut): the source divided by the largest whole factor
// that keeps it 1.25 times atLeast both ways. The Lanczos step after it then has a factor of
// two or more to work with, and strokes two or three pixels wide come through as sharp as a
// Lanczos resize of every pixel draws them; stopped closer to the frame, the box's blur shows.
// atLeast itself when no factor of three fits: stopped at half a picture of a few megapixels, the
// box would keep four times the memory asked for, for a gain only fine strokes show.
QSize boxShrinkSize(QSize source, QSize atLeast);

// Averages the rows of a picture, in the order a decoder hands them over, down to a smaller
// size: each new pixel is the mean of the old ones its area covers, a pixel on the border of
// two areas shared between them by the part that lies in each. Only a few rows of sums are held,
// so a picture of any height passes through in little memory and the whole picture never exists.
// Colours are weighed by their alpha, so that what is transparent does not tint what shows.
class BoxShrinker
{
public:
    // Source rows hold channels samples a pixel (1 grey, 2 grey and alpha, 3 RGB, 4 RGBA) of 8 or
    // 16 bits; keepAlpha drops a fourth or second channel that the picture does not really have.
    BoxShrinker(QSize source, QSize target, int channels, int bits, bool keepAlpha);
    // Takes what a shrinker of these sizes holds from budget, before a decoder makes one with
    // sizes from a file; false when it does not fit.
    static bool reserve(StreamBudget &budget, QSize source, QSize target, int channels);

    QSize sourceSize() const { return m_source; }
    QSize targetSize() const { return m_target; }
    // Samples a pixel in the result: 3 (RGB) or 4 (RGBA).
    int resultChannels() const { return m_alpha ? 4 : 3; }
    // Samples of one source row.
    int rowSamples() const { return m_source.width() * m_channels; }

    // The next source row, top to bottom.
    void addRow(const void *samples);
    bool isComplete() const { return m_rowsAdded == m_source.height(); }
    // The result, rows top to bottom, 16-bit samples; empty when the rows went to a sink.
    Samples takePixels();
    // Hands each finished row to sink rather than keeping the result, which then never exists
    // here: where the rows end up in another picture, they are written once, not copied. Set
    // before the first row.
    void sendRowsTo(ShrunkRowSink sink);

private:
    // Where one source column or row goes: wholly into one target pixel, or split at a border
    // between it and the next.
    struct Span
    {
        int target = 0;
        float share = 1.0f; // of the source pixel that lies in target; the rest goes to target + 1
    };
    // The source columns of one target column: whole ones, then at most one it shares with
    // the next target column.
    struct Run
    {
        int first = 0;
        int whole = 0;
        float share = 1.0f; // of the pixel after the whole ones; 1 when there is none to share
    };
    static std::vector<Span> spans(int from, int to);
    static std::vector<Run> runs(const std::vector<Span> &columns, int targets);
    template<typename Sample, int Channels>
    void sumColumns(const Sample *row);
    template<typename Sample, int Channels>
    void sumColumnsByAlpha(const Sample *row);
    void finishTargetRow(int targetRow);

    QSize m_source;
    QSize m_target;
    int m_channels;
    int m_bits;
    bool m_alpha;
    std::vector<Run> m_columns;
    std::vector<Span> m_rows;
    std::vector<float> m_rowSums; // the current source row, summed across
    std::vector<float> m_current; // sums of the target row being filled
    std::vector<float> m_next;    // what the current source rows give the row after it
    Samples m_pixels;
    ShrunkRowSink m_sink;
    std::vector<std::uint16_t> m_sinkRow;
    int m_rowsAdded = 0;
    float m_scale = 1.0f; // from a sum of source samples to a 16-bit mean
};

} // namespace mirelo::imaging
