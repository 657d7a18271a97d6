/*
 * Converts bitmaps to and from uncompressed BMP files. Saving builds the complete file in memory,
 * headers first and then the rows from the bottom up, and hands it to write_whole_file in one
 * piece. Loading reads the entire file, checks the header fields and the data length, and only
 * then decodes 24-bit or 32-bit pixels into a bitmap of its own. Both directions report problems
 * through BmpStatus, with a message that ends in the path.
 */
#include "raster/bmp_file.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "support/file_beside.h"

namespace vistel::ui {
namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kPixelOffset = kFileHeaderSize + kInfoHeaderSize;
constexpr std::int32_t kPixelsPerMetre = 3780; // 96 dots per inch
// Larger pictures than this are taken for damaged headers.
constexpr std::int64_t kMaxSide = 1 << 16;

// Appends the low byte first, the order BMP headers use, whatever the byte order of the machine.
// Bits above the lowest 16 are dropped.
void put16(std::vector<unsigned char>& out, std::uint32_t v) {
    out.push_back(static_cast<unsigned char>(v & 0xFF));
    out.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
}

void put32(std::vector<unsigned char>& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// Assembles the value from single bytes, so p needs no alignment; the caller makes sure that the
// bytes exist.
std::uint32_t get16(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8);
}

std::uint32_t get32(const unsigned char* p) {
    return get16(p) | (get16(p + 2) << 16);
}

// Rows of 24-bit pixels are padded to a multiple of 4 bytes.
std::uint32_t row_bytes_24(int width) {
    // Adding 3 and clearing the two lowest bits rounds up: width 5 needs 15 bytes and gives 16,
    // width 4 needs 12 and stays 12.
    return (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u;
}

// The order of the put calls is the file layout: 14 bytes of file header, then 40 of info header,
// so that the pixels begin at kPixelOffset. load_bmp reads the same fields by fixed position, so a
// field added or resized here shifts all that follow.
std::vector<unsigned char> encode(const Bitmap& bitmap) {
    const int w = bitmap.width();
    const int h = bitmap.height();
    const std::uint32_t stride = row_bytes_24(w);
    const std::uint32_t image_size = stride * static_cast<std::uint32_t>(h);
    std::vector<unsigned char> out;
    out.reserve(kPixelOffset + image_size);
    out.push_back('B');
    out.push_back('M');
    put32(out, kPixelOffset + image_size);
    put32(out, 0); // reserved
    put32(out, kPixelOffset);
    put32(out, kInfoHeaderSize);
    put32(out, static_cast<std::uint32_t>(w));
    put32(out, static_cast<std::uint32_t>(h)); // positive: bottom-up
    put16(out, 1);                             // planes
    put16(out, 24);                            // bits per pixel
    put32(out, 0);                             // BI_RGB
    put32(out, image_size);
    put32(out, static_cast<std::uint32_t>(kPixelsPerMetre));
    put32(out, static_cast<std::uint32_t>(kPixelsPerMetre));
    put32(out, 0); // colours used
    put32(out, 0); // important colours
    // The positive height in the header promises the bottom row first, so the rows go out in
    // reverse.
    for (int y = h - 1; y >= 0; --y) {
        const Color* row = bitmap.row(y);
        for (int x = 0; x < w; ++x) {
            out.push_back(static_cast<unsigned char>(blue_of(row[x])));
            out.push_back(static_cast<unsigned char>(green_of(row[x])));
            out.push_back(static_cast<unsigned char>(red_of(row[x])));
        }
        // Counts on from the colour bytes already written: at width 5 it runs from 15 to 16 and
        // adds one zero.
        for (std::uint32_t pad = static_cast<std::uint32_t>(w) * 3; pad < stride; ++pad)
            out.push_back(0);
    }
    return out;
}

BmpStatus failure(const std::string& what, const std::string& path) {
    return {false, what + " " + path};
}

} // namespace

// Put in place whole once synced, so an existing picture of that name is
// replaced whole or not at all.
BmpStatus save_bmp(const Bitmap& bitmap, const std::string& path, Existing existing) {
    const std::vector<unsigned char> bytes = encode(bitmap);
    const WholeFileWrite written =
        write_whole_file(path, FileMode::KeepReplaced, existing, bytes.data(), bytes.size());
    if (written)
        return {};
    const std::string reason = std::strerror(written.error);
    switch (written.step) {
    case WholeFileWrite::Step::Create:
        return failure("Cannot create a file beside (" + reason + ") for", path);
    case WholeFileWrite::Step::Write:
        return failure("Cannot write the picture (" + reason + ")", path);
    // Leaves the switch for the shared return below, which words the message for a failed
    // replacement.
    case WholeFileWrite::Step::Replace:
        break;
    }
    return failure("Cannot replace (" + reason + ")", path);
}

BmpStatus load_bmp(const std::string& path, Bitmap& bitmap) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return failure("Cannot open", path);
    const std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    // The size is tested first, so an empty file never reaches data[0], and the fixed header reads
    // below, which end at byte 33, stay inside the data.
    if (data.size() < kPixelOffset || data[0] != 'B' || data[1] != 'M')
        return failure("Not a BMP file:", path);
    const std::uint32_t offset = get32(&data[10]);
    const std::uint32_t info_size = get32(&data[14]);
    const auto width = static_cast<std::int32_t>(get32(&data[18]));
    const auto raw_height = static_cast<std::int32_t>(get32(&data[22]));
    const std::uint32_t bits = get16(&data[28]);
    const std::uint32_t compression = get32(&data[30]);
    // Longer info headers are accepted too: their extra fields are ignored, since the pixels are
    // found through the offset field.
    if (info_size < kInfoHeaderSize || compression != 0 || (bits != 24 && bits != 32))
        return failure("Unsupported BMP (only uncompressed 24 and 32 bits per pixel):", path);
    const bool top_down = raw_height < 0;
    // Widened before the sign is turned, because -2147483648 has no positive counterpart in 32
    // bits; the range check below then rejects it.
    const std::int64_t height = top_down ? -static_cast<std::int64_t>(raw_height) : raw_height;
    if (width < 0 || width > kMaxSide || height > kMaxSide)
        return failure("Picture size out of range in", path);
    const std::uint64_t bytes_per_pixel = bits / 8;
    // Rows of 32-bit pixels are already multiples of 4, so the rounding changes only 24-bit ones.
    const std::uint64_t stride = (static_cast<std::uint64_t>(width) * bytes_per_pixel + 3) & ~3ull;
    if (offset < kFileHeaderSize + info_size ||
        offset + stride * static_cast<std::uint64_t>(height) > data.size())
        return failure("Truncated BMP file:", path);

    // Decoding into a separate bitmap leaves the caller's picture as it was on every failure
    // return.
    Bitmap result(width, static_cast<int>(height));
    for (int y = 0; y < result.height(); ++y) {
        // In a bottom-up file of height 3, picture row 0 comes from file row 2.
        const int file_row = top_down ? y : result.height() - 1 - y;
        const unsigned char* p =
            data.data() + offset + stride * static_cast<std::uint64_t>(file_row);
        Color* row = result.row(y);
        // The file holds blue, green, red; a fourth byte, if present, is stepped over, and rgb()
        // leaves the top byte 0 as Bitmap::row() requires. Recomputing p for each row skips the
        // padding.
        for (int x = 0; x < width; ++x, p += bytes_per_pixel)
            row[x] = rgb(p[2], p[1], p[0]);
    }
    bitmap = std::move(result);
    return {};
}

} // namespace vistel::ui
