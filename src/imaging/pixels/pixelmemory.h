#pragma once

#include <cstddef>

namespace mirelo::imaging {

// Hands the imaging library's large blocks (decoded pixels) mappings of their own that the
// kernel may back with 2 MiB pages. Call once, before the library allocates anything.
void installPixelMemory();

// Asks for 2 MiB pages under a large buffer of our own before it is first written.
void adviseLargePages(void *data, std::size_t size);

} // namespace mirelo::imaging
