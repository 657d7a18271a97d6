#include "files/packed_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include "files/geometry.h"
#include "files/load_error.h"
#include "files/packed_size.h"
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
        return packed_stream_ended(pmi);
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
                        int32_t& DATAERR, int64_t OLDFCOUNT) {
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

LoadError packed_stream_ended(const PackedFile& pmi) {
    if (const int error = pmi.file.last_error(); error != 0)
        return load_fatal("Exiting the Vistel application, the file " + store.loading_file +
                          " could not be read: " + io_reason(error) + ".");
    return load_fatal(kInvalidData);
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

bool name_exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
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

// The unfinished file in the target's folder, or where the options let the
// writer go when that folder cannot take it.
struct PackTarget {
    std::unique_ptr<FileBeside> file;
    std::string name;
    bool moved = false; // written into the current folder instead
    std::string refusal;
};

PackTarget open_target(const std::string& FILNAM, const PackOptions& options) {
    PackTarget t;
    t.name = FILNAM;
    t.file = std::make_unique<FileBeside>(FILNAM, FileMode::NewFile, options.existing);
    if (t.file->stream() != nullptr)
        return t;
    const int first_error = t.file->error();
    t.refusal =
        "The packed micro file " + FILNAM + " could not be created: " + reason(first_error) + ".";
    if (!options.current_folder_fallback)
        return t;
    const std::string cwd = current_directory();
    const std::string fallback =
        (cwd.empty() || cwd.back() != '/' ? cwd + "/" : cwd) + name_part(FILNAM);
    Existing there = Existing::Refuse;
    if (name_exists(fallback)) {
        if (!options.may_replace || !options.may_replace(fallback)) {
            t.refusal = "The packed micro file could not be created in " + directory_of(FILNAM) +
                        " (" + reason(first_error) + "); it was not written.";
            return t;
        }
        there = Existing::Replace;
    }
    t.file = std::make_unique<FileBeside>(fallback, FileMode::NewFile, there);
    if (t.file->stream() == nullptr)
        return t;
    t.refusal.clear();
    t.name = fallback;
    t.moved = true;
    // The setup blocks written next name the folder the file is in.
    store.WORKING_DIR = cwd;
    return t;
}

std::string unloadable(const std::string& name, const std::string& cause) {
    return "The packed micro file " + name + " was not written: it could not be loaded back, as " +
           cause + ".";
}

} // namespace

WriteResult SAVEMICRO(const std::string& FILNAM, const PackOptions& options) {
    WriteResult result;
    const std::string old_working_dir = store.WORKING_DIR;
    PackTarget target = open_target(FILNAM, options);
    if (!target.refusal.empty()) {
        result.message = target.refusal;
        return result;
    }
    // Worked out before a byte is written, with the working folder the
    // setup blocks will carry.
    const PackedLayout layout = measure_packed_output();
    if (!layout.refusal.empty()) {
        store.WORKING_DIR = old_working_dir;
        result.message = unloadable(target.name, layout.refusal);
        return result;
    }

    PackedOutput out;
    out.file.adopt(target.file->stream());
    write_points(out);
    out.file.release();
    int code = out.error;
    if (code == 0)
        code = target.file->put_in_place().error;
    if (code != 0) {
        store.WORKING_DIR = old_working_dir;
        result.message =
            "The packed micro file " + target.name + " could not be written: " + reason(code) + ".";
        return result;
    }
    result.ok = true;
    if (target.moved) {
        result.written_to = target.name;
        result.message = "The packed micro file could not be created in " + directory_of(FILNAM) +
                         "; it was written to " + target.name + ".";
    }
    return result;
}

WriteResult SAVEMICROFILES(const std::string& FILNA, const PackOptions& options) {
    return SAVEMICRO(FILNA, options);
}

WriteResult pack_into_memory(std::vector<uint8_t>& bytes) {
    WriteResult result;
    const PackedLayout layout = measure_packed_output();
    if (!layout.refusal.empty()) {
        result.message = unloadable("in memory", layout.refusal);
        return result;
    }
    bytes.clear();
    bytes.reserve(static_cast<std::size_t>(layout.bytes));
    PackedOutput out;
    out.memory = &bytes;
    write_points(out);
    result.ok = true;
    return result;
}

} // namespace vistel
