// The profile lines of all viewing points: built from the sparse profiles
// of the point summaries, converted to colour indices and painted as one
// band per point; and the blue tint that follows the animation.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <memory>
#include <utility>

#include "files/geometry.h"
#include "store/store.h"
#include "support/frequency.h"
#include "support/number_text.h"
#include "support/parallel_policy.h"
#include "views/profile/band_rows.h"
#include "views/profile/convert_table.h"
#include "views/profile/point_file_text.h"
#include "views/profile/profile_display.h"
#include "views/profile/profile_tables.h"

namespace vistel {

namespace {

constexpr double kLn10 = 2.302585092994046;

// Rows of the index image the band rows may touch; rows outside it are
// neither read nor tinted.
bool in_index_image(int32_t y) {
    return TIMAG::contains(y);
}

float point_value(const THRRD& table, int32_t point) {
    return THRRD::contains(point) ? table[point] : 0.0f;
}

std::string point_polarization(int32_t point) {
    return store.POL.contains(point) ? store.POL[point] : std::string();
}

// The reset of one point: its line cleared (only the cells written before
// can be other than 0) and its values unset.
void reset_point(long i) {
    profile_tables::clear_line(i);
    store.DISTA[i] = -1.0f;
    store.ANGLE[i] = 0.0f;
    store.ELEVATION[i] = 0.0f;
    store.TOTALRCS[i] = 0.0f;
}

// Point i's distance, angles, total and profile line, of profile P at
// wavelength W; its line has just been cleared.
void build_point(int32_t i, int32_t p, int32_t w) {
    T_VECTOR sight{};
    VEC_SUB(store.VIEWING_POINT[i], store.AIMING_POINT[i], sight);
    store.DISTA[i] = VEC_LENGTH(sight);
    float azimuth = 0.0f;
    float elevation = 0.0f;
    FIND_ANGLES(store.DISTA[i], sight, azimuth, elevation);
    store.ANGLE[i] = static_cast<float>(static_cast<double>(azimuth) * ACONVERT);
    store.ELEVATION[i] = static_cast<float>(static_cast<double>(elevation) * ACONVERT);
    store.TOTALRCS[i] = store.SUMOFRGDATA[i][w];
    // The entry count and the cells come from the file: a count beyond the
    // profile's entries is cut there, and a cell outside the line is
    // skipped.
    // A count the loader did not place entries for (a store filled
    // otherwise) reads its missing entries as 0.
    const int32_t entries = std::clamp(store.NOHRRDATA[i][p][w], 0, MAX_HRR_NUMBERS);
    const auto cells = std::as_const(store.PTRPRODATA).run(i, p, w);
    const auto values = std::as_const(store.RCSPRODATA).run(i, p, w);
    if (cells.count >= entries && values.count >= entries) {
        profile_tables::write_line(i, cells.entries, values.entries, entries);
        return;
    }
    int32_t at[MAX_HRR_NUMBERS];
    float value[MAX_HRR_NUMBERS];
    for (int32_t k = 0; k < entries; ++k) {
        at[k] = store.PTRPRODATA.at(i, k + 1, p, w);
        value[k] = store.RCSPRODATA.at(i, k + 1, p, w);
    }
    profile_tables::write_line(i, at, value, entries);
}

// Asks for the cells of a span ahead of their use: each line is a short run
// in a page of its own, which the processor does not fetch ahead by itself.
template <class T> void prefetch_span(const T* cells, const CellSpan& span) {
    const auto* from = reinterpret_cast<const char*>(cells + span.first);
    const auto* to = reinterpret_cast<const char*>(cells + span.end);
    for (const char* p = from; p < to; p += 64)
        __builtin_prefetch(p);
}

} // namespace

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

void RESET_DATA() {
    for (long i = 1; i <= MAX_LINES; ++i)
        reset_point(i);
}

void ProfileDisplay::PROCMICFILES() {
    store.OPSTART = false;
    store.LINR = 0;
    store.NOOLDLINE = true;
    store.HFREQ = static_cast<float>(frequency_ghz(store.WAVE_LNGT[1]));
    const int32_t p = store.SELECTPRO;
    const int32_t w = store.FREQNR;
    const int32_t points = std::clamp(store.NUMBEROFFILES, 0, MAX_LINES);
    // RESET_DATA and the building of the lines in one pass: a line is
    // cleared right before its new cells are written, while it is in the
    // cache. Each point's values depend on its own entries only, so the
    // points are cut into runs built at the same time; each part also
    // resets a run of the points beyond the set, which hold nothing to
    // build.
    const int parts = profile_parts(points);
    run_in_parts(parts, [&](int part) {
        const RowRange built = part_rows(points, parts, part);
        for (int32_t i = built.first + 1; i <= built.last; ++i) {
            reset_point(i);
            if (store.ENDOFDATA[i] > 0)
                build_point(i, p, w);
        }
        const RowRange rest = part_rows(MAX_LINES - points, parts, part);
        for (int32_t i = points + rest.first + 1; i <= points + rest.last; ++i)
            reset_point(i);
    });
    // The point built last, as building them one by one leaves it.
    for (int32_t i = points; i >= 1; --i) {
        if (store.ENDOFDATA[i] > 0) {
            store.LINR = i;
            break;
        }
    }
    FIND_DISPLAY_DATA();
    UPDATE_SCREEN();
    FIND_IMAGE();
}

int ProfileDisplay::profile_parts(int32_t count) const {
    return m_split_parts > 0 ? m_split_parts : split_parts(SplitPass::ProfileRows, count);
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

const ConvertTable& ProfileDisplay::convert_table() {
    // CONVERT depends on the two scale settings alone.
    const uint32_t scale[2] = {std::bit_cast<uint32_t>(SCALE_FAKTOR),
                               std::bit_cast<uint32_t>(SCALE_AREA)};
    if (!m_convert || scale[0] != m_convert_scale[0] || scale[1] != m_convert_scale[1]) {
        m_convert = std::make_unique<ConvertTable>([this](float v) { return CONVERT(v); });
        m_convert_scale[0] = scale[0];
        m_convert_scale[1] = scale[1];
    }
    return *m_convert;
}

void ProfileDisplay::FIND_IMAGE() {
    // RESET_IMS and the conversion in one pass. Only the span of a line can
    // be other than 0, and 0 converts to index 0, so row j gets the
    // converted span of its line and 0 elsewhere. Rows are independent:
    // each part converts a run of the rows shown and clears a run of the
    // others.
    const int32_t n = std::max(lines_shown(), 0);
    const int32_t rows = std::min(n, MAX_LINES);
    const ConvertTable& convert = convert_table();
    const int parts = profile_parts(rows);
    run_in_parts(parts, [&](int part) {
        const RowRange shown = part_rows(rows, parts, part);
        for (int32_t j = shown.first; j < shown.last; ++j) {
            const int32_t point = m_first_line + j;
            if (j + 2 < shown.last)
                prefetch_span(store.HRRDATA[point + 2].data(),
                              profile_tables::line_span(point + 2));
            profile_tables::convert_line(j, point, convert);
        }
        const RowRange rest = part_rows(kMaxRasterRow + 1 - rows, parts, part);
        for (int32_t j = rows + rest.first; j < rows + rest.last; ++j)
            profile_tables::clear_row(j);
    });
    DISPLAY_IMAGE(n);
    SETDISTANCE();
}

namespace {

// The bands DISPLAY_IMAGE paints: band j covers raster rows TOP_LINE + j *
// rows_per_band on, cut at the picture's height and at the end of the
// index image; a band is painted only if it starts within the lines of the
// tables.
struct BandLayout {
    int32_t rows_per_band = 0;
    int32_t row_end = 0; // no band row at or below this row
    int32_t bands = 0;

    BandLayout(int32_t lines, int32_t per_band, int32_t height) : rows_per_band(per_band) {
        row_end = std::min(height, kMaxRasterRow + 1);
        const int32_t start_end = std::min(height, MAX_LINES + 1);
        if (lines <= 0 || per_band <= 0 || start_end <= TOP_LINE)
            return;
        const int64_t starts = (int64_t{start_end} - TOP_LINE + per_band - 1) / per_band;
        bands = static_cast<int32_t>(std::min<int64_t>(lines, starts));
    }

    int32_t top(int32_t band) const { return TOP_LINE + band * rows_per_band; }
    // One past the last row of the band.
    int32_t end(int32_t band) const {
        return static_cast<int32_t>(std::min<int64_t>(int64_t{top(band)} + rows_per_band, row_end));
    }
};

} // namespace

void ProfileDisplay::DISPLAY_IMAGE(int32_t NLINES) {
    show_point_fields(DISPLAY_NUMBER);
    m_face.set_text(ProfileField::Edit3, HPSRR(static_cast<double>(store.HFREQ), 6));
    // Edit5's handler reads the size back from the text, so the shift below
    // uses the range gate size as shown.
    m_face.set_text(ProfileField::Edit5, HPSRR(static_cast<double>(store.RANGEGATESIZE), 6));
    const int32_t shift = column_shift(OFFSETESIZE, store.RANGEGATESIZE);

    set_scale_limits();
    int32_t error = 0;
    // The scale rows reach the screen with the bands below: nothing runs in
    // between that could show the picture, so one copy of the raster does.
    draw_color_scale(error);
    draw_log_scale(static_cast<float>(LOWER_SCALE), static_cast<float>(UPPER_SCALE), error);

    const BandLayout layout(NLINES, DNUMBER_OF_LINES, m_face.picture_height());
    const BandRows bands(DPIXEL_FAKTOR, m_face.picture_width(), shift, BITMAP.width(),
                         DEV_BUF.LOOK_TABLE);
    const auto index_bytes = static_cast<std::size_t>(bands.index_end());
    const auto pixel_bytes = static_cast<std::size_t>(bands.pixel_end()) * sizeof(ui::Color);
    // Rows painted alike on the raster and on the picture need no copying
    // when the raster is shown.
    ui::Bitmap& picture = m_face.picture_bitmap();
    const bool mirrored = m_mirror.mirrors(picture, BITMAP);
    const int32_t raster_rows = BITMAP.height();
    // Each band's rows are its own: the bands are cut into runs painted at
    // the same time.
    if (layout.bands > 0)
        profile_tables::note_image_rows(layout.top(0), layout.end(layout.bands - 1));
    const int parts = profile_parts(layout.bands);
    run_in_parts(parts, [&](int part) {
        // Where the colours of a band go that lies below the raster.
        ui::Color off_raster[NO_OF_PIXELS];
        const RowRange run = part_rows(layout.bands, parts, part);
        for (int32_t j = run.first; j < run.last; ++j) {
            if (j + 2 < run.last)
                prefetch_span(store.OPDATA[j + 2].data(), profile_tables::row_span(j + 2));
            // The band's first row is made in place; its other rows copy it.
            const int32_t top = layout.top(j);
            uint8_t* indices = store.IMAGE[top].data();
            ui::Color* pixels = top < raster_rows ? BITMAP.row(top) : off_raster;
            bands.compose(store.OPDATA[j].data(), profile_tables::row_span(j), indices, pixels);
            const int32_t end = layout.end(j);
            for (int32_t y = top; y < end; ++y) {
                if (y > top)
                    std::memcpy(store.IMAGE[y].data(), indices, index_bytes);
                if (y >= raster_rows)
                    continue;
                if (y > top)
                    std::memcpy(BITMAP.row(y), pixels, pixel_bytes);
                if (mirrored)
                    std::memcpy(picture.row(y), pixels, pixel_bytes);
            }
        }
    });
    if (!mirrored && layout.bands > 0)
        m_mirror.stale_rows(TOP_LINE, std::min(layout.end(layout.bands - 1), raster_rows));
    BITMAP.changed();
    UPDATE_SCREEN();
}

void ProfileDisplay::show_point_fields(int32_t point) {
    m_face.set_status_text(point_file_text(point));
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

ui::Rect ProfileDisplay::paint_band(int32_t top, const ui::Color* colours) {
    ui::Bitmap& picture = m_face.picture_bitmap();
    const int32_t width = std::min(picture.width(), NO_OF_PIXELS);
    const auto bytes = static_cast<std::size_t>(width) * sizeof(ui::Color);
    for (int32_t y = top; y < top + DNUMBER_OF_LINES; ++y) {
        if (y < 0 || y >= picture.height())
            continue;
        std::memcpy(picture.row(y), colours, bytes);
        m_mirror.stale(y);
    }
    const int32_t first = std::max(top, 0);
    const int32_t end = std::min(top + DNUMBER_OF_LINES, picture.height());
    return first < end ? ui::Rect{0, first, width, end} : ui::Rect{};
}

ui::Rect ProfileDisplay::restore_band() {
    ui::Color colours[NO_OF_PIXELS];
    for (int32_t x = 0; x < NO_OF_PIXELS; ++x)
        colours[x] = static_cast<ui::Color>(DEV_BUF.LOOK_TABLE[OLD_LINE[x]]) & 0x00FFFFFF;
    return paint_band(band_top(DISPLAY_NUMBER), colours);
}

ui::Rect ProfileDisplay::tint_band() {
    const int32_t top = band_top(DISPLAY_NUMBER);
    if (in_index_image(top))
        std::memcpy(OLD_LINE.data(), store.IMAGE[top].data(), NO_OF_PIXELS);
    else
        std::memset(OLD_LINE.data(), 0, NO_OF_PIXELS);
    // The tint of each of the 256 colours, rather than of every column.
    ui::Color tinted[256];
    for (int v = 0; v < 256; ++v)
        tinted[v] = ADD_BLUE(static_cast<uint32_t>(DEV_BUF.LOOK_TABLE[v])) & 0x00FFFFFF;
    ui::Color colours[NO_OF_PIXELS];
    for (int32_t x = 0; x < NO_OF_PIXELS; ++x)
        colours[x] = tinted[OLD_LINE[x]];
    return paint_band(top, colours);
}

void ProfileDisplay::NYLINIE() {
    m_face.set_text(ProfileField::Edit7, HPSTR(store.SHOW_FIL, 6));
    // With a point to show, the new point's elevation replaces this text
    // below, before anything can show it; the field has no change handler.
    if (store.SHOW_FIL < 1)
        m_face.set_text(
            ProfileField::Edit8,
            HPSRR(static_cast<double>(point_value(store.ELEVATION, DISPLAY_NUMBER)), 6));
    m_face.set_text(ProfileField::Edit3, HPSRR(static_cast<double>(store.HFREQ), 6));
    // Only the two bands change; repainting just them keeps a frame of the
    // show from repainting the whole raster on screen.
    ui::Area bands;
    const auto add = [&bands](const ui::Rect& r) {
        if (!r.empty())
            bands.rects.push_back(r);
    };
    if (DISPLAY_NUMBER >= 1) {
        if (store.NOOLDLINE)
            store.NOOLDLINE = false;
        else
            add(restore_band());
    }
    if (store.SHOW_FIL >= 1) {
        DISPLAY_NUMBER = store.SHOW_FIL;
        add(tint_band());
        show_point_fields(DISPLAY_NUMBER);
    }
    for (const ui::Rect& r : bands.rects)
        m_face.picture_bitmap().changed(r);
    m_face.repaint_picture(bands);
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
