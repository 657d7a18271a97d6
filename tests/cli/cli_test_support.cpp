/*
 * Runs the built tool as a child process and collects its exit code and both output streams
 * through temporary files, or loads a set inside the test process with a scripted user interface.
 * The two ways are separate: a child has its own store, while loading in process empties and fills
 * the global store that the test can then inspect. The byte helpers read and write whole files and
 * patch numbers at known offsets.
 */
#include "cli_test_support.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

#include "load/loading.h"
#include "store/store.h"
#include "support/join_texts.h"

extern char** environ;

namespace vistel::testing_cli {
namespace {

// A file that cannot be opened gives an empty text, not an error.
std::string read_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

ScratchDir::ScratchDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "vistel-cli-test-XXXXXX").string();
    // mkdtemp replaces the X characters in place and creates the directory, so the path is taken
    // from the pattern only afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a scratch directory");
    m_path = pattern;
}

ScratchDir::~ScratchDir() {
    std::error_code ec;
    // The overload with an error code is used because a destructor must not throw; a directory
    // that cannot be removed is left.
    std::filesystem::remove_all(m_path, ec);
}

// Spawned without a shell: a list of thousands of names is longer than one
// shell command may be.
CliRun run_cli(const std::vector<std::string>& args, const CliRunOptions& options) {
    // The process id keeps test programs running at the same time apart, the serial number the
    // runs within one.
    static int serial = 0;
    const std::string base =
        (std::filesystem::temp_directory_path() /
         ("vistel-cli-run-" + std::to_string(getpid()) + "-" + std::to_string(++serial)))
            .string();
    const std::string out = options.stdout_to.empty() ? base + ".out" : options.stdout_to;
    std::vector<std::string> words = {VISTEL_CLI_PATH};
    words.insert(words.end(), args.begin(), args.end());
    // The pointers lead into the strings of words, so that list must be complete before this loop
    // and stay unchanged until the spawn.
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, (base + ".err").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    CliRun run;
    // A child that could not be started is reported as exit code -1 with empty texts.
    if (spawned != 0)
        return run;
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(options.timeout_seconds);
    int status = 0;
    // Without a timeout waitpid blocks and returns the child's id, so the body is not entered.
    // With one it returns 0 while the child runs, and the loop looks again every 5 ms. After the
    // kill it goes on until the child has been collected.
    while (waitpid(child, &status, options.timeout_seconds > 0 ? WNOHANG : 0) == 0) {
        if (std::chrono::steady_clock::now() > deadline)
            kill(child, SIGKILL);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // A child ended by a signal has no exit code of its own and gets -1.
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // A caller's own target is neither read nor removed, as it may be a device.
    if (options.stdout_to.empty())
        run.out = read_text(base + ".out");
    run.err = read_text(base + ".err");
    std::filesystem::remove(base + ".out");
    std::filesystem::remove(base + ".err");
    return run;
}

LoadRun load_in_process(const std::vector<std::string>& files) {
    reset_store();
    ui::ScriptedSeam seam;
    // Declared after the seam, so the guard is destroyed first and never outlives it.
    ui::SeamGuard guard(seam);
    ui::OpenDialogResult chosen;
    chosen.accepted = true;
    chosen.file_name = files.empty() ? std::string() : files.front();
    chosen.files = files;
    LoadRun run;
    try {
        // Ending the program arrives here as an exception, so the test process survives and can
        // report the code. Messages shown before that are still collected below.
        load_chosen_files(chosen);
    } catch (const ui::ProgramEnded& ended) {
        run.ended = true;
        run.exit_code = ended.exit_code;
    }
    for (const auto& m : seam.messages)
        run.messages.push_back(m.text);
    return run;
}

std::vector<uint8_t> read_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_bytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

void put_int32(std::vector<uint8_t>& bytes, int64_t offset, int32_t value) {
    // Stores the lowest byte first, whatever the machine's own order: 513 becomes 1, 2, 0, 0 and
    // -1 four bytes of 255. An offset outside the bytes throws through at().
    const auto u = static_cast<uint32_t>(value);
    for (int k = 0; k < 4; ++k)
        bytes.at(static_cast<std::size_t>(offset + k)) = static_cast<uint8_t>(u >> (8 * k));
}

int32_t get_int32(const std::vector<uint8_t>& bytes, int64_t offset) {
    // The reverse of put_int32; the bytes are joined unsigned so that a high bit is not shifted
    // into a sign.
    uint32_t u = 0;
    for (int k = 0; k < 4; ++k)
        u |= static_cast<uint32_t>(bytes.at(static_cast<std::size_t>(offset + k))) << (8 * k);
    return static_cast<int32_t>(u);
}

} // namespace vistel::testing_cli
