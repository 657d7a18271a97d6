#pragma once
// The field order of the setup block, written once for the two readers and
// the writer. The walk moves every item through a policy `io`, which either
// reads it into the store or writes it from the store:
//
//   static constexpr bool kReading;
//   bool type2();                       items present in type-2 blocks only
//   void block_type();                  the first item
//   void cad_file(int32_t I);           the CAD file name
//   void integer(int32_t&), real(float&), text(std::string&), flag(bool&);
//   void count(int32_t&, lo, hi, what); an integer the store must hold
//   void show_data_marker();
//   bool has_receiver_selector();
//   void receiver_selectors(int32_t I); the selector and, in type 2, the
//                                       second selector real
//
// Readers fill the setup copy of the store; the writer writes each point's
// own polarization vectors, which the readers keep per point.

#include <cstdint>

#include "files/setup_block_rules.h"
#include "store/store.h"

namespace vistel::setup_block {

template <class Io> void vector_item(Io& io, T_VECTOR& v) {
    for (long k = 1; k <= 3; ++k)
        io.real(v[k]);
}

// Only X and Y travel, each as its real and then its imaginary part; the Z
// components keep what the store holds.
template <class Io> void polarization_item(Io& io, T_CVECTOR& pol) {
    io.real(pol[1][1]);
    io.real(pol[2][1]);
    io.real(pol[1][2]);
    io.real(pol[2][2]);
}

template <class Io> T_CVECTOR& polarization_of(T_CVECTOR& setup_copy, T_CVECTOR& point_own) {
    if constexpr (Io::kReading)
        return setup_copy;
    else
        return point_own;
}

// Analysis type, full-analysis and straight-line settings, action switches.
template <class Io> void analysis_items(Io& io) {
    io.integer(store.RUNEVALUATION);
    io.real(store.FULL_RESOLUTION);
    io.real(store.FULL_START_RESOLUTION);
    io.real(store.FULL_STOP_RESOLUTION);
    io.real(store.STRAIGHT_RESOLUTION);
    vector_item(io, store.STRAIGHT_VIEWING_POINT);
    io.flag(store.DISTANCESAVE_TO_DISC);
    io.flag(store.ACTIVATERCSTABLE);
    io.flag(store.RCS_COMPLEX_X_POLSAVE_TO_DISC);
    io.flag(store.DONTSHOWIMAGES);
    io.flag(store.ERROR_LAYERSAVE_TO_DISC);
    io.flag(store.RCS_DATA_IN_PHASE);
    io.flag(store.NOT_CREATE_HRR_AND_HHH);
    io.flag(store.ONLYPART);
    io.integer(store.RUNSTART);
    io.integer(store.RUNEND);
    io.flag(store.USEEXTENDEDRAY);
}

// Object, geometry, image size, switches and analysis settings.
template <class Io> void object_items(Io& io, int32_t I) {
    io.block_type();
    io.cad_file(I);
    io.text(store.WORKING_DIR);
    if (io.type2())
        io.text(store.PROJECT_NAME);
    vector_item(io, store.AIMING_POINT[I]);
    vector_item(io, store.ROT_AXIS);
    vector_item(io, store.VIEWING_POINT[I]);
    if (io.type2())
        io.integer(store.NUMBER_OF_VIEWING_POINTS);
    io.real(store.IMAGE_WIDTH);
    io.real(store.IMAGE_HEIGHT);
    if (io.type2())
        io.real(store.INSPECT_ANGLE);
    else if (Io::kReading)
        store.INSPECT_ANGLE = 360.0f;
    io.real(store.FRAME_ANGLE);
    io.count(store.MAX_COL, 0, NO_OF_PIXELS, "number of image columns");
    io.count(store.MAX_ROW, 0, MAX_LINES, "number of image rows");
    io.flag(store.NEARFIELD);
    io.flag(store.ADDWATERSURFACE);
    io.flag(store.USEMICROFILES);
    if (io.type2())
        analysis_items(io);
    else if (Io::kReading)
        store.RUNEVALUATION = 0;
}

template <class Io> void material_items(Io& io) {
    io.integer(store.NUMBEROFDIFFERENTMATNUMBERS);
    if constexpr (Io::kReading)
        io.refuse(require_material_count(store.NUMBEROFDIFFERENTMATNUMBERS));
    for (int32_t k = 1; k <= store.NUMBEROFDIFFERENTMATNUMBERS; ++k) {
        io.integer(store.MAT_NUMBERS[k]);
        io.integer(store.NEW_MAT[k]);
        io.real(store.RCS_REFL[k]);
        io.integer(store.PIXEL_STAT[k]);
        io.real(store.ROUGHNESS[k]);
        io.text(store.DESCRIPTIONS[k]);
    }
}

// Wavelengths, polarizations, display limits, antenna, reflection limits,
// the material table and the receiver selector.
template <class Io> void radar_items(Io& io, int32_t I) {
    io.count(store.NUMBER_OF_WAVE_LENGTHS, 1, MAX_NO_OF_WAVELENGTHS, "number of wavelengths");
    polarization_item(io, polarization_of<Io>(store.POLARIZATION, store.point_polarization[I]));
    if (io.type2())
        io.flag(store.STARTR2ACTIVE);
    polarization_item(io,
                      polarization_of<Io>(store.AA_POLARIZATION, store.point_aa_polarization[I]));
    polarization_item(io,
                      polarization_of<Io>(store.AB_POLARIZATION, store.point_ab_polarization[I]));
    for (int32_t w = 1; w <= store.NUMBER_OF_WAVE_LENGTHS; ++w)
        io.real(store.WAVE_LNGT[w]);
    io.real(store.MIN_DISPLAY_RCS);
    io.real(store.RANGEGATESIZE);
    io.real(store.MIN_HRR);
    io.flag(store.ANTENNAGAIN);
    io.real(store.ANTENNA_WIDTH);
    io.real(store.ANTENNA_HEIGHT);
    if (io.type2()) {
        io.integer(store.MIN_REFLECTIONS);
        io.integer(store.MAX_REFLECTIONS);
    }
    io.show_data_marker();
    if (io.type2())
        material_items(io);
    if (io.has_receiver_selector())
        io.receiver_selectors(I);
}

// Profile P (1 range, 2 height) of wavelength W: a count, then pairs of
// cell and RCS. The cell is kept as read; nothing indexes by it here.
// Readers place the profile's entries as they read its count; the writer
// writes as many entries as the count says, 0 where the store holds none.
template <class Io> void profile_items(Io& io, int32_t I, int32_t P, int32_t W) {
    int32_t& entries = store.NOHRRDATA[I][P][W];
    io.count(entries, 0, MAX_HRR_NUMBERS, "number of range profile entries");
    if constexpr (Io::kReading) {
        int32_t* cells = store.PTRPRODATA.place(I, P, W, entries).entries;
        float* values = store.RCSPRODATA.place(I, P, W, entries).entries;
        for (int32_t j = 0; j < entries; ++j) {
            io.integer(cells[j]);
            io.real(values[j]);
        }
    } else {
        for (int32_t j = 1; j <= entries; ++j) {
            int32_t cell = store.PTRPRODATA.at(I, j, P, W);
            float value = store.RCSPRODATA.at(I, j, P, W);
            io.integer(cell);
            io.real(value);
        }
    }
}

template <class Io> void point_summary_items(Io& io, int32_t I) {
    const int32_t n = store.NUMBER_OF_WAVE_LENGTHS;
    for (int32_t w = 1; w <= n; ++w)
        for (long c = 1; c <= 5; ++c)
            io.real(store.RCSDATA[I][w][c]);
    for (int32_t w = 1; w <= n; ++w) {
        io.real(store.SUMOFRGDATA[I][w]);
        if constexpr (Io::kReading)
            update_rcs_extremes(I, w);
        io.real(store.TOTALSUMOFRGDATA[I][w]);
        profile_items(io, I, 1, w);
        io.real(store.SUMOFHHRGDATA[I][w]);
        io.real(store.TOTALSUMOFHHRGDATA[I][w]);
        profile_items(io, I, 2, w);
    }
}

template <class Io> void walk_setup_block(Io& io, int32_t I) {
    object_items(io, I);
    radar_items(io, I);
    point_summary_items(io, I);
}

} // namespace vistel::setup_block
