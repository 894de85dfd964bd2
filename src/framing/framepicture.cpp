#include "framing.h"

namespace mirelo::framing {

Result<Picture> framePicture(const Picture &picture, const Frame &frame, QSize output)
{
    if (picture.isNull())
        return picture.resized(output); // the error for a missing picture
    if (picture.isFinishedFrame() && picture.size() == output)
        return picture;
    // The picture lands exactly where the shapes put it, its edge against the bars drawn as a
    // screen draws such an edge (placeArea()); the bars never take memory at its own size.
    return placeArea(picture, frameArea(picture.size(), frame).source,
                     exactPlaceInFrame(picture.size(), frame, output), output);
}

} // namespace mirelo::framing
