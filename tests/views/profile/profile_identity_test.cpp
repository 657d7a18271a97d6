// The drawing of the range profiles keeps track of what it wrote (the spans
// of the profile tables, the rows the picture shares with the raster) so as
// to clear and copy no more than that. These tests run long random sequences
// of what the window does (building, redrawing with every setting, tinting,
// new result sets, sets at the very end of the tables) and compare the
// tables, the raster and the picture after every step with the plain
// drawing, worked out here cell by cell from the inputs.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "plain_band_row.h"
#include "profile_points.h"
#include "raster/ui_seam.h"
#include "store/store.h"
#include "testing/fake_profile_face.h"
#include "views/profile/profile_display.h"

namespace vistel {
namespace {

using testing::colour_of;
using testing::plain_band_row;

struct PointRange {
    int32_t first, last;
};

// Random points: gaps, points without data or without a total, entry counts
// beyond the table and below 0, cells off the line, zero and negative
// values, two profiles at two wavelengths.
void add_random_points(std::mt19937& rnd, PointRange range, uint32_t gap) {
    auto one_in = [&rnd](uint32_t n) { return rnd() % n == 0; };
    for (int32_t i = range.first; i <= range.last; ++i) {
        if (one_in(gap))
            continue;
        store.ENDOFDATA[i] = one_in(17) ? 0 : 100;
        store.VIEWING_POINT[i][1] = 100.0f + static_cast<float>(rnd() % 1000) * 0.5f;
        store.VIEWING_POINT[i][2] = static_cast<float>(rnd() % 50);
        store.AIMING_POINT[i][1] = 1.0f;
        if (i <= MAXNOFILES)
            store.IMAGE_FILES[i] = "p" + std::to_string(i) + ".mic";
        store.POL[i] = "HV";
        store.NUMBEROFFILES = std::max(store.NUMBEROFFILES, i);
        for (int32_t p = 1; p <= 2; ++p)
            for (int32_t w = 1; w <= 2; ++w) {
                store.SUMOFRGDATA[i][w] = one_in(13) ? 0.0f : static_cast<float>(rnd() % 1000);
                int32_t n = static_cast<int32_t>(rnd() % 140);
                if (one_in(50))
                    n = 600;
                if (one_in(60))
                    n = -3;
                store.NOHRRDATA[i][p][w] = n;
                const int32_t centre = 200 + static_cast<int32_t>(rnd() % 600);
                const int32_t placed = std::clamp(n, 0, MAX_HRR_NUMBERS);
                int32_t* cells = store.PTRPRODATA.place(i, p, w, placed).entries;
                float* values = store.RCSPRODATA.place(i, p, w, placed).entries;
                for (int32_t k = 1; k <= placed; ++k) {
                    int32_t cell = centre + static_cast<int32_t>(rnd() % 200) - 100;
                    if (one_in(40))
                        cell = static_cast<int32_t>(rnd() % 1100) - 30;
                    float v = std::pow(10.0f, static_cast<float>(rnd() % 9000) / 1000.0f - 4.0f);
                    if (one_in(30))
                        v = 0.0f;
                    if (one_in(40))
                        v = -v;
                    cells[k - 1] = cell;
                    values[k - 1] = v;
                }
            }
    }
}

// A new result set of random points in the ranges given.
void random_set(std::mt19937& rnd, std::initializer_list<PointRange> ranges, uint32_t gap) {
    testing::start_state();
    store.WAVE_LNGT[2] = 0.02f;
    for (const PointRange& range : ranges)
        add_random_points(rnd, range, gap);
}

// The profile line of point i, from its entries; false when the point has
// no data (the line is all 0 then).
bool plain_line(int32_t i, std::vector<float>& line) {
    std::memset(line.data(), 0, sizeof(float) * line.size());
    if (i > std::min(store.NUMBEROFFILES, MAX_LINES) || store.ENDOFDATA[i] <= 0)
        return false;
    const int32_t p = store.SELECTPRO;
    const int32_t w = store.FREQNR;
    const int32_t n = std::clamp(store.NOHRRDATA[i][p][w], 0, MAX_HRR_NUMBERS);
    for (int32_t k = 1; k <= n; ++k) {
        const int32_t cell = store.PTRPRODATA.at(i, k, p, w);
        if (cell >= 1 && cell <= NO_OF_PIXELS)
            line[static_cast<std::size_t>(cell - 1)] = store.RCSPRODATA.at(i, k, p, w);
    }
    return true;
}

bool zero_row(const void* row, std::size_t bytes) {
    static const std::vector<char> zeros(4096, 0);
    return std::memcmp(row, zeros.data(), bytes) == 0;
}

int32_t plain_shift(const ProfileDisplay& d) {
    const float gate = store.RANGEGATESIZE;
    if (!(gate > 0.0f))
        return 0;
    const float q = d.OFFSETESIZE / gate;
    if (!(q == q))
        return 0;
    return static_cast<int32_t>(std::nearbyint(std::clamp(q, -4096.0f, 4096.0f)));
}

// The first result set of a sequence, built.
void first_set(std::mt19937& rnd, testing::FakeProfileFace& face) {
    random_set(rnd, {{1, 300}}, 9);
    face.display.PROCMICFILES();
}

enum class StepKind { Redraw, Refused, Tint };

// One step of the window, picked at random: a build, a setting (accepted
// or refused), a tint, or a new result set (after which BEFORE_IMAGE, the
// index image before the step, is taken again: the store emptied it).
StepKind random_step(std::mt19937& rnd, testing::FakeProfileFace& face,
                     std::vector<uint8_t>& before_image) {
    static const char* const scales[] = {"-10", "-20", "5", "x", "40", "-30.5", "60"};
    static const char* const pixels[] = {"1", "2", "3", "q", "1", "5"};
    static const char* const offsets[] = {"0", "2.5", "-7", "300", "-1e9", "z", "0.25"};
    static const char* const lines[] = {"1", "2", "3", "1", "0", "4"};
    ProfileDisplay& d = face.display;
    auto accepted = [&face](ProfileField f) {
        return face.colours[f] == ui::kWhite ? StepKind::Redraw : StepKind::Refused;
    };
    auto new_set = [&](std::initializer_list<PointRange> ranges, uint32_t gap) {
        random_set(rnd, ranges, gap);
        before_image.resize(TIMAG::count * NO_OF_PIXELS);
        std::memcpy(before_image.data(), store.IMAGE.data(), before_image.size());
        d.PROCMICFILES();
    };
    switch (rnd() % 13) {
    case 0:
        d.PROCMICFILES();
        break;
    case 1:
        store.FREQNR = 3 - store.FREQNR;
        d.PROCMICFILES();
        break;
    case 2:
        store.SELECTPRO == 1 ? d.RadioButton1Click() : d.RadioButton2Click();
        break;
    case 3:
        face.set_text(ProfileField::Edit10, scales[rnd() % 7]);
        break;
    case 4:
        face.set_text(ProfileField::Edit11, scales[rnd() % 7]);
        break;
    case 5:
        face.set_text(ProfileField::Edit12, pixels[rnd() % 6]);
        return accepted(ProfileField::Edit12);
    case 6:
        face.set_text(ProfileField::Edit9, offsets[rnd() % 7]);
        return accepted(ProfileField::Edit9);
    case 7:
        face.set_text(ProfileField::Edit6, lines[rnd() % 6]);
        d.STARTOVER();
        break;
    case 8:
    case 9:
        store.SHOW_FIL = static_cast<int32_t>(rnd() % 320) - 5;
        d.NYLINIE();
        return StepKind::Tint;
    case 10: {
        // A new result set: the raster changes height, and the store's
        // tables go back to zero pages under the spans.
        const int32_t last = 50 + static_cast<int32_t>(rnd() % 400);
        new_set({{1, last}}, 5 + static_cast<uint32_t>(rnd() % 20));
        break;
    }
    case 11:
        // Points at the very end of the tables.
        new_set({{MAX_LINES - 40 - static_cast<int32_t>(rnd() % 40), MAX_LINES}}, 3);
        break;
    case 12:
        // Both ends: every line of the tables is shown, and the bands reach
        // the last rows of the index image.
        new_set({{1, 10}, {MAX_LINES - 10, MAX_LINES}}, 4);
        break;
    }
    return StepKind::Redraw;
}

class ProfileIdentity : public ::testing::Test {
protected:
    void SetUp() override {
        testing::start_state();
        face.prepare();
        // Every showing of the raster, also the one in the middle of a
        // redraw, leaves the picture a copy of it.
        face.on_raster_shown = [this] {
            expect_picture_shows_raster();
            EXPECT_TRUE(face.picture.is_changed());
            face.picture.clear_changed();
        };
    }

