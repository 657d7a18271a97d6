// The range-profile window's status bar names the file each point came
// from: for a packed set the packed file that holds the point and its place
// there, whatever the number of packed files chosen.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "files/packed_file.h"
#include "load/loading.h"
#include "views/polar/viewer_fixture.h"

namespace vistel::polar_test {
namespace {

using PackedStatus = ViewerTest;

// Packs the micro files FILES into NAME, as "Pack micro files" does.
void pack(const std::vector<std::string>& files, const std::string& name) {
    reset_store();
    load_chosen_files(ui::OpenDialogResult::chosen(files));
    ASSERT_TRUE(SAVEMICROFILES(name).ok);
    reset_store();
}

TEST_F(PackedStatus, EachPointNamesItsPackedFileAndItsPlaceThere) {
    const std::vector<std::string> micro = synth(synth::SynthKind::Rotation, 5, 1);
    const std::string first = path("a.pmi"), second = path("b.pmi");
    pack({micro.begin(), micro.begin() + 3}, first);
    pack({micro.begin() + 3, micro.end()}, second);

    // An empty packed file between them adds no point and is passed over.
    const std::string empty = path("ab.pmi");
    { std::ofstream{empty}; }

    TForm1& form = start({second, empty, first});
    ASSERT_EQ(store.NUMBEROFFILES, 5);
    const std::string expected[] = {
        "File: " + first + ", point 1 of 3",  "File: " + first + ", point 2 of 3",
        "File: " + first + ", point 3 of 3",  "File: " + second + ", point 1 of 2",
        "File: " + second + ", point 2 of 2",
    };
    for (int32_t point = 1; point <= 5; ++point) {
        store.SHOW_FIL = point;
        NYLINIE(*form.Displayform2);
        EXPECT_EQ(form.Displayform2->StatusBar1.simple_text(), expected[point - 1]) << point;
    }
}

TEST_F(PackedStatus, MicroFilesNameTheirOwnFile) {
    const std::vector<std::string> micro = synth(synth::SynthKind::Rotation, 3, 1);
    TForm1& form = start(micro);
    store.SHOW_FIL = 2;
    NYLINIE(*form.Displayform2);
    EXPECT_EQ(form.Displayform2->StatusBar1.simple_text(), "File: " + micro[1]);
}

} // namespace
} // namespace vistel::polar_test
