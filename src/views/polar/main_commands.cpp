#include "views/polar/main_commands.h"

#include "files/packed_file.h"
#include "files/setup_text_file.h"
#include "shell/loading.h"
#include "shell/store_types.h"
#include "support/join_texts.h"
#include "toolkit/ui_seam.h"

namespace vistel {

namespace {

constexpr const char* kPackedFilter = "Packed micro files (*.pmi)|*.pmi";

// Only Yes replaces an existing file; a new name goes on at once.
bool may_write(const std::string& name) {
    if (!FILE_EXISTS(name))
        return true;
    return ui::seam().message_box(ui::MessageKind::Confirmation, ui::MessageButtons::YesNoCancel,
                                  OVERWRITE_QUESTION(name), {}) == ui::ID_YES;
}

} // namespace

std::string OVERWRITE_QUESTION(const std::string& name) {
    const std::string_view text = SOVERWRITE;
    const std::size_t at = text.find("%s");
    return join_texts(text.substr(0, at), name, text.substr(at + 2));
}

void PACK_COMMAND() {
    ui::SaveDialogRequest request;
    request.filter = kPackedFilter;
    request.kind = "packed_file";
    const ui::SaveDialogResult answer = ui::seam().run_save_dialog(request);
    if (!answer.accepted)
        return;
    const std::string name = PACKED_FILE_NAME(answer.file_name);
    if (!may_write(name))
        return;
    const WriteResult written = SAVEMICROFILES(name);
    if (!written.ok)
        ui::seam().show_message(written.message);
}

void SAVE_SETUP_COMMAND() {
    ui::SaveDialogRequest request;
    request.filter = SETUP_FILE_FILTER;
    request.kind = "setup_file";
    const ui::SaveDialogResult answer = ui::seam().run_save_dialog(request);
    if (!answer.accepted)
        return;
    const std::string name = SETUP_FILE_NAME(answer.file_name, answer.filter_index);
    if (!may_write(name))
        return;
    const SetupFileResult written = SAVEKORVEXINI(name);
    if (!written.ok)
        ui::seam().show_message(written.message);
}

} // namespace vistel
