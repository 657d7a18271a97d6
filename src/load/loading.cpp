#include "load/loading.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "files/codec.h"
#include "files/load_error.h"
#include "files/packed_file.h"
#include "files/packed_file_in_store.h"
#include "files/packed_point_walk.h"
#include "files/setup_block.h"
#include "store/micro_file_reads.h"
#include "store/store.h"
#include "support/file_open.h"
#include "support/frequency.h"
#include "support/join_texts.h"
#include "support/number_text.h"
#include "support/parallel_parts.h"

namespace vistel {
namespace {

bool is_separator(char c) {
    return c == '/' || c == '\\';
}

// The directory part of a path, with its trailing separator.
std::string directory_part(const std::string& path) {
    for (std::size_t p = path.size(); p > 0; --p)
        if (is_separator(path[p - 1]) || path[p - 1] == ':')
            return path.substr(0, p);
    return {};
}

// The second character of the extension decides the kind: ".mic", ".MIC"
// and ".m" anything are micro files, everything else packed micro files.
bool names_micro_files(const std::string& primary) {
    const std::string ext = std::filesystem::path(primary).extension().string();
    return ext.size() >= 2 && (ext[1] == 'm' || ext[1] == 'M');
}

// Letter case folded as the C library folds it in the current locale, looked
// up in a table made once per sort: a set of 8125 names takes some hundred
// thousand comparisons of long common prefixes.
struct CaseFold {
    CaseFold() {
        for (int c = 0; c < 256; ++c)
            table[c] = std::tolower(c);
    }
    int operator()(char c) const { return table[static_cast<unsigned char>(c)]; }
    int table[256];
};

// A fatal data error: one information box, then the run ends with code 1,
// since bad data is a failure of the run.
[[noreturn]] void end_load(const LoadError& error) {
    ui::seam().message_box(ui::MessageKind::Information, ui::MessageButtons::Ok, error.message, "");
    ui::seam().end_program(1);
}

void end_load_on(const LoadStatus& status) {
    if (status)
        end_load(*status);
}

} // namespace

ui::OpenDialogResult ask_for_files() {
    ui::OpenDialogResult chosen = ui::seam().run_open_dialog(open_dialog_request());
    if (!chosen.accepted)
        ui::seam().end_program(0);
    return chosen;
}

ui::OpenDialogRequest open_dialog_request() {
    ui::OpenDialogRequest r;
    r.title = "Open vistel files:packed micro(*.pmi or micro(*.mic) )";
    r.filter = "Packed micro files (*.pmi)|*.pmi|Micro files (*.mic)|*.mic";
    r.initial_dir = store.WORKDIR;
    r.multi_select = true;
    return r;
}

std::string GETFIRSTCHR(const std::string& FFLN) {
    const auto L = static_cast<long>(FFLN.size());
    if (L < 1)
        return {};
    long p = L - 1;
    while (p >= 1 && !is_separator(FFLN[p - 1]))
        --p;
    return FFLN.substr(static_cast<std::size_t>(p), 1);
}

void sort_file_names(std::vector<std::string>& names) {
    const CaseFold fold;
    std::stable_sort(names.begin(), names.end(),
                     [&fold](const std::string& a, const std::string& b) {
                         return std::lexicographical_compare(
                             a.begin(), a.end(), b.begin(), b.end(),
                             [&fold](char x, char y) { return fold(x) < fold(y); });
                     });
}

LoadOutcome load_chosen_files(const ui::OpenDialogResult& chosen) {
    LoadOutcome outcome;
    store.USEMICFILES = names_micro_files(chosen.file_name);
    store.PACKEDMICROFILES = !store.USEMICFILES;

    std::vector<std::string> names = chosen.files;
    if (!names.empty() && !file_exists(names.back()))
        names.pop_back();
    const auto c = static_cast<int32_t>(names.size());
    outcome.pack_button_visible = store.USEMICFILES || (store.PACKEDMICROFILES && c > 1);

    if (c >= MAXNOFILES) {
        names.resize(MAXNOFILES - 1);
        ui::seam().show_message("Number of files reduced - too many for this version!");
    }
    sort_file_names(names);
    const auto n = static_cast<int32_t>(names.size());
    for (int32_t i = 1; i <= n; ++i)
        store.IMAGE_FILES[i] = names[i - 1];
    store.NUMBEROFFILES = n;

    store.POL[1] = GETFIRSTCHR(store.IMAGE_FILES[1]);
    store.WORKDIR = directory_part(store.IMAGE_FILES[1]);

    outcome.unreadable = store.USEMICFILES ? read_micro_files() : read_packed_files(n);
    store.loading_file.clear();
    return outcome;
}

namespace {

// The threads that read a packed file into the file store beside the
// loading one, which reads what they have not taken yet.
int packed_reading_threads() {
    return parallel_parts() - 1;
}

std::vector<std::string> chosen_files(int32_t count) {
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int32_t i = 1; i <= count; ++i)
        names.push_back(store.IMAGE_FILES[i]);
    return names;
}

} // namespace

