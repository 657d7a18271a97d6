#include "files/codec.h"
#include "files/packed_buffered_stream.h"
#include "files/packed_point_walk.h"
#include "files/setup_block.h"

namespace vistel {

LoadStatus INPUTSTARTDATA(PackedFile& MICFILE, int32_t I, T_GRCBUFFER& MOUT_BUF, int32_t& MCOUNT,
                          int32_t& DATAERR) {
    DATAERR = 0;
    // A setup block takes no image bytes.
    PackedBufferedStream in(MICFILE, MOUT_BUF, MCOUNT, store.FILEBUFFERS);
    return packed_point::read_setup_block(in, I);
}

} // namespace vistel
