/*
 * Reads the points of a packed micro file through the codec buffer, and writes the loaded set out
 * in the same frame. Reading passes each point to packed_point::read_point and ends at the first
 * error. Writing opens a target, measures the layout, sends the points through store.GRC_OUT_BUF,
 * and puts the finished file in place last. That buffer and its fill level store.GRC_OUT_COUNT are
 * shared state, so one write has to end before another begins. Saving can also change
 * store.WORKING_DIR, because the setup blocks carry that folder.
 */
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
#include "files/packed_buffered_stream.h"
#include "files/packed_point_walk.h"
#include "files/packed_size.h"
#include "files/setup_block.h"
#include "store/store.h"
#include "support/file_beside.h"

namespace vistel {

// MCOUNT must stand just behind the point count in the block already held by GRC_BUF; the stream
// advances it in place. An error does not undo anything: the points read before it stay in the
// store.
LoadStatus ADD_PMI_DATA(PackedFile& MICFILE, int32_t NOOLDFILES, int32_t NOFILESINPACKED,
                        T_GRCBUFFER& GRC_BUF, PTRT_FILEBUFFERS& MOUT_BUF, int32_t& MCOUNT,
                        int32_t& DATAERR, int64_t OLDFCOUNT) {
    if (LoadStatus bad = require_point_room(NOOLDFILES, NOFILESINPACKED))
        return bad;
    // The stream's position is BLOCKSREAD plus MCOUNT, so starting at OLDFCOUNT puts the new
    // regions behind the bytes loaded earlier.
    store.BLOCKSREAD = OLDFCOUNT;
    DATAERR = 0;
    PackedBufferedStream in(MICFILE, GRC_BUF, MCOUNT, MOUT_BUF);
    for (int32_t j = 1; j <= NOFILESINPACKED; ++j)
        if (LoadStatus bad = packed_point::read_point(in, NOOLDFILES + j))
            return bad;
    return std::nullopt;
}

// The sum is taken in 64 bits because the added count comes from a file: 2147483647 more points
// behind 10 loaded ones would overflow an int32_t. Reaching exactly MAX_LINES is still accepted.
LoadStatus require_point_room(int32_t NOOLDFILES, int32_t NOFILESINPACKED) {
    if (NOOLDFILES < 0 ||
        static_cast<int64_t>(NOOLDFILES) + NOFILESINPACKED > static_cast<int64_t>(MAX_LINES))
        return load_limit("number of points " +
                          std::to_string(static_cast<int64_t>(NOOLDFILES) + NOFILESINPACKED) +
                          ", at most " + std::to_string(MAX_LINES));
    return std::nullopt;
}

LoadError packed_stream_ended(const PackedFile& pmi) {
    return packed_stream_ended(pmi.file.last_error());
}

// A read error is reported with the system's reason. With 0 the file was merely too short, which
// gives the same text as a wrong marker.
LoadError packed_stream_ended(int read_error) {
    if (read_error != 0)
        return load_fatal("Exiting the Vistel application, the file " + store.loading_file +
                          " could not be read: " + io_reason(read_error) + ".");
    return load_fatal(packed_point::kInvalidData);
}

LoadStatus CHECKTHEPOINT(int32_t CDATA, int32_t IDATA) {
    if (CDATA != IDATA)
        return load_fatal(packed_point::kInvalidData);
    return std::nullopt;
}

// ---------------------------------------------------------------------------
// Writing

namespace {

using packed_point::kMarkerAfterImage;
using packed_point::kMarkerBeforeImage;
using packed_point::kMarkerBeforeSetup;

// Gives "/data" for "/data/x", "/" for "/x" and "." for a bare "x", so the messages have a folder
// to name in each case.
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

// Uses lstat, so a symbolic link counts as an existing name even when its target is gone.
bool name_exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// Writes positions s to e, both included, so s = e + 1 writes nothing and s = e = 0 writes one
// byte. Stretches are copied straight into the output buffer; a full buffer or an element outside
// the store goes through ADDMICBYTE one byte at a time.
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
            // The copy is bounded by the image, the buffer and the store. With 100 bytes left to
            // write and room for 30, k is 30, and the loop comes back for the other 70.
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

// The items must go out in the order packed_point::read_point takes them: start, end, 997, setup
// block, 998, image, 999. An output error ends the loop before the next point and stays in
// out.error for the caller.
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

// An empty refusal is the sign of success, and the caller must test it before using the stream. On
// a move to the current folder store.WORKING_DIR is changed here, so a caller that fails later has
// to restore it.
PackTarget open_target(const std::string& FILNAM, const PackOptions& options) {
    PackTarget t;
    t.name = FILNAM;
    t.file = std::make_unique<FileBeside>(FILNAM, FileMode::NewFile, options.existing);
    if (t.file->stream() != nullptr)
        return t;
    // Kept now because t.file is replaced when the fallback is tried, while the messages still
    // give the reason the chosen folder failed.
    const int first_error = t.file->error();
    t.refusal =
        "The packed micro file " + FILNAM + " could not be created: " + reason(first_error) + ".";
    if (!options.current_folder_fallback)
        return t;
    const std::string cwd = current_directory();
    // The slash is added only where it is missing: "/" gives "/name", "/home" gives "/home/name".
    const std::string fallback =
        (cwd.empty() || cwd.back() != '/' ? cwd + "/" : cwd) + name_part(FILNAM);
    // Replacing needs the consent of may_replace. For a name found free, Refuse stays in force, so
    // a file that turns up there after the check is not replaced.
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
    // The refusal set for the chosen folder still stands here, so a fallback that fails too
    // reports the first failure.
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

// The steps depend on their order: opening the target settles the working folder, measuring needs
// that folder, and the file takes its name only after all points are written. Each failure after
// the opening restores store.WORKING_DIR; a successful move to the current folder keeps the new
// one.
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
    // The stream is only lent to out. It is released before put_in_place, so that target.file
    // alone owns it when the file is finished.
    out.file.adopt(target.file->stream());
    write_points(out);
    out.file.release();
    int code = out.error;
    // An unfinished file must not take the target's name, so it is put in place only if no write
    // failed.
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

// The layout is checked before the vector is cleared, so a refusal leaves the caller's bytes as
// they were. The measured size lets the vector reserve its memory once.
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
