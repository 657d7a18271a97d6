#include "views/profile/picture_mirror.h"

#include <gtest/gtest.h>

namespace vistel {
namespace {

void expect_copy(const ui::Bitmap& picture, const ui::Bitmap& raster) {
    ASSERT_EQ(picture.width(), raster.width());
    ASSERT_EQ(picture.height(), raster.height());
    for (int y = 0; y < raster.height(); ++y)
        for (int x = 0; x < raster.width(); ++x)
            ASSERT_EQ(picture.pixel(x, y), raster.pixel(x, y)) << x << "," << y;
    EXPECT_EQ(picture.canvas().brush_color(), raster.canvas().brush_color());
    EXPECT_EQ(picture.canvas().brush_style(), raster.canvas().brush_style());
    EXPECT_EQ(picture.canvas().pen_color(), raster.canvas().pen_color());
    EXPECT_EQ(picture.canvas().copy_mode(), raster.canvas().copy_mode());
}

// The first sync copies everything; later ones copy the rows reported and
// leave the others, which are the same in both by the mirror's rule.
TEST(PictureMirror, CopiesAllFirstThenTheRowsReported) {
    ui::Bitmap raster(8, 6);
    raster.fill(ui::kRed);
    raster.canvas().set_brush_color(ui::kBlue);
    raster.canvas().set_copy_mode(ui::CopyMode::BLACKNESS);
    ui::Bitmap picture(3, 3);
    PictureMirror mirror;
    EXPECT_FALSE(mirror.mirrors(picture, raster));
    mirror.sync(picture, raster);
    expect_copy(picture, raster);
    EXPECT_TRUE(mirror.mirrors(picture, raster));

    raster.set_pixel(2, 4, ui::kGreen);
    mirror.stale(4);
    picture.set_pixel(1, 1, ui::kYellow); // drawn on the picture, not reported
    picture.clear_changed();
    mirror.sync(picture, raster);
    EXPECT_EQ(picture.pixel(2, 4), ui::kGreen);
    EXPECT_EQ(picture.pixel(1, 1), ui::kYellow);
    EXPECT_TRUE(picture.is_changed()); // as an assignment leaves it

    mirror.stale_rows(-3, 2);
    mirror.stale(100); // beyond both: nothing to copy
    mirror.sync(picture, raster);
    expect_copy(picture, raster);
}

// Whatever makes the two differ in size, or a raster cleared or resized as
// a whole, brings a full copy.
TEST(PictureMirror, SizeChangesAndForgettingCopyEverything) {
    ui::Bitmap raster(5, 4);
    raster.fill(ui::kWhite);
    ui::Bitmap picture;
    PictureMirror mirror;
    mirror.sync(picture, raster);
    picture.set_size(7, 9); // the control grew the picture
    EXPECT_FALSE(mirror.mirrors(picture, raster));
    mirror.sync(picture, raster);
    expect_copy(picture, raster);

    raster.fill(ui::kAqua);
    mirror.forget();
    EXPECT_FALSE(mirror.mirrors(picture, raster));
    mirror.stale(2); // no help once forgotten
    mirror.sync(picture, raster);
    expect_copy(picture, raster);
}

} // namespace
} // namespace vistel
