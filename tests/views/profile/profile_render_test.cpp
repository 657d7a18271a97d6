// The picture "Save HRR plot" writes on the viewer started on a synthetic
// set, as vistel-cli render profile makes it, in process and through the
// tool: the bands show the generator's profile cells.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "cli/saved_pictures.h"
#include "load/loading.h"
#include "profile_points.h"
#include "synth/synth_model.h"
#include "testing/fake_profile_face.h"
#include "testing/viewer_set_test.h"

namespace vistel {
namespace {

class ProfileRenderSet : public test::ViewerSetTest<> {
protected:
    void SetUp() override {
        ViewerSetTest::SetUp();
        options.points = 6;
        options.wavelengths = 2;
        ASSERT_NO_FATAL_FAILURE(write_set(options));
    }

    // The range gate size the set brings, read by loading it alone; the
    // store is left empty for the viewer's start-up.
    float gate_of_set() {
        load_chosen_files(ui::OpenDialogResult::chosen(m_files));
        const float gate = store.RANGEGATESIZE;
        reset_store();
        return gate;
    }

    // The viewer started on the set, then the picture after CHANGES.
    ui::Bitmap picture_after(const cli::ProfileChanges& changes) {
        cli::ViewerSession& session = start_session();
        EXPECT_EQ(store.NUMBEROFFILES, 6);
        return cli::saved_profile_picture(session.form(), changes);
    }

    // The colour index the default scale gives an RCS read from a file.
    static uint8_t default_index(double rcs) {
        testing::FakeProfileFace face;
        return face.display.CONVERT(static_cast<float>(rcs));
    }

    synth::SynthOptions options;
};

TEST_F(ProfileRenderSet, BandsShowTheGeneratorsCells) {
    const float gate = gate_of_set();
    ASSERT_GT(gate, 0.0f);
    // Without an offset profile cell c shows at raster column c - 1; the
    // generator's centre cell (256) sits just left of the picture's centre.
    cli::ProfileChanges changes;
    changes.frequency = 2;
    const ui::Bitmap picture = picture_after(changes);
    EXPECT_EQ(picture.width(), 512);
    EXPECT_EQ(picture.height(), 40 + 6);
    EXPECT_EQ(store.RANGEGATESIZE, gate); // the set's gate, not the window's default
    const synth::SynthModel model(options);
    int drawn = 0;
    for (int32_t i = 1; i <= 6; ++i) {
        const synth::SynthPoint point = model.point(i);
        for (const synth::ProfileEntry& e : point.summary[1].range) {
            const int x = e.cell - 1;
            if (x < 0 || x >= 512 || x == 77 || x == 418)
                continue;
            ASSERT_EQ(picture.pixel(x, 39 + i), testing::colour_of(default_index(e.rcs)))
                << "point " << i << " cell " << e.cell;
            drawn += default_index(e.rcs) > 0;
        }
        EXPECT_EQ(picture.pixel(77, 39 + i), testing::colour_of(98));
    }
    EXPECT_GT(drawn, 6);
}

TEST_F(ProfileRenderSet, HeightProfilesAndMagnification) {
    cli::ProfileChanges changes;
    changes.mode = cli::ProfileMode::Height;
    changes.pixels_per_point = "2";
    changes.scale_start = "-20";
    changes.scale_end = "20";
    // The generator's heights sit about cell 256, at the picture's centre.
    changes.offset = "0";
    const ui::Bitmap picture = picture_after(changes);
    EXPECT_EQ(store.SELECTPRO, 2);
    const synth::SynthModel model(options);
    testing::FakeProfileFace face;
    int drawn = 0;
    face.display.SCALE_FAKTOR = -20.0f;
    face.display.SCALE_AREA = 20.0f;
    for (int32_t i = 1; i <= 6; ++i) {
        const synth::SynthPoint point = model.point(i);
        for (const synth::ProfileEntry& e : point.summary[0].height) {
            // Shifted column c shows at 2 (c - 257) + 256 and the next pixel
            // right of the centre, at 255 - 2 (256 - c) and the next pixel left.
            const int c = e.cell;
            const int x = c >= 257 ? 2 * (c - 257) + 256 : 255 - 2 * (256 - c);
            if (x < 0 || x >= 511 || x == 77 || x == 418 || x == 76 || x == 417)
                continue;
            const auto expected =
                testing::colour_of(face.display.CONVERT(static_cast<float>(e.rcs)));
            ASSERT_EQ(picture.pixel(x, 39 + i), expected) << i << " " << e.cell;
            ASSERT_EQ(picture.pixel(x + (c >= 257 ? 1 : -1), 39 + i), expected);
            drawn += expected != ui::kBlack;
        }
    }
    EXPECT_GT(drawn, 6);
}

// The tool's output is a BMP that an outside reader takes, at the size of
// the picture.
TEST_F(ProfileRenderSet, CommandLineWritesABmpOthersRead) {
    if (std::system("identify -version > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "ImageMagick's identify is not installed";
    const std::string out = path("hrr.bmp");
    std::string command = std::string(VISTEL_CLI_PATH) + " render profile -o " + out;
    for (const std::string& f : m_files)
        command += " " + f;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    FILE* p = popen(("identify -format '%m %w %h' " + out).c_str(), "r");
    ASSERT_NE(p, nullptr);
    char text[128] = {};
    const std::size_t n = std::fread(text, 1, sizeof text - 1, p);
    pclose(p);
    EXPECT_EQ(std::string(text, n), "BMP3 512 46"); // a Windows 3 BMP file
}

} // namespace
} // namespace vistel
