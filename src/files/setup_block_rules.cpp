/*
 * Judges single items while a setup block is read, and derives the point's values once the block
 * is complete. A check returns an empty status on success; an error makes the reader stop the
 * block. The block type, RCS extremes and open elevation group carry over in the store from point
 * to point, so point 1 must come first and the rest in rising order.
 */
#include "files/setup_block_rules.h"

#include <string>

#include "files/geometry.h"
#include "files/load_error.h"
#include "store/store.h"

namespace vistel {

bool flag_of_text(const std::string& text) {
    return !text.empty() && text[0] == 'Y';
}

bool marks_old_show_data(float marker) {
    // 0.001 narrowed to 32 bits lies just above 0.001, so a marker written as 0.001 still
    // announces a selector.
    return static_cast<double>(marker) <= 0.001;
}

bool selects_first_receiver(float selector) {
    // Narrowed to 32 bits, 0.9 lies just below 0.9 and 1.1 just above 1.1,
    // so neither selects the first receiver.
    const auto wide = static_cast<double>(selector);
    return 0.9 < wide && wide < 1.1;
}

LoadStatus accept_block_type(int32_t block_type) {
    // 0 stands for no type fixed yet.
    if (store.MICTYPE == 0)
        store.MICTYPE = block_type;
    else if (block_type != store.MICTYPE)
        return load_fatal(
            "Exiting the Vistel application, can not mix different types of micro files.");
    return std::nullopt;
}

LoadStatus require_within(int32_t value, int32_t lo, int32_t hi, const char* what) {
    if (value < lo)
        return load_limit(std::string(what) + " " + std::to_string(value) + ", at least " +
                          std::to_string(lo));
    if (value > hi)
        return load_limit(std::string(what) + " " + std::to_string(value) + ", at most " +
                          std::to_string(hi));
    return std::nullopt;
}

LoadStatus require_material_count(int32_t count) {
    // Only the upper bound matters here: a count of 0 or less passes, and the walk then reads no
    // materials.
    if (count > MAXDIFFERENTMATERIALNUMB)
        return load_fatal("Exiting the Vistel application, can not handle so many different "
                          "materialnumbers.");
    return std::nullopt;
}

void update_rcs_extremes(int32_t I, int32_t W) {
    const float value = store.SUMOFRGDATA[I][W];
    if (I == 1) {
        store.MIN_VAL[W] = value;
        store.MAX_VAL[W] = value;
    } else if (value < store.MIN_VAL[W]) {
        store.MIN_VAL[W] = value;
    } else if (value > store.MAX_VAL[W]) {
        store.MAX_VAL[W] = value;
    }
}

void derive_point_geometry(int32_t I) {
    T_VECTOR melle;
    VEC_SUB(store.VIEWING_POINT[I], store.AIMING_POINT[I], melle);
    store.DISTA[I] = VEC_LENGTH(melle);
    float elevation = 0.0f;
    FIND_ANGLES(store.DISTA[I], melle, store.ANGLE[I], elevation);
    // Degrees are computed in 64 bits and stored as a 32-bit real; the
    // azimuth stays in radians until the range profiles are built.
    store.ELEVATION[I] = static_cast<float>(static_cast<double>(elevation) * ACONVERT);
}

LoadStatus add_to_elevation_groups(int32_t I) {
    int32_t& group = store.ELEVATIONGROUPNUMBER;
    const float elevation = store.ELEVATION[I];
    if (I == 1) {
        group = 1;
        // Half the width of the band: a FULL_RESOLUTION of 5 gives 0.5, so a group opened at 10
        // takes elevations between 9.5 and 10.5, and 10.5 itself opens the next group.
        store.ELEVATIONDISK = store.FULL_RESOLUTION / 10.0f;
        store.MIN_ELEVATION[1] = 1;
        store.MAX_ELEVATION[1] = 1;
        store.LASTELEVATION = elevation;
    } else {
        // The band is open and reckoned in 32 bits around the elevation that
        // opened the group, not the previous point's.
        const float low = store.LASTELEVATION - store.ELEVATIONDISK;
        const float high = store.LASTELEVATION + store.ELEVATIONDISK;
        if (low < elevation && elevation < high) {
            store.MAX_ELEVATION[group] = I;
        } else {
            // Checked before anything changes, so a refusal leaves the groups as they were and no
            // write goes past the tables.
            if (LoadStatus full =
                    require_within(group + 1, 0, MAXELEVATIONGROUPS, "number of elevation groups"))
                return full;
            store.LASTELEVATION = elevation;
            ++group;
            store.MIN_ELEVATION[group] = I;
            store.MAX_ELEVATION[group] = I;
        }
    }
    store.ELEVATIONGROUPNUMBERS[I] = group;
    return std::nullopt;
}

void make_polarization_label(int32_t I) {
    int32_t transmitter = 0;
    int32_t receiver = 0;
    CHECK_POL(store.POLARIZATION, transmitter);
    CHECK_POL(store.FIRSTSET ? store.AA_POLARIZATION : store.AB_POLARIZATION, receiver);
    store.POL[I] = STRPOL(transmitter) + STRPOL(receiver);
}

void keep_point_polarization(int32_t I) {
    store.point_polarization[I] = store.POLARIZATION;
    store.point_aa_polarization[I] = store.AA_POLARIZATION;
    store.point_ab_polarization[I] = store.AB_POLARIZATION;
    store.point_wglitter[I] = store.WGLITTER;
}

// The order matters: grouping needs the elevation from the geometry step, and the kept vectors are
// the ones CHECK_POL has already handled for the label. When the groups are full, the geometry is
// already stored but the label and kept polarization are not.
LoadStatus derive_point_values(int32_t I) {
    derive_point_geometry(I);
    // Type-1 blocks set RUNEVALUATION to 0 and so never touch the groups.
    if (store.RUNEVALUATION > 0)
        if (LoadStatus full = add_to_elevation_groups(I))
            return full;
    make_polarization_label(I);
    keep_point_polarization(I);
    return std::nullopt;
}

} // namespace vistel
