#pragma once
// H.264 in an MP4 file through libavformat, libavcodec and libswscale.

#include "video/video_encoder.h"

namespace vistel::video {

std::unique_ptr<VideoEncoder> open_mp4(const std::string& path, int width, int height, int fps,
                                       VideoStatus& status);

// The size H.264 is given for a picture of SIZE pixels: the next even one.
inline int even_size(int size) {
    return size + (size & 1);
}

} // namespace vistel::video
