/*
 * Draws a random object once, then computes each viewing point on request. The constructor fills
 * scatterers, materials and wavelengths, and plan_geometry settles how many points there are and
 * how far apart. point() changes nothing in the model, so points can be asked for in any order. It
 * takes the setup from setup_for, works out each scatterer's RCS for that direction and receiver,
 * and derives the sums, the profiles and the image from those same values.
 */
#include "synth/synth_model.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <map>

#include "synth/synth_random.h"

namespace vistel::synth {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDistance = 1000.0;        // metres from the aiming point
constexpr double kRotationElevation = 10.0; // degrees
// The straight line passes the object at a fixed length, so that its
// elevations stay within a few degrees (and a few dozen elevation groups)
// however many points it has.
constexpr double kStraightLength = 1600.0;
constexpr double kImageWidth = 10.0; // metres covered by the hot-spot image
constexpr double kImageHeight = 6.0;
constexpr double kRangeGate = 0.25; // metres per profile cell
// The range profile picture shows profile cell 256 just left of its centre.
constexpr int32_t kCentreCell = 256;
constexpr double kMinDisplayRcs = 1.0e-4; // -40 dBsm
constexpr double kMaxDisplayDb = 30.0;
constexpr double kSidelobe = 0.22; // amplitude of a profile's neighbouring cells, about -13 dB

// Wavelengths in metres: about 10, 3, 4.8 and 35 GHz.
constexpr double kWavelengths[kMaxSynthWavelengths] = {0.03, 0.1, 0.0625, 0.008565};

using Complex = std::complex<double>;

Vec3 operator-(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Vec3 operator*(double s, Vec3 a) {
    return {s * a.x, s * a.y, s * a.z};
}
double dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double length(Vec3 a) {
    return std::sqrt(dot(a, a));
}
// A zero vector has no direction, so the x axis stands in and the result is never zero.
Vec3 unit(Vec3 a) {
    const double l = length(a);
    return l > 0.0 ? (1.0 / l) * a : Vec3{1.0, 0.0, 0.0};
}

double radians(double degrees) {
    return degrees * kPi / 180.0;
}

Vec3 direction(double azimuth_deg, double elevation_deg) {
    const double az = radians(azimuth_deg), el = radians(elevation_deg);
    return {std::cos(el) * std::cos(az), std::cos(el) * std::sin(az), std::sin(el)};
}

// The divisors of 360 that make whole rings, coarsest first.
constexpr int32_t kRingSteps[] = {180, 120, 90, 72, 60, 45, 40, 36, 30, 24, 20, 18,
                                  15,  12,  10, 9,  8,  6,  5,  4,  3,  2,  1};

const char* const kMaterialNames[] = {"aluminium hull", "painted steel deck",
                                      "radar absorbing coating", "glass windows",
                                      "carbon fibre mast"};

// The frame of a view: u points from the object to the radar, up and right
// span the image plane as the radar sees it.
struct ViewFrame {
    Vec3 u, up, right;
};

ViewFrame view_frame(Vec3 sight) {
    ViewFrame f;
    f.u = unit(sight);
    Vec3 z{0.0, 0.0, 1.0};
    // Within about 2.6 degrees of the vertical, hardly anything of z is left after removing its
    // part along u, so the x axis takes over. For a radar on +x, up is (0, 0, 1) and right (0, 1,
    // 0).
    if (std::fabs(dot(z, f.u)) > 0.999)
        z = {1.0, 0.0, 0.0};
    f.up = unit(z - dot(z, f.u) * f.u);
    f.right = cross(-1.0 * f.u, f.up);
    return f;
}

int32_t profile_cell(double offset) {
    const auto cell = kCentreCell + static_cast<int32_t>(std::lround(offset / kRangeGate));
    return std::clamp<int32_t>(cell, 1, 1024);
}

// Sparse profile: each scatterer fills its cell and, weaker, both neighbours;
// scatterers in the same cell add in phase.
std::vector<ProfileEntry> sparse_profile(const std::vector<std::pair<double, Complex>>& parts) {
    // Amplitudes add as complex numbers and are squared only at the end, so scatterers can also
    // cancel. One alone with amplitude 2 gives RCS 4 in its cell and 0.44 squared, 0.1936, in each
    // neighbour. The map yields the cells in ascending order, each once.
    std::map<int32_t, Complex> cells;
    for (const auto& [offset, amplitude] : parts) {
        const int32_t c = profile_cell(offset);
        cells[c] += amplitude;
        if (c > 1)
            cells[c - 1] += kSidelobe * amplitude;
        if (c < 1024)
            cells[c + 1] += kSidelobe * amplitude;
    }
    std::vector<ProfileEntry> entries;
    for (const auto& [cell, amplitude] : cells)
        entries.push_back({cell, std::norm(amplitude)});
    return entries;
}

double sum_of(const std::vector<ProfileEntry>& entries) {
    double s = 0.0;
    for (const auto& e : entries)
        s += e.rcs;
    return s;
}

// Colour index of an RCS on the image's dB scale: 1..253 above the lowest
// RCS shown, 0 (the background) below it. 254 and 255 mark spot centres.
uint8_t colour_index(double rcs) {
    if (rcs <= kMinDisplayRcs)
        return 0;
    const double db = 10.0 * std::log10(rcs);
    const double low = 10.0 * std::log10(kMinDisplayRcs);
    // The scale runs from -40 to 30 dB: an RCS of 1 is 0 dB, so t is 40/70 and the index 1 + 144 =
    // 145. Anything above 30 dB stays at 253, clear of the centre marks.
    const double t = (db - low) / (kMaxDisplayDb - low);
    return static_cast<uint8_t>(std::clamp(1.0 + std::round(t * 252.0), 1.0, 253.0));
}

} // namespace

std::string check_options(const SynthOptions& o) {
    if (o.points < 1 || o.points > kMaxSynthPoints)
        return "the number of points must be 1.." + std::to_string(kMaxSynthPoints);
    if (o.wavelengths < 1 || o.wavelengths > kMaxSynthWavelengths)
        return "the number of wavelengths must be 1.." + std::to_string(kMaxSynthWavelengths);
    if (o.block_type != 1 && o.block_type != 2)
        return "the block type must be 1 or 2";
    if (o.block_type == 1 && o.kind != SynthKind::Rotation)
        return "a type-1 block has no analysis type, so it can only hold a rotation";
    if (o.cols < 1 || o.cols > kMaxSynthCols || o.rows < 1 || o.rows > kMaxSynthRows)
        return "the image must be 1.." + std::to_string(kMaxSynthCols) + " columns by 1.." +
               std::to_string(kMaxSynthRows) + " rows";
    return {};
}

// Expects options that check_options accepts and does not call it; the wavelength count, for one,
// must not exceed the size of kWavelengths. The random values come from one generator in sequence,
// so adding, removing or moving a draw changes those after it.
SynthModel::SynthModel(const SynthOptions& options) : m_options(options) {
    SynthRandom rnd(options.seed);
    const int32_t count = rnd.between(4, 7);
    for (int32_t s = 0; s < count; ++s) {
        Scatterer sc;
        sc.position = {rnd.uniform(-3.0, 3.0), rnd.uniform(-2.0, 2.0), rnd.uniform(-1.2, 1.5)};
        // Every other scatterer is a plate that shines towards its normal.
        if (s % 2 == 1)
            sc.normal =
                unit({rnd.uniform(-1.0, 1.0), rnd.uniform(-1.0, 1.0), rnd.uniform(0.0, 0.6)});
        sc.rcs = std::pow(10.0, rnd.uniform(-1.5, 1.5));
        // Classes cycle through 2, 3, 4, 5; code that indexes by class subtracts 2. Plates are the
        // odd s, so they get classes 3 and 5, which have the smallest cross-polar shares.
        sc.reflection_class = 2 + s % 4;
        static constexpr double kCrossPolar[] = {0.6, 0.05, 0.3, 0.02};
        sc.cross_polar = kCrossPolar[sc.reflection_class - 2];
        m_scatterers.push_back(sc);
    }
    // Must not exceed the number of names in kMaterialNames, which k indexes.
    const int32_t rows = rnd.between(3, 5);
    for (int32_t k = 0; k < rows; ++k) {
        MaterialRow m;
        m.number = k + 1;
        m.new_number = k == 2 ? 7 : k + 1;
        m.reflection = std::round(rnd.uniform(0.2, 1.0) * 100.0) / 100.0;
        m.facets = rnd.between(10, 5000);
        m.roughness = std::round(rnd.uniform(0.0, 0.01) * 10000.0) / 10000.0;
        m.description = kMaterialNames[k];
        m_materials.push_back(m);
    }
    m_wavelengths.assign(kWavelengths, kWavelengths + options.wavelengths);
    plan_geometry();
}

void SynthModel::plan_geometry() {
    const int32_t n = m_options.points;
    switch (m_options.kind) {
    case SynthKind::Rotation:
        m_count = n;
        m_step = 360.0 / n;
        m_ring_size = n;
        break;
    case SynthKind::Straight:
        m_count = n;
        m_step = 1.0;
        m_ring_size = n;
        break;
    case SynthKind::Full:
        // Takes the coarsest step whose rings, from elevation 0 to below 90, hold n points. For n
        // = 50, step 30 holds 12 * 3 = 36 and step 24 holds 15 * 4 = 60, so 4 rings of 15 give 60
        // points. For n = 8125 the step is 1 and the limit cuts 23 rings to 22, or 7920 points.
        for (const int32_t s : kRingSteps) {
            const int32_t per_ring = 360 / s;
            const int32_t rings_max = (90 + s - 1) / s;
            if (per_ring * rings_max >= n || s == 1) {
                const int32_t rings =
                    std::min((n + per_ring - 1) / per_ring, kMaxSynthPoints / per_ring);
                m_step = s;
                m_ring_size = per_ring;
                m_count = std::max(rings, 1) * per_ring;
                break;
            }
        }
        break;
    }
}

double SynthModel::straight_spacing() const {
    return m_count > 1 ? kStraightLength / (m_count - 1) : 0.0;
}

// Points count from 1. A rotation of 36 points runs from 0 to 350 degrees, so the start is not
// repeated; five points on the line lie at x = -800, -400, 0, 400 and 800.
Vec3 SynthModel::viewing_point(int32_t i) const {
    switch (m_options.kind) {
    case SynthKind::Rotation:
        return kDistance * direction((i - 1) * m_step, kRotationElevation);
    case SynthKind::Straight:
        if (m_count == 1)
            return {0.0, -800.0, 120.0};
        return {-0.5 * kStraightLength + straight_spacing() * (i - 1), -800.0, 120.0};
    case SynthKind::Full: {
        // Azimuth runs fastest: with 15 points per ring, i = 17 gives ring 1 and k = 1.
        const int32_t ring = (i - 1) / m_ring_size, k = (i - 1) % m_ring_size;
        return kDistance * direction(k * m_step, ring * m_step);
    }
    }
    return {};
}

SetupSection SynthModel::setup_for(int32_t i) const {
    static const char* const kKindNames[] = {"rotation", "straight line", "full analysis"};
    SetupSection s;
    s.block_type = m_options.block_type;
    s.cad_file = "models\\synthetic_target.cad";
    s.working_dir = "work\\synthetic\\";
    // The names must follow the order of SynthKind, whose value is the index.
    s.project = std::string("synthetic ") + kKindNames[static_cast<int>(m_options.kind)];
    s.rotation_axis = {0.0, 0.0, 1.0};
    s.viewing_point = viewing_point(i);
    s.viewing_points = m_count;
    s.image_width = kImageWidth;
    s.image_height = kImageHeight;
    s.cols = m_options.cols;
    s.rows = m_options.rows;
    s.run_start = 1;
    s.run_end = m_count;
    s.actions = {false, true, true, false, false, true, false, false};
    switch (m_options.kind) {
    case SynthKind::Rotation:
        s.analysis = 0;
        s.full_resolution = m_step;
        break;
    case SynthKind::Straight:
        s.analysis = 1;
        s.inspect_angle = 90.0;
        s.full_resolution = m_step;
        s.straight_resolution = straight_spacing();
        s.straight_end = viewing_point(m_count);
        break;
    case SynthKind::Full:
        s.analysis = 3;
        s.full_resolution = m_step;
        s.full_start = 0.0;
        // The last ring's elevation: 60 points in rings of 15, 24 degrees apart, stop at 72.
        s.full_stop = (m_count / m_ring_size - 1) * m_step;
        break;
    }
    s.wavelengths = m_wavelengths;
    s.transmitter = {1.0, 0.0, 0.0, 0.0};
    s.first_receiver = {1.0, 0.0, 0.0, 0.0};
    s.second_receiver = {0.0, 0.0, 1.0, 0.0};
    s.min_display_rcs = kMinDisplayRcs;
    s.range_gate = kRangeGate;
    s.min_hrr = 1.0e-5;
    s.antenna_width = 0.5;
    s.antenna_height = 0.5;
    s.min_reflections = 1;
    s.max_reflections = 5;
    s.materials = m_materials;
    // Odd points take the first receiver (HH), even points the second (HV).
    s.receiver_selector = i % 2 == 1 ? 1.0 : 0.0;
    s.second_selector = s.receiver_selector;
    return s;
}

SynthPoint SynthModel::point(int32_t i) const {
    SynthPoint p;
    p.setup = setup_for(i);
    const bool crossed = p.setup.receiver_selector < 0.5;
    const ViewFrame f = view_frame(p.setup.viewing_point - p.setup.aiming_point);

    // RCS of each scatterer from this direction and with this receiver.
    std::vector<double> seen;
    for (const auto& sc : m_scatterers) {
        double lobe = 1.0;
        // Only plates have a non-zero normal. Face on the lobe is 1, at 45 degrees 0.1 + 0.9 *
        // 0.25 = 0.325. Negative cosines are cut to 0, because the even power would otherwise
        // light up the back as well.
        if (length(sc.normal) > 0.0)
            lobe = 0.1 + 0.9 * std::pow(std::max(0.0, dot(sc.normal, f.u)), 4.0);
        seen.push_back(sc.rcs * lobe * (crossed ? sc.cross_polar : 1.0));
    }

    for (const double lambda : m_wavelengths) {
        WavelengthSummary w;
        Complex all{}, by_class[4]{};
        std::vector<std::pair<double, Complex>> range_parts, height_parts;
        for (std::size_t s = 0; s < m_scatterers.size(); ++s) {
            const auto& sc = m_scatterers[s];
            const double range = -dot(sc.position, f.u);
            // The square root turns RCS into amplitude, and std::norm turns it back. Half a
            // wavelength more range is one full turn of phase. Two scatterers of RCS 1 give 4 in
            // phase and 0 in opposition, so the class values need not add up to the total.
            const Complex a = std::polar(std::sqrt(seen[s]), 4.0 * kPi * range / lambda);
            all += a;
            by_class[sc.reflection_class - 2] += a;
            range_parts.emplace_back(range, a);
            height_parts.emplace_back(dot(sc.position, f.up), a);
        }
        w.rcs[0] = std::norm(all);
        for (int c = 0; c < 4; ++c)
            w.rcs[c + 1] = std::norm(by_class[c]);
        w.range = sparse_profile(range_parts);
        w.range_sum = sum_of(w.range);
        w.range_total = w.rcs[0];
        w.height = sparse_profile(height_parts);
        w.height_sum = sum_of(w.height);
        w.height_total = w.rcs[0];
        p.summary.push_back(std::move(w));
    }

    HotspotImage& img = p.image;
    img.cols = m_options.cols;
    img.rows = m_options.rows;
    img.header = img.cols * img.rows;
    img.cells.assign(static_cast<std::size_t>(img.cols) * img.rows, 0);
    const double pixel_w = kImageWidth / img.cols, pixel_h = kImageHeight / img.rows;
    // 0.3 m measured in the larger pixel dimension: 64 by 48 cells are 0.156 by 0.125 m each,
    // which gives radius 2. At radius 0 only the centre is drawn.
    const int32_t radius = std::clamp<int32_t>(
        static_cast<int32_t>(std::lround(0.3 / std::max(pixel_w, pixel_h))), 0, 6);
    const auto strongest = std::max_element(seen.begin(), seen.end()) - seen.begin();
    for (std::size_t s = 0; s < m_scatterers.size(); ++s) {
        const Vec3 pos = m_scatterers[s].position;
        // A plain cast instead of floor would pull positions just outside the left or top edge
        // into column or row 0. Rows count downwards, hence the minus for up.
        const auto col =
            static_cast<int32_t>(std::floor(img.cols / 2.0 + dot(pos, f.right) / pixel_w));
        const auto row =
            static_cast<int32_t>(std::floor(img.rows / 2.0 - dot(pos, f.up) / pixel_h));
        for (int32_t dr = -radius; dr <= radius; ++dr)
            for (int32_t dc = -radius; dc <= radius; ++dc) {
                const int32_t r = row + dr, c = col + dc;
                if (r < 0 || r >= img.rows || c < 0 || c >= img.cols ||
                    dr * dr + dc * dc > radius * radius)
                    continue;
                uint8_t& cell = img.cells[static_cast<std::size_t>(r) * img.cols + c];
                // Centres are written over whatever is there; the halo spares cells of 254 and 255
                // and otherwise keeps the brighter index. Its RCS falls to a half at distance 1
                // and a sixteenth at distance 2.
                if (dr == 0 && dc == 0)
                    cell = static_cast<std::ptrdiff_t>(s) == strongest ? 255 : 254;
                else if (cell < 254)
                    cell = std::max(cell, colour_index(seen[s] * std::pow(0.5, dr * dr + dc * dc)));
            }
    }
    return p;
}

} // namespace vistel::synth
