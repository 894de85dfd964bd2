#include "lanczos.h"

#include "../picture_p.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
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

// Vertical pass first, on whole rows of the area (long loops the compiler vectorises), then
// the horizontal one on the few rows left, which are as many as the target's.
Magick::Image resampled(const Magick::Image &image, const QRect &area, QSize target)
{
    const bool alpha = image.matte();
    const Taps across = taps(area.width(), target.width());
    const Taps down = taps(area.height(), target.height());
    const std::size_t sourceWidth = std::size_t(area.width());

    // The last down.most rows of the area as pixels; row r lives in slot r % ringRows.
    const int ringRows = down.most;
    std::vector<Pixel> ring(sourceWidth * std::size_t(ringRows));
    int nextRow = 0; // of the area: the first not read yet
    constexpr float kToUnit = 1.0f / float(MaxRGB);
    const auto read = [&](int row) {
        const Magick::PixelPacket *pixels =
                image.getConstPixels(area.left(), area.top() + row, unsigned(area.width()), 1);
        if (!pixels)
            throw std::bad_alloc();
        Pixel *to = ring.data() + std::size_t(row % ringRows) * sourceWidth;
        for (std::size_t x = 0; x < sourceWidth; ++x) {
            const Magick::PixelPacket &p = pixels[x];
            const float weight = alpha ? float(MaxRGB - p.opacity) * kToUnit : 1.0f;
            to[x] = {{float(p.red) * kToUnit * weight, float(p.green) * kToUnit * weight,
                      float(p.blue) * kToUnit * weight, weight}};
        }
    };

    Magick::Image result = blankImage(target, alpha);
    std::vector<Pixel> column(sourceWidth); // the target row, filtered down but not yet across
    const auto toQuantum = [](float value) {
        return Magick::Quantum(std::clamp(value, 0.0f, 1.0f) * float(MaxRGB) + 0.5f);
    };
    for (int y = 0; y < target.height(); ++y) {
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
        Magick::PixelPacket *out = result.setPixels(0, y, unsigned(target.width()), 1);
        if (!out)
            throw std::bad_alloc();
        for (int x = 0; x < target.width(); ++x) {
            const float *tapWeights = across.weights.data() + across.start[std::size_t(x)];
            const Pixel *from = column.data() + across.first[std::size_t(x)];
            float sum[4] = {};
            for (int k = 0; k < across.count[std::size_t(x)]; ++k) {
                const float weight = tapWeights[k];
                const float *pixel = from[k].value;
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
        result.syncPixels();
    }
    return result;
}

} // namespace

Magick::Image lanczosResampled(const Magick::Image &image, const QRect &area, QSize target)
{
    return resampled(image, area, target);
}

} // namespace mirelo::imaging
