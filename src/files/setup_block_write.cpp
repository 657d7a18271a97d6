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

} // namespace

void OUTPUTSTARTDATA(PackedOutput& MICLIST, int32_t I, T_GRCBUFFER& MOUT_BUF, int32_t& MCOUNT,
                     int32_t& DATAERR) {
    DATAERR = 0;
    PackedSink sink(MICLIST, MOUT_BUF, MCOUNT);
    const SetupBlockOptions type2_with_selector;
    setup_block::Writer<PackedSink> io(sink, type2_with_selector);
    setup_block::walk_setup_block(io, I);
}

} // namespace vistel
