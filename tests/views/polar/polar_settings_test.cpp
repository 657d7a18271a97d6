// The plot's settings: data types, grid edits, show edits, plot size and
// the saved picture.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <tuple>

#include "polar_fixture.h"
#include "raster/bmp_file.h"
#include "raster/ui_seam.h"
#include "views/polar/polar_settings.h"

namespace vistel::polar_test {
namespace {

namespace fs = std::filesystem;

using PolarSettings = PolarStore;

// Width and height from a BMP file's header, without reading its pixels.
std::pair<int, int> bmp_size(const std::string& path) {
    // A file that cannot be opened leaves the header at zero and gives 0 by 0, which matches no
    // expected size.
    std::ifstream in(path, std::ios::binary);
    unsigned char header[26] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    const auto field = [&](int at) {
        // BMP numbers are stored lowest byte first. The width starts at byte 18 and the height at
        // byte 22, four bytes each, so 26 bytes are enough.
        return header[at] | header[at + 1] << 8 | header[at + 2] << 16 | header[at + 3] << 24;
    };
    return {field(18), field(22)};
}

TEST_F(PolarSettings, EachDataTypeTakesItsResultOfTheChosenWavelength) {
    points(2);
    // Differs from the 1 of the set-up, so reading a fixed first wavelength would miss the data.
    store.FREQNR = 2;
    for (int32_t i = 1; i <= 2; ++i) {
        store.SUMOFRGDATA[i][2] = 100.0f * static_cast<float>(i);
        store.SUMOFHHRGDATA[i][2] = 200.0f * static_cast<float>(i);
        // Each slot holds 10 * k + i, so the number tells where it came from: 52 is slot 5 of
        // point 2.
        for (int32_t k = 1; k <= 5; ++k)
            store.RCSDATA[i][2][k] = static_cast<float>(10 * k + i);
    }
    const struct {
        PolarData data;
        float point2;
    } cases[] = {
        {PolarData::SumOfRangegates, 200.0f}, {PolarData::AddedInPhase, 12.0f},
        {PolarData::OnlyDirect, 52.0f},       {PolarData::OnlyDouble, 22.0f},
        {PolarData::OnlyTriple, 32.0f},       {PolarData::AllOther, 42.0f},
    };
    for (const auto& c : cases) {
        fill_totalrcs(c.data);
        // The added 1e-10 is lost in a float near 200. It matters at zero, where it gives 10 *
        // log10(1e-10) = -100 instead of a logarithm of 0.
        EXPECT_FLOAT_EQ(store.TOTALRCS[2], c.point2 + 1e-10f) << static_cast<int>(c.data);
    }
    store.RCSDATA[1][2][5] = 0.0f;
    fill_totalrcs(PolarData::OnlyDirect);
    EXPECT_FLOAT_EQ(store.TOTALRCS[1], 1e-10f) << "zero is plotted at -100 dBsm";
    store.SELECTPRO = 2;
    fill_totalrcs_for_profile();
    EXPECT_FLOAT_EQ(store.TOTALRCS[2], 400.0f);
}

// Each edit is checked against the other limit as it stands at that moment, so the order counts:
// once the centre is -35.5, an outer value of -40 is refused. Equal limits are refused too, as
// they would leave a span of 0 dB.
TEST_F(PolarSettings, GridEditsAcceptOnlyAnOuterValueAboveTheCentre) {
    store.STARTGRID = 0.0f;
    store.STOPGRID = 60.0f;
    EXPECT_FALSE(read_centre_value("70")) << "centre 70 with outer 60";
    EXPECT_FLOAT_EQ(store.STARTGRID, 0.0f);
    EXPECT_FALSE(read_centre_value("60"));
    EXPECT_TRUE(read_centre_value(" -35.5 "));
    EXPECT_FLOAT_EQ(store.STARTGRID, -35.5f);
    EXPECT_FALSE(read_outer_value("-40"));
    EXPECT_FALSE(read_outer_value("abc"));
    EXPECT_FLOAT_EQ(store.STOPGRID, 60.0f);
    EXPECT_TRUE(read_outer_value("1e30"));
    EXPECT_FLOAT_EQ(store.STOPGRID, 1e30f);
}

// A false result does not mean that the field was kept: a failed read stores a text length, 2 for
// "x2" and 4 for "fast". Zero and negative steps pass as ordinary numbers.
TEST_F(PolarSettings, ShowEditsLeaveTheReadersFailureValue) {
    EXPECT_TRUE(read_show_step("0"));
    EXPECT_EQ(store.HOPOVER, 0);
    EXPECT_TRUE(read_show_step(" -3 "));
    EXPECT_EQ(store.HOPOVER, -3);
    EXPECT_FALSE(read_show_step(" x2 "));
    EXPECT_EQ(store.HOPOVER, 2) << "the length of the trimmed text";
    EXPECT_TRUE(read_show_interval("250"));
    EXPECT_EQ(store.SOVETID, 250);
    EXPECT_FALSE(read_show_interval("fast"));
    EXPECT_EQ(store.SOVETID, 4);
}

// A number outside 64 to 4096 is accepted and moved to the nearer limit; text that is no number is
// refused.
TEST_F(PolarSettings, PlotSizeIsClampedAndARefusedTextKeepsIt) {
    const struct {
        const char* text;
        bool accepted;
        int32_t size;
    } cases[] = {
        {"50", true, 64}, {"10000", true, 4096}, {" 1024", true, 1024},
        {"-5", true, 64}, {"big", false, 64},    {"", false, 64},
    };
    store.PLOTSIZE = 300;
    for (const auto& c : cases) {
        EXPECT_EQ(read_plot_size(c.text), c.accepted) << c.text;
        if (c.accepted) {
            EXPECT_EQ(store.PLOTSIZE, c.size) << c.text;
        }
    }
    EXPECT_EQ(store.PLOTSIZE, 64) << "refused texts left the last accepted size";
}

// The comparison looks at the end of the whole name and minds the case, so .BMP gets a second
// ending and a .bmp inside a directory name does not count.
TEST_F(PolarSettings, SaveNameGetsBmpUnlessItEndsInExactlyBmp) {
    EXPECT_EQ(polar_save_name("plot.bmp"), "plot.bmp");
    EXPECT_EQ(polar_save_name("plot.BMP"), "plot.BMP.bmp");
    EXPECT_EQ(polar_save_name("plot"), "plot.bmp");
    EXPECT_EQ(polar_save_name("dir.bmp/plot"), "dir.bmp/plot.bmp");
}

TEST_F(PolarSettings, SavingWritesThePlotAtTheChosenSizeAndCancelWritesNothing) {
    points(3);
    const fs::path dir =
        fs::temp_directory_path() / ("vistel-polar-save-" + std::to_string(::getpid()));
    // Clears what an earlier run with the same process number may have left, because the files in
    // the directory are counted at the end.
    fs::remove_all(dir);
    fs::create_directories(dir);
    ui::ScriptedSeam seam;
    ui::SeamGuard guard(seam);
    for (const auto& [typed, size, clamped] :
         {std::tuple{"small", "50", 64}, std::tuple{"large.bmp", "10000", 4096}}) {
        ASSERT_TRUE(read_plot_size(size));
        const std::string chosen = (dir / typed).string();
        // The answer has to be waiting before the click, which asks the seam for the file name
        // while it runs.
        seam.answer_save(chosen);
        save_polar_plot_click();
        EXPECT_EQ(bmp_size(polar_save_name(chosen)), std::make_pair(clamped, clamped)) << typed;
    }
    ui::Bitmap saved;
    ASSERT_TRUE(ui::load_bmp((dir / "small.bmp").string(), saved));
    EXPECT_EQ(saved.pixel(33, 32), ui::kGreen) << "the axis";
    // ASSERT rather than EXPECT, so that a missing request ends the test before [0] is read.
    ASSERT_EQ(seam.save_requests.size(), 2u);
    EXPECT_EQ(seam.save_requests[0].file_name, "Image.bmp");
    EXPECT_EQ(seam.save_requests[0].filter, "bmp files (*.bmp)|*.bmp");
    seam.answer_cancel_save();
    save_polar_plot_click();
    // Still small.bmp and large.bmp, so the cancelled click added no file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 2);
    fs::remove_all(dir);
}

} // namespace
} // namespace vistel::polar_test
