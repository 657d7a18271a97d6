#pragma once
// Writing pictures as a video: H.264 in MP4 through FFmpeg's libraries, or
// an animated GIF through giflib. Every frame has the size the encoder was
// opened with. Nothing here needs Qt or a display.

#include <memory>
#include <string>

#include "raster/bitmap.h"

namespace vistel::video {

enum class VideoFormat { Mp4, Gif };

struct VideoStatus {
    bool ok = true;
    std::string message;
};

class VideoEncoder {
public:
    virtual ~VideoEncoder() = default;
    virtual VideoStatus add_frame(const ui::Bitmap& frame) = 0;
    // Writes what is left and closes the file; call once, after the last
    // frame.
    virtual VideoStatus finish() = 0;
};

// Opens PATH (written as it stands: the caller puts it in place) for frames
// of WIDTH x HEIGHT pixels at FPS frames a second. H.264 takes even sizes
// only: an odd width or height gets one black column or row more. A GIF
// holds each frame's own colours when they are 256 or fewer, and the 256
// giflib finds for them otherwise; its delays are whole hundredths of a
// second.
std::unique_ptr<VideoEncoder> open_video(VideoFormat format, const std::string& path, int width,
                                         int height, int fps, VideoStatus& status);

} // namespace vistel::video
