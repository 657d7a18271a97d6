/*
 * Tests reads that bring a file into a caller's buffer while the caller waits for as many bytes as
 * it needs. The first test compares the buffer with what was written to the file, over several
 * sizes, thread counts and request steps; the second makes the reads fail by giving them a pipe.
 * In both, the reads object goes out of scope before its descriptor is closed.
 */
#include "store/file_store_reads.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace vistel {
namespace {

namespace fs = std::filesystem;

constexpr int64_t kMiB = 1024 * 1024;

class FileStoreReadsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the unique name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/vistel-reads-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    int open_file(int64_t size) {
        bytes.resize(static_cast<std::size_t>(size));
        // p * 7 alone repeats every 256 bytes, so a block landing a page off would look right; p /
        // 4096 makes neighbouring pages differ.
        for (int64_t p = 0; p < size; ++p)
            bytes[static_cast<std::size_t>(p)] = static_cast<uint8_t>(p * 7 + p / 4096);
        const fs::path path = dir / "f";
        // The stream is a temporary that is flushed and closed at the end of this statement, so
        // the open below sees the whole file.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(size));
        return ::open(path.c_str(), O_RDONLY);
    }

    fs::path dir;
    std::vector<uint8_t> bytes;
};

// Whatever the number of threads and however the bytes are asked for, they
// arrive in place, the bytes behind the file's end stay as they were, and
// the room is never written beyond.
TEST_F(FileStoreReadsTest, TheFileArrivesInPlaceFromTheGivenByte) {
    const struct {
        int64_t size;
        int64_t from;
        int64_t room;
        int threads;
        int64_t step; // bytes asked for more each time
    } cases[] = {
        {9 * kMiB + 123, 4, 12 * kMiB, 0, 1 * kMiB},
        {9 * kMiB + 123, 4, 12 * kMiB, 3, 5},
        {9 * kMiB + 123, 0, 12 * kMiB, 8, 9 * kMiB + 123},
        {2 * kMiB, 0, 2 * kMiB, 2, 1},
        {5 * kMiB, 4, 3 * kMiB, 4, 700 * 1024}, // a room smaller than the file
        {4, 4, 1 * kMiB, 3, 1},                 // nothing behind the count
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.size << " bytes from " << c.from << ", " << c.threads << " threads");
        const int fd = open_file(c.size);
        ASSERT_GE(fd, 0);
        // The 16 bytes behind the room are a guard: they must still be 0xAB at the end.
        std::vector<uint8_t> at(static_cast<std::size_t>(c.room + 16), 0xAB);
        // Whichever ends first, file or room: 5 MiB from byte 4 into a room of 3 MiB gives 3 MiB,
        // and a 4-byte file from byte 4 gives 0.
        const int64_t expected = std::min(c.size - c.from, c.room);
        {
            FileStoreReads reads(fd, c.from, at.data(), c.room, c.size - c.from, c.threads);
            int64_t have = 0;
            // More bytes may have arrived than were asked for, so the loop ends on what is there
            // and not on the request.
            for (int64_t want = c.step; have < expected; want += c.step) {
                have = reads.wait_for(want);
                ASSERT_GE(have, std::min(want, expected));
            }
            EXPECT_EQ(reads.wait_for(c.room + 1), expected);
            EXPECT_EQ(reads.error(), 0);
        }
        ::close(fd);
        int64_t wrong = 0;
        for (int64_t p = 0; p < expected; ++p)
            wrong += at[static_cast<std::size_t>(p)] != bytes[static_cast<std::size_t>(c.from + p)];
        EXPECT_EQ(wrong, 0);
        for (int64_t p = expected; p < c.room + 16; ++p)
            ASSERT_EQ(at[static_cast<std::size_t>(p)], 0xAB) << p;
    }
}

// A read that fails ends the bytes there, with its reason.
TEST_F(FileStoreReadsTest, AFailedReadEndsTheBytesWithItsReason) {
    int pipe_ends[2];
    ASSERT_EQ(::pipe(pipe_ends), 0);
    std::vector<uint8_t> at(64, 0);
    for (const int threads : {0, 2}) {
        // A pipe has no positions to read from, so a read at an offset fails with ESPIPE and no
        // byte counts as arrived.
        FileStoreReads reads(pipe_ends[0], 0, at.data(), 64, 64, threads);
        EXPECT_EQ(reads.wait_for(10), 0);
        EXPECT_EQ(reads.error(), ESPIPE);
    }
    ::close(pipe_ends[0]);
    ::close(pipe_ends[1]);
}

} // namespace
} // namespace vistel
