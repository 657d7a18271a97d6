// vistel-cli pack -o OUT FILE...: the loaded set as one packed micro file.

#include "cli/output_command.h"
#include "files/packed_file.h"

namespace vistel::cli {

int pack_command(const QStringList& args) {
    return run_output_command(
        args, QStringLiteral("pack"),
        "Loads the files as the viewer does and writes every loaded point into one packed\n"
        "micro file, OUT (no extension is added).",
        [](const std::string& out) {
            const WriteResult r = SAVEMICRO(out);
            return OutputResult{r.ok, r.message, r.written_to};
        });
}

} // namespace vistel::cli
