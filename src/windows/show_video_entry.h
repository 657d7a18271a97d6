#pragma once
// "Save show as video...": the show with the main window's settings as an
// MP4 or GIF file, with a progress dialog that can be cancelled.

#include <string>

#include "video/show_video.h"

namespace vistel {

class TForm1;

// The show's settings in force: every point from 1, "Shov every" as the
// show steps, one frame per "Interval time between images" (10 a second
// for none), the polar plot beside the hot-spot image.
video::ShowVideoOptions current_show_video_options(const video::VideoFormat format);

// Writes the video to OUT with PROGRESS; the plot points are made the
// window's again afterwards, as the video drew the plot at its own size.
video::ShowVideoResult save_show_video(TForm1& form, const std::string& out,
                                       const video::ShowVideoOptions& options,
                                       video::VideoProgress& progress);

// The menu entry: the save dialog (MP4 or GIF), then the video with a
// progress dialog; a failure is shown in a message.
void save_show_as_video(TForm1& form);

} // namespace vistel
