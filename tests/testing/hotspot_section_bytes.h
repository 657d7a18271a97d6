#pragma once
// Hand-made hot-spot image sections placed into the file store, for the
// tests of the section reader and checker, the drawing and the window.

#include <cstdint>
#include <vector>

#include "store/store.h"

namespace vistel::test {

class Section {
public:
    // Every section starts with the image header, an integer item.
    explicit Section(int32_t header = 0) { integer(header); }
    // No bytes at all, not even the header.
    struct Nothing {};
    explicit Section(Nothing) {}

    Section& integer(int32_t value) {
        const auto u = static_cast<uint32_t>(value);
        for (int k = 0; k < 4; ++k)
            m_bytes.push_back(static_cast<uint8_t>(u >> (8 * k)));
        return *this;
    }
    Section& byte(uint8_t b) {
        m_bytes.push_back(b);
        return *this;
    }
    // A run with a count byte 1..255.
    Section& run(uint8_t count, uint8_t v) { return byte(count).byte(v); }
    // A run with a 0 byte and the count as an integer item.
    Section& long_run(int32_t count, uint8_t v) { return byte(0).integer(count).byte(v); }

    const std::vector<uint8_t>& bytes() const { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
};

// Places point i as a loaded micro file would lie: `setup_bytes` bytes of
// setup block (zeros), then the section, in the region that begins behind
// file-store element `base`. Returns the element behind the region.
inline int32_t place_point(int32_t i, int32_t base, const Section& section,
                           int32_t setup_bytes = 8) {
    const auto& bytes = section.bytes();
    store.STARTOFDATA[i] = base;
    store.FILEPTRS[i] = setup_bytes + 1;
    store.ENDOFDATA[i] = setup_bytes + static_cast<int32_t>(bytes.size());
    for (int32_t p = 1; p <= setup_bytes; ++p)
        store.FILEBUFFERS[base + p] = 0;
    for (std::size_t k = 0; k < bytes.size(); ++k)
        store.FILEBUFFERS[base + setup_bytes + 1 + static_cast<int32_t>(k)] = bytes[k];
    return base + store.ENDOFDATA[i];
}

// Sets the image size and zoom the way a loaded set leaves them.
inline void set_image_size(int32_t cols, int32_t rows, int32_t zoom = 1) {
    store.MAX_COL = cols;
    store.MAX_ROW = rows;
    store.FILMZOOM = zoom;
}

// The decoded cells of row r, columns 1..MAX_COL.
inline std::vector<int32_t> image_row(int32_t r) {
    std::vector<int32_t> row;
    for (int32_t k = 1; k <= store.MAX_COL; ++k)
        row.push_back(store.FILMIMAGE[r][k]);
    return row;
}

} // namespace vistel::test
