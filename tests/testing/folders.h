#pragma once
// Folders in tests: the names a folder holds, and the current folder
// changed for the length of a test. Header-only: any test program may use
// them.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace vistel::test {

// The names in DIR, sorted.
inline std::vector<std::string> names_in(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Makes TO the current folder and restores the one before at the end.
class CurrentDirectory {
public:
    explicit CurrentDirectory(const std::filesystem::path& to)
        : m_saved(std::filesystem::current_path()) {
        std::filesystem::current_path(to);
    }
    ~CurrentDirectory() { std::filesystem::current_path(m_saved); }
    CurrentDirectory(const CurrentDirectory&) = delete;
    CurrentDirectory& operator=(const CurrentDirectory&) = delete;

private:
    std::filesystem::path m_saved;
};

} // namespace vistel::test
