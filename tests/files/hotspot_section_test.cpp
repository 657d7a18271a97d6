/*
 * Checks the decoder that unpacks a point's hotspot section into store.FILMIMAGE, and the checker
 * that walks the same bytes without writing cells. A section is a header integer followed by runs:
 * a count byte and a colour byte, or a 0 byte, a four-byte count and the colour. Runs fill the
 * image row by row until it is full or the point's region ends. The image size and the section
 * have to be in the shared store before either routine is called.
 */
#include "files/hotspot_section.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "store/store.h"
#include "testing/hotspot_section_bytes.h"

namespace vistel {
namespace {

using test::image_row;
using test::place_point;
using test::Section;
using test::set_image_size;
using V = std::vector<int32_t>;

class HotspotDecoder : public ::testing::Test {
protected:
    // The store outlives a test, so cells and point tables left by the one before could pass for
    // results.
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

// The same 3 + 3 + 2 = 8 cells, with the short and long forms of the counts swapped between the
// two points. Their sections start 100 apart, so both stay in the store.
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

// The data has no mark for a row's end. The first run of 6 fills row 1 and two cells of row 2, and
// the second goes on from column 3.
TEST_F(HotspotDecoder, RunsCrossRowEnds) {
    set_image_size(4, 3);
    place_point(1, 0, Section().run(6, 1).run(6, 2));
    EXPECT_EQ(decode_hotspot_section(1).status, HotspotSection::Full);
    EXPECT_EQ(image_row(1), (V{1, 1, 1, 1}));
    EXPECT_EQ(image_row(2), (V{1, 1, 2, 2}));
    EXPECT_EQ(image_row(3), (V{2, 2, 2, 2}));
}

// A long count below 1 is taken as 1, so the walk moves on with every run. The three odd counts
// fill one cell apiece and the short run fills the fourth.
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
    // Two cells are filled and four are left, so INT32_MAX has to be cut to 4; added as it stands,
    // it would overflow 32 bits.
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
    // Runs of 0xAB, 171 cells in colour 171, would fill the image if the walk began at position 1
    // instead of behind the 300 positions.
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
    // Cells filled by complete runs; a run that has lost its colour adds none.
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
    // The header bytes 01 01 01 01 would themselves pass as runs of one cell in colour 1, so
    // reading even a little too far changes the count.
    place_point(2, behind, Section(0x01010101).run(8, 9), 0);

    const HotspotDecode d = decode_hotspot_section(1);
    EXPECT_EQ(d.status, HotspotSection::CutShort);
    EXPECT_EQ(d.cells, c.cells);
    // Cells count from 0, rows and columns from 1: n = 5 is row 2, column 2. From the cut on the
    // old 77 stays, so the image then mixes two points.
    for (int32_t n = c.cells; n < 8; ++n)
        EXPECT_EQ(store.FILMIMAGE[1 + n / 4][1 + n % 4], 77) << "cell " << n;
}

// Section() brings its header along, so the lone byte 1 in the second case is a count without its
// colour. In LongCountCut the 0 announces four count bytes and only two follow, which leaves the 2
// cells of the run before.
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
    // The point tables run from 1 to MAX_LINES, so the number has to be tested before it serves as
    // an index.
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
    // The run of 1048576 cells is longer than either image, so a walk without the size test would
    // come back Full.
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
    // Position p of a point lies at STARTOFDATA + p; FILEPTRS is where the image starts and
    // ENDOFDATA the last position. Here the region's first bytes lie inside the store and its end
    // 10 behind it, and the whole is refused.
    store.ENDOFDATA[1] = 20;
    store.FILEPTRS[1] = 1;
    store.STARTOFDATA[1] = TOTALNUMBEROFBYTES - 10;
    EXPECT_EQ(decode_hotspot_section(1).status, HotspotSection::OutsideStore);
    store.STARTOFDATA[1] = -5;
    EXPECT_EQ(decode_hotspot_section(1).status, HotspotSection::OutsideStore);
    store.STARTOFDATA[1] = 0;
    // Positions start at 1, so an image start of 0 is refused even with the region itself in
    // order.
    store.FILEPTRS[1] = 0;
    EXPECT_EQ(decode_hotspot_section(1).status, HotspotSection::OutsideStore);
}

// The checker walks the runs without writing a cell and says what the
// reader does: the same status and the same number of cells, for sections
// whole, cut short anywhere, running past the image's end, and images at
// and beyond the size limits or of no cells.
struct AgreeCase {
    const char* name;
    int32_t cols;
    int32_t rows;
    Section section;
    HotspotSection status;
    int32_t cells;

