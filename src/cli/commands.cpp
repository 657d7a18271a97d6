#include "cli/commands.h"

namespace vistel::cli {

int synth_command(const QStringList& args);
int info_command(const QStringList& args);
int pack_command(const QStringList& args);
int ini_command(const QStringList& args);
int render_command(const QStringList& args);
int table_command(const QStringList& args);
int stats_command(const QStringList& args);

namespace {

constexpr Command kCommands[] = {
    {"synth", "write a synthetic result set of micro files", synth_command},
    {"info", "load a result set and print a summary of it", info_command},
    {"pack", "load a result set and write it as one packed micro file", pack_command},
    {"ini", "load a result set and write its setup text file", ini_command},
    {"render", "load a result set and write one of the viewer's pictures", render_command, true},
    {"table", "load a result set and write its points as CSV", table_command},
    {"stats", "load a result set and print sector statistics of its RCS", stats_command},
};

} // namespace

std::span<const Command> commands() {
    return kCommands;
}

} // namespace vistel::cli