    ProfileDisplay& d() { return face.display; }

    // What may change in a step, as it was before the step.
    struct Before {
        std::vector<uint8_t> image;
        ui::Bitmap raster;
        ui::Bitmap picture;
        ONE_PIX_LINE old_line{};
        int32_t display_number = 0;
        bool no_old_line = false;
        int32_t first_line = 0;
    };

    static void copy_index_image(std::vector<uint8_t>& image) {
        image.resize(TIMAG::count * NO_OF_PIXELS);
        std::memcpy(image.data(), store.IMAGE.data(), image.size());
    }

    // Into the buffers of the last step, so that the pages stay resident.
    const Before& before() {
        copy_index_image(m_before.image);
        m_before.raster = d().BITMAP;
        m_before.picture = face.picture;
        m_before.old_line = d().OLD_LINE;
        m_before.display_number = d().DISPLAY_NUMBER;
        m_before.no_old_line = store.NOOLDLINE;
        m_before.first_line = d().first_line();
        return m_before;
    }

    // The lines and their colour indices after a build or a redraw.
    void expect_profile_tables() {
        std::vector<float> want_line(NO_OF_PIXELS);
        int32_t built_last = 0;
        for (int32_t i = 1; i <= MAX_LINES; ++i) {
            const float* line = store.HRRDATA[i].data();
            if (!plain_line(i, want_line)) {
                ASSERT_TRUE(zero_row(line, 4096)) << "line " << i;
                ASSERT_EQ(store.DISTA[i], -1.0f) << i;
                continue;
            }
            built_last = i;
            ASSERT_EQ(std::memcmp(line, want_line.data(), 4096), 0) << "line " << i;
            ASSERT_GE(store.DISTA[i], 0.0f) << i;
        }
        // The build leaves the number of the point it built last.
        ASSERT_EQ(store.LINR, built_last);
        int32_t s = 1;
        while (s < MAX_LINES && !(store.TOTALRCS[s] > 0.0f))
            ++s;
        int32_t e = MAX_LINES;
        while (e > 1 && !(store.TOTALRCS[e] > 0.0f))
            --e;
        const int32_t n = store.TOTALRCS[s] > 0.0f ? e - s + 1 : 0;
        ASSERT_EQ(d().lines_shown(), n);
        // The plain conversion, once per distinct value.
        std::unordered_map<uint32_t, uint8_t> converted;
        auto convert = [&](float v) {
            const auto [at, added] = converted.try_emplace(std::bit_cast<uint32_t>(v), 0);
            if (added)
                at->second = d().CONVERT(v);
            return at->second;
        };
        std::vector<uint8_t> want(NO_OF_PIXELS);
        for (int32_t j = 0; j <= kMaxRasterRow; ++j) {
            std::fill(want.begin(), want.end(), uint8_t{0});
            if (j < n && plain_line(s + j, want_line))
                for (std::size_t c = 0; c < want.size(); ++c)
                    want[c] = convert(want_line[c]);
            ASSERT_EQ(std::memcmp(store.OPDATA[j].data(), want.data(), want.size()), 0)
                << "row " << j;
        }
    }

