#include "jpegrows.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>
// After jpeglib.h, which it needs: the message codes.
#include <jerror.h>

namespace mirelo::imaging {

namespace {

// What the source manager saw when the data ran out: the rows of blocks the current scan had
// decoded by then.
struct Reader
{
    jpeg_error_mgr errors{};
    jpeg_source_mgr source{};
    std::jmp_buf failed{};
    bool ranOut = false;
    JDIMENSION rowsWhenRanOut = 0;
    bool lackedBits = false;
    QString damage;
    std::vector<JSAMPLE> row;
    static const JOCTET kEndOfImage[2];
};

const JOCTET Reader::kEndOfImage[2] = {0xff, JPEG_EOI};

Reader &readerOf(j_common_ptr info)
{
    return *static_cast<Reader *>(info->client_data);
}

void noOperation(j_decompress_ptr)
{}

boolean dataRanOut(j_decompress_ptr info)
{
    Reader &reader = readerOf(reinterpret_cast<j_common_ptr>(info));
    if (!reader.ranOut) {
        reader.ranOut = true;
        reader.rowsWhenRanOut = info->input_iMCU_row;
    }
    // Like the library's own readers, end the data with an end-of-image marker so that the
    // decoder stops cleanly.
    info->src->next_input_byte = Reader::kEndOfImage;
    info->src->bytes_in_buffer = sizeof Reader::kEndOfImage;
    return TRUE;
}

void skip(j_decompress_ptr info, long count)
{
    while (count > 0) {
        if (info->src->bytes_in_buffer == 0)
            info->src->fill_input_buffer(info);
        const long step = std::min<long>(count, long(info->src->bytes_in_buffer));
        info->src->next_input_byte += step;
        info->src->bytes_in_buffer -= size_t(step);
        count -= step;
    }
}

[[noreturn]] void fail(j_common_ptr info)
{
    std::longjmp(readerOf(info).failed, 1);
}

// Whether the warning means that pixels inside the picture were made up or shifted: a block
// that ran into a marker before the data ended, a restart marker lost or out of its place, a
// code that means nothing, a progressive scan out of order. Junk between the markers of the
// header or after the last row harms no pixel; before a restart marker it is what is left of a
// damaged stretch of data.
bool meansDamage(j_common_ptr info, const Reader &reader)
{
    switch (info->err->msg_code) {
    case JWRN_HIT_MARKER:
        return !reader.ranOut;
    case JWRN_MUST_RESYNC:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_BOGUS_PROGRESSION:
        return true;
    case JWRN_EXTRANEOUS_DATA: {
        const int marker = info->err->msg_parm.i[1];
        return marker >= JPEG_RST0 && marker <= JPEG_RST0 + 7;
    }
    default:
        return false;
    }
}

// Warnings are not shown; they are noted: one says that a block needed bits past the end of the
// data, others that the data is damaged inside.
void noteWarning(j_common_ptr info, int level)
{
    if (level >= 0)
        return;
    Reader &reader = readerOf(info);
    if (info->err->msg_code == JWRN_HIT_MARKER)
        reader.lackedBits = true;
    if (reader.damage.isEmpty() && meansDamage(info, reader)) {
        char words[JMSG_LENGTH_MAX] = {};
        info->err->format_message(info, words);
        reader.damage = QString::fromLatin1(words);
    }
}

void quiet(j_common_ptr)
{}

} // namespace

JpegDataCheck checkJpegData(const QByteArray &bytes)
{
    jpeg_decompress_struct info{};
    Reader reader;
    info.err = jpeg_std_error(&reader.errors);
    reader.errors.error_exit = fail;
    reader.errors.output_message = quiet;
    reader.errors.emit_message = noteWarning;
    info.client_data = &reader;
    // Declared before the jump point, so that a jump back to it leaves nothing half-built.
    JpegDataCheck check;
    if (setjmp(reader.failed)) {
        jpeg_destroy_decompress(&info);
        // What the decoder could not even start on is for the main decoder to report.
        return {};
    }
    jpeg_create_decompress(&info);
    info.client_data = &reader;
    reader.source.next_input_byte = reinterpret_cast<const JOCTET *>(bytes.constData());
    reader.source.bytes_in_buffer = size_t(bytes.size());
    reader.source.init_source = noOperation;
    reader.source.fill_input_buffer = dataRanOut;
    reader.source.skip_input_data = skip;
    reader.source.resync_to_restart = jpeg_resync_to_restart;
    reader.source.term_source = noOperation;
    info.src = &reader.source;

    if (jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK) {
        // The smallest scale: each block gives a single pixel, so the check costs little more
        // than reading the entropy-coded data.
        info.scale_num = 1;
        info.scale_denom = 8;
        info.dct_method = JDCT_IFAST;
        info.do_fancy_upsampling = FALSE;
        info.do_block_smoothing = FALSE;
        jpeg_start_decompress(&info);
        reader.row.resize(size_t(info.output_width) * size_t(info.output_components));
        JSAMPROW rows[1] = {reader.row.data()};
        while (info.output_scanline < info.output_height)
            jpeg_read_scanlines(&info, rows, 1);
        // The decoder reads ahead while it decodes the last row of blocks, so data that runs out
        // there may lack no more than an end marker: it does when no block needed bits past the
        // end. Earlier, whole rows are missing and would be made up.
        const JDIMENSION lastRow = info.total_iMCU_rows > 0 ? info.total_iMCU_rows - 1 : 0;
        check.complete = !reader.ranOut || (reader.rowsWhenRanOut >= lastRow && !reader.lackedBits);
        check.damage = reader.damage;
    }
    jpeg_destroy_decompress(&info);
    return check;
}

} // namespace mirelo::imaging
