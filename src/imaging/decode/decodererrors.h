#pragma once

// What a complaint of the library's decoders means for the player (see decoderError() in
// picture_p.h for the words of the format's own libraries).

#include "../picture_p.h"

namespace mirelo::imaging {

// The error for a library exception thrown while decoding the file at path.
Error readError(const Magick::Exception &e, const QString &path);

// Whether a warning leaves a good picture (an unknown tag, an odd profile) rather than one with
// made-up pixels.
bool isHarmlessWarning(const Magick::Warning &w);

} // namespace mirelo::imaging
