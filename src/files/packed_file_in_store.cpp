/*
 * Reads packed points from file bytes that FileStoreReads lays directly into the file store, and
 * moves only the images that did not land in their place. Stream supplies the items
 * packed_point::read_point asks for, waiting for bytes that have not arrived. The caller checks
 * fits, constructs the object, calls add_points as often as needed and then finish, without which
 * the postponed images stay in the wrong place.
 */
#include "files/packed_file_in_store.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "files/codec.h"
#include "files/codec_bytes.h"
#include "files/packed_file.h"
#include "files/packed_point_walk.h"
#include "store/store.h"

namespace vistel {

namespace {

// The point count's bytes, which have no place in the store.
constexpr int64_t kHead = codec_bytes::kIntBytes;

// A rejected text length gives back all of its bytes but the first.
constexpr int32_t kLengthStepBack = 3;

// An image whose place lies further on in the store than the bytes it was read to.
struct Move {
    int64_t from = 0; // file-store elements
    int64_t to = 0;
    int32_t count = 0;
};

} // namespace

// The bytes start as zeros, so a file shorter than the count still yields a number; the caller
// must look at got and error before using it.
PackedHead read_packed_head(int fd) {
    uint8_t bytes[kHead] = {};
    FileStoreReads reads(fd, 0, bytes, kHead, kHead, 0);
    PackedHead head;
    head.got = static_cast<int32_t>(reads.wait_for(kHead));
    head.error = reads.error();
    head.count = codec_bytes::int_from_bytes(bytes);
    return head;
}

// The stream as the point frame takes it (files/packed_point_walk.h).
class PackedFileInStore::Stream {
public:
    Stream(FileStoreReads& reads, int64_t offset, uint8_t* first)
        : m_reads(reads), m_offset(offset), m_first(first) {}

    void integer(int32_t& value) {
        uint8_t bytes[codec_bytes::kIntBytes];
        take(bytes, codec_bytes::kIntBytes);
        value = codec_bytes::int_from_bytes(bytes);
    }
    void real(float& value) {
        uint8_t bytes[codec_bytes::kRealBytes];
        take(bytes, codec_bytes::kRealBytes);
        value = codec_bytes::narrow_real(codec_bytes::real_from_bytes(bytes));
    }
    void text(std::string& value) {
        value.clear();
        int32_t length = 0;
        integer(length);
        if (length < 0 || length > kMaxStringItem) {
            // A bad length read at byte 100 leaves the stream at 101, not 104, and the text empty.
            m_q -= kLengthStepBack;
            return;
        }
        // A text that the file cuts short takes the loop below instead, which fills the missing
        // bytes with 0 and sets m_past_end.
        if (length > 0 && holds(length)) {
            value.assign(reinterpret_cast<const char*>(at(m_q)), static_cast<std::size_t>(length));
            m_q += length;
            return;
        }
        for (int32_t k = 0; k < length; ++k) {
            uint8_t c = 0;
            take(&c, 1);
            value.push_back(static_cast<char>(c));
        }
    }
    bool past_end() const { return m_past_end; }
    LoadError ended() const { return packed_stream_ended(m_reads.error()); }
    int64_t position() const { return m_offset + m_q; }

    void image(int64_t place, int32_t n) {
        if (!holds(n)) {
            // The file ends inside the image: the point is refused.
            m_past_end = true;
            m_q += n;
            return;
        }
        // The element where the image's first byte now stands. For a first point with OLDFCOUNT 0,
        // the region begins at 16; after a setup block of 100 bytes and the 998 marker m_q is 120,
        // so from is 117. With s = 101 the place is also 117 and nothing moves; s = 91 moves the
        // image down to 107 at once, s = 111 postpones a move up to 127.
        const int64_t from = m_offset + m_q - 3;
        if (from > place)
            std::memmove(store.FILEBUFFERS.at_ptr(static_cast<long>(place)),
                         store.FILEBUFFERS.at_ptr(static_cast<long>(from)),
                         static_cast<std::size_t>(n));
        else if (from < place)
            m_later.push_back({from, place, n});
        m_q += n;
    }

