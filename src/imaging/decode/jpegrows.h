#pragma once

#include <QByteArray>
#include <QString>

namespace mirelo::imaging {

// What a second look at JPEG data finds that the library's decoder does not tell apart. Its
// decoder fills the rows of a file that ends early with made-up pixels and says no more than it
// says about a file that lacks only its end marker; and it works around damage inside the data
// (a lost restart marker, a broken code) with a warning that reads like one about harmless junk
// between markers. This decodes the file once more at the smallest scale, counting the rows of
// blocks read before the data ran out and noting the warnings that mean damaged pixels. Costs a
// fraction of a full decode; only worth running when the decoder complained. A file it cannot
// parse counts as complete and undamaged, left to the main decoder to report.
struct JpegDataCheck
{
    bool complete = true; // every row of the picture is in the data
    QString damage;       // the decoder's words for damage inside the data; empty when there is none
};

JpegDataCheck checkJpegData(const QByteArray &bytes);

} // namespace mirelo::imaging
