// vistel-cli ini -o OUT FILE...: the setup text file of the loaded set.

#include "cli/output_command.h"
#include "files/setup_text_file.h"

namespace vistel::cli {

int ini_command(const QStringList& args) {
    return run_output_command(
        args, QStringLiteral("ini"),
        "Loads the files as the viewer does and writes the setup text file of the loaded\n"
        "set to OUT (no extension is added).",
        [](const std::string& out, Existing existing) {
            const SetupFileResult r = SAVESETUP(out, existing);
            return OutputResult{r.ok, r.message};
        });
}

} // namespace vistel::cli
