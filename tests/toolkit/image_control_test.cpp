// The image control shows its picture pixel for pixel, sizes as the views
// expect and reports clicks with the picture's pixel.

#include "toolkit/application.h"
#include "toolkit/containers.h"
#include "toolkit/image_control.h"
#include "toolkit/window.h"

#include <gtest/gtest.h>

#include <QBackingStore>
#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <random>
#include <vector>

namespace vistel::ui {
namespace {

class Images : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensure_qt_application(); }
    Window window;

    // What the window system was given for the window: the backing store's
    // pixel at (x, y) of the control's own coordinates.
    static QRgb on_screen(const ImageControl& image, int x, int y) {
        QWidget* top = image.widget()->window();
        const auto* shown = dynamic_cast<const QImage*>(top->backingStore()->paintDevice());
        if (shown == nullptr)
            return 0;
        const QPoint p = image.widget()->mapTo(top, QPoint(x, y));
        return shown->pixel(p);
    }
    static QRgb expected(Color c) { return qRgb(red_of(c), green_of(c), blue_of(c)); }
    // Shows the window and lets its first paint happen.
    void show_window() {
        window.show();
        Application::process_events();
    }
    // An image control of w x h at (5, 7), shown all blue.
    void show_blue(ImageControl& image, int w, int h) {
        window.set_client_size(w + 20, h + 20);
        image.set_bounds(5, 7, w, h);
        image.picture().fill(kBlue);
        show_window();
    }
    // Pixels drawn without a change mark: nothing shows them until a refresh.
    static void scribble(ImageControl& image, unsigned seed) {
        std::mt19937 rng(seed);
        for (int y = 0; y < image.picture().height(); ++y)
            for (int x = 0; x < image.picture().width(); ++x)
                image.picture().set_pixel(x, y, static_cast<Color>(rng()));
    }
};

TEST(ScreenPixels, TheConversionGivesQtsRgbOfEveryPixel) {
    std::mt19937 rng(7);
    std::vector<Color> pixels = {0u,          0x00FFFFFFu, 0xFF000000u,
                                 0xFFFFFFFFu, 0x00123456u, 0xAB00FF00u};
    for (int k = 0; k < 100000; ++k)
        pixels.push_back(static_cast<Color>(rng()));
    for (Color c : pixels)
        ASSERT_EQ(screen_rgb32(c), qRgb(red_of(c), green_of(c), blue_of(c))) << std::hex << c;
    // Rows of every length up to beyond a few vector widths, and a long one,
    // from every offset: the vector body and its ends.
    std::vector<std::uint32_t> row(pixels.size() + 2, 0xDEADBEEF);
    for (int offset = 0; offset < 5; ++offset)
        for (int count : {0, 1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17, 31, 33, 64, 1000, 4099}) {
            std::fill(row.begin(), row.end(), 0xDEADBEEF);
            convert_row_to_rgb32(pixels.data() + offset, row.data(), count);
            for (int x = 0; x < count; ++x)
                ASSERT_EQ(row[static_cast<std::size_t>(x)],
                          screen_rgb32(pixels[static_cast<std::size_t>(offset + x)]))
                    << count << " at " << x;
            ASSERT_EQ(row[static_cast<std::size_t>(count)], 0xDEADBEEFu) << count;
        }
}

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

TEST_F(Images, APartialRepaintShowsExactlyTheChangedAreaAndKeepsTheRest) {
    ImageControl image(window);
    show_blue(image, 260, 150);
    ASSERT_EQ(on_screen(image, 100, 100), expected(kBlue));

    // A refresh of a part: only that part is put on screen, in the picture's
    // colours.
    scribble(image, 3);
    const Rect part{30, 20, 200, 90};
    image.refresh(part);
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 260; ++x) {
            const bool in = x >= part.left && x < part.right && y >= part.top && y < part.bottom;
            ASSERT_EQ(on_screen(image, x, y), expected(in ? image.picture().pixel(x, y) : kBlue))
                << x << "," << y;
        }

    // Several rectangles in one pass; a full refresh shows the rest.
    image.refresh(Area{{{0, 0, 10, 10}, {250, 140, 260, 150}}});
    EXPECT_EQ(on_screen(image, 3, 3), expected(image.picture().pixel(3, 3)));
    EXPECT_EQ(on_screen(image, 259, 149), expected(image.picture().pixel(259, 149)));
    EXPECT_EQ(on_screen(image, 20, 5), expected(kBlue));
    image.refresh();
    EXPECT_EQ(on_screen(image, 20, 5), expected(image.picture().pixel(20, 5)));
}

