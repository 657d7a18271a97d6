#pragma once
// Writing a file so that its name shows either the old file or the whole new
// one. The unfinished file has no name: it is made with O_TMPFILE in the
// target's folder, written, synced, and only then linked in under the
// target's name, so a writer that fails or is killed half-way leaves nothing
// behind. Where the file system has no such files, the unfinished file is a
// named temporary beside the target (".vistel-" and six characters, short
// enough beside any name), removed on every failure path.

#include <cstddef>
#include <cstdio>
#include <string>

namespace vistel {

// The mode the new file gets.
enum class FileMode {
    NewFile,      // what any new file of the user gets (0666 less the umask)
    KeepReplaced, // the replaced file's mode, or NewFile's when there is none
};

// What becomes of a name that exists already, whatever it names (a
// symbolic link is replaced itself, never the file it points to).
enum class Existing {
    Refuse,  // the write fails with EEXIST, and the name keeps what it had
    Replace, // the name shows the old file until it shows the new one
};

// Where the unfinished file lives: anonymous wherever the file system
// allows it. Named is the fallback; asking for it lets tests reach it.
enum class Unfinished { Anonymous, Named };

// Where writing a whole file failed and why.
struct WholeFileWrite {
    enum class Step { Create, Write, Replace };
    int error = 0; // 0 when the file is in place
    Step step = Step::Create;
    explicit operator bool() const { return error == 0; }
};

// The unfinished file of one write. Dropped, with its named temporary, when
// it goes out of scope before put_in_place succeeded.
class FileBeside {
public:
    FileBeside(const std::string& target, FileMode mode, Existing existing,
               Unfinished where = Unfinished::Anonymous);
    ~FileBeside();
    FileBeside(const FileBeside&) = delete;
    FileBeside& operator=(const FileBeside&) = delete;

    // 0, or the errno value of making the unfinished file.
    int error() const { return m_error; }
    // The buffered stream onto the unfinished file, owned here; nullptr
    // when it could not be made.
    std::FILE* stream() const { return m_fp; }
    // True when the unfinished file has no name.
    bool anonymous() const { return m_fp != nullptr && m_temp.empty(); }
    // A path that opens the unfinished file again, for writers that take a
    // name rather than a stream (a video encoder): the named temporary, or
    // the descriptor's entry in /proc/self/fd. "" when there is no file.
    std::string reopen_path() const;

    // Flushes, syncs and closes the file and puts it under the target's
    // name. On failure the target is as it was and nothing is left behind.
    WholeFileWrite put_in_place();

private:
    int link_anonymous();
    int rename_named();
    void drop();

    std::string m_target;
    std::string m_dir;  // the target's folder
    std::string m_name; // the target's name within it
    std::string m_temp; // the named temporary's path, "" when anonymous
    Existing m_existing;
    std::FILE* m_fp = nullptr;
    int m_dir_fd = -1;
    int m_error = 0;
};

// Writes COUNT bytes as the whole new file under the target's name.
WholeFileWrite write_whole_file(const std::string& target, FileMode mode, Existing existing,
                                const void* bytes, std::size_t count);

} // namespace vistel
