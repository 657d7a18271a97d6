// The picture "Save Hot Spot Image" writes on the viewer started on a
// synthetic set, as vistel-cli render hotspot makes it, shows the cells the
// set's generator drew.

#include <gtest/gtest.h>

#include <algorithm>

#include "cli/saved_pictures.h"
#include "testing/viewer_set_test.h"
#include "views/hotspot/hotspot_drawing.h"

namespace vistel {
namespace {

class HotspotRenderSet : public test::ViewerSetTest<> {
protected:
    void SetUp() override {
        ViewerSetTest::SetUp();
        options.points = 5;
        options.cols = 40;
        options.rows = 30;
        ASSERT_NO_FATAL_FAILURE(write_set(options));
        start_session();
        ASSERT_EQ(store.NUMBEROFFILES, 5);
    }

    synth::SynthOptions options;
};

TEST_F(HotspotRenderSet, ThePictureOfAPointIsTheGeneratorsImage) {
    const HotspotPalette palette = hotspot_palette();
    for (int32_t point : {1, 4}) {
        const ui::Bitmap picture = cli::saved_hotspot_picture(m_session->form(), point);
        const synth::HotspotImage drawn = synth::SynthModel(options).point(point).image;
        // Spots on a background: a comparison that means something.
        ASSERT_EQ(std::count(drawn.cells.begin(), drawn.cells.end(), 255), 1);
        ASSERT_GT(std::count_if(drawn.cells.begin(), drawn.cells.end(),
                                [](uint8_t c) { return c > 0 && c < 254; }),
                  0);
        ASSERT_EQ(picture.width(), drawn.cols);
        ASSERT_EQ(picture.height(), drawn.rows);
        for (int y = 0; y < drawn.rows; ++y)
            for (int x = 0; x < drawn.cols; ++x) {
                const uint8_t cell = drawn.cells[static_cast<std::size_t>(y * drawn.cols + x)];
                ASSERT_EQ(picture.pixel(x, y), palette[cell])
                    << "point " << point << " pixel " << x << "," << y;
            }
    }
}

} // namespace
} // namespace vistel
