#include "views/full/full_picture.h"

#include <cmath>
#include <cstring>

#include "raster/ui_seam.h"
#include "store/store.h"
#include "views/full/full_colour.h"
#include "views/full/full_scale.h"
#include "views/full/full_unit.h"

namespace vistel::fulla {

namespace {

// No pixel of the pick map 0 .. 640 lies further than this from the centre
// (303, 303): the corner (640, 640) is 476.6 pixels away.
constexpr float kReach = 480.0f;
constexpr int64_t kMaxSubsteps = 1LL << 40;

// The angle in degrees that one pixel subtends at radius r > 0. The arc
// tangent is taken in 64 bits and kept as a 32-bit real.
float pixel_angle(float r) {
    return static_cast<float>(std::atan(1.0 / static_cast<double>(r)) * ACONVERT);
}

// Point i takes pixel centre + (dx, dy) when no point owns it yet. A pixel
// outside the pick map is skipped: a coarse resolution puts the radius of
// points near +-90 degrees far past the centre.
void claim_pixel(int32_t i, ui::Color c, double dx, double dy) {
    const double fx = std::nearbyint(dx);
    const double fy = std::nearbyint(dy);
    constexpr double low = -kCentre;
    constexpr double high = MAXFULLIMAGEPIX - kCentre;
    if (!(fx >= low && fx <= high && fy >= low && fy <= high))
        return;
    const int x = kCentre + static_cast<int>(fx);
    const int y = kCentre + static_cast<int>(fy);
    uint16_t& owner = store.FULLIMAGE[x][y];
    if (owner != 0)
        return;
    owner = static_cast<uint16_t>(i);
    store.XPOSI[i] = static_cast<uint16_t>(x);
    store.YPOSI[i] = static_cast<uint16_t>(y);
    unit.MYBITMAP.set_pixel(x, y, c);
}

// One sub-step: angle steps j = 0, 1, ... while j s / 100 <= a, at
// ANGLE[i] - (s / 100) j (j + 1) / 2, since the angle drops by the running
// offset each time.
void paint_arc(int32_t i, ui::Color c, float r, float s, float a) {
    const float step = s / 100.0f;
    float theta = store.ANGLE[i];
    for (float t = 0.0f; t <= a; t = t + step) {
        theta = theta - t;
        // The angle stays a 32-bit real; the turn to radians and the
        // trigonometry are in 64 bits.
        const double phi = -static_cast<double>(theta - 0.75f * s) / ACONVERT;
        const double radius = static_cast<double>(r);
        claim_pixel(i, c, radius * std::cos(phi), radius * std::sin(phi));
    }
}

// Sub-steps whose radius is below -kReach paint nothing and leave the pixel
// angle alone (it changes at positive radii only), and radii grow with k:
// starting behind them changes no pixel, and keeps a nonsensical resolution
// in a file from running for ages.
int64_t first_reaching_substep(float elevation, float p, int64_t m) {
    const double estimate =
        4.0 * (static_cast<double>(p) - (90.0 - std::fabs(static_cast<double>(elevation))) -
               static_cast<double>(kReach) * 90.0 / 303.0);
    if (!(estimate <= static_cast<double>(m)))
        return m + 1;
    int64_t k = estimate > 2.0 ? static_cast<int64_t>(estimate) - 2 : 0;
    while (k > 0 && substep_radius(elevation, k - 1, p) >= -kReach)
        --k;
    while (k <= m && substep_radius(elevation, k, p) < -kReach)
        ++k;
    return k;
}

void paint_point(int32_t i, ui::Color c, float p, int64_t m) {
    const float a = 32.5f / static_cast<float>(NUMBEROFCIRKELPOINTS(i));
    const float elevation = store.ELEVATION[i];
    float s = 1.0f;
    for (int64_t k = first_reaching_substep(elevation, p, m); k <= m; ++k) {
        const float r = substep_radius(elevation, k, p);
        if (r > 0.0f)
            s = pixel_angle(r);
        if (r > kReach)
            break;
        if (!(r >= -kReach))
            continue; // not a number: damaged geometry
        paint_arc(i, c, r, s, a);
    }
}

ui::Color colour_of(int32_t i, DataType type) {
    const double rcs =
        type == DataType::PolarPlotData ? store.TOTALRCS[i] : store.SUMOFRGDATA[i][store.FREQNR];
    return static_cast<ui::Color>(unit.DEV_BUF.LOOK_TABLE[CONVERT(rcs)]);
}

} // namespace

float radial_cell(float resolution) {
    return 303.0f * resolution / 90.0f;
}

int64_t radial_substeps(float p) {
    const float m = std::nearbyint(p);
    if (!(m >= -1.0f))
        return -1;
    if (m >= static_cast<float>(kMaxSubsteps))
        return kMaxSubsteps;
    return static_cast<int64_t>(m);
}

float substep_radius(float ELEVATION, int64_t k, float p) {
    return ((90.0f - std::fabs(ELEVATION)) + 0.25f * static_cast<float>(k) - p) * 303.0f / 90.0f;
}

int32_t NUMBEROFCIRKELPOINTS(int32_t FILNR) {
    if (FILNR <= 0)
        return 0;
    const int32_t g = store.ELEVATIONGROUPNUMBERS[FILNR];
    return store.MAX_ELEVATION[g] - store.MIN_ELEVATION[g] + 1;
}

void clear_pick_map() {
    std::memset(static_cast<void*>(store.FULLIMAGE.data()), 0, sizeof store.FULLIMAGE);
}

void IMAGEDEVICE(FullView& FULL) {
    FULL.picture_canvas().copy_rect(unit.MYRECT, unit.MYBITMAP.canvas(), unit.MYRECT);
    FULL.refresh_picture();
}

void SETFULLPICTURE(FullView& FULL) {
    const float p = radial_cell(store.FULL_RESOLUTION);
    const int64_t m = radial_substeps(p);
    if (!(store.RUNEVALUATION > 0 && store.FILES_READ))
        return;
    clear_pick_map();
    if (unit.USEDEFAULTLIMITS)
        take_default_limits();
    write_scale_edits(FULL);
    load_colour_table();
    ui::seam().process_events();

    const DataType type = FULL.data_type();
    for (int32_t i = 1; i <= store.NUMBEROFFILES; ++i)
        paint_point(i, colour_of(i, type), p, m);
    unit.MYBITMAP.changed();

    IMAGEDEVICE(FULL);
    store.FULLIMAGEDONE = true;
    ui::seam().process_events();
}

} // namespace vistel::fulla
