#include "lanczos.h"

#include "../picture_p.h"
#include "pixelmemory.h"
#include "resamplebands.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <exception>
#include <memory>
#include <numbers>
#include <system_error>
#include <thread>
#include <vector>

namespace mirelo::imaging {

namespace {

constexpr double kLobes = 3.0;

double lanczos(double x)
{
    if (x == 0.0)
        return 1.0;
    if (std::abs(x) >= kLobes)
        return 0.0;
    const double px = std::numbers::pi * x;
    return kLobes * std::sin(px) * std::sin(px / kLobes) / (px * px);
}

// The source pixels each target pixel of one direction is made of, and their weights.
struct Taps
{
    std::vector<int> first; // source index of each target pixel's first tap
    std::vector<int> count;
    std::vector<float> weights;     // count[i] weights for target pixel i, one after the other
    std::vector<std::size_t> start; // where target pixel i's weights begin
    int most = 0;                   // the largest count
};

// Target pixel i is centred at (i + 0.5) / factor on the source; each source pixel j within the
// support weighs by the filter at its centre's distance, scaled when shrinking so that the
// filter spans as many source pixels as it takes to make one target pixel. Taps beyond the
// source are left out and the rest normalised, as the library does at an edge.
Taps taps(int sourceLength, int targetLength)
{
    Taps result;
    const double factor = double(targetLength) / double(sourceLength);
    const double scale = std::max(1.0 / factor, 1.0);
    const double support = kLobes * scale;
    result.first.resize(std::size_t(targetLength));
    result.count.resize(std::size_t(targetLength));
    result.start.resize(std::size_t(targetLength));
    std::vector<double> weights;
    for (int i = 0; i < targetLength; ++i) {
        const double centre = (double(i) + 0.5) / factor;
        const int from = std::max(int(centre - support + 0.5), 0);
        const int to = std::min(int(centre + support + 0.5), sourceLength);
        weights.clear();
        double total = 0.0;
        for (int j = from; j < to; ++j) {
            const double weight = lanczos((double(j) + 0.5 - centre) / scale);
            weights.push_back(weight);
            total += weight;
        }
        // A support of three pixels or more always reaches a source pixel: from < to.
        result.first[std::size_t(i)] = from;
        result.count[std::size_t(i)] = int(weights.size());
        result.start[std::size_t(i)] = result.weights.size();
        for (const double weight : weights)
            result.weights.push_back(float(total != 0.0 ? weight / total : weight));
        result.most = std::max(result.most, int(weights.size()));
    }
    return result;
}

// One pixel on its way through the filter: red, green and blue weighed by alpha, then alpha
// (1 for a picture without). Four floats, so that the compiler keeps a pixel in one register.
struct Pixel
{
    float value[4];
};

// A view of a picture of the library's for one thread: the library's own calls share one view
// per picture among the threads of its OpenMP pool and are not to be made from threads of ours.
class View
{
public:
    explicit View(const Magick::Image &image)
        : m_view(MagickLib::OpenCacheView(const_cast<MagickLib::Image *>(image.constImage())))
    {
        if (!m_view)
            throw std::bad_alloc();
    }
    ~View() { MagickLib::CloseCacheView(m_view); }
    View(const View &) = delete;
    View &operator=(const View &) = delete;

