#include "boxshrinker.h"
#include "picturestream.h"
#include "shrinkpipe.h"

#include <QCoreApplication>
#include <QIODevice>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <jpeglib.h>
// After jpeglib.h, which it needs: the message codes.
#include <jerror.h>

namespace mirelo::imaging {

namespace {

constexpr std::size_t kReadBytes = 64 * 1024;
// The EXIF and profile markers kept, in all: a profile in full (255 markers of 64 KiB) and the
// EXIF block. A file that carries more is refused rather than held.
constexpr unsigned kMaxMarkerBytes = 20 * 1024 * 1024;
// What the decoder holds besides the markers: tables, and a few rows of blocks of each colour
// (at most three, 16 rows a block row, three buffers of them), counted by the picture's width.
constexpr std::uint64_t kLibraryBytesPerColumn = 3 * 16 * 3 * 4;
constexpr std::uint64_t kLibraryTableBytes = 1024 * 1024;

// The decoder's complaints: an error jumps back out of it; a warning means damaged data (the
// decoder would go on with made-up pixels), which makes the stream step aside.
struct ErrorManager
{
    jpeg_error_mgr base;
    std::jmp_buf failed;
    bool warned = false;
};

[[noreturn]] void jumpOut(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager *>(info->err)->failed, 1);
}

void noteWarning(j_common_ptr info, int level)
{
    if (level < 0)
        reinterpret_cast<ErrorManager *>(info->err)->warned = true;
}

struct DeviceSource
{
    jpeg_source_mgr base;
    QIODevice *file;
    JOCTET buffer[kReadBytes];
};

void startSource(j_decompress_ptr)
{}

boolean fillBuffer(j_decompress_ptr info)
{
    auto *source = reinterpret_cast<DeviceSource *>(info->src);
    const qint64 got = source->file->read(reinterpret_cast<char *>(source->buffer), qint64(kReadBytes));
    if (got <= 0) {
        // The file ends early: an end marker lets the decoder stop, and the mark tells us.
        reinterpret_cast<ErrorManager *>(info->err)->warned = true;
        source->buffer[0] = 0xff;
        source->buffer[1] = JPEG_EOI;
        source->base.bytes_in_buffer = 2;
    } else {
        source->base.bytes_in_buffer = std::size_t(got);
    }
    source->base.next_input_byte = source->buffer;
    return TRUE;
}

void skipInput(j_decompress_ptr info, long count)
{
    auto *source = reinterpret_cast<DeviceSource *>(info->src);
    while (count > 0) {
        if (std::size_t(count) <= source->base.bytes_in_buffer) {
            source->base.next_input_byte += count;
            source->base.bytes_in_buffer -= std::size_t(count);
            return;
        }
        count -= long(source->base.bytes_in_buffer);
        fillBuffer(info);
    }
}

void termSource(j_decompress_ptr)
{}

// Our source never suspends: a byte is always there, or the end marker made up in its place.
unsigned nextByte(j_decompress_ptr info)
{
    if (info->src->bytes_in_buffer == 0)
        info->src->fill_input_buffer(info);
    --info->src->bytes_in_buffer;
    return *info->src->next_input_byte++;
}

// What the marker reader below needs to know of the decode it serves.
struct MarkerTally
{
    unsigned kept = 0;
    bool overflowed = false;
};

// Keeps an EXIF or profile marker in the decoder's own memory and list, where the library's own
// saving would keep them, but only up to kMaxMarkerBytes in all: the library saves any number
// of them.
boolean keepMarker(j_decompress_ptr info)
{
    auto &tally = *static_cast<MarkerTally *>(info->client_data);
    const unsigned high = nextByte(info);
    const unsigned length = (high << 8) | nextByte(info);
    if (length < 2) {
        info->err->msg_code = JERR_BAD_LENGTH;
        info->err->error_exit(reinterpret_cast<j_common_ptr>(info));
    }
    const unsigned size = length - 2;
    if (size > kMaxMarkerBytes - tally.kept) {
        tally.overflowed = true;
        skipInput(info, long(size));
        return TRUE;
    }
    tally.kept += size;
    auto *marker = static_cast<jpeg_saved_marker_ptr>(info->mem->alloc_large(
            reinterpret_cast<j_common_ptr>(info), JPOOL_IMAGE, sizeof(jpeg_marker_struct) + size));
    marker->next = nullptr;
    marker->marker = UINT8(info->unread_marker);
    marker->original_length = size;
    marker->data_length = size;
    marker->data = reinterpret_cast<JOCTET *>(marker + 1);
    for (unsigned copied = 0; copied < size;) {
        if (info->src->bytes_in_buffer == 0)
            info->src->fill_input_buffer(info);
        const std::size_t step = std::min<std::size_t>(size - copied, info->src->bytes_in_buffer);
        std::memcpy(marker->data + copied, info->src->next_input_byte, step);
        info->src->next_input_byte += step;
        info->src->bytes_in_buffer -= step;
        copied += unsigned(step);
    }
    jpeg_saved_marker_ptr *end = &info->marker_list;
    while (*end)
        end = &(*end)->next;
    *end = marker;
    return TRUE;
}

// Unsigned integers of an EXIF block in its own byte order; 0 past its end.
unsigned exifNumber(const JOCTET *data, std::size_t size, std::size_t at, int bytes, bool bigEndian)
{
    if (at + std::size_t(bytes) > size)
        return 0;
    unsigned value = 0;
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | data[at + std::size_t(bigEndian ? i : bytes - 1 - i)];
    return value;
}

// The orientation tag of the first directory of the EXIF block, 1 when there is none.
int exifOrientation(const jpeg_saved_marker_ptr markers)
{
    for (jpeg_saved_marker_ptr marker = markers; marker; marker = marker->next) {
        if (marker->marker != JPEG_APP0 + 1 || marker->data_length < 14 ||
            std::memcmp(marker->data, "Exif\0\0", 6) != 0)
            continue;
        const JOCTET *tiff = marker->data + 6;
        const std::size_t size = marker->data_length - 6;
        const bool big = tiff[0] == 'M';
        const std::size_t directory = exifNumber(tiff, size, 4, 4, big);
        const unsigned entries = exifNumber(tiff, size, directory, 2, big);
        for (unsigned i = 0; i < entries; ++i) {
            const std::size_t entry = directory + 2 + std::size_t(i) * 12;
            if (entry + 12 > size)
                break;
            if (exifNumber(tiff, size, entry, 2, big) == 0x0112) {
                const unsigned value = exifNumber(tiff, size, entry + 8, 2, big);
                return value >= 1 && value <= 8 ? int(value) : 1;
            }
        }
        return 1;
    }
    return 1;
}

// The parts that run under the decoder's error jump hold nothing that needs destroying, so a
// jump out of the decoder skips no destructor.
struct Decoding
{
    jpeg_decompress_struct info;
    ErrorManager errors;
    DeviceSource source;
    MarkerTally markers;
    bool created = false;

