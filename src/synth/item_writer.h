#pragma once
// Writes the items of a result file through the codec's writer flavour and
// counts the bytes, so that a writer can note where each item landed.

#include <cstdint>
#include <memory>
#include <string>

#include "files/codec.h"
#include "store/store_types.h"

namespace vistel::synth {

class ItemWriter {
public:
    // Takes over an open file.
    explicit ItemWriter(std::FILE* fp);

    void integer(int32_t value);
    void real(double value);
    void text(const std::string& value);
    // A yes/no setting: "Yes" or "No".
    void flag(bool value);
    void byte(uint8_t value);

    // Bytes written so far: the offset of the next item in the file.
    int64_t offset() const { return m_written; }

    // Writes what the buffer holds and closes the file; the I/O code of the
    // first failure, 0 when all went well.
    int finish();

private:
    PackedOutput m_out;
    std::unique_ptr<T_GRCBUFFER> m_buf;
    int32_t m_count = 0;
    int64_t m_written = 0;
};

} // namespace vistel::synth
