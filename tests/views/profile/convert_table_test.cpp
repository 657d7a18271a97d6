#include "views/profile/convert_table.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "testing/fake_profile_face.h"

namespace vistel {
namespace {

// The lookup must give exactly what CONVERT gives, at the values where the
// index steps (and one pattern either side) and across the whole range.
TEST(ConvertTable, LookupEqualsTheConversionForEveryScale) {
    const float inf = std::numeric_limits<float>::infinity();
    const std::pair<float, float> scales[] = {
        {-10.0f, 40.0f},   {0.0f, 30.0f}, {10.0f, 10.0f}, {20.0f, 10.0f},
        {-300.0f, 300.0f}, {-inf, 40.0f}, {-10.0f, inf},  {39.99f, 40.0f},
    };
    testing::FakeProfileFace face;
    ProfileDisplay& display = face.display;
    for (auto [start, end] : scales) {
        display.SCALE_FAKTOR = start;
        display.SCALE_AREA = end;
        const ConvertTable table([&display](float v) { return display.CONVERT(v); });
        auto check = [&](float v) {
            ASSERT_EQ(table(v), display.CONVERT(v)) << v << " on " << start << ".." << end;
        };
        // Every 997th positive pattern, all negative reals' signs, NaN.
        for (uint64_t bits = 1; bits <= 0x7F800000u; bits += 997)
            check(std::bit_cast<float>(static_cast<uint32_t>(bits)));
        for (float v : {0.0f, -0.0f, -1.0f, -inf, inf, std::numeric_limits<float>::quiet_NaN(),
                        std::numeric_limits<float>::denorm_min(), 1.0e-45f, 3.0e38f})
            check(v);
        // Around every step of the index.
        uint8_t last = display.CONVERT(std::numeric_limits<float>::denorm_min());
        for (float v = 1.0e-6f; v < 1.0e8f; v = std::nextafter(v * 1.0001f, inf)) {
            const uint8_t now = display.CONVERT(v);
            if (now != last) {
                check(v);
                check(std::nextafter(v, 0.0f));
                check(std::nextafter(v, inf));
                last = now;
            }
        }
    }
}

// Converting a run of values at once gives what converting each gives, for
// runs of every length up to a few blocks, at every offset, of values mixed
// from the ones a line holds: zeros, values below, inside and above the
// scale, and the odd patterns.
TEST(ConvertTable, RunsConvertAsTheirValues) {
    const float inf = std::numeric_limits<float>::infinity();
    testing::FakeProfileFace face;
    ProfileDisplay& display = face.display;
    std::mt19937 rnd(7);
    const std::pair<float, float> scales[] = {
        {-10.0f, 40.0f}, {10.0f, 10.0f}, {-inf, 40.0f}, {50.0f, 40.0f}};
    for (auto [start, end] : scales) {
        display.SCALE_FAKTOR = start;
        display.SCALE_AREA = end;
        const ConvertTable table([&display](float v) { return display.CONVERT(v); });
        const float odd[] = {0.0f,
                             -0.0f,
                             -1.0f,
                             inf,
                             -inf,
                             std::numeric_limits<float>::quiet_NaN(),
                             std::numeric_limits<float>::denorm_min(),
                             0.1f,
                             10.0f,
                             1.0e4f};
        std::vector<float> values(64);
        for (int round = 0; round < 300; ++round) {
            for (float& v : values) {
                const auto pick = rnd() % 4;
                v = pick == 0 ? 0.0f
                    : pick == 1
                        ? odd[rnd() % std::size(odd)]
                        : std::pow(10.0f, static_cast<float>(rnd() % 12000) / 1000.0f - 6.0f);
            }
            const auto offset = static_cast<int32_t>(rnd() % 8);
            const auto count = static_cast<int32_t>(rnd() % 41);
            std::vector<uint8_t> out(64, 99);
            table.convert(values.data() + offset, out.data() + offset, count);
            for (int32_t c = 0; c < 64; ++c) {
                const bool inside = c >= offset && c < offset + count;
                ASSERT_EQ(out[std::size_t(c)], inside ? table(values[std::size_t(c)]) : 99)
                    << c << " of " << offset << "+" << count << " on " << start << ".." << end;
            }
        }
    }
}

} // namespace
} // namespace vistel