std::string unreadable_files_message(const std::vector<UnreadableFile>& files) {
    std::string text =
        files.size() == 1 ? "This file could not be read:" : "These files could not be read:";
    for (const UnreadableFile& f : files)
        text += "\n" + f.name + ": " + io_reason(f.error);
    return text;
}

std::vector<UnreadableFile> read_micro_files() {
    std::vector<UnreadableFile> unreadable;
    // Each region lies two bytes behind the one before.
    MicroFileReads reads(chosen_files(store.NUMBEROFFILES), store.FILEBUFFERS.at_ptr(1), 2,
                         MAXGRCBUF, parallel_parts());
    for (int32_t i = 1; i <= store.NUMBEROFFILES; ++i) {
        store.STARTOFDATA[i] = i == 1 ? 0 : store.STARTOFDATA[i - 1] + store.ENDOFDATA[i - 1] + 2;
        // A file that vanished or cannot be read since the dialog stays a
        // point without data, like an empty one, and is named afterwards.
        const MicroFileRead got = reads.read(static_cast<std::size_t>(i - 1),
                                             store.FILEBUFFERS.at_ptr(store.STARTOFDATA[i] + 1));
        store.ENDOFDATA[i] = got.count;
        if (got.error != 0) {
            unreadable.push_back({store.IMAGE_FILES[i], got.error});
            store.ENDOFDATA[i] = 0;
        }
        if (store.ENDOFDATA[i] > 0) {
            store.loading_file = store.IMAGE_FILES[i];
            store.FILEPTRS[i] = 1;
            int32_t err = 0;
            end_load_on(ADD_START_DATA(i, store.FILEBUFFERS, store.FILEPTRS[i], err,
                                       store.STARTOFDATA[i], store.ENDOFDATA[i]));
            if (err < 0) {
                ui::seam().show_message("Exiting the Vistel application, wrong data in file " +
                                        HPSTR(i, 6));
                ui::seam().end_program(1);
            }
        }
    }
    return unreadable;
}

