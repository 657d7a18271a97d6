// The analyses behind the four windows in the main window's context menu:
// their entries and keys, and what they open.

#include <gtest/gtest.h>

#include <QKeySequence>
#include <QShortcut>

#include "views/polar/viewer_fixture.h"
#include "windows/analysis_entries.h"
#include "windows/chart_window.h"

namespace vistel::polar_test {
namespace {

using ContextMenuTest = ViewerTest;

// The menu as the main window offers it, answered with ANSWER (-1: none).
std::vector<ui::MenuItem> offered_menu(TForm1& form, ActingSeam& seam, int answer) {
    seam.menus.clear();
    seam.menu_answers.push_back(answer);
    form.FormContextMenu();
    return seam.menus.empty() ? std::vector<ui::MenuItem>{} : seam.menus.back();
}

TEST_F(ContextMenuTest, OffersTheAnalysesWithTheirShortcutsBehindTheWindows) {
    TForm1& form = start(synth(synth::SynthKind::Rotation, 12, 1));
    const std::vector<ui::MenuItem> menu = offered_menu(form, m_seam, -1);
    ASSERT_EQ(menu.size(), 6u);
    EXPECT_EQ(menu[4].caption, "RCS versus angle");
    EXPECT_EQ(menu[4].shortcut, "Ctrl+5");
    EXPECT_EQ(menu[5].caption, "Save show as video\u2026");
    EXPECT_EQ(menu[5].shortcut, "Ctrl+Shift+V");
    EXPECT_TRUE(menu[4].enabled && menu[5].enabled);
    // Each key works wherever the focus is, as the windows' keys do.
    for (const char* keys : {"Ctrl+5", "Ctrl+Shift+V"}) {
        bool found = false;
        for (QShortcut* s : form.widget()->findChildren<QShortcut*>())
            found = found || s->key() == QKeySequence(QString::fromLatin1(keys));
        EXPECT_TRUE(found) << keys;
    }
}

TEST_F(ContextMenuTest, RcsVersusAngleOpensTheChartOnce) {
    TForm1& form = start(synth(synth::SynthKind::Rotation, 12, 1));
    offered_menu(form, m_seam, 4);
    RcsChartWindow& chart = rcs_versus_angle_window(form);
    EXPECT_TRUE(chart.visible());
    EXPECT_EQ(chart.caption(), "RCS versus angle");
    chart.hide();
    offered_menu(form, m_seam, 4);
    EXPECT_EQ(&rcs_versus_angle_window(form), &chart) << "the same window again";
    EXPECT_TRUE(chart.visible());
}

} // namespace
} // namespace vistel::polar_test