    // The index image, the raster and the picture after a redraw: the bands
    // painted as the painter's loops paint them, the colour bar, and every
    // other cell as it was (the raster's resized as the toolkit resizes).
    // The label row is left to the scale tests.
    void expect_redraw(const Before& b) {
        const int32_t n = d().lines_shown();
        const int32_t rows = TOP_LINE + n * d().DNUMBER_OF_LINES;
        ASSERT_EQ(d().BITMAP.height(), std::max(rows, 0));
        m_raster = b.raster;
        m_raster.set_height(d().BITMAP.height());
        ui::Bitmap& raster = m_raster;
        m_image = b.image;
        std::vector<uint8_t>& image = m_image;
        auto cell = [&image](int32_t y, int32_t x) -> uint8_t& {
            return image[static_cast<std::size_t>(y) * NO_OF_PIXELS + static_cast<std::size_t>(x)];
        };
        for (int32_t y = 1; y <= 8; ++y)
            for (int32_t x = 0; x < 1024; ++x) {
                const int32_t i = x / 2;
                cell(y, x) =
                    (i == 1 || i == 100 || i == 220 || i > 220) ? 0 : static_cast<uint8_t>(i);
                if (x < raster.width() && y < raster.height())
                    raster.row(y)[x] = colour_of(cell(y, x));
            }
        const int32_t height = face.height;
        const int32_t shift = plain_shift(d());
        int32_t y = TOP_LINE;
        // The row of a line of zeros, worked out once.
        int32_t blank_end = 0;
        const uint8_t zeros[NO_OF_PIXELS] = {};
        const std::vector<uint8_t> blank =
            plain_band_row(d().DPIXEL_FAKTOR, face.width, shift, zeros, blank_end);
        // Each line's row is worked out once and written into its D rows.
        std::vector<ui::Color> colours(NO_OF_PIXELS);
        const int32_t coloured_limit = std::min(raster.width(), 1024);
        for (int32_t j = 0; j < n && y < height && y <= MAX_LINES; ++j) {
            int32_t end = blank_end;
            const uint8_t* data = store.OPDATA[j].data();
            const std::vector<uint8_t> row =
                zero_row(data, NO_OF_PIXELS)
                    ? blank
                    : plain_band_row(d().DPIXEL_FAKTOR, face.width, shift, data, end);
            const int32_t coloured = std::min(coloured_limit, end);
            for (int32_t x = 0; x < coloured; ++x)
                colours[static_cast<std::size_t>(x)] = colour_of(row[static_cast<std::size_t>(x)]);
            for (int32_t r = 0; r < d().DNUMBER_OF_LINES && y < height && y <= kMaxRasterRow;
                 ++r, ++y) {
                std::memcpy(&cell(y, 0), row.data(), static_cast<std::size_t>(end));
                if (y < raster.height() && coloured > 0)
                    std::memcpy(raster.row(y), colours.data(),
                                sizeof(ui::Color) * static_cast<std::size_t>(coloured));
            }
        }
        for (int32_t yy = 0; yy <= kMaxRasterRow; ++yy) {
            if (yy >= 18 && yy <= 25)
                continue;
            ASSERT_EQ(std::memcmp(store.IMAGE[yy].data(), &cell(yy, 0), NO_OF_PIXELS), 0)
                << "index row " << yy;
        }
        for (int32_t yy = 0; yy < raster.height(); ++yy) {
            if (yy >= 18 && yy <= 25)
                continue;
            ASSERT_EQ(std::memcmp(d().BITMAP.row(yy), raster.row(yy),
                                  sizeof(ui::Color) * static_cast<std::size_t>(raster.width())),
                      0)
                << "raster row " << yy;
        }
        expect_picture_shows_raster();
    }

