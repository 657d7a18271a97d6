/*
 * Runs chosen file names through bmp_save_name and checks that .bmp is added unless the name
 * already ends in exactly that: capitals do not match, and a .bmp in a directory name does not
 * count.
 */
#include <gtest/gtest.h>

#include "raster/bmp_save_name.h"

namespace vistel {
namespace {

TEST(BmpSaveName, BmpIsAppendedUnlessTheExtensionIsExactlyBmp) {
    const struct {
        const char* chosen;
        const char* saved;
    } cases[] = {
        {"shot", "shot.bmp"},
        {"shot.bmp", "shot.bmp"},
        {"shot.BMP", "shot.BMP.bmp"},
        {"shot.png", "shot.png.bmp"},
        {"shot.bmp.old", "shot.bmp.old.bmp"},
        {"/data/run.1/shot", "/data/run.1/shot.bmp"},
        {"/data/run.bmp/shot", "/data/run.bmp/shot.bmp"},
        {"C:\\run.bmp\\shot", "C:\\run.bmp\\shot.bmp"},
        {"dir/x.bmp", "dir/x.bmp"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bmp_save_name(c.chosen), c.saved) << c.chosen;
}

} // namespace
} // namespace vistel
