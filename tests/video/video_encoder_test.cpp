// The encoders on pictures made here: what a player reads back of them.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "video/mp4_encoder.h"
#include "video/show_picture.h"
#include "video/video_encoder.h"
#include "video_readback.h"

namespace vistel::video {
namespace {

// Every test works in a directory named after the process id, so test programs running at the same
// time do not overwrite each other's files. TearDown also runs after a failed ASSERT, so nothing
// is left behind.
class VideoEncoderTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir =
            std::filesystem::temp_directory_path() / ("vistel_video_" + std::to_string(getpid()));
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    // FRAMES pictures of WIDTH x HEIGHT, each a different bar of colour.
    VideoStatus write(VideoFormat format, const std::string& name, int width, int height,
                      int frames, int colours = 4) {
        // Opening, adding and finishing all report through this one status, so a test that checks
        // ok on the result covers the whole life of the encoder.
        VideoStatus status;
        auto encoder = open_video(format, (m_dir / name).string(), width, height, 10, status);
        if (!encoder)
            return status;
        for (int k = 0; k < frames; ++k) {
            ui::Bitmap b(width, height);
            // The first colour component takes at most `colours` values, 0, 60, 120 and so on, and
            // k shifts the bars from frame to frame. The second follows the row, so a picture has
            // at most colours * height different colours: 4 * 48 = 192 for the MP4 test. More than
            // 5 colours would take the first component past 255.
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    b.set_pixel(x, y, ui::rgb((x * 255 / width + k) % colours * 60, y % 256, 40));
            status = encoder->add_frame(b);
            if (!status.ok)
                return status;
        }
        return encoder->finish();
    }

    std::filesystem::path m_dir;
};

TEST_F(VideoEncoderTest, Mp4HoldsEveryFrameAsH264) {
    ASSERT_TRUE(write(VideoFormat::Mp4, "a.mp4", 64, 48, 12).ok);
    const test::VideoShape v = test::read_mp4((m_dir / "a.mp4").string());
    ASSERT_TRUE(v.opened);
    EXPECT_EQ(v.codec, "h264");
    EXPECT_EQ(v.frames, 12);
    EXPECT_EQ(v.width, 64);
    EXPECT_EQ(v.height, 48);
}

TEST_F(VideoEncoderTest, AnOddSizeIsPaddedForH264) {
    // H.264 with halved colour planes needs even sides, so 63 x 47 has to come back as 64 x 48.
    // Sides that are even already, like the 2 below, stay as they are.
    ASSERT_TRUE(write(VideoFormat::Mp4, "odd.mp4", 63, 47, 3).ok);
    const test::VideoShape v = test::read_mp4((m_dir / "odd.mp4").string());
    EXPECT_EQ(v.frames, 3);
    EXPECT_EQ(v.width, 64);
    EXPECT_EQ(v.height, 48);
    EXPECT_EQ(even_size(1), 2);
    EXPECT_EQ(even_size(2), 2);
}

TEST_F(VideoEncoderTest, GifHoldsEveryFrameAtItsSize) {
    // The same odd size as in the MP4 test must survive here, because a GIF has no such limit on
    // its sides.
    ASSERT_TRUE(write(VideoFormat::Gif, "a.gif", 63, 47, 5).ok);
    const test::VideoShape v = test::read_gif((m_dir / "a.gif").string());
    ASSERT_TRUE(v.opened);
    EXPECT_EQ(v.frames, 5);
    EXPECT_EQ(v.width, 63);
    EXPECT_EQ(v.height, 47);
}

TEST_F(VideoEncoderTest, GifOfMoreThan256ColoursIsQuantized) {
    // Five values across and 64 rows give 320 colours in one picture, more than the 256 entries of
    // a GIF colour table. Only the frame count is compared, since quantizing may change the
    // colours.
    ASSERT_TRUE(write(VideoFormat::Gif, "many.gif", 256, 64, 2, 5).ok);
    EXPECT_EQ(test::read_gif((m_dir / "many.gif").string()).frames, 2);
}

TEST_F(VideoEncoderTest, AFileThatCannotBeWrittenSaysSo) {
    VideoStatus status;
    EXPECT_FALSE(open_video(VideoFormat::Gif, "/nonexistent/dir/a.gif", 8, 8, 10, status));
    EXPECT_FALSE(status.ok);
    EXPECT_FALSE(open_video(VideoFormat::Mp4, "/nonexistent/dir/a.mp4", 8, 8, 10, status));
    EXPECT_FALSE(status.ok);
}

TEST(ShowPicture, PutsThePicturesSideBySideOverTheCaption) {
    const auto font = caption_font();
    ui::Bitmap hot(100, 40);
    hot.canvas().set_brush_color(ui::kRed);
    hot.canvas().fill_rect({0, 0, 100, 40});
    ui::Bitmap polar(64, 64);
    polar.canvas().set_brush_color(ui::kWhite);
    polar.canvas().fill_rect({0, 0, 64, 64});
    const ui::Bitmap frame = compose_show_picture(hot, polar, "NO 12  AZ 40.00  EL 0.17", *font);
    // As wide as the longest caption at the small size, 32 characters.
    EXPECT_EQ(frame.width(), 32 * 8 + 6);
    EXPECT_EQ(frame.height(), 64 + 7 + 6);
    EXPECT_EQ(frame.pixel(0, 0), ui::kRed);
    // The first picture fills columns 0 to 99, so column 100 is the first of the second picture
    // and row 63 its last.
    EXPECT_EQ(frame.pixel(100, 63), ui::kWhite);
    EXPECT_EQ(frame.pixel(99, 50), ui::kBlack) << "below the shorter picture";
    int text = 0;
    for (int y = 64; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            text += frame.pixel(x, y) == ui::kWhite ? 1 : 0;
    EXPECT_GT(text, 100) << "the caption is drawn";
}

} // namespace
} // namespace vistel::video