    void expect_picture_shows_raster() {
        const ui::Bitmap& r = d().BITMAP;
        const ui::Bitmap& p = face.picture;
        ASSERT_EQ(p.width(), r.width());
        ASSERT_EQ(p.height(), r.height());
        for (int32_t y = 0; y < r.height(); ++y)
            ASSERT_EQ(std::memcmp(p.row(y), r.row(y), sizeof(ui::Color) * std::size_t(r.width())),
                      0)
                << "picture row " << y;
        EXPECT_EQ(p.canvas().brush_color(), r.canvas().brush_color());
        EXPECT_EQ(p.canvas().brush_style(), r.canvas().brush_style());
        EXPECT_EQ(p.canvas().pen_color(), r.canvas().pen_color());
        EXPECT_EQ(p.canvas().copy_mode(), r.canvas().copy_mode());
    }

    // The tint moves from the old point's band to the new one's, on the
    // picture only.
    void expect_tint(const Before& b) {
        ui::Bitmap picture = b.picture;
        const int32_t lines = d().DNUMBER_OF_LINES;
        auto paint = [&](int32_t top, auto colour) {
            for (int32_t y = top; y < top + lines; ++y)
                for (int32_t x = 0; x < 1024; ++x)
                    picture.set_pixel(x, y, colour(x));
        };
        auto top_of = [&](int32_t point) { return TOP_LINE + lines * (point - b.first_line); };
        if (b.display_number >= 1 && !b.no_old_line)
            paint(top_of(b.display_number), [&](int32_t x) { return colour_of(b.old_line[x]); });
        if (store.SHOW_FIL >= 1) {
            const int32_t top = top_of(store.SHOW_FIL);
            for (int32_t x = 0; x < 1024; ++x) {
                const uint8_t want = TIMAG::contains(top) ? store.IMAGE[top][x] : uint8_t{0};
                ASSERT_EQ(d().OLD_LINE[x], want) << x;
            }
            paint(top, [&](int32_t x) { return ADD_BLUE(colour_of(d().OLD_LINE[x])); });
        }
        ASSERT_EQ(face.picture.height(), picture.height());
        for (int32_t y = 0; y < picture.height(); ++y)
            ASSERT_EQ(std::memcmp(face.picture.row(y), picture.row(y),
                                  sizeof(ui::Color) * std::size_t(picture.width())),
                      0)
                << "picture row " << y;
        ASSERT_EQ(std::memcmp(store.IMAGE.data(), b.image.data(), b.image.size()), 0);
    }

