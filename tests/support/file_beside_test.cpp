/*
 * Exercises FileBeside, which collects new contents apart from the target and gives them the
 * target's name in a last step, put_in_place. Most tests run once for each kind of unfinished file
 * and go through write_text, which creates, writes and commits and hands back the error together
 * with the step that failed. The fixture gives each test a directory of its own, so a listing of
 * its names shows whether a temporary was left behind. One test instead kills a forked writer, and
 * another works on a small disk that runs full.
 */
#include "support/file_beside.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "testing/folders.h"
#include "testing/small_disk.h"

namespace vistel {
namespace {

namespace fs = std::filesystem;

constexpr Unfinished kBothKinds[] = {Unfinished::Anonymous, Unfinished::Named};

// Goes into SCOPED_TRACE, because a failure inside a loop over both kinds would otherwise not tell
// which kind it came from.
const char* kind_name(Unfinished where) {
    return where == Unfinished::Anonymous ? "anonymous" : "named";
}

std::string read_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes TEXT through a FileBeside of kind WHERE.
WholeFileWrite write_text(const std::string& target, const std::string& text, FileMode mode,
                          Existing existing, Unfinished where) {
    FileBeside file(target, mode, existing, where);
    // A null stream means the unfinished file could not be created. The reason is in error(), and
    // there is nothing to write or to put in place.
    if (file.stream() == nullptr)
        return {file.error(), WholeFileWrite::Step::Create};
    // The count is not looked at here: a short write has to come back from put_in_place, which the
    // full disc test depends on.
    std::fwrite(text.data(), 1, text.size(), file.stream());
    return file.put_in_place();
}

class FileBesideTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so it needs a writable string, and the
        // same string holds the real directory name afterwards.
        std::string pattern = (fs::temp_directory_path() / "vistel-beside-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string path(const std::string& name) const { return m_dir + "/" + name; }
    static mode_t mode_of(const std::string& p) {
        // Zeroed, so a stat that fails reads as mode 0, which matches none of the expected modes.
        struct stat st {};
        ::stat(p.c_str(), &st);
        // Drops the file type bits and keeps the permissions with the setuid, setgid and sticky
        // bits, so an unexpected special bit fails the comparison too.
        return st.st_mode & 07777;
    }

    std::string m_dir;
};

TEST_F(FileBesideTest, TheNewFileReplacesTheTargetWithTheModeAsked) {
    for (const Unfinished where : kBothKinds) {
        SCOPED_TRACE(kind_name(where));
        const std::string target = path("out.txt");
        std::ofstream(target) << "old";
        // 0640 differs from the 0644 a new file gets below, so the two modes can be told apart.
        fs::permissions(target,
                        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        // The mask belongs to the whole process and varies between users. Fixed at 022 it makes a
        // new file 0666 less 022, which is 0644; the old mask is put back after the loop.
        const mode_t mask = ::umask(022);
        // The order matters: KeepReplaced must meet the 0640 set above. After the NewFile round
        // the target has 0644, and there would be nothing left to keep.
        for (const FileMode mode : {FileMode::KeepReplaced, FileMode::NewFile}) {
            EXPECT_TRUE(write_text(target, "new", mode, Existing::Replace, where));
            EXPECT_EQ(mode_of(target), mode == FileMode::KeepReplaced ? 0640u : 0644u);
        }
        ::umask(mask);
        EXPECT_EQ(read_text(target), "new");
        EXPECT_EQ(test::names_in(m_dir), std::vector<std::string>{"out.txt"});
        fs::remove(target);
    }
}

TEST_F(FileBesideTest, TheUnfinishedFileHasNoNameWhereTheFileSystemAllows) {
    const std::string target = path("picture.bmp");
    std::ofstream(target) << "old";
    // The kind is left to the default here, and anonymous() tells which one the file system
    // allowed.
    FileBeside file(target, FileMode::KeepReplaced, Existing::Replace);
    ASSERT_NE(file.stream(), nullptr);
    if (!file.anonymous())
        GTEST_SKIP() << "this file system has no anonymous files";
    std::fputs("new", file.stream());
    // Moves the bytes out of the stream's buffer into the file, so the next two checks show that
    // even written data stays out of sight until put_in_place.
    std::fflush(file.stream());
    EXPECT_EQ(test::names_in(m_dir), std::vector<std::string>{"picture.bmp"});
    EXPECT_EQ(read_text(target), "old");
    EXPECT_TRUE(file.put_in_place());
    EXPECT_EQ(read_text(target), "new");
}

// An existing name of any kind stays when replacing is not allowed; a
// symbolic link is replaced itself when it is, never what it points to.
TEST_F(FileBesideTest, ExistingNamesOfEveryKind) {
    for (const Unfinished where : kBothKinds) {
        SCOPED_TRACE(kind_name(where));
        const std::string file = path("file");
        const std::string link = path("link");
        const std::string dangling = path("dangling");
        std::ofstream(file) << "pointed to";
        fs::create_symlink(file, link);
        // The name it points to does not exist, so a check that follows links would take this name
        // for free, and a write that follows them would create the file nowhere.
        fs::create_symlink(path("nowhere"), dangling);

        for (const std::string& name : {file, link, dangling}) {
            SCOPED_TRACE(name);
            const WholeFileWrite refused =
                write_text(name, "new", FileMode::KeepReplaced, Existing::Refuse, where);
            EXPECT_EQ(refused.error, EEXIST);
        }
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_TRUE(fs::is_symlink(dangling));
        EXPECT_FALSE(fs::exists(path("nowhere")));
        EXPECT_EQ(read_text(file), "pointed to");

        // The plain file is left out, since its old text must survive to show that the write did
        // not go through the link.
        for (const std::string& name : {link, dangling}) {
            SCOPED_TRACE(name);
            EXPECT_TRUE(write_text(name, "new", FileMode::KeepReplaced, Existing::Replace, where));
            EXPECT_FALSE(fs::is_symlink(name));
            EXPECT_EQ(read_text(name), "new");
        }
        EXPECT_EQ(read_text(file), "pointed to");
        EXPECT_FALSE(fs::exists(path("nowhere")));
        EXPECT_EQ(test::names_in(m_dir), (std::vector<std::string>{"dangling", "file", "link"}));
        // create_symlink throws when its name is taken, so the second kind needs all three names
        // gone.
        for (const std::string& name : {file, link, dangling})
            fs::remove(name);
    }
}

TEST_F(FileBesideTest, FailuresLeaveTheTargetAndNoTemporary) {
    for (const Unfinished where : kBothKinds) {
        SCOPED_TRACE(kind_name(where));
        // The parent folder does not exist, so the failure comes at the first step, before
        // anything is written.
        const WholeFileWrite none =
            write_text(path("missing/x"), "new", FileMode::NewFile, Existing::Replace, where);
        EXPECT_EQ(none.error, ENOENT);
        EXPECT_EQ(none.step, WholeFileWrite::Step::Create);

        // A folder under the target's name cannot be replaced by a file.
        const std::string target = path("a-directory");
        fs::create_directories(fs::path(target) / "inside");
        const WholeFileWrite over_folder =
            write_text(target, "new", FileMode::KeepReplaced, Existing::Replace, where);
        // Which error number comes back is left open. What counts is that the failure belongs to
        // the Replace step, after the new file was written in full.
        EXPECT_NE(over_folder.error, 0);
        EXPECT_EQ(over_folder.step, WholeFileWrite::Step::Replace);
        EXPECT_TRUE(fs::is_directory(fs::path(target) / "inside"));
        EXPECT_EQ(test::names_in(m_dir), std::vector<std::string>{"a-directory"});
        fs::remove_all(target);
    }
}

// Names up to the longest a folder takes, and bytes that are no UTF-8.
TEST_F(FileBesideTest, LongNamesAndNamesThatAreNotText) {
    for (const Unfinished where : kBothKinds) {
        SCOPED_TRACE(kind_name(where));
        // 255 bytes is the usual limit for one name, so a temporary name made by adding to the
        // target's would be too long. 245 bytes leaves room for only ten more. The byte \377
        // cannot occur in UTF-8.
        for (const std::string& name :
             {std::string(245, 'l'), std::string(255, 'm'), std::string("bad\377name.bmp")}) {
            // The length identifies the name in a message (245, 255 or 12) without printing the
            // byte that is not text.
            SCOPED_TRACE(name.size());
            const std::string target = path(name);
            std::ofstream(target) << "old";
            EXPECT_TRUE(
                write_text(target, "new", FileMode::KeepReplaced, Existing::Replace, where));
            EXPECT_EQ(read_text(target), "new");
            EXPECT_EQ(test::names_in(m_dir), std::vector<std::string>{name});
            fs::remove(target);
            // The target was just removed, so this covers the other side of Refuse: a free name
            // must be accepted.
            EXPECT_TRUE(write_text(target, "first", FileMode::NewFile, Existing::Refuse, where));
            EXPECT_EQ(read_text(target), "first");
            fs::remove(target);
        }
    }
}

// The child writes 1 MiB into its unfinished file, reports one byte through the pipe and waits.
// SIGKILL then ends it without running any destructor, so only the kernel can clean up, which it
// does for a file without a name.
TEST_F(FileBesideTest, AWriterKilledHalfWayLeavesNothing) {
    const std::string target = path("big.pmi");
    std::ofstream(target) << "old";
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FileBeside file(target, FileMode::NewFile, Existing::Replace);
        const std::vector<char> block(1 << 20, 'x');
        // Tested in this order, a named file is never written to. The flush matters because the
        // data should be in the file, not just in the child's memory, when the kill comes.
        const bool written =
            file.anonymous() &&
            std::fwrite(block.data(), 1, block.size(), file.stream()) == block.size() &&
            std::fflush(file.stream()) == 0;
        const char answer = written ? 'w' : 'n';
        (void)!::write(ready[1], &answer, 1);
        // The child must not return into the test framework, and leaving this block would destroy
        // the FileBeside. It stays here, with the file open, until it is killed.
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char answer = 0;
    // With the parent's write end closed, a child that died without answering gives a read of 0
    // and a failed assertion instead of an endless wait.
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);
    ::close(ready[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Decided only after the child is killed and reaped, so a skipped test leaves no process
    // behind.
    if (answer != 'w')
        GTEST_SKIP() << "this file system has no anonymous files";
    EXPECT_EQ(test::names_in(m_dir), std::vector<std::string>{"big.pmi"});
    EXPECT_EQ(read_text(target), "old");
}

// A write that runs out of space fails with the reason, keeps the old file
// and leaves no temporary, whether it fails at a write, the flush or the
// sync.
TEST_F(FileBesideTest, AFullDiscKeepsTheOldFile) {
    test::SmallDisk disk(64);
    VISTEL_REQUIRE_SMALL_DISK(disk);
    const std::string target = disk / "out.png";
    std::ofstream(target) << "old";
    // 256 KiB is more than this disk can take, so the write fails part way through.
    const std::vector<char> big(256 * 1024, 'b');
    for (const Unfinished where : kBothKinds) {
        SCOPED_TRACE(kind_name(where));
        FileBeside file(target, FileMode::KeepReplaced, Existing::Replace, where);
        ASSERT_NE(file.stream(), nullptr);
        // A writer that did not look at its writes still learns of them.
        std::fwrite(big.data(), 1, big.size(), file.stream());
        const WholeFileWrite written = file.put_in_place();
        // This path only has to give some reason; write_whole_file below has to name ENOSPC.
        EXPECT_NE(written.error, 0);
        EXPECT_EQ(written.step, WholeFileWrite::Step::Write);
        EXPECT_EQ(read_text(target), "old");
        EXPECT_EQ(disk.entries(), std::vector<std::string>{"out.png"});
    }
    const WholeFileWrite whole =
        write_whole_file(target, FileMode::KeepReplaced, Existing::Replace, big.data(), big.size());
    EXPECT_EQ(whole.error, ENOSPC);
    EXPECT_EQ(whole.step, WholeFileWrite::Step::Write);
    EXPECT_EQ(read_text(target), "old");
    // Uses up the remaining space, so that even the four bytes of "tiny" find no room.
    ASSERT_TRUE(disk.fill());
    for (const Unfinished where : kBothKinds) {
        SCOPED_TRACE(kind_name(where));
        // A few bytes fail only when the buffer is flushed.
        const WholeFileWrite written =
            write_text(target, "tiny", FileMode::KeepReplaced, Existing::Replace, where);
        EXPECT_EQ(written.error, ENOSPC);
        EXPECT_EQ(read_text(target), "old");
        EXPECT_EQ(disk.entries(), std::vector<std::string>{"out.png"});
    }
}

} // namespace
} // namespace vistel
