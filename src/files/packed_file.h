#pragma once
// Packed micro files: many points in one file, each framed by the markers
// 997, 998 and 999. The reader places every point in the file store as if
// its micro file had been read; the writer bundles every loaded point.

#include <cstdint>
#include <string>

#include "files/codec.h"
#include "files/load_error.h"
#include "store/store_types.h"

namespace vistel {

// Reads the NOFILESINPACKED point blocks of an open packed file into points
// NOOLDFILES+1.. and their image bytes into the file store from offset
// OLDFCOUNT on. The caller has read the first block and the point count.
// A damaged file stops the reading and is returned as an error.
[[nodiscard]] LoadStatus ADD_PMI_DATA(PackedFile& MICFILE, int32_t NOOLDFILES,
                                      int32_t NOFILESINPACKED, T_GRCBUFFER& GRC_BUF,
                                      PTRT_FILEBUFFERS& MOUT_BUF, int32_t& MCOUNT, int32_t& DATAERR,
                                      int32_t OLDFCOUNT);

// "Exiting the Vistel application, invalid data in file." when the marker
// read differs from the one expected.
[[nodiscard]] LoadStatus CHECKTHEPOINT(int32_t CDATA, int32_t IDATA);

// Outcome of writing a file: ok, or the reason it failed. When the file had
// to be written elsewhere than asked, written_to says where.
struct WriteResult {
    bool ok = false;
    std::string message;
    std::string written_to;
};

WriteResult SAVEMICROFILES(const std::string& FILNA);
WriteResult SAVEMICRO(const std::string& FILNAM);

} // namespace vistel