namespace {

// The m points of one packed file behind those loaded before, read by
// `add(points before, m)`.
template <class Add> void read_packed_points(int32_t m, int32_t& offset, Add add) {
    if (m < 0)
        end_load(load_fatal(packed_point::kInvalidData));
    const int32_t before = store.NUMBEROFFILES;
    end_load_on(require_point_room(before, m));
    store.NUMBEROFFILES = before + m;
    if (m == 0)
        return;
    end_load_on(add(before, m));
    const int32_t last = store.NUMBEROFFILES;
    offset = store.STARTOFDATA[last] + store.ENDOFDATA[last] + 4;
}

// A file whose bytes fit the file store behind `offset`: read into it by
// the threads the process may use, the points read behind them.
void read_packed_in_store(int fd, int64_t size, std::vector<UnreadableFile>& unreadable,
                          int32_t& offset) {
    const PackedHead head = read_packed_head(fd);
    // An empty file holds no count at all: it adds no point.
    if (head.got == 0) {
        if (head.error != 0)
            unreadable.push_back({store.loading_file, head.error});
        return;
    }
    if (head.got < 4)
        end_load(packed_stream_ended(head.error));
    read_packed_points(head.count, offset, [&](int32_t before, int32_t m) {
        PackedFileInStore pmi(fd, size, offset, packed_reading_threads());
        LoadStatus status = pmi.add_points(before, m);
        pmi.finish();
        return status;
    });
}

// A file larger than the room left in the file store, through the packed
// codec's buffer; its points run out of room on the way.
void read_packed_buffered(PackedFile& pmi, std::vector<UnreadableFile>& unreadable,
                          int32_t& offset) {
    int32_t pos = 0;
    const int32_t head = grc_first_block(pmi, store.GRC_OUT_BUF, pos);
    if (head == 0) {
        if (pmi.file.last_error() != 0)
            unreadable.push_back({store.loading_file, pmi.file.last_error()});
        return;
    }
    int32_t m = 0;
    GRCININT(pmi, m, store.GRC_OUT_BUF, pos);
    if (pmi.past_end)
        end_load(packed_stream_ended(pmi));
    read_packed_points(m, offset, [&](int32_t before, int32_t points) {
        int32_t err = 0;
        return ADD_PMI_DATA(pmi, before, points, store.GRC_OUT_BUF, store.FILEBUFFERS, pos, err,
                            offset);
    });
}

int64_t open_file_size(PackedFile& pmi) {
    struct stat st {};
    if (::fstat(::fileno(pmi.file.handle()), &st) != 0)
        return -1;
    return static_cast<int64_t>(st.st_size);
}

} // namespace

std::vector<UnreadableFile> read_packed_files(int32_t count, PackedReading reading) {
    std::vector<UnreadableFile> unreadable;
    store.NUMBEROFFILES = 0;
    store.packed_file_count = count;
    int32_t offset = 0;
    for (int32_t k = 1; k <= count; ++k) {
        store.packed_points_before[k] = store.NUMBEROFFILES;
        store.loading_file = store.IMAGE_FILES[k];
        PackedFile pmi;
        if (const int opened = A_RESET(pmi.file, store.IMAGE_FILES[k]); opened != 0) {
            unreadable.push_back({store.IMAGE_FILES[k], opened});
            continue;
        }
        const int64_t size = open_file_size(pmi);
        if (reading == PackedReading::AsFits && size >= 0 && PackedFileInStore::fits(size, offset))
            read_packed_in_store(::fileno(pmi.file.handle()), size, unreadable, offset);
        else
            read_packed_buffered(pmi, unreadable, offset);
        pmi.file.close();
    }
    return unreadable;
}

FrequencyControls frequency_controls() {
    FrequencyControls fc;
    const int32_t n = store.NUMBER_OF_WAVE_LENGTHS;
    fc.group_visible = n >= 2;
    for (int32_t k = 1; k <= 4; ++k)
        fc.button_visible[k - 1] = n >= 2 && k <= n;
    if (n >= 2)
        for (int32_t k = 1; k <= std::min<int32_t>(n, 4); ++k)
            fc.caption[k - 1] = join_texts(" ", HPSRR(frequency_ghz(store.WAVE_LNGT[k]), 4), "GHz");
    return fc;
}

float loaded_dnstep_angle() {
    float step = store.NUMBEROFFILES < 361 ? 1.0f : static_cast<float>(360.0 / store.NUMBEROFFILES);
    if (store.RUNEVALUATION > 0)
        step = store.FULL_RESOLUTION;
    return step;
}

} // namespace vistel
