#pragma once

// What the whole-picture decoder of PNG files overlooks, read from the file's chunks.

#include <QByteArray>

#include <array>
#include <cstdint>
#include <optional>

namespace mirelo::imaging {

// Whether the header chunk (IHDR) comes first and its checksum holds. A file whose header fails
// its checksum is damaged: its size and type cannot be trusted.
bool pngHeaderIntact(const QByteArray &bytes);

// The colour that a true-colour picture's tRNS chunk makes transparent, as 16-bit samples
// (an 8-bit picture's scaled to full range); none when the file has no such chunk.
std::optional<std::array<std::uint16_t, 3>> pngTransparentColour(const QByteArray &bytes);

} // namespace mirelo::imaging
