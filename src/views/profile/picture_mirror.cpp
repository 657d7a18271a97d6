/*
 * Brings the picture up to date with the raster by copying only the rows reported as different.
 * Reports set one flag per row and widen a single span around them; a sync copies the flagged rows
 * of that span, or the whole raster when the two bitmaps do not match, and then clears the span.
 */
#include "views/profile/picture_mirror.h"

#include <algorithm>
#include <cstring>

namespace vistel {

void PictureMirror::stale(int y) {
    stale_rows(y, y + 1);
}

void PictureMirror::stale_rows(int first, int end) {
    // Rows outside both bitmaps hold nothing to copy; negative rows are
    // left out, rows beyond the raster are kept in case it grows.
    first = std::max(first, 0);
    if (m_all || first >= end)
        return;
    if (static_cast<std::size_t>(end) > m_stale.size())
        m_stale.resize(static_cast<std::size_t>(end), 0);
    std::fill(m_stale.begin() + first, m_stale.begin() + end, uint8_t{1});
    if (m_first >= m_end) {
        m_first = first;
        m_end = end;
    } else {
        // One span covers separate reports: rows 3..4 and then 10..11 give m_first 3 and m_end 12,
        // and rows 5..9 stay unflagged, so sync skips them.
        m_first = std::min(m_first, first);
        m_end = std::max(m_end, end);
    }
}

void PictureMirror::sync(ui::Bitmap& picture, const ui::Bitmap& raster) {
    if (!mirrors(picture, raster)) {
        picture = raster;
    } else {
        const int end = std::min(m_end, raster.height());
        const auto bytes = static_cast<std::size_t>(raster.width()) * sizeof(ui::Color);
        for (int y = m_first; y < end; ++y)
            if (m_stale[static_cast<std::size_t>(y)] != 0)
                std::memcpy(picture.row(y), raster.row(y), bytes);
        const ui::Canvas& from = raster.canvas();
        ui::Canvas& to = picture.canvas();
        to.set_brush_color(from.brush_color());
        to.set_brush_style(from.brush_style());
        to.set_pen_color(from.pen_color());
        to.set_copy_mode(from.copy_mode());
        picture.changed();
    }
    // Done after a full copy too, so that flags set before forget() do not linger outside the
    // emptied span.
    if (m_first < m_end)
        std::fill(m_stale.begin() + m_first, m_stale.begin() + m_end, uint8_t{0});
    m_first = m_end = 0;
    m_all = false;
}

} // namespace vistel
