/*
 * Gives tests file names that are removed when the program ends, and moves byte vectors to and
 * from disk and into the file store. The two open helpers hand a fresh stdio handle to the packed
 * file object; a fatal assertion makes them return at once when the file could not be opened.
 */
#include "item_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <unistd.h>
#include <vector>

#include "store/store.h"

namespace vistel::test {

namespace {

// The paths handed out, removed when the test program ends: a run of the
// tests leaves nothing in the temporary directory, which file dialogs and
// other runs read.
class Removal {
public:
    ~Removal() {
        for (const std::string& path : m_paths)
            std::remove(path.c_str());
    }
    void add(const std::string& path) {
        std::lock_guard lock(m_mutex);
        m_paths.push_back(path);
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_paths;
};

} // namespace

std::string temp_path(const std::string& stem) {
    // The counter separates calls within a process and the process id separates test programs
    // running at once; being atomic, it gives two threads different numbers.
    static std::atomic<int> counter{0};
    static Removal removal;
    std::string path = ::testing::TempDir() + "vistel_" + std::to_string(::getpid()) + "_" +
                       std::to_string(counter++) + "_" + stem;
    removal.add(path);
    return path;
}

void write_bytes(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

Bytes read_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int32_t place_region(int32_t base, const Bytes& bytes) {
    // The first byte lands at element BASE + 1: three bytes at base 0 fill elements 1 to 3, and 3
    // is returned.
    std::copy(bytes.begin(), bytes.end(), store.FILEBUFFERS.at_ptr(base + 1));
    return static_cast<int32_t>(bytes.size());
}

void open_packed(PackedFile& pmi, const std::string& path, T_GRCBUFFER& buf, int32_t& pos) {
    pmi.file.adopt(std::fopen(path.c_str(), "rb"));
    ASSERT_TRUE(pmi.file.is_open()) << path;
    grc_first_block(pmi, buf, pos);
}

void create_output(PackedOutput& out, const std::string& path) {
    out.file.adopt(std::fopen(path.c_str(), "wb"));
    ASSERT_TRUE(out.file.is_open()) << path;
}

} // namespace vistel::test
