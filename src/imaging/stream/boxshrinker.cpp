/*
 * Shrinks a picture streamed row by row by averaging areas. Each source row's columns are summed
 * into target columns by precomputed runs. The row is then split between an accumulator for the
 * current target row and one for the next, by precomputed row spans. When no later source row
 * reaches a target row, its sums become 16-bit samples, kept for takePixels or handed to the sink
 * set by sendRowsTo. reserve charges a budget for these buffers beforehand, and boxShrinkSize
 * picks the intermediate size.
 */
#include "boxshrinker.h"

#include "../pixels/pixelmemory.h"

#include <algorithm>
#include <cmath>

namespace mirelo::imaging {

// The target is bounded to the source, so the shrinker never enlarges and a source pixel never
// spans more than two target pixels. The row of sums has one extra pixel for the part of a split
// column that falls past the last full target column.
BoxShrinker::BoxShrinker(QSize source, QSize target, int channels, int bits, bool keepAlpha)
    : m_source(source), m_target(target.boundedTo(source)), m_channels(channels), m_bits(bits),
      m_alpha(keepAlpha && (channels == 2 || channels == 4)),
      m_columns(runs(spans(source.width(), m_target.width()), m_target.width())),
      m_rows(spans(source.height(), m_target.height())),
      m_rowSums(std::size_t(m_target.width() + 1) * std::size_t(channels)),
      m_current(std::size_t(m_target.width()) * std::size_t(channels)), m_next(m_current.size())
{
    const double area =
            double(source.width()) * source.height() / (double(m_target.width()) * m_target.height());
    // Multiplying a target pixel's sum by 1/area gives the mean; for 8-bit samples 257 also maps
    // 255 to 65535. A shrink from 1000x1000 to 300x300 has an area of about 11.11 source pixels
    // per target pixel.
    m_scale = float((bits == 8 ? 257.0 : 1.0) / area);
}

void BoxShrinker::sendRowsTo(ShrunkRowSink sink)
{
    m_sink = std::move(sink);
}

QSize boxShrinkSize(QSize source, QSize atLeast)
{
    if (source.isEmpty() || atLeast.isEmpty())
        return atLeast;
    constexpr double kLanczosRoom = 1.25;
    const double factor = std::min(double(source.width()) / (kLanczosRoom * atLeast.width()),
                                   double(source.height()) / (kLanczosRoom * atLeast.height()));
    // For a 4000x3000 source and at least 400x300, the factor is min(4000/500, 3000/375) = 8,
    // giving 500x375. Below a whole factor of 3, atLeast itself is returned.
    const int whole = int(std::floor(factor));
    if (whole < 3)
        return atLeast;
    // Rounding up keeps shrunk times whole at least as large as the source.
    const QSize shrunk((source.width() + whole - 1) / whole, (source.height() + whole - 1) / whole);
    return shrunk.expandedTo(atLeast);
}

bool BoxShrinker::reserve(StreamBudget &budget, QSize source, QSize target, int channels)
{
    target = target.boundedTo(source);
    // These inputs fail before anything is taken from the budget.
    if (source.isEmpty() || target.isEmpty() || channels < 1 || channels > 4)
        return false;
    const auto width = std::uint64_t(target.width());
    const auto height = std::uint64_t(target.height());
    // The result, the spans of every source row and column (those of the columns only while
    // the runs are made), the runs, and three rows of sums.
    return budget.take({width, height, 4, sizeof(std::uint16_t)}) &&
           budget.take({std::uint64_t(source.height()), sizeof(Span)}) &&
           budget.take({std::uint64_t(source.width()), sizeof(Span)}) && budget.take({width, sizeof(Run)}) &&
           budget.take({width + 1, 3, std::uint64_t(channels), sizeof(float)});
}

// Source pixel i covers [i * to, (i + 1) * to) and target pixel j covers [j * from, (j + 1) * from),
// in whole units, so the shares come out exact whatever the two sizes.
std::vector<BoxShrinker::Span> BoxShrinker::spans(int from, int to)
{
    std::vector<Span> result(std::size_t(std::max(from, 0)));
    for (int i = 0; i < from; ++i) {
        const qint64 start = qint64(i) * to;
        const qint64 end = start + to;
        Span &span = result[std::size_t(i)];
        span.target = int(start / from);
        const qint64 border = qint64(span.target + 1) * from;
        // Shrinking 5 columns to 3: pixel 1 covers [3, 6) and target 0 ends at 5, so 2/3 of it
        // goes to target 0 and 1/3 to target 1. Pixels that end inside their target keep the
        // default share.
        if (end > border)
            span.share = float(double(border - start) / double(to));
    }
    return result;
}

std::vector<BoxShrinker::Run> BoxShrinker::runs(const std::vector<Span> &columns, int targets)
{
    std::vector<Run> result(std::size_t(std::max(targets, 0)));
    // Walking backwards, the last write of first leaves the lowest column of each target. A split
    // column is the highest column of its target, so it is met first and resets whole: in a run,
    // whole columns start at first and the split column, if any, follows them.
    for (std::size_t x = columns.size(); x-- > 0;) {
        Run &run = result[std::size_t(columns[x].target)];
        run.first = int(x);
        if (columns[x].share < 1.0f) {
            run.whole = 0;
            run.share = columns[x].share;
        } else {
            ++run.whole;
        }
    }
    return result;
}

// Whole pixels are summed as integers (65535 samples of 16 bits still fit in 32), shared ones
// split by their shares.
template<typename Sample, int Channels>
void BoxShrinker::sumColumns(const Sample *row)
{
    std::fill(m_rowSums.begin(), m_rowSums.end(), 0.0f);
    float *into = m_rowSums.data();
    for (const Run &run : m_columns) {
        const Sample *pixel = row + std::size_t(run.first) * Channels;
        std::uint32_t whole[Channels] = {};
        for (int i = 0; i < run.whole; ++i, pixel += Channels) {
            for (int c = 0; c < Channels; ++c)
                whole[c] += pixel[c];
        }
        for (int c = 0; c < Channels; ++c)
            into[c] += float(whole[c]);
        // After the loop, pixel points at the split column; its remainder goes into the next
        // target column's sums.
        if (run.share < 1.0f) {
            for (int c = 0; c < Channels; ++c) {
                const float value = float(pixel[c]);
                into[c] += run.share * value;
                into[Channels + c] += (1.0f - run.share) * value;
            }
        }
        into += Channels;
    }
}

// With alpha, each colour counts by its pixel's alpha, as a Lanczos resize weighs it: a fully
// transparent pixel's colour, which nobody sees, must not tint its visible neighbours.
template<typename Sample, int Channels>
void BoxShrinker::sumColumnsByAlpha(const Sample *row)
{
    constexpr int alpha = Channels - 1;
    std::fill(m_rowSums.begin(), m_rowSums.end(), 0.0f);
    float *into = m_rowSums.data();
    const auto add = [](float *to, const Sample *pixel, float share) {
        // Each colour is added times its alpha, and the alpha slot collects the total weight that
        // finishTargetRow divides by.
        const float weight = share * float(pixel[alpha]);
        for (int c = 0; c < alpha; ++c)
            to[c] += weight * float(pixel[c]);
        to[alpha] += weight;
    };
    for (const Run &run : m_columns) {
        const Sample *pixel = row + std::size_t(run.first) * Channels;
        for (int i = 0; i < run.whole; ++i, pixel += Channels)
            add(into, pixel, 1.0f);
        if (run.share < 1.0f) {
            add(into, pixel, run.share);
            add(into + Channels, pixel, 1.0f - run.share);
        }
        into += Channels;
    }
}

void BoxShrinker::addRow(const void *samples)
{
    // Once the shrinker reports complete, further rows are ignored.
    if (isComplete())
        return;
    // Sample type follows m_bits: 8 selects bytes, any other value 16-bit samples.
    const auto sum = [&](auto sample) {
        using Sample = decltype(sample);
        const auto *row = static_cast<const Sample *>(samples);
        switch (m_channels) {
        case 1:
            sumColumns<Sample, 1>(row);
            break;
        case 2:
            if (m_alpha)
                sumColumnsByAlpha<Sample, 2>(row);
            else
                sumColumns<Sample, 2>(row);
            break;
        case 3:
            sumColumns<Sample, 3>(row);
            break;
        default:
            if (m_alpha)
                sumColumnsByAlpha<Sample, 4>(row);
            else
                sumColumns<Sample, 4>(row);
            break;
        }
    };
    if (m_bits == 8)
        sum(std::uint8_t());
    else
        sum(std::uint16_t());

    const Span span = m_rows[std::size_t(m_rowsAdded)];
    const std::size_t count = m_current.size();
    const float *sums = m_rowSums.data();
    float *current = m_current.data();
    float *next = m_next.data();
    // Vertically the same split as for columns: a row straddling two target rows gives its share
    // to the current accumulator and the rest to the next.
    if (span.share == 1.0f) {
        for (std::size_t i = 0; i < count; ++i)
            current[i] += sums[i];
    } else {
        const float rest = 1.0f - span.share;
        for (std::size_t i = 0; i < count; ++i) {
            current[i] += span.share * sums[i];
            next[i] += rest * sums[i];
        }
    }
    ++m_rowsAdded;
    // A target row is done when no later source row reaches into it.
    const bool last = m_rowsAdded == m_source.height();
    // On the last source row, the check stops before indexing past m_rows. After finishing, the
    // next accumulator, already holding any straddling row's remainder, becomes current.
    if (last || m_rows[std::size_t(m_rowsAdded)].target != span.target) {
        finishTargetRow(span.target);
        m_current.swap(m_next);
        std::fill(m_next.begin(), m_next.end(), 0.0f);
    }
}

void BoxShrinker::finishTargetRow(int targetRow)
{
    const int out = resultChannels();
    const auto mean = [this](float sum) {
        return std::uint16_t(std::clamp(sum * m_scale + 0.5f, 0.0f, 65535.0f));
    };
    const std::size_t rowSamples = std::size_t(m_target.width()) * std::size_t(out);
    std::uint16_t *pixel = nullptr;
    // With a sink, one row buffer is reused for every target row, so the sink must copy what it
    // keeps before returning.
    if (m_sink) {
        m_sinkRow.resize(rowSamples);
        pixel = m_sinkRow.data();
    } else {
        // Made at the first row: a shrinker whose rows go to a sink never holds the result.
        if (m_pixels.empty()) {
            m_pixels.resize(rowSamples * std::size_t(m_target.height()));
            adviseLargePages(m_pixels.data(), m_pixels.size() * sizeof(std::uint16_t));
        }
        pixel = m_pixels.data() + std::size_t(targetRow) * rowSamples;
    }
    std::uint16_t *const first = pixel;
    const float *sums = m_current.data();
    const float toSixteenBits = m_bits == 8 ? 257.0f : 1.0f;
    for (int x = 0; x < m_target.width(); ++x, pixel += out, sums += m_channels) {
        const bool grey = m_channels <= 2;
        if (m_alpha) {
            // Colours were summed times alpha; divided by the alpha they add up to, they are
            // the colour of what shows. Where nothing shows, the colour is black.
            const float weight = sums[m_channels - 1];
            // Two 8-bit pixels, alphas 255 and 0, colours 100 and 200: weight 255, colour
            // 100*255*257/255 = 25700, and with an area of 2 the alpha is 255*128.5 + 0.5, stored
            // as 32768.
            const float toColour = weight > 0.0f ? toSixteenBits / weight : 0.0f;
            const auto colour = [&](float sum) {
                return std::uint16_t(std::clamp(sum * toColour + 0.5f, 0.0f, 65535.0f));
            };
            pixel[0] = colour(sums[0]);
            pixel[1] = grey ? pixel[0] : colour(sums[1]);
            pixel[2] = grey ? pixel[0] : colour(sums[2]);
            pixel[3] = mean(weight);
            continue;
        }
        pixel[0] = mean(sums[0]);
        pixel[1] = grey ? pixel[0] : mean(sums[1]);
        pixel[2] = grey ? pixel[0] : mean(sums[2]);
    }
    if (m_sink)
        m_sink(targetRow, first);
}

// Empty when the rows went to a sink or no target row has finished yet.
Samples BoxShrinker::takePixels()
{
    return std::move(m_pixels);
}

} // namespace mirelo::imaging
