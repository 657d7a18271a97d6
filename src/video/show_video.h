#pragma once
// The show as a video: the frames of the show's points in its order, each
// the hot-spot image with the polar plot beside it when asked and a caption
// strip, written to a file that appears under its name only when complete.

#include <cstdint>
#include <string>

#include "video/video_encoder.h"

namespace vistel::video {

struct ShowVideoOptions {
    int32_t from = 1;
    int32_t to = 0; // 0: the last point
    int32_t every = 1;
    int fps = 10;
    bool with_polar = false;
    VideoFormat format = VideoFormat::Mp4;
};

// Told of each frame written; returns false to cancel the video.
class VideoProgress {
public:
    virtual ~VideoProgress() = default;
    virtual bool frame_done(int done, int total) = 0;
};

struct ShowVideoResult {
    bool ok = false;
    bool cancelled = false;
    std::string message;
    int frames = 0;
};

// The frame count a show from OPTIONS has for the loaded set.
int show_video_frames(const ShowVideoOptions& options);

// Writes the video of the loaded set (the views prepared, as after the
// viewer's start-up) to OUT. The hot-spot image of the window is as it was
// afterwards; the polar plot's points are those of the video's plot size
// until the window's next redraw. A set without hot-spot images, or a show
// without frames, writes nothing and says so.
ShowVideoResult write_show_video(const std::string& out, const ShowVideoOptions& options,
                                 VideoProgress* progress = nullptr);

} // namespace vistel::video
