#pragma once
// Packed micro files: many points in one file, each framed by the markers
// 997, 998 and 999. The reader places every point in the file store as if
// its micro file had been read; the writer bundles every loaded point.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "files/codec.h"
#include "files/load_error.h"
#include "store/store_types.h"
#include "support/file_beside.h"

namespace vistel {

// Reads the NOFILESINPACKED point blocks of an open packed file into points
// NOOLDFILES+1.. and their image bytes into the file store from offset
// OLDFCOUNT on. The caller has read the first block and the point count.
// A damaged file stops the reading and is returned as an error.
[[nodiscard]] LoadStatus ADD_PMI_DATA(PackedFile& MICFILE, int32_t NOOLDFILES,
                                      int32_t NOFILESINPACKED, T_GRCBUFFER& GRC_BUF,
                                      PTRT_FILEBUFFERS& MOUT_BUF, int32_t& MCOUNT, int32_t& DATAERR,
                                      int64_t OLDFCOUNT);

// Why the stream of a packed file ran out before its contents did: the
// reason a read failed ("Exiting the Vistel application, the file NAME could
// not be read: REASON."), else a file shorter than it claims ("...invalid
// data in file.").
LoadError packed_stream_ended(const PackedFile& pmi);
// The same for a stream whose reading ended with READ_ERROR (0: the file
// ended).
LoadError packed_stream_ended(int read_error);

// The limit of points when NOFILESINPACKED more are added behind
// NOOLDFILES; nothing when the store holds them.
[[nodiscard]] LoadStatus require_point_room(int32_t NOOLDFILES, int32_t NOFILESINPACKED);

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

// How the writer treats the names it writes to.
struct PackOptions {
    // A file under the chosen name: replaced, or refused with EEXIST.
    Existing existing = Existing::Replace;
    // When the chosen folder cannot take the file, it goes into the current
    // folder under its name part (the viewer's way); the command-line tool
    // writes where it was told or not at all.
    bool current_folder_fallback = true;
    // Asked before the fallback replaces a file of that name there; without
    // it nothing there is replaced.
    std::function<bool(const std::string& name)> may_replace;
};

// The loaded set as one packed micro file. Nothing is written when the file
// could not be loaded back into the file store; a failed write leaves the
// name as it was.
WriteResult SAVEMICROFILES(const std::string& FILNA, const PackOptions& options = {});
WriteResult SAVEMICRO(const std::string& FILNAM, const PackOptions& options = {});

// The same file's bytes, into memory, after the same check.
WriteResult pack_into_memory(std::vector<uint8_t>& bytes);

} // namespace vistel
