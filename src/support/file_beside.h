#pragma once
// Writing a file so that its name shows either the old file or the whole new
// one: the bytes go to a new temporary in the target's directory, which is
// synced, closed and only then renamed onto the target. A failure at any
// step leaves the target as it was and no temporary behind.

#include <cstddef>
#include <cstdio>
#include <string>

namespace vistel {

// The mode the temporary gets (mkstemp makes it private to its owner).
enum class FileMode {
    NewFile,      // what any new file of the user gets (0666 less the umask)
    KeepReplaced, // the replaced file's mode, or NewFile's when there is none
};

struct FileBeside {
    std::FILE* fp = nullptr; // open for writing in binary mode
    std::string path;        // the temporary's name
    int error = 0;           // the errno value when it could not be made
};

// A new temporary named `pattern` with six random characters in place of
// its trailing "XXXXXX" (the pattern names a file in the target's
// directory).
FileBeside create_beside(std::string pattern, const std::string& target, FileMode mode);

// Flushes the stream and syncs the file to the disc, leaving it open: 0, or
// the errno value of the first failure. Buffered bytes of a full disc often
// fail only here.
int sync_file(std::FILE* fp);

// Renames the closed temporary onto the target: 0, or the errno value, and
// then the temporary is removed.
int put_in_place(const std::string& temp, const std::string& target);

// Writes `count` bytes as the whole new file under the target's name, by
// the steps above; where it failed and why.
struct WholeFileWrite {
    enum class Step { Create, Write, Replace };
    int error = 0; // 0 when the file is in place
    Step step = Step::Create;
    explicit operator bool() const { return error == 0; }
};
WholeFileWrite write_whole_file(std::string pattern, const std::string& target, FileMode mode,
                                const void* bytes, std::size_t count);

} // namespace vistel
