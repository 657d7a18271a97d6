// Dialog answers travel through the seam to the handler that asked, and
// dialog filters become Qt's name filters.

#include "raster/ui_seam.h"
#include "toolkit/application.h"
#include "toolkit/controls.h"
#include "toolkit/dialog_filter.h"
#include "toolkit/window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vistel::ui {
namespace {

TEST(Seam, ScriptedAnswersReachTheHandlerThatAsks) {
    ensure_qt_application();
    ScriptedSeam scripted;
    // From here on seam() leads to the scripted answers. The guard is declared after them and so
    // destroyed before them, never left referring to a seam that is gone.
    SeamGuard guard(scripted);
    scripted.answer_save("/tmp/shot", 1);
    scripted.answer_box(kIdYes);

    Window window;
    Button save(window);
    std::string chosen;
    int answer = 0;
    save.on_click = [&] {
        const SaveDialogResult r =
            seam().run_save_dialog({"", "bmp files (*.bmp)|*.bmp", "", "Image.bmp", ""});
        if (r.accepted)
            chosen = r.file_name;
        answer = seam().message_box(MessageKind::Confirmation, MessageButtons::YesNo,
                                    "OK to overwrite /tmp/shot", "");
    };
    // The handler runs inside this call and both dialogs answer at once, so the results can be
    // checked right after it.
    save.click();
    EXPECT_EQ(chosen, "/tmp/shot");
    EXPECT_EQ(answer, kIdYes);
    ASSERT_EQ(scripted.save_requests.size(), 1u);
    // The request is kept as the handler made it: its suggested name, not the scripted answer.
    EXPECT_EQ(scripted.save_requests[0].file_name, "Image.bmp");
}

TEST(DialogFilter, BarSeparatedPairsBecomeQtNameFilters) {
    struct Case {
        const char* filter;
        std::vector<std::string> expected;
        const char* name;
    };
    // Descriptions and masks alternate between the bars. Qt wants the masks in parentheses with
    // spaces between them, so "*.ini;*.txt" is appended as "(*.ini *.txt)" where the description
    // does not show it. The bar ending "All|" leaves an empty mask, which becomes "*"; a bar after
    // a complete pair adds no filter.
    const Case cases[] = {
        {"Packed micro files (*.pmi)|*.pmi|Micro files (*.mic)|*.mic",
         {"Packed micro files (*.pmi)", "Micro files (*.mic)"},
         "descriptions that show their masks are kept"},
        {"Korvex ini files|*.ini;*.txt", {"Korvex ini files (*.ini *.txt)"}, "several masks"},
        {"All|", {"All (*)"}, "no pattern matches everything"},
        {"bmp files (*.bmp)|*.bmp|", {"bmp files (*.bmp)"}, "a stray bar at the end"},
        {"", {}, "no filter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(qt_name_filters(c.filter), c.expected);
    }
}

} // namespace
} // namespace vistel::ui
