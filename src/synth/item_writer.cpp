/*
 * Each call hands the codec one item with the shared buffer and its count, then adds the item's
 * size to the total, so an offset is known while the bytes may still be buffered.
 */
#include "synth/item_writer.h"

namespace vistel::synth {

ItemWriter::ItemWriter(std::FILE* fp) : m_buf(std::make_unique<T_GRCBUFFER>()) {
    m_out.file.adopt(fp);
}

void ItemWriter::integer(int32_t value) {
    MICOUTINT(m_out, value, *m_buf, m_count);
    m_written += 4;
}

void ItemWriter::real(double value) {
    MICOUTRLDS(m_out, value, *m_buf, m_count);
    m_written += 8;
}

void ItemWriter::text(const std::string& value) {
    MICOUTSTRING(m_out, *m_buf, value, m_count);
    m_written += 4 + static_cast<int64_t>(value.size());
}

void ItemWriter::flag(bool value) {
    text(value ? "Yes" : "No");
}

void ItemWriter::byte(uint8_t value) {
    ADDMICBYTE(m_out, value, *m_buf, m_count);
    m_written += 1;
}

// The flush precedes the close; an error already in m_out wins over the close result.
int ItemWriter::finish() {
    mic_out_flush(m_out, *m_buf, m_count);
    m_count = 0;
    const int closed = m_out.file.close();
    return m_out.error != 0 ? m_out.error : closed;
}

} // namespace vistel::synth
