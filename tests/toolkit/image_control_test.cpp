// The image control shows its picture pixel for pixel, sizes as the views
// expect and reports clicks with the picture's pixel.

#include "toolkit/application.h"
#include "toolkit/containers.h"
#include "toolkit/image_control.h"
#include "toolkit/window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>

namespace vistel::ui {
namespace {

class Images : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensure_qt_application(); }
    Window window;
};

TEST_F(Images, CopiedBitmapIsShownWithItsColours) {
    window.set_client_size(100, 100);
    ImageControl image(window);
    image.set_bounds(10, 10, 40, 30);
    ASSERT_EQ(image.picture().width(), 40);
    ASSERT_EQ(image.picture().height(), 30);

    Bitmap off(40, 30);
    off.canvas().set_brush_color(rgb(10, 100, 200));
    off.canvas().rectangle(0, 0, 40, 30);
    image.canvas().copy_rect({0, 0, 40, 30}, off.canvas(), {0, 0, 40, 30});
    image.canvas().set_pixel(5, 6, kRed);
    window.show();
    image.refresh();

    const QImage shown = image.widget()->grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(20, 15)), QColor(10, 100, 200));
    EXPECT_EQ(QColor(shown.pixel(0, 0)), QColor(0, 0, 0)); // the black pen
    EXPECT_EQ(QColor(shown.pixel(5, 6)), QColor(255, 0, 0));
}

TEST_F(Images, PictureGrowsWithTheControlAndAutoSizeFollowsThePicture) {
    ImageControl image(window);
    image.set_bounds(0, 0, 448, 448);
    image.picture().set_pixel(447, 447, kBlue);
    image.set_bounds(0, 0, 100, 100);
    EXPECT_EQ(image.picture().width(), 448); // never shrinks
    EXPECT_EQ(image.picture().pixel(447, 447), kBlue);
    image.picture().set_size(64, 64); // the code's size stays
    EXPECT_EQ(image.picture().width(), 64);

    ScrollBox box(window);
    box.set_bounds(0, 24, 511, 620);
    ImageControl profile(box);
    profile.set_position(0, -2);
    profile.set_auto_size(true);
    profile.picture().set_size(512, 1041);
    EXPECT_EQ(profile.width(), 512);
    EXPECT_EQ(profile.height(), 1041);
    EXPECT_EQ(box.client()->height(), 1039); // the content reaches the picture's bottom
}

TEST_F(Images, ClickReportsThePixelOfThePicture) {
    ImageControl image(window);
    image.set_bounds(0, 0, 606, 644);
    int cx = -1;
    int cy = -1;
    image.on_click = [&](int x, int y) {
        cx = x;
        cy = y;
    };
    window.show();
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(303, 120), QPointF(303, 120),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(image.widget(), &release);
    EXPECT_EQ(cx, 303);
    EXPECT_EQ(cy, 120);
}

} // namespace
} // namespace vistel::ui
