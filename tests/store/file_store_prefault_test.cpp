#include "store/file_store_prefault.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "store/store.h"
#include "support/join_texts.h"

namespace vistel {
namespace {

namespace fs = std::filesystem;

uint8_t pattern(int64_t p) {
    return static_cast<uint8_t>(p * 7 + p / 4096);
}

// The pages are made resident while the reader writes into them, behind it
// and ahead of it: nothing the reader wrote may change, whatever the files,
// including one that is missing and one that is a directory.
TEST(FileStorePrefault, LeavesWhatTheReaderWritesAsItIs) {
    reset_store();
    const fs::path dir = fs::temp_directory_path() / "vistel-prefault-test";
    fs::create_directories(dir / "a-directory");
    std::vector<std::string> files;
    int64_t total = 0;
    for (const int64_t size : {int64_t{3} << 20, int64_t{10}, int64_t{5} << 20, int64_t{1}}) {
        const std::string name = (dir / join_texts("f", std::to_string(files.size()))).string();
        std::ofstream(name, std::ios::binary) << std::string(static_cast<std::size_t>(size), 'x');
        files.push_back(name);
        total += size + 2;
    }
    files.push_back((dir / "missing").string());
    files.push_back((dir / "a-directory").string());

    for (const int threads : {0, 1, 4}) {
        reset_store();
        {
            const FileStorePrefault prefault(files, 2, threads);
            for (int64_t p = 1; p <= total; ++p)
                store.FILEBUFFERS[p] = pattern(p);
        }
        int64_t wrong = 0;
        for (int64_t p = 1; p <= total; ++p)
            wrong += store.FILEBUFFERS[p] != pattern(p);
        EXPECT_EQ(wrong, 0) << threads << " threads";
        EXPECT_EQ(store.FILEBUFFERS[total + 1], 0) << threads << " threads";
    }
    fs::remove_all(dir);
    reset_store();
}

} // namespace
} // namespace vistel
