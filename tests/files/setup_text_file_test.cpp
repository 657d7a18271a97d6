/*
 * Checks how the setup text is written, from the global store down to the bytes on disk. Most
 * tests share a fixture that empties the store and gives the test a temporary directory; a test
 * fills the store, saves through SAVESETUP or SAVEKORVEXINI, then reads the target back and
 * compares it with the expected table. The edge cases skip the disk and look at single lines from
 * setup_text_lines, while two plain tests cover the polarization text and the file name on their
 * own. The failure tests look at both sides of a save: the error and message in the result, and
 * what is left in the directory afterwards.
 */
#include "files/setup_text_file.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/resource.h>
#include <sys/stat.h>

#include "vector_values.h"

namespace vistel {
namespace {

namespace fs = std::filesystem;

using test::cvec;
using test::vec;

// A type-2 setup filled by hand, every setting with a value of its own.
void fill_setup(ResultStore& s) {
    // Both path separators are covered: the backslash path comes out as "ship.pol" and the slash
    // path below as "alpha", whereas WORKING_DIR is written whole.
    s.POLYGONFILE = "C:\\cad\\ship.pol";
    s.PROJECT_NAME = "/home/u/proj/alpha";
    s.WORKING_DIR = "C:\\work\\";
    s.AIMING_POINT[1] = vec(0, 0, 0);
    s.ROT_AXIS = vec(0, 0, 1);
    // These three components show when the number format changes. 1000 becomes " 1.000000E+3" and
    // 12.5 becomes " 1.250000E+1", while values from 1 up to 10, such as FRAME_ANGLE 2.5, and zero
    // stay in plain notation.
    s.VIEWING_POINT[1] = vec(1000, -250, 12.5f);
    s.NUMBER_OF_VIEWING_POINTS = 360;
    s.IMAGE_WIDTH = 20;
    s.IMAGE_HEIGHT = 10.5f;
    s.INSPECT_ANGLE = 45;
    s.FRAME_ANGLE = 2.5f;
    s.MAX_COL = 256;
    s.MAX_ROW = 128;
    s.NEARFIELD = true;
    s.USEMICROFILES = true;
    s.RUNEVALUATION = 3;
    s.FULL_RESOLUTION = 0.5f;
    s.FULL_START_RESOLUTION = -90;
    s.FULL_STOP_RESOLUTION = 90;
    s.STRAIGHT_RESOLUTION = 0.25f;
    s.STRAIGHT_VIEWING_POINT = vec(100, 0, -5);
    s.ACTIVATERCSTABLE = true;
    s.DONTSHOWIMAGES = true;
    s.RCS_DATA_IN_PHASE = true;
    s.ONLYPART = true;
    s.RUNSTART = 1;
    s.RUNEND = 360;
    s.NUMBER_OF_WAVE_LENGTHS = 2;
    // Both wavelengths are powers of two, so they are exact as floats and the eight decimals of
    // the second one show no rounding: 0.0625 gives 6.25000000E-2.
    s.WAVE_LNGT[1] = 0.03125f;
    s.WAVE_LNGT[2] = 0.0625f;
    s.POLARIZATION = cvec(1, 0, 0, 0);
    s.STARTR2ACTIVE = true;
    // The arguments are real X, imaginary X, real Y, imaginary Y. The imaginary Y part here is
    // negative, so its line ends in "-7.071068E-1iY" with the value's own sign in place of a plus.
    s.AA_POLARIZATION = cvec(0.70710677f, 0, 0, -0.70710677f);
    s.AB_POLARIZATION = cvec(0, -0.5f, 1, 0);
    s.MIN_DISPLAY_RCS = -40;
    s.RANGEGATESIZE = 0.1f;
    s.MIN_HRR = 1e-6f;
    // The antenna width and height are written even with this switch off, so they still need
    // values that can be recognised in the output.
    s.ANTENNAGAIN = false;
    s.ANTENNA_WIDTH = 1.5f;
    s.ANTENNA_HEIGHT = 123.4f;
    s.MIN_REFLECTIONS = 1;
    s.MAX_REFLECTIONS = 5;
    // Switches nothing sets; the file writes "No" whatever they hold.
    s.HRRPHASE = true;
    s.THEORETISKFF = true;
    s.NUMBEROFDIFFERENTMATNUMBERS = 2;
    s.MAT_NUMBERS[1] = 7;
    s.NEW_MAT[1] = 12;
    s.RCS_REFL[1] = 0.8f;
    s.PIXEL_STAT[1] = 1500;
    s.ROUGHNESS[1] = 0;
    s.DESCRIPTIONS[1] = "steel hull plates";
    // The largest int32_t has ten digits and just fills its column of ten. The negative number in
    // the next setting needs eleven characters and pushes the rest of its row one place to the
    // right.
    s.MAT_NUMBERS[2] = 2147483647;
    s.NEW_MAT[2] = -2147483647; // wider than its field: the line shifts
    s.RCS_REFL[2] = -1;
    s.PIXEL_STAT[2] = 0;
    s.ROUGHNESS[2] = 0.001f;
    s.DESCRIPTIONS[2] = "";
}

// The file for fill_setup, line by line.
const std::vector<std::string> kExpected = {
    "* Lines starting with * are only comments in this file.",
    "* CAD file :",
    "ship.pol",
    "* Project :",
    "alpha",
    "* Start Working directory :",
    "C:\\work\\",
    "* Aiming point :",
    "    0.000000     0.000000     0.000000",
    "* Rotation axis : ",
    "    0.000000     0.000000     1.000000",
    "* First Viewing point : ",
    " 1.000000E+3 -2.500000E+2  1.250000E+1",
    "* Number of Viewing points:",
    "         360",
    "* Image Width and Height: ",
    " 2.000000E+1  1.050000E+1",
    "* Inspection Angle: ",
    " 4.500000E+1",
    "* Frame Angle: ",
    "    2.500000",
    "* Number of Columns and Rows: ",
    "         256          128",
    "* Nearfield calculation on: ",
    "Yes",
    "* Add water surface: ",
    "No",
    "* Use micro file type: ",
    "Yes",
    "* Analyse type 0 = rotation, 1=straight line, 3=full analysis: ",
    "           3",
    "* Full analysis angle: ",
    " 5.000000E-1",
    "* Full analysis start evaluation angle: ",
    "-9.000000E+1",
    "* Full analysis stop evaluation angle: ",
    " 9.000000E+1",
    "* Straight line analysis resolution(m): ",
    " 2.500000E-1",
    "* Straight line analysis end point(X,Y,Z): ",
    " 1.000000E+2",
    "    0.000000",
    "   -5.000000",
    "* Actions: ",
    "* Create distance images: ",
    "No",
    "* RCS calculation on: ",
    "Yes",
    "* Save RCS HOT Spot images: ",
    "No",
    "* Do NOT show HOT Spot images under calculation: ",
    "Yes",
    "* Create Error images: ",
    "No",
    "* RCS data in phase: ",
    "Yes",
    "* Do NOT create HRR and HHH files for each frequency: ",
    "No",
    "* Only process a part on: ",
    "Yes",
    "* IF only a part then from and to number: ",
    "           1          360",
    "* Use extended ray trace:",
    "No",
    "*Number of wavelengths :",
    "     2",
    "*Polarization of transmitter:(X ~ horizontal,Y ~ vertical,X + iY ~ circular)",
    "*and other combinations of X and Y",
    "    1.000000+    0.000000iX+    0.000000+    0.000000iY",
    "* Two receivers Yes/No ",
    "Yes",
    "*Polarization of first  receiver( notation as transmitter ):",
    "*results in file with extension R1.txt",
    " 7.071068E-1+    0.000000iX+    0.000000-7.071068E-1iY",
    "*Polarization of second receiver( notation as transmitter ):",
    "*results in file with extension R2.txt",
    "    0.000000-5.000000E-1iX+    1.000000+    0.000000iY",
    "*Wavelength(s) in meters:",
    " 3.125000E-2 ..  6.25000000E-2",
    "* Min display RCS in images ",
    "-4.000000E+1",
    "* Range gate size ",
    " 1.000000E-1",
    "* Min RCS in HRR",
    " 1.000000E-6",
    "* Output phase results: ",
    "No",
    "* Use antennagain parameters: ",
    "No",
    "* Antenna width :",
    "    1.500000",
    "* Antenna height :",
    " 1.234000E+2",
    "* Use theoretical far field:",
    "No",
    "* Minimum number of reflections in images:",
    "           1",
    "* Maximum number of reflections in images:",
    "           5",
    " *Material numbers for the object: ",
    " *Material number:    New number:     Reflection coef:      Number of facets:   Roughness  "
    "Descriptions:",
    " " + std::string("         7") + std::string(7, ' ') + "        12" + std::string(10, ' ') +
        " 8.0000E-1" + std::string(3, ' ') + "              1500" + std::string(7, ' ') +
        "    0.0000" + std::string(10, ' ') + "steel hull plates",
    " 2147483647" + std::string(7, ' ') + "-2147483647" + std::string(10, ' ') + "   -1.0000" +
        std::string(3, ' ') + "                 0" + std::string(7, ' ') + " 1.0000E-3" +
        std::string(10, ' '),
};

// Reads in binary mode so that CR LF arrives unchanged for crlf_lines. A file that cannot be
// opened gives an empty string, which then shows up as a mismatch in the caller's comparison.
std::string read_bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Splits at CR LF; fails the test on a bare LF or a missing last line end.
std::vector<std::string> crlf_lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // For "a\r\nb\r\n" start goes 0, 3, 6 and the loop ends at the size of the text, so a final CR
    // LF adds no empty last line.
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << "text after the last CR LF";
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        // The search above stops at the pair CR LF, so a lone LF would stay hidden inside a line
        // unless it is looked for here.
        EXPECT_EQ(lines.back().find('\n'), std::string::npos) << "bare LF in line " << lines.size();
        start = end + 2;
    }
    return lines;
}

