#include "files/codec.h"
#include "files/setup_block.h"
#include "files/setup_block_reader.h"

namespace vistel {
namespace {

// Items from a packed micro file's stream; the block stops as soon as the
// stream has run past the end of the file, so no limit or count is judged
// on bytes the file does not hold.
class PackedReader : public setup_block::Reader<PackedReader> {
public:
    PackedReader(PackedFile& pmi, T_GRCBUFFER& buf, int32_t& pos)
        : m_pmi(pmi), m_buf(buf), m_pos(pos) {}

    void integer(int32_t& value) {
        GRCININT(m_pmi, value, m_buf, m_pos);
        stop_past_end();
    }
    void real(float& value) {
        GRCINRLDS(m_pmi, value, m_buf, m_pos);
        stop_past_end();
    }
    void text(std::string& value) {
        GRCINSTRING(m_pmi, m_buf, value, m_pos);
        stop_past_end();
    }
    // A packed file's second selector real replaces the receiver selector;
    // the writer puts the same value in both places.
    void second_selector() { real(store.WGLITTER); }

private:
    void stop_past_end() const {
        if (m_pmi.past_end)
            throw setup_block::BlockStopped{};
    }

    PackedFile& m_pmi;
    T_GRCBUFFER& m_buf;
    int32_t& m_pos;
};

} // namespace

LoadStatus INPUTSTARTDATA(PackedFile& MICFILE, int32_t I, T_GRCBUFFER& MOUT_BUF, int32_t& MCOUNT,
                          int32_t& DATAERR) {
    DATAERR = 0;
    PackedReader io(MICFILE, MOUT_BUF, MCOUNT);
    setup_block::read_setup_block(io, I);
    return io.refused();
}

} // namespace vistel
