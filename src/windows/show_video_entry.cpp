/*
 * Writes the show as an MP4 or GIF file. The save dialog gives name and format, the global store
 * gives step and speed, and the video writer reports its frames to a progress dialog. The options
 * are built first because the dialog's total is counted from them, and the same options then drive
 * the writing.
 */
#include "windows/show_video_entry.h"

#include <algorithm>

#include "raster/ui_seam.h"
#include "store/store.h"
#include "support/extension_match.h"
#include "toolkit/progress_dialog.h"
#include "views/polar/show_control.h"
#include "windows/polar_window.h"
#include "windows/readout_tips.h"

namespace vistel {

namespace {

constexpr int kDefaultFps = 10;
constexpr int kMostFps = 50;

class DialogProgress : public video::VideoProgress {
public:
    DialogProgress(ui::Window& parent, int total)
        : m_dialog(parent, "Writing the show as a video...", total) {}
    // The second argument is ignored because the dialog got its total in the constructor; the
    // dialog's answer goes back to the writer.
    bool frame_done(int done, int) override { return m_dialog.advance(done); }

private:
    ui::ProgressDialog m_dialog;
};

} // namespace

video::ShowVideoOptions current_show_video_options(const video::VideoFormat format) {
    video::ShowVideoOptions o;
    o.from = 1;
    o.to = 0;
    o.every = show_step();
    // The interval is in milliseconds and the division is whole: 400 gives 2 frames a second, 15
    // gives 66 and is cut to 50, 3000 gives 0 and is raised to 1. The test for more than 0 also
    // keeps the division from dividing by zero.
    o.fps = store.SOVETID > 0 ? std::clamp(1000 / store.SOVETID, 1, kMostFps) : kDefaultFps;
    o.with_polar = true;
    o.format = format;
    return o;
}

video::ShowVideoResult save_show_video(TForm1& form, const std::string& out,
                                       const video::ShowVideoOptions& options,
                                       video::VideoProgress& progress) {
    const video::ShowVideoResult result = video::write_show_video(out, options, &progress);
    // Runs before the result is looked at, so a failed or cancelled video restores the points too.
    refit_plot_points(form);
    return result;
}

void save_show_as_video(TForm1& form) {
    ui::SaveDialogRequest request;
    request.filter = "MP4 video (*.mp4)|*.mp4|GIF animation (*.gif)|*.gif";
    request.file_name = "Show.mp4";
    request.initial_dir = store.WORKDIR;
    const ui::SaveDialogResult answer = ui::seam().run_save_dialog(request);
    if (!answer.accepted)
        return;
    std::string name = answer.file_name;
    video::VideoFormat format = video::VideoFormat::Mp4;
    // A typed .gif or .mp4 decides the format, whatever filter is chosen. With another ending the
    // filter decides, counted from 1, and its ending is added: "show.avi" under the first filter
    // becomes "show.avi.mp4".
    if (has_extension(name, ".gif"))
        format = video::VideoFormat::Gif;
    else if (!has_extension(name, ".mp4")) {
        format = answer.filter_index == 2 ? video::VideoFormat::Gif : video::VideoFormat::Mp4;
        name += format == video::VideoFormat::Gif ? ".gif" : ".mp4";
    }
    const video::ShowVideoOptions options = current_show_video_options(format);
    DialogProgress progress(form, video::show_video_frames(options));
    const video::ShowVideoResult result = save_show_video(form, name, options, progress);
    // A cancelled video also has no ok result, but the user asked for that and gets no message.
    if (!result.ok && !result.cancelled)
        ui::seam().show_message(result.message);
}

} // namespace vistel
