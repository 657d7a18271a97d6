#include "views/hotspot/hotspot_bands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "files/hotspot_section.h"
#include "store/store.h"
#include "testing/hotspot_section_bytes.h"

namespace vistel {
namespace {

using test::image_row;
using test::place_point;
using test::Section;
using test::set_image_size;
using V = std::vector<int32_t>;

class HotspotBands : public ::testing::Test {
protected:
    void SetUp() override { reset_store(); }
};

// A large image is decoded by bands of rows at the same time: whatever the
// number of bands, the cells, the pixels and the result are those of one
// pass from the first run to the last.
struct Decoded {
    HotspotDecode result;
    std::vector<int32_t> cells;
    std::vector<ui::Color> pixels;
};

Decoded decode_in_parts(int32_t cols, int32_t rows, int parts) {
    HotspotPalette colours{};
    for (std::size_t v = 0; v < colours.size(); ++v)
        colours[v] = static_cast<ui::Color>(0x10203 * v + 1);
    ui::Bitmap bitmap(cols, rows);
    for (int32_t y = 0; y < rows; ++y)
        std::fill_n(bitmap.row(y), cols, ui::Color{0x777777});
    for (int32_t r = 1; r <= rows; ++r)
        std::fill_n(store.FILMIMAGE[r].at_ptr(1), cols, 77);
    const HotspotPixels pixels{&bitmap, &colours};
    Decoded d;
    d.result = decode_hotspot_in_bands(1, &pixels, parts);
    for (int32_t r = 1; r <= rows; ++r) {
        const V row = image_row(r);
        d.cells.insert(d.cells.end(), row.begin(), row.end());
        d.pixels.insert(d.pixels.end(), bitmap.row(r - 1), bitmap.row(r - 1) + cols);
    }
    return d;
}

TEST_F(HotspotBands, BandsOfRowsDecodeAsOnePass) {
    std::mt19937 random(8);
    for (const auto& [cols, rows] :
         {std::pair{37, 23}, std::pair{300, 250}, std::pair{5, 2}, std::pair{20, 700}}) {
        set_image_size(cols, rows);
        // Short runs, long runs across rows, counts of 0 and less, and a
        // section that is whole, one that ends early and one that ends
        // inside a long count; long runs often, or seldom, so that a band's
        // writer also passes long stretches of short runs only.
        for (const auto& [ending, long_one_in] :
             {std::pair{0, 3}, std::pair{1, 3}, std::pair{2, 3}, std::pair{0, 90}, std::pair{1, 90},
              std::pair{2, 90}}) {
            Section section;
            int64_t cells = 0;
            const int64_t wanted =
                ending == 0 ? int64_t{cols} * rows + 50 : int64_t{cols} * rows / 2;
            while (cells < wanted) {
                const auto v = static_cast<uint8_t>(random() % 256);
                const auto kind = random() % static_cast<unsigned>(2 * long_one_in);
                switch (kind < 2 ? kind : 2) {
                case 0: {
                    const auto n = static_cast<int32_t>(random() % (3 * cols));
                    section.long_run(n, v);
                    cells += std::max(n, 1);
                    break;
                }
                case 1:
                    section.long_run(-static_cast<int32_t>(random() % 3), v);
                    cells += 1;
                    break;
                default: {
                    const auto n = static_cast<uint8_t>(1 + random() % 40);
                    section.run(n, v);
                    cells += n;
                }
                }
            }
            if (ending == 2)
                section.byte(0).byte(1);
            place_point(1, 0, section);
            const Decoded whole = decode_in_parts(cols, rows, 1);
            // On a small image a run of the short sections may still reach
            // the end.
            EXPECT_EQ(whole.result.status, cells >= int64_t{cols} * rows
                                               ? HotspotSection::Full
                                               : HotspotSection::CutShort);
            for (const int parts : {0, 2, 3, 7, rows, rows + 4}) {
                const Decoded split = decode_in_parts(cols, rows, parts);
                const std::string what = std::to_string(cols) + " x " + std::to_string(rows) +
                                         ", ending " + std::to_string(ending) + ", long 1 in " +
                                         std::to_string(long_one_in) + ", " +
                                         std::to_string(parts) + " parts";
                EXPECT_EQ(split.result.status, whole.result.status) << what;
                EXPECT_EQ(split.result.cells, whole.result.cells) << what;
                EXPECT_EQ(split.cells, whole.cells) << what;
                EXPECT_EQ(split.pixels, whole.pixels) << what;
            }
        }
    }
}

} // namespace
} // namespace vistel
