// The kept panels of the edit fields are pixel for pixel what Fusion draws.

#include "toolkit/application.h"
#include "toolkit/controls.h"
#include "toolkit/window.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <string>

namespace vistel::ui {
namespace {

// Renders the field off screen with the property set as asked: false gives the reference, true the
// kept panel. Both images get the same format, so that comparing them is about pixels and not
// about how they are stored.
QImage grab_field(QWidget& field, bool kept) {
    field.setProperty("vistelKeepsPanel", kept);
    return field.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST(FieldStyle, KeptPanelsLookAsFusionDrawsThem) {
    ensure_qt_application();
    Window window;
    Edit field(window);
    field.set_bounds(10, 10, 89, 19);
    field.set_text("12.5");
    QWidget& widget = *field.widget();
    struct Case {
        std::string what;
        void (*prepare)(Edit&);
    };
    // The cases run in this order on one field and their changes pile up: "larger" is still
    // coloured and read only, and "disabled" has all of that too. "coloured again" sets the colour
    // the field already has.
    const Case cases[] = {
        {"plain", [](Edit&) {}},
        {"coloured", [](Edit& e) { e.set_color(0x00C0FFFF); }},
        {"coloured again", [](Edit& e) { e.set_color(0x00C0FFFF); }},
        {"read only", [](Edit& e) { e.set_read_only(true); }},
        {"larger", [](Edit& e) { e.set_bounds(10, 10, 140, 30); }},
        {"disabled", [](Edit& e) { e.widget()->setEnabled(false); }},
    };
    for (const Case& c : cases) {
        c.prepare(field);
        // Drawn anew for each case, since prepare has just changed the look.
        const QImage fusion = grab_field(widget, false);
        // Twice: once drawn and kept, once from what was kept.
        for (int round = 0; round < 2; ++round) {
            const QImage kept = grab_field(widget, true);
            EXPECT_TRUE(kept == fusion) << c.what << ", round " << round;
        }
    }
}

} // namespace
} // namespace vistel::ui
