#include "files/packed_file.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "files/geometry.h"
#include "files/load_error.h"
#include "files/setup_block.h"
#include "store/store.h"
#include "support/file_beside.h"

namespace vistel {
namespace {

constexpr int32_t kMarkerBeforeSetup = 997;
constexpr int32_t kMarkerBeforeImage = 998;
constexpr int32_t kMarkerAfterImage = 999;
// A micro file is loaded up to this many bytes, so no packed point can be
// longer.
constexpr int32_t kMaxPointLength = MAXGRCBUF;

const char* const kInvalidData = "Exiting the Vistel application, invalid data in file.";
const char* const kBuffersTooSmall = "Exiting the Vistel application, buffers too small.";

// Bytes read behind the end of the file read as 0; acting on them would
// place regions and copy image bytes the file never held.
LoadStatus require_inside_file(const PackedFile& pmi) {
    if (pmi.past_end)
        return load_fatal(kInvalidData);
    return std::nullopt;
}

int32_t read_int(PackedFile& pmi, T_GRCBUFFER& buf, int32_t& pos) {
    int32_t value = 0;
    GRCININT(pmi, value, buf, pos);
    return value;
}

LoadStatus read_marker(PackedFile& pmi, T_GRCBUFFER& buf, int32_t& pos, int32_t expected) {
    const int32_t marker = read_int(pmi, buf, pos);
    if (LoadStatus bad = require_inside_file(pmi))
        return bad;
    return CHECKTHEPOINT(expected, marker);
}

// Image start s and length e as the writer produces them: e is a loaded
// micro file's length, s lies in 1..e+1, and s = e = 0 is a point without
// data (one byte at position 0).
bool plausible_image_range(int32_t s, int32_t e) {
    return e >= 0 && e <= kMaxPointLength && s >= 0 && s <= e + 1;
}

// Takes N bytes of the stream into DST. Byte for byte the same as N calls
// of GETGRCBYTE, but what the buffer already holds is copied in one go.
void take_bytes(PackedFile& pmi, T_GRCBUFFER& buf, int32_t& pos, uint8_t* dst, int32_t n) {
    while (n > 0) {
        if (pos >= 0 && pos < pmi.valid) {
            const int32_t k = std::min(n, pmi.valid - pos);
            std::memcpy(dst, buf.at_ptr(pos + 1), static_cast<std::size_t>(k));
            pos += k;
            dst += k;
            n -= k;
        } else {
            // A refill, or the end of the file.
            GETGRCBYTE(pmi, *dst, buf, pos);
            if (pmi.past_end)
                return;
            ++dst;
            --n;
        }
    }
}

// Point i's image bytes land at store elements base + s .. base + e. They
// must lie behind the last position of point i-1's region, so that no
// point overwrites another. Requiring this also when point i fills nothing
// (s = e + 1) keeps the region ends ascending, so checking the one
// neighbour protects all earlier points.
bool clear_of_previous(int32_t i, int64_t base, int32_t s) {
    if (i < 2)
        return true;
    const int64_t previous_end =
        static_cast<int64_t>(store.STARTOFDATA[i - 1]) + store.ENDOFDATA[i - 1];
    return base + s > previous_end;
}

LoadStatus read_point(PackedFile& pmi, int32_t i, T_GRCBUFFER& buf, PTRT_FILEBUFFERS& file_store,
                      int32_t& pos, int32_t& err) {
    const int32_t s = read_int(pmi, buf, pos);
    const int32_t e = read_int(pmi, buf, pos);
    if (LoadStatus bad = read_marker(pmi, buf, pos, kMarkerBeforeSetup))
        return bad;
    if (!plausible_image_range(s, e))
        return load_fatal(kInvalidData);
    // The base is the stream position behind the 997 marker; widened so a
    // stream beyond 2 GB cannot wrap it into the store.
    const int64_t base = static_cast<int64_t>(store.BLOCKSREAD) + pos;
    if (base >= TOTALNUMBEROFBYTES)
        return load_fatal(kBuffersTooSmall);
    store.FILEPTRS[i] = s;
    store.ENDOFDATA[i] = e;
    store.STARTOFDATA[i] = static_cast<int32_t>(base);

    if (LoadStatus bad = INPUTSTARTDATA(pmi, i, buf, pos, err))
        return bad;
    if (LoadStatus bad = read_marker(pmi, buf, pos, kMarkerBeforeImage))
        return bad;

    if (base + e >= TOTALNUMBEROFBYTES)
        return load_fatal(kBuffersTooSmall);
    if (!clear_of_previous(i, base, s))
        return load_fatal(kInvalidData);
    if (s <= e) {
        const int32_t first = store.STARTOFDATA[i] + s;
        take_bytes(pmi, buf, pos, file_store.at_ptr(first), e - s + 1);
        if (LoadStatus bad = require_inside_file(pmi))
            return bad;
    }
    return read_marker(pmi, buf, pos, kMarkerAfterImage);
}

} // namespace

LoadStatus ADD_PMI_DATA(PackedFile& MICFILE, int32_t NOOLDFILES, int32_t NOFILESINPACKED,
                        T_GRCBUFFER& GRC_BUF, PTRT_FILEBUFFERS& MOUT_BUF, int32_t& MCOUNT,
                        int32_t& DATAERR, int32_t OLDFCOUNT) {
    if (NOOLDFILES < 0 ||
        static_cast<int64_t>(NOOLDFILES) + NOFILESINPACKED > static_cast<int64_t>(MAX_LINES))
        return load_limit("number of points " +
                          std::to_string(static_cast<int64_t>(NOOLDFILES) + NOFILESINPACKED) +
                          ", at most " + std::to_string(MAX_LINES));
    store.BLOCKSREAD = OLDFCOUNT;
    for (int32_t j = 1; j <= NOFILESINPACKED; ++j)
        if (LoadStatus bad =
                read_point(MICFILE, NOOLDFILES + j, GRC_BUF, MOUT_BUF, MCOUNT, DATAERR))
            return bad;
    return std::nullopt;
}

LoadStatus CHECKTHEPOINT(int32_t CDATA, int32_t IDATA) {
    if (CDATA != IDATA)
        return load_fatal(kInvalidData);
    return std::nullopt;
}

// ---------------------------------------------------------------------------
// Writing

namespace {

std::string directory_of(const std::string& path) {
    const std::size_t sep = path.find_last_of('/');
    if (sep == std::string::npos)
        return ".";
    return sep == 0 ? "/" : path.substr(0, sep);
}

// Everything behind the last slash, backslash or drive colon, as the
// fallback of the file routines takes it.
std::string name_part(const std::string& path) {
    const std::size_t sep = path.find_last_of("/\\:");
    return sep == std::string::npos ? path : path.substr(sep + 1);
}

std::string current_directory() {
    std::error_code ec;
    const std::filesystem::path cwd = std::filesystem::current_path(ec);
    return ec ? std::string(".") : cwd.string();
}

std::string reason(int code) {
    return std::strerror(code);
}

// A new file beside TARGET that takes the whole stream before it may
// replace anything under TARGET's name.
struct TempFile {
    std::string path;
    int error = 0;
};

// mkstemp creates the file for its owner only; a packed file gets the
// permissions any new file of the user gets.
TempFile open_beside(const std::string& target, PackedOutput& out) {
    TempFile tmp;
    FileBeside beside =
        create_beside(directory_of(target) + "/.vistel-pack-XXXXXX", target, FileMode::NewFile);
    if (beside.fp == nullptr) {
        tmp.error = beside.error;
        return tmp;
    }
    out.file.adopt(beside.fp);
    tmp.path = std::move(beside.path);
    return tmp;
}

void write_image_bytes(PackedOutput& out, int32_t i) {
    const int32_t s = store.FILEPTRS[i];
    const int32_t e = store.ENDOFDATA[i];
    int32_t& count = store.GRC_OUT_COUNT;
    for (int32_t p = s; p <= e;) {
        const int64_t element = static_cast<int64_t>(store.STARTOFDATA[i]) + p;
        // Position 0 of a point without data can lie before the first
        // element of the store; it is written as the 0 it reads as.
        const bool in_store = element >= 1 && element <= TOTALNUMBEROFBYTES;
        if (count < MAXGRCBUF && in_store) {
            const int64_t left_in_store = TOTALNUMBEROFBYTES - element + 1;
            const int32_t k = static_cast<int32_t>(
                std::min<int64_t>({e - p + 1, MAXGRCBUF - count, left_in_store}));
            std::memcpy(store.GRC_OUT_BUF.at_ptr(count + 1),
                        store.FILEBUFFERS.at_ptr(static_cast<long>(element)),
                        static_cast<std::size_t>(k));
            count += k;
            p += k;
        } else {
            const uint8_t byte =
                in_store ? store.FILEBUFFERS[static_cast<long>(element)] : uint8_t{0};
            ADDMICBYTE(out, byte, store.GRC_OUT_BUF, count);
            ++p;
        }
    }
}

void write_points(PackedOutput& out) {
    int32_t& count = store.GRC_OUT_COUNT;
    count = 0;
    MICOUTINT(out, store.NUMBEROFFILES, store.GRC_OUT_BUF, count);
    store.BLOCKSREAD = 0;
    for (int32_t i = 1; i <= store.NUMBEROFFILES && out.error == 0; ++i) {
        MICOUTINT(out, store.FILEPTRS[i], store.GRC_OUT_BUF, count);
        MICOUTINT(out, store.ENDOFDATA[i], store.GRC_OUT_BUF, count);
        MICOUTINT(out, kMarkerBeforeSetup, store.GRC_OUT_BUF, count);
        int32_t err = 0;
        OUTPUTSTARTDATA(out, i, store.GRC_OUT_BUF, count, err);
        MICOUTINT(out, kMarkerBeforeImage, store.GRC_OUT_BUF, count);
        write_image_bytes(out, i);
        MICOUTINT(out, kMarkerAfterImage, store.GRC_OUT_BUF, count);
    }
    mic_out_flush(out, store.GRC_OUT_BUF, count);
}

// Flushes, syncs and closes; the first failure's code, 0 when all held.
int finish(PackedOutput& out) {
    int code = out.error;
    std::FILE* fp = out.file.handle();
    if (code == 0 && fp != nullptr)
        code = sync_file(fp);
    const int closed = out.file.close();
    return code != 0 ? code : closed;
}

} // namespace

WriteResult SAVEMICRO(const std::string& FILNAM) {
    WriteResult result;
    std::string target = FILNAM;
    const std::string old_working_dir = store.WORKING_DIR;
    PackedOutput out;
    TempFile tmp = open_beside(target, out);
    bool moved = false;
    if (tmp.path.empty()) {
        // The target's directory cannot take the file: write it into the
        // current directory, which the setup blocks then name as the
        // working directory.
        const std::string cwd = current_directory();
        const std::string fallback =
            (cwd.empty() || cwd.back() != '/' ? cwd + "/" : cwd) + name_part(target);
        TempFile second = open_beside(fallback, out);
        if (second.path.empty()) {
            result.message = "The packed micro file " + FILNAM +
                             " could not be created: " + reason(tmp.error) + ".";
            return result;
        }
        store.WORKING_DIR = cwd;
        target = fallback;
        tmp = second;
        moved = true;
    }

    write_points(out);
    int code = finish(out);
    if (code == 0)
        code = put_in_place(tmp.path, target);
    else
        unlink(tmp.path.c_str());
    if (code != 0) {
        store.WORKING_DIR = old_working_dir;
        result.message =
            "The packed micro file " + target + " could not be written: " + reason(code) + ".";
        return result;
    }
    result.ok = true;
    if (moved) {
        result.written_to = target;
        result.message = "The packed micro file could not be created in " + directory_of(FILNAM) +
                         "; it was written to " + target + ".";
    }
    return result;
}

WriteResult SAVEMICROFILES(const std::string& FILNA) {
    return SAVEMICRO(FILNA);
}

} // namespace vistel
