// The drawing layer under the range profile picture: the raster, the work
// buffer in which scale rows and label text are composed, the rectangle
// writer that remembers every pixel's colour index in IMAGE, the colour
// scale bar with its labels and the range labels.

#include <algorithm>
#include <cmath>
#include <cstring>

#include "raster/ui_seam.h"
#include "store/store.h"
#include "views/profile/profile_display.h"
#include "views/profile/profile_tables.h"
#include "views/profile/scale_labels.h"

namespace vistel {

namespace {

constexpr double kLn10 = 2.302585092994046;

std::string spaces(std::size_t n) {
    return std::string(n, ' ');
}

} // namespace

uint32_t ADD_BLUE(uint32_t colour) {
    const uint32_t low = colour % 65536;
    const uint32_t red = low & 0xFF;
    const uint32_t green = low >> 8;
    return (green / 2) * 256 + 255u * 65536 + red / 2;
}

void RESET_IM() {
    profile_tables::clear_image_rows(0, MAX_LINES);
}

void RESET_IMS() {
    // Rows past MAX_LINES are never written.
    for (long y = 0; y <= MAX_LINES; ++y)
        profile_tables::clear_row(y);
}

ProfileDisplay::ProfileDisplay(ProfileFace& face) : m_face(face) {}

void ProfileDisplay::set_scale_limits() {
    LOWER_SCALE = std::exp(static_cast<double>(SCALE_FAKTOR) * kLn10 / 10.0);
    UPPER_SCALE = std::exp(static_cast<double>(SCALE_AREA) * kLn10 / 10.0);
}

void ProfileDisplay::INITIALIZE(int32_t& ERROR) {
    ERROR = 0;
    INIT_DISPLAY(ERROR);
    set_scale_limits();
}

void ProfileDisplay::INIT_DISPLAY(int32_t& ERROR) {
    if (ERROR != 0)
        return;
    SETUP_LOOKUP(DEV_BUF, REED_LOOK_UP_TABLE, GREEN_LOOK_UP_TABLE, BLUE_LOOK_UP_TABLE,
                 MAX_LOOKUP_TABLE, ERROR);
    CLEAR_DEVICE(ERROR);
    COLOR_SCALE(ERROR);
}

void ProfileDisplay::CLEAR_DEVICE(int32_t& ERROR) {
    ERROR = 0;
    BITMAP.set_size(m_face.picture_width(), m_face.picture_height());
    m_mirror.forget();
    ui::Canvas& canvas = BITMAP.canvas();
    canvas.set_brush_color(ui::kBlack);
    canvas.set_brush_style(ui::BrushStyle::Solid);
    canvas.fill_rect({0, 0, BITMAP.width(), BITMAP.height()});
    RESET_IM();
    RESET_IMS();
}

void ProfileDisplay::CLEAR_WRK_BUF() {
    std::fill(WRK_BUF.data(), WRK_BUF.data() + DATA_BUFFER_TYPE::count, uint16_t{0});
}

void ProfileDisplay::DISPLAY_RECTANGLE(int32_t STARTX, int32_t STARTY, int32_t WIDTH,
                                       int32_t HEIGHT, int32_t& ERROR) {
    ERROR = 0;
    for (int32_t y = STARTY; y < STARTY + HEIGHT; ++y) {
        if (!TIMAG::contains(y))
            continue;
        // Word r * WIDTH + c + 1 of the work buffer goes to column STARTX + c;
        // columns off the line and words off the buffer are left out.
        const long base = long{y - STARTY} * WIDTH - STARTX + 1;
        const long from = std::max({long{STARTX}, 0L, 1 - base});
        const long words = static_cast<long>(DATA_BUFFER_TYPE::count);
        const long to = std::min({long{STARTX} + WIDTH, long{NO_OF_PIXELS}, words + 1 - base});
        if (from >= to)
            continue;
        profile_tables::note_image_rows(y, y + 1);
        uint8_t* indices = store.IMAGE[y].data();
        for (long x = from; x < to; ++x)
            indices[x] = static_cast<uint8_t>(WRK_BUF[base + x]);
        if (y >= BITMAP.height())
            continue;
        ui::Color* pixels = BITMAP.row(y);
        const long coloured = std::min(to, long{BITMAP.width()});
        for (long x = from; x < coloured; ++x)
            pixels[x] = static_cast<ui::Color>(DEV_BUF.LOOK_TABLE[indices[x]]);
        m_mirror.stale(y);
    }
    BITMAP.changed();
}

void ProfileDisplay::COLOR_SCALE(int32_t& ERROR) {
    draw_color_scale(ERROR);
    UPDATE_SCREEN();
}

void ProfileDisplay::draw_color_scale(int32_t& ERROR) {
    CLEAR_WRK_BUF();
    for (int32_t r = 0; r < kWorkRows; ++r)
        for (int32_t j = 0; j < kWorkColumns; ++j) {
            int32_t i = j / 2;
            if (i == VMARK1 || i == VMARK2 || i == VMARK3 || i > VMAXMARK)
                i = 0;
            WRK_BUF[r * kWorkColumns + j + 1] = static_cast<uint16_t>(i);
        }
    DISPLAY_RECTANGLE(0, 1, kWorkColumns, kWorkRows, ERROR);
}

void ProfileDisplay::WRITE_LOG_SCALE(float MIN_VALUE, float MAX_VALUE, int32_t& ERROR) {
    draw_log_scale(MIN_VALUE, MAX_VALUE, ERROR);
    UPDATE_SCREEN();
}

void ProfileDisplay::draw_log_scale(float MIN_VALUE, float MAX_VALUE, int32_t& ERROR) {
    BTEKST = SHT_NO_IN(LOCONVERT(VMARK1, MIN_VALUE, MAX_VALUE)) + spaces(11) +
             SHT_NO_IN(LOCONVERT(VMARK2, MIN_VALUE, MAX_VALUE)) + spaces(21) +
             SHT_NO_IN(LOCONVERT(VMARK3, MIN_VALUE, MAX_VALUE));
    CLEAR_WRK_BUF();
    PUT_LILLE_TAL();
    DISPLAY_RECTANGLE(0, 18, kWorkColumns, kWorkRows, ERROR);
}

void ProfileDisplay::PUT_LILLE_TAL() {
    int32_t p = 0;
    for (const char ch : BTEKST) {
        // A text longer than a row (128 characters) would run into the next
        // row and past the buffer; what does not fit is not drawn.
        if (p + 8 > kWorkColumns)
            break;
        const int32_t g = digit_glyph_number(ch);
        if (g >= 0) {
            const T_RLILLE& glyph = CIMA.LILLE[g];
            for (int32_t r = 0; r < 8; ++r)
                for (int32_t c = 1; c <= 8; ++c)
                    WRK_BUF[r * kWorkColumns + p + c] = glyph.L[r * 8 + c];
        }
        p += 8;
    }
}

void ProfileDisplay::SETDISTANCE() {
    const RangeWindow window = range_window(store.SHOW_FIL);
    int32_t error = 0;
    WRITE_DISTA(window.lowest, window.highest, error);
}

RangeWindow ProfileDisplay::range_window(int32_t point) const {
    // A range gate size of 0 or less (or not a number) would turn the range
    // window inside out or collapse it through a division; it spans nothing
    // then, and all three labels show the centre distance.
    const double gate = static_cast<double>(store.RANGEGATESIZE);
    const double pixel = gate > 0.0 && DPIXEL_FAKTOR >= 1 ? gate / DPIXEL_FAKTOR : 0.0;
    const auto half = static_cast<float>(256.0 * pixel);
    float lowest = 0.0f;
    float highest = 0.0f;
    if (store.SELECTPRO == 2) {
        lowest = OFFSETESIZE - half;
        highest = lowest + 2.0f * half;
    } else {
        const double distance =
            THRRD::contains(point) ? static_cast<double>(store.DISTA[point]) : 0.0;
        const double centre = distance + static_cast<double>(OFFSETESIZE);
        lowest = static_cast<float>(centre - static_cast<double>(half));
        highest = static_cast<float>(centre + static_cast<double>(half));
    }
    return {lowest, highest};
}

void ProfileDisplay::WRITE_DISTA(float MIN_VALUE, float MAX_VALUE, int32_t& ERROR) {
    SETUP_DISTANCE(MARK_AFSTAND(MARK1, MIN_VALUE, MAX_VALUE),
                   MARK_AFSTAND(MARK2, MIN_VALUE, MAX_VALUE),
                   MARK_AFSTAND(MARK3, MIN_VALUE, MAX_VALUE), ERROR);
}

void ProfileDisplay::SETUP_DISTANCE(float DIST1, float DIST2, float DIST3, int32_t& ERROR) {
    ERROR = 0;
    BTEKST = spaces(4) + WRANGE(DIST1) + spaces(11) + WRANGE(DIST2) + spaces(11) + WRANGE(DIST3);
    m_face.set_text(ProfileField::Edit2, BTEKST);
    CLEAR_WRK_BUF();
}

void ProfileDisplay::SETIMAGE(int32_t NLIN) {
    const int32_t height = (NLIN + 1) * DNUMBER_OF_LINES + TOP_LINE;
    const int32_t before = BITMAP.height();
    BITMAP.set_height(height);
    if (BITMAP.height() != before)
        m_mirror.forget();
    m_face.set_picture_height(height);
    BITMAP.changed();
    m_face.repaint_picture();
    ui::seam().process_events();
}

void ProfileDisplay::UPDATE_SCREEN() {
    m_mirror.sync(m_face.picture_bitmap(), BITMAP);
    m_face.raster_shown(BITMAP.width(), BITMAP.height());
}

} // namespace vistel