    // Steps of the window, picked at random; after each the tables and
    // pictures are checked.
    void run(uint32_t seed, int steps) {
        std::mt19937 rnd(seed);
        first_set(rnd, face);
        expect_profile_tables();
        for (int step = 0; step < steps; ++step) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " step " + std::to_string(step));
            const Before& b = before();
            const StepKind kind = random_step(rnd, face, m_before.image);
            if (kind == StepKind::Tint) {
                expect_tint(b);
                continue;
            }
            expect_profile_tables();
            if (kind == StepKind::Redraw) {
                expect_redraw(b);
            } else {
                ASSERT_EQ(std::memcmp(store.IMAGE.data(), b.image.data(), b.image.size()), 0);
                ASSERT_EQ(d().BITMAP.height(), b.raster.height());
                expect_picture_shows_raster();
            }
            if (::testing::Test::HasFatalFailure())
                return;
        }
    }

    ui::ScriptedSeam seam;
    ui::SeamGuard guard{seam};
    testing::FakeProfileFace face;
    Before m_before;
    std::vector<uint8_t> m_image; // the index image expected
    ui::Bitmap m_raster;          // the raster expected
};

class ProfileIdentitySeeds : public ProfileIdentity,
                             public ::testing::WithParamInterface<uint32_t> {};

TEST_P(ProfileIdentitySeeds, RandomSequencesDrawAsThePlainDrawing) {
    run(GetParam(), 40);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ProfileIdentitySeeds, ::testing::Values(1u, 2u, 3u));

// What a step leaves behind, as hashes of the tables and pictures and the
// values and texts in full.
struct Outcome {
    std::vector<std::size_t> hashes;
    std::vector<float> values;
    std::vector<int32_t> numbers;
    std::map<ProfileField, std::string> texts;
    std::string status;

    bool operator==(const Outcome&) const = default;
};

std::size_t hash_bytes(const void* data, std::size_t bytes) {
    return std::hash<std::string_view>{}(std::string_view(static_cast<const char*>(data), bytes));
}

// Most rows of the big tables are 0: those are passed over quickly, and
// the others hashed with their row number.
template <class Rows> std::size_t hash_rows(const Rows& table) {
    std::size_t h = 0;
    for (long r = Rows::low; r <= Rows::high; ++r)
        if (!zero_row(table[r].data(), sizeof table[r]))
            h = h * 1000003u ^ hash_bytes(table[r].data(), sizeof table[r]) ^
                static_cast<std::size_t>(r);
    return h;
}

std::size_t hash_bitmap(const ui::Bitmap& b) {
    std::size_t h =
        hash_bytes(b.row(0), static_cast<std::size_t>(b.width()) *
                                 static_cast<std::size_t>(b.height()) * sizeof(ui::Color));
    return h ^ (static_cast<std::size_t>(b.width()) << 20) ^ static_cast<std::size_t>(b.height());
}

Outcome outcome_of(testing::FakeProfileFace& face) {
    Outcome o;
    const ProfileDisplay& d = face.display;
    o.hashes = {hash_rows(store.HRRDATA), hash_rows(store.OPDATA),
                hash_rows(store.IMAGE),   hash_bytes(d.OLD_LINE.data(), sizeof d.OLD_LINE),
                hash_bitmap(d.BITMAP),    hash_bitmap(face.picture)};
    for (const THRRD* t : {&store.DISTA, &store.ANGLE, &store.ELEVATION, &store.TOTALRCS})
        o.values.insert(o.values.end(), t->data(), t->data() + THRRD::count);
    o.numbers = {store.LINR,      d.first_line(),     d.last_line(), d.DISPLAY_NUMBER,
                 store.NOOLDLINE, face.rasters_shown, face.width,    face.height};
    o.texts = face.texts;
    o.status = face.status;
    return o;
}

