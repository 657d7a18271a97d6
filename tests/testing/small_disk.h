#pragma once
// A small file system of its own for the tests of full discs: a tmpfs of a
// given size mounted on a new folder. Mounting needs root, which CI has;
// where the mount is refused, mounted() is false and the test skips with
// the reason. Header-only: any test program may use it.

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace vistel::test {

class SmallDisk {
public:
    explicit SmallDisk(std::size_t kilobytes) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vistel-small-disk-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            m_why_not = std::strerror(errno);
            return;
        }
        m_path = pattern;
        const std::string options = "size=" + std::to_string(kilobytes) + "k,mode=0755";
        if (::mount("vistel-small-disk", m_path.c_str(), "tmpfs", 0, options.c_str()) != 0) {
            m_why_not = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
            return;
        }
        m_mounted = true;
    }
    ~SmallDisk() {
        if (m_mounted)
            ::umount2(m_path.c_str(), MNT_DETACH);
        if (!m_path.empty())
            ::rmdir(m_path.c_str());
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_mounted; }
    const std::string& why_not() const { return m_why_not; }
    const std::string& path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

    // Mounts the file system again read-only; false when that did not work.
    bool make_read_only() const {
        return ::mount(nullptr, m_path.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

    // Takes up what space is left with a file of its own, so that the next
    // write of a byte fails; false when that did not work.
    bool fill() const {
        std::FILE* fp = std::fopen((*this / ".filler").c_str(), "wb");
        if (fp == nullptr)
            return false;
        const std::vector<char> block(4096, 'f');
        while (std::fwrite(block.data(), 1, block.size(), fp) == block.size()) {
        }
        std::fclose(fp);
        return true;
    }

    // The names in the folder but the filler.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(m_path))
            if (e.path().filename() != ".filler")
                names.push_back(e.path().filename().string());
        return names;
    }

private:
    std::string m_path;
    std::string m_why_not;
    bool m_mounted = false;
};

} // namespace vistel::test

// Skips the test with the reason when DISK could not be mounted.
#define VISTEL_REQUIRE_SMALL_DISK(disk)                                                            \
    if (!(disk).mounted())                                                                         \
    GTEST_SKIP() << "no small file system to fill: " << (disk).why_not()
