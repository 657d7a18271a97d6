// The headless full analysis picture of synthetic sets: the rings land at
// the radii of their elevations, the options take effect, and vistel-cli
// render full writes the picture.

#include "views/full/full_render.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "cli/synth/synth_set.h"
#include "shell/loading.h"
#include "shell/store.h"
#include "toolkit/application.h"
#include "toolkit/bmp_file.h"
#include "toolkit/ui_seam.h"
#include "views/full/full_colour.h"
#include "views/full/full_picture.h"
#include "views/full/full_unit.h"

namespace vistel {
namespace {

namespace fs = std::filesystem;

class FullRenderSet : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::ensure_qt_application(); }

    void SetUp() override {
        reset_store();
        fulla::reset_unit();
        dir = fs::temp_directory_path() / ("full_render_" + std::to_string(getpid()));
        fs::remove_all(dir);
    }
    void TearDown() override {
        fs::remove_all(dir);
        reset_store();
    }

    std::vector<std::string> write_set(const synth::SynthOptions& options) {
        const synth::SynthSetResult written = synth::write_synth_set(dir.string(), options);
        EXPECT_TRUE(written.ok) << written.message;
        return written.files;
    }
    void load(const std::vector<std::string>& files) {
        ui::OpenDialogResult chosen;
        chosen.accepted = true;
        chosen.file_name = files.front();
        chosen.files = files;
        LOAD_CHOSEN_FILES(chosen);
    }

    static synth::SynthOptions full_options(int32_t points) {
        synth::SynthOptions options;
        options.kind = synth::SynthKind::Full;
        options.points = points;
        options.wavelengths = 2;
        options.cols = 8;
        options.rows = 8;
        return options;
    }

    ui::ScriptedSeam seam;
    ui::SeamGuard guard{seam};
    fs::path dir;
};

TEST_F(FullRenderSet, RingsLieAtTheRadiiOfTheirElevations) {
    const synth::SynthOptions options = full_options(720);
    const synth::SynthModel model(options);
    ASSERT_EQ(model.angle_step(), 6.0);
    load(write_set(options));
    ASSERT_TRUE(render_full({}).ok);

    const ui::Bitmap& picture = fulla::unit.MYBITMAP;
    ASSERT_EQ(picture.width(), 606);
    ASSERT_EQ(picture.height(), 606);
    const float p = fulla::RADIAL_CELL(6.0f);
    const int64_t m = fulla::RADIAL_SUBSTEPS(p);
    const int32_t rings = model.point_count() / model.ring_size();
    std::vector<int> owned(static_cast<std::size_t>(rings), 0);
    for (int x = 0; x <= MAXFULLIMAGEPIX; ++x)
        for (int y = 0; y <= MAXFULLIMAGEPIX; ++y) {
            const int32_t i = store.FULLIMAGE[x][y];
            if (i == 0)
                continue;
            const int32_t ring = (i - 1) / model.ring_size();
            const auto elevation = static_cast<float>(ring * model.angle_step());
            const double inner = fulla::SUBSTEP_RADIUS(elevation, 0, p);
            const double outer = fulla::SUBSTEP_RADIUS(elevation, m, p);
            const double d = std::hypot(x - 303, y - 303);
            ASSERT_GE(d, inner - 0.71) << "point " << i << " at " << x << "," << y;
            ASSERT_LE(d, outer + 0.71) << "point " << i << " at " << x << "," << y;
            ASSERT_NE(picture.pixel(x, y), ui::kWhite);
            ++owned[static_cast<std::size_t>(ring)];
        }
    for (int32_t ring = 0; ring < rings; ++ring)
        EXPECT_GT(owned[static_cast<std::size_t>(ring)], 100) << "ring " << ring;
    // Between the rings the picture stays white.
    EXPECT_EQ(picture.pixel(303 + 233, 303), ui::kWhite);
}

TEST_F(FullRenderSet, FrequencyDataTypeAndLimitsTakeEffect) {
    load(write_set(full_options(36)));
    FullRenderOptions options;
    options.frequency = 2;
    options.data = fulla::DataType::PolarPlotData;
    options.lower = "-20";
    options.upper = "10";
    ASSERT_TRUE(render_full(options).ok);
    EXPECT_EQ(store.FREQNR, 2);
    EXPECT_FALSE(fulla::unit.USEDEFAULTLIMITS);
    EXPECT_EQ(store.LOWERFULLA, -20.0f);
    EXPECT_EQ(store.UPPERFULLA, 10.0f);
    // "Data as polar plot" after a change of frequency colours what the
    // range profile pass left in TOTALRCS: the sums of that wavelength.
    const int32_t i = store.FULLIMAGE[store.XPOSI[5]][store.YPOSI[5]];
    ASSERT_EQ(i, 5);
    EXPECT_EQ(store.TOTALRCS[5], store.SUMOFRGDATA[5][2]);
    EXPECT_EQ(fulla::unit.MYBITMAP.pixel(store.XPOSI[5], store.YPOSI[5]),
              static_cast<ui::Color>(
                  fulla::unit.DEV_BUF.LOOK_TABLE[fulla::CONVERT(store.SUMOFRGDATA[5][2])]));
}

TEST_F(FullRenderSet, RotationAndFrequenciesOutsideTheSetAreRefused) {
    load(write_set(full_options(36)));
    for (int32_t k : {0, 3}) {
        FullRenderOptions options;
        options.frequency = k;
        const FullRender r = render_full(options);
        EXPECT_FALSE(r.ok) << k;
        EXPECT_NE(r.message.find("1..2"), std::string::npos) << r.message;
    }
    store.RUNEVALUATION = 0;
    const FullRender r = render_full({});
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("no full picture"), std::string::npos) << r.message;
}

int run_cli(const std::string& arguments) {
    const std::string command =
        std::string("'") + VISTEL_CLI_PATH + "' " + arguments + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(FullRenderSet, CommandWritesThe606By606PictureOrSaysWhyNot) {
    const fs::path full = dir / "full";
    const fs::path rotation = dir / "rotation";
    ASSERT_TRUE(synth::write_synth_set(full.string(), full_options(36)).ok);
    synth::SynthOptions rotation_options = full_options(12);
    rotation_options.kind = synth::SynthKind::Rotation;
    ASSERT_TRUE(synth::write_synth_set(rotation.string(), rotation_options).ok);
    const std::string out = (dir / "full.bmp").string();
    const std::string files = "'" + full.string() + "'/*.mic";

    ASSERT_EQ(run_cli("render full -o '" + out + "' --freq 2 --limits -20,10 " + files), 0);
    ui::Bitmap written;
    ASSERT_TRUE(ui::load_bmp(out, written));
    EXPECT_EQ(written.width(), 606);
    EXPECT_EQ(written.height(), 606);

    EXPECT_EQ(run_cli("render full -o '" + out + "' " + files), 1) << "OUT exists";
    const std::string other = "-o '" + (dir / "other.bmp").string() + "' ";
    EXPECT_EQ(run_cli("render full " + other + "'" + rotation.string() + "'/*.mic"), 1);
    EXPECT_EQ(run_cli("render full " + other + "--freq 3 " + files), 2);
    EXPECT_EQ(run_cli("render full " + other + "--data phase " + files), 2);
    EXPECT_EQ(run_cli("render full " + other + "--limits 5 " + files), 2);
    EXPECT_EQ(run_cli("render full " + other + "--limits 5,x " + files), 2);
    EXPECT_FALSE(fs::exists(dir / "other.bmp"));
}

} // namespace
} // namespace vistel
