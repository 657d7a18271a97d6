// The picture "Save image" writes on the viewer started on synthetic sets,
// as vistel-cli render full makes it: the rings land at the radii of their
// elevations, the changes take effect, and vistel-cli render full writes
// the picture.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "cli/saved_pictures.h"
#include "raster/bmp_file.h"
#include "testing/viewer_set_test.h"
#include "views/full/full_colour.h"
#include "views/full/full_picture.h"

namespace vistel {
namespace {

namespace fs = std::filesystem;

class FullRenderSet : public test::ViewerSetTest<> {
protected:
    // The viewer started on the set, then the picture after CHANGES.
    ui::Bitmap picture_after(const cli::FullChanges& changes) {
        // The session has to be started first, since the picture is made from its form.
        cli::ViewerSession& session = start_session();
        // An EXPECT, because the ASSERT macros return without a value and cannot be used in a
        // function that returns a bitmap.
        EXPECT_TRUE(cli::has_full_picture());
        return cli::saved_full_picture(session.form(), changes);
    }

    // Two wavelengths make frequency 2 the last valid one, which the tests below rely on: they
    // draw with 2 and expect 3 to be refused.
    static synth::SynthOptions full_options(int32_t points) {
        synth::SynthOptions options;
        options.kind = synth::SynthKind::Full;
        options.points = points;
        options.wavelengths = 2;
        options.cols = 8;
        options.rows = 8;
        return options;
    }
};

// Goes from the pick map back to the geometry: each owned pixel gives a point number, the number
// gives a ring, and the ring's elevation gives the radii between which the pixel must lie.
TEST_F(FullRenderSet, RingsLieAtTheRadiiOfTheirElevations) {
    const synth::SynthOptions options = full_options(720);
    const synth::SynthModel model(options);
    // The 6.0f passed to radial_cell below is fixed, so a change in how the model spaces its
    // points has to stop the test here.
    ASSERT_EQ(model.angle_step(), 6.0);
    write_set(options);
    const ui::Bitmap picture = picture_after({});
    ASSERT_EQ(picture.width(), 606);
    ASSERT_EQ(picture.height(), 606);
    const float p = fulla::radial_cell(6.0f);
    const int64_t m = fulla::radial_substeps(p);
    const int32_t rings = model.point_count() / model.ring_size();
    std::vector<int> owned(static_cast<std::size_t>(rings), 0);
    for (int x = 0; x <= MAXFULLIMAGEPIX; ++x)
        for (int y = 0; y <= MAXFULLIMAGEPIX; ++y) {
            const int32_t i = store.FULLIMAGE[x][y];
            if (i == 0)
                continue;
            // Point numbers start at 1 and run ring by ring. With n points to a ring, 1 to n give
            // ring 0 and n + 1 gives ring 1; without the - 1, point n would be counted in the next
            // ring.
            const int32_t ring = (i - 1) / model.ring_size();
            const auto elevation = static_cast<float>(ring * model.angle_step());
            // The radii are used with their sign, which suits rings on the near side of the
            // centre. A ring close to 90 degrees has negative radii and would need fabs and
            // sorting here.
            const double inner = fulla::substep_radius(elevation, 0, p);
            const double outer = fulla::substep_radius(elevation, m, p);
            const double d = std::hypot(x - 303, y - 303);
            ASSERT_GE(d, inner - 0.71) << "point " << i << " at " << x << "," << y;
            ASSERT_LE(d, outer + 0.71) << "point " << i << " at " << x << "," << y;
            // Ties the saved picture to the pick map: a pixel that has an owner must also have
            // been painted.
            ASSERT_NE(picture.pixel(x, y), ui::kWhite);
            ++owned[static_cast<std::size_t>(ring)];
        }
    // The checks above say nothing about a ring that owns no pixels, so each ring must also have a
    // fair number of them.
    for (int32_t ring = 0; ring < rings; ++ring)
        EXPECT_GT(owned[static_cast<std::size_t>(ring)], 100) << "ring " << ring;
    // Between the rings the picture stays white.
    EXPECT_EQ(picture.pixel(303 + 233, 303), ui::kWhite);
}

// The limits are passed as text. Giving them must also switch the default limits off, or the range
// of the data would replace -20 and 10.
TEST_F(FullRenderSet, FrequencyDataTypeAndLimitsTakeEffect) {
    cli::FullChanges changes;
    changes.frequency = 2;
    changes.data = fulla::DataType::PolarPlotData;
    changes.lower = "-20";
    changes.upper = "10";
    write_set(full_options(36));
    const ui::Bitmap picture = picture_after(changes);
    EXPECT_EQ(store.FREQNR, 2);
    EXPECT_FALSE(fulla::unit.USEDEFAULTLIMITS);
    EXPECT_EQ(store.LOWERFULLA, -20.0f);
    EXPECT_EQ(store.UPPERFULLA, 10.0f);
    // "Data as polar plot" after a change of frequency colours what the
    // range profile pass left in TOTALRCS: the sums of that wavelength.
    const int32_t i = store.FULLIMAGE[store.XPOSI[5]][store.YPOSI[5]];
    // Point 5's noted pixel must lead back to point 5, otherwise the colour compared below could
    // belong to a neighbour that owns the pixel.
    ASSERT_EQ(i, 5);
    EXPECT_EQ(store.TOTALRCS[5], store.SUMOFRGDATA[5][2]);
    EXPECT_EQ(picture.pixel(store.XPOSI[5], store.YPOSI[5]),
              static_cast<ui::Color>(
                  fulla::unit.DEV_BUF.LOOK_TABLE[fulla::CONVERT(store.SUMOFRGDATA[5][2])]));
}

// Returns the exit code of the command, or -1 if it did not end by itself, for example when a
// signal killed it. The command goes through the shell, so callers quote their paths and leave
// wildcards outside the quotes.
int run_cli(const std::string& arguments) {
    const std::string command =
        std::string("'") + VISTEL_CLI_PATH + "' " + arguments + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(FullRenderSet, CommandWritesThe606By606PictureOrSaysWhyNot) {
    const fs::path full = m_dir / "full";
    const fs::path rotation = m_dir / "rotation";
    ASSERT_TRUE(synth::write_synth_set(full.string(), full_options(36)).ok);
    synth::SynthOptions rotation_options = full_options(12);
    rotation_options.kind = synth::SynthKind::Rotation;
    ASSERT_TRUE(synth::write_synth_set(rotation.string(), rotation_options).ok);
    const std::string out = path("full.bmp");
    const std::string files = "'" + full.string() + "'/*.mic";

    // The limits start with a minus sign, so this also shows that "-20,10" is taken as a value and
    // not as an option.
    ASSERT_EQ(run_cli("render full -o '" + out + "' --freq 2 --limits -20,10 " + files), 0);
    ui::Bitmap written;
    ASSERT_TRUE(ui::load_bmp(out, written));
    EXPECT_EQ(written.width(), 606);
    EXPECT_EQ(written.height(), 606);

    // The same output name as in the run before: a picture that is already there is not replaced,
    // and the command ends with 1.
    EXPECT_EQ(run_cli("render full -o '" + out + "' " + files), 1) << "OUT exists";
    const std::string other = "-o '" + path("other.bmp") + "' ";
    // A rotation set is well formed but has no full picture, which gives 1 like the existing file.
    // The runs after it fail on their arguments and give 2: a frequency past the set's two, an
    // unknown data type, a single limit and a limit that is not a number.
    EXPECT_EQ(run_cli("render full " + other + "'" + rotation.string() + "'/*.mic"), 1);
    EXPECT_EQ(run_cli("render full " + other + "--freq 3 " + files), 2);
    EXPECT_EQ(run_cli("render full " + other + "--data phase " + files), 2);
    EXPECT_EQ(run_cli("render full " + other + "--limits 5 " + files), 2);
    EXPECT_EQ(run_cli("render full " + other + "--limits 5,x " + files), 2);
    // All five refused runs were given this name, so one check at the end shows that none of them
    // left a file.
    EXPECT_FALSE(fs::exists(path("other.bmp")));
}

} // namespace
} // namespace vistel
