// The hot-spot image section reader and checker. The input is four bytes of
// image size (columns and rows, little-endian 16-bit, folded into the
// ranges below, one bit choosing rows at the table's limit) and then the
// point's region: the section from its header on. Every input must give
// the same status and cell count from the reader and the checker, write
// no cell behind the decoded ones, draw every decoded cell's pixel in its
// colour, and decode the same whatever bytes follow the region.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "files/hotspot_section.h"
#include "store/store.h"

using namespace vistel;

namespace {

constexpr int32_t kSentinel = 0x5A5A5A;
constexpr int32_t kBehind = 16; // bytes behind the region that change

void require(bool holds) {
    if (!holds)
        __builtin_trap();
}

// Columns 0 .. a few beyond the table's width and rows 0 .. 63, or a few
// columns and rows at the table's height and just around it: images of at
// most some ten thousand cells, so that every input is quick.
void set_size(const uint8_t* size) {
    const int32_t cols = size[0] | (size[1] & 0x07) << 8;
    const int32_t rows = size[2] | (size[3] & 0x7F) << 8;
    if ((size[3] & 0x80) != 0) {
        store.MAX_COL = cols % 4;
        store.MAX_ROW = MAX_LINES - 1 + rows % 3;
    } else {
        store.MAX_COL = cols % (NO_OF_PIXELS + 4);
        store.MAX_ROW = rows % 64;
    }
}

void place_region(const uint8_t* data, int32_t length, uint8_t behind) {
    store.STARTOFDATA[1] = 0;
    store.FILEPTRS[1] = 1;
    store.ENDOFDATA[1] = length;
    if (length > 0)
        std::memcpy(store.FILEBUFFERS.at_ptr(1), data, static_cast<std::size_t>(length));
    std::memset(store.FILEBUFFERS.at_ptr(length + 1), behind, kBehind);
}

int64_t image_cells() {
    if (!hotspot_size_fits(store.MAX_COL, store.MAX_ROW) || store.MAX_COL <= 0 ||
        store.MAX_ROW <= 0)
        return 0;
    return int64_t{store.MAX_COL} * store.MAX_ROW;
}

// Row r's cells, columns 1..MAX_COL.
int32_t* row_cells(int32_t r) {
    return store.FILMIMAGE[r].at_ptr(1);
}

void fill_cells(int32_t value) {
    for (int32_t r = 1; r <= store.MAX_ROW; ++r)
        std::fill_n(row_cells(r), store.MAX_COL, value);
}

// The cells in row order, as one picture of MAX_COL x MAX_ROW.
std::vector<int32_t> all_cells() {
    std::vector<int32_t> cells;
    cells.reserve(static_cast<std::size_t>(store.MAX_COL) *
                  static_cast<std::size_t>(store.MAX_ROW));
    for (int32_t r = 1; r <= store.MAX_ROW; ++r)
        cells.insert(cells.end(), row_cells(r), row_cells(r) + store.MAX_COL);
    return cells;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 4 || size - 4 > static_cast<std::size_t>(MAXGRCBUF))
        return 0;
    set_size(data);
    const auto length = static_cast<int32_t>(size - 4);
    const int64_t cells = image_cells();
    static HotspotColours colours = [] {
        HotspotColours c{};
        for (std::size_t v = 0; v < c.size(); ++v)
            c[v] = static_cast<uint32_t>(0x9E3779B9u * (v + 1));
        return c;
    }();

    place_region(data + 4, length, 0x00);
    const HotspotDecode checked = check_hotspot_section(1);
    if (cells > 0)
        fill_cells(kSentinel);
    std::vector<uint32_t> pixels(static_cast<std::size_t>(cells), 0);
    const HotspotPixelSink sink{pixels.data(), store.MAX_COL, store.MAX_ROW, &colours};
    const HotspotDecode decoded = decode_hotspot_section(1, &sink);
    require(decoded.status == checked.status);
    require(decoded.cells == checked.cells);
    require(decoded.cells >= 0 && decoded.cells <= cells);
    require((decoded.status == HotspotSection::Full) == (cells > 0 && decoded.cells == cells));
    const std::vector<int32_t> image = cells > 0 ? all_cells() : std::vector<int32_t>{};
    const auto decoded_cells = static_cast<std::size_t>(decoded.cells);
    for (std::size_t n = 0; n < decoded_cells; ++n)
        require(image[n] >= 0 && image[n] <= 255 &&
                pixels[n] == colours[static_cast<std::size_t>(image[n])]);
    for (std::size_t n = decoded_cells; n < image.size(); ++n)
        require(image[n] == kSentinel && pixels[n] == 0);

    // The bytes behind the region are never read.
    place_region(data + 4, length, 0x01);
    const HotspotDecode again = decode_hotspot_section(1);
    require(again.status == decoded.status && again.cells == decoded.cells);
    if (cells > 0) {
        const std::vector<int32_t> image_again = all_cells();
        require(std::equal(image.begin(),
                           image.begin() + static_cast<std::ptrdiff_t>(decoded_cells),
                           image_again.begin()));
    }
    const HotspotDecode checked_again = check_hotspot_section(1);
    require(checked_again.status == checked.status && checked_again.cells == checked.cells);
    return 0;
}
