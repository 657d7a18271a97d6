#pragma once
// An image control: a control that shows its own picture, a Bitmap, drawn
// unscaled from its top-left corner. The views draw into the picture through
// its canvas (or copy a finished off-screen bitmap into it in one
// copy_rect) and then call refresh().
//
// Sizes: an auto-sized image control takes the size of its picture whenever
// the picture changes size. Otherwise, whenever the control changes size,
// the picture grows to cover it, keeping what it shows (it never shrinks
// then), so a fresh control has a picture of its own size; a size the code
// gives the picture stays until the control changes size again. Parts of the
// picture beyond the control are not shown.
//
// Canvas operations other than single pixels mark the part of the picture
// they drew changed, which schedules a repaint of that part; after drawing
// single pixels or rows call refresh() or picture().changed().
//
// Partial repaints: a view that changed only a part of its picture and knows
// which says so, and only that part is converted and put on screen:
//   draw the pixels of `band` ...;
//   image.picture().changed(band);  // a repaint of `band` when events run
//   image.refresh(band);            // or: repaint `band` now
// An Area (several rectangles, such as the tiles Canvas::copy_rect_changes
// reports) is repainted in one pass with refresh(area).
// Pixels changed outside the area named are not shown until a repaint that
// covers them (refresh() repaints everything). Changing the picture's size
// always repaints the whole control.

#include "raster/bitmap.h"
#include "toolkit/control.h"

#include <cstdint>
#include <functional>

namespace vistel::ui {

// One picture pixel 00BBGGRR as the control puts it on screen, Qt's 32-bit
// RGB 0xFFRRGGBB (the top byte of the picture's pixel is ignored): the same
// value as qRgb(red_of(c), green_of(c), blue_of(c)), written as plain shifts
// and masks so that a row of them compiles to vector code.
constexpr std::uint32_t screen_rgb32(Color c) {
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

// Converts `count` pixels of a picture row with screen_rgb32; the two rows
// must not overlap.
void convert_row_to_rgb32(const Color* from, std::uint32_t* to, int count);

class ImageControl : public Control {
public:
    explicit ImageControl(Container& parent);
    ~ImageControl() override;

    Bitmap& picture();
    Canvas& canvas() { return picture().canvas(); }

    // Repaints the control from its picture now.
    void refresh();
    // Repaints only `area` of the control now, in the picture's coordinates
    // (which are the control's); the part of it beyond the picture shows
    // the window's background. An empty area repaints nothing. Areas marked
    // changed and not yet shown are painted in the same pass.
    void refresh(const Rect& area);
    // Repaints the rectangles of `area` now, in one pass.
    void refresh(const Area& area);

    // A left click, with the pixel of the picture that was clicked.
    std::function<void(int x, int y)> on_click;

protected:
    void resized() override;

private:
    class Widget;
    void picture_changed(const Rect& area);
    // Grows the picture to a new size of the control, unless auto-sized.
    void fit_picture();

    Bitmap m_picture;
    Widget* m_image;
    QSize m_fitted{0, 0}; // the control size the picture was last fitted to
};

} // namespace vistel::ui