// A large area is converted in strips of rows through one kept buffer:
// every rectangle, whichever strips it crosses, shows exactly its pixels.
TEST_F(Images, ALargeAreaShowsTheSamePixelsAsASmallOne) {
    ImageControl image(window);
    show_blue(image, 700, 410);
    scribble(image, 5);
    const Area area{{{0, 0, 700, 101}, {64, 101, 640, 317}, {3, 330, 699, 409}}};
    image.refresh(area);
    for (int y = 0; y < 410; ++y)
        for (int x = 0; x < 700; ++x) {
            bool in = false;
            for (const Rect& r : area.rects)
                in = in || (x >= r.left && x < r.right && y >= r.top && y < r.bottom);
            ASSERT_EQ(on_screen(image, x, y), expected(in ? image.picture().pixel(x, y) : kBlue))
                << x << "," << y;
        }
}

TEST_F(Images, PaintingIntoOtherTargetsGivesTheSameColours) {
    // A target of another format or with a transformation shows the same
    // colours as the window.
    window.set_client_size(120, 90);
    ImageControl image(window);
    image.set_bounds(0, 0, 120, 90);
    std::mt19937 rng(11);
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 120; ++x)
            image.picture().set_pixel(x, y, static_cast<Color>(rng()));
    QImage packed(120, 90, QImage::Format_RGB888);
    image.widget()->render(&packed);
    QImage moved(130, 95, QImage::Format_RGB32);
    moved.fill(Qt::black);
    {
        QPainter painter(&moved);
        painter.setOpacity(1.0);
        painter.translate(10, 5);
        image.widget()->render(&painter);
    }
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 120; ++x) {
            const QRgb want = expected(image.picture().pixel(x, y));
            ASSERT_EQ(packed.pixel(x, y), want) << x << "," << y;
            ASSERT_EQ(moved.pixel(x + 10, y + 5), want) << x << "," << y;
        }
}

TEST_F(Images, AreasMarkedChangedAreShownWhenEventsRun) {
    window.set_client_size(200, 100);
    ImageControl image(window);
    image.set_bounds(0, 0, 200, 100);
    image.picture().fill(kWhite);
    show_window();
    image.canvas().set_brush_color(kRed);
    image.canvas().fill_rect({10, 10, 50, 40});
    image.picture().set_pixel(150, 80, kGreen); // not marked
    Application::process_events();
    EXPECT_EQ(on_screen(image, 20, 20), expected(kRed));
    EXPECT_EQ(on_screen(image, 150, 80), expected(kWhite));
    // A refresh of another part paints what is marked and not yet shown too.
    image.canvas().fill_rect({60, 10, 70, 20});
    image.refresh(Rect{150, 80, 151, 81});
    EXPECT_EQ(on_screen(image, 65, 15), expected(kRed));
    EXPECT_EQ(on_screen(image, 150, 80), expected(kGreen));
}

TEST_F(Images, WhereThePictureDoesNotReachTheWindowShows) {
    window.set_client_size(200, 100);
    window.set_color(kAqua);
    ImageControl image(window);
    image.set_bounds(0, 0, 200, 100);
    show_window();
    image.picture().set_size(50, 40);
    image.picture().fill(kRed);
    image.refresh();
    EXPECT_EQ(on_screen(image, 10, 10), expected(kRed));
    EXPECT_EQ(on_screen(image, 120, 10), expected(kAqua));
    EXPECT_EQ(on_screen(image, 10, 70), expected(kAqua));
    // Grown to cover the control, then shrunk again: the background returns.
    image.picture().set_size(200, 100);
    image.picture().fill(kBlue);
    image.refresh();
    EXPECT_EQ(on_screen(image, 120, 70), expected(kBlue));
    image.picture().set_size(50, 40);
    Application::process_events();
    EXPECT_EQ(on_screen(image, 120, 70), expected(kAqua));
    EXPECT_EQ(on_screen(image, 10, 10), expected(kBlue));
}

// Rows of the picture that were never written are shown black without
// being read.
TEST_F(Images, RowsNeverWrittenShowBlack) {
    ImageControl image(window);
    show_blue(image, 120, 90);
    image.picture().set_size(120, 30);
    image.picture().set_size(120, 90);
    ASSERT_EQ(image.picture().unwritten_from(), 30);
    image.refresh();
    EXPECT_EQ(on_screen(image, 7, 29), expected(kBlue));
    EXPECT_EQ(on_screen(image, 7, 30), expected(kBlack));
    EXPECT_EQ(on_screen(image, 119, 89), expected(kBlack));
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
