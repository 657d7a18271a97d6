/*
 * Turns a plain description of a setup block into file bytes and compares the global store with
 * the same description. A test takes a block from example_block, changes what it wants to probe,
 * encodes it with encode_block and hands the bytes to a reader; expect_store_holds then compares
 * what arrived. as_written gives the block that a packed file should contain after that, so
 * encoding its result yields the bytes expected from the writer. The item order is spelled out
 * here by hand and the block type decides which items exist, so encoder, as_written and store
 * check must change together.
 */
#include "setup_block_bytes.h"

#include <gtest/gtest.h>

#include "store/store.h"

namespace vistel::test {
namespace {

// The store keeps 32-bit reals while the description holds doubles. Expected values pass through
// here first, since a double such as 0.03 would not compare equal to the float read from the file.
float f32(double v) {
    return static_cast<float>(v);
}

void reals(ItemBytes& b, const double* v, int n) {
    for (int k = 0; k < n; ++k)
        b.real(v[k]);
}

// A given count replaces only the number written in front; the entries that follow stay as they
// are. With five entries and a count of -1 the bytes hold -1 and then all five, which lets a test
// offer a bad count in an otherwise normal block.
void profile(ItemBytes& b, const std::vector<ProfileEntry>& entries, std::optional<int32_t> count) {
    b.integer(count.value_or(static_cast<int32_t>(entries.size())));
    for (const auto& e : entries)
        b.integer(e.cell).real(e.rcs);
}

// The marker is narrowed before the comparison because a reader sees only the 32-bit value. For
// 0.001 the float is about 0.00100000005, which is above the double 0.001, so a selector follows;
// for 0.0 none does.
bool has_selector(const BlockContent& s) {
    return static_cast<double>(f32(s.show_data_marker)) > 0.001;
}

// Store vectors count from 1 and block arrays from 0, hence the shift by one. Taking the array by
// reference to exactly three doubles makes the compiler reject any other size.
void expect_vector(const T_VECTOR& v, const double (&block)[3], const char* what) {
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(v[k + 1], f32(block[k])) << what << " component " << k + 1;
}

// The first index of the store value picks the real (1) or imaginary (2) half, the second picks X
// or Y. The block order real X, imaginary X, real Y, imaginary Y therefore maps to [1][1], [2][1],
// [1][2], [2][2]; the vector {0, 0, 1, 0} puts its 1 in [1][2].
void expect_polarization(const T_CVECTOR& p, const double (&block)[4], const char* what) {
    EXPECT_EQ(p[1][1], f32(block[0])) << what;
    EXPECT_EQ(p[2][1], f32(block[1])) << what;
    EXPECT_EQ(p[1][2], f32(block[2])) << what;
    EXPECT_EQ(p[2][2], f32(block[3])) << what;
}

// P is 1 for the range profile and 2 for the height profile. The entry number is the second index
// of the two profile tables and counts from 1.
void expect_profile(int32_t I, int32_t P, int32_t W, const std::vector<ProfileEntry>& entries) {
    // A wrong count ends this helper before the entries are compared, so the loop relies on the
    // store having as many entries as the block. ASSERT_EQ leaves only this function; the calling
    // test goes on.
    ASSERT_EQ(store.NOHRRDATA[I][P][W], static_cast<int32_t>(entries.size()));
    for (std::size_t j = 0; j < entries.size(); ++j) {
        const auto jj = static_cast<long>(j + 1);
        EXPECT_EQ(store.PTRPRODATA.at(I, static_cast<int32_t>(jj), P, W), entries[j].cell);
        EXPECT_EQ(store.RCSPRODATA.at(I, static_cast<int32_t>(jj), P, W), f32(entries[j].rcs));
    }
}

// The test for empty text must come first, as there is no character to judge then. Only a capital
// Y in first place counts: "Yellow" is true, "yes" and " Yes" are false.
bool yes(const std::string& text) {
    return !text.empty() && text[0] == 'Y';
}

} // namespace

// The seed goes into some of the numbers, so blocks of different points can be told apart: seed 3
// gives the aiming X 4.5 and the first RCS value 3.5. The type stays at its default of 2, and both
// selectors and the marker stay at 1.0.
BlockContent example_block(int32_t wavelengths, int32_t seed) {
    const double s = seed;
    BlockContent b;
    b.cad_file = "object" + std::to_string(seed) + ".pol";
    b.working_dir = "C:\\korvex\\run\\";
    b.project = "Harbour test";
    b.aiming[0] = 1.5 * s;
    b.aiming[1] = -2.0;
    b.aiming[2] = 0.25;
    b.rot_axis[0] = 0.0;
    b.rot_axis[1] = 0.0;
    b.rot_axis[2] = 1.0;
    // The viewing point is the aiming point moved by 100, 50 and 30 plus the seed, so the two do
    // not coincide and a distance and direction exist between them.
    b.viewing[0] = 1.5 * s + 100.0;
    b.viewing[1] = -2.0 + 50.0;
    b.viewing[2] = 0.25 + 30.0 + s;
    b.viewing_points = 360 + seed;
    b.image_width = 20.5;
    b.image_height = 10.25;
    b.inspect_angle = 45.0;
    b.frame_angle = 2.5;
    b.max_col = 64;
    b.max_row = 48;
    b.nearfield = "Yes";
    b.water = "No";
    b.micro_files = "Yes";
    b.run_evaluation = 3;
    b.full_resolution = 5.0;
    b.full_start = -10.0;
    b.full_stop = 10.0;
    b.straight_resolution = 0.5;
    b.straight_point[0] = 7.0;
    b.straight_point[1] = 8.0;
    b.straight_point[2] = 9.0;
    const char* actions[8] = {"Yes", "No", "Yes", "No", "No", "Yes", "No", "Yes"};
    for (int k = 0; k < 8; ++k)
        b.actions[k] = actions[k];
    b.run_start = 1;
    b.run_end = 360;
    b.extended_ray = "Yes";
    // With the default selector of 1.0 the first receiver is the chosen one, so these vectors give
    // the label HH. The second receiver is V, which makes a wrong choice visible as HV.
    const double h[4] = {1, 0, 0, 0};
    const double v[4] = {0, 0, 1, 0};
    std::copy(h, h + 4, b.transmitter);
    b.two_receivers = "Yes";
    std::copy(h, h + 4, b.first_receiver);
    std::copy(v, v + 4, b.second_receiver);
    b.min_display_rcs = -40.0;
    b.range_gate = 0.25;
    b.min_hrr = -60.0;
    b.antenna_gain = "No";
    b.antenna_width = 1.5;
    b.antenna_height = 0.75;
    b.min_reflections = 1;
    b.max_reflections = 5;
    // The second material has an empty description, so a text of length zero in the middle of the
    // block is covered too.
    b.materials = {{1, 11, 0.5, 100, 0.125, "steel"}, {2, 12, 0.75, 7, 0.0, ""}};
    for (int32_t w = 0; w < wavelengths; ++w) {
        Wavelength wl{};
        wl.length = 0.03 * (w + 1);
        for (int c = 0; c < 5; ++c)
            wl.rcs[c] = 0.5 * (c + 1) + s + w;
        wl.sum = 10.0 * s + w;
        wl.total = 20.0 * s + w;
        // Cells are kept as read, also outside the 1024 of a profile line.
        wl.range = {{1, 0.5}, {512, 2.0 + w}, {1024, 0.25 * s}, {0, 1.0}, {1025, 3.0}};
        wl.height_sum = 30.0 + s;
        wl.height_total = 40.0 + s;
        wl.height = {{3, 0.125}};
        b.wavelengths.push_back(wl);
    }
    // Make sure every real above is a 32-bit real.
    auto narrow = [](double& x) { x = static_cast<double>(f32(x)); };
    // The wavelengths need this most: 0.03 has no exact binary form, whereas sums of halves and
    // quarters with small seeds already fit a 32-bit real unchanged.
    for (auto& wl : b.wavelengths) {
        narrow(wl.length);
        for (double& x : wl.rcs)
            narrow(x);
        narrow(wl.sum);
        narrow(wl.total);
    }
    return b;
}

namespace {

// Every item up to and including the show-data marker.
void encode_head(ItemBytes& b, const BlockContent& s) {
    // Every type-2 item below hangs on this flag. An item written for the wrong type would shift
    // all items after it, and a reader would take them for something else.
    const bool t2 = s.type >= 2;
    b.integer(s.type).text(s.cad_file).text(s.working_dir);
    if (t2)
        b.text(s.project);
    reals(b, s.aiming, 3);
    reals(b, s.rot_axis, 3);
    reals(b, s.viewing, 3);
    if (t2)
        b.integer(s.viewing_points);
    b.real(s.image_width).real(s.image_height);
    if (t2)
        b.real(s.inspect_angle);
    b.real(s.frame_angle).integer(s.max_col).integer(s.max_row);
    b.text(s.nearfield).text(s.water).text(s.micro_files);
    if (t2) {
        b.integer(s.run_evaluation).real(s.full_resolution).real(s.full_start).real(s.full_stop);
        b.real(s.straight_resolution);
        reals(b, s.straight_point, 3);
        for (const auto& a : s.actions)
            b.text(a);
        b.integer(s.run_start).integer(s.run_end).text(s.extended_ray);
    }
    // The wavelength count stands well before the lengths, with the polarizations in between. An
    // override changes just this number: a count of 5 with two wavelengths is still followed by
    // two lengths.
    b.integer(s.wavelength_count.value_or(static_cast<int32_t>(s.wavelengths.size())));
    reals(b, s.transmitter, 4);
    if (t2)
        b.text(s.two_receivers);
    reals(b, s.first_receiver, 4);
    reals(b, s.second_receiver, 4);
    for (const auto& w : s.wavelengths)
        b.real(w.length);
    b.real(s.min_display_rcs).real(s.range_gate).real(s.min_hrr).text(s.antenna_gain);
    b.real(s.antenna_width).real(s.antenna_height);
    if (t2)
        b.integer(s.min_reflections).integer(s.max_reflections);
    // The marker closes the head because it decides whether a selector follows. In a type-2 block
    // the materials still come between the two.
    b.real(s.show_data_marker);
}

} // namespace

// The size of the result is also the offset of the material count in a type-2 block, which a test
// uses to cut a block exactly there.
Bytes encode_block_head(const BlockContent& block) {
    ItemBytes b;
    encode_head(b, block);
    return b.bytes();
}

// After the head come the materials, then the selectors if the marker announces them, then the
// results. A type-1 block has no materials and at most one selector.
Bytes encode_block(const BlockContent& s) {
    const bool t2 = s.type >= 2;
    ItemBytes b;
    encode_head(b, s);
    if (t2) {
        b.integer(s.material_count.value_or(static_cast<int32_t>(s.materials.size())));
        for (const auto& m : s.materials)
            b.integer(m.number)
                .integer(m.new_number)
                .real(m.reflection)
                .integer(m.facets)
                .real(m.roughness)
                .text(m.description);
    }
    if (has_selector(s)) {
        b.real(s.selector);
        if (t2)
            b.real(s.second_selector);
    }
    // The five RCS values of all wavelengths come first and the sums with their profiles follow in
    // a second pass, so the two loops cannot be merged without changing the byte order.
    for (const auto& w : s.wavelengths)
        reals(b, w.rcs, 5);
    for (const auto& w : s.wavelengths) {
        b.real(w.sum).real(w.total);
        profile(b, w.range, w.range_count);
        b.real(w.height_sum).real(w.height_total);
        profile(b, w.height, w.height_count);
    }
    return b.bytes();
}

// Works on a copy and takes its decisions from the block passed in, because the type and the
// marker of the copy are overwritten on the way.
BlockContent as_written(const BlockContent& block) {
    BlockContent w = block;
    if (block.type < 2) {
        // What a type-1 block leaves in a store that started empty.
        w.project.clear();
        w.viewing_points = 0;
        // The one reset value here that is neither zero, empty nor "No"; expect_store_holds
        // expects the same 360 for a type-1 block.
        w.inspect_angle = 360.0;
        w.run_evaluation = 0;
        w.full_resolution = w.full_start = w.full_stop = w.straight_resolution = 0.0;
        for (double& x : w.straight_point)
            x = 0.0;
        for (auto& a : w.actions)
            a = "No";
        w.run_start = w.run_end = 0;
        w.extended_ray = "No";
        w.two_receivers = "No";
        w.min_reflections = w.max_reflections = 0;
        w.materials.clear();
    }
    w.type = 2;
    // A micro file keeps the first selector; without one the marker stays.
    const double kept = has_selector(block) ? block.selector : block.show_data_marker;
    w.selector = w.second_selector = static_cast<double>(f32(kept));
    w.show_data_marker = 1.0;
    // Flags come back as the writer spells them.
    auto spelled = [](std::string& t) { t = yes(t) ? "Yes" : "No"; };
    spelled(w.nearfield);
    spelled(w.water);
    spelled(w.micro_files);
    for (auto& a : w.actions)
        spelled(a);
    spelled(w.extended_ray);
    spelled(w.two_receivers);
    spelled(w.antenna_gain);
    return w;
}

// Many of the fields compared have no point index, so the check belongs directly after the block
// was read, before another point is loaded. It expects a well-formed block: sizes come from the
// vectors and count overrides are ignored.
void expect_store_holds(const BlockContent& s, int32_t I) {
    const bool t2 = s.type >= 2;
    EXPECT_EQ(store.MICTYPE, s.type);
    // The CAD file name is compared for point 1 only; for a later point a different name goes
    // unreported.
    if (I == 1) {
        EXPECT_EQ(store.POLYGONFILE, s.cad_file);
    }
    EXPECT_EQ(store.WORKING_DIR, s.working_dir);
    expect_vector(store.AIMING_POINT[I], s.aiming, "aiming point");
    expect_vector(store.ROT_AXIS, s.rot_axis, "rotation axis");
    expect_vector(store.VIEWING_POINT[I], s.viewing, "viewing point");
    EXPECT_EQ(store.IMAGE_WIDTH, f32(s.image_width));
    EXPECT_EQ(store.IMAGE_HEIGHT, f32(s.image_height));
    EXPECT_EQ(store.INSPECT_ANGLE, t2 ? f32(s.inspect_angle) : 360.0f);
    EXPECT_EQ(store.FRAME_ANGLE, f32(s.frame_angle));
    EXPECT_EQ(store.MAX_COL, s.max_col);
    EXPECT_EQ(store.MAX_ROW, s.max_row);
    EXPECT_EQ(store.NEARFIELD, yes(s.nearfield));
    EXPECT_EQ(store.ADDWATERSURFACE, yes(s.water));
    EXPECT_EQ(store.USEMICROFILES, yes(s.micro_files));
    EXPECT_EQ(store.RUNEVALUATION, t2 ? s.run_evaluation : 0);
    // For a type-1 block these comparisons are skipped altogether, as the description may still
    // hold type-2 values that were not encoded.
    if (t2) {
        EXPECT_EQ(store.PROJECT_NAME, s.project);
        EXPECT_EQ(store.NUMBER_OF_VIEWING_POINTS, s.viewing_points);
        EXPECT_EQ(store.FULL_RESOLUTION, f32(s.full_resolution));
        EXPECT_EQ(store.FULL_START_RESOLUTION, f32(s.full_start));
        EXPECT_EQ(store.FULL_STOP_RESOLUTION, f32(s.full_stop));
        EXPECT_EQ(store.STRAIGHT_RESOLUTION, f32(s.straight_resolution));
        expect_vector(store.STRAIGHT_VIEWING_POINT, s.straight_point, "straight-line end");
        // The order of this list is the order of the eight texts in the block, so index k pairs a
        // switch with its text. Reordering it would compare the wrong pairs.
        const bool actions[8] = {store.DISTANCESAVE_TO_DISC,          store.ACTIVATERCSTABLE,
                                 store.RCS_COMPLEX_X_POLSAVE_TO_DISC, store.DONTSHOWIMAGES,
                                 store.ERROR_LAYERSAVE_TO_DISC,       store.RCS_DATA_IN_PHASE,
                                 store.NOT_CREATE_HRR_AND_HHH,        store.ONLYPART};
        for (int k = 0; k < 8; ++k)
            EXPECT_EQ(actions[k], yes(s.actions[k])) << "action switch " << k + 1;
        EXPECT_EQ(store.RUNSTART, s.run_start);
        EXPECT_EQ(store.RUNEND, s.run_end);
        EXPECT_EQ(store.USEEXTENDEDRAY, yes(s.extended_ray));
        EXPECT_EQ(store.STARTR2ACTIVE, yes(s.two_receivers));
        EXPECT_EQ(store.MIN_REFLECTIONS, s.min_reflections);
        EXPECT_EQ(store.MAX_REFLECTIONS, s.max_reflections);
        EXPECT_EQ(store.NUMBEROFDIFFERENTMATNUMBERS, static_cast<int32_t>(s.materials.size()));
        for (std::size_t k = 0; k < s.materials.size(); ++k) {
            const auto kk = static_cast<long>(k + 1);
            const Material& m = s.materials[k];
            EXPECT_EQ(store.MAT_NUMBERS[kk], m.number);
            EXPECT_EQ(store.NEW_MAT[kk], m.new_number);
            EXPECT_EQ(store.RCS_REFL[kk], f32(m.reflection));
            EXPECT_EQ(store.PIXEL_STAT[kk], m.facets);
            EXPECT_EQ(store.ROUGHNESS[kk], f32(m.roughness));
            EXPECT_EQ(store.DESCRIPTIONS[kk], m.description);
        }
    }
    const auto n = static_cast<int32_t>(s.wavelengths.size());
    EXPECT_EQ(store.NUMBER_OF_WAVE_LENGTHS, n);
    // The transmitter and the chosen receiver are unit vectors here, so
    // normalising them changes nothing.
    expect_polarization(store.POLARIZATION, s.transmitter, "transmitter");
    // Both receivers are compared, whichever one the selector chose.
    expect_polarization(store.AA_POLARIZATION, s.first_receiver, "first receiver");
    expect_polarization(store.AB_POLARIZATION, s.second_receiver, "second receiver");
    EXPECT_EQ(store.MIN_DISPLAY_RCS, f32(s.min_display_rcs));
    EXPECT_EQ(store.RANGEGATESIZE, f32(s.range_gate));
    EXPECT_EQ(store.MIN_HRR, f32(s.min_hrr));
    EXPECT_EQ(store.ANTENNAGAIN, yes(s.antenna_gain));
    EXPECT_EQ(store.ANTENNA_WIDTH, f32(s.antenna_width));
    EXPECT_EQ(store.ANTENNA_HEIGHT, f32(s.antenna_height));
    // The store flag is the reverse of the selector test: it is set when the marker announces no
    // selector.
    EXPECT_EQ(store.OLDSHOWDATA, !has_selector(s));
    // The store counts wavelengths from 1 and the vector from 0, so the first wavelength is
    // WAVE_LNGT[1] and wavelengths[0].
    for (int32_t w = 1; w <= n; ++w) {
        const Wavelength& wl = s.wavelengths[static_cast<std::size_t>(w - 1)];
        EXPECT_EQ(store.WAVE_LNGT[w], f32(wl.length));
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(store.RCSDATA[I][w][c + 1], f32(wl.rcs[c]));
        EXPECT_EQ(store.SUMOFRGDATA[I][w], f32(wl.sum));
        EXPECT_EQ(store.TOTALSUMOFRGDATA[I][w], f32(wl.total));
        EXPECT_EQ(store.SUMOFHHRGDATA[I][w], f32(wl.height_sum));
        EXPECT_EQ(store.TOTALSUMOFHHRGDATA[I][w], f32(wl.height_total));
        expect_profile(I, 1, w, wl.range);
        expect_profile(I, 2, w, wl.height);
    }
}

} // namespace vistel::test
