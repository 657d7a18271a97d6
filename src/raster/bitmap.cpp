#include "raster/bitmap.h"

#include <cstring>

#include <algorithm>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

#include "support/parallel_policy.h"

namespace vistel::ui {

Bitmap::Bitmap(int width, int height) : m_canvas(*this) {
    set_size(width, height);
}

Bitmap::Bitmap(const Bitmap& other) : m_canvas(other.m_canvas), m_changed(other.m_changed) {
    m_canvas.m_bitmap = this;
    copy_pixels(other, 0);
}

Bitmap& Bitmap::operator=(const Bitmap& other) {
    if (this != &other) {
        const int unwritten = m_unwritten_rows.load(std::memory_order_relaxed);
        note_write();
        copy_pixels(other, unwritten);
        m_canvas = other.m_canvas;
        m_canvas.m_bitmap = this;
        changed();
    }
    return *this;
}

Bitmap::Bitmap(Bitmap&& other) noexcept
    : m_width(std::exchange(other.m_width, 0)), m_height(std::exchange(other.m_height, 0)),
      m_pixels(std::move(other.m_pixels)),
      m_unwritten_rows(other.m_unwritten_rows.exchange(0, std::memory_order_relaxed)),
      m_canvas(other.m_canvas), m_changed(other.m_changed) {
    m_canvas.m_bitmap = this;
    other.note_write();
}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
    if (this != &other) {
        note_write();
        other.note_write();
        m_width = std::exchange(other.m_width, 0);
        m_height = std::exchange(other.m_height, 0);
        m_pixels = std::move(other.m_pixels);
        m_unwritten_rows.store(other.m_unwritten_rows.exchange(0, std::memory_order_relaxed),
                               std::memory_order_relaxed);
        m_canvas = other.m_canvas;
        m_canvas.m_bitmap = this;
        changed();
    }
    return *this;
}

Bitmap::Pixels Bitmap::zero_pixels(int width, int height) {
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (count == 0)
        return nullptr;
    auto* p = static_cast<Color*>(std::calloc(count, sizeof(Color)));
    if (p == nullptr)
        throw std::bad_alloc();
    return Pixels(p);
}

void Bitmap::copy_pixels(const Bitmap& other, int unwritten) {
    // Rows that hold zeros in the source need no copy where this bitmap's
    // rows are zeros that were never written either.
    const int written = other.unwritten_from();
    const auto row_bytes = static_cast<std::size_t>(other.m_width) * sizeof(Color);
    if (m_pixels == nullptr || m_width != other.m_width || m_height != other.m_height) {
        m_pixels = zero_pixels(other.m_width, other.m_height);
        m_width = other.m_width;
        m_height = other.m_height;
        unwritten = m_height;
    }
    const int mine = m_height - unwritten;
    if (row_bytes == 0)
        return;
    if (written > 0)
        std::memcpy(m_pixels.get(), other.m_pixels.get(),
                    static_cast<std::size_t>(written) * row_bytes);
    if (mine > written)
        std::memset(m_pixels.get() + index(0, written), 0,
                    static_cast<std::size_t>(mine - written) * row_bytes);
    m_unwritten_rows.store(m_height - std::max(written, mine), std::memory_order_relaxed);
}

void Bitmap::set_size(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == m_width && height == m_height)
        return;
    // The rows below the written ones are zeros in both.
    const int keep_w = std::min(width, m_width);
    const int keep_h = std::min(std::min(height, m_height), unwritten_from());
    note_write();
    Pixels pixels = zero_pixels(width, height);
    for (int y = 0; y < keep_h; ++y) {
        const Color* from = row(y);
        std::copy(from, from + keep_w, pixels.get() + static_cast<std::ptrdiff_t>(y) * width);
    }
    m_pixels = std::move(pixels);
    m_width = width;
    m_height = height;
    m_unwritten_rows.store(height - keep_h, std::memory_order_relaxed);
    changed();
}