    // GoogleTest prints the case's name through this; without it a failure would show the struct's
    // raw bytes.
    friend void PrintTo(const AgreeCase& c, std::ostream* os) { *os << c.name; }
};

// Runs of short counts only, `cells` cells in all (the last run short).
Section short_runs(int64_t cells, uint8_t count = 255) {
    // 600 cells become runs of 255, 255 and 90. The count must not be 0, which would mark a long
    // run and keep the loop from ending.
    Section s;
    for (; cells > 0; cells -= count)
        s.run(static_cast<uint8_t>(std::min<int64_t>(cells, count)), 7);
    return s;
}

class HotspotReaderAndChecker : public HotspotDecoder,
                                public ::testing::WithParamInterface<AgreeCase> {};

TEST_P(HotspotReaderAndChecker, AgreeOnTheCellsAndTheDamage) {
    const AgreeCase& c = GetParam();
    set_image_size(c.cols, c.rows);
    const int32_t behind = place_point(1, 0, c.section);
    // Bytes right behind the section that would go on with the image.
    place_point(2, behind, Section().long_run(INT32_MAX, 9), 0);
    // Some cases ask for more columns or rows than the table has, or for none; clamping keeps the
    // marked cell inside it.
    const int32_t last_col = std::clamp(c.cols, 1, NO_OF_PIXELS);
    const int32_t last_row = std::clamp(c.rows, 1, MAX_LINES);
    store.FILMIMAGE[1][1] = 77;
    store.FILMIMAGE[last_row][last_col] = 77;

    // The checker has to go first, since the decoder may overwrite the two marked cells.
    const HotspotDecode checked = check_hotspot_section(1);
    EXPECT_EQ(checked.status, c.status);
    EXPECT_EQ(checked.cells, c.cells);
    EXPECT_EQ(store.FILMIMAGE[1][1], 77) << "the checker writes no cell";
    EXPECT_EQ(store.FILMIMAGE[last_row][last_col], 77) << "the checker writes no cell";

    const HotspotDecode decoded = decode_hotspot_section(1);
    EXPECT_EQ(decoded.status, checked.status);
    EXPECT_EQ(decoded.cells, checked.cells);
    // A section cut short or an image too large counts as damage; a point with no cells to show
    // does not.
    EXPECT_EQ(hotspot_damaged(decoded),
              c.status != HotspotSection::Full && c.status != HotspotSection::NoData);
    if (c.cells > 0) {
        EXPECT_EQ(store.FILMIMAGE[1][1], 7);
    }
}

// 1024 x 16256 = 16646144 cells, which fits in 32 bits.
const int32_t kAllCells = NO_OF_PIXELS * MAX_LINES;

// short_runs(899, 3) is 299 runs of 3 and one of 2, one cell short of 30 x 30, so a walk that sums
// groups of runs must count the odd last ones too. In LongRunPastTheEnd three cells are filled and
// the long run is cut to the five left.
INSTANTIATE_TEST_SUITE_P(
    Sections, HotspotReaderAndChecker,
    ::testing::Values(
        AgreeCase{"NoBytesAtAll", 4, 2, Section(Section::Nothing{}), HotspotSection::CutShort, 0},
        AgreeCase{"HeaderCut", 4, 2, Section(Section::Nothing{}).byte(0).byte(0),
                  HotspotSection::CutShort, 0},
        AgreeCase{"OnlyTheHeader", 4, 2, Section(), HotspotSection::CutShort, 0},
        AgreeCase{"CutBetweenRuns", 4, 2, Section().run(3, 7).run(2, 7), HotspotSection::CutShort,
                  5},
        AgreeCase{"CutInsideAShortRun", 4, 2, Section().run(3, 7).byte(4), HotspotSection::CutShort,
                  3},
        AgreeCase{"CutInsideALongCount", 4, 2, Section().run(2, 7).byte(0).byte(5),
                  HotspotSection::CutShort, 2},
        AgreeCase{"CutBeforeALongRunsColour", 4, 2, Section().run(1, 7).byte(0).integer(3),
                  HotspotSection::CutShort, 1},
        AgreeCase{"ExactlyFull", 4, 2, Section().run(8, 7), HotspotSection::Full, 8},
        AgreeCase{"ShortRunPastTheEnd", 3, 1, Section().run(200, 7), HotspotSection::Full, 3},
        AgreeCase{"LongRunPastTheEnd", 4, 2, Section().run(3, 7).long_run(INT32_MAX, 2),
                  HotspotSection::Full, 8},
        AgreeCase{"CountsOfZeroOrLessFillOneCell", 3, 1,
                  Section().long_run(0, 7).long_run(-5, 7).long_run(INT32_MIN, 7),
                  HotspotSection::Full, 3},
        // More runs behind the last one than the image needs: the walk that
        // sums eight short runs at a time stops at the image's end.
        AgreeCase{"ManyShortRunsBehindTheEnd", 10, 1, short_runs(40, 1), HotspotSection::Full, 10},
        AgreeCase{"ManyShortRunsCut", 30, 30, short_runs(899, 3), HotspotSection::CutShort, 899},
        AgreeCase{"ColumnsAtTheLimit", NO_OF_PIXELS, 1, Section().long_run(NO_OF_PIXELS, 7),
                  HotspotSection::Full, NO_OF_PIXELS},
        AgreeCase{"RowsAtTheLimit", 1, MAX_LINES, Section().long_run(MAX_LINES, 7),
                  HotspotSection::Full, MAX_LINES},
        AgreeCase{"RowsAtTheLimitOneCellShort", 1, MAX_LINES, short_runs(MAX_LINES - 1),
                  HotspotSection::CutShort, MAX_LINES - 1},
        AgreeCase{"BothAtTheLimit", NO_OF_PIXELS, MAX_LINES, short_runs(kAllCells),
                  HotspotSection::Full, kAllCells},
        AgreeCase{"ColumnsBeyondTheLimit", NO_OF_PIXELS + 1, 1, Section().run(9, 7),
                  HotspotSection::SizeTooLarge, 0},
        AgreeCase{"RowsBeyondTheLimit", 1, MAX_LINES + 1, Section().run(9, 7),
                  HotspotSection::SizeTooLarge, 0},
        AgreeCase{"NoColumns", 0, 3, Section().run(9, 7), HotspotSection::NoData, 0},
        AgreeCase{"NoRows", 3, 0, Section().run(9, 7), HotspotSection::NoData, 0},
        AgreeCase{"NegativeColumns", -2, 3, Section().run(9, 7), HotspotSection::NoData, 0}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(HotspotDecoder, ReaderAndCheckerAgreeOnRandomSections) {
    // The fixed seed gives the same 300 sections each time; the remainder below avoids the
    // library's distributions, whose results may differ between implementations.
    std::mt19937 random(16);
    const auto below = [&](uint32_t n) { return static_cast<int32_t>(random() % n); };
    int32_t full = 0, cut = 0;
    for (int round = 0; round < 300; ++round) {
        const int32_t cols = 1 + below(round % 5 == 0 ? 1024 : 40);
        const int32_t rows = 1 + below(round % 5 == 0 ? 8 : 30);
        set_image_size(cols, rows);
        Section section(below(1000));
        // Aims at 60 to 119 percent of the image, so some sections stop early and others run past
        // the end.
        const int64_t wanted = int64_t{cols} * rows * (60 + below(60)) / 100;
        for (int64_t cells = 0; cells < wanted;) {
            const auto v = static_cast<uint8_t>(below(256));
            if (below(6) == 0) {
                // From -2 to 3 * cols - 3: counts that fill one cell as well as runs over several
                // rows. The sum below uses the decoder's floor of 1.
                const int32_t n = below(3 * cols) - 2;
                section.long_run(n, v);
                cells += std::max(n, 1);
            } else {
                const auto n = static_cast<uint8_t>(1 + below(30));
                section.run(n, v);
                cells += n;
            }
        }
        // Sometimes a count or a long count without the rest of its run.
        if (below(3) == 0)
            section.byte(static_cast<uint8_t>(below(2) == 0 ? 0 : 1 + below(255)));
        // Behind the byte above, this one may complete a short run or cut a long count after its
        // first byte.
        if (below(4) == 0)
            section.byte(static_cast<uint8_t>(below(256)));
        place_point(1, 0, section);
        const HotspotDecode checked = check_hotspot_section(1);
        const HotspotDecode decoded = decode_hotspot_section(1);
        ASSERT_EQ(checked.status, decoded.status) << "round " << round;
        ASSERT_EQ(checked.cells, decoded.cells) << "round " << round;
        (decoded.status == HotspotSection::Full ? full : cut)++;
    }
    // A generator that made nearly all sections of one kind would leave the other outcome hardly
    // compared.
    EXPECT_GT(full, 50);
    EXPECT_GT(cut, 50);
}

// Pixels through the sink: every decoded cell in its colour, in the same
// pass; a sink of another size than the image's gets nothing.
TEST_F(HotspotDecoder, ThePixelSinkGetsTheColourOfEveryDecodedCell) {
    set_image_size(3, 2);
    place_point(1, 0, Section().run(4, 1).run(1, 254));
    // An entry repeats its index in three bytes, so a pixel shows which colour it came from: 254
    // gives 0xFEFEFE.
    HotspotColours colours{};
    for (std::size_t v = 0; v < colours.size(); ++v)
        colours[v] = static_cast<uint32_t>(0x010101 * v);
    std::vector<uint32_t> pixels(6, 0xABCDEF);
    // The sink only points at the pixels and the table, so both must live until the decode is
    // done.
    HotspotPixelSink sink{pixels.data(), 3, 2, &colours};
    const HotspotDecode d = decode_hotspot_section(1, &sink);
    EXPECT_EQ(d.status, HotspotSection::CutShort);
    EXPECT_EQ(d.cells, 5);
    EXPECT_EQ(pixels,
              (std::vector<uint32_t>{0x010101, 0x010101, 0x010101, 0x010101, 0xFEFEFE, 0xABCDEF}));

    std::vector<uint32_t> other(8, 0xABCDEF);
    sink = {other.data(), 4, 2, &colours};
    decode_hotspot_section(1, &sink);
    EXPECT_EQ(other, std::vector<uint32_t>(8, 0xABCDEF));
    EXPECT_EQ(image_row(1), (V{1, 1, 1}));
}

// The text takes the image size from the store at the time of the call: 64 x 48 gives the 3072. It
// has to be asked for before another size is set. Full and NoData are no faults and give an empty
// text.
TEST_F(HotspotDecoder, AFaultSaysWhatIsWrong) {
    set_image_size(64, 48);
    EXPECT_EQ(hotspot_fault_text({HotspotSection::CutShort, 120}), "ends after 120 of 3072 cells");
    EXPECT_EQ(hotspot_fault_text({HotspotSection::OutsideStore, 0}), "lies outside the file store");
    set_image_size(2000, 3);
    EXPECT_EQ(hotspot_fault_text({HotspotSection::SizeTooLarge, 0}),
              "has 2000 x 3 cells, more than the 1024 x 16256 an image may have");
    EXPECT_EQ(hotspot_fault_text({HotspotSection::Full, 6000}), "");
    EXPECT_EQ(hotspot_fault_text({HotspotSection::NoData, 0}), "");
}

} // namespace
} // namespace vistel
