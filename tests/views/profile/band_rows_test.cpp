#include "views/profile/band_rows.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "plain_band_row.h"
#include "profile_points.h"

namespace vistel {
namespace {

// A band row starts as the row of an empty line and looks up only the
// columns that show the line's span; it must give what the painter's loops
// give, for every magnification, picture and raster width and shift,
// including shifts that move the span off the line and spans at its ends.
TEST(BandRows, RowsEqualThePlainLoops) {
    std::mt19937 rnd(11);
    const int32_t magnifications[] = {1, 2, 3, 7, 300};
    const int32_t picture_widths[] = {0, 100, 256, 257, 512, 1024, 1500};
    const int32_t raster_widths[] = {0, 300, 512, 1024, 2000};
    const int32_t shifts[] = {-4096, -1100, -300, -1, 0, 1, 255, 767, 1023, 1100, 4096};
    for (int32_t p : magnifications)
        for (int32_t width : picture_widths)
            for (int32_t raster_width : raster_widths)
                for (int32_t shift : shifts) {
                    const BandRows rows(p, width, shift, raster_width, LOOK_TABLE());
                    for (int round = 0; round < 6; ++round) {
                        CellSpan span{static_cast<int32_t>(rnd() % 1025), 0};
                        span.end = span.first + static_cast<int32_t>(rnd() % 400);
                        if (round == 0)
                            span = {0, 1024};
                        if (round == 1)
                            span = {1023, 1024};
                        span.end = std::min(span.end, 1024);
                        uint8_t data[1024] = {};
                        // Mostly zeros in every other round, as below the scale.
                        for (int32_t c = span.first; c < span.end; ++c)
                            data[c] = (round % 2 == 1 && rnd() % 6 != 0)
                                          ? uint8_t{0}
                                          : static_cast<uint8_t>(rnd() % 221);
                        int32_t end = 0;
                        const std::vector<uint8_t> want =
                            testing::plain_band_row(p, width, shift, data, end);
                        ASSERT_EQ(rows.index_end(), end);
                        ASSERT_EQ(rows.pixel_end(), std::min({raster_width, 1024, end}));
                        uint8_t indices[1024];
                        ui::Color pixels[1024];
                        rows.compose(data, span, indices, pixels);
                        ASSERT_EQ(std::memcmp(indices, want.data(), std::size_t(end)), 0)
                            << p << " " << width << " " << raster_width << " " << shift;
                        for (int32_t x = 0; x < rows.pixel_end(); ++x)
                            ASSERT_EQ(pixels[x], testing::colour_of(want[std::size_t(x)])) << x;
                    }
                }
}

} // namespace
} // namespace vistel
