#include "support/file_beside.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vistel {

namespace {

mode_t new_file_mode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

mode_t mode_for(const std::string& target, FileMode mode) {
    struct stat st {};
    if (mode == FileMode::KeepReplaced && ::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        return st.st_mode & 07777;
    return new_file_mode();
}

} // namespace

FileBeside create_beside(std::string pattern, const std::string& target, FileMode mode) {
    FileBeside beside;
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        beside.error = errno;
        return beside;
    }
    ::fchmod(fd, mode_for(target, mode));
    beside.fp = ::fdopen(fd, "wb");
    if (beside.fp == nullptr) {
        beside.error = errno;
        ::close(fd);
        ::unlink(pattern.c_str());
        return beside;
    }
    beside.path = std::move(pattern);
    return beside;
}

int sync_file(std::FILE* fp) {
    if (std::fflush(fp) != 0)
        return errno != 0 ? errno : EIO;
    if (::fsync(::fileno(fp)) != 0)
        return errno;
    return 0;
}

int put_in_place(const std::string& temp, const std::string& target) {
    if (std::rename(temp.c_str(), target.c_str()) == 0)
        return 0;
    const int error = errno;
    ::unlink(temp.c_str());
    return error;
}

WholeFileWrite write_whole_file(std::string pattern, const std::string& target, FileMode mode,
                                const void* bytes, std::size_t count) {
    using Step = WholeFileWrite::Step;
    FileBeside temp = create_beside(std::move(pattern), target, mode);
    if (temp.fp == nullptr)
        return {temp.error, Step::Create};
    errno = 0;
    int error = std::fwrite(bytes, 1, count, temp.fp) == count ? sync_file(temp.fp)
                                                               : (errno != 0 ? errno : EIO);
    if (std::fclose(temp.fp) != 0 && error == 0)
        error = errno != 0 ? errno : EIO;
    if (error != 0) {
        ::unlink(temp.path.c_str());
        return {error, Step::Write};
    }
    if (const int moved = put_in_place(temp.path, target); moved != 0)
        return {moved, Step::Replace};
    return {};
}

} // namespace vistel
