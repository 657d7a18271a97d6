#pragma once
// Inputs as files for the targets that read through the loader, without a
// file left behind: one input in an anonymous memory file, named through
// /proc/self/fd, or several in a folder of the process's own in shared
// memory, removed after each input.

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace vistel::fuzz {

class MemoryFile {
public:
    MemoryFile() : m_fd(::memfd_create("vistel-fuzz", MFD_CLOEXEC)) {
        if (m_fd < 0)
            std::abort();
    }
    ~MemoryFile() { ::close(m_fd); }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    // A name under which the loader opens the file (a regular file).
    std::string name() const { return "/proc/self/fd/" + std::to_string(m_fd); }

    void fill(const uint8_t* data, std::size_t size) const {
        if (::ftruncate(m_fd, 0) != 0 ||
            (size > 0 && ::pwrite(m_fd, data, size, 0) != static_cast<ssize_t>(size)))
            std::abort();
    }

private:
    int m_fd;
};

// A folder for the files of one input, removed with them when the input is
// done: in /dev/shm where there is one, so that writing them costs no disc.
class InputFolder {
public:
    InputFolder() {
        const std::filesystem::path shm = "/dev/shm";
        const std::filesystem::path base =
            std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
        m_path = base / ("vistel-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_path);
    }
    ~InputFolder() {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    InputFolder(const InputFolder&) = delete;
    InputFolder& operator=(const InputFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace vistel::fuzz
