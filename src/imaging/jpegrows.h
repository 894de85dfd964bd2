#pragma once

#include <QByteArray>

namespace mirelo::imaging {

// Whether the JPEG data holds every row of the picture. The library's decoder fills the rows
// of a file that ends early with made-up pixels and says no more than it says about a file
// that lacks only its end marker, so this decodes the file once more at the smallest scale and
// counts the rows of blocks read before the data ran out. Costs a fraction of a full decode;
// only worth running when the decoder complained. A file it cannot parse counts as complete,
// left to the main decoder to report.
bool jpegRowsComplete(const QByteArray &bytes);

} // namespace mirelo::imaging
