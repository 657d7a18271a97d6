/*
 * Checks that the arguments stored by set_program_arguments come back by position or joined, and
 * that the work directory is cut from the program name.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/program_path.h"

namespace vistel {
namespace {

TEST(ProgramPath, ArgumentsByPositionAndAllTogether) {
    set_program_arguments({"/opt/vistel/bin/vistel", "one", "two"});
    std::string param = "stale";
    EXPECT_EQ(PAS_SPARAMETERS(0, param), 22);
    EXPECT_EQ(param, "/opt/vistel/bin/vistel");
    EXPECT_EQ(PAS_SPARAMETERS(2, param), 3);
    EXPECT_EQ(param, "two");
    // Position -1 joins all arguments, each followed by a space: 22 + 1 + 3 + 1 + 3 + 1 = 31.
    EXPECT_EQ(PAS_SPARAMETERS(-1, param), 31);
    EXPECT_EQ(param, "/opt/vistel/bin/vistel one two ");
    EXPECT_EQ(PAS_SPARAMETERS(3, param), 0);
    EXPECT_EQ(param, "");
    EXPECT_EQ(PAS_SPARAMETERS(-2, param), 0);
}

TEST(ProgramPath, WorkDirEndsWithTheLastSeparator) {
    struct Case {
        const char* program;
        const char* dir;
    };
    const Case cases[] = {
        {"/opt/vistel/bin/vistel", "/opt/vistel/bin/"},
        {"./vistel", "./"},
        {"C:\\Korvex\\Vistel.exe", "C:\\Korvex\\"},
        {"/mnt/c\\mixed/Vistel.exe", "/mnt/c\\mixed/"},
        {"vistel", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        // The stored arguments outlast a test, so each case sets its own before asking.
        set_program_arguments({c.program});
        EXPECT_EQ(GET_WORK_DIR(), c.dir) << c.program;
    }
    // Without even a program name the directory is empty.
    set_program_arguments({});
    EXPECT_EQ(GET_WORK_DIR(), "");
}

} // namespace
} // namespace vistel
