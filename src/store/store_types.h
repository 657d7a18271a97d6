#pragma once
// Constants and shared types of the result store, with the index ranges
// every reader and writer of the store uses.

#include <cstdint>
#include <string>

#include "store/table.h"

namespace vistel {

inline constexpr int32_t MAX_LINES = 16256;
inline constexpr int32_t MAXNOFILES = 8126;
inline constexpr int32_t MAXGRCBUF = 65536;
inline constexpr int32_t TOTALNUMBEROFBYTES = 532545536;
inline constexpr int32_t MAX_HRR_NUMBERS = 512;
inline constexpr int32_t NO_OF_PIXELS = 1024;
inline constexpr int32_t MAX_NO_OF_WAVELENGTHS = 4;
inline constexpr int32_t MAXELEVATIONGROUPS = 92;
inline constexpr int32_t MAXDIFFERENTMATERIALNUMB = 10000;
inline constexpr int32_t MAXFULLIMAGEPIX = 640;
inline constexpr int32_t MAX_CORN = 12;
inline constexpr int32_t IDYES = 6;
inline constexpr double LIGHT_SPEED = 0.299796;
inline constexpr double PI = 3.14159265359;
inline constexpr double ACONVERT = 57.29577951307855;
inline constexpr double CIRP = 0.70710678;
inline constexpr double EPS = 1.0E-5;
inline constexpr float NILL = 0.0f;
inline constexpr float ONE = 1.0f;
inline constexpr float TEN10 = 10.0f;
inline constexpr const char* SOVERWRITE = "OK to overwrite %s";

// Constants of the low-level types unit.
inline constexpr int32_t MIN_WORD = -32768;
inline constexpr int32_t MAX_WORD = 32767;
inline constexpr int32_t MAX_POS_WORD = 65535;
inline constexpr int32_t MAX_LOOKUP_TABLE = 255;
inline constexpr int32_t PAGE_SIZE = 1024;
inline constexpr int32_t MAX_DATA_BUFFER = 8192;
inline constexpr int32_t CHCOL = 7;
inline constexpr int32_t CHROW = 7;
inline constexpr int32_t SYSLEN = 30;
inline constexpr int32_t MAX_LIST_ITEMS = 50;
inline constexpr const char* BLANK_BUFFER = " ";

// The highest row of the range-profile rasters (0..16258).
inline constexpr int32_t kMaxRasterRow = 16258;

// Cells first..end - 1 of a row of a table, counted from 0 at the row's
// first cell. Trivial, as the store's tables must be: `CellSpan s{};` is
// empty.
struct CellSpan {
    int32_t first;
    int32_t end;

    bool empty() const { return end <= first; }
    bool within(const CellSpan& other) const {
        return empty() || (other.first <= first && end <= other.end);
    }
};

using T_VECTOR = Table<float, 1, 3>;
using T_CVECTOR = Table<T_VECTOR, 1, 2>;
using T_PLAN = Table<T_VECTOR, 1, 3>;
using T_DEP = Table<T_VECTOR, 1, MAX_CORN>;
using T_GRCBUFFER = Table<uint8_t, 1, MAXGRCBUF>;
using PTRT_FILEBUFFERS = Table<uint8_t, 1, TOTALNUMBEROFBYTES>;
using TFILEPTR = Table<int32_t, 1, MAX_LINES>;
using T_SUM_DATA = Table<float, 1, MAX_NO_OF_WAVELENGTHS>;
using T_NR_DATA = Table<int32_t, 1, MAX_NO_OF_WAVELENGTHS>;
using TDUB = Table<T_NR_DATA, 1, 2>;
using TDUBPTR = Table<TDUB, 1, MAX_LINES>;
using T_REFLECTION = Table<float, 1, 5>;
// Element w = 1..NUMBER_OF_WAVE_LENGTHS is filled, so a row holds no more
// wavelengths than a block may carry.
using T_RCS_SDATA = Table<T_REFLECTION, 1, MAX_NO_OF_WAVELENGTHS>;
using THRRD = Table<float, 0, MAX_LINES>;
using TSUMHRRD = Table<T_SUM_DATA, 0, MAX_LINES>;
using THHL = Table<float, 1, NO_OF_PIXELS>;
using THHLINT = Table<int32_t, 1, NO_OF_PIXELS>;
using THRR = Table<THHL, 1, MAX_LINES>;
using THRRINT = Table<THHLINT, 1, MAX_LINES>;
using THRRI = Table<int32_t, 1, 2>;
using THRRC = Table<THRRI, 1, MAX_LINES>;
using ONE_PIX_LINE = Table<uint8_t, 0, NO_OF_PIXELS - 1>;
using IMAGE_PIX_LINE = Table<int32_t, 0, NO_OF_PIXELS - 1>;
using TIMAG = Table<ONE_PIX_LINE, 0, kMaxRasterRow>;
using T_FULLIMAGE_LINE = Table<uint16_t, 0, MAXFULLIMAGEPIX>;
using T_FULLIMAGE = Table<T_FULLIMAGE_LINE, 0, MAXFULLIMAGEPIX>;
// Room for every point the per-point tables hold, so that a packed set of
// more than 8126 points can be shown in the full analysis picture.
using T_POSI = Table<uint16_t, 0, MAX_LINES>;
using T_ELEVATIONGROUP = Table<int32_t, 0, MAXELEVATIONGROUPS>;
using TMINMAXVAL = Table<float, 0, MAX_NO_OF_WAVELENGTHS>;
using TINT_MATERIALDESCRIP = Table<int32_t, 1, MAXDIFFERENTMATERIALNUMB>;
using TRLS_MATERIALDESCRIP = Table<float, 1, MAXDIFFERENTMATERIALNUMB>;
using TSTR_MATERIALDESCRIP = Table<std::string, 1, MAXDIFFERENTMATERIALNUMB>;
using TABLE_TYPE = Table<uint8_t, 0, 255>;
using LOOK_UP_ARR = Table<int32_t, 0, 255>;
using DATA_BUFFER_TYPE = Table<uint16_t, 1, MAX_DATA_BUFFER>;

} // namespace vistel