    ~Decoding()
    {
        if (created)
            jpeg_destroy_decompress(&info);
    }
};

bool create(Decoding &d, QIODevice &file)
{
    d.info.err = jpeg_std_error(&d.errors.base);
    d.errors.base.error_exit = jumpOut;
    d.errors.base.emit_message = noteWarning;
    if (setjmp(d.errors.failed))
        return false;
    jpeg_create_decompress(&d.info);
    d.created = true;
    d.source.base.init_source = startSource;
    d.source.base.fill_input_buffer = fillBuffer;
    d.source.base.skip_input_data = skipInput;
    d.source.base.resync_to_restart = jpeg_resync_to_restart;
    d.source.base.term_source = termSource;
    d.source.base.bytes_in_buffer = 0;
    d.source.base.next_input_byte = nullptr;
    d.source.file = &file;
    d.info.src = &d.source.base;
    d.info.client_data = &d.markers;
    return true;
}

bool readHeader(Decoding &d)
{
    if (setjmp(d.errors.failed))
        return false;
    jpeg_set_marker_processor(&d.info, JPEG_APP0 + 1, keepMarker);
    jpeg_set_marker_processor(&d.info, JPEG_APP0 + 2, keepMarker);
    return jpeg_read_header(&d.info, TRUE) == JPEG_HEADER_OK;
}

bool start(Decoding &d, unsigned scale, J_COLOR_SPACE colours)
{
    if (setjmp(d.errors.failed))
        return false;
    d.info.scale_num = 1;
    d.info.scale_denom = scale;
    d.info.out_color_space = colours;
    return jpeg_start_decompress(&d.info) == TRUE;
}

bool readRow(Decoding &d, JSAMPROW row)
{
    if (setjmp(d.errors.failed))
        return false;
    return jpeg_read_scanlines(&d.info, &row, 1) == 1;
}

bool finish(Decoding &d)
{
    if (setjmp(d.errors.failed))
        return false;
    return jpeg_finish_decompress(&d.info) == TRUE;
}

bool readProfile(Decoding &d, QByteArray &profile)
{
    if (setjmp(d.errors.failed))
        return false;
    JOCTET *data = nullptr;
    unsigned size = 0;
    if (jpeg_read_icc_profile(&d.info, &data, &size) && data) {
        profile = QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
        std::free(data);
    }
    return true;
}

} // namespace