// Fixture for tests that use the global store and the disk. The store is shared by the whole
// process, so it is emptied both before and after a test; otherwise settings from one test would
// show up in the lines of the next.
class SetupTextFile : public ::testing::Test {
protected:
    void SetUp() override {
        reset_store();
        // mkdtemp overwrites the six X characters in place, so the template has to be a writable
        // string. m_dir is set after the call has succeeded, when the string holds the real name.
        std::string tmpl = (fs::temp_directory_path() / "vistel-setup-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        m_dir = tmpl;
    }
    void TearDown() override {
        fs::remove_all(m_dir);
        reset_store();
    }

    // Gives bare file names in the order of the directory iterator, which is unspecified. The
    // callers expect no entry or a single one, so they need no sorting; a test that expects more
    // would have to sort first.
    std::vector<fs::path> dir_entries() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(m_dir))
            out.push_back(e.path().filename());
        return out;
    }

    fs::path m_dir;
};

TEST_F(SetupTextFile, WritesEveryLineOfTheTable) {
    fill_setup(store);
    const fs::path target = m_dir / "setup.ini";
    const SetupFileResult result = SAVESETUP(target.string());
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_TRUE(result.message.empty());

    const std::vector<std::string> lines = crlf_lines(read_bytes(target));
    // Must stop the test on a difference, because the loop below indexes both lists with the same
    // i. The table has 103 lines: 101 up to the heading of the materials and one for each of the
    // two materials.
    ASSERT_EQ(lines.size(), kExpected.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], kExpected[i]) << "line " << i + 1;
    EXPECT_EQ(dir_entries(), std::vector<fs::path>{"setup.ini"}) << "temporary left behind";
}

