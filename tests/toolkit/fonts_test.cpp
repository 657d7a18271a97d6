// Control fonts reach the Qt widgets with the sizes of 96 pixels per inch
// and the metric-compatible faces installed here.

#include "raster/control_fonts.h"
#include "toolkit/application.h"
#include "toolkit/controls.h"
#include "toolkit/window.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>

namespace vistel::ui {
namespace {

class Fonts : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensure_qt_application(); }
    Window window;
};

// Face, then height, then size, as the font routines set them.
void set_font(FontTarget& t, const char* face, int height, int size) {
    // The size comes last because a size other than 0 replaces the height set before it.
    t.set_font_name(face);
    t.set_font_height(height);
    t.set_font_size(size);
}

TEST_F(Fonts, FaceHeightAndSizeMapToInstalledFacesAndPixelSizes) {
    struct Case {
        const char* face;
        int height;
        int size;
        const char* family; // the face Qt really uses
        int pixel_size;     // em height in pixels
        int font_height;    // the height the control reports afterwards
        const char* name;
    };
    // Sizes are points at 96 pixels per inch: 8 * 96 / 72 = 10.67, so 11 pixels, reported as -11
    // because a negative height means the em height. A size of -10 gives 13.33, so 13, reported as
    // positive because it means the whole cell. A pixel_size of 0 marks rows whose em height is
    // not checked.
    const Case cases[] = {
        {"Arial", -8, 8, "Liberation Sans", 11, -11, "size 8 replaces height -8: 11 px"},
        {"Arial Black", -8, 8, "Liberation Sans", 11, -11, "heavy face"},
        {"Courier", -10, -10, "Liberation Mono", 0, 13, "negative size: cell height 13"},
        {"Arial", -8, 0, "Liberation Sans", 0, 0, "size 0: the default size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Edit e(window);
        set_font(e, c.face, c.height, c.size);
        const QFontInfo info(e.widget()->font());
        // QFontInfo tells which face was really matched, while the control goes on reporting the
        // name it was given.
        EXPECT_EQ(info.family().toStdString(), c.family);
        EXPECT_EQ(e.font().height(), c.font_height);
        EXPECT_EQ(e.font().name(), c.face);
        if (c.pixel_size > 0) {
            EXPECT_EQ(e.widget()->font().pixelSize(), c.pixel_size);
        }
    }
}

TEST_F(Fonts, PositiveHeightIsTheCellHeightAndArialBlackIsHeavy) {
    Edit fixed(window);
    set_font(fixed, "Courier", -10, -10);
    const QFontMetrics fm(fixed.widget()->font());
    // Ascent and descent together make the cell, 13 pixels for size -10; they come in whole
    // pixels, hence the one pixel of slack.
    EXPECT_NEAR(fm.ascent() + fm.descent(), 13, 1);

    Label heavy(window);
    set_font(heavy, "Arial Black", -8, 8);
    EXPECT_GE(QFontInfo(heavy.widget()->font()).weight(), QFont::Bold);
}

TEST_F(Fonts, WindowFontIsInheritedByControlsWithoutAFontOfTheirOwn) {
    window.set_font_name("MS Sans Serif");
    // An em height of 11 pixels, which the plain button takes over without a font call of its own.
    window.set_font_height(-11);
    Button plain(window);
    Button own(window);
    own.set_font_name("Arial");
    own.set_font_size(8);
    EXPECT_EQ(QFontInfo(plain.widget()->font()).family().toStdString(), "Liberation Sans");
    EXPECT_EQ(plain.widget()->font().pixelSize(), 11);
    EXPECT_EQ(own.widget()->font().pixelSize(), 11);
    own.set_font_color(kRed);
    // A button draws its caption in the ButtonText role, so that is where the font colour has to
    // arrive.
    EXPECT_EQ(own.widget()->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
}

} // namespace
} // namespace vistel::ui
