#pragma once
// Anonymous pages, like the store's: release() hands them back, so that the
// next round writes into memory that reads as zero (fresh pages, as at the
// one load of a viewer run); touch() makes them all resident.

#include <sys/mman.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace vistel::bench {

class PageBuffer {
public:
    explicit PageBuffer(int64_t size) : m_size(static_cast<std::size_t>(size)) {
        m_data = static_cast<uint8_t*>(
            mmap(nullptr, m_size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
        if (m_data == MAP_FAILED) {
            std::perror("mmap");
            std::exit(2);
        }
    }
    ~PageBuffer() { munmap(m_data, m_size); }
    PageBuffer(const PageBuffer&) = delete;
    PageBuffer& operator=(const PageBuffer&) = delete;

    void release() { madvise(m_data, m_size, MADV_DONTNEED); }
    void touch() { std::memset(m_data, 1, m_size); }
    uint8_t* data() { return m_data; }
    std::size_t size() const { return m_size; }

private:
    std::size_t m_size;
    uint8_t* m_data;
};

} // namespace vistel::bench
