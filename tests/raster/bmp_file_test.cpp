/*
 * Saves bitmaps to real files and checks the result twice: the raw bytes against the expected
 * header fields, then the image loaded back, pixel by pixel. Each test works in a directory of its
 * own that is removed afterwards, so files left behind by a save can be counted. The last test
 * covers failures, where a refused load must not disturb the bitmap it was given.
 */
#include "raster/bmp_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace vistel::ui {
namespace {

namespace fs = std::filesystem;

class BmpFile : public ::testing::Test {
protected:
    // The running test's name is part of the directory name, so two tests of this fixture running
    // at the same time do not share files.
    void SetUp() override {
        m_dir = fs::temp_directory_path() /
                ("vistel_bmp_" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string path(const std::string& name) const { return (m_dir / name).string(); }

    static std::vector<unsigned char> bytes_of(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Puts four bytes together lowest first, so 54 0 0 0 reads as 54. The top byte is widened to
    // unsigned before its shift, because a byte of 128 or more moved up by 24 does not fit a
    // signed int. The caller makes sure that at + 3 lies inside the vector.
    static std::uint32_t u32(const std::vector<unsigned char>& b, std::size_t at) {
        return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
               (static_cast<std::uint32_t>(b[at + 3]) << 24);
    }
    static std::uint32_t u16(const std::vector<unsigned char>& b, std::size_t at) {
        return b[at] | (b[at + 1] << 8);
    }

    fs::path m_dir;
};

// Every pixel a different colour, so a swapped row or channel shows.
Bitmap pattern(int w, int h) {
    // Up to 7 by 7 the channels fit a byte: x = 6 gives red 241 and y = 6 gives green 182. A width
    // of 8 would already ask for red 281.
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.set_pixel(x, y, rgb(x * 40 + 1, y * 30 + 2, x + y + 3));
    return b;
}

struct SizeCase {
    int width;
    int height;
    std::uint32_t stride; // bytes per row, padded to 4
    const char* name;
};

TEST_F(BmpFile, HeaderAndPixelsRoundTripForOddAndEvenWidths) {
    const SizeCase cases[] = {
        {1, 1, 4, "one pixel, 3 bytes padded to 4"},
        {3, 2, 12, "9 bytes padded to 12"},
        {4, 3, 12, "12 bytes, no padding"},
        {5, 4, 16, "15 bytes padded to 16"},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Bitmap b = pattern(c.width, c.height);
        const std::string p = path("p.bmp");
        ASSERT_TRUE(save_bmp(b, p));

        const std::vector<unsigned char> f = bytes_of(p);
        // For 5 by 4 this is 16 * 4 = 64, so the file must be 118 bytes long with its 14 and 40
        // bytes of headers.
        const std::uint32_t image = c.stride * static_cast<std::uint32_t>(c.height);
        // Has to stop the test on a wrong size, since the reads below index the bytes without a
        // check.
        ASSERT_EQ(f.size(), 54 + image);
        EXPECT_EQ(f[0], 'B');
        EXPECT_EQ(f[1], 'M');
        EXPECT_EQ(u32(f, 2), 54 + image); // file size
        EXPECT_EQ(u32(f, 10), 54u);       // pixel offset
        EXPECT_EQ(u32(f, 14), 40u);       // info header size
        EXPECT_EQ(u32(f, 18), static_cast<std::uint32_t>(c.width));
        EXPECT_EQ(u32(f, 22), static_cast<std::uint32_t>(c.height)); // bottom-up
        EXPECT_EQ(u16(f, 26), 1u);                                   // planes
        EXPECT_EQ(u16(f, 28), 24u);                                  // bits per pixel
        EXPECT_EQ(u32(f, 30), 0u);                                   // BI_RGB
        EXPECT_EQ(u32(f, 34), image);
        // The first stored row is the bottom one, blue green red.
        const Color bottom_left = b.pixel(0, c.height - 1);
        EXPECT_EQ(f[54], blue_of(bottom_left));
        EXPECT_EQ(f[55], green_of(bottom_left));
        EXPECT_EQ(f[56], red_of(bottom_left));

        Bitmap back;
        ASSERT_TRUE(load_bmp(p, back));
        ASSERT_EQ(back.width(), c.width);
        ASSERT_EQ(back.height(), c.height);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                ASSERT_EQ(back.pixel(x, y), b.pixel(x, y)) << x << "," << y;
    }
}

TEST_F(BmpFile, SaveReplacesAnExistingFileAndLeavesNoTemporary) {
    const std::string p = path("Image.bmp");
    ASSERT_TRUE(save_bmp(pattern(7, 7), p));
    // The second image is the smaller one, so the width read back tells which save the file holds.
    ASSERT_TRUE(save_bmp(pattern(2, 1), p));
    Bitmap back;
    ASSERT_TRUE(load_bmp(p, back));
    EXPECT_EQ(back.width(), 2);
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);
}

TEST_F(BmpFile, UnwritablePathAndDamagedFilesAreReported) {
    const BmpStatus s = save_bmp(pattern(2, 2), path("no/such/dir/x.bmp"));
    EXPECT_FALSE(s);
    EXPECT_NE(s.message.find("x.bmp"), std::string::npos);

    const std::string p = path("cut.bmp");
    ASSERT_TRUE(save_bmp(pattern(5, 5), p));
    // Keeps the 54 header bytes and 6 bytes of pixels, where 5 by 5 needs 54 + 16 * 5 = 134. The
    // header still reads well, so the loss shows only in the rows.
    fs::resize_file(p, 60);
    Bitmap keep(1, 1);
    EXPECT_FALSE(load_bmp(p, keep));
    EXPECT_EQ(keep.width(), 1); // left as it was
    EXPECT_FALSE(load_bmp(path("missing.bmp"), keep));
}

} // namespace
} // namespace vistel::ui
