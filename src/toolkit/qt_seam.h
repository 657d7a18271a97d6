#pragma once
// The seam on Qt Widgets: Qt's file dialogs and message boxes, the
// application's event pump and the end of the process. Installed by
// Application; tests use ScriptedSeam instead and never see a dialog.
//
// Choices of this implementation:
// - the open dialog with several files takes existing files only (Qt's
//   dialog cannot take several names that do not exist); with one file any
//   typed name is returned;
// - the primary name of several chosen files is the first one;
// - the save dialog does not ask before replacing a file: the windows ask
//   themselves where they must;
// - a message box with an empty caption takes the application's title;
//   closing a box without a button counts as Cancel (Yes/No/Cancel), No
//   (Yes/No) or OK;
// - with dialog folders (the viewer's), the open dialog starts in the
//   folder of the last set opened and each kind of save dialog in the
//   folder of the last save of that kind; without them (the default) the
//   dialogs start where their requests say and nothing is kept.

#include "raster/ui_seam.h"

namespace vistel::ui {

class DialogFolders;

class QtSeam : public Seam {
public:
    // Not owned; nullptr keeps no folders.
    void set_dialog_folders(DialogFolders* folders) { m_folders = folders; }

    OpenDialogResult run_open_dialog(const OpenDialogRequest& request) override;
    SaveDialogResult run_save_dialog(const SaveDialogRequest& request) override;
    int message_box(MessageKind kind, MessageButtons buttons, const std::string& text,
                    const std::string& caption) override;
    void show_message(const std::string& text) override;
    void process_events() override;
    void remember_folder(const std::string& kind, const std::string& folder) override;
    int popup_menu(const std::vector<MenuItem>& items) override;

protected:
    void do_end_program(int exit_code) override;

private:
    std::string start_folder(const std::string& kind, const std::string& fallback) const;

    DialogFolders* m_folders = nullptr;
};

} // namespace vistel::ui
