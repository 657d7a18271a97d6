#pragma once
// The calculation setup block at the head of every micro file and inside
// every point block of a packed micro file: the setup section (one copy in
// the store, the last block read wins) and the point summary (RCS sums and
// sparse range profiles of the one point). One field order serves the two
// readers and the writer.

#include <cstdint>

#include "files/codec.h"
#include "files/load_error.h"
#include "store/store_types.h"

namespace vistel {

// Reads the block of micro file I from its region of the file store (base
// DATASTART, last position DATASLUT), starting at MCOUNT and leaving MCOUNT
// just behind the block, and derives the point's geometry, elevation group,
// RCS extremes and polarization label. DATAERR becomes negative, and the
// block stops at once, at the first item that runs past the end of the
// data. A block the store cannot hold is returned as an error.
[[nodiscard]] LoadStatus ADD_START_DATA(int32_t I, const PTRT_FILEBUFFERS& MOUT_BUF,
                                        int32_t& MCOUNT, int32_t& DATAERR, int32_t DATASTART,
                                        int32_t DATASLUT);

// Reads the block of point I from a packed micro file and derives the same
// values. DATAERR is always 0: a stream that ran past the end of its file
// stops the block and leaves MICFILE.past_end set for the caller. A block
// the store cannot hold is returned as an error.
[[nodiscard]] LoadStatus INPUTSTARTDATA(PackedFile& MICFILE, int32_t I, T_GRCBUFFER& MOUT_BUF,
                                        int32_t& MCOUNT, int32_t& DATAERR);

// Writes the block of point I as a type-2 block: the setup copy of the
// store with the point's own geometry, polarization and receiver selector.
// DATAERR is always 0.
void OUTPUTSTARTDATA(PackedOutput& MICLIST, int32_t I, T_GRCBUFFER& MOUT_BUF, int32_t& MCOUNT,
                     int32_t& DATAERR);

// What OUTPUTSTARTDATA writes for point I: its length in bytes, and the
// longest text in it (a reader takes at most 512 characters).
struct SetupBlockSize {
    int64_t bytes = 0;
    int64_t longest_text = 0;
};
SetupBlockSize written_setup_block_size(int32_t I);

} // namespace vistel
