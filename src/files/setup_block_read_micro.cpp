#include "files/codec.h"
#include "files/setup_block.h"
#include "files/setup_block_reader.h"

namespace vistel {
namespace {

// Items from a micro file's region of the file store; the first one that
// runs past the region's end stops the block.
class MicroReader : public setup_block::Reader<MicroReader> {
public:
    MicroReader(const PTRT_FILEBUFFERS& buf, int32_t& pos, int32_t base, int32_t last)
        : m_buf(buf), m_pos(pos), m_base(base), m_last(last) {}

    void integer(int32_t& value) {
        MICININT(value, m_buf, m_pos, m_err, m_base, m_last);
        stop_at_error();
    }
    void real(float& value) {
        MICINRLDS(value, m_buf, m_pos, m_err, m_base, m_last);
        stop_at_error();
    }
    void text(std::string& value) {
        MICINSTRING(m_buf, value, m_pos, m_err, m_base, m_last);
        stop_at_error();
    }
    // A micro file's second selector real is read and dropped, so the
    // receiver selector stays in WGLITTER.
    void second_selector() {
        float dropped = 0.0f;
        real(dropped);
    }

    int32_t error() const { return m_err; }

private:
    void stop_at_error() const {
        if (m_err < 0)
            throw setup_block::BlockStopped{};
    }

    const PTRT_FILEBUFFERS& m_buf;
    int32_t& m_pos;
    int32_t m_base;
    int32_t m_last;
    int32_t m_err = 0;
};

} // namespace

LoadStatus ADD_START_DATA(int32_t I, const PTRT_FILEBUFFERS& MOUT_BUF, int32_t& MCOUNT,
                          int32_t& DATAERR, int32_t DATASTART, int32_t DATASLUT) {
    DATAERR = 0;
    MicroReader io(MOUT_BUF, MCOUNT, DATASTART, DATASLUT);
    setup_block::read_setup_block(io, I);
    DATAERR = io.error();
    return io.refused();
    // The frequency controls, Button6 and Button7 are set by the loading
    // sequence from the store once every block has been read.
}

} // namespace vistel
