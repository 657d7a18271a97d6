// The headless picture of a synthetic set shows the cells its generator drew.

#include "views/hotspot/hotspot_render.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "cli/synth/synth_set.h"
#include "shell/loading.h"
#include "shell/store.h"
#include "toolkit/application.h"
#include "toolkit/ui_seam.h"
#include "views/hotspot/film_unit.h"
#include "views/hotspot/hotspot_drawing.h"

namespace vistel {
namespace {

namespace fs = std::filesystem;

class HotspotRenderSet : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::ensure_qt_application(); }

    void SetUp() override {
        reset_store();
        dir = fs::temp_directory_path() / ("hotspot_render_" + std::to_string(getpid()));
        fs::remove_all(dir);
        options.points = 5;
        options.cols = 40;
        options.rows = 30;
        const synth::SynthSetResult written = synth::write_synth_set(dir.string(), options);
        ASSERT_TRUE(written.ok) << written.message;
        ui::OpenDialogResult chosen;
        chosen.accepted = true;
        chosen.file_name = written.files.front();
        chosen.files = written.files;
        LOAD_CHOSEN_FILES(chosen);
        ASSERT_EQ(store.NUMBEROFFILES, 5);
    }
    void TearDown() override { fs::remove_all(dir); }

    ui::ScriptedSeam seam;
    ui::SeamGuard guard{seam};
    synth::SynthOptions options;
    fs::path dir;
};

TEST_F(HotspotRenderSet, ThePictureOfAPointIsTheGeneratorsImage) {
    const HotspotPalette palette = hotspot_palette();
    for (int32_t point : {1, 4}) {
        ASSERT_TRUE(render_hotspot(point).ok);
        const synth::HotspotImage drawn = synth::SynthModel(options).point(point).image;
        // Spots on a background: a comparison that means something.
        ASSERT_EQ(std::count(drawn.cells.begin(), drawn.cells.end(), 255), 1);
        ASSERT_GT(std::count_if(drawn.cells.begin(), drawn.cells.end(),
                                [](uint8_t c) { return c > 0 && c < 254; }),
                  0);
        const ui::Bitmap& picture = film1.MYBITMAP;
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

TEST_F(HotspotRenderSet, PointsOutsideTheSetAreRefused) {
    for (int32_t point : {0, -1, 6}) {
        const HotspotRender r = render_hotspot(point);
        EXPECT_FALSE(r.ok) << point;
        EXPECT_NE(r.message.find("1..5"), std::string::npos) << r.message;
    }
}

} // namespace
} // namespace vistel