void Bitmap::fill(Color c) {
    note_write();
    std::fill(m_pixels.get(), m_pixels.get() + index(0, m_height), c & 0x00FFFFFF);
    changed();
}

std::uint64_t Bitmap::write_mark() const {
    static std::atomic<std::uint64_t> next{1};
    std::uint64_t mark = m_mark.load(std::memory_order_relaxed);
    if (mark == 0) {
        mark = next.fetch_add(1, std::memory_order_relaxed);
        m_mark.store(mark, std::memory_order_relaxed);
    }
    return mark;
}

void Bitmap::changed() {
    m_changed = true;
    if (m_on_change)
        m_on_change(Rect{0, 0, m_width, m_height});
}

void Bitmap::changed(const Area& area) {
    for (const Rect& r : area.rects)
        changed(r);
}

void Bitmap::changed(const Rect& area) {
    const Rect inside = intersection(area, {0, 0, m_width, m_height});
    if (inside.empty())
        return;
    m_changed = true;
    if (m_on_change)
        m_on_change(inside);
}

namespace {

Rect normalized(int x1, int y1, int x2, int y2) {
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

Rect clipped(const Rect& r, const Bitmap& b) {
    return intersection(r, {0, 0, b.width(), b.height()});
}

void fill_clipped(Bitmap& b, const Rect& r, Color c) {
    const Rect c_r = clipped(r, b);
    if (c_r.empty())
        return;
    for (int y = c_r.top; y < c_r.bottom; ++y)
        std::fill(b.row(y) + c_r.left, b.row(y) + c_r.right, c);
}

} // namespace

void Canvas::rectangle(int x1, int y1, int x2, int y2) {
    const Rect r = normalized(x1, y1, x2, y2);
    if (r.empty())
        return;
    Bitmap& b = *m_bitmap;
    if (m_brush_style == BrushStyle::Solid)
        fill_clipped(b, {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, m_brush_color);
    fill_clipped(b, {r.left, r.top, r.right, r.top + 1}, m_pen_color);
    fill_clipped(b, {r.left, r.bottom - 1, r.right, r.bottom}, m_pen_color);
    fill_clipped(b, {r.left, r.top, r.left + 1, r.bottom}, m_pen_color);
    fill_clipped(b, {r.right - 1, r.top, r.right, r.bottom}, m_pen_color);
    b.changed(r);
}

void Canvas::fill_rect(const Rect& r) {
    if (m_brush_style == BrushStyle::Clear)
        return;
    const Rect area = normalized(r.left, r.top, r.right, r.bottom);
    fill_clipped(*m_bitmap, area, m_brush_color);
    m_bitmap->changed(area);
}

namespace {

// The copy of equal rectangles, row by row: source pixel (x + dx, y + dy)
// goes to (x, y), for the part of D whose source lies on FROM. The same
// pixels as the scaled loop, whose step is then exactly 1.
void copy_unscaled(Bitmap& target, const Rect& d, const Bitmap& from, int dx, int dy) {
    const int left = std::max(d.left, -dx);
    const int right = std::min(d.right, from.width() - dx);
    if (left >= right)
        return;
    for (int y = std::max(d.top, -dy); y < std::min(d.bottom, from.height() - dy); ++y)
        std::memcpy(target.row(y) + left, from.row(y + dy) + left + dx,
                    static_cast<std::size_t>(right - left) * sizeof(Color));
}

// A copy that looks for changes reports them by tiles of this many rows and
// columns: fine enough that the spots that change from one frame of a show
// to the next repaint little more than themselves, coarse enough that a
// frame gives some hundred rectangles at most. The tiles are as high as the
// row block of the split picture passes, so that a band is whole tiles.
constexpr int kTileRows = kPictureRowBlock;
constexpr int kTileColumns = 64;

bool pixels_equal(const Color* a, const Color* b, int n) {
    return std::memcmp(a, b, static_cast<std::size_t>(n) * sizeof(Color)) == 0;
}

// Copies the tiles of D (its top on a band's first row) whose pixels differ
// from their source (x + dx, y + dy), and adds the changed tiles to `rects`,
// one rectangle per run of changed tiles in a band. Target rows from
// `unwritten` on hold zeros never written (Bitmap::unwritten_from): their
// source is compared with zeros, so that the first copy into a fresh
// picture does not read its pages before writing them.
void copy_changed_tiles(Bitmap& target, const Bitmap& from, const Rect& d, int dx, int dy,
                        int unwritten, std::vector<Rect>& rects) {
    static const Color kZeros[kTileColumns] = {};
    const int width = d.width();
    const int tiles = (width + kTileColumns - 1) / kTileColumns;
    std::vector<bool> changed_tile(static_cast<std::size_t>(tiles));
    for (int band = d.top; band < d.bottom; band += kTileRows) {
        const int band_end = std::min(band + kTileRows, d.bottom);
        std::fill(changed_tile.begin(), changed_tile.end(), false);
        for (int y = band; y < band_end; ++y) {
            Color* to = target.row(y) + d.left;
            const Color* src = from.row(y + dy) + d.left + dx;
            const bool zeros = y >= unwritten;
            if (!zeros && pixels_equal(to, src, width))
                continue;
            for (int t = 0; t < tiles; ++t) {
                const int x = t * kTileColumns;
                const int n = std::min(kTileColumns, width - x);
                if (pixels_equal(zeros ? kZeros : to + x, src + x, n))
                    continue;
                std::memcpy(to + x, src + x, static_cast<std::size_t>(n) * sizeof(Color));
                changed_tile[static_cast<std::size_t>(t)] = true;
            }
        }
        for (int t = 0; t < tiles;) {
            if (!changed_tile[static_cast<std::size_t>(t)]) {
                ++t;
                continue;
            }
            int end = t;
            while (end < tiles && changed_tile[static_cast<std::size_t>(end)])
                ++end;
            rects.push_back({d.left + t * kTileColumns, band,
                             d.left + std::min(end * kTileColumns, width), band_end});
            t = end;
        }
    }
}

// Whether a copy compares before it writes: equal sizes in SRCCOPY from
// another bitmap.
bool copy_compares(CopyMode mode, const Bitmap& target, const Bitmap& from, const Rect& dest,
                   const Rect& src_rect) {
    return mode == CopyMode::SRCCOPY && !dest.empty() && !src_rect.empty() &&
           src_rect.width() == dest.width() && src_rect.height() == dest.height() &&
           &from != &target;
}

// The pixels of dest inside the target whose source lies on FROM, as
// copy_unscaled takes them, and the offset (dx, dy) of their source.
struct ComparedPart {
    Rect area;
    int dx = 0;
    int dy = 0;
};

ComparedPart compared_part(const Bitmap& target, const Bitmap& from, const Rect& dest,
                           const Rect& src_rect) {
    const Rect d = clipped(dest, target);
    ComparedPart part;
    part.dx = src_rect.left - dest.left;
    part.dy = src_rect.top - dest.top;
    part.area = {std::max(d.left, -part.dx), std::max(d.top, -part.dy),
                 std::min(d.right, from.width() - part.dx),
                 std::min(d.bottom, from.height() - part.dy)};
    return part;
}

} // namespace

Area Canvas::copy_rect_changes(const Rect& dest, const Canvas& source, const Rect& src_rect) {
    Bitmap& target = *m_bitmap;
    const Bitmap& from = source.bitmap();
    if (!copy_compares(m_copy_mode, target, from, dest, src_rect)) {
        copy_rect(dest, source, src_rect);
        const bool copied =
            !dest.empty() && (m_copy_mode == CopyMode::BLACKNESS || !src_rect.empty());
        const Rect d = clipped(dest, target);
        return copied && !d.empty() ? Area{{d}} : Area{};
    }
    const ComparedPart part = compared_part(target, from, dest, src_rect);
    const Rect& a = part.area;
    Area area;
    if (a.empty())
        return area;
    // Large copies compare and copy bands of tiles at the same time, each
    // part keeping its own rectangles, joined in order afterwards.
    const PictureParts split = split_picture(SplitPass::PictureCopy, a.height(),
                                             static_cast<int64_t>(a.width()) * a.height());
    std::vector<std::vector<Rect>> found(static_cast<std::size_t>(split.parts));
    // Taken before any part writes, which makes every row count as written.
    const int unwritten = target.unwritten_from();
    run_in_parts(split.parts, [&](int p) {
        const RowRange mine = split.rows_of(p);
        copy_changed_tiles(target, from, {a.left, a.top + mine.first, a.right, a.top + mine.last},
                           part.dx, part.dy, unwritten, found[static_cast<std::size_t>(p)]);
    });
    for (const std::vector<Rect>& rects : found)
        area.rects.insert(area.rects.end(), rects.begin(), rects.end());
    target.changed(area);
    return area;
}

bool Canvas::copy_band_changes(const Rect& dest, const Canvas& source, const Rect& src_rect,
                               int first, int last, std::vector<Rect>& changed) {
    Bitmap& target = *m_bitmap;
    const Bitmap& from = source.bitmap();
    if (!copy_compares(m_copy_mode, target, from, dest, src_rect) || first < 0 ||
        first % kTileRows != 0)
        return false;
    const ComparedPart part = compared_part(target, from, dest, src_rect);
    const Rect& a = part.area;
    if (a.empty() || first >= a.height() || last <= first)
        return true;
    const int bottom = a.top + std::min(last, a.height());
    // Bands may be copied at the same time, but each band's rows are written
    // by its own copy alone: rows the count still gave as unwritten when
    // this band began stay zeros until this copy writes them.
    copy_changed_tiles(target, from, {a.left, a.top + first, a.right, bottom}, part.dx, part.dy,
                       target.unwritten_from(), changed);
    return true;
}

void Canvas::copy_rect(const Rect& dest, const Canvas& source, const Rect& src_rect) {
    Bitmap& target = *m_bitmap;
    if (dest.empty())
        return;
    if (m_copy_mode == CopyMode::BLACKNESS) {
        fill_clipped(target, dest, kBlack);
        target.changed(dest);
        return;
    }
    if (src_rect.empty())
        return;
    // A copy within one bitmap reads from a snapshot, so overlapping
    // rectangles do not read pixels the copy has already written.
    const Bitmap snapshot = (&source.bitmap() == &target) ? target : Bitmap();
    const Bitmap& from = (&source.bitmap() == &target) ? snapshot : source.bitmap();

    const Rect d = clipped(dest, target);
    const std::int64_t dw = dest.width();
    const std::int64_t dh = dest.height();
    const std::int64_t sw = src_rect.width();
    const std::int64_t sh = src_rect.height();
    if (sw == dw && sh == dh) {
        copy_unscaled(target, d, from, src_rect.left - dest.left, src_rect.top - dest.top);
        target.changed(d);
        return;
    }
    if (d.empty())
        return;
    // The source column of every destination column, found once rather than
    // with a division per pixel; -1 where it lies off the source.
    std::vector<int> columns(static_cast<std::size_t>(d.width()));
    for (int x = d.left; x < d.right; ++x) {
        const auto sx = static_cast<int>(src_rect.left + (x - dest.left) * sw / dw);
        columns[static_cast<std::size_t>(x - d.left)] = sx >= 0 && sx < from.width() ? sx : -1;
    }
    for (int y = d.top; y < d.bottom; ++y) {
        const auto sy = static_cast<int>(src_rect.top + (y - dest.top) * sh / dh);
        if (sy < 0 || sy >= from.height())
            continue;
        const Color* src_row = from.row(sy);
        Color* dst_row = target.row(y) + d.left;
        for (std::size_t k = 0; k < columns.size(); ++k)
            if (columns[k] >= 0)
                dst_row[k] = src_row[columns[k]];
    }
    target.changed(d);
}

} // namespace vistel::ui
