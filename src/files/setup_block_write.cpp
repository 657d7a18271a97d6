/*
 * Runs the setup block walk for writing, once into the packed output and once into a counter that
 * only adds up sizes. Both runs use the same Writer policy and the same options, so a measured
 * size follows the items of a written block. The Writer takes values from the global store, which
 * has to hold the setup beforehand.
 */
#include <algorithm>

#include "files/codec.h"
#include "files/setup_block.h"
#include "files/setup_block_writer.h"

namespace vistel {
namespace {

class PackedSink {
public:
    PackedSink(PackedOutput& out, T_GRCBUFFER& buf, int32_t& count)
        : m_out(out), m_buf(buf), m_count(count) {}

    void integer(int32_t value) { MICOUTINT(m_out, value, m_buf, m_count); }
    void real(double value) { MICOUTRLDS(m_out, value, m_buf, m_count); }
    void text(const std::string& value) { MICOUTSTRING(m_out, m_buf, value, m_count); }

private:
    PackedOutput& m_out;
    T_GRCBUFFER& m_buf;
    int32_t& m_count;
};

// Adds up what the items would take, as the packed writer encodes them.
class SizeSink {
public:
    void integer(int32_t) { m_size.bytes += codec_bytes::kIntBytes; }
    void real(double) { m_size.bytes += codec_bytes::kRealBytes; }
    void text(const std::string& value) {
        // A text counts as one integer plus its characters: 5 characters add kIntBytes + 5, and an
        // empty text still adds kIntBytes.
        m_size.bytes += codec_bytes::kIntBytes + static_cast<int64_t>(value.size());
        m_size.longest_text = std::max(m_size.longest_text, static_cast<int64_t>(value.size()));
    }
    const SetupBlockSize& size() const { return m_size; }

private:
    SetupBlockSize m_size;
};

// Lives at namespace scope because a Writer keeps only a reference to its options.
const SetupBlockOptions kPackedBlock;

} // namespace

SetupBlockSize written_setup_block_size(int32_t I) {
    // The writer sets FIRSTSET as it goes; measuring changes nothing.
    const bool first_set = store.FIRSTSET;
    SizeSink sink;
    setup_block::Writer<SizeSink> io(sink, kPackedBlock);
    setup_block::walk_setup_block(io, I);
    store.FIRSTSET = first_set;
    return sink.size();
}

void OUTPUTSTARTDATA(PackedOutput& MICLIST, int32_t I, T_GRCBUFFER& MOUT_BUF, int32_t& MCOUNT,
                     int32_t& DATAERR) {
    DATAERR = 0;
    PackedSink sink(MICLIST, MOUT_BUF, MCOUNT);
    setup_block::Writer<PackedSink> io(sink, kPackedBlock);
    setup_block::walk_setup_block(io, I);
}

} // namespace vistel
