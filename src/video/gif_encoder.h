#pragma once
// Animated GIF through giflib.

#include "video/video_encoder.h"

namespace vistel::video {

std::unique_ptr<VideoEncoder> open_gif(const std::string& path, int width, int height, int fps,
                                       VideoStatus& status);

} // namespace vistel::video