// The mode 0640 differs from the 0644 that a new file gets under a umask of 022, so finding it
// after the save shows that it was taken over from the old file.
TEST_F(SetupTextFile, ReplacesAnExistingFileAndKeepsItsMode) {
    const fs::path target = m_dir / "setup.txt";
    // The unnamed stream is destroyed at the end of this statement, so the old text is on disk and
    // the file closed before its mode is changed and the save begins.
    std::ofstream(target) << "old contents\n";
    ::chmod(target.c_str(), 0640);
    fill_setup(store);
    ASSERT_TRUE(SAVEKORVEXINI(target.string()).ok);
    // SAVEKORVEXINI is held to the same table as SAVESETUP, so a change to the text of one has to
    // be made for both.
    EXPECT_EQ(crlf_lines(read_bytes(target)), kExpected);
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    // The mask drops the file type bits from st_mode and keeps the permission, set-id and sticky
    // bits.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// Fixes the umask at 022, since the result depends on it: 0666 without the bits of 022 is 0644.
// The store stays empty here because the mode does not depend on the contents.
TEST_F(SetupTextFile, NewFileGetsTheUsualModeNotAPrivateOne) {
    const mode_t mask = ::umask(022);
    const fs::path target = m_dir / "setup.ini";
    ASSERT_TRUE(SAVESETUP(target.string()).ok);
    ::umask(mask);
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
}

TEST_F(SetupTextFile, EdgeSetsOfTheSetup) {
    // One change to the store and the one line it should show up in. The lambdas capture nothing,
    // which is what lets them convert to the plain function pointer.
    struct Case {
        const char* name;
        void (*fill)(ResultStore&);
        std::size_t line; // 1-based
        std::string text;
    };
    const Case cases[] = {
        {"no materials: the file ends with the heading of the table",
         [](ResultStore& s) { s.NUMBEROFDIFFERENTMATNUMBERS = 0; }, 101,
         " *Material number:    New number:     Reflection coef:      Number of facets:   "
         "Roughness  Descriptions:"},
        {"a negative material count writes no material line",
         [](ResultStore& s) { s.NUMBEROFDIFFERENTMATNUMBERS = -3; }, 100,
         " *Material numbers for the object: "},
        {"one wavelength stands on both sides, from its nearest float",
         [](ResultStore& s) {
             // The nearest float to 0.0375 is slightly larger. Six decimals on the left hide that,
             // eight on the right show it as 3.75000015E-2. The 9 in the second element must not
             // appear, as the count is 1.
             s.NUMBER_OF_WAVE_LENGTHS = 1;
             s.WAVE_LNGT[1] = 0.0375f;
             s.WAVE_LNGT[2] = 9.0f;
         },
         79, " 3.750000E-2 ..  3.75000015E-2"},
        {"wavelengths between the first and the last are left out",
         [](ResultStore& s) {
             // With a count of 3 the line takes elements 1 and 3, giving 0.5 and 0.25; the 9
             // between them would reveal a wrong index.
             s.NUMBER_OF_WAVE_LENGTHS = 3;
             s.WAVE_LNGT[1] = 0.5f;
             s.WAVE_LNGT[2] = 9.0f;
             s.WAVE_LNGT[3] = 0.25f;
         },
         79, " 5.000000E-1 ..  2.50000000E-1"},
        {"no wavelength at all writes 0 on both sides",
         [](ResultStore& s) {
             // The first element still holds 0.5, so the zeros in the line show that the count is
             // looked at before the array.
             s.NUMBER_OF_WAVE_LENGTHS = 0;
             s.WAVE_LNGT[1] = 0.5f;
         },
         79, "    0.000000 ..     0.00000000"},
        {"type-1 set: inspection angle as the reader leaves it",
         [](ResultStore& s) { s.INSPECT_ANGLE = 360.0f; }, 19, " 3.600000E+2"},
        {"type-1 set: analysis type 0", [](ResultStore& s) { s.RUNEVALUATION = 0; }, 31,
         "           0"},
        {"a drive colon ends the directory part",
         [](ResultStore& s) { s.POLYGONFILE = "D:ship.pol"; }, 3, "ship.pol"},
        {"a zero polarization shows plus signs throughout",
         [](ResultStore& s) { s.POLARIZATION = cvec(0, 0, 0, 0); }, 69,
         "    0.000000+    0.000000iX+    0.000000+    0.000000iY"},
        {"the phase switch is never written as on", [](ResultStore& s) { s.HRRPHASE = true; }, 87,
         "No"},
        {"the far-field switch is never written as on",
         [](ResultStore& s) { s.THEORETISKFF = true; }, 95, "No"},
    };
    // Each case sets what its line shows on the one store the fixture
    // emptied; none of them adds a material.
    for (const Case& c : cases) {
        // Changes pile up from case to case, since the store is not emptied in between. A new case
        // must therefore set all that its own line depends on, and must leave the material count
        // at zero or below to keep the total at 101.
        c.fill(store);
        const std::vector<std::string> lines = setup_text_lines(store);
        ASSERT_EQ(lines.size(), 101u) << c.name;
        EXPECT_EQ(lines[c.line - 1], c.text) << c.name;
    }
}

// Checks the joining of the four parts. A part after the first gets a plus in front when it is
// zero or positive, while a negative one brings its own sign inside the twelve-character field, as
// in "-5.000000E-1iX".
TEST(SetupPolarizationLine, SignsAndParts) {
    struct Case {
        const char* name;
        T_CVECTOR pol;
        const char* line;
    };
    const Case cases[] = {
        {"horizontal", cvec(1, 0, 0, 0), "    1.000000+    0.000000iX+    0.000000+    0.000000iY"},
        {"all negative", cvec(-1, -0.5f, -2.5f, -123.4f),
         "   -1.000000-5.000000E-1iX   -2.500000-1.234000E+2iY"},
        {"large and small", cvec(123.4f, 1e-3f, 1.5f, 0.5f),
         " 1.234000E+2+ 1.000000E-3iX+    1.500000+ 5.000000E-1iY"},
    };
    for (const Case& c : cases) {
        T_CVECTOR pol = c.pol;
        pol[1][3] = 7.0f; // Z is not written
        // The old text must be gone afterwards: ADD_POL replaces the string and does not append to
        // it, whatever its name suggests.
        std::string line = "stale";
        saveini::ADD_POL(line, pol);
        EXPECT_EQ(line, c.line) << c.name;
    }
}

// The filter number counts from 1: 1 stands for ".ini" and 2 for ".txt". An extension already
// typed is kept, so "setup.ini" with filter 1 gives "setup.ini.ini".
TEST(SetupFileName, ExtensionOfTheChosenFilterIsAlwaysAppended) {
    struct Case {
        const char* chosen;
        int32_t filter;
        const char* name;
    };
    const Case cases[] = {
        {"setup", 1, "setup.ini"},
        {"setup", 2, "setup.txt"},
        {"setup.ini", 1, "setup.ini.ini"},
        {"/data/run/setup.txt", 1, "/data/run/setup.txt.ini"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(setup_file_name(c.chosen, c.filter), c.name) << c.chosen << " " << c.filter;
}

// The result carries the errno value and a message built from a fixed prefix, the target path and
// the system's text for the error. The empty directory at the end shows that the save does not
// create the missing folder.
TEST_F(SetupTextFile, MissingDirectoryIsReportedAndNothingIsCreated) {
    const fs::path target = m_dir / "missing" / "setup.ini";
    const SetupFileResult result = SAVESETUP(target.string());
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, ENOENT);
    EXPECT_EQ(result.message,
              "Could not write the setup file " + target.string() + ": No such file or directory");
    EXPECT_TRUE(dir_entries().empty());
}

TEST_F(SetupTextFile, TargetThatIsADirectoryIsReportedAndLeftAlone) {
    const fs::path target = m_dir / "setup.ini";
    fs::create_directory(target);
    // A file inside makes the directory non-empty, so its survival can be checked by content and
    // not just by the directory's existence.
    std::ofstream(target / "inside") << "kept";
    const SetupFileResult result = SAVESETUP(target.string());
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error, 0);
    // rfind with position 0 can match at the very start alone, so this tests for a prefix. The
    // system's reason after it is left open, as is the exact error code above.
    EXPECT_EQ(result.message.rfind("Could not write the setup file " + target.string() + ": ", 0),
              0u)
        << result.message;
    EXPECT_TRUE(fs::is_directory(target));
    EXPECT_EQ(read_bytes(target / "inside"), "kept");
    EXPECT_EQ(dir_entries(), std::vector<fs::path>{"setup.ini"}) << "temporary left behind";
}

// Runs in the death test's child: saves under a file size limit of 100
// bytes and exits 0 when the failure was reported as such.
[[noreturn]] void save_with_file_size_limit(const fs::path& target) {
    // By default SIGXFSZ ends the process. With the signal ignored, a write beyond the limit fails
    // with EFBIG instead, and SAVESETUP gets the chance to report it.
    std::signal(SIGXFSZ, SIG_IGN);
    // Soft and hard limit are both 100 bytes, far less than the setup text. An unprivileged
    // process cannot raise a lowered hard limit again, which is one reason to do this in a child.
    const rlimit limit{100, 100};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const SetupFileResult result = SAVESETUP(target.string());
    const bool reported = !result.ok && result.error == EFBIG &&
                          result.message.find("File too large") != std::string::npos;
    // Leaves without running destructors or exit handlers, so the child does not do the fixture's
    // cleanup and delete the directory that the parent is about to inspect.
    std::_Exit(reported ? 0 : 1);
}

// A file size limit makes the write run short, as a full disk does.
TEST_F(SetupTextFile, ShortWriteKeepsTheOldFileAndRemovesTheTemporary) {
    const fs::path target = m_dir / "setup.ini";
    std::ofstream(target, std::ios::binary) << "old contents\r\n";
    // Has to come before the death test, whose child starts with this filled store.
    fill_setup(store);
    EXPECT_EXIT(save_with_file_size_limit(target), ::testing::ExitedWithCode(0), "");
    // Checked in the parent once the child has ended. The old bytes must be intact, so new text
    // may take the target's place only after it has been written completely.
    EXPECT_EQ(read_bytes(target), "old contents\r\n");
    EXPECT_EQ(dir_entries(), std::vector<fs::path>{"setup.ini"}) << "temporary left behind";
}

} // namespace
} // namespace vistel
