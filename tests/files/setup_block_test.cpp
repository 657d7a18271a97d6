/*
 * Exercises the setup block in the three routines that handle it: ADD_START_DATA reads it from a
 * micro file region, OUTPUTSTARTDATA writes it to a packed file and INPUTSTARTDATA reads it back.
 * The tests encode a described block, read it into the global store, check the store, and where
 * packing matters compare the written file with expected bytes. All of them share that one store,
 * so the fixture resets it before each test, and tests that need an empty store in between reset
 * it again. Refusals come back as a LoadStatus, while a scripted user interface records any
 * message shown, so a test can demand silence.
 */
#include "files/setup_block.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "files/setup_block_builder.h"
#include "files/setup_block_rules.h"
#include "item_bytes.h"
#include "raster/ui_seam.h"
#include "setup_block_bytes.h"
#include "store/store.h"

namespace vistel {
namespace {

using test::BlockContent;
using test::Bytes;
using test::encode_block;
using test::example_block;

// Both texts are compared whole, so a change of wording or punctuation in the reader must be made
// here too.
constexpr const char* kMixedTypes =
    "Exiting the Vistel application, can not mix different types of micro files.";
constexpr const char* kTooManyMaterials =
    "Exiting the Vistel application, can not handle so many different materialnumbers.";

// Wraps the routines so that a test passes only bytes or point numbers. The outcome of the last
// call stays in pos, past_end and refused, which the next call overwrites; a test has to look at
// them before reading again.
class SetupBlock : public ::testing::Test {
protected:
    void SetUp() override {
        reset_store();
        // A refusal names this file, so it has to be set before any read that may be refused.
        store.loading_file = "point.mic";
    }

    // Reads BYTES as micro file I with its region at BASE; returns DATAERR.
    int32_t read_micro(const Bytes& bytes, int32_t I = 1, int32_t base = 0) {
        // The value returned is the end of the region. It is passed to the reader as its limit,
        // and it also serves as the base when another region is to follow directly.
        const int32_t last = test::place_region(base, bytes);
        // Positions count from 1 within the region, whatever its base. After a whole block pos is
        // therefore the block size plus 1.
        pos = 1;
        int32_t err = 0;
        // The two results are kept apart: a refused value arrives as the returned status, a block
        // that ends too early as a negative err.
        refused = ADD_START_DATA(I, store.FILEBUFFERS, pos, err, base, last);
        return err;
    }

    // The message of the error the reader returns for BYTES, "" for none.
    std::string refusal(const Bytes& bytes, int32_t I = 1, int32_t base = 0) {
        read_micro(bytes, I, base);
        return refused ? refused->message : "";
    }

    // Writes the blocks of POINTS, one after the other, as a packed file.
    std::string write_packed(const std::vector<int32_t>& points) {
        const std::string path = test::temp_path("blocks.pmi");
        PackedOutput out;
        test::create_output(out, path);
        // The fill count is handed from block to block and at last to the flush, so it must not be
        // set back between points.
        int32_t count = 0;
        for (const int32_t i : points) {
            // Starts at a failure value, so the check below passes only if the routine itself sets
            // err to 0.
            int32_t err = -1;
            OUTPUTSTARTDATA(out, i, *buffer, count, err);
            EXPECT_EQ(err, 0);
        }
        // Has to come after the last block and before the file is read back, since bytes may still
        // be waiting in the buffer.
        mic_out_flush(out, *buffer, count);
        EXPECT_EQ(out.error, 0);
        return path;
    }

    // Reads the blocks of POINTS from a packed file.
    void read_packed(const std::string& path, const std::vector<int32_t>& points) {
        // Buffer and position carry over from one block to the next, so the points must be listed
        // in the order in which they were written.
        PackedFile pmi;
        test::open_packed(pmi, path, *buffer, pos);
        for (const int32_t i : points) {
            int32_t err = -1;
            // These checks hold for a file cut short as well: the packed reader returns no refusal
            // and err 0 then, and only past_end tells that data was lacking.
            EXPECT_FALSE(INPUTSTARTDATA(pmi, i, *buffer, pos, err));
            EXPECT_EQ(err, 0);
        }
        // Copied to the fixture because the file object ends with this function.
        past_end = pmi.past_end;
    }

