#pragma once
// State of the full analysis unit that lives as long as the program: the
// off-screen picture and the part of it that is shown, the unit's own
// colour table and the scale setting.

#include <cstdint>

#include "raster/bitmap.h"
#include "raster/colour_table.h"
#include "store/store_types.h"

namespace vistel::fulla {

// The picture is 606 x 606 pixels around the centre (303, 303); 90 degrees
// of elevation span the 303 pixels from the centre to the rim.
inline constexpr int kPictureSize = 606;
inline constexpr int kCentre = 303;

// Red, green and blue channel tables, in the order the colour table takes
// them.
struct LOOKUP_TABLE_TYPE {
    TABLE_TYPE TABLE_1;
    TABLE_TYPE TABLE_2;
    TABLE_TYPE TABLE_3;
};

struct FullaUnit {
    // The picture; TRF creates it, white, and it is never cleared after that.
    ui::Bitmap MYBITMAP;
    // The rectangle copied from MYBITMAP into the window's picture.
    ui::Rect MYRECT{0, 0, kPictureSize, kPictureSize};
    // Take the scale ends from the data ("Use default limits").
    bool USEDEFAULTLIMITS = false;
    LOOKUP_TABLE_TYPE LOOK_UP_TABLE{};
    DEVICE_BUFFER_TYPE DEV_BUF{};
    // Status of the last colour table set-up; always 0.
    int32_t ERROR = 0;
};

// The one full analysis unit of the process.
extern FullaUnit& unit;

// Creates MYBITMAP: 606 x 606, one rectangle over all of it with a solid
// white brush and the black pen.
void TRF();

// The unit as at program start, before TRF: for tests and the
// command-line tool.
void reset_unit();

} // namespace vistel::fulla
