// Synthetic sets of every kind load with the values the model wrote, and
// survive packing: micro files -> load -> pack -> load gives the same
// per-point tables and image bytes, and packing again the same file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_test_support.h"
#include "files/hotspot_section.h"
#include "files/packed_file.h"
#include "files/setup_text_file.h"
#include "store/store.h"
#include "synth/synth_set.h"

namespace vistel {
namespace {

using synth::SynthKind;
using synth::SynthModel;
using synth::SynthOptions;
using testing_cli::ScratchDir;

// Writes synthetic sets, loads them into the global store and compares the store with the model
// that produced them, then packs, reloads and compares again. Each load replaces what the store
// held, so the first state is copied into a SetSnapshot before the packed file is read. The
// parameterised test takes its sets from kCases, through options_of. The SynthSet tests look at
// the generator alone: the run coding of the image bytes, the effect of the seed, and how strongly
// the values vary with the aspect.
struct RoundTripCase {
    // Becomes part of the test name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    SynthKind kind;
    // Expected in MICTYPE after the first load only; a packed file loads as type 2 whatever stands
    // here.
    int32_t block_type;
    int32_t wavelengths;
    int32_t points;
    int32_t cols, rows;
};

// The cases mix kinds, block types and one to four wavelengths; the last is the smallest set, one
// point with a one-cell image.
const RoundTripCase kCases[] = {
    {"rotation_type2_one_wavelength", SynthKind::Rotation, 2, 1, 12, 64, 48},
    {"rotation_type1_two_wavelengths", SynthKind::Rotation, 1, 2, 10, 64, 48},
    {"rotation_type1_four_wavelengths", SynthKind::Rotation, 1, 4, 7, 16, 12},
    {"straight_type2_three_wavelengths", SynthKind::Straight, 2, 3, 15, 32, 24},
    {"full_type2_four_wavelengths", SynthKind::Full, 2, 4, 40, 64, 48},
    {"one_point_one_cell", SynthKind::Rotation, 2, 1, 1, 1, 1},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RoundTripCase; without it a failure would show the parameter as raw bytes.
void PrintTo(const RoundTripCase& c, std::ostream* os) {
    *os << c.name;
}

SynthOptions options_of(const RoundTripCase& c) {
    SynthOptions o;
    o.kind = c.kind;
    o.block_type = c.block_type;
    o.wavelengths = c.wavelengths;
    o.points = c.points;
    o.cols = c.cols;
    o.rows = c.rows;
    // The test builds a second SynthModel from these options to get its expected values, so the
    // seed must be the same for writing and checking.
    o.seed = 7;
    return o;
}

// Everything the store holds for one point, and its image bytes.
struct PointSnapshot {
    int32_t length = 0, image_start = 0, group = 0;
    std::vector<float> reals;
    std::vector<int32_t> counts_and_cells;
    std::string pol;
    std::vector<uint8_t> image;
    // Compares member by member, the floats exactly: packing has to keep every value, not just
    // come close.
    bool operator==(const PointSnapshot&) const = default;
};

// Flattens the store's tables for point i, counted from 1, in a fixed order, so equal vectors mean
// equal values at equal places. STARTOFDATA is left out: where a point lies in the buffer may
// change between loads, only its content may not.
PointSnapshot snapshot(int32_t i) {
    PointSnapshot p;
    p.length = store.ENDOFDATA[i];
    p.image_start = store.FILEPTRS[i];
    p.group = store.ELEVATIONGROUPNUMBERS[i];
    p.pol = store.POL[i];
    for (long k = 1; k <= 3; ++k) {
        p.reals.push_back(store.AIMING_POINT[i][k]);
        p.reals.push_back(store.VIEWING_POINT[i][k]);
    }
    p.reals.push_back(store.DISTA[i]);
    p.reals.push_back(store.ANGLE[i]);
    p.reals.push_back(store.ELEVATION[i]);
    for (int32_t w = 1; w <= store.NUMBER_OF_WAVE_LENGTHS; ++w) {
        for (long c = 1; c <= 5; ++c)
            p.reals.push_back(store.RCSDATA[i][w][c]);
        p.reals.push_back(store.SUMOFRGDATA[i][w]);
        p.reals.push_back(store.TOTALSUMOFRGDATA[i][w]);
        p.reals.push_back(store.SUMOFHHRGDATA[i][w]);
        p.reals.push_back(store.TOTALSUMOFHHRGDATA[i][w]);
        for (long prof = 1; prof <= 2; ++prof) {
            const int32_t n = store.NOHRRDATA[i][prof][w];
            // The count goes in ahead of the cells, so that the same cells divided differently
            // between the two profiles do not compare equal.
            p.counts_and_cells.push_back(n);
            for (int32_t j = 1; j <= n; ++j) {
                const auto pw = static_cast<int32_t>(prof);
                p.counts_and_cells.push_back(store.PTRPRODATA.at(i, j, pw, w));
                p.reals.push_back(store.RCSPRODATA.at(i, j, pw, w));
            }
        }
    }
    // Both ends are offsets from STARTOFDATA and both are included. With a start of 100, FILEPTRS
    // 20 and ENDOFDATA 29, the ten bytes at 120 to 129 are copied.
    for (int32_t pos = store.FILEPTRS[i]; pos <= store.ENDOFDATA[i]; ++pos)
        p.image.push_back(store.FILEBUFFERS[store.STARTOFDATA[i] + pos]);
    return p;
}

struct SetSnapshot {
    std::vector<PointSnapshot> points;
    std::vector<std::string> setup_lines;
    std::vector<int32_t> groups; // first and last point of each elevation group
};

SetSnapshot snapshot_set() {
    SetSnapshot s;
    for (int32_t i = 1; i <= store.NUMBEROFFILES; ++i)
        s.points.push_back(snapshot(i));
    s.setup_lines = setup_text_lines(store);
    // Adds two entries per group, so group g stands at 2(g-1) and 2(g-1)+1; with no groups the
    // list stays empty.
    for (int32_t g = 1; g <= store.ELEVATIONGROUPNUMBER; ++g) {
        s.groups.push_back(store.MIN_ELEVATION[g]);
        s.groups.push_back(store.MAX_ELEVATION[g]);
    }
    return s;
}

// The first load holds what the model wrote, narrowed to 32-bit reals.
void expect_model_values(const SynthModel& model, const SynthOptions& o) {
    // The loops below index the store by the model's points, so a wrong count must stop here.
    // ASSERT leaves only this helper; the calling test goes on to the packing steps.
    ASSERT_EQ(store.NUMBEROFFILES, model.point_count());
    EXPECT_TRUE(store.USEMICFILES);
    EXPECT_EQ(store.MICTYPE, o.block_type);
    EXPECT_EQ(store.NUMBER_OF_WAVE_LENGTHS, o.wavelengths);
    EXPECT_EQ(store.MAX_COL, o.cols);
    EXPECT_EQ(store.MAX_ROW, o.rows);
    // Indexed by the numeric value of SynthKind, so a change to the order or number of its
    // enumerators must be matched here.
    const int32_t analysis[] = {0, 1, 3};
    EXPECT_EQ(store.RUNEVALUATION, analysis[static_cast<int>(o.kind)]);
    for (int32_t i = 1; i <= model.point_count(); ++i) {
        SCOPED_TRACE("point " + std::to_string(i));
        const synth::SynthPoint p = model.point(i);
        // The receiver alternates from point to point, which is also why the aspect test further
        // down takes every second point.
        EXPECT_EQ(store.POL[i], i % 2 == 1 ? "HH" : "HV");
        EXPECT_EQ(store.VIEWING_POINT[i][1], static_cast<float>(p.setup.viewing_point.x));
        EXPECT_EQ(store.VIEWING_POINT[i][3], static_cast<float>(p.setup.viewing_point.z));
        for (int32_t w = 1; w <= o.wavelengths; ++w) {
            const auto& sw = p.summary[w - 1];
            for (long c = 1; c <= 5; ++c)
                EXPECT_EQ(store.RCSDATA[i][w][c], static_cast<float>(sw.rcs[c - 1]));
            EXPECT_EQ(store.SUMOFRGDATA[i][w], static_cast<float>(sw.range_sum));
            // The height loop below reads the model's vector up to the store's count, so the sizes
            // must agree first. The store counts from 1 and the vector from 0, hence j - 1.
            ASSERT_EQ(store.NOHRRDATA[i][1][w], static_cast<int32_t>(sw.range.size()));
            ASSERT_EQ(store.NOHRRDATA[i][2][w], static_cast<int32_t>(sw.height.size()));
            for (int32_t j = 1; j <= store.NOHRRDATA[i][2][w]; ++j) {
                EXPECT_EQ(store.PTRPRODATA.at(i, j, 2, w), sw.height[j - 1].cell);
                EXPECT_EQ(store.RCSPRODATA.at(i, j, 2, w),
                          static_cast<float>(sw.height[j - 1].rcs));
            }
        }
        // FILMIMAGE has no point index: each decode fills the same image, so it must be compared
        // before the next point is decoded.
        const HotspotDecode decoded = decode_hotspot_section(i);
        ASSERT_EQ(decoded.status, HotspotSection::Full);
        // The model keeps its cells row by row from 0, the store counts from 1. With 64 columns,
        // row 2, column 3 is cell 1 * 64 + 2 = 66.
        for (int32_t r = 1; r <= o.rows; ++r)
            for (int32_t k = 1; k <= o.cols; ++k)
                ASSERT_EQ(store.FILMIMAGE[r][k],
                          p.image.cells[static_cast<std::size_t>(r - 1) * o.cols + (k - 1)])
                    << "row " << r << " column " << k;
    }
    if (o.kind == SynthKind::Full) {
        // One elevation group per ring, each a run of consecutive points.
        const int32_t rings = model.point_count() / model.ring_size();
        ASSERT_EQ(store.ELEVATIONGROUPNUMBER, rings);
        // If a ring had 10 points, group 2 would have to run from 11 to 20.
        for (int32_t g = 1; g <= rings; ++g) {
            EXPECT_EQ(store.MIN_ELEVATION[g], (g - 1) * model.ring_size() + 1);
            EXPECT_EQ(store.MAX_ELEVATION[g], g * model.ring_size());
        }
        EXPECT_EQ(store.FULL_RESOLUTION, static_cast<float>(model.angle_step()));
    }
}

class SynthRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(SynthRoundTrip, MicroFilesPackAndLoadBackUnchanged) {
    const SynthOptions o = options_of(GetParam());
    ScratchDir dir;
    const synth::SynthSetResult set = synth::write_synth_set(dir.path(), o);
    ASSERT_TRUE(set.ok) << set.message;

    auto loaded = testing_cli::load_in_process(set.files);
    ASSERT_FALSE(loaded.ended) << (loaded.messages.empty() ? "" : loaded.messages.back());
    expect_model_values(SynthModel(o), o);
    // Must be taken before the packed file is loaded, since it copies values out of the store.
    const SetSnapshot from_micro = snapshot_set();

    const std::string packed = dir / "set.pmi";
    // SAVEMICRO is given only the path and writes what the store holds, so the micro files must
    // still be the loaded set.
    ASSERT_TRUE(SAVEMICRO(packed).ok);
    loaded = testing_cli::load_in_process({packed});
    ASSERT_FALSE(loaded.ended) << (loaded.messages.empty() ? "" : loaded.messages.back());
    EXPECT_TRUE(store.PACKEDMICROFILES);
    EXPECT_EQ(store.MICTYPE, 2);
    const SetSnapshot from_packed = snapshot_set();
    ASSERT_EQ(from_packed.points.size(), from_micro.points.size());
    // EXPECT_TRUE on the comparison keeps a failure to the point number, instead of printing whole
    // snapshots with their image bytes.
    for (std::size_t k = 0; k < from_micro.points.size(); ++k)
        EXPECT_TRUE(from_packed.points[k] == from_micro.points[k]) << "point " << k + 1;
    EXPECT_EQ(from_packed.setup_lines, from_micro.setup_lines);
    EXPECT_EQ(from_packed.groups, from_micro.groups);

    const std::string again = dir / "again.pmi";
    ASSERT_TRUE(SAVEMICRO(again).ok);
    // The second file is written from the packed load, so equal bytes show that packing a packed
    // set changes nothing.
    EXPECT_EQ(testing_cli::read_bytes(again), testing_cli::read_bytes(packed));
}

INSTANTIATE_TEST_SUITE_P(Kinds, SynthRoundTrip, ::testing::ValuesIn(kCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// The runs of a written image, decoded here independently of the viewer.
struct RunStats {
    int long_runs = 0;
    int short_runs = 0;
    bool has_254 = false, has_255 = false;
};

// Walks the runs from offset at until the image's cells are used up. A short run is a count byte
// and a value byte: 5, v covers five cells in two bytes. A zero count byte announces a 32-bit
// count, so 1000 equal cells take six bytes.
RunStats run_stats(const std::vector<uint8_t>& bytes, int64_t at, int64_t cells) {
    RunStats s;
    while (cells > 0) {
        // at() throws past the end, so runs that cover too few cells fail the test rather than
        // read beyond the file.
        int64_t count = bytes.at(static_cast<std::size_t>(at++));
        if (count == 0) {
            count = testing_cli::get_int32(bytes, at);
            at += 4;
            ++s.long_runs;
            // The long form is expected only where the count does not fit in one byte.
            EXPECT_GT(count, 255);
        } else {
            ++s.short_runs;
        }
        const uint8_t v = bytes.at(static_cast<std::size_t>(at++));
        s.has_254 = s.has_254 || v == 254;
        s.has_255 = s.has_255 || v == 255;
        cells -= count;
    }
    // A last run that is too long leaves the rest negative, so this catches overshoot.
    EXPECT_EQ(cells, 0) << "the runs fill the image exactly";
    EXPECT_EQ(at, static_cast<int64_t>(bytes.size())) << "nothing follows the image";
    return s;
}

TEST(SynthSet, ImagesHaveSpotsOnLongBackgroundRuns) {
    SynthOptions o;
    o.points = 4;
    ScratchDir dir;
    const auto set = synth::write_synth_set(dir.path(), o);
    ASSERT_TRUE(set.ok) << set.message;
    for (std::size_t k = 0; k < set.files.size(); ++k) {
        const auto bytes = testing_cli::read_bytes(set.files[k]);
        ASSERT_EQ(static_cast<int64_t>(bytes.size()), set.layouts[k].size);
        // layouts runs parallel to files and gives the offset of the first run. Widening cols
        // first makes the product 64-bit.
        const RunStats s = run_stats(bytes, set.layouts[k].runs, int64_t{o.cols} * o.rows);
        EXPECT_GT(s.long_runs, 0);
        EXPECT_GT(s.short_runs, 0);
        EXPECT_TRUE(s.has_254);
        EXPECT_TRUE(s.has_255);
    }
}

TEST(SynthSet, SameSeedSameBytesOtherSeedOtherObject) {
    SynthOptions o;
    o.points = 3;
    ScratchDir a, b, c;
    ASSERT_TRUE(synth::write_synth_set(a.path(), o).ok);
    ASSERT_TRUE(synth::write_synth_set(b.path(), o).ok);
    // The comparison with the third set needs a seed other than the default used for the first
    // two.
    o.seed = 2;
    ASSERT_TRUE(synth::write_synth_set(c.path(), o).ok);
    for (int32_t i = 1; i <= 3; ++i) {
        const auto bytes_a = testing_cli::read_bytes(synth::synth_file_name(a.path(), i));
        EXPECT_EQ(bytes_a, testing_cli::read_bytes(synth::synth_file_name(b.path(), i)));
        EXPECT_NE(bytes_a, testing_cli::read_bytes(synth::synth_file_name(c.path(), i)));
    }
}

TEST(SynthSet, RcsVariesWithTheViewingAngle) {
    SynthOptions o;
    o.points = 36;
    const SynthModel model(o);
    double lo = 1e30, hi = 0.0;
    // The odd points, all seen with the same receiver.
    for (int32_t i = 1; i <= model.point_count(); i += 2) {
        // Values are linear, so the factor of 10 checked below is 10 dB.
        const double v = model.point(i).summary[0].rcs[0];
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_GT(hi, 10.0 * lo) << "at least 10 dB between the weakest and the strongest aspect";
}

} // namespace
} // namespace vistel
