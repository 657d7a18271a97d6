#include "support/file_open.h"

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vistel {

namespace {

// The code of the call that just failed; never 0, so a failure can not
// pass for success when the library left errno unset.
int failure_code() {
    return errno != 0 ? errno : EIO;
}

// Opens `name`; on failure returns the code and leaves `fp` null.
int open_file(std::FILE*& fp, const std::string& name, const char* mode) {
    errno = 0;
    fp = std::fopen(name.c_str(), mode);
    return fp != nullptr ? 0 : failure_code();
}

int close_file(std::FILE*& fp) {
    if (fp == nullptr)
        return 0;
    errno = 0;
    const int result = std::fclose(fp);
    fp = nullptr;
    return result == 0 ? 0 : failure_code();
}

// Everything behind the last backslash, slash or drive colon.
std::string name_part(const std::string& path) {
    const std::size_t last = path.find_last_of("\\/:");
    return last == std::string::npos ? path : path.substr(last + 1);
}

} // namespace

int32_t ByteFile::read(void* buffer, int32_t n) {
    if (m_fp == nullptr || n <= 0)
        return 0;
    errno = 0;
    const std::size_t done = std::fread(buffer, 1, static_cast<std::size_t>(n), m_fp);
    if (done < static_cast<std::size_t>(n) && std::ferror(m_fp)) {
        m_error = failure_code();
        std::clearerr(m_fp);
    }
    return static_cast<int32_t>(done);
}

int32_t ByteFile::write(const void* buffer, int32_t n) {
    if (m_fp == nullptr || n <= 0)
        return 0;
    errno = 0;
    const std::size_t done = std::fwrite(buffer, 1, static_cast<std::size_t>(n), m_fp);
    if (done < static_cast<std::size_t>(n)) {
        m_error = failure_code();
        std::clearerr(m_fp);
    }
    return static_cast<int32_t>(done);
}

int ByteFile::close() {
    return close_file(m_fp);
}

bool TextFile::put_line(const std::string& text) {
    if (m_fp == nullptr)
        return false;
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), m_fp) == text.size() &&
                         std::fwrite("\r\n", 1, 2, m_fp) == 2;
    if (!written) {
        m_error = failure_code();
        std::clearerr(m_fp);
    }
    return written;
}

int TextFile::close() {
    return close_file(m_fp);
}

// Binary mode: the line ends are written as CR LF on every platform.
int ASC_REWRITE(TextFile& FILP, const std::string& FILN) {
    FILP.close();
    std::FILE* fp = nullptr;
    const int code = open_file(fp, FILN, "wb");
    FILP.adopt(fp);
    return code;
}

// O_NONBLOCK keeps the open of a FIFO from waiting for a writer; the kind
// is then judged on the open file, so it cannot change in between.
int A_RESET(ByteFile& FILP, const std::string& FILN) {
    FILP.close();
    errno = 0;
    const int fd = ::open(FILN.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return failure_code();
    struct stat st {};
    const int judged = ::fstat(fd, &st) != 0 ? failure_code() : 0;
    if (judged != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return judged != 0 ? judged : kNotARegularFile;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE* fp = ::fdopen(fd, "rb");
    if (fp == nullptr) {
        const int code = failure_code();
        ::close(fd);
        return code;
    }
    FILP.adopt(fp);
    return 0;
}

std::string io_reason(int code) {
    if (code == kNotARegularFile)
        return "not a regular file";
    return std::strerror(code);
}

// Files of bytes are read and written in bytes whatever the record size,
// so SIZE changes nothing here.
int A_REWRITE(ByteFile& FILP, std::string& FILN, int32_t /*SIZE*/, std::string& WORKING_DIR) {
    FILP.close();
    std::FILE* fp = nullptr;
    int code = open_file(fp, FILN, "wb");
    if (code != 0) {
        // The name can not be created where it points: create it in the
        // current directory instead, and let the caller see the new name.
        std::error_code ec;
        const std::filesystem::path cwd = std::filesystem::current_path(ec);
        if (ec)
            return ec.value();
        WORKING_DIR = cwd.string();
        std::string dir = WORKING_DIR;
        if (dir.empty() || dir.back() != '/')
            dir += '/';
        FILN = dir + name_part(FILN);
        code = open_file(fp, FILN, "wb");
    }
    FILP.adopt(fp);
    return code;
}

bool file_exists(const std::string& name) {
    std::error_code ec;
    return !name.empty() && std::filesystem::exists(name, ec) &&
           !std::filesystem::is_directory(name, ec);
}

void PANIC() {
    std::fputs("PANIC - Internal error\n", stderr);
}

} // namespace vistel