    std::vector<std::string> message_texts() const {
        std::vector<std::string> texts;
        for (const auto& m : seam.messages)
            texts.push_back(m.text);
        return texts;
    }

    // Must be declared before the guard, which refers to it: members are built in this order and
    // destroyed in reverse, so the seam outlives the guard.
    ui::ScriptedSeam seam;
    ui::SeamGuard guard{seam};
    std::unique_ptr<T_GRCBUFFER> buffer = std::make_unique<T_GRCBUFFER>();
    int32_t pos = 0;
    bool past_end = false;
    LoadStatus refused;
};

// --- Whole blocks in all three routines ---

TEST_F(SetupBlock, EveryWavelengthCountRoundTripsThroughAllThreeRoutines) {
    // The number of wavelengths changes how many lengths, RCS rows and profiles a block has, so
    // each allowed count has a layout of its own. SCOPED_TRACE adds the count to any failure
    // message.
    for (int32_t n = 1; n <= MAX_NO_OF_WAVELENGTHS; ++n) {
        SCOPED_TRACE(n);
        reset_store();
        const BlockContent block = example_block(n, 3);
        const Bytes bytes = encode_block(block);
        EXPECT_EQ(read_micro(bytes), 0);
        EXPECT_EQ(pos, static_cast<int32_t>(bytes.size()) + 1);
        test::expect_store_holds(block, 1);
        EXPECT_EQ(store.POL[1], "HH");

        const std::string path = write_packed({1});
        // The comparison is byte for byte, which works because the reals of the block are exact
        // 32-bit values and as_written allows for what the writer changes.
        EXPECT_EQ(test::read_bytes(path), encode_block(test::as_written(block)));

        // Without this the values left by the first read would satisfy the checks even if the
        // packed reader stored nothing.
        reset_store();
        read_packed(path, {1});
        EXPECT_FALSE(past_end);
        // The packed reader leaves pos on the last byte it took, so it equals the file size; the
        // micro reader leaves it one further.
        EXPECT_EQ(pos, static_cast<int32_t>(test::read_bytes(path).size()));
        test::expect_store_holds(test::as_written(block), 1);
        EXPECT_EQ(store.WGLITTER, 1.0f);
        EXPECT_FALSE(store.OLDSHOWDATA);
    }
}

// The viewing point lies 30 along X and 30 up from the aiming point. That makes the distance 30
// times the root of 2, about 42.43, the azimuth 0 and the elevation 45 degrees.
TEST_F(SetupBlock, GeometryOfThePoint) {
    BlockContent block = example_block(1, 1);
    const double aim[3] = {1, 2, 3};
    const double view[3] = {1 + 30, 2, 3 + 30}; // 45 degrees up along X
    std::copy(aim, aim + 3, block.aiming);
    std::copy(view, view + 3, block.viewing);
    ASSERT_EQ(read_micro(encode_block(block)), 0);
    EXPECT_NEAR(store.DISTA[1], 30.0 * std::sqrt(2.0), 1e-4);
    EXPECT_NEAR(store.ANGLE[1], 0.0, 1e-6) << "the azimuth stays in radians";
    EXPECT_NEAR(store.ELEVATION[1], 45.0, 1e-4) << "the elevation is in degrees";
}

TEST_F(SetupBlock, TypeOneBlockLacksTheTypeTwoItems) {
    BlockContent block = example_block(2, 1);
    // Only the type changes; the type-2 fields of the description stay filled. The encoder leaves
    // them out, so none of them may turn up in the store.
    block.type = 1;
    const Bytes bytes = encode_block(block);
    ASSERT_EQ(read_micro(bytes), 0);
    // The position shows that the reader skipped exactly the items a type-1 block lacks; taking
    // one too many would move it.
    EXPECT_EQ(pos, static_cast<int32_t>(bytes.size()) + 1);
    test::expect_store_holds(block, 1);
    EXPECT_EQ(store.PROJECT_NAME, "");
    EXPECT_EQ(store.NUMBEROFDIFFERENTMATNUMBERS, 0);
    EXPECT_EQ(store.ELEVATIONGROUPNUMBER, 0) << "no analysis, no elevation groups";

    // The builder makes the same type-1 block from what was read.
    SetupBlockOptions type1;
    type1.block_type = 1;
    // Compares with the very bytes that were read, so this has to happen while the store still
    // holds that block.
    EXPECT_EQ(build_setup_block(1, type1), bytes);
    // The packed writer always makes type 2.
    const std::string path = write_packed({1});
    EXPECT_EQ(test::read_bytes(path), encode_block(test::as_written(block)));
}

TEST_F(SetupBlock, TypeOneAfterTypeTwoIsRefused) {
    ASSERT_EQ(read_micro(encode_block(example_block(1, 1))), 0);
    BlockContent older = example_block(1, 2);
    older.type = 1;
    // The store must not be reset between the two reads, as the conflict exists only against the
    // type already loaded. The base of 50000 keeps the second region clear of the first.
    EXPECT_EQ(refusal(encode_block(older), 2, 50000), kMixedTypes);
    EXPECT_TRUE(message_texts().empty()) << "the reader shows nothing itself";
}

// --- Flags, selectors, markers, labels ---

TEST_F(SetupBlock, FlagIsTrueOnlyForACapitalYFirst) {
    // Each text goes into two flags far apart in the block. As the texts differ in length, the
    // second flag also shows that the reader moved on by the right amount after the first.
    const struct {
        const char* text;
        bool value;
    } cases[] = {{"Yes", true}, {"Y", true},     {"Yellow", true}, {"yes", false},
                 {"No", false}, {" Yes", false}, {"", false}};
    for (const auto& c : cases) {
        BlockContent block = example_block(1, 1);
        block.nearfield = c.text;
        block.antenna_gain = c.text;
        ASSERT_EQ(read_micro(encode_block(block)), 0);
        EXPECT_EQ(store.NEARFIELD, c.value) << "[" << c.text << "]";
        EXPECT_EQ(store.ANTENNAGAIN, c.value) << "[" << c.text << "]";
    }
}

TEST_F(SetupBlock, ReceiverSelectorPicksTheReceiverOfTheLabel) {
    // First receiver H, second V: the label shows which one was chosen.
    const struct {
        // The first receiver is taken for values near 1.0, not just for 1.0 itself: 0.95 still
        // counts, while 0.9 and 1.1 already mean the second receiver.
        double selector;
        bool first;
        const char* label;
    } cases[] = {{1.0, true, "HH"}, {0.9, false, "HV"}, {1.1, false, "HV"}, {0.95, true, "HH"}};
    for (const auto& c : cases) {
        BlockContent block = example_block(1, 1);
        block.selector = c.selector;
        // Differs from each selector in the table, so WGLITTER would show 7 if the micro reader
        // took this value.
        block.second_selector = 7.0;
        ASSERT_EQ(read_micro(encode_block(block)), 0);
        EXPECT_EQ(store.FIRSTSET, c.first) << c.selector;
        EXPECT_EQ(store.POL[1], c.label) << c.selector;
        EXPECT_EQ(store.WGLITTER, static_cast<float>(c.selector))
            << "a micro file drops the second selector real";
    }
}

TEST_F(SetupBlock, PackedReaderTakesTheSecondSelectorReal) {
    BlockContent block = example_block(1, 1);
    block.second_selector = 0.5;
    const std::string path = test::temp_path("second.pmi");
    // The bytes are written directly because the packed writer puts one value in both places, and
    // the two could not be told apart. Here 1.0 sets FIRSTSET and 0.5 ends up in WGLITTER.
    test::write_bytes(path, encode_block(block));
    read_packed(path, {1});
    EXPECT_EQ(store.WGLITTER, 0.5f);
    EXPECT_TRUE(store.FIRSTSET) << "judged on the first selector";
}

TEST_F(SetupBlock, ShowDataMarkerAtOrBelowOneThousandthMeansNoSelector) {
    // Both starting values are tried, since with one alone a reader that sets the flag to that
    // value would look the same as one that leaves it untouched.
    for (const bool before : {true, false}) {
        BlockContent block = example_block(1, 1);
        block.show_data_marker = 0.0;
        store.FIRSTSET = before;
        const Bytes bytes = encode_block(block);
        ASSERT_EQ(read_micro(bytes), 0);
        EXPECT_EQ(pos, static_cast<int32_t>(bytes.size()) + 1) << "no selector was read";
        EXPECT_TRUE(store.OLDSHOWDATA);
        EXPECT_EQ(store.FIRSTSET, before) << "kept from before";
        EXPECT_EQ(store.WGLITTER, 0.0f);
    }
    // As a 32-bit real 0.001 lies just above 0.001, so the selector follows.
    BlockContent block = example_block(1, 1);
    block.show_data_marker = 0.001;
    block.selector = 0.9;
    // Set to true beforehand, so that the false expected below can only come from the selector 0.9
    // having been read.
    store.FIRSTSET = true;
    ASSERT_EQ(read_micro(encode_block(block)), 0);
    EXPECT_FALSE(store.OLDSHOWDATA);
    EXPECT_FALSE(store.FIRSTSET);
    EXPECT_EQ(store.WGLITTER, 0.9f);
}

TEST_F(SetupBlock, LabelJoinsTransmitterAndChosenReceiver) {
    BlockContent block = example_block(1, 1);
    const double h[4] = {1, 0, 0, 0};
    const double v[4] = {0, 0, 1, 0};
    std::copy(h, h + 4, block.transmitter);
    // The receivers are swapped against the example block: V is now the first one. Selector 1.0
    // picks it, so H and V give "HV", where the second receiver would have given "HH".
    std::copy(v, v + 4, block.first_receiver);
    std::copy(h, h + 4, block.second_receiver);
    block.selector = 1.0;
    ASSERT_EQ(read_micro(encode_block(block)), 0);
    EXPECT_EQ(store.POL[1], "HV");
}

// --- Materials ---

TEST_F(SetupBlock, TenThousandMaterialsAreReadOneMoreEndsTheProgram) {
    BlockContent block = example_block(1, 1);
    block.materials.assign(MAXDIFFERENTMATERIALNUMB, {5, 6, 0.5, 1, 0.25, "m"});
    // The last entry differs from the rest, so finding "last" at the highest index proves that the
    // table was filled to its end and counts from 1.
    block.materials.back() = {9, 10, 0.75, 2, 0.5, "last"};
    ASSERT_EQ(read_micro(encode_block(block)), 0);
    EXPECT_EQ(store.NUMBEROFDIFFERENTMATNUMBERS, MAXDIFFERENTMATERIALNUMB);
    EXPECT_EQ(store.DESCRIPTIONS[MAXDIFFERENTMATERIALNUMB], "last");

    reset_store();
    // Only the written count goes one over the limit; the entries stay the same. The count alone
    // must lead to the refusal.
    block.material_count = MAXDIFFERENTMATERIALNUMB + 1;
    const Bytes bytes = encode_block(block);
    EXPECT_EQ(refusal(bytes), kTooManyMaterials);
}

// --- Elevation groups and extremes ---

TEST_F(SetupBlock, ElevationGroupIsAnOpenBandAroundItsFirstPoint) {
    // The resolution of 5.0 gives a band half-width of 0.5, which is checked as ELEVATIONDISK
    // below.
    store.FULL_RESOLUTION = 5.0f;
    // 10.0 opens group 1 and 10.4 joins it. 10.6 is 0.6 away and opens group 2, which 10.9 joins
    // at a distance of 0.3. 10.1 lies exactly 0.5 from 10.6, which is outside an open band, so it
    // opens group 3; though close to 10.0, it does not go back to group 1.
    const float elevations[] = {10.0f, 10.4f, 10.6f, 10.9f, 10.1f};
    const int32_t groups[] = {1, 1, 2, 2, 3};
    for (int32_t i = 1; i <= 5; ++i) {
        store.ELEVATION[i] = elevations[i - 1];
        ASSERT_FALSE(add_to_elevation_groups(i));
        EXPECT_EQ(store.ELEVATIONGROUPNUMBERS[i], groups[i - 1]) << "point " << i;
    }
    EXPECT_EQ(store.ELEVATIONDISK, 0.5f);
    EXPECT_EQ(store.ELEVATIONGROUPNUMBER, 3);
    // The limits of a group are kept as point numbers, not as angles: in group 2 point 3 is the
    // lowest at 10.6 and point 4 the highest at 10.9.
    EXPECT_EQ(store.MIN_ELEVATION[2], 3);
    EXPECT_EQ(store.MAX_ELEVATION[2], 4);
    // This is the angle that opened the newest group.
    EXPECT_EQ(store.LASTELEVATION, 10.1f);
}

TEST_F(SetupBlock, ReadBlocksFormElevationGroupsAndExtremes) {
    // The first two points lie level with the aiming point, elevation 0. The third is 20 up over
    // 100 along, about 11.3 degrees, far outside the band of 0.5 around the first group.
    const double elevated_z[] = {0.0, 0.0, 20.0}; // the third point looks down steeply
    const double sums[] = {5.0, 3.0, 5.0};
    for (int32_t i = 1; i <= 3; ++i) {
        BlockContent block = example_block(1, i);
        const double aim[3] = {0, 0, 0};
        const double view[3] = {100, 0, elevated_z[i - 1]};
        std::copy(aim, aim + 3, block.aiming);
        std::copy(view, view + 3, block.viewing);
        block.wavelengths[0].sum = sums[i - 1];
        ASSERT_EQ(read_micro(encode_block(block), i, 60000 * i), 0);
    }
    EXPECT_EQ(store.ELEVATIONGROUPNUMBERS[1], 1);
    EXPECT_EQ(store.ELEVATIONGROUPNUMBERS[2], 1);
    EXPECT_EQ(store.ELEVATIONGROUPNUMBERS[3], 2);
    // The extremes are indexed by wavelength, not by point, and span all points read: the sums 5,
    // 3 and 5 give 3 and 5.
    EXPECT_EQ(store.MIN_VAL[1], 3.0f);
    EXPECT_EQ(store.MAX_VAL[1], 5.0f);
}

// --- Limits of the store ---

TEST_F(SetupBlock, ValuesTheStoreCannotHoldEndTheLoad) {
    // Each case spoils one value of a good block, or only the point number in the last one. The
    // overridden counts leave the entries as they are, so the refusal has to rest on the number
    // itself.
    const struct {
        const char* name;
        void (*spoil)(BlockContent&);
        int32_t point;
        const char* what;
    } cases[] = {
        {"no wavelength", [](BlockContent& s) { s.wavelength_count = 0; }, 1,
         "number of wavelengths 0, at least 1"},
        {"five wavelengths", [](BlockContent& s) { s.wavelength_count = 5; }, 1,
         "number of wavelengths 5, at most 4"},
        {"negative profile count", [](BlockContent& s) { s.wavelengths[0].range_count = -1; }, 1,
         "number of range profile entries -1, at least 0"},
        {"513 height profile entries", [](BlockContent& s) { s.wavelengths[1].height_count = 513; },
         1, "number of range profile entries 513, at most 512"},
        {"1025 columns", [](BlockContent& s) { s.max_col = 1025; }, 1,
         "number of image columns 1025, at most 1024"},
        {"negative columns", [](BlockContent& s) { s.max_col = -1; }, 1,
         "number of image columns -1, at least 0"},
        {"16257 rows", [](BlockContent& s) { s.max_row = MAX_LINES + 1; }, 1,
         "number of image rows 16257, at most 16256"},
        {"point 16257", [](BlockContent&) {}, MAX_LINES + 1, "point number 16257, at most 16256"},
    };
    for (const auto& c : cases) {
        // Each case begins with an empty store, so values left by the case before cannot cause the
        // refusal that is being checked.
        reset_store();
        seam.messages.clear();
        store.loading_file = "big.mic";
        // Two wavelengths are needed because one of the cases changes the second.
        BlockContent block = example_block(2, 1);
        c.spoil(block);
        const Bytes bytes = encode_block(block);
        const std::string text = refusal(bytes, c.point);
        // Ends the test here if nothing was refused, since the lines below read through the
        // status.
        ASSERT_TRUE(refused) << c.name;
        EXPECT_EQ(refused->file, "big.mic") << c.name;
        EXPECT_NE(refused->limit.find(c.what), std::string::npos) << c.name;
        // A search backwards from position 0 can only match at the very start, so this checks how
        // the text begins.
        EXPECT_EQ(text.rfind("Exiting the Vistel application, ", 0), 0u) << text;
        EXPECT_NE(text.find("big.mic"), std::string::npos) << text;
        EXPECT_NE(text.find(c.what), std::string::npos) << text;
    }
}

TEST_F(SetupBlock, LargestValuesTheStoreHoldsAreRead) {
    BlockContent block = example_block(1, 1);
    // Each size sits exactly on its limit, the partner of the refusals one above it: columns,
    // rows, range entries and the point number. All must be accepted together.
    block.max_col = NO_OF_PIXELS;
    block.max_row = MAX_LINES;
    block.wavelengths[0].range.assign(MAX_HRR_NUMBERS, {7, 0.5});
    ASSERT_EQ(read_micro(encode_block(block), MAX_LINES), 0);
    test::expect_store_holds(block, MAX_LINES);
    EXPECT_TRUE(seam.messages.empty());
}

TEST_F(SetupBlock, NinetyThirdElevationGroupEndsTheLoad) {
    store.FULL_RESOLUTION = 5.0f;
    for (int32_t i = 1; i <= MAXELEVATIONGROUPS; ++i) {
        // The elevations are one degree apart and the band reaches only 0.5 to each side, so every
        // point opens a group of its own and 92 points use up all groups.
        store.ELEVATION[i] = static_cast<float>(i);
        ASSERT_FALSE(add_to_elevation_groups(i));
    }
    EXPECT_EQ(store.ELEVATIONGROUPNUMBER, MAXELEVATIONGROUPS);
    store.ELEVATION[93] = 93.0f;
    const LoadStatus full = add_to_elevation_groups(93);
    // Checked before the message is read through the status, which has one only after a refusal.
    ASSERT_TRUE(full);
    EXPECT_NE(full->message.find("number of elevation groups 93, at most 92"), std::string::npos);
}

// --- Blocks cut short ---

TEST_F(SetupBlock, MicroBlockCutShortStopsAtOnceWithoutAMessage) {
    BlockContent block = example_block(2, 1);
    const Bytes whole = encode_block(block);
    // Cut right before the material count; the next region holds a count
    // far too large and a wavelength count the store cannot hold, which
    // must never be taken for this file's data.
    const std::size_t before_materials = test::encode_block_head(block).size();
    // A text is a length of 4 bytes and its characters. Length 10 thus ends after two characters
    // of the CAD name. The second case adds up to 4 + 4 + 11 + 4 + 14 + 2 = 39, two bytes into the
    // length of the project name.
    const struct {
        const char* name;
        std::size_t length;
    } cuts[] = {
        {"inside the CAD file name", 10},
        {"inside an integer", 4 + 4 + block.cad_file.size() + 4 + block.working_dir.size() + 2},
        {"before the material count", before_materials},
        {"inside the last real", whole.size() - 1},
    };
    const Bytes garbage = test::ItemBytes().integer(20000).integer(20000).fill(64, 0xFF).bytes();
    for (const auto& c : cuts) {
        reset_store();
        seam.messages.clear();
        // A mark to show that the reader stops before it derives anything; a label computed from
        // half a block would replace it. It has to be set after the reset.
        store.POL[1] = "x";
        Bytes region(whole.begin(), whole.begin() + static_cast<long>(c.length));
        const int32_t last = test::place_region(0, region);
        // The second region starts exactly where the cut one ends, so a read even one byte too far
        // would meet these values. Placing it between the two steps is why read_micro is not used
        // here.
        test::place_region(last, garbage);
        pos = 1;
        int32_t err = 0;
        EXPECT_FALSE(ADD_START_DATA(1, store.FILEBUFFERS, pos, err, 0, last)) << c.name;
        // A block that ends early is reported through a negative err alone; the returned status
        // stays empty, as a refusal is kept for values the store cannot hold.
        EXPECT_LT(err, 0) << c.name;
        EXPECT_TRUE(seam.messages.empty()) << c.name;
        EXPECT_EQ(store.POL[1], "x") << c.name << ": nothing is derived";
    }
}

TEST_F(SetupBlock, PackedBlockCutShortStopsAtTheEndOfTheFile) {
    const Bytes whole = encode_block(example_block(3, 1));
    // Covers a file with no bytes at all, one that ends inside the block and one that lacks just
    // its last byte.
    for (const std::size_t length : {std::size_t{0}, std::size_t{200}, whole.size() - 1}) {
        reset_store();
        const std::string path = test::temp_path("cut.pmi");
        test::write_bytes(path, Bytes(whole.begin(), whole.begin() + static_cast<long>(length)));
        read_packed(path, {1});
        EXPECT_TRUE(past_end) << length;
        EXPECT_TRUE(seam.messages.empty()) << length;
    }
}

// --- Packing a set ---

TEST_F(SetupBlock, PackingKeepsEveryPointsOwnPolarization) {
    const double h[4] = {1, 0, 0, 0};
    const double v[4] = {0, 0, 1, 0};
    BlockContent hh = example_block(1, 1);
    BlockContent vv = example_block(1, 2);
    // Point 2 is V throughout where point 1 is H. The store has one current transmitter, which
    // after both reads is that of point 2, so packing point 1 correctly depends on what was kept
    // for each point.
    std::copy(v, v + 4, vv.transmitter);
    std::copy(v, v + 4, vv.first_receiver);
    std::copy(h, h + 4, vv.second_receiver);
    vv.wavelengths[0].sum = 3.0;
    hh.wavelengths[0].sum = 5.0;
    ASSERT_EQ(read_micro(encode_block(hh), 1, 0), 0);
    ASSERT_EQ(read_micro(encode_block(vv), 2, 60000), 0);
    ASSERT_EQ(store.POL[1], "HH");
    ASSERT_EQ(store.POL[2], "VV");
    EXPECT_EQ(store.MIN_VAL[1], 3.0f);
    EXPECT_EQ(store.MAX_VAL[1], 5.0f);

    // Point 3 had no data: its block was never read.
    const std::string path = write_packed({1, 2, 3});
    EXPECT_EQ(store.MIN_VAL[1], 3.0f) << "writing leaves the extremes alone";
    EXPECT_EQ(store.MAX_VAL[1], 5.0f);

    reset_store();
    read_packed(path, {1, 2, 3});
    EXPECT_FALSE(past_end);
    EXPECT_EQ(store.POL[1], "HH");
    EXPECT_EQ(store.POL[2], "VV");
    // The point without data carried zero vectors and a zero selector, so
    // its receiver vector not chosen stays as it was read.
    EXPECT_FALSE(store.FIRSTSET);
    EXPECT_EQ(store.point_wglitter[3], 0.0f);
    // The first loop runs over the real and imaginary halves, the second over the three
    // components, both counted from 1.
    for (long half = 1; half <= 2; ++half)
        for (long k = 1; k <= 3; ++k)
            EXPECT_EQ(store.point_aa_polarization[3][half][k], 0.0f);
}

} // namespace
} // namespace vistel
