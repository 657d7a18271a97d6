/*
 * Follows measurement files from the open dialog into the global store. A scripted seam takes the
 * place of the user interface: it answers the dialog, records messages and turns the end of the
 * program into an exception that a test can catch. The fixture writes real files to a directory of
 * its own, wraps their names as a dialog result and passes them to load_chosen_files, after which
 * the tests read the counts, offsets and flags in the store. Names that cannot be read come back
 * in the outcome for the caller to show, whereas a damaged micro file ends the program. The last
 * tests cover values that the controls derive from the loaded store.
 */
#include "load/loading.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

#include "files/packed_file.h"
#include "files/setup_block_builder.h"
#include "raster/ui_seam.h"
#include "store/store.h"
#include "support/file_open.h"
#include "support/join_texts.h"

namespace vistel {
namespace {

namespace fs = std::filesystem;

// The working directory in the store becomes the folder in which the dialog opens, so it has to be
// set before the request is built.
TEST(Loading, OpenDialogIsSetUpAsTheLoaderNeeds) {
    reset_store();
    store.WORKDIR = "/opt/vistel/";
    const ui::OpenDialogRequest r = open_dialog_request();
    EXPECT_EQ(r.title, "Open vistel files:packed micro(*.pmi or micro(*.mic) )");
    EXPECT_EQ(r.filter, "Packed micro files (*.pmi)|*.pmi|Micro files (*.mic)|*.mic");
    EXPECT_EQ(r.initial_dir, "/opt/vistel/");
    EXPECT_TRUE(r.multi_select);
    EXPECT_TRUE(r.file_name.empty());
}

TEST(Loading, CancelledDialogEndsWithCodeZero) {
    ui::ScriptedSeam seam;
    ui::SeamGuard guard(seam);
    // The answer must be in place before ask_for_files runs, since the dialog is answered from the
    // script during that call.
    seam.answer_cancel_open();
    try {
        ask_for_files();
        // Reached only if ask_for_files returns normally; the expected way out is the exception
        // below, which carries the exit code.
        FAIL() << "a cancelled dialog must end the program";
    } catch (const ui::ProgramEnded& e) {
        EXPECT_EQ(e.exit_code, 0);
    }
    ASSERT_EQ(seam.open_requests.size(), 1u);
    EXPECT_TRUE(seam.messages.empty());
}

// Backslash and slash both count as separators. In "/a/" the slash at index 2 is passed over as
// the last character, so the one at index 0 counts and the character after it is "a".
TEST(Loading, FirstCharacterOfTheFileNamePart) {
    const struct {
        const char* path;
        const char* first;
    } cases[] = {
        {"C:\\data\\Q123.mic", "Q"},
        {"/data/Q123.mic", "Q"},
        {"x", "x"},
        {"", ""},
        {"/a/", "a"}, // the last character is never taken for a separator
        {"ab/c", "c"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GETFIRSTCHR(c.path), c.first) << c.path;
}

// Digits are compared as characters, so "a10" comes before "a2". Case is ignored in the whole
// path: compared by bytes, "/D/c.mic" would come first and "B.mic" before "a.mic".
TEST(Loading, NamesSortWithoutRegardToCase) {
    std::vector<std::string> names = {"/d/B.mic", "/d/a2.mic", "/d/a10.mic", "/d/a.mic",
                                      "/D/c.mic"};
    sort_file_names(names);
    const std::vector<std::string> want = {"/d/a.mic", "/d/a10.mic", "/d/a2.mic", "/d/B.mic",
                                           "/D/c.mic"};
    EXPECT_EQ(names, want);
}

// Fixture for tests that load real files. The directory name holds the process id and the test
// name, so test processes running side by side do not share files.
class LoadingFiles : public ::testing::Test {
protected:
    void SetUp() override {
        reset_store();
        m_dir = fs::temp_directory_path() /
                ("vistel-loading-" + std::to_string(getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that broke off may have left under the same name, since process ids
        // are used again.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // Creates a file in the test directory and returns its full path. The default size of 0 gives
    // an empty file; otherwise the bytes count up from 0 and start again after 255.
    std::string file(const std::string& name, std::size_t bytes = 0) {
        const std::string path = (m_dir / name).string();
        std::ofstream out(path, std::ios::binary);
        for (std::size_t i = 0; i < bytes; ++i)
            out.put(static_cast<char>(i & 0xff));
        return path;
    }

    // Builds the result of an accepted dialog. The first name serves as the primary one, whose
    // extension decides between micro and packed files.
    static ui::OpenDialogResult chose(std::vector<std::string> files) {
        ui::OpenDialogResult r;
        r.accepted = true;
        // Has to be read before the list is moved into the result on the next line.
        r.file_name = files.empty() ? "" : files.front();
        r.files = std::move(files);
        return r;
    }

    fs::path m_dir;
};

// A missing name in last place is dropped without becoming a point. Missing names further forward
// are kept as points without data, which is why other tests here put an existing file at the end
// of their list.
TEST_F(LoadingFiles, MissingLastNameIsDroppedAndNothingLoads) {
    ui::ScriptedSeam seam;
    ui::SeamGuard guard(seam);
    const LoadOutcome out = load_chosen_files(chose({(m_dir / "typed.mic").string()}));
    EXPECT_EQ(store.NUMBEROFFILES, 0);
    EXPECT_TRUE(store.USEMICFILES);
    EXPECT_TRUE(out.pack_button_visible);
    EXPECT_TRUE(seam.messages.empty());
}

TEST_F(LoadingFiles, KindComesFromThePrimaryNamesExtension) {
    const struct {
        const char* name;
        bool micro;
    } cases[] = {{"a.mic", true},  {"a.MIC", true},  {"a.mx", true},
                 {"a.pmi", false}, {"a.txt", false}, {"a", false}};
    for (const auto& c : cases) {
        // Loading leaves its flags and points in the store, so it is emptied before the next name
        // is tried.
        reset_store();
        ui::ScriptedSeam seam;
        ui::SeamGuard guard(seam);
        // Empty files: micro files load as points without data, packed
        // ones add no point.
        load_chosen_files(chose({file(c.name)}));
        EXPECT_EQ(store.USEMICFILES, c.micro) << c.name;
        EXPECT_EQ(store.PACKEDMICROFILES, !c.micro) << c.name;
    }
}

TEST_F(LoadingFiles, EmptyMicroFilesArePointsWithoutDataPlacedWithGaps) {
    ui::ScriptedSeam seam;
    ui::SeamGuard guard(seam);
    // Chosen out of order on purpose: sorted without regard to case, the points become A, b, c.
    load_chosen_files(chose({file("b.mic"), file("A.mic"), file("c.mic")}));
    ASSERT_EQ(store.NUMBEROFFILES, 3);
    EXPECT_EQ(store.IMAGE_FILES[1], (m_dir / "A.mic").string());
    EXPECT_EQ(store.IMAGE_FILES[3], (m_dir / "c.mic").string());
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(store.ENDOFDATA[i], 0);
        // A region is the length of the data plus two spare bytes, so three empty files start at
        // 0, 2 and 4.
        EXPECT_EQ(store.STARTOFDATA[i], 2 * (i - 1));
    }
    EXPECT_EQ(store.POL[1], "A");
    EXPECT_EQ(store.WORKDIR, m_dir.string() + "/");
}

TEST_F(LoadingFiles, OnePackedFileHidesThePackButtonTwoShowIt) {
    ui::ScriptedSeam seam;
    ui::SeamGuard guard(seam);
    EXPECT_FALSE(load_chosen_files(chose({file("one.pmi")})).pack_button_visible);
    reset_store();
    EXPECT_TRUE(load_chosen_files(chose({file("one.pmi"), file("two.pmi")})).pack_button_visible);
    EXPECT_EQ(store.NUMBEROFFILES, 0); // empty packed files add no point
}

// 8201 names are passed and 8125 kept. The numbered files do not exist, yet they still count as
// points without data.
TEST_F(LoadingFiles, MoreThan8125NamesAreCutWithTheMessage) {
    ui::ScriptedSeam seam;
    ui::SeamGuard guard(seam);
    std::vector<std::string> names;
    for (int i = 0; i < 8200; ++i)
        names.push_back((m_dir / join_texts("p", std::to_string(100000 + i), ".mic")).string());
    // The last name has to exist, or it would be dropped as a missing one. It lies beyond the cut
    // and so is not among the points.
    names.push_back(file("z.mic"));
    load_chosen_files(chose(names));
    EXPECT_EQ(store.NUMBEROFFILES, 8125);
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_TRUE(seam.messages[0].simple);
    EXPECT_EQ(seam.messages[0].text, "Number of files reduced - too many for this version!");
    // The first 8125 in the dialog's order are kept, then sorted.
    EXPECT_EQ(store.IMAGE_FILES[8125], names[8124]);
}

// The bytes of a small valid micro-file setup block.
std::vector<uint8_t> small_block() {
    // The builder takes its input from the global store, so the store is emptied before and after.
    // A test must therefore call this before it loads or sets anything that it wants to keep.
    reset_store();
    store.NUMBER_OF_WAVE_LENGTHS = 1;
    store.WAVE_LNGT[1] = 0.03f;
    store.MAX_COL = 4;
    store.MAX_ROW = 2;
    store.VIEWING_POINT[1][1] = 100.0f;
    // The indices are the point, the real or imaginary part, and the component: this is the real X
    // part for point 1, and the next line sets the real Y part for the first receiver.
    store.point_polarization[1][1][1] = 1.0f;
    store.point_aa_polarization[1][1][2] = 1.0f;
    store.point_wglitter[1] = 1.0f;
    std::vector<uint8_t> block = build_setup_block(1);
    reset_store();
    return block;
}

TEST_F(LoadingFiles, MicroFilesGetRegionsWithTwoSpareBytesAndAreCutAt65536) {
    const std::vector<uint8_t> block = small_block();
    // Writes the valid block and fills up to the total size with 0x5a, a value that stands out
    // from the zeros of unused buffer space.
    auto write = [&](const std::string& name, std::size_t total) {
        const std::string path = (m_dir / name).string();
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(block.data()),
                  static_cast<std::streamsize>(block.size()));
        for (std::size_t i = block.size(); i < total; ++i)
            out.put(static_cast<char>(0x5a));
        return path;
    };
    const std::string a = write("a.mic", block.size() + 10);
    const std::string b = file("b.mic"); // empty: a point without data
    const std::string c = write("c.mic", 70000);
    ui::ScriptedSeam seam;
    ui::SeamGuard guard(seam);
    load_chosen_files(chose({c, a, b}));

    ASSERT_EQ(store.NUMBEROFFILES, 3);
    const auto len = static_cast<int32_t>(block.size());
    // With a block of len bytes, point 1 starts at 0 and holds len + 10 bytes, and two spare ones
    // put point 2 at len + 12. That point is empty, so point 3 follows at len + 14. FILEPTRS is
    // len + 1, the position right after the block when positions count from 1.
    EXPECT_EQ(store.STARTOFDATA[1], 0);
    EXPECT_EQ(store.ENDOFDATA[1], len + 10);
    EXPECT_EQ(store.FILEPTRS[1], len + 1);
    EXPECT_EQ(store.STARTOFDATA[2], len + 12);
    EXPECT_EQ(store.ENDOFDATA[2], 0);
    EXPECT_EQ(store.STARTOFDATA[3], len + 14);
    EXPECT_EQ(store.ENDOFDATA[3], 65536);
    EXPECT_EQ(store.FILEPTRS[3], len + 1);
    // Positions in a region count from 1, so the last of the 65536 kept bytes is at start + 65536.
    // The spare byte after it must still be 0, which shows that nothing of the 70000-byte file ran
    // past the cut.
    EXPECT_EQ(store.FILEBUFFERS[store.STARTOFDATA[3] + 65536], 0x5a);
    EXPECT_EQ(store.FILEBUFFERS[store.STARTOFDATA[3] + 65537], 0);
    EXPECT_EQ(store.NUMBER_OF_WAVE_LENGTHS, 1);
    EXPECT_TRUE(seam.messages.empty());
}

TEST_F(LoadingFiles, BadMicroFileEndsWithItsNumberAndCodeOne) {
    const std::vector<uint8_t> block = small_block();
    const std::string good = (m_dir / "a.mic").string();
    const std::string cut = (m_dir / "b.mic").string();
    std::ofstream(good, std::ios::binary)
        .write(reinterpret_cast<const char*>(block.data()),
               static_cast<std::streamsize>(block.size()));
    // The first 30 bytes of the block make a file that has data but breaks off inside its setup.
    // Unlike an empty file, which loads as a point without data, this one ends the program.
    std::ofstream(cut, std::ios::binary).write(reinterpret_cast<const char*>(block.data()), 30);
    ui::ScriptedSeam seam;
    ui::SeamGuard guard(seam);
    try {
        load_chosen_files(chose({good, cut}));
        FAIL() << "a damaged micro file must end the program";
    } catch (const ui::ProgramEnded& e) {
        EXPECT_EQ(e.exit_code, 1);
    }
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_TRUE(seam.messages[0].simple);
    // The number is the position in the sorted list, right-aligned in its field: "b.mic" is the
    // second file after "a.mic".
    EXPECT_EQ(seam.messages[0].text, "Exiting the Vistel application, wrong data in file      2");
}

// A micro file of the small block alone.
std::string block_file(const fs::path& path) {
    // Building the block empties the store, so files have to be made before the load whose result
    // a test looks at.
    const std::vector<uint8_t> block = small_block();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(block.data()),
               static_cast<std::streamsize>(block.size()));
    return path.string();
}

// Fails the test by its signal instead of letting it wait for ever.
class HangGuard {
public:
    // The default action of SIGALRM ends the process. A process has a single alarm, so the
    // destructor cancels it for later tests, and copying is ruled out because the end of a copy
    // would cancel it too early.
    explicit HangGuard(unsigned seconds) { ::alarm(seconds); }
    ~HangGuard() { ::alarm(0); }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;
};

// Every kind of name that cannot be read, beside files that can. A FIFO
// without a writer would block an open for ever; /proc/self/mem is a
// regular file whose first byte cannot be read (EIO).
struct Unreadables {
    // The names stand in the order in which they are chosen, the expected entries in the sorted
    // order in which the loader reports them.
    std::vector<std::string> names;
    std::vector<UnreadableFile> expected;
};

Unreadables unreadables(const fs::path& dir, const std::string& extension) {
    Unreadables u;
    const std::string fifo = (dir / ("fifo" + extension)).string();
    // EXPECT is used because the ASSERT macros return without a value and so cannot stand in a
    // function that returns one.
    EXPECT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string folder = (dir / ("folder" + extension)).string();
    fs::create_directory(folder);
    const std::string gone = (dir / ("gone" + extension)).string();
    u.names = {fifo, folder, gone, "/proc/self/mem"};
    // With the temporary directory under /tmp, "/proc" sorts before it, so the last name chosen is
    // the first one reported. The others follow by name: fifo, folder, gone.
    u.expected = {{"/proc/self/mem", EIO},
                  {fifo, kNotARegularFile},
                  {folder, kNotARegularFile},
                  {gone, ENOENT}};
    return u;
}

// Compares names and the text of the reasons, so two codes with the same text count as equal. The
// size check comes first because the loop indexes both lists; when it fails it leaves this helper,
// not the calling test.
void expect_unreadable(const std::vector<UnreadableFile>& got,
                       const std::vector<UnreadableFile>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t k = 0; k < want.size(); ++k) {
        EXPECT_EQ(got[k].name, want[k].name);
        EXPECT_EQ(io_reason(got[k].error), io_reason(want[k].error)) << got[k].name;
    }
}

TEST_F(LoadingFiles, MicroFilesThatCannotBeReadArePointsWithoutDataAndListed) {
    const std::string a = block_file(m_dir / "a.mic");
    const Unreadables u = unreadables(m_dir, ".mic");
    std::vector<std::string> chosen = {a};
    chosen.insert(chosen.end(), u.names.begin(), u.names.end());
    // The readable file goes in a second time as the last name, so that none of the unreadable
    // ones is in the place where a missing name is dropped.
    chosen.push_back(a);
    ui::ScriptedSeam seam;
    ui::SeamGuard guard(seam);
    const HangGuard guard_hang(20);
    const LoadOutcome out = load_chosen_files(chose(chosen));
    // Two readable names and four unreadable ones make six points. The same path chosen twice
    // gives two points, and two is also the number that have data.
    ASSERT_EQ(store.NUMBEROFFILES, 6);
    expect_unreadable(out.unreadable, u.expected);
    int with_data = 0;
    for (int32_t i = 1; i <= 6; ++i)
        with_data += store.ENDOFDATA[i] > 0 ? 1 : 0;
    EXPECT_EQ(with_data, 2);
    EXPECT_TRUE(seam.messages.empty()) << "the caller shows the list";
    EXPECT_EQ(unreadable_files_message(out.unreadable),
              "These files could not be read:\n/proc/self/mem: Input/output error\n" +
                  u.expected[1].name + ": not a regular file\n" + u.expected[2].name +
                  ": not a regular file\n" + u.expected[3].name + ": No such file or directory");
}

TEST_F(LoadingFiles, PackedFilesThatCannotBeReadAddNoPointsAndAreListed) {
    const std::string a = block_file(m_dir / "a.mic");
    ui::ScriptedSeam seam;
    ui::SeamGuard guard(seam);
    // Loads the same file three times to get three points into the store, which SAVEMICRO then
    // writes out as one packed file.
    load_chosen_files(chose({a, a, a}));
    const std::string packed = (m_dir / "three.pmi").string();
    ASSERT_TRUE(SAVEMICRO(packed).ok);

    // Emptied so that the points counted below come from the packed files alone: twice three is 6,
    // and the four unreadable names add none, unlike unreadable micro files.
    reset_store();
    const Unreadables u = unreadables(m_dir, ".pmi");
    std::vector<std::string> chosen = {packed};
    chosen.insert(chosen.end(), u.names.begin(), u.names.end());
    chosen.push_back(packed);
    const HangGuard guard_hang(20);
    const LoadOutcome out = load_chosen_files(chose(chosen));
    EXPECT_EQ(store.NUMBEROFFILES, 6);
    expect_unreadable(out.unreadable, u.expected);
    EXPECT_TRUE(seam.messages.empty());
}

// The group appears from two wavelengths on. Buttons and captions count from 0 but wavelengths
// from 1, so caption[0] belongs to WAVE_LNGT[1].
TEST(LoadingControls, FrequencyButtonsFollowTheNumberOfWavelengths) {
    reset_store();
    store.NUMBER_OF_WAVE_LENGTHS = 1;
    FrequencyControls one = frequency_controls();
    EXPECT_FALSE(one.group_visible);
    EXPECT_FALSE(one.button_visible[0]);
    EXPECT_TRUE(one.caption[0].empty());

    store.NUMBER_OF_WAVE_LENGTHS = 2;
    store.WAVE_LNGT[1] = 0.03f;
    store.WAVE_LNGT[2] = 0.1f;
    FrequencyControls two = frequency_controls();
    EXPECT_TRUE(two.group_visible);
    EXPECT_TRUE(two.button_visible[1]);
    EXPECT_FALSE(two.button_visible[2]);
    // The speed of light divided by the wavelength: 299792458 / 0.03 is about 9.993E9 Hz, shown
    // with two decimals as 9.99GHz.
    EXPECT_EQ(two.caption[0], " 9.99GHz");

    store.NUMBER_OF_WAVE_LENGTHS = 5;
    FrequencyControls five = frequency_controls();
    EXPECT_TRUE(five.button_visible[3]);
}

// For analysis type 0 the step is a full turn divided by the number of points: 360 / 720 gives
// 0.5. Types 1 and 3 take FULL_RESOLUTION as it stands, so 720 points with type 1 and a resolution
// of 5 give 5.
TEST(LoadingControls, AngleStepAfterLoading) {
    const struct {
        int points;
        int analysis;
        float resolution;
        float step;
    } cases[] = {{360, 0, 0, 1.0f}, {720, 0, 0, 0.5f}, {1, 3, 2.5f, 2.5f}, {720, 1, 5, 5.0f}};
    for (const auto& c : cases) {
        reset_store();
        store.NUMBEROFFILES = c.points;
        store.RUNEVALUATION = c.analysis;
        store.FULL_RESOLUTION = c.resolution;
        EXPECT_FLOAT_EQ(loaded_dnstep_angle(), c.step) << c.points;
    }
}

} // namespace
} // namespace vistel
