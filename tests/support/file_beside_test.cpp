#include "support/file_beside.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

namespace vistel {
namespace {

namespace fs = std::filesystem;

class FileBesideTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() /
                ("vistel-beside-" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string path(const std::string& name) const { return (m_dir / name).string(); }
    std::size_t entries() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()));
    }
    static mode_t mode_of(const std::string& p) {
        struct stat st {};
        ::stat(p.c_str(), &st);
        return st.st_mode & 07777;
    }

    fs::path m_dir;
};

TEST_F(FileBesideTest, TheNewFileReplacesTheTargetWithTheModeAsked) {
    const std::string target = path("out.txt");
    std::ofstream(target) << "old";
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const mode_t mask = ::umask(022);
    for (const FileMode mode : {FileMode::KeepReplaced, FileMode::NewFile}) {
        FileBeside temp = create_beside(target + ".tmp-XXXXXX", target, mode);
        ASSERT_NE(temp.fp, nullptr);
        std::fputs("new", temp.fp);
        EXPECT_EQ(sync_file(temp.fp), 0);
        std::fclose(temp.fp);
        EXPECT_EQ(put_in_place(temp.path, target), 0);
        EXPECT_EQ(mode_of(target), mode == FileMode::KeepReplaced ? 0640u : 0644u);
    }
    ::umask(mask);
    std::string text;
    std::ifstream(target) >> text;
    EXPECT_EQ(text, "new");
    EXPECT_EQ(entries(), 1u);
}

TEST_F(FileBesideTest, FailuresLeaveTheTargetAndNoTemporary) {
    FileBeside none =
        create_beside(path("missing/x.tmp-XXXXXX"), path("missing/x"), FileMode::NewFile);
    EXPECT_EQ(none.fp, nullptr);
    EXPECT_EQ(none.error, ENOENT);

    // A directory under the target's name cannot be replaced by a file.
    const std::string target = path("a-directory");
    fs::create_directories(fs::path(target) / "inside");
    FileBeside temp = create_beside(target + ".tmp-XXXXXX", target, FileMode::KeepReplaced);
    ASSERT_NE(temp.fp, nullptr);
    std::fclose(temp.fp);
    EXPECT_NE(put_in_place(temp.path, target), 0);
    EXPECT_TRUE(fs::is_directory(fs::path(target) / "inside"));
    EXPECT_EQ(entries(), 1u);
}

} // namespace
} // namespace vistel
