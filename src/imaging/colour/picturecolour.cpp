#include "../decode/directdecoding.h"
#include "../picture_p.h"
#include "srgbchunks.h"

#include <lcms2.h>
#include <libheif/heif.h>

#include <cmath>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace mirelo::imaging {

namespace {

struct ProfileCloser
{
    void operator()(void *profile) const { cmsCloseProfile(profile); }
};
using Profile = std::unique_ptr<void, ProfileCloser>;

struct TransformDeleter
{
    void operator()(void *transform) const { cmsDeleteTransform(transform); }
};
using Transform = std::unique_ptr<void, TransformDeleter>;

struct CurveFreer
{
    void operator()(cmsToneCurve *curve) const { cmsFreeToneCurve(curve); }
};
using Curve = std::unique_ptr<cmsToneCurve, CurveFreer>;

// How the library holds the samples of a picture: grey pictures repeat their value in red,
// green and blue; CMYK ones keep cyan, magenta, yellow and black in red, green, blue and
// opacity, full scale meaning full ink.
enum class Samples { Grey, Rgb, Cmyk };

bool isCmyk(const Magick::Image &image)
{
    return image.constImage()->colorspace == MagickLib::CMYKColorspace;
}

const MagickLib::ChromaticityInfo &chromaticityOf(const Magick::Image &image)
{
    return image.constImage()->chromaticity;
}

bool chromaticityGiven(const Magick::Image &image)
{
    const auto &c = chromaticityOf(image);
    return c.red_primary.x > 0 && c.red_primary.y > 0 && c.green_primary.x > 0 && c.green_primary.y > 0 &&
           c.blue_primary.x > 0 && c.blue_primary.y > 0 && c.white_point.x > 0 && c.white_point.y > 0;
}

// A PNG file states its colours with chunks rather than a profile: sRGB (read by the library
// as the sRGB gamma and primaries), gAMA and cHRM. Only a PNG's are trusted: other readers
// fill these fields with guesses.
bool pngChunksDifferFromSrgb(const Magick::Image &image)
{
    if (image.constImage()->magick != std::string_view("PNG"))
        return false;
    PngColourChunks chunks;
    if (const double gamma = image.constImage()->gamma; gamma > 0)
        chunks.gamma = gamma;
    if (chromaticityGiven(image)) {
        const auto &c = chromaticityOf(image);
        chunks.primaries = PngColourChunks::Chromaticity{
                c.red_primary.x,  c.red_primary.y,  c.green_primary.x, c.green_primary.y,
                c.blue_primary.x, c.blue_primary.y, c.white_point.x,   c.white_point.y};
    }
    return !colourChunksSaySrgb(chunks);
}

// Readers store the ICC profile under either name: the JPEG, PNG, TIFF, HEIF and JPEG XL ones
// as "ICM", the WebP one as "ICC".
const char *const kIccNames[] = {"ICM", "ICC"};

std::pair<const unsigned char *, size_t> iccProfileOf(const Magick::Image &image)
{
    for (const char *name : kIccNames) {
        size_t length = 0;
        const unsigned char *data = MagickLib::GetImageProfile(image.constImage(), name, &length);
        if (data && length > 0)
            return {data, length};
    }
    return {nullptr, 0};
}

Curve srgbCurve()
{
    const cmsFloat64Number parameters[] = {2.4, 1.0 / 1.055, 0.055 / 1.055, 1.0 / 12.92, 0.04045};
    return Curve(cmsBuildParametricToneCurve(nullptr, 4, parameters));
}

Profile srgbGreyProfile()
{
    const Curve curve = srgbCurve();
    cmsCIExyY white;
    cmsWhitePointFromTemp(&white, 6504);
    return Profile(cmsCreateGrayProfile(&white, curve.get()));
}

// The profile that the gAMA and cHRM chunks describe; a missing one of the two is sRGB's.
Profile pngChunkProfile(const Magick::Image &image)
{
    const double gamma = image.constImage()->gamma;
    const Curve curve = gamma > 0 ? Curve(cmsBuildGamma(nullptr, 1.0 / gamma)) : srgbCurve();
    cmsCIExyY white{0.3127, 0.3290, 1.0};
    cmsCIExyYTRIPLE primaries{{0.64, 0.33, 1.0}, {0.30, 0.60, 1.0}, {0.15, 0.06, 1.0}};
    if (chromaticityGiven(image)) {
        const auto &c = chromaticityOf(image);
        white = {c.white_point.x, c.white_point.y, 1.0};
        primaries = {{c.red_primary.x, c.red_primary.y, 1.0},
                     {c.green_primary.x, c.green_primary.y, 1.0},
                     {c.blue_primary.x, c.blue_primary.y, 1.0}};
    }
    cmsToneCurve *curves[3] = {curve.get(), curve.get(), curve.get()};
    return Profile(cmsCreateRGBProfile(&white, &primaries, curves));
}

bool isGrey(const Magick::Image &image)
{
    MagickLib::ExceptionInfo exception;
    MagickLib::GetExceptionInfo(&exception);
    const bool grey = MagickLib::IsGrayImage(image.constImage(), &exception) != MagickFail;
    MagickLib::DestroyExceptionInfo(&exception);
    return grey;
}

// Runs the transform over every pixel, row by row.
void transformPixels(Magick::Image &image, cmsHTRANSFORM transform, Samples from, Samples to)
{
    const unsigned width = unsigned(image.columns());
    const int inChannels = from == Samples::Grey ? 1 : from == Samples::Rgb ? 3 : 4;
    const int outChannels = to == Samples::Grey ? 1 : 3;
    std::vector<quint16> in(size_t(width) * inChannels);
    std::vector<quint16> out(size_t(width) * outChannels);
    changeRows(image, [&](Magick::PixelPacket *row, unsigned) {
        for (unsigned x = 0; x < width; ++x) {
            quint16 *sample = in.data() + size_t(x) * inChannels;
            sample[0] = row[x].red;
            if (inChannels > 1) {
                sample[1] = row[x].green;
                sample[2] = row[x].blue;
            }
            if (inChannels > 3)
                sample[3] = row[x].opacity;
        }
        cmsDoTransform(transform, in.data(), out.data(), width);
        for (unsigned x = 0; x < width; ++x) {
            const quint16 *sample = out.data() + size_t(x) * outChannels;
            row[x].red = sample[0];
            row[x].green = outChannels > 1 ? sample[1] : sample[0];
            row[x].blue = outChannels > 1 ? sample[2] : sample[0];
            if (from == Samples::Cmyk)
                row[x].opacity = 0;
        }
    });
}

// CMYK without a profile to say what its inks look like: the plain complement, which keeps
// the colours recognisable.
void plainCmykToRgb(Magick::Image &image)
{
    changeRows(image, [](Magick::PixelPacket *row, unsigned width) {
        for (unsigned x = 0; x < width; ++x) {
            const quint32 white = MaxRGB - row[x].opacity;
            row[x].red = Magick::Quantum((MaxRGB - row[x].red) * white / MaxRGB);
            row[x].green = Magick::Quantum((MaxRGB - row[x].green) * white / MaxRGB);
            row[x].blue = Magick::Quantum((MaxRGB - row[x].blue) * white / MaxRGB);
            row[x].opacity = 0;
        }
    });
}

// Converts with the given source profile; false when the profile does not fit the picture or
// Little CMS cannot build a transform from it, and the picture is left as it was.
bool convertWithProfile(Magick::Image &image, cmsHPROFILE source)
{
    const cmsColorSpaceSignature space = cmsGetColorSpace(source);
    Samples from;
    if (space == cmsSigCmykData && isCmyk(image))
        from = Samples::Cmyk;
    else if (space == cmsSigRgbData && !isCmyk(image))
        from = Samples::Rgb;
    else if (space == cmsSigGrayData && !isCmyk(image) && isGrey(image))
        from = Samples::Grey;
    else
        return false;
    const Samples to = from == Samples::Grey ? Samples::Grey : Samples::Rgb;
    const Profile target(to == Samples::Grey ? srgbGreyProfile().release() : cmsCreate_sRGBProfile());
    if (!target)
        return false;
    const cmsUInt32Number inFormat = from == Samples::Cmyk  ? TYPE_CMYK_16
                                     : from == Samples::Rgb ? TYPE_RGB_16
                                                            : TYPE_GRAY_16;
    const cmsUInt32Number outFormat = to == Samples::Grey ? TYPE_GRAY_16 : TYPE_RGB_16;
    const Transform transform(cmsCreateTransform(source, inFormat, target.get(), outFormat,
                                                 INTENT_RELATIVE_COLORIMETRIC,
                                                 cmsFLAGS_BLACKPOINTCOMPENSATION));
    if (!transform)
        return false;
    transformPixels(image, transform.get(), from, to);
    return true;
}

void forgetColourInformation(Magick::Image &image)
{
    MagickLib::Image *raw = image.image();
    for (const char *name : kIccNames)
        MagickLib::DeleteImageProfile(raw, name);
    raw->colorspace = MagickLib::RGBColorspace;
    raw->gamma = 0;
    raw->chromaticity = MagickLib::ChromaticityInfo{};
}

bool carriesColourInformation(const Magick::Image &image)
{
    return iccProfileOf(image).second > 0 || isCmyk(image) || pngChunksDifferFromSrgb(image);
}

// The tone curve that an nclx transfer code names; null for sRGB's own and for those we leave
// alone (unknown ones, and PQ and HLG, whose light levels go beyond what a tile can show).
// BT.709's camera curve is treated as sRGB, as viewers do: its files are made for such screens.
Curve nclxCurve(int transfer)
{
    switch (transfer) {
    case heif_transfer_characteristic_ITU_R_BT_470_6_System_M:
        return Curve(cmsBuildGamma(nullptr, 2.2));
    case heif_transfer_characteristic_ITU_R_BT_470_6_System_B_G:
        return Curve(cmsBuildGamma(nullptr, 2.8));
    case heif_transfer_characteristic_linear:
        return Curve(cmsBuildGamma(nullptr, 1.0));
    default:
        return {};
    }
}

bool srgbTransfer(int transfer)
{
    switch (transfer) {
    case heif_transfer_characteristic_ITU_R_BT_709_5:
    case heif_transfer_characteristic_unspecified:
    case heif_transfer_characteristic_ITU_R_BT_601_6:
    case heif_transfer_characteristic_IEC_61966_2_1:
    case heif_transfer_characteristic_ITU_R_BT_2020_2_10bit:
    case heif_transfer_characteristic_ITU_R_BT_2020_2_12bit:
        return true;
    default:
        return false;
    }
}

} // namespace

