#pragma once
// A packed micro file's stream read through the 65536-byte buffer of the
// packed codec flavour, as the point frame and the setup block reader take
// it (files/packed_point_walk.h).

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "files/codec.h"
#include "files/load_error.h"
#include "files/packed_file.h"
#include "store/store.h"

namespace vistel {

class PackedBufferedStream {
public:
    // Images go into `file_store`.
    PackedBufferedStream(PackedFile& pmi, T_GRCBUFFER& buf, int32_t& pos,
                         PTRT_FILEBUFFERS& file_store)
        : m_pmi(pmi), m_buf(buf), m_pos(pos), m_file_store(file_store) {}

    void integer(int32_t& value) { GRCININT(m_pmi, value, m_buf, m_pos); }
    void real(float& value) { GRCINRLDS(m_pmi, value, m_buf, m_pos); }
    void text(std::string& value) { GRCINSTRING(m_pmi, m_buf, value, m_pos); }
    bool past_end() const { return m_pmi.past_end; }
    LoadError ended() const { return packed_stream_ended(m_pmi); }
    int64_t position() const { return store.BLOCKSREAD + m_pos; }

    // Byte for byte the same as N calls of GETGRCBYTE, but what the buffer
    // already holds is copied in one go.
    void image(int64_t first, int32_t n) {
        uint8_t* dst = m_file_store.at_ptr(static_cast<long>(first));
        while (n > 0) {
            if (m_pos >= 0 && m_pos < m_pmi.valid) {
                const int32_t k = std::min(n, m_pmi.valid - m_pos);
                std::memcpy(dst, m_buf.at_ptr(m_pos + 1), static_cast<std::size_t>(k));
                m_pos += k;
                dst += k;
                n -= k;
            } else {
                // A refill, or the end of the file.
                GETGRCBYTE(m_pmi, *dst, m_buf, m_pos);
                if (m_pmi.past_end)
                    return;
                ++dst;
                --n;
            }
        }
    }

private:
    PackedFile& m_pmi;
    T_GRCBUFFER& m_buf;
    int32_t& m_pos;
    PTRT_FILEBUFFERS& m_file_store;
};

} // namespace vistel
