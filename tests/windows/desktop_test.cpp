// The viewer as a desktop meets it: files given at start load without the
// dialog, the set's folder and each kind of save are named for the dialog
// folders, and the menu of the four windows on the main window's free area
// (and its keys) opens a closed window again.

#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QTest>
#include <string>
#include <utility>
#include <vector>

#include "testing/same_pixels.h"
#include "views/full/full_save.h"
#include "views/polar/main_commands.h"
#include "views/polar/polar_settings.h"
#include "views/polar/viewer_fixture.h"

namespace vistel::polar_test {
namespace {

using Desktop = ViewerTest;

TEST_F(Desktop, FilesGivenAtStartLoadAsIfChosenAndTheDialogStaysShut) {
    std::vector<std::string> files = synth(synth::SynthKind::Rotation, 6, 1);
    std::swap(files.front(), files.back()); // in no order: the loader sorts them
    m_form = std::make_unique<TForm1>();
    m_form->open_files_at_start(files);
    m_form->show();
    EXPECT_TRUE(m_seam.open_requests.empty());
    EXPECT_EQ(store.NUMBEROFFILES, 6);
    EXPECT_EQ(store.IMAGE_FILES[1], m_files.front());
    EXPECT_TRUE(m_form->Button8.visible()) << "micro files, as chosen in the dialog";
    const std::vector<std::pair<std::string, std::string>> remembered = {
        {ui::kOpenedSetFolder, path("set") + "/"}};
    EXPECT_EQ(m_seam.remembered_folders, remembered) << "the next start's open dialog";
}

TEST_F(Desktop, TheDialogsSetFolderIsRememberedAndEachSaveNamesItsKind) {
    TForm1& form = start(synth(synth::SynthKind::Full, 72, 1));
    ASSERT_EQ(m_seam.open_requests.size(), 1u);
    ASSERT_EQ(m_seam.remembered_folders.size(), 1u);
    EXPECT_EQ(m_seam.remembered_folders[0].second, path("set") + "/");
    form.Button7Click(); // the full picture, so that it can be saved
    // Every dialog is cancelled: only the requests count here.
    form.Button10Click();
    form.Button11Click();
    form.Button8Click();
    form.Button6Click();
    form.Displayform2->Button1Click();
    fulla::BUTTON2CLICK();
    std::vector<std::string> kinds;
    for (const ui::SaveDialogRequest& r : m_seam.save_requests)
        kinds.push_back(r.kind);
    EXPECT_EQ(kinds, (std::vector<std::string>{"polar_plot", "hotspot_image", "packed_file",
                                               "setup_file", "profile_image", "full_image"}));
}

// A right click at (x, y) of the main window, as Qt delivers it.
void right_click(TForm1& form, int x, int y) {
    QWidget* window = form.widget();
    QWidget* target = window->childAt(x, y) != nullptr ? window->childAt(x, y) : window;
    QContextMenuEvent event(QContextMenuEvent::Mouse, target->mapFrom(window, QPoint(x, y)),
                            window->mapToGlobal(QPoint(x, y)));
    QCoreApplication::sendEvent(target, &event);
}

using testing::same_pixels;

TEST_F(Desktop, TheMenuOnTheFreeAreaReopensAClosedHotSpotWindow) {
    TForm1& form = start(synth(synth::SynthKind::Rotation, 12, 1));
    form.Button4Click(); // point 2 shown
    const ui::Bitmap shown = form.Fletform->Image1.picture();
    form.Fletform->close();
    ASSERT_FALSE(form.Fletform->visible());

    right_click(form, 24 + 48, 312 + 12); // on "Start show": the button's, no menu
    EXPECT_TRUE(m_seam.menus.empty());

    m_seam.menu_answers.push_back(1);
    right_click(form, 5, 300); // below "Polar plot data", beside the buttons
    ASSERT_EQ(m_seam.menus.size(), 1u);
    const std::vector<ui::MenuItem>& menu = m_seam.menus[0];
    ASSERT_EQ(menu.size(), 6u) << "the four windows, then the analyses";
    const char* captions[] = {"Polar plot of RCS", "HOT SPOTS", "High Resolution Range Profile",
                              "Full analysis"};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(menu[k].caption, captions[k]);
        EXPECT_EQ(menu[k].shortcut, "Ctrl+" + std::to_string(k + 1));
        EXPECT_EQ(menu[k].enabled, k != 3) << "a rotation has no full analysis";
    }
    EXPECT_TRUE(form.Fletform->visible());
    EXPECT_TRUE(same_pixels(form.Fletform->Image1.picture(), shown)) << "as the show left it";
}

TEST_F(Desktop, CtrlAndANumberReopenTheWindowFromAnyWindow) {
    TForm1& form = start(synth(synth::SynthKind::Rotation, 12, 1));
    form.Fletform->close();
    form.Displayform2->close();
    form.bring_to_front();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.widget()));
    QTest::keyClick(form.Edit6.widget(), Qt::Key_2, Qt::ControlModifier);
    EXPECT_TRUE(form.Fletform->visible());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.Fletform->widget()));
    QTest::keyClick(form.Fletform->widget(), Qt::Key_3, Qt::ControlModifier);
    EXPECT_TRUE(form.Displayform2->visible());
    EXPECT_EQ(form.Edit6.text(), "0") << "the field took no key";
}

TEST_F(Desktop, TheFullAnalysisComesBackWithItsPictureAndPickMap) {
    TForm1& form = start(synth(synth::SynthKind::Full, 72, 1));
    form.reopen_window(TForm1::OwnedWindow::FullAnalysis); // before "Make full picture"
    EXPECT_TRUE(form.Fullanalysis->visible());
    EXPECT_TRUE(store.FULLIMAGEDONE);
    EXPECT_FALSE(form.Button7.visible()) << "it was made as the button makes it";

    form.Fullanalysis->close();
    store.FULLIMAGE[300][300] = 0; // the show event clears the whole pick map
    form.reopen_window(TForm1::OwnedWindow::FullAnalysis);
    EXPECT_TRUE(form.Fullanalysis->visible());
    int picked = 0;
    for (int x = 0; x <= 640; ++x)
        for (int y = 0; y <= 640; ++y)
            picked += store.FULLIMAGE[x][y] > 0 ? 1 : 0;
    EXPECT_GT(picked, 1000) << "a click picks a point again";
}

TEST_F(Desktop, NothingToReopenBeforeTheWindowsExist) {
    TForm1 form; // created, not shown: no set loaded, no hot-spot window
    EXPECT_TRUE(form.can_reopen(TForm1::OwnedWindow::PolarPlot));
    EXPECT_FALSE(form.can_reopen(TForm1::OwnedWindow::HotSpots));
    EXPECT_FALSE(form.can_reopen(TForm1::OwnedWindow::FullAnalysis));
    form.reopen_window(TForm1::OwnedWindow::HotSpots);
    EXPECT_EQ(form.Fletform, nullptr);
}

} // namespace
} // namespace vistel::polar_test
