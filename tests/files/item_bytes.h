#pragma once
// Test helpers: result-file items spelled out byte by byte, independently
// of the codec under test, and the places the codec reads them from (a
// region of the file store, a file on disk).

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "files/codec.h"

namespace vistel::test {

using Bytes = std::vector<uint8_t>;

// Builds a byte sequence item by item, least significant byte first.
class ItemBytes {
public:
    ItemBytes& byte(uint8_t b) {
        m_bytes.push_back(b);
        return *this;
    }
    ItemBytes& integer(int32_t v) {
        const auto u = static_cast<uint32_t>(v);
        for (int k = 0; k < 4; ++k)
            byte(static_cast<uint8_t>((u >> (8 * k)) & 0xFF));
        return *this;
    }
    ItemBytes& real(double v) {
        uint64_t u = 0;
        std::memcpy(&u, &v, sizeof u);
        for (int k = 0; k < 8; ++k)
            byte(static_cast<uint8_t>((u >> (8 * k)) & 0xFF));
        return *this;
    }
    ItemBytes& text(const std::string& s) {
        integer(static_cast<int32_t>(s.size()));
        for (const char c : s)
            byte(static_cast<uint8_t>(c));
        return *this;
    }
    ItemBytes& fill(std::size_t count, uint8_t b) {
        m_bytes.insert(m_bytes.end(), count, b);
        return *this;
    }
    ItemBytes& append(const Bytes& more) {
        m_bytes.insert(m_bytes.end(), more.begin(), more.end());
        return *this;
    }
    const Bytes& bytes() const { return m_bytes; }
    int32_t size() const { return static_cast<int32_t>(m_bytes.size()); }

private:
    Bytes m_bytes;
};

// A file name in the test's temporary directory, unique per call.
std::string temp_path(const std::string& stem);
void write_bytes(const std::string& path, const Bytes& bytes);
Bytes read_bytes(const std::string& path);

// Copies BYTES into the file store so that relative position 1 is element
// BASE + 1, as the loader lays out a micro file; returns the last position.
int32_t place_region(int32_t base, const Bytes& bytes);

// Opens PATH for the packed reader and reads its first block.
void open_packed(PackedFile& pmi, const std::string& path, T_GRCBUFFER& buf, int32_t& pos);
// Creates PATH for the writer flavour.
void create_output(PackedOutput& out, const std::string& path);

} // namespace vistel::test
