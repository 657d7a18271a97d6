/*
 * Renders a show point by point into a video file. The options become a list of display numbers;
 * for each, the point is loaded into the shared hot-spot unit, composed into a frame and passed to
 * the encoder. Two guards surround the loop: one restores the window's hot-spot state, the other
 * holds the output under a temporary file that takes its final name only after the encoder has
 * finished. An error or a cancel returns early and leaves the cleanup to them.
 */
#include "video/show_video.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "files/hotspot_section.h"
#include "store/store.h"
#include "support/file_beside.h"
#include "video/show_frames.h"
#include "video/show_picture.h"
#include "views/hotspot/film_unit.h"
#include "views/hotspot/hotspot_drawing.h"
#include "views/polar/polar_settings.h"

namespace vistel::video {

namespace {

// The hot-spot unit as the window shows it, put back when the video is
// done: the video decodes its points through the same unit.
class KeptHotspot {
public:
    // Must be constructed before the first LOADMICROFILE. With a size that doesn't fit, the cell
    // copy stays empty and only the bitmap and its two markers are kept.
    KeptHotspot()
        : m_bitmap(film1.MYBITMAP), m_point(film1.shown_point), m_cells(film1.shown_cells),
          m_cols(store.MAX_COL), m_rows(store.MAX_ROW) {
        if (!hotspot_size_fits(m_cols, m_rows))
            return;
        m_image.reserve(static_cast<std::size_t>(m_cols) * static_cast<std::size_t>(m_rows));
        for (int32_t r = 1; r <= m_rows; ++r)
            for (int32_t k = 1; k <= m_cols; ++k)
                m_image.push_back(store.FILMIMAGE[r][k]);
    }
    ~KeptHotspot() {
        film1.MYBITMAP = m_bitmap;
        film1.shown_point = m_point;
        film1.shown_cells = m_cells;
        std::size_t at = 0;
        // Walks the cells in the order they were saved, using the saved size; an empty copy ends
        // the loop at once.
        for (int32_t r = 1; r <= m_rows && at < m_image.size(); ++r)
            for (int32_t k = 1; k <= m_cols; ++k)
                store.FILMIMAGE[r][k] = m_image[at++];
    }
    KeptHotspot(const KeptHotspot&) = delete;
    KeptHotspot& operator=(const KeptHotspot&) = delete;

private:
    ui::Bitmap m_bitmap;
    int32_t m_point, m_cells, m_cols, m_rows;
    std::vector<int32_t> m_image;
};

// The unfinished file the video is written to, by name, as the encoders
// take it; dropped unless put in place.
class Beside {
public:
    explicit Beside(const std::string& out)
        : m_file(out, FileMode::NewFile, Existing::Replace), m_path(m_file.reopen_path()) {}

    const std::string& path() const { return m_path; }
    int error() const { return m_file.error(); }
    int put_in_place() { return m_file.put_in_place().error; }

private:
    // Declared before m_path, whose initializer asks it for the path.
    FileBeside m_file;
    std::string m_path;
};

std::vector<int32_t> frames_of(const ShowVideoOptions& o) {
    const int32_t n = store.NUMBEROFFILES;
    // With 12 points, from 1, to 0 and every 5, the end becomes 12 and the show is 1, 6, 11: the
    // next step would wrap past the end.
    return show_frames(o.from, o.to == 0 ? n : o.to, o.every, n);
}

} // namespace

int show_video_frames(const ShowVideoOptions& options) {
    return static_cast<int>(frames_of(options).size());
}

ShowVideoResult write_show_video(const std::string& out, const ShowVideoOptions& options,
                                 VideoProgress* progress) {
    ShowVideoResult result;
    if (store.MAX_COL < 1 || store.MAX_ROW < 1 ||
        !hotspot_size_fits(store.MAX_COL, store.MAX_ROW)) {
        result.message = "the set has no hot-spot images";
        return result;
    }
    const std::vector<int32_t> frames = frames_of(options);
    if (frames.empty()) {
        result.message = "the show has no frames";
        return result;
    }
    // Opened after the checks above, so a request they refuse creates no file.
    Beside file(out);
    if (file.path().empty()) {
        result.message = "cannot write " + out + ": " + std::strerror(file.error());
        return result;
    }
    const KeptHotspot kept;
    const std::unique_ptr<T_CHR_SET> font = caption_font();
    // Taken once for the whole show: plots of equal size keep the frames at the size the encoder
    // was opened with.
    const int32_t plot_size = clamp_plot_size(hotspot_height());
    std::unique_ptr<VideoEncoder> encoder;
    const int total = static_cast<int>(frames.size());
    for (int k = 0; k < total; ++k) {
        const int32_t point = frames[static_cast<std::size_t>(k)];
        // Comes first in the round, because film1.MYBITMAP below has to show this point.
        LOADMICROFILE(point);
        const ui::Bitmap polar =
            options.with_polar ? polar_picture_of(point, plot_size) : ui::Bitmap{};
        const ui::Bitmap frame =
            compose_show_picture(film1.MYBITMAP, polar, show_caption(point), *font);
        VideoStatus status;
        // Opened on the first round, since the frame size is known only once a picture has been
        // composed.
        if (!encoder) {
            encoder = open_video(options.format, file.path(), frame.width(), frame.height(),
                                 options.fps, status);
            if (!encoder) {
                result.message = status.message;
                return result;
            }
        }
        status = encoder->add_frame(frame);
        if (!status.ok) {
            result.message = status.message;
            return result;
        }
        result.frames = k + 1;
        // Asked after the frame is counted, so a cancelled result still tells how many were added;
        // even the last frame can be cancelled.
        if (progress != nullptr && !progress->frame_done(k + 1, total)) {
            result.cancelled = true;
            return result;
        }
    }
    // The encoder must have written its end and closed the file before the file is put in place.
    const VideoStatus finished = encoder->finish();
    if (!finished.ok) {
        result.message = finished.message;
        return result;
    }
    if (const int rc = file.put_in_place(); rc != 0) {
        result.message = "cannot write " + out + ": " + std::strerror(rc);
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace vistel::video
