#pragma once
// Off-screen pictures that every view draws into pixel by pixel, and the
// canvas operations the views use on them. Nothing here needs Qt or a
// display: the pictures are plain memory, shown by the image control of the
// window layer and saved by bmp_file.h.
//
// Colours are 32-bit values laid out 00BBGGRR: red in the lowest byte, then
// green, then blue; the top byte is always stored as 0.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "support/parallel_policy.h"

namespace vistel::ui {

using Color = std::uint32_t;

constexpr Color rgb(int red, int green, int blue) {
    return static_cast<Color>(red & 0xFF) | (static_cast<Color>(green & 0xFF) << 8) |
           (static_cast<Color>(blue & 0xFF) << 16);
}
constexpr int red_of(Color c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int green_of(Color c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int blue_of(Color c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

// The named colours the windows use.
constexpr Color kBlack = rgb(0, 0, 0);
constexpr Color kWhite = rgb(255, 255, 255);
constexpr Color kRed = rgb(255, 0, 0);
constexpr Color kGreen = rgb(0, 128, 0);
constexpr Color kBlue = rgb(0, 0, 255);
constexpr Color kAqua = rgb(0, 255, 255);
constexpr Color kSilver = rgb(192, 192, 192);
constexpr Color kYellow = rgb(255, 255, 0);

// A rectangle with exclusive right and bottom edges: (0, 0, 4, 3) covers
// columns 0..3 and rows 0..2.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr bool empty() const { return right <= left || bottom <= top; }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// The part two rectangles share; empty when they do not meet.
constexpr Rect intersection(const Rect& a, const Rect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

// A part of a picture made of rectangles that do not overlap, in no
// particular order: what a drawer changed, or what is to be repainted.
struct Area {
    std::vector<Rect> rects;

    bool empty() const { return rects.empty(); }
};

enum class BrushStyle { Solid, Clear };

// Raster operations of a rectangle copy, numbered as the platform numbers
// them.
enum class CopyMode : std::uint32_t {
    SRCCOPY = 0x00CC0020,  // the source pixels replace the destination pixels
    BLACKNESS = 0x00000042 // the destination turns black whatever the source holds
};

class Bitmap;

// The drawing state and operations of one bitmap. A fresh canvas has a white
// solid brush, a black one-pixel pen and the copy mode SRCCOPY. Everything
// that falls outside the bitmap is clipped.
class Canvas {
public:
    explicit Canvas(Bitmap& bitmap) : m_bitmap(&bitmap) {}

    Bitmap& bitmap() const { return *m_bitmap; }

    Color brush_color() const { return m_brush_color; }
    void set_brush_color(Color c) { m_brush_color = c & 0x00FFFFFF; }
    BrushStyle brush_style() const { return m_brush_style; }
    void set_brush_style(BrushStyle s) { m_brush_style = s; }
    Color pen_color() const { return m_pen_color; }
    void set_pen_color(Color c) { m_pen_color = c & 0x00FFFFFF; }
    CopyMode copy_mode() const { return m_copy_mode; }
    void set_copy_mode(CopyMode m) { m_copy_mode = m; }

    // One pixel; reading outside the bitmap gives 0, writing there does nothing.
    inline Color pixel(int x, int y) const;
    inline void set_pixel(int x, int y, Color c);

    // Outlines (x1, y1)..(x2 - 1, y2 - 1) with the pen and fills the inside
    // with the brush (nothing with a clear brush). Reversed corners are
    // swapped; an empty rectangle draws nothing.
    void rectangle(int x1, int y1, int x2, int y2);
    void rectangle(const Rect& r) { rectangle(r.left, r.top, r.right, r.bottom); }
    // Fills the rectangle with the brush, without outline; a clear brush
    // fills nothing.
    void fill_rect(const Rect& r);
    // Copies src_rect of the source canvas into dest of this one in the
    // current copy mode. When the sizes differ the source is scaled by
    // nearest neighbour: destination pixel (dx, dy) takes source pixel
    // (src.left + (dx - dest.left) * src.width / dest.width, likewise for y).
    // Source pixels outside the source bitmap leave the destination pixel
    // as it was. Copying within one bitmap works on a snapshot of the source.
    void copy_rect(const Rect& dest, const Canvas& source, const Rect& src_rect);
    // The same copy with the same result, for pictures that change little
    // from one copy to the next (the frames of a show): a copy of equal
    // sizes in SRCCOPY from another bitmap compares first, writes only what
    // differs and marks changed only the tiles (16 rows by 64 columns,
    // counted from the top-left of the copied part) that hold a changed
    // pixel. Returns the area marked changed, empty when nothing changed;
    // any other copy is copy_rect and returns the destination clipped to
    // the bitmap.
    Area copy_rect_changes(const Rect& dest, const Canvas& source, const Rect& src_rect);
    // One band of that copy: rows first .. last - 1 of the copied part (the
    // part of dest inside this bitmap whose source lies on the source
    // bitmap), counted from its top, `first` a multiple of kPictureRowBlock so
    // that the band's tiles are tiles of the whole copy. For a source drawn
    // by bands of rows on several threads, each band copied by the thread
    // that drew it while its pixels are still in that core's cache. Adds the
    // band's changed tiles to `changed`, in the order copy_rect_changes
    // gives them, and marks nothing: bands may run at the same time, and the
    // caller marks their joined area once. False, copying nothing, when
    // copy_rect_changes would not compare or `first` is off a tile edge.
    bool copy_band_changes(const Rect& dest, const Canvas& source, const Rect& src_rect, int first,
                           int last, std::vector<Rect>& changed);

private:
    Bitmap* m_bitmap;
    Color m_brush_color = kWhite;
    BrushStyle m_brush_style = BrushStyle::Solid;
    Color m_pen_color = kBlack;
    CopyMode m_copy_mode = CopyMode::SRCCOPY;

    friend class Bitmap;
};

class Bitmap {
public:
    Bitmap() : m_canvas(*this) {}
    Bitmap(int width, int height);
    Bitmap(const Bitmap& other);
    Bitmap& operator=(const Bitmap& other);
    Bitmap(Bitmap&& other) noexcept;
    Bitmap& operator=(Bitmap&& other) noexcept;
    ~Bitmap() = default;

    int width() const { return m_width; }
    int height() const { return m_height; }
    // Resizing keeps the pixels of the part both sizes share, anchored at the
    // top-left corner; new pixels are 0 (black). Negative sizes count as 0.
    // Setting the size the bitmap already has costs nothing and changes
    // nothing.
    void set_size(int width, int height);
    void set_width(int width) { set_size(width, m_height); }
    void set_height(int height) { set_size(m_width, height); }

    Canvas& canvas() { return m_canvas; }
    const Canvas& canvas() const { return m_canvas; }

    bool contains(int x, int y) const {
        return static_cast<unsigned>(x) < static_cast<unsigned>(m_width) &&
               static_cast<unsigned>(y) < static_cast<unsigned>(m_height);
    }
    Color pixel(int x, int y) const { return contains(x, y) ? m_pixels[index(x, y)] : 0; }
    void set_pixel(int x, int y, Color c) {
        note_write();
        if (contains(x, y))
            m_pixels[index(x, y)] = c & 0x00FFFFFF;
    }
    // Raw rows for bulk drawing: row(y)[x] for 0 <= x < width(). The caller
    // keeps y inside 0..height() - 1 and writes colours with a zero top byte.
    Color* row(int y) {
        note_write();
        return m_pixels.get() + index(0, y);
    }
    const Color* row(int y) const { return m_pixels.get() + index(0, y); }
    void fill(Color c);

    // Rows unwritten_from() .. height() - 1 hold 0 and were never written
    // since the pixels were allocated: for a large picture, pages the
    // system has not even handed out. Reading one of them maps a shared
    // page of zeros, and the first write into that page then costs a copy
    // and a flush of every processor's address cache; a reader that wants
    // the values takes them as 0 instead. Copies and resizing leave such
    // rows alone. Any access that can write the pixels makes every row
    // count as written.
    int unwritten_from() const {
        return m_height - m_unwritten_rows.load(std::memory_order_relaxed);
    }

    // The change mark. Canvas operations other than single pixels, and
    // resizing, call changed() themselves; after drawing single pixels or
    // rows the drawer calls it, so that whatever shows the bitmap repaints.
    void changed();
    // Marks only `area` changed (clipped to the bitmap; an empty area marks
    // nothing): whatever shows the bitmap may then repaint just that part. A
    // drawer that knows which pixels it touched says so, and pixels changed
    // outside the area are not announced. Canvas operations report the part
    // they drew; resizing and fill() report the whole bitmap.
    void changed(const Rect& area);
    // Marks every rectangle of `area` changed.
    void changed(const Area& area);
    bool is_changed() const { return m_changed; }
    void clear_changed() { m_changed = false; }
    // Called with the changed area, clipped to the bitmap; changed() gives
    // (0, 0, width(), height()), empty for an empty bitmap. An image control
    // uses it to repaint. Not copied with the bitmap.
    void set_on_change(std::function<void(const Rect& area)> f) { m_on_change = std::move(f); }

    // A value that stays the same while the pixels are not written: every
    // access that can write them (row(), set_pixel(), fill(), the canvas's
    // drawing, a new size, assignment) counts as a write, whether it wrote
    // or not. Once the pixels were written a value is never given again,
    // nor by another bitmap, and it is never 0. A drawer that restores
    // pixels it knows asks unwritten_since() instead of comparing them all.
    std::uint64_t write_mark() const;
    bool unwritten_since(std::uint64_t mark) const {
        return mark != 0 && m_mark.load(std::memory_order_relaxed) == mark;
    }

private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) +
               static_cast<std::size_t>(x);
    }

    // Writers of bands call row() on several threads at once: the mark and
    // the count are cleared only while set, so that after the first write
    // the writers only read them and do not take turns owning their cache
    // line.
    void note_write() {
        if (m_mark.load(std::memory_order_relaxed) != 0)
            m_mark.store(0, std::memory_order_relaxed);
        if (m_unwritten_rows.load(std::memory_order_relaxed) != 0)
            m_unwritten_rows.store(0, std::memory_order_relaxed);
    }

    struct FreePixels {
        void operator()(Color* p) const { std::free(p); }
    };
    using Pixels = std::unique_ptr<Color[], FreePixels>;
    // Zero-allocated, so that a large picture starts as fresh pages of
    // zeros instead of being cleared first.
    static Pixels zero_pixels(int width, int height);
    // This bitmap := a copy of OTHER's pixels and size; `unwritten` rows at
    // the bottom of this bitmap's pixels were never written.
    void copy_pixels(const Bitmap& other, int unwritten);

    int m_width = 0;
    int m_height = 0;
    Pixels m_pixels;
    std::atomic<int> m_unwritten_rows{0};
    mutable std::atomic<std::uint64_t> m_mark{0}; // 0: written since the last write_mark()
    Canvas m_canvas;
    bool m_changed = false;
    std::function<void(const Rect&)> m_on_change;
};

inline Color Canvas::pixel(int x, int y) const {
    return m_bitmap->pixel(x, y);
}
inline void Canvas::set_pixel(int x, int y, Color c) {
    m_bitmap->set_pixel(x, y, c);
}

} // namespace vistel::ui