// The same random sequence of steps with the passes over the points and
// rows cut into PARTS parts; the outcome of every step.
std::vector<Outcome> split_sequence(uint32_t seed, int steps, int parts) {
    testing::start_state();
    testing::FakeProfileFace face;
    face.prepare();
    face.display.set_split_parts(parts);
    std::mt19937 rnd(seed);
    std::vector<uint8_t> before_image;
    first_set(rnd, face);
    std::vector<Outcome> outcomes{outcome_of(face)};
    for (int step = 0; step < steps; ++step) {
        random_step(rnd, face, before_image);
        outcomes.push_back(outcome_of(face));
    }
    return outcomes;
}

// The build is cut into parts by points and by rows; however it is cut,
// and also with more parts than rows, every step leaves the tables, the
// raster, the picture, the point built last and the fields as the build in
// one part does.
TEST(ProfileSplit, EveryCutBuildsWhatOnePartBuilds) {
    ui::ScriptedSeam seam;
    ui::SeamGuard guard{seam};
    for (const uint32_t seed : {4u}) {
        const std::vector<Outcome> serial = split_sequence(seed, 30, 1);
        for (const int parts : {2, 7, 500}) {
            const std::vector<Outcome> split = split_sequence(seed, 30, parts);
            ASSERT_EQ(split.size(), serial.size());
            for (std::size_t s = 0; s < serial.size(); ++s)
                ASSERT_TRUE(split[s] == serial[s])
                    << "seed " << seed << " parts " << parts << " step " << s;
        }
    }
}

// The rectangle writer against its plain loop, for rectangles inside, across
// and outside the index image, the raster and the work buffer.
TEST_F(ProfileIdentity, RectangleWritesWhatThePlainLoopWrites) {
    std::mt19937 rnd(5);
    for (int round = 0; round < 60; ++round) {
        d().BITMAP.set_size(static_cast<int>(rnd() % 1200), static_cast<int>(rnd() % 60));
        for (long w = 1; w <= MAX_DATA_BUFFER; ++w)
            d().WRK_BUF[w] = static_cast<uint16_t>(rnd());
        const int32_t x0 = static_cast<int32_t>(rnd() % 2300) - 1100;
        const int32_t y0 =
            round % 7 == 0 ? kMaxRasterRow - 3 : static_cast<int32_t>(rnd() % 60) - 6;
        const int32_t width = static_cast<int32_t>(rnd() % 1200) - 4;
        const int32_t height = static_cast<int32_t>(rnd() % 14) - 2;
        const Before b = before();
        int32_t error = -1;
        d().DISPLAY_RECTANGLE(x0, y0, width, height, error);
        ASSERT_EQ(error, 0);
        std::vector<uint8_t> image = b.image;
        ui::Bitmap raster = b.raster;
        for (int32_t y = y0; y < y0 + height; ++y) {
            if (!TIMAG::contains(y))
                continue;
            for (int32_t x = x0; x < x0 + width; ++x) {
                const long word = long{y - y0} * width + (x - x0) + 1;
                if (x < 0 || x > 1023 || word < 1 || word > MAX_DATA_BUFFER)
                    continue;
                const auto v = static_cast<uint8_t>(d().WRK_BUF[word]);
                image[static_cast<std::size_t>(y) * 1024 + static_cast<std::size_t>(x)] = v;
                if (y < raster.height() && x < raster.width())
                    raster.set_pixel(x, y, colour_of(v));
            }
        }
        ASSERT_EQ(std::memcmp(store.IMAGE.data(), image.data(), image.size()), 0) << round;
        for (int32_t y = 0; y < raster.height(); ++y)
            ASSERT_EQ(std::memcmp(d().BITMAP.row(y), raster.row(y),
                                  sizeof(ui::Color) * std::size_t(raster.width())),
                      0)
                << round << " row " << y;
    }
}

} // namespace
} // namespace vistel
