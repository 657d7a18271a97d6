#include "support/file_beside.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vistel {

namespace {

constexpr const char* kTempPrefix = ".vistel-";
constexpr int kNameAttempts = 64;

int failure_code() {
    return errno != 0 ? errno : EIO;
}

// The folder part of a path ("." when it has none) and the name within it.
void split_path(const std::string& path, std::string& dir, std::string& name) {
    const std::size_t sep = path.find_last_of('/');
    if (sep == std::string::npos) {
        dir = ".";
        name = path;
        return;
    }
    dir = sep == 0 ? "/" : path.substr(0, sep);
    name = path.substr(sep + 1);
}

mode_t new_file_mode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The replaced file's mode when asked and the name holds a plain file; a
// link is replaced by a new file of the user's.
bool kept_mode(int dir_fd, const std::string& name, FileMode mode, mode_t& kept) {
    struct stat st {};
    if (mode != FileMode::KeepReplaced ||
        ::fstatat(dir_fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
        return false;
    kept = st.st_mode & 07777;
    return true;
}

std::string proc_fd_path(int fd) {
    return "/proc/self/fd/" + std::to_string(fd);
}

// Six characters of a portable file name, different on every call.
std::string random_suffix() {
    static const char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static uint64_t counter = 0;
    uint64_t v = 0;
    if (::getrandom(&v, sizeof v, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof v))
        v = (static_cast<uint64_t>(::getpid()) << 24) ^ (++counter * 0x9E3779B97F4A7C15ull);
    std::string s;
    for (int k = 0; k < 6; ++k, v /= sizeof kChars - 1)
        s += kChars[v % (sizeof kChars - 1)];
    return s;
}

// The file system has no anonymous files: old kernels take O_TMPFILE's
// O_DIRECTORY part alone and refuse to open a folder for writing.
bool lacks_anonymous_files(int error) {
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

} // namespace

FileBeside::FileBeside(const std::string& target, FileMode mode, Existing existing,
                       Unfinished where)
    : m_target(target), m_existing(existing) {
    split_path(target, m_dir, m_name);
    if (m_name.empty()) {
        m_error = EISDIR;
        return;
    }
    m_dir_fd = ::open(m_dir.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (m_dir_fd < 0) {
        m_error = failure_code();
        return;
    }
    mode_t kept = 0;
    const bool keep = kept_mode(m_dir_fd, m_name, mode, kept);
    int fd = -1;
    if (where == Unfinished::Anonymous) {
        fd = ::openat(m_dir_fd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (fd < 0 && !lacks_anonymous_files(errno)) {
            m_error = failure_code();
            return;
        }
        // Linking needs /proc; without it the file could never get a name.
        struct stat st {};
        if (fd >= 0 && ::stat(proc_fd_path(fd).c_str(), &st) != 0) {
            ::close(fd);
            fd = -1;
        }
    }
    if (fd < 0) {
        std::string pattern = m_dir + "/" + kTempPrefix + "XXXXXX";
        fd = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd < 0) {
            m_error = failure_code();
            return;
        }
        m_temp = pattern;
        // mkostemp makes the file for its owner only.
        if (!keep)
            ::fchmod(fd, new_file_mode());
    }
    if (keep)
        ::fchmod(fd, kept);
    m_fp = ::fdopen(fd, "wb");
    if (m_fp == nullptr) {
        m_error = failure_code();
        ::close(fd);
        drop();
    }
}

FileBeside::~FileBeside() {
    drop();
    if (m_dir_fd >= 0)
        ::close(m_dir_fd);
}

void FileBeside::drop() {
    if (m_fp != nullptr) {
        std::fclose(m_fp);
        m_fp = nullptr;
    }
    if (!m_temp.empty()) {
        ::unlink(m_temp.c_str());
        m_temp.clear();
    }
}

// linkat cannot replace a name: a replacing write links the file under a
// free name of its own first and renames that over the target.
int FileBeside::link_anonymous() {
    const std::string from = proc_fd_path(::fileno(m_fp));
    if (m_existing == Existing::Refuse)
        return ::linkat(AT_FDCWD, from.c_str(), m_dir_fd, m_name.c_str(), AT_SYMLINK_FOLLOW) == 0
                   ? 0
                   : failure_code();
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string temp = kTempPrefix + random_suffix();
        if (::linkat(AT_FDCWD, from.c_str(), m_dir_fd, temp.c_str(), AT_SYMLINK_FOLLOW) != 0) {
            if (errno == EEXIST)
                continue;
            return failure_code();
        }
        if (::renameat(m_dir_fd, temp.c_str(), m_dir_fd, m_name.c_str()) == 0)
            return 0;
        const int error = failure_code();
        ::unlinkat(m_dir_fd, temp.c_str(), 0);
        return error;
    }
    return EEXIST;
}

int FileBeside::rename_named() {
    const std::string temp = m_temp.substr(m_temp.find_last_of('/') + 1);
    if (m_existing == Existing::Replace)
        return ::renameat(m_dir_fd, temp.c_str(), m_dir_fd, m_name.c_str()) == 0 ? 0
                                                                                 : failure_code();
    if (::renameat2(m_dir_fd, temp.c_str(), m_dir_fd, m_name.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return failure_code();
    // No such rename here: a second link fails on an existing name as well.
    if (::linkat(m_dir_fd, temp.c_str(), m_dir_fd, m_name.c_str(), 0) != 0)
        return failure_code();
    ::unlinkat(m_dir_fd, temp.c_str(), 0);
    return 0;
}

std::string FileBeside::reopen_path() const {
    if (m_fp == nullptr)
        return {};
    if (!m_temp.empty())
        return m_temp;
    return "/proc/self/fd/" + std::to_string(::fileno(m_fp));
}

WholeFileWrite FileBeside::put_in_place() {
    using Step = WholeFileWrite::Step;
    if (m_fp == nullptr)
        return {m_error != 0 ? m_error : EBADF, Step::Create};
    // A write that failed before leaves the stream's error set; buffered
    // bytes of a full disc often fail only at the flush or the sync.
    errno = std::ferror(m_fp) ? EIO : 0;
    if (std::ferror(m_fp) || std::fflush(m_fp) != 0 || ::fsync(::fileno(m_fp)) != 0) {
        const int error = failure_code();
        drop();
        return {error, Step::Write};
    }
    int error = 0;
    if (m_temp.empty()) {
        // The file is synced: closing it after linking loses nothing.
        error = link_anonymous();
        std::fclose(m_fp);
        m_fp = nullptr;
    } else {
        errno = 0;
        const int closed = std::fclose(m_fp);
        m_fp = nullptr;
        if (closed != 0) {
            error = failure_code();
            drop();
            return {error, Step::Write};
        }
        error = rename_named();
        if (error == 0)
            m_temp.clear();
    }
    drop();
    if (error != 0)
        return {error, Step::Replace};
    return {};
}

WholeFileWrite write_whole_file(const std::string& target, FileMode mode, Existing existing,
                                const void* bytes, std::size_t count) {
    FileBeside file(target, mode, existing);
    if (file.stream() == nullptr)
        return {file.error(), WholeFileWrite::Step::Create};
    errno = 0;
    if (std::fwrite(bytes, 1, count, file.stream()) != count)
        return {failure_code(), WholeFileWrite::Step::Write};
    return file.put_in_place();
}

} // namespace vistel
