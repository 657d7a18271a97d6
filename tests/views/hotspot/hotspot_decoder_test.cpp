#include "views/hotspot/hotspot_decoder.h"

#include <gtest/gtest.h>

#include <random>

#include "hotspot_section.h"
#include "store/store.h"

namespace vistel {
namespace {

using test::image_row;
using test::place_point;
using test::Section;
using test::set_image_size;
using V = std::vector<int32_t>;

class HotspotDecoder : public ::testing::Test {
protected:
    void SetUp() override { reset_store(); }
};

TEST_F(HotspotDecoder, OneLongRunFillsTheWholeImage) {
    set_image_size(5, 3);
    place_point(1, 0, Section().long_run(15, 255));
    const HotspotDecode d = decode_hotspot_section(1);
    EXPECT_EQ(d.status, HotspotSection::Full);
    EXPECT_EQ(d.cells, 15);
    for (int32_t r = 1; r <= 3; ++r)
        EXPECT_EQ(image_row(r), V(5, 255)) << "row " << r;
}

TEST_F(HotspotDecoder, ShortAndLongCountsGiveTheSameCells) {
    set_image_size(4, 2);
    place_point(1, 0, Section().run(3, 7).long_run(3, 9).run(2, 11));
    place_point(2, 100, Section().long_run(3, 7).run(3, 9).long_run(2, 11));
    decode_hotspot_section(1);
    const V row1 = image_row(1), row2 = image_row(2);
    EXPECT_EQ(row1, (V{7, 7, 7, 9}));
    EXPECT_EQ(row2, (V{9, 9, 11, 11}));
    decode_hotspot_section(2);
    EXPECT_EQ(image_row(1), row1);
    EXPECT_EQ(image_row(2), row2);
}

TEST_F(HotspotDecoder, RunsCrossRowEnds) {
    set_image_size(4, 3);
    place_point(1, 0, Section().run(6, 1).run(6, 2));
    EXPECT_EQ(decode_hotspot_section(1).status, HotspotSection::Full);
    EXPECT_EQ(image_row(1), (V{1, 1, 1, 1}));
    EXPECT_EQ(image_row(2), (V{1, 1, 2, 2}));
    EXPECT_EQ(image_row(3), (V{2, 2, 2, 2}));
}

TEST_F(HotspotDecoder, LongCountsOfZeroOrLessFillOneCell) {
    set_image_size(4, 1);
    place_point(1, 0, Section().long_run(0, 5).long_run(-1, 6).long_run(INT32_MIN, 7).run(1, 8));
    EXPECT_EQ(decode_hotspot_section(1).status, HotspotSection::Full);
    EXPECT_EQ(image_row(1), (V{5, 6, 7, 8}));
}

TEST_F(HotspotDecoder, TheImageEndsInsideARunAndNothingBehindIsRead) {
    set_image_size(3, 2);
    // The long run asks for far more cells than are left; the byte behind it
    // would be a run of its own if the count were carried on.
    place_point(1, 0, Section().run(2, 4).long_run(INT32_MAX, 5).run(9, 6));
    const HotspotDecode d = decode_hotspot_section(1);
    EXPECT_EQ(d.status, HotspotSection::Full);
    EXPECT_EQ(d.cells, 6);
    EXPECT_EQ(image_row(1), (V{4, 4, 5}));
    EXPECT_EQ(image_row(2), (V{5, 5, 5}));
    // Nothing spills into the row below the image.
    EXPECT_EQ(store.FILMIMAGE[3][1], 0);
}

TEST_F(HotspotDecoder, TheHeaderIsDroppedWhateverItHolds) {
    set_image_size(2, 1);
    place_point(1, 0, Section(-123456).run(2, 3));
    EXPECT_EQ(decode_hotspot_section(1).status, HotspotSection::Full);
    EXPECT_EQ(image_row(1), (V{3, 3}));
}

TEST_F(HotspotDecoder, ThePackedLayoutDecodesLikeAMicroFile) {
    // A packed point's region holds only the positions from its image start
    // on; the setup block in front of it lies elsewhere.
    set_image_size(2, 2);
    place_point(1, 5000, Section().run(4, 200), 300);
    for (int32_t p = 1; p <= 300; ++p)
        store.FILEBUFFERS[5000 + p] = 0xAB;
    EXPECT_EQ(decode_hotspot_section(1).status, HotspotSection::Full);
    EXPECT_EQ(image_row(2), (V{200, 200}));
}

// The section of point 1 stops before its image is full; point 2's bytes lie
// right behind it and would complete the image if they were read.
struct ShortCase {
    const char* name;
    Section section;
    int32_t cells;
};

class HotspotDecoderCutShort : public HotspotDecoder,
                               public ::testing::WithParamInterface<ShortCase> {};

TEST_P(HotspotDecoderCutShort, StopsAtTheEndOfThePointsRegion) {
    set_image_size(4, 2);
    for (int32_t r = 1; r <= 2; ++r)
        for (int32_t k = 1; k <= 4; ++k)
            store.FILMIMAGE[r][k] = 77; // the point shown before
    const ShortCase& c = GetParam();
    const int32_t behind = place_point(1, 0, c.section);
    place_point(2, behind, Section(0x01010101).run(8, 9), 0);

    const HotspotDecode d = decode_hotspot_section(1);
    EXPECT_EQ(d.status, HotspotSection::CutShort);
    EXPECT_EQ(d.cells, c.cells);
    for (int32_t n = c.cells; n < 8; ++n)
        EXPECT_EQ(store.FILMIMAGE[1 + n / 4][1 + n % 4], 77) << "cell " << n;
}

INSTANTIATE_TEST_SUITE_P(
    Sections, HotspotDecoderCutShort,
    ::testing::Values(ShortCase{"NothingBehindTheHeader", Section(), 0},
                      ShortCase{"HalfAHeader", Section().byte(1), 0},
                      ShortCase{"RunsEndEarly", Section().run(3, 1).run(2, 2), 5},
                      ShortCase{"CountWithoutColour", Section().run(3, 1).byte(4), 3},
                      ShortCase{"LongCountCut", Section().run(2, 1).byte(0).byte(5).byte(0), 2},
                      ShortCase{"LongCountWithoutColour", Section().run(1, 1).byte(0).integer(7),
                                1}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(HotspotDecoder, APointWithoutDataDecodesNothing) {
    set_image_size(4, 2);
    store.FILMIMAGE[1][1] = 77;
    EXPECT_EQ(decode_hotspot_section(1).status, HotspotSection::NoData);
    EXPECT_EQ(store.FILMIMAGE[1][1], 77);
    // Numbers outside the point tables are points without data too.
    EXPECT_EQ(decode_hotspot_section(0).status, HotspotSection::NoData);
    EXPECT_EQ(decode_hotspot_section(MAX_LINES + 1).status, HotspotSection::NoData);
}

TEST_F(HotspotDecoder, AnImageOfNoCellsReadsNothing) {
    place_point(1, 0, Section().run(4, 1));
    for (auto [cols, rows] : {std::pair{0, 3}, std::pair{3, 0}, std::pair{-2, 3}}) {
        set_image_size(cols, rows);
        EXPECT_EQ(decode_hotspot_section(1).status, HotspotSection::NoData);
        EXPECT_EQ(store.FILMIMAGE[1][1], 0);
    }
}

TEST_F(HotspotDecoder, AnImageLargerThanTheTableIsRefused) {
    place_point(1, 0, Section().long_run(1 << 20, 1));
    for (auto [cols, rows] : {std::pair{NO_OF_PIXELS + 1, 1}, std::pair{1, MAX_LINES + 1}}) {
        set_image_size(cols, rows);
        EXPECT_EQ(decode_hotspot_section(1).status, HotspotSection::SizeTooLarge);
        EXPECT_EQ(store.FILMIMAGE[1][1], 0);
    }
    set_image_size(NO_OF_PIXELS, 2);
    EXPECT_EQ(decode_hotspot_section(1).status, HotspotSection::Full);
    EXPECT_EQ(store.FILMIMAGE[2][NO_OF_PIXELS], 1);
}

TEST_F(HotspotDecoder, ARegionOutsideTheFileStoreIsNotRead) {
    set_image_size(2, 1);
    store.ENDOFDATA[1] = 20;
    store.FILEPTRS[1] = 1;
    store.STARTOFDATA[1] = TOTALNUMBEROFBYTES - 10;
    EXPECT_EQ(decode_hotspot_section(1).status, HotspotSection::OutsideStore);
    store.STARTOFDATA[1] = -5;
    EXPECT_EQ(decode_hotspot_section(1).status, HotspotSection::OutsideStore);
    store.STARTOFDATA[1] = 0;
    store.FILEPTRS[1] = 0;
    EXPECT_EQ(decode_hotspot_section(1).status, HotspotSection::OutsideStore);
}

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
    d.result = decode_hotspot_section(1, &pixels, parts);
    for (int32_t r = 1; r <= rows; ++r) {
        const V row = image_row(r);
        d.cells.insert(d.cells.end(), row.begin(), row.end());
        d.pixels.insert(d.pixels.end(), bitmap.row(r - 1), bitmap.row(r - 1) + cols);
    }
    return d;
}

TEST_F(HotspotDecoder, BandsOfRowsDecodeAsOnePass) {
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
