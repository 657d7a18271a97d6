#pragma once
// The result store: every table of the loaded result set and the view state
// the windows share, under the names the rest of the system uses.
//
// One object, `store`, reserved once in zero-filled pages: a table that is
// never touched costs no memory, so the 1.5 GB of capacity only becomes
// resident as a result set fills it. Members carry no initialisers on
// purpose (see Table); every number starts 0, every flag false, every
// text empty.

#include <cstdint>
#include <string>

#include "store/profile_table.h"
#include "store/store_types.h"

namespace vistel {

struct ResultStore {
    // --- File store and result set ---
    Table<std::string, 0, MAXNOFILES> IMAGE_FILES;
    int32_t NUMBEROFFILES;
    bool USEMICFILES;
    bool PACKEDMICROFILES;
    TFILEPTR STARTOFDATA;
    TFILEPTR ENDOFDATA;
    TFILEPTR FILEPTRS;
    // Bytes of the stream before the buffer's block: 64 bits, as a stream
    // can run past 2 GiB.
    int64_t BLOCKSREAD;
    T_GRCBUFFER GRC_OUT_BUF;
    int32_t GRC_OUT_COUNT;
    std::string WORKDIR;
    bool FILES_READ;
    int32_t MICTYPE;
    // The file being read while a result set loads, so that a reader that
    // rejects its data can name it.
    std::string loading_file;
    // Of a packed set: how many packed files were chosen, and for packed
    // file k (IMAGE_FILES[k]) the number of points loaded before its own,
    // which are points packed_points_before[k] + 1 up to the next file's.
    int32_t packed_file_count;
    Table<int32_t, 0, MAXNOFILES> packed_points_before;

    // --- Calculation setup: one copy, the last block read wins ---
    std::string POLYGONFILE;
    std::string WORKING_DIR;
    std::string PROJECT_NAME;
    T_VECTOR ROT_AXIS;
    int32_t NUMBER_OF_VIEWING_POINTS;
    float IMAGE_WIDTH, IMAGE_HEIGHT;
    float INSPECT_ANGLE;
    float FRAME_ANGLE;
    int32_t MAX_COL, MAX_ROW;
    bool NEARFIELD, ADDWATERSURFACE, USEMICROFILES;
    int32_t RUNEVALUATION;
    float FULL_RESOLUTION, FULL_START_RESOLUTION, FULL_STOP_RESOLUTION;
    float STRAIGHT_RESOLUTION;
    T_VECTOR STRAIGHT_VIEWING_POINT;
    bool DISTANCESAVE_TO_DISC, ACTIVATERCSTABLE, RCS_COMPLEX_X_POLSAVE_TO_DISC, DONTSHOWIMAGES,
        ERROR_LAYERSAVE_TO_DISC, RCS_DATA_IN_PHASE, NOT_CREATE_HRR_AND_HHH, ONLYPART,
        USEEXTENDEDRAY;
    int32_t RUNSTART, RUNEND;
    int32_t NUMBER_OF_WAVE_LENGTHS;
    Table<float, 1, 256> WAVE_LNGT;
    T_CVECTOR POLARIZATION;
    bool STARTR2ACTIVE;
    T_CVECTOR AA_POLARIZATION, AB_POLARIZATION;
    float MIN_DISPLAY_RCS;
    float RANGEGATESIZE;
    float MIN_HRR;
    bool ANTENNAGAIN;
    float ANTENNA_WIDTH, ANTENNA_HEIGHT;
    int32_t MIN_REFLECTIONS, MAX_REFLECTIONS;
    float WGLITTER;
    bool OLDSHOWDATA;
    bool FIRSTSET;
    int32_t NUMBEROFDIFFERENTMATNUMBERS;
    TINT_MATERIALDESCRIP MAT_NUMBERS, NEW_MAT, PIXEL_STAT;
    TRLS_MATERIALDESCRIP RCS_REFL, ROUGHNESS;
    TSTR_MATERIALDESCRIP DESCRIPTIONS;
    bool DISF, HRRPHASE, THEORETISKFF;

