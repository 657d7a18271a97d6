#pragma once
// The folders the viewer's dialogs start in, kept from run to run: the
// folder of the last set opened for the open dialog, and for each kind of
// save the folder of the last save of that kind. Kept with QSettings; only
// the viewer's main makes one, so tests and the command-line tool neither
// read nor write these settings.

#include <memory>
#include <string>

class QSettings;

namespace vistel::ui {

class DialogFolders {
public:
    // Under the application's organization and application names.
    DialogFolders();
    // In the INI file at PATH instead.
    explicit DialogFolders(const std::string& path);
    ~DialogFolders();
    DialogFolders(const DialogFolders&) = delete;
    DialogFolders& operator=(const DialogFolders&) = delete;

    // Where a dialog of KIND starts: the folder remembered for it while it
    // still exists, else FALLBACK (the dialog's own start).
    std::string start_folder(const std::string& kind, const std::string& fallback) const;
    void remember(const std::string& kind, const std::string& folder);

private:
    std::unique_ptr<QSettings> m_settings;
};

// The folder part of a chosen file's name, without a trailing separator.
std::string folder_of(const std::string& file);

} // namespace vistel::ui
