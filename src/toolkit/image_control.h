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
// Canvas operations other than single pixels mark the picture changed,
// which schedules a repaint; after drawing single pixels call refresh() or
// picture().changed().

#include "toolkit/bitmap.h"
#include "toolkit/control.h"

#include <functional>

namespace vistel::ui {

class ImageControl : public Control {
public:
    explicit ImageControl(Container& parent);
    ~ImageControl() override;

    Bitmap& picture();
    Canvas& canvas() { return picture().canvas(); }

    // Repaints the control from its picture now.
    void refresh();

    // A left click, with the pixel of the picture that was clicked.
    std::function<void(int x, int y)> on_click;

protected:
    void resized() override { fit_picture(); }

private:
    class Widget;
    void picture_changed();
    // Grows the picture to a new size of the control, unless auto-sized.
    void fit_picture();

    Bitmap m_picture;
    Widget* m_image;
    QSize m_fitted{0, 0}; // the control size the picture was last fitted to
};

} // namespace vistel::ui
