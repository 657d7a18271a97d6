#pragma once
// Files opened the one way the system opens them: every call returns the
// I/O result code (0 success, else the errno value) instead of failing.

#include <cstdint>
#include <cstdio>
#include <string>

namespace vistel {

// An untyped file of bytes.
class ByteFile {
public:
    ByteFile() = default;
    ~ByteFile() { close(); }
    ByteFile(const ByteFile&) = delete;
    ByteFile& operator=(const ByteFile&) = delete;

    bool is_open() const { return m_fp != nullptr; }
    // Reads up to n bytes; returns the count read (0 at the end or on error).
    int32_t read(void* buffer, int32_t n);
    // Writes n bytes; returns the count written.
    int32_t write(const void* buffer, int32_t n);
    // Result code of the last failed read or write, 0 when none failed.
    int last_error() const { return m_error; }
    // Closes the file; returns the I/O code of flushing it (0 success).
    int close();

    std::FILE* handle() { return m_fp; }
    void adopt(std::FILE* fp) {
        m_fp = fp;
        m_error = 0;
    }
    // Gives the stream back to its owner without closing it.
    std::FILE* release() {
        std::FILE* fp = m_fp;
        m_fp = nullptr;
        return fp;
    }

private:
    std::FILE* m_fp = nullptr;
    int m_error = 0;
};

// A text file written line by line with CR LF line ends.
class TextFile {
public:
    TextFile() = default;
    ~TextFile() { close(); }
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    bool is_open() const { return m_fp != nullptr; }
    // Writes the text and CR LF; false when the write failed.
    bool put_line(const std::string& text);
    int last_error() const { return m_error; }
    int close();

    void adopt(std::FILE* fp) {
        m_fp = fp;
        m_error = 0;
    }

private:
    std::FILE* m_fp = nullptr;
    int m_error = 0;
};

// The result code of opening for reading a name that is no regular file (a
// folder, a FIFO, a device): such a file is never read, as reading one
// can wait for ever. No errno value has it.
inline constexpr int kNotARegularFile = 1 << 16;

// The text of a result code: "not a regular file", or the system's reason.
std::string io_reason(int code);

int ASC_REWRITE(TextFile& FILP, const std::string& FILN);
// Opens without waiting: only a regular file is opened, every other kind
// gives kNotARegularFile.
int A_RESET(ByteFile& FILP, const std::string& FILN);
// When FILN cannot be created where it points, creates it in the current
// folder instead: FILN becomes the new name and WORKING_DIR that folder.
int A_REWRITE(ByteFile& FILP, std::string& FILN, int32_t SIZE, std::string& WORKING_DIR);
// True when the name denotes an existing file (not a directory).
bool file_exists(const std::string& name);
// Writes "PANIC - Internal error" to the error log (standard error).
void PANIC();

} // namespace vistel
