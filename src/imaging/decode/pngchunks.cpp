/*
 * Reads a PNG file's own chunks without decoding any pixels. pngHeaderIntact checks the signature,
 * the IHDR length and type, and the CRC of IHDR. pngTransparentColour relies on that check, takes
 * the bit depth and colour type from IHDR, then walks the chunks up to the first IDAT looking for
 * tRNS.
 */
#include "pngchunks.h"

#include <QtEndian>

namespace mirelo::imaging {

namespace {

// Only the first 8 bytes are compared; the array's terminating null is not part of the signature.
constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";

quint32 crc32Of(const char *data, qsizetype length)
{
    // Bitwise CRC-32 in the form PNG uses: start at all ones and invert at the end. 0u - (crc &
    // 1u) is all ones only when the low bit is set, so the polynomial is XORed in without a
    // branch.
    quint32 crc = 0xffffffffu;
    for (qsizetype i = 0; i < length; ++i) {
        crc ^= quint8(data[i]);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xffffffffu;
}

// Callers must make sure four bytes exist at at; nothing is checked here.
quint32 bigEndian32(const QByteArray &bytes, qsizetype at)
{
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

} // namespace

bool pngHeaderIntact(const QByteArray &bytes)
{
    // Signature, then IHDR: length 13, type, data, checksum over type and data.
    constexpr qsizetype kHeaderEnd = 8 + 4 + 4 + 13 + 4;
    if (bytes.size() < kHeaderEnd || !bytes.startsWith(QByteArray(kSignature, 8)))
        return false;
    if (bigEndian32(bytes, 8) != 13 || bytes.mid(12, 4) != "IHDR")
        return false;
    // IHDR's type and data are bytes 12 to 28, 17 bytes in all; its checksum is the last four of
    // the 33 header bytes, starting at 29.
    return crc32Of(bytes.constData() + 12, 4 + 13) == bigEndian32(bytes, 8 + 4 + 4 + 13);
}

std::optional<std::array<std::uint16_t, 3>> pngTransparentColour(const QByteArray &bytes)
{
    if (!pngHeaderIntact(bytes))
        return std::nullopt;
    const int bitDepth = quint8(bytes[8 + 8 + 8]);
    const int colourType = quint8(bytes[8 + 8 + 9]);
    if (colourType != 2 || (bitDepth != 8 && bitDepth != 16))
        return std::nullopt;
    // The chunk comes before the first IDAT.
    for (qsizetype at = 8; at + 12 <= bytes.size();) {
        const quint32 length = bigEndian32(bytes, at);
        const QByteArray type = bytes.mid(at + 4, 4);
        // A chunk is its data plus 12 bytes of length, type and CRC. A length that would run past
        // the end of the bytes stops the walk before anything outside the array is read.
        if (type == "IDAT" || type == "IEND" || length > quint32(bytes.size() - at - 12))
            return std::nullopt;
        if (type == "tRNS") {
            if (length != 6)
                return std::nullopt;
            std::array<std::uint16_t, 3> colour{};
            for (int i = 0; i < 3; ++i) {
                const quint16 value = qFromBigEndian<quint16>(bytes.constData() + at + 8 + 2 * i);
                // Each sample is stored in 16 bits. At depth 8 only the low byte counts, and
                // multiplying by 257 spreads it over the full range: 0x80 becomes 0x8080.
                colour[size_t(i)] = bitDepth == 8 ? quint16((value & 0xff) * 257) : value;
            }
            return colour;
        }
        at += 12 + qsizetype(length);
    }
    return std::nullopt;
}

} // namespace mirelo::imaging