    const Magick::PixelPacket *row(int x, int y, int width)
    {
        const Magick::PixelPacket *pixels = MagickLib::AcquireCacheViewPixels(
                m_view, x, y, static_cast<unsigned long>(width), 1, &m_exception.info);
        if (!pixels)
            throw std::bad_alloc();
        return pixels;
    }
    Magick::PixelPacket *rowToWrite(int y, int width)
    {
        Magick::PixelPacket *pixels = MagickLib::SetCacheViewPixels(
                m_view, 0, y, static_cast<unsigned long>(width), 1, &m_exception.info);
        if (!pixels)
            throw std::bad_alloc();
        return pixels;
    }
    void sync()
    {
        if (!MagickLib::SyncCacheViewPixels(m_view, &m_exception.info))
            throw std::bad_alloc();
    }

private:
    struct Exception
    {
        Exception() { MagickLib::GetExceptionInfo(&info); }
        ~Exception() { MagickLib::DestroyExceptionInfo(&info); }
        MagickLib::ExceptionInfo info;
    };
    MagickLib::ViewInfo *m_view;
    Exception m_exception;
};

struct Filter
{
    Taps across;
    Taps down;
    QRect area;
    QSize target;
    bool alpha = false;
};

// Target rows [from, to): the vertical pass first, on whole rows of the area (long loops the
// compiler vectorises), then the horizontal one on the row it leaves.
void filterRows(const Filter &filter, const Magick::Image &image, Magick::Image &result, int from, int to)
{
    const Taps &down = filter.down;
    const Taps &across = filter.across;
    const QRect &area = filter.area;
    const bool alpha = filter.alpha;
    const std::size_t sourceWidth = std::size_t(area.width());
    View source(image);
    View target(result);

    // The last down.most rows of the area as pixels; row r lives in slot r % ringRows.
    const int ringRows = down.most;
    const std::size_t ringPixels = sourceWidth * std::size_t(ringRows);
    const auto ring = std::make_unique_for_overwrite<Pixel[]>(ringPixels); // each row read before use
    prefault(ring.get(), ringPixels * sizeof(Pixel));
    int nextRow = down.first[std::size_t(from)]; // of the area: the first not read yet
    constexpr float kToUnit = 1.0f / float(MaxRGB);
    const auto read = [&](int row) {
        const Magick::PixelPacket *pixels = source.row(area.left(), area.top() + row, area.width());
        Pixel *to = ring.get() + std::size_t(row % ringRows) * sourceWidth;
        for (std::size_t x = 0; x < sourceWidth; ++x) {
            const Magick::PixelPacket &p = pixels[x];
            const float weight = alpha ? float(MaxRGB - p.opacity) * kToUnit : 1.0f;
            to[x] = {{float(p.red) * kToUnit * weight, float(p.green) * kToUnit * weight,
                      float(p.blue) * kToUnit * weight, weight}};
        }
    };

    std::vector<Pixel> column(sourceWidth); // the target row, filtered down but not yet across
    const auto toQuantum = [](float value) {
        return Magick::Quantum(std::clamp(value, 0.0f, 1.0f) * float(MaxRGB) + 0.5f);
    };
    const int width = filter.target.width();
    for (int y = from; y < to; ++y) {
        const int first = down.first[std::size_t(y)];
        const int count = down.count[std::size_t(y)];
        while (nextRow < first + count)
            read(nextRow++);
        const float *weights = down.weights.data() + down.start[std::size_t(y)];
        float *__restrict sums = column.front().value;
        std::fill(sums, sums + 4 * sourceWidth, 0.0f);
        for (int k = 0; k < count; ++k) {
            const float *__restrict row = ring[std::size_t((first + k) % ringRows) * sourceWidth].value;
            const float weight = weights[k];
            for (std::size_t i = 0; i < 4 * sourceWidth; ++i)
                sums[i] += weight * row[i];
        }
        // Kept within what a pixel can hold between the passes, as the library's resize keeps
        // its intermediate picture: the ringing of one pass then does not feed the next.
        for (std::size_t i = 0; i < 4 * sourceWidth; ++i)
            sums[i] = std::clamp(sums[i], 0.0f, 1.0f);
        Magick::PixelPacket *out = target.rowToWrite(y, width);
        for (int x = 0; x < width; ++x) {
            const float *tapWeights = across.weights.data() + across.start[std::size_t(x)];
            const Pixel *pixelsFrom = column.data() + across.first[std::size_t(x)];
            float sum[4] = {};
            for (int k = 0; k < across.count[std::size_t(x)]; ++k) {
                const float weight = tapWeights[k];
                const float *pixel = pixelsFrom[k].value;
                sum[0] += weight * pixel[0];
                sum[1] += weight * pixel[1];
                sum[2] += weight * pixel[2];
                sum[3] += weight * pixel[3];
            }
            // Colours were weighed by alpha; divided by the alpha they add up to, they are the
            // colour of what shows.
            const float toColour = alpha ? (sum[3] > 0.0f ? 1.0f / sum[3] : 0.0f) : 1.0f;
            out[x].red = toQuantum(sum[0] * toColour);
            out[x].green = toQuantum(sum[1] * toColour);
            out[x].blue = toQuantum(sum[2] * toColour);
            out[x].opacity = alpha ? Magick::Quantum(MaxRGB - toQuantum(sum[3])) : 0;
        }
        target.sync();
    }
}

// Set by a test; 0 leaves it to bandsFor.
std::atomic<int> chosenBands{0};

// How many threads share the target's rows: each reads the few rows its first target row
// reaches back to once more, so a band is worth a thread only when it is many rows long.
int bandsFor(QSize target)
{
    if (const int chosen = chosenBands.load())
        return std::clamp(chosen, 1, std::max(target.height(), 1));
    constexpr int kLeastRows = 64;
    const int cores = int(std::min(std::thread::hardware_concurrency(), 4u));
    return std::clamp(std::min(cores, target.height() / kLeastRows), 1, 4);
}

Magick::Image resampled(const Magick::Image &image, const QRect &area, QSize target)
{
    Filter filter{taps(area.width(), target.width()), taps(area.height(), target.height()), area, target,
                  image.matte()};
    Magick::Image result = blankImage(target, filter.alpha);
    // The pixels are made here, before the threads share them.
    if (!result.setPixels(0, 0, unsigned(target.width()), 1))
        throw std::bad_alloc();

    const int bands = bandsFor(target);
    std::vector<std::thread> helpers;
    std::vector<std::exception_ptr> failures(static_cast<std::size_t>(bands));
    const auto band = [&](int i) {
        try {
            filterRows(filter, image, result, target.height() * i / bands, target.height() * (i + 1) / bands);
        } catch (...) {
            failures[std::size_t(i)] = std::current_exception();
        }
    };
    int done = bands; // bands from here on are this thread's
    for (int i = 1; i < bands; ++i) {
        try {
            helpers.emplace_back(band, i);
        } catch (const std::system_error &) {
            done = i; // no thread to be had: this one does the rest
            break;
        }
    }
    band(0);
    for (int i = done; i < bands; ++i)
        band(i);
    for (std::thread &helper : helpers)
        helper.join();
    for (const std::exception_ptr &failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
    return result;
}

} // namespace

void setResampleBands(int bands)
{
    chosenBands = std::max(bands, 0);
}

Magick::Image lanczosResampled(const Magick::Image &image, const QRect &area, QSize target)
{
    return resampled(image, area, target);
}

} // namespace mirelo::imaging
