#pragma once

namespace mirelo::imaging {

// How many threads share the rows of each Lanczos resize: 0, the default, lets the cores and the
// target's height decide; a test sets a number to see that the result never depends on it.
void setResampleBands(int bands);

} // namespace mirelo::imaging
