// The profile lines of all viewing points: built from the sparse profiles
// of the point summaries, converted to colour indices and painted as one
// band per point; and the blue tint that follows the animation.

#include <algorithm>
#include <cmath>
#include <cstring>

#include "files/geometry.h"
#include "shell/store.h"
#include "support/frequency.h"
#include "support/number_text.h"
#include "views/profile/clear_if_written.h"
#include "views/profile/convert_table.h"
#include "views/profile/profile_display.h"

namespace vistel {

namespace {

constexpr double kLn10 = 2.302585092994046;

// Rows of the index image the band rows may touch; rows outside it are
// neither read nor tinted.
bool in_index_image(int32_t y) {
    return TIMAG::contains(y);
}

// Raster columns that show no profile column: the two mark lines, and
// columns whose shifted profile column lies outside the line.
constexpr int16_t kMarkSource = -2;
constexpr int16_t kNoSource = -1;

std::string point_file_name(int32_t point) {
    // A packed set may hold more points than there are file names.
    return store.IMAGE_FILES.contains(point) ? store.IMAGE_FILES[point] : std::string();
}

float point_value(const THRRD& table, int32_t point) {
    return THRRD::contains(point) ? table[point] : 0.0f;
}

std::string point_polarization(int32_t point) {
    return store.POL.contains(point) ? store.POL[point] : std::string();
}

// The nearest integer to a real that may lie beyond any column: shifts
// beyond the 1024 columns all show nothing, so they are held there before
// the conversion. Not-a-number gives 0.
int32_t column_shift(float offset, float gate) {
    if (!(gate > 0.0f))
        return 0;
    const float q = offset / gate;
    if (!(q == q))
        return 0;
    return static_cast<int32_t>(std::nearbyint(std::clamp(q, -4096.0f, 4096.0f)));
}

} // namespace

void RESET_DATA() {
    for (long i = 1; i <= MAX_LINES; ++i) {
        clear_if_written(store.HRRDATA[i].data(), sizeof(float) * NO_OF_PIXELS);
        store.DISTA[i] = -1.0f;
        store.ANGLE[i] = 0.0f;
        store.ELEVATION[i] = 0.0f;
        store.TOTALRCS[i] = 0.0f;
    }
}

void ProfileDisplay::PROCMICFILES() {
    store.OPSTART = false;
    RESET_DATA();
    store.LINR = 0;
    store.NOOLDLINE = true;
    store.HFREQ = static_cast<float>(FREQUENCY_GHZ(store.WAVE_LNGT[1]));
    const int32_t p = store.SELECTPRO;
    const int32_t w = store.FREQNR;
    const int32_t points = std::min(store.NUMBEROFFILES, MAX_LINES);
    for (int32_t i = 1; i <= points; ++i) {
        if (store.ENDOFDATA[i] <= 0)
            continue;
        store.LINR = i;
        T_VECTOR sight{};
        VEC_SUB(store.VIEWING_POINT[i], store.AIMING_POINT[i], sight);
        store.DISTA[i] = VEC_LENGTH(sight);
        float azimuth = 0.0f;
        float elevation = 0.0f;
        FIND_ANGLES(store.DISTA[i], sight, azimuth, elevation);
        store.ANGLE[i] = static_cast<float>(static_cast<double>(azimuth) * ACONVERT);
        store.ELEVATION[i] = static_cast<float>(static_cast<double>(elevation) * ACONVERT);
        store.TOTALRCS[i] = store.SUMOFRGDATA[i][w];
        // The entry count and the cells come from the file: a count beyond
        // the profile's entries is cut there, and a cell outside the line is
        // skipped.
        const int32_t entries = std::clamp(store.NOHRRDATA[i][p][w], 0, MAX_HRR_NUMBERS);
        for (int32_t k = 1; k <= entries; ++k) {
            const int32_t cell = store.PTRPRODATA[i][k][p][w];
            if (THHL::contains(cell))
                store.HRRDATA[i][cell] = store.RCSPRODATA[i][k][p][w];
        }
    }
    FIND_DISPLAY_DATA();
    UPDATE_SCREEN();
    FIND_IMAGE();
}

void ProfileDisplay::FIND_DISPLAY_DATA() {
    int32_t first = 1;
    while (first < MAX_LINES && !(store.TOTALRCS[first] > 0.0f))
        ++first;
    int32_t last = MAX_LINES;
    while (last > 1 && !(store.TOTALRCS[last] > 0.0f))
        --last;
    m_first_line = first;
    m_last_line = last;
    // Without any line of data the two searches cross; the picture then
    // holds the scale rows only, rather than a negative height.
    if (!(store.TOTALRCS[first] > 0.0f))
        m_last_line = m_first_line - 1;
    SETIMAGE(m_last_line - m_first_line);
}

uint8_t ProfileDisplay::CONVERT(float RCS) const {
    if (!(RCS > 0.0f))
        return 0;
    const double d = 10.0 * std::log(static_cast<double>(RCS)) / kLn10;
    if (d > static_cast<double>(SCALE_AREA))
        return VMAXMARK;
    if (d < static_cast<double>(SCALE_FAKTOR))
        return 0;
    // The difference of the two settings is a 32-bit real. With the start of
    // the scale equal to its end only a value of exactly that level gets
    // here, as 0 / 0: it takes index 0, as does anything not a number.
    const float range = SCALE_AREA - SCALE_FAKTOR;
    // rint rounds as nearbyint does (ties to even) without saving the
    // floating-point environment, which matters once per profile column.
    const double t =
        std::rint((d - static_cast<double>(SCALE_FAKTOR)) * 220.0 / static_cast<double>(range));
    if (!(t > 0.0))
        return 0;
    return t > 220.0 ? uint8_t{VMAXMARK} : static_cast<uint8_t>(t);
}

void ProfileDisplay::FIND_IMAGE() {
    RESET_IMS();
    const int32_t n = std::max(lines_shown(), 0);
    const ConvertTable convert([this](float v) { return CONVERT(v); });
    for (int32_t j = 0; j < n && j < MAX_LINES; ++j) {
        const float* line = store.HRRDATA[m_first_line + j].data();
        uint8_t* out = store.OPDATA[j].data();
        for (int32_t c = 0; c < NO_OF_PIXELS; ++c)
            out[c] = convert(line[c]);
    }
    DISPLAY_IMAGE(n);
    SETDISTANCE();
}

// Which profile column each raster column of a line shows: the left half
// from the centre outward, DPIXEL_FAKTOR pixels per profile column, then the
// right half; the same for every line, so it is worked out once per redraw.
// Raster columns 0..right_end - 1 are set.
void ProfileDisplay::column_sources(int32_t shift, int16_t* source, int32_t& right_end) const {
    const int32_t p = DPIXEL_FAKTOR;
    const int32_t width = m_face.picture_width();
    auto source_of = [shift](int32_t x, int32_t q, int32_t top) -> int16_t {
        if (x == MARK1 || x == MARK3)
            return kMarkSource;
        const int32_t column = q + shift;
        return column >= 0 && column <= top ? static_cast<int16_t>(column) : kNoSource;
    };
    int32_t x = 255;
    for (int32_t q = 255; x >= 0 && q >= 0; --q)
        for (int32_t r = 0; r < p && x >= 0; ++r, --x)
            source[x] = source_of(x, q, NO_OF_PIXELS - 2);
    x = 256;
    for (int32_t q = 256; x < width && q < width; ++q)
        for (int32_t r = 0; r < p && x < NO_OF_PIXELS; ++r, ++x)
            source[x] = source_of(x, q, NO_OF_PIXELS - 1);
    right_end = std::max(x, 256);
}

void ProfileDisplay::DISPLAY_IMAGE(int32_t NLINES) {
    show_point_fields(DISPLAY_NUMBER);
    m_face.set_text(ProfileField::Edit3, HPSRR(static_cast<double>(store.HFREQ), 6));
    // Edit5's handler reads the size back from the text, so the shift below
    // uses the range gate size as shown.
    m_face.set_text(ProfileField::Edit5, HPSRR(static_cast<double>(store.RANGEGATESIZE), 6));
    const int32_t shift = column_shift(OFFSETESIZE, store.RANGEGATESIZE);

    SET_SCALE_LIMITS();
    int32_t error = 0;
    // The scale rows reach the screen with the bands below: nothing runs in
    // between that could show the picture, so one copy of the raster does.
    draw_color_scale(error);
    draw_log_scale(static_cast<float>(LOWER_SCALE), static_cast<float>(UPPER_SCALE), error);

    const int32_t height = m_face.picture_height();
    const int32_t shown = std::min(BITMAP.width(), NO_OF_PIXELS);
    int16_t source[NO_OF_PIXELS] = {};
    int32_t right_end = 0;
    column_sources(shift, source, right_end);
    uint8_t indices[NO_OF_PIXELS] = {};
    int32_t y = TOP_LINE;
    for (int32_t j = 0; j < NLINES && y < height && y <= MAX_LINES; ++j) {
        const uint8_t* data = store.OPDATA[j].data();
        for (int32_t x = 0; x < right_end; ++x) {
            const int16_t from = source[x];
            indices[x] = from >= 0 ? data[from] : from == kMarkSource ? MARK_INDEX : uint8_t{0};
        }
        for (int32_t r = 0; r < DNUMBER_OF_LINES && y < height && in_index_image(y); ++r, ++y) {
            std::memcpy(store.IMAGE[y].data(), indices, static_cast<std::size_t>(right_end));
            if (y >= BITMAP.height())
                continue;
            ui::Color* pixels = BITMAP.row(y);
            for (int32_t x = 0; x < std::min(shown, right_end); ++x)
                pixels[x] = static_cast<ui::Color>(DEV_BUF.LOOK_TABLE[indices[x]]);
        }
    }
    BITMAP.changed();
    UPDATE_SCREEN();
}

void ProfileDisplay::show_point_fields(int32_t point) {
    m_face.set_status_text("File: " + point_file_name(point));
    m_face.set_text(ProfileField::Edit1,
                    HPSRR(static_cast<double>(point_value(store.TOTALRCS, point)), 6));
    m_face.set_text(ProfileField::Edit8,
                    HPSRR(static_cast<double>(point_value(store.ELEVATION, point)), 6));
    m_face.set_text(ProfileField::Edit13,
                    HPSRR(static_cast<double>(point_value(store.ANGLE, point)), 6));
    m_face.set_text(ProfileField::Edit4, point_polarization(point));
}

int32_t ProfileDisplay::band_top(int32_t point) const {
    return TOP_LINE + DNUMBER_OF_LINES * (point - m_first_line);
}

void ProfileDisplay::restore_band() {
    ui::Bitmap& picture = m_face.picture_bitmap();
    const int32_t top = band_top(DISPLAY_NUMBER);
    for (int32_t y = top; y < top + DNUMBER_OF_LINES; ++y)
        for (int32_t x = 0; x < NO_OF_PIXELS; ++x)
            picture.set_pixel(x, y, static_cast<ui::Color>(DEV_BUF.LOOK_TABLE[OLD_LINE[x]]));
}

void ProfileDisplay::tint_band() {
    ui::Bitmap& picture = m_face.picture_bitmap();
    const int32_t top = band_top(DISPLAY_NUMBER);
    if (in_index_image(top))
        std::memcpy(OLD_LINE.data(), store.IMAGE[top].data(), NO_OF_PIXELS);
    else
        std::memset(OLD_LINE.data(), 0, NO_OF_PIXELS);
    for (int32_t y = top; y < top + DNUMBER_OF_LINES; ++y)
        for (int32_t x = 0; x < NO_OF_PIXELS; ++x)
            picture.set_pixel(x, y,
                              ADD_BLUE(static_cast<uint32_t>(DEV_BUF.LOOK_TABLE[OLD_LINE[x]])));
}

void ProfileDisplay::NYLINIE() {
    m_face.set_text(ProfileField::Edit7, HPSTR(store.SHOW_FIL, 6));
    m_face.set_text(ProfileField::Edit8,
                    HPSRR(static_cast<double>(point_value(store.ELEVATION, DISPLAY_NUMBER)), 6));
    m_face.set_text(ProfileField::Edit3, HPSRR(static_cast<double>(store.HFREQ), 6));
    if (DISPLAY_NUMBER >= 1) {
        if (store.NOOLDLINE)
            store.NOOLDLINE = false;
        else
            restore_band();
    }
    if (store.SHOW_FIL >= 1) {
        DISPLAY_NUMBER = store.SHOW_FIL;
        tint_band();
        show_point_fields(DISPLAY_NUMBER);
    }
    m_face.picture_bitmap().changed();
    m_face.repaint_picture();
    SETDISTANCE();
}

void ProfileDisplay::STARTOVER() {
    if (store.OPSTART)
        return;
    FIND_DISPLAY_DATA();
    UPDATE_SCREEN();
    FIND_IMAGE();
    store.NOOLDLINE = true;
}

} // namespace vistel
