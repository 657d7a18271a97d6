// The picture "Save Hot Spot Image" writes on the viewer started on a
// synthetic set, as vistel-cli render hotspot makes it, shows the cells the
// set's generator drew.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "cli/saved_pictures.h"
#include "cli/synth/synth_set.h"
#include "cli/viewer_session.h"
#include "shell/store.h"
#include "toolkit/application.h"
#include "toolkit/ui_seam.h"
#include "views/full/full_unit.h"
#include "views/hotspot/film_unit.h"
#include "views/hotspot/hotspot_drawing.h"
#include "views/polar/polar_plot.h"

namespace vistel {
namespace {

namespace fs = std::filesystem;

class HotspotRenderSet : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::ensure_qt_application(); }

    void SetUp() override {
        reset_store();
        reset_polar_unit();
        fulla::reset_unit();
        dir = fs::temp_directory_path() / ("hotspot_render_" + std::to_string(getpid()));
        fs::remove_all(dir);
        options.points = 5;
        options.cols = 40;
        options.rows = 30;
        const synth::SynthSetResult written = synth::write_synth_set(dir.string(), options);
        ASSERT_TRUE(written.ok) << written.message;
        session = std::make_unique<cli::ViewerSession>(written.files);
        ASSERT_EQ(store.NUMBEROFFILES, 5);
    }
    void TearDown() override {
        session.reset();
        fs::remove_all(dir);
    }

    ui::ScriptedSeam seam;
    ui::SeamGuard guard{seam};
    synth::SynthOptions options;
    fs::path dir;
    std::unique_ptr<cli::ViewerSession> session;
};

TEST_F(HotspotRenderSet, ThePictureOfAPointIsTheGeneratorsImage) {
    const HotspotPalette palette = hotspot_palette();
    for (int32_t point : {1, 4}) {
        const ui::Bitmap picture = cli::saved_hotspot_picture(session->form(), point);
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
