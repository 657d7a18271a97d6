/*
 * Checks, through a table of command lines and one fixed directory, how files_from_arguments turns
 * the arguments after the program name into an ordered list of absolute file names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/file_arguments.h"

namespace vistel {
namespace {

TEST(FileArguments, EveryArgumentAfterTheProgramIsAFullName) {
    const struct {
        const char* shows;
        std::vector<std::string> args;
        std::vector<std::string> files;
    } cases[] = {
        {"no files: the dialog opens", {"/opt/vistel/bin/vistel"}, {}},
        {"relative names from the directory",
         {"vistel", "run.pmi", "sets/a.mic"},
         {"/home/ann/run.pmi", "/home/ann/sets/a.mic"}},
        {"full names as they are, in their order",
         {"vistel", "/data/b.mic", "/data/a.mic"},
         {"/data/b.mic", "/data/a.mic"}},
        {"dots resolved", {"vistel", "../x/./c.mic"}, {"/home/x/c.mic"}},
        {"an empty argument names nothing", {"vistel", "", "d.pmi"}, {"/home/ann/d.pmi"}},
        {"names that begin with a dash are files too",
         {"vistel", "-run.pmi"},
         {"/home/ann/-run.pmi"}},
    };
    // The directory is passed in, so the expected names do not depend on where the tests run. From
    // /home/ann the name ../x/./c.mic climbs to /home and becomes /home/x/c.mic.
    for (const auto& c : cases)
        EXPECT_EQ(files_from_arguments(c.args, "/home/ann"), c.files) << c.shows;
}

} // namespace
} // namespace vistel