StreamResult decodeJpegStream(QIODevice &file, const ShrinkPlan &plan, const ShrunkRowsOut &out)
{
    StreamBudget budget;
    // The markers, the profile put together from them, and our copy of it.
    budget.take({3, kMaxMarkerBytes});
    budget.take({kLibraryTableBytes});
    const auto d = std::make_unique<Decoding>();
    if (!create(*d, file))
        return std::nullopt;
    const bool headerRead = readHeader(*d);
    if (d->markers.overflowed) {
        return StreamResult::refused(
                ErrorCode::TooLarge,
                QCoreApplication::translate("imaging",
                                            "it carries more than the %1 MiB of EXIF data and colour "
                                            "profile that Mirelo reads")
                        .arg(kMaxMarkerBytes / (1024 * 1024)));
    }
    if (!headerRead || d->errors.warned)
        return std::nullopt;
    // A progressive file needs every coefficient of the picture at once, and CMYK the library's
    // own colour conversion: both are left to the whole-picture decoder.
    if (d->info.progressive_mode ||
        (d->info.jpeg_color_space != JCS_YCbCr && d->info.jpeg_color_space != JCS_RGB &&
         d->info.jpeg_color_space != JCS_GRAYSCALE))
        return std::nullopt;
    StreamHeader seen;
    seen.storedSize = QSize(int(d->info.image_width), int(d->info.image_height));
    seen.orientation = exifOrientation(d->info.marker_list);
    const std::optional<QSize> target = plan(seen);
    if (!target)
        return std::nullopt;

    ShrunkPicture result;
    result.orientation = seen.orientation;
    if (!readProfile(*d, result.colourProfile))
        return std::nullopt;

    // The decoder scales by 1/2, 1/4 or 1/8 almost for free; the box shrink does the rest. When
    // the decoder's own scale lands within twice the target, its result is kept as it is,
    // which is what the whole-picture decoder would give for the same hint.
    unsigned scale = 8;
    const auto scaled = [&](unsigned by) {
        return QSize(int((d->info.image_width + by - 1) / by), int((d->info.image_height + by - 1) / by));
    };
    while (scale > 1 &&
           (scaled(scale).width() < target->width() || scaled(scale).height() < target->height()))
        scale /= 2;
    const bool grey = d->info.jpeg_color_space == JCS_GRAYSCALE;
    if (!budget.take({d->info.image_width, kLibraryBytesPerColumn}))
        return needsTooMuchMemory();
    if (!start(*d, scale, grey ? JCS_GRAYSCALE : JCS_RGB) || d->errors.warned)
        return std::nullopt;
    const QSize decoded(int(d->info.output_width), int(d->info.output_height));
    const QSize shrinkTo = decoded.width() <= 2 * target->width() && decoded.height() <= 2 * target->height()
                                   ? decoded
                                   : *target;
    if (!BoxShrinker::reserve(budget, decoded, shrinkTo, grey ? 1 : 3) ||
        !ShrinkPipe::reserve(budget, std::uint64_t(decoded.width()) * (grey ? 1 : 3)))
        return needsTooMuchMemory();
    BoxShrinker shrinker(decoded, shrinkTo, grey ? 1 : 3, 8, false);
    if (out)
        shrinker.sendRowsTo(out(shrinker.targetSize(), shrinker.resultChannels()));
    {
        ShrinkPipe pipe(shrinker, std::size_t(shrinker.rowSamples()));
        for (int y = 0; y < decoded.height(); ++y) {
            if (!readRow(*d, pipe.rowToFill()) || d->errors.warned)
                return std::nullopt;
            pipe.rowFilled();
        }
        pipe.finish();
    }
    // Reading on to the end marker tells a file cut short after its last row.
    if (!shrinker.isComplete() || !finish(*d) || d->errors.warned)
        return std::nullopt;
    result.takeFrom(shrinker);
    return result;
}

} // namespace mirelo::imaging
