#include "store/micro_file_reads.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace vistel {
namespace {

namespace fs = std::filesystem;

constexpr int32_t kLimit = 65536;
constexpr int64_t kGap = 2;

struct Loaded {
    std::vector<uint8_t> bytes;
    std::vector<int32_t> counts;
};

// The files read as the loader reads them, each `gap` bytes behind the
// one before; `shift` moves the place of file `shifted` on by that many
// bytes, as a loader that disagrees with the sizes would.
Loaded load(const std::vector<std::string>& files, int threads, std::size_t shifted = 0,
            int64_t shift = 0) {
    Loaded out;
    out.bytes.assign(files.size() * (kLimit + kGap) + 4096, 0);
    MicroFileReads reads(files, out.bytes.data(), kGap, kLimit, threads);
    int64_t place = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (i == shifted)
            place += shift;
        out.counts.push_back(reads.read(i, out.bytes.data() + place).count);
        place += out.counts.back() + kGap;
    }
    return out;
}

class MicroFileReadsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() /
                ("vistel-micro-reads-" +
                 std::to_string(::testing::UnitTest::GetInstance()->current_test_info()->line()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir / "a-directory");
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string file(const std::string& name, std::size_t size) {
        const std::string path = (m_dir / name).string();
        std::string bytes(size, '\0');
        for (std::size_t k = 0; k < size; ++k)
            bytes[k] = static_cast<char>(k * 31 + name.size() * 7 + 1);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // Sizes around the reads' runs and the limit, and files that give no
    // bytes: missing, empty, a directory.
    std::vector<std::string> a_set() {
        std::vector<std::string> files;
        for (int k = 0; k < 300; ++k)
            files.push_back(
                file("p" + std::to_string(k), 40000 + 97 * static_cast<std::size_t>(k)));
        files[5] = (m_dir / "missing").string();
        files[6] = file("empty", 0);
        files[7] = (m_dir / "a-directory").string();
        files[8] = file("large", 3 * kLimit);
        files[9] = file("limit", kLimit);
        files[10] = file("one-byte", 1);
        return files;
    }

    fs::path m_dir;
};

TEST_F(MicroFileReadsTest, ReadsAheadGiveWhatReadingInTurnGives) {
    const std::vector<std::string> files = a_set();
    const Loaded in_turn = load(files, 1);
    EXPECT_EQ(in_turn.counts[5], 0);
    EXPECT_EQ(in_turn.counts[8], kLimit);
    EXPECT_EQ(in_turn.counts[10], 1);
    for (const int threads : {2, 3, 11}) {
        const Loaded ahead = load(files, threads);
        EXPECT_EQ(ahead.counts, in_turn.counts) << threads << " threads";
        EXPECT_TRUE(ahead.bytes == in_turn.bytes) << threads << " threads";
    }
}

// A loader that puts a file elsewhere than the sizes said: from there on
// the files are read in turn, and nothing read ahead to the old places
// stays behind.
TEST_F(MicroFileReadsTest, AFileAskedForElsewhereIsReadThereAndTheRestInTurn) {
    const std::vector<std::string> files = a_set();
    for (const int64_t shift : {int64_t{-1}, int64_t{3}, int64_t{100000}}) {
        const Loaded in_turn = load(files, 1, 150, shift);
        const Loaded ahead = load(files, 8, 150, shift);
        EXPECT_EQ(ahead.counts, in_turn.counts) << "shift " << shift;
        EXPECT_TRUE(ahead.bytes == in_turn.bytes) << "shift " << shift;
    }
}

// A file the file system gives a size of 0 that reads as more (a file of
// /proc; one that grew since its size was asked for reads the same way).
TEST_F(MicroFileReadsTest, AFileLongerThanItsSizeIsReadWhole) {
    std::vector<std::string> files = a_set();
    files[120] = "/proc/self/cmdline";
    const Loaded in_turn = load(files, 1);
    ASSERT_GT(in_turn.counts[120], 1);
    const Loaded ahead = load(files, 6);
    EXPECT_EQ(ahead.counts, in_turn.counts);
    EXPECT_TRUE(ahead.bytes == in_turn.bytes);
}

TEST_F(MicroFileReadsTest, FewFilesAndAReaderLeftEarlyAreFine) {
    const std::vector<std::string> one = {file("only", 1234)};
    EXPECT_EQ(load(one, 8).counts, std::vector<int32_t>{1234});
    const std::vector<std::string> files = a_set();
    std::vector<uint8_t> bytes(files.size() * (kLimit + kGap), 0);
    // The loader stops after three files (a damaged one): the threads end.
    MicroFileReads reads(files, bytes.data(), kGap, kLimit, 8);
    int64_t place = 0;
    for (std::size_t i = 0; i < 3; ++i)
        place += reads.read(i, bytes.data() + place).count + kGap;
    EXPECT_GT(place, 0);
}

} // namespace
} // namespace vistel
