#include "cli_test_support.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "load/loading.h"
#include "store/store.h"
#include "support/join_texts.h"

namespace vistel::testing_cli {
namespace {

std::string quoted(const std::string& arg) {
    std::string q = "'";
    for (const char c : arg)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

std::string read_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

ScratchDir::ScratchDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "vistel-cli-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a scratch directory");
    m_path = pattern;
}

ScratchDir::~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

CliRun run_cli(const std::vector<std::string>& args) {
    static int serial = 0;
    const std::string base =
        (std::filesystem::temp_directory_path() /
         ("vistel-cli-run-" + std::to_string(getpid()) + "-" + std::to_string(++serial)))
            .string();
    std::string command = quoted(VISTEL_CLI_PATH);
    for (const auto& a : args)
        command += join_texts(" ", quoted(a));
    command += " >" + quoted(base + ".out") + " 2>" + quoted(base + ".err");
    const int status = std::system(command.c_str());
    CliRun run;
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = read_text(base + ".out");
    run.err = read_text(base + ".err");
    std::filesystem::remove(base + ".out");
    std::filesystem::remove(base + ".err");
    return run;
}

LoadRun load_in_process(const std::vector<std::string>& files) {
    reset_store();
    ui::ScriptedSeam seam;
    ui::SeamGuard guard(seam);
    ui::OpenDialogResult chosen;
    chosen.accepted = true;
    chosen.file_name = files.empty() ? std::string() : files.front();
    chosen.files = files;
    LoadRun run;
    try {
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
    const auto u = static_cast<uint32_t>(value);
    for (int k = 0; k < 4; ++k)
        bytes.at(static_cast<std::size_t>(offset + k)) = static_cast<uint8_t>(u >> (8 * k));
}

int32_t get_int32(const std::vector<uint8_t>& bytes, int64_t offset) {
    uint32_t u = 0;
    for (int k = 0; k < 4; ++k)
        u |= static_cast<uint32_t>(bytes.at(static_cast<std::size_t>(offset + k))) << (8 * k);
    return static_cast<int32_t>(u);
}

} // namespace vistel::testing_cli
