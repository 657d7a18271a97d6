#pragma once
// A packed micro file read from its bytes, which several threads lay into
// the file store while the points are read from the front, so that the
// image bytes, nearly all of a file, cross memory once.
//
// Stream byte q (counted from the file's first byte; q >= 4, behind the
// point count) goes to file-store element OLDFCOUNT + q - 3. A point's
// region begins at OLDFCOUNT plus the bytes consumed up to its 997 marker,
// and its image byte p belongs at region + p: where the writer wrote the
// setup block as long as the micro file's was (s - 1 bytes), the image
// already stands there. An image elsewhere (a setup block that grew or
// shrank in packing) is moved: one behind its place at once, one in front
// of it, which would overwrite points not read yet, once the whole file is
// read, the last first.
//
// Points, checks, errors and the store's contents where the views read
// them are those of ADD_PMI_DATA on the same file.

#include <cstdint>
#include <memory>
#include <vector>

#include "files/load_error.h"
#include "store/file_store_reads.h"

namespace vistel {

// The point count at the head of a packed file: `got` is how many of its
// four bytes the file holds (0 for an empty file), `error` the I/O code of
// a failed read.
struct PackedHead {
    int32_t got = 0;
    int error = 0;
    int32_t count = 0;
};
PackedHead read_packed_head(int fd);

class PackedFileInStore {
public:
    // Whether the bytes of a file of SIZE bytes fit the file store from
    // OLDFCOUNT on; a file that does not is read through the buffer.
    static bool fits(int64_t size, int64_t OLDFCOUNT);

    // Reads the open file `fd` of `size` bytes (as its size said) with
    // `threads` threads beside the calling one.
    PackedFileInStore(int fd, int64_t size, int64_t OLDFCOUNT, int threads);
    ~PackedFileInStore();
    PackedFileInStore(const PackedFileInStore&) = delete;
    PackedFileInStore& operator=(const PackedFileInStore&) = delete;

    // ADD_PMI_DATA's work on the next NOFILESINPACKED points of the file,
    // into points NOOLDFILES+1..; the first call begins behind the count.
    [[nodiscard]] LoadStatus add_points(int32_t NOOLDFILES, int32_t NOFILESINPACKED);
    // Stops the reading and moves the images read in front of their places;
    // once the last point has been read.
    void finish();

private:
    class Stream;
    std::unique_ptr<FileStoreReads> m_reads;
    std::unique_ptr<Stream> m_stream;
};

} // namespace vistel
