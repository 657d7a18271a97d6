/*
 * Encodes one point's setup block from the store into a byte vector. The shared field walk drives
 * a writer, which hands its items to a sink that appends their encoded bytes in walk order.
 */
#include "files/setup_block_builder.h"

#include <string>

#include "files/codec_bytes.h"
#include "files/setup_block_writer.h"

namespace vistel {
namespace {

class ByteSink {
public:
    explicit ByteSink(std::vector<uint8_t>& bytes) : m_bytes(bytes) {}

    void integer(int32_t value) {
        uint8_t item[codec_bytes::kIntBytes];
        codec_bytes::int_to_bytes(value, item);
        m_bytes.insert(m_bytes.end(), std::begin(item), std::end(item));
    }
    void real(double value) {
        uint8_t item[codec_bytes::kRealBytes];
        codec_bytes::real_to_bytes(value, item);
        m_bytes.insert(m_bytes.end(), std::begin(item), std::end(item));
    }
    // The length goes first as an integer, then the characters without a terminator: "abc" gives 3
    // and three bytes.
    void text(const std::string& value) {
        integer(static_cast<int32_t>(value.size()));
        m_bytes.insert(m_bytes.end(), value.begin(), value.end());
    }

private:
    std::vector<uint8_t>& m_bytes;
};

} // namespace

std::vector<uint8_t> build_setup_block(int32_t I, const SetupBlockOptions& options) {
    std::vector<uint8_t> bytes;
    ByteSink sink(bytes);
    setup_block::Writer<ByteSink> io(sink, options);
    setup_block::walk_setup_block(io, I);
    return bytes;
}

} // namespace vistel
