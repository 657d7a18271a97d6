/*
 * Tests the routines that open byte and text files, on real files in a directory made for each
 * test. A_RESET opens for reading, A_REWRITE creates a byte file and may fall back to the current
 * directory, and ASC_REWRITE creates a text file written line by line. They return 0 or an error
 * number, and the file object then does the reading, writing and closing. The fallback depends on
 * the current directory, which the whole process shares, so the fixture changes it and puts it
 * back.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/file_open.h"

namespace vistel {
namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A fresh directory per test, made the current one for the fallback of
// A_REWRITE and restored afterwards.
class FileOpen : public ::testing::Test {
protected:
    void SetUp() override {
        m_old_cwd = fs::current_path();
        m_dir = fs::temp_directory_path() /
                ("vistel_support_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process numbers come round again, so a run that was cut short may have left a directory
        // of the same name.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        fs::current_path(m_dir);
    }
    void TearDown() override {
        // Leaves the directory before it is removed; otherwise the process would be standing in a
        // deleted directory and later tests could not read their current path.
        fs::current_path(m_old_cwd);
        fs::remove_all(m_dir);
    }

    fs::path m_old_cwd;
    fs::path m_dir;
};

TEST_F(FileOpen, ResetReadsBytesAndReportsAMissingFile) {
    { std::ofstream(m_dir / "in.mic", std::ios::binary) << "abcde"; }
    ByteFile file;
    ASSERT_EQ(A_RESET(file, (m_dir / "in.mic").string()), 0);
    char buffer[8] = {};
    EXPECT_EQ(file.read(buffer, 8), 5);
    EXPECT_EQ(std::string(buffer, 5), "abcde");
    // The end of the file is a count of 0 with no error, unlike the refused write below, which
    // also gives 0 but sets last_error.
    EXPECT_EQ(file.read(buffer, 8), 0);
    EXPECT_EQ(file.last_error(), 0);
    EXPECT_EQ(file.write("x", 1), 0); // opened for reading only
    EXPECT_NE(file.last_error(), 0);
    EXPECT_EQ(file.close(), 0);

    ByteFile missing;
    EXPECT_EQ(A_RESET(missing, (m_dir / "none.mic").string()), ENOENT);
    EXPECT_FALSE(missing.is_open());
}

TEST_F(FileOpen, RewriteCreatesWhereTheNamePoints) {
    std::string name = (m_dir / "out.pmi").string();
    const std::string asked = name;
    ByteFile file;
    std::string working_dir;
    ASSERT_EQ(A_REWRITE(file, name, 1, working_dir), 0);
    EXPECT_EQ(file.write("\x01\x02\x03", 3), 3);
    EXPECT_EQ(file.close(), 0);
    // An unchanged name and an empty working_dir are how the caller sees that no fallback took
    // place.
    EXPECT_EQ(name, asked);
    EXPECT_EQ(working_dir, "");
    EXPECT_EQ(contents(asked), "\x01\x02\x03");
}

TEST_F(FileOpen, RewriteFallsBackToTheCurrentDirectory) {
    struct Case {
        std::string asked;
        const char* created;
    };
    // The fallback keeps what follows the last slash, backslash or colon: missing/Q:c.pmi leaves
    // c.pmi. The name is then rewritten to the current directory, a slash and that part.
    const Case cases[] = {
        {(m_dir / "missing" / "sub" / "a.pmi").string(), "a.pmi"},
        {"missing/no\\such\\b.pmi", "b.pmi"},
        {"missing/Q:c.pmi", "c.pmi"},
    };
    for (const Case& c : cases) {
        std::string name = c.asked;
        std::string working_dir;
        ByteFile file;
        ASSERT_EQ(A_REWRITE(file, name, 1, working_dir), 0) << c.asked;
        file.close();
        EXPECT_EQ(working_dir, m_dir.string());
        EXPECT_EQ(name, m_dir.string() + "/" + c.created);
        EXPECT_TRUE(fs::exists(m_dir / c.created)) << c.asked;
    }
}

TEST_F(FileOpen, RewriteReportsTheSecondFailure) {
    // A name part that can not be created in the current directory either.
    std::string name = (m_dir / "missing" / "").string();
    ByteFile file;
    std::string working_dir;
    // The name ends in a separator, so nothing follows it that the second try could create.
    EXPECT_NE(A_REWRITE(file, name, 1, working_dir), 0);
    EXPECT_FALSE(file.is_open());
}

TEST_F(FileOpen, TextFileLinesEndInCrLf) {
    TextFile text;
    const fs::path path = m_dir / "Korvex.ini";
    ASSERT_EQ(ASC_REWRITE(text, path.string()), 0);
    EXPECT_TRUE(text.put_line("first"));
    EXPECT_TRUE(text.put_line(""));
    EXPECT_EQ(text.close(), 0);
    // Read back in binary, so both bytes of each line end show; the empty line is a bare CR LF.
    EXPECT_EQ(contents(path), "first\r\n\r\n");

    // Opening again empties the file.
    ASSERT_EQ(ASC_REWRITE(text, path.string()), 0);
    text.close();
    EXPECT_EQ(contents(path), "");
}

TEST_F(FileOpen, TextFileThatCanNotBeCreatedIsReported) {
    TextFile text;
    EXPECT_EQ(ASC_REWRITE(text, (m_dir / "missing" / "Korvex.ini").string()), ENOENT);
    EXPECT_FALSE(text.is_open());
    EXPECT_FALSE(text.put_line("lost"));
}

TEST(Panic, WritesTheLineToStandardError) {
    ::testing::internal::CaptureStderr();
    // PANIC returns to its caller, or the check after it would not be reached.
    PANIC();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "PANIC - Internal error\n");
}

} // namespace
} // namespace vistel
