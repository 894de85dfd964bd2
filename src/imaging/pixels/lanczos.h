#pragma once

// A Lanczos resampler of our own for the one resize every background goes through: it reads an
// area of the library's picture a row at a time and writes the result straight into a new one,
// so that neither a copy of the area nor a 16-bit picture of the intermediate pass is ever made.
// The filter is the library's (three lobes, the support widened by the factor when shrinking,
// the weights of each pixel normalised), so the two agree to a fraction of a level. Only the
// imaging layer includes it.

#include <Magick++.h>

#include <QRect>
#include <QSize>

namespace mirelo::imaging {

// Resamples area (which must lie within image) to exactly target, ignoring the aspect; colours
// are weighed by alpha, so that what is transparent does not tint what shows. The picture must
// be in sRGB already. Throws std::bad_alloc or the library's exceptions.
Magick::Image lanczosResampled(const Magick::Image &image, const QRect &area, QSize target);

} // namespace mirelo::imaging
