#pragma once

#include <cmath>
#include <optional>

namespace mirelo::imaging {

// What a PNG's colour chunks say, as either PNG decoder reads them: an sRGB chunk, gAMA's
// gamma, cHRM's primaries and white point.
struct PngColourChunks
{
    struct Chromaticity
    {
        double redX = 0, redY = 0, greenX = 0, greenY = 0, blueX = 0, blueY = 0, whiteX = 0, whiteY = 0;
    };
    bool srgb = false;
    std::optional<double> gamma; // the file's gamma: 1 / 2.2 for sRGB's curve
    std::optional<Chromaticity> primaries;
};

// Whether the chunks leave the picture in sRGB: an sRGB chunk, or a gamma and primaries (where
// given) of sRGB's values, to within what encoders round them to. Anything else needs a
// conversion. One test for both decoders, so that a file is sRGB to both or to neither.
inline bool colourChunksSaySrgb(const PngColourChunks &chunks)
{
    const auto near = [](double a, double b) { return std::abs(a - b) < 0.002; };
    if (chunks.srgb)
        return true;
    if (chunks.gamma && !near(*chunks.gamma, 1.0 / 2.2))
        return false;
    if (const auto &c = chunks.primaries) {
        return near(c->redX, 0.64) && near(c->redY, 0.33) && near(c->greenX, 0.30) && near(c->greenY, 0.60) &&
               near(c->blueX, 0.15) && near(c->blueY, 0.06) && near(c->whiteX, 0.3127) &&
               near(c->whiteY, 0.3290);
    }
    return true;
}

} // namespace mirelo::imaging
