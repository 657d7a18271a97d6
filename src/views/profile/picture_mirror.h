#pragma once
// The picture on screen is a copy of the raster, shown after every redraw.
// Most rows of a tall raster are the same in both between two redraws, so
// the copy is kept row by row: the mirror knows which rows may differ (drawn
// on the raster alone, or tinted on the picture) and copies only those. When
// the rows cannot be told apart (the raster was cleared or resized, or the
// picture changed size) the whole raster is copied, as a plain assignment.
//
// The rule that makes it sound: the picture is drawn on only by this unit,
// and every row drawn on one of the two bitmaps but not on the other is
// reported here.

#include <cstdint>
#include <vector>

#include "raster/bitmap.h"

namespace vistel {

class PictureMirror {
public:
    // Nothing is known of the two any more (the raster was cleared or
    // resized): the next sync copies all of it.
    void forget() { m_all = true; }
    // Row Y of one of the two was drawn on and not the other.
    void stale(int y);
    void stale_rows(int first, int end);

    // Whether a row drawn on both bitmaps alike stays the same in both: the
    // two have the same size and no full copy is due.
    bool mirrors(const ui::Bitmap& picture, const ui::Bitmap& raster) const {
        return !m_all && picture.width() == raster.width() && picture.height() == raster.height();
    }

    // PICTURE := RASTER, pixels and drawing state, and the picture is
    // marked changed, as an assignment leaves it.
    void sync(ui::Bitmap& picture, const ui::Bitmap& raster);

private:
    bool m_all = true;
    std::vector<uint8_t> m_stale; // one flag per row
    int m_first = 0;              // the stale flags lie in rows m_first..m_end - 1
    int m_end = 0;
};

} // namespace vistel