    // The bytes passed in whole blocks, as the buffered reading counts them.
    int64_t blocks_read() const {
        // A block counts as passed only once a byte behind it is consumed: m_q equal to MAXGRCBUF
        // adds nothing, one byte more adds MAXGRCBUF.
        return m_offset + (m_q > 0 ? (m_q - 1) / MAXGRCBUF * MAXGRCBUF : 0);
    }

    // Each place lies behind the places of all earlier points, and so behind their postponed
    // source bytes too. Going from the last image to the first therefore overwrites nothing still
    // to be moved, while the other order could.
    void move_later_images() {
        for (auto m = m_later.rbegin(); m != m_later.rend(); ++m)
            std::memmove(store.FILEBUFFERS.at_ptr(static_cast<long>(m->to)),
                         store.FILEBUFFERS.at_ptr(static_cast<long>(m->from)),
                         static_cast<std::size_t>(m->count));
        m_later.clear();
    }

private:
    const uint8_t* at(int64_t q) const { return m_first + (q - kHead); }

    // Whether the next n bytes are in the store, waiting for them if need
    // be; false when the file ends before them.
    bool holds(int64_t n) {
        if (m_q + n <= m_have)
            return true;
        // FileStoreReads counts from the first byte behind the point count, hence the kHead taken
        // off and added back. m_have remembers the result, so bytes known to be there need no
        // further wait.
        m_have = kHead + m_reads.wait_for(m_q + n - kHead);
        return m_q + n <= m_have;
    }

    // Bytes past the end of the file read as 0.
    void take(uint8_t* dst, int32_t n) {
        if (holds(n)) {
            std::memcpy(dst, at(m_q), static_cast<std::size_t>(n));
            m_q += n;
            return;
        }
        for (int32_t k = 0; k < n; ++k, ++m_q) {
            const bool inside = m_q >= kHead && m_q < m_have;
            dst[k] = inside ? *at(m_q) : uint8_t{0};
            m_past_end = m_past_end || !inside;
        }
    }

    FileStoreReads& m_reads;
    int64_t m_offset;
    const uint8_t* m_first;
    int64_t m_q = kHead; // bytes of the file consumed
    int64_t m_have = kHead;
    bool m_past_end = false;
    std::vector<Move> m_later;
};

// The store needs room for the file without its point count, and a file that fills it exactly
// still fits. The constructor relies on this check for its pointer and its capacity.
bool PackedFileInStore::fits(int64_t size, int64_t OLDFCOUNT) {
    return OLDFCOUNT >= 0 && OLDFCOUNT < TOTALNUMBEROFBYTES &&
           size - kHead <= TOTALNUMBEROFBYTES - OLDFCOUNT;
}

PackedFileInStore::PackedFileInStore(int fd, int64_t size, int64_t OLDFCOUNT, int threads) {
    uint8_t* first = store.FILEBUFFERS.at_ptr(static_cast<long>(OLDFCOUNT) + 1);
    m_reads = std::make_unique<FileStoreReads>(fd, kHead, first, TOTALNUMBEROFBYTES - OLDFCOUNT,
                                               size - kHead, threads);
    // The stream keeps a reference to *m_reads, so the reads must exist first; the member order
    // destroys the stream before them.
    m_stream = std::make_unique<Stream>(*m_reads, OLDFCOUNT, first);
}

// Defined here because destroying m_stream needs the complete Stream type.
PackedFileInStore::~PackedFileInStore() = default;

LoadStatus PackedFileInStore::add_points(int32_t NOOLDFILES, int32_t NOFILESINPACKED) {
    if (LoadStatus bad = require_point_room(NOOLDFILES, NOFILESINPACKED))
        return bad;
    LoadStatus status;
    for (int32_t j = 1; j <= NOFILESINPACKED && !status; ++j)
        status = packed_point::read_point(*m_stream, NOOLDFILES + j);
    // Set after a failed point too, so BLOCKSREAD matches how far the stream got.
    store.BLOCKSREAD = m_stream->blocks_read();
    return status;
}

void PackedFileInStore::finish() {
    // The reading must have stopped before images move, since both write to the same part of the
    // store.
    m_reads->stop();
    m_stream->move_later_images();
}

} // namespace vistel