    // Each point's own polarization, as the store holds the setup copy right
    // after that point's block was read. Packing writes these, so a set that
    // mixes polarizations keeps every point's label.
    Table<T_CVECTOR, 1, MAX_LINES> point_polarization;
    Table<T_CVECTOR, 1, MAX_LINES> point_aa_polarization;
    Table<T_CVECTOR, 1, MAX_LINES> point_ab_polarization;
    Table<float, 1, MAX_LINES> point_wglitter;

    // --- Per viewing point ---
    Table<T_VECTOR, 1, MAX_LINES> AIMING_POINT, VIEWING_POINT;
    THRRD DISTA;
    THRRD ANGLE;
    THRRD ELEVATION;
    Table<std::string, 1, MAX_LINES> POL;
    TSUMHRRD SUMOFRGDATA, TOTALSUMOFRGDATA;
    TSUMHRRD SUMOFHHRGDATA, TOTALSUMOFHHRGDATA;
    TDUBPTR NOHRRDATA;
    THRRD TOTALRCS;
    THRRC CALCDATA;
    // Room for every point the per-point tables hold.
    Table<int32_t, 0, MAX_LINES> ELEVATIONGROUPNUMBERS;

    // --- Elevation groups and value ranges ---
    int32_t ELEVATIONGROUPNUMBER;
    T_ELEVATIONGROUP MIN_ELEVATION, MAX_ELEVATION;
    float LASTELEVATION, ELEVATIONDISK;
    TMINMAXVAL MIN_VAL, MAX_VAL;
    float MINIMUMVAL;

    // --- Rasters and pictures ---
    T_FULLIMAGE FULLIMAGE;
    T_POSI XPOSI, YPOSI;
    int32_t XPOS, YPOS;
    float UPPERFULLA, LOWERFULLA;
    bool FULLIMAGEDONE;

    // --- View state ---
    int32_t SHOW_FIL;
    bool STOPSHOW;
    int32_t SOVETID;
    int32_t HOPOVER;
    int32_t FILMZOOM;
    int32_t LINR;
    float SELECTANG;
    int32_t SELECTPRO;
    int32_t FREQNR;
    float HFREQ;
    float DNSTEP_ANGLE;
    float STARTGRID, STOPGRID;
    float DEFAULTSTART, DEFAULTSTOP;
    int32_t PLOTSIZE;
    bool FIRSTPUSH;
    bool ENGANG;
    bool OPSTART, NOOLDLINE;
    int32_t GUICHARSIZE1, GUICHARSIZE2;

    // --- The large tables, kept together behind everything else so that
    // the small state above shares a few pages: with transparent huge pages
    // every touched spot costs a 2 MB page. ---
    PTRT_FILEBUFFERS FILEBUFFERS; // the file store
    THRRINT FILMIMAGE;            // hot-spot image of the point shown last
    Table<T_RCS_SDATA, 1, MAX_LINES> RCSDATA;
    ProfileTable<int32_t> PTRPRODATA; // range-gate position of each entry
    ProfileTable<float> RCSPRODATA;   // RCS of each entry
    THRR HRRDATA;                     // range-profile line per point
    TIMAG IMAGE;                      // colour indices of the range-profile raster
    TIMAG OPDATA;                     // second raster of the range-profile window
    // The cells of each row of HRRDATA and OPDATA that may be other than 0;
    // those two tables are written only through the range profile's own
    // writers, which keep these spans. Zero pages are empty spans, so a
    // reset returns the tables and their spans together.
    Table<CellSpan, 1, MAX_LINES> hrrdata_spans;
    Table<CellSpan, 0, kMaxRasterRow> opdata_spans;
    // The rows of IMAGE that may be other than 0, kept by the raster's
    // drawing as it writes them.
    CellSpan image_rows;
};

// The one store of the process.
extern ResultStore& store;

// Empties the store as at program start: texts released, every table
// returned to zero pages. For tests and benchmarks that load more than
// one result set in a process; the programs load one set per run.
void reset_store();

} // namespace vistel
