#pragma once
// The one-time loading of a result set: the open dialog's request, then
// every chosen file read into the store. The viewer's main window and the
// command-line tool both load through these routines.

#include <cstdint>
#include <string>
#include <vector>

#include "raster/ui_seam.h"

namespace vistel {

// The open dialog as the loading sequence sets it up, starting in WORKDIR.
ui::OpenDialogRequest open_dialog_request();

// Runs the open dialog; a cancelled dialog ends the program with code 0.
ui::OpenDialogResult ask_for_files();

// The first character of the file-name part of a path ("" for "").
std::string GETFIRSTCHR(const std::string& FFLN);

// Case-insensitive ascending order of full path names.
void sort_file_names(std::vector<std::string>& names);

// A chosen file that could not be opened or read (it vanished, may not be
// read, is no regular file, or the disc failed), with the I/O result code.
// Loading goes on without it: a micro file's point keeps no data, a packed
// file adds no points.
struct UnreadableFile {
    std::string name;
    int error = 0;
};

// One message that names each file and why it could not be read.
std::string unreadable_files_message(const std::vector<UnreadableFile>& files);

struct LoadOutcome {
    // "Pack micro files" is offered: micro files, or more than one packed file.
    bool pack_button_visible = false;
    std::vector<UnreadableFile> unreadable;
};

// Steps after the dialog's OK: the kind from the primary name, the list
// checked, cut and sorted into IMAGE_FILES, then every file read. Fatal data
// errors end the program through the seam.
LoadOutcome load_chosen_files(const ui::OpenDialogResult& chosen);

// Reads micro files 1..NUMBEROFFILES into their regions of the file store
// and decodes their setup blocks; returns the files it could not read.
std::vector<UnreadableFile> read_micro_files();

// How the bytes of a packed file reach the store: a file that fits the
// room left in the file store is read into it by threads, one larger goes
// through the packed codec's buffer. The two give the same store; forcing
// the buffer lets the readings be compared.
enum class PackedReading { AsFits, ThroughBuffer };

// Reads the packed micro files IMAGE_FILES[1..count] one after the other;
// returns the files it could not open or begin to read. A file that fails
// in the middle ends the load, as damaged data does.
std::vector<UnreadableFile> read_packed_files(int32_t count,
                                              PackedReading reading = PackedReading::AsFits);

// The frequency controls after loading: which of the four radio buttons
// (and their group) are visible, and their captions.
struct FrequencyControls {
    bool group_visible = false;
    bool button_visible[4] = {false, false, false, false};
    std::string caption[4];
};
FrequencyControls frequency_controls();

// Angle step per display number after loading.
float loaded_dnstep_angle();

} // namespace vistel