QByteArray nclxProfile(const heif_color_profile_nclx &nclx)
{
    const bool srgbPrimaries = nclx.color_primaries == heif_color_primaries_ITU_R_BT_709_5 ||
                               nclx.color_primaries == heif_color_primaries_unspecified;
    Curve curve = srgbTransfer(nclx.transfer_characteristics) ? srgbCurve()
                                                              : nclxCurve(nclx.transfer_characteristics);
    if (!curve || (srgbPrimaries && srgbTransfer(nclx.transfer_characteristics)))
        return {};
    cmsCIExyY white{0.3127, 0.3290, 1.0};
    cmsCIExyYTRIPLE primaries{{0.64, 0.33, 1.0}, {0.30, 0.60, 1.0}, {0.15, 0.06, 1.0}};
    if (!srgbPrimaries) {
        if (nclx.color_primary_white_x <= 0 || nclx.color_primary_white_y <= 0)
            return {};
        white = {nclx.color_primary_white_x, nclx.color_primary_white_y, 1.0};
        primaries = {{nclx.color_primary_red_x, nclx.color_primary_red_y, 1.0},
                     {nclx.color_primary_green_x, nclx.color_primary_green_y, 1.0},
                     {nclx.color_primary_blue_x, nclx.color_primary_blue_y, 1.0}};
    }
    cmsToneCurve *curves[3] = {curve.get(), curve.get(), curve.get()};
    const Profile profile(cmsCreateRGBProfile(&white, &primaries, curves));
    cmsUInt32Number length = 0;
    if (!profile || !cmsSaveProfileToMem(profile.get(), nullptr, &length) || length == 0)
        return {};
    QByteArray bytes(qsizetype(length), '\0');
    if (!cmsSaveProfileToMem(profile.get(), bytes.data(), &length))
        return {};
    return bytes;
}

void convertToSrgb(Magick::Image &image)
{
    if (!carriesColourInformation(image))
        return;
    image.modifyImage();
    // The pixels change, not a palette: a palette picture's colours live in both.
    if (image.classType() == MagickLib::PseudoClass)
        image.classType(MagickLib::DirectClass);
    bool converted = false;
    const auto [icc, length] = iccProfileOf(image);
    if (length > 0) {
        const Profile source(cmsOpenProfileFromMem(icc, cmsUInt32Number(length)));
        if (source)
            converted = convertWithProfile(image, source.get());
    }
    if (!converted && pngChunksDifferFromSrgb(image)) {
        const Profile source = pngChunkProfile(image);
        if (source)
            converted = convertWithProfile(image, source.get());
    }
    if (!converted && isCmyk(image))
        plainCmykToRgb(image);
    forgetColourInformation(image);
}

Magick::Image inSrgb(const Magick::Image &image)
{
    if (!carriesColourInformation(image))
        return image;
    Magick::Image converted = image;
    convertToSrgb(converted);
    return converted;
}

} // namespace mirelo::imaging
