#include "views/full/full_unit.h"

#include "views/full/full_view.h"

namespace vistel::fulla {

namespace {
FullaUnit& create_unit() {
    static FullaUnit the_unit;
    return the_unit;
}
} // namespace

FullaUnit& unit = create_unit();
FullView* Fullanalysis = nullptr;

void TRF() {
    ui::Bitmap& b = unit.MYBITMAP;
    ui::Canvas& c = b.canvas();
    c.set_brush_color(ui::kWhite);
    c.set_brush_style(ui::BrushStyle::Solid);
    b.set_size(kPictureSize, kPictureSize);
    // The pen is left as the canvas has it, black, so the rectangle leaves a
    // one-pixel black frame round the white picture; no point reaches it.
    c.rectangle(unit.MYRECT);
}

void reset_unit() {
    unit = FullaUnit{};
}

} // namespace vistel::fulla
