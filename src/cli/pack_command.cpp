// vistel-cli pack -o OUT FILE...: the loaded set as one packed micro file.

#include "cli/output_command.h"
#include "files/packed_file.h"

namespace vistel::cli {

int pack_command(const QStringList& args) {
    return run_output_command(
        args, QStringLiteral("pack"),
        "Loads the files as the viewer does and writes every loaded point into one packed\n"
        "micro file, OUT (no extension is added).",
        [](const std::string& out, Existing existing) {
            PackOptions options;
            options.existing = existing;
            // The tool writes exactly where it was told or not at all.
            options.current_folder_fallback = false;
            const WriteResult r = SAVEMICRO(out, options);
            return OutputResult{r.ok, r.message};
        });
}

} // namespace vistel::cli
