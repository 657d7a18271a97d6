/*
 * Both commands take the same path: dialog, final file name, overwrite check, write, message. The
 * check's answer travels on to the writer as an Existing value, so the writer holds to what the
 * user agreed to.
 */
#include "views/polar/main_commands.h"

#include <optional>

#include "files/packed_file.h"
#include "files/packed_file_name.h"
#include "files/setup_text_file.h"
#include "raster/ui_seam.h"
#include "store/store_types.h"
#include "support/file_open.h"
#include "support/join_texts.h"

namespace vistel {

namespace {

constexpr const char* kPackedFilter = "Packed micro files (*.pmi)|*.pmi";

// No and Cancel both count as a refusal.
bool confirms_overwrite(const std::string& name) {
    return ui::seam().message_box(ui::MessageKind::Confirmation, ui::MessageButtons::YesNoCancel,
                                  overwrite_question(name), {}) == ui::kIdYes;
}

// Only Yes replaces an existing file. A new name goes on at once, and a
// file that takes the name meanwhile is not replaced.
std::optional<Existing> may_write(const std::string& name) {
    if (!file_exists(name))
        return Existing::Refuse;
    if (confirms_overwrite(name))
        return Existing::Replace;
    // An empty result means the user declined, and the callers then stop without a message.
    return std::nullopt;
}

} // namespace

std::string overwrite_question(const std::string& name) {
    const std::string_view text = SOVERWRITE;
    // Only the first "%s" is replaced, and the name goes in as it is, so a percent sign in it does
    // no harm.
    const std::size_t at = text.find("%s");
    return join_texts(text.substr(0, at), name, text.substr(at + 2));
}

void pack_micro_files_command() {
    ui::SaveDialogRequest request;
    request.filter = kPackedFilter;
    request.kind = "packed_file";
    const ui::SaveDialogResult answer = ui::seam().run_save_dialog(request);
    if (!answer.accepted)
        return;
    // The name is settled before the check, so the question is about the file that will be
    // written.
    const std::string name = packed_file_name(answer.file_name);
    const std::optional<Existing> existing = may_write(name);
    if (!existing)
        return;
    PackOptions options;
    options.existing = *existing;
    // The Yes given above covers only `name`; with this the writer can put the same question for
    // another file.
    options.may_replace = confirms_overwrite;
    const WriteResult written = SAVEMICROFILES(name, options);
    // A file written elsewhere than chosen is always said, with where.
    if (!written.ok || !written.written_to.empty())
        ui::seam().show_message(written.message);
}

void save_setup_command() {
    ui::SaveDialogRequest request;
    request.filter = kSetupFileFilter;
    request.kind = "setup_file";
    const ui::SaveDialogResult answer = ui::seam().run_save_dialog(request);
    if (!answer.accepted)
        return;
    // The chosen filter has a say in the name, unlike in the pack command.
    const std::string name = setup_file_name(answer.file_name, answer.filter_index);
    const std::optional<Existing> existing = may_write(name);
    if (!existing)
        return;
    const SetupFileResult written = SAVEKORVEXINI(name, *existing);
    if (!written.ok)
        ui::seam().show_message(written.message);
}

} // namespace vistel
