#pragma once
// The run-length coded hot-spot image section of a point: runs in, the
// cells of store.FILMIMAGE (and, through an optional sink, pixels) out.
//
// The section is an integer item (a header nobody uses), then runs until the
// image is full: a short count byte 1..255, or a 0 byte followed by an
// integer item holding the count, then the colour index byte. Runs cross row
// ends, a count of 0 or less still fills one cell, and the image may end
// inside a run; whatever follows is not read.
//
// Only bytes of the point's own region of the file store are read: a section
// that ends before its image is full stops there instead of taking the next
// point's bytes.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "store/store_types.h"

namespace vistel {

// A 32-bit colour for every colour index.
using HotspotColours = std::array<std::uint32_t, 256>;

// Where a reader also puts the pixel of every cell it decodes: cell (r, k)
// becomes pixels[(r - 1) * width + (k - 1)] in colours[v]. A sink of another
// size than MAX_COL x MAX_ROW gets nothing.
struct HotspotPixelSink {
    std::uint32_t* pixels = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    const HotspotColours* colours = nullptr;
};

enum class HotspotSection {
    Full,         // every cell of the image was decoded
    NoData,       // the point has no data, or an image of no cells
    CutShort,     // the point's region ended before the image was full
    SizeTooLarge, // MAX_COL or MAX_ROW beyond what FILMIMAGE holds
    OutsideStore, // the point's region does not lie inside the file store
};

struct HotspotDecode {
    HotspotSection status = HotspotSection::NoData;
    // Cells decoded, in row order from row 1, column 1; the cells behind
    // them keep whatever FILMIMAGE held before.
    int32_t cells = 0;
};

// Whether a decode left the image damaged: cut short, or not read at all
// although the point has data.
bool hotspot_damaged(const HotspotDecode& decoded);

// What is wrong with a damaged image, for a message that names the point and
// its file itself ("ends after 120 of 4096 cells"); "" when nothing is.
// Sizes are those of the store's MAX_COL x MAX_ROW image.
std::string hotspot_fault_text(const HotspotDecode& decoded);

// Whether an image of this size fits FILMIMAGE (0 columns or rows fit: an
// image of no cells).
bool hotspot_size_fits(int32_t cols, int32_t rows);

// Decodes the image section of point SFIL (its region of the file store
// from FILEPTRS[SFIL] to ENDOFDATA[SFIL]) into FILMIMAGE, for an image of
// MAX_COL x MAX_ROW cells, in one pass. With `pixels`, every decoded cell is
// drawn in the same pass, run by run; the pixels of the cells not decoded
// stay as they are.
HotspotDecode decode_hotspot_section(int32_t SFIL, const HotspotPixelSink* pixels = nullptr);

// What decode_hotspot_section(SFIL) would return, found by walking the runs
// without writing a cell.
HotspotDecode check_hotspot_section(int32_t SFIL);

// --- Reading one range of rows, for decoders that split an image. ---

// A section whose size, region and header were checked: its runs can be read.
struct HotspotRuns {
    const PTRT_FILEBUFFERS* buf = nullptr;
    int32_t base = 0;      // STARTOFDATA: position p is FILEBUFFERS[base + p]
    int32_t last = 0;      // ENDOFDATA: the last position of the region
    int32_t first_run = 0; // the position of the first run's count byte
    int32_t cols = 0;      // MAX_COL, at least 1
    int32_t rows = 0;      // MAX_ROW, at least 1
};

// The runs of point SFIL's section, or why there are none to read.
struct HotspotOpened {
    std::optional<HotspotRuns> runs;
    HotspotDecode refused; // when there are no runs
};
HotspotOpened open_hotspot_section(int32_t SFIL);

// Where a run begins: its count byte's position and the cell it starts at
// (counted from 0).
struct HotspotRunStart {
    int32_t pos = 0;
    int64_t cell = 0;
};

struct HotspotRowsDecoded {
    // The cells from the image's first one up to where the writing stopped;
    // for rows that end with the image's last row, the cells decoded.
    int32_t cells = 0;
    bool image_full = false;
    // Once the rows are written, where the last run read begins: a run that
    // ends at or beyond them, from which a reader of the rows below can start.
    std::optional<HotspotRunStart> next;
};

// Decodes into rows first_row..last_row (from 1) of FILMIMAGE, and of the
// sink's pixels, following the runs from `from`: the first run, or a run that
// starts at or before the rows' first cell. The runs in front of the rows
// are passed without writing. Whatever run `from` names, the rows get the
// same cells.
HotspotRowsDecoded decode_hotspot_rows(const HotspotRuns& runs, HotspotRunStart from,
                                       int32_t first_row, int32_t last_row,
                                       const HotspotPixelSink* pixels);

} // namespace vistel
