/*
 * Checks which font calls each control routine makes, and in what order, with a target that writes
 * the calls down as text. The sizes come from the global store, where SETGUICHRS puts them, so it
 * has to run before the routines. Both tests reset the store first, so that sizes set by an
 * earlier test do not leak in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "raster/control_fonts.h"
#include "store/store.h"

namespace vistel {
namespace {

// Records the font calls in the order they arrive.
class RecordingControl : public FontTarget {
public:
    std::vector<std::string> calls;
    void set_font_name(const std::string& face) override { calls.push_back("name " + face); }
    void set_font_height(int height) override {
        calls.push_back("height " + std::to_string(height));
    }
    void set_font_size(int size) override { calls.push_back("size " + std::to_string(size)); }
};

using FontRoutine = void (*)(FontTarget&);

TEST(ControlFonts, SetsFaceHeightSizeInOrder) {
    reset_store();
    SETGUICHRS();
    EXPECT_EQ(store.GUICHARSIZE1, 8);
    EXPECT_EQ(store.GUICHARSIZE2, 10);

    struct Case {
        FontRoutine routine;
        const char* name;
        const char* face;
    };
    const Case general[] = {
        {SETED, "SETED", "Arial"},         {SETLA, "SETLA", "Arial"},
        {SETST, "SETST", "Arial"},         {SETCB, "SETCB", "Arial"},
        {SETRBUTT, "SETRBUTT", "Arial"},   {SETRADIOGROUP, "SETRADIOGROUP", "Arial"},
        {SETBUTTON, "SETBUTTON", "Arial"}, {SETRG, "SETRG", "Arial Black"},
        {SETGB, "SETGB", "Arial Black"},
    };
    // The stored size is passed on as it is for the size but negated for the height: 8 gives
    // height -8 and size 8.
    for (const Case& c : general) {
        RecordingControl control;
        c.routine(control);
        const std::vector<std::string> expected{std::string("name ") + c.face, "height -8",
                                                "size 8"};
        EXPECT_EQ(control.calls, expected) << c.name;
    }

    RecordingControl edit;
    // Takes the second stored size, 10, and unlike the others negates it in both calls.
    SETEDSPECIAL(edit);
    const std::vector<std::string> expected{"name Courier", "height -10", "size -10"};
    EXPECT_EQ(edit.calls, expected);
}

TEST(ControlFonts, BeforeTheSizesAreSetEverythingIsZero) {
    reset_store();
    RecordingControl control;
    // SETGUICHRS has not run, so the size is the 0 of the reset store; the three calls are made
    // all the same.
    SETBUTTON(control);
    const std::vector<std::string> expected{"name Arial", "height 0", "size 0"};
    EXPECT_EQ(control.calls, expected);
}

} // namespace
} // namespace vistel
