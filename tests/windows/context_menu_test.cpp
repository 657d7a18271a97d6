// The main window's context menu: its entries and shortcuts, and what they
// open.

#include <gtest/gtest.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QKeySequence>

#include "toolkit/context_menu.h"
#include "views/polar/viewer_fixture.h"
#include "windows/analysis_entries.h"
#include "windows/chart_window.h"

namespace vistel::polar_test {
namespace {

using ContextMenuTest = ViewerTest;

TEST_F(ContextMenuTest, OffersTheAnalysesWithTheirShortcuts) {
    TForm1& form = start(synth(synth::SynthKind::Rotation, 12, 1));
    const std::vector<ui::MenuEntry> entries = ui::context_menu_entries(form);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].caption, "RCS versus angle");
    EXPECT_EQ(entries[0].shortcut, "Ctrl+5");
    // The shortcut belongs to the window, wherever its focus is.
    bool found = false;
    for (QAction* a : form.widget()->actions())
        if (a->text() == QStringLiteral("RCS versus angle")) {
            found = true;
            EXPECT_EQ(a->shortcut(), QKeySequence(QStringLiteral("Ctrl+5")));
            EXPECT_EQ(a->shortcutContext(), Qt::WindowShortcut);
        }
    EXPECT_TRUE(found);
}

TEST_F(ContextMenuTest, RcsVersusAngleOpensTheChartOnce) {
    TForm1& form = start(synth(synth::SynthKind::Rotation, 12, 1));
    ASSERT_TRUE(ui::run_context_menu_entry(form, "RCS versus angle"));
    RcsChartWindow& chart = rcs_versus_angle_window(form);
    EXPECT_TRUE(chart.visible());
    EXPECT_EQ(chart.caption(), "RCS versus angle");
    chart.hide();
    ASSERT_TRUE(ui::run_context_menu_entry(form, "RCS versus angle"));
    EXPECT_EQ(&rcs_versus_angle_window(form), &chart) << "the same window again";
    EXPECT_TRUE(chart.visible());
    EXPECT_FALSE(ui::run_context_menu_entry(form, "No such entry"));
}

} // namespace
} // namespace vistel::polar_test
