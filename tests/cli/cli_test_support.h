#pragma once
// Helpers of the command-line tests: a scratch directory, running the built
// vistel-cli, loading a set in this process, and byte surgery on files.

#include <cstdint>
#include <string>
#include <vector>

#include "raster/ui_seam.h"

namespace vistel::testing_cli {

class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::string& path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

struct CliRun {
    int exit_code = -1;
    std::string out;
    std::string err;
};

struct CliRunOptions {
    // Standard output goes here instead of into CliRun::out ("/dev/full").
    std::string stdout_to;
    // When set, the run is killed after this many seconds (exit code -1).
    int timeout_seconds = 0;
};

// Runs the built vistel-cli with ARGS and collects its output.
CliRun run_cli(const std::vector<std::string>& args, const CliRunOptions& options = {});

struct LoadRun {
    bool ended = false; // the load ended the program
    int exit_code = 0;  // the code it ended with
    std::vector<std::string> messages;
};

// Empties the store and loads FILES as the open dialog would return them.
LoadRun load_in_process(const std::vector<std::string>& files);

std::vector<uint8_t> read_bytes(const std::string& path);
void write_bytes(const std::string& path, const std::vector<uint8_t>& bytes);
void put_int32(std::vector<uint8_t>& bytes, int64_t offset, int32_t value);
int32_t get_int32(const std::vector<uint8_t>& bytes, int64_t offset);

} // namespace vistel::testing_cli
