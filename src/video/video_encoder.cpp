/*
 * Checks the size and rate once for both formats, then hands over to the chosen encoder; the GIF
 * delay divides by the rate and MP4 builds its time base from it.
 */
#include "video/video_encoder.h"

#include "video/gif_encoder.h"
#include "video/mp4_encoder.h"

namespace vistel::video {

std::unique_ptr<VideoEncoder> open_video(VideoFormat format, const std::string& path, int width,
                                         int height, int fps, VideoStatus& status) {
    if (width < 1 || height < 1 || fps < 1) {
        status = {false, "a video needs frames of at least one pixel and one frame a second"};
        return nullptr;
    }
    return format == VideoFormat::Gif ? open_gif(path, width, height, fps, status)
                                      : open_mp4(path, width, height, fps, status);
}

} // namespace vistel::video
