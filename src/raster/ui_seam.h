#pragma once
// The one seam through which the system asks the user something or ends the
// process: file dialogs, message boxes, the application's event pump and
// exit. The viewer installs the Qt implementation; tests and the command-line
// tool install a scripted one. Nothing here needs a display.

#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace vistel::ui {

struct OpenDialogRequest {
    std::string title;
    std::string filter; // "description|pattern|description|pattern"
    std::string initial_dir;
    std::string file_name;
    bool multi_select = false;
};

struct OpenDialogResult {
    bool accepted = false;
    std::string file_name;          // the primary (selected) name
    std::vector<std::string> files; // every name chosen, in the dialog's order

    // The dialog accepted FILES, the first of them the selected one.
    static OpenDialogResult chosen(std::vector<std::string> files) {
        OpenDialogResult r;
        r.accepted = true;
        if (!files.empty())
            r.file_name = files.front();
        r.files = std::move(files);
        return r;
    }
};

struct SaveDialogRequest {
    std::string title;
    std::string filter;
    std::string initial_dir;
    std::string file_name;
    // Which save this is ("polar_plot", "packed_file", ...): in the viewer
    // the dialog starts in the folder of the last save of its kind.
    std::string kind;
};

// The folder the open dialog starts in, in the viewer: that of the last set
// opened, however it was opened.
inline constexpr const char* kOpenedSetFolder = "opened_set";

// An entry of a popup menu: its text, the key that does the same (shown
// beside it) and whether it can be chosen.
struct MenuItem {
    std::string caption;
    std::string shortcut;
    bool enabled = true;
};

struct SaveDialogResult {
    bool accepted = false;
    std::string file_name;
    int filter_index = 1; // 1-based index of the chosen filter
};

enum class MessageKind { Information, Confirmation };
enum class MessageButtons { Ok, YesNo, YesNoCancel };

// Result codes of a message box, numbered as the platform numbers them.
enum MessageResult : int { kIdOk = 1, kIdCancel = 2, kIdYes = 6, kIdNo = 7 };

class Seam {
public:
    virtual ~Seam() = default;
    virtual OpenDialogResult run_open_dialog(const OpenDialogRequest& request) = 0;
    virtual SaveDialogResult run_save_dialog(const SaveDialogRequest& request) = 0;
    virtual int message_box(MessageKind kind, MessageButtons buttons, const std::string& text,
                            const std::string& caption) = 0;
    // A simple message with an OK button.
    virtual void show_message(const std::string& text) = 0;
    // Lets the toolkit handle pending events; called from inside handlers.
    virtual void process_events() = 0;
    // Remembers FOLDER as the one the dialogs of KIND start in from now on,
    // in later runs too. Only the viewer's own seam keeps folders: tests
    // and the command-line tool keep none.
    virtual void remember_folder(const std::string& kind, const std::string& folder);
    // A popup menu of ITEMS at the mouse pointer; the index of the item
    // chosen, or -1 when none was.
    virtual int popup_menu(const std::vector<MenuItem>& items);
    // Ends the process at once with the exit code.
    [[noreturn]] void end_program(int exit_code);

protected:
    // Ends the process, or throws; must not return.
    virtual void do_end_program(int exit_code) = 0;
};

// The seam in force; the default one answers every dialog with cancel, every
// question with No, prints messages to standard error and exits.
Seam& seam();
// Installs a seam (not owned); nullptr restores the default.
void set_seam(Seam* s);

// Thrown by ScriptedSeam::end_program so a test can see the exit code.
struct ProgramEnded {
    int exit_code;
};

// A seam driven by queued answers, for tests and the command-line tool.
// Unanswered dialogs are cancelled and unanswered questions get No, so a
// test never blocks.
class ScriptedSeam : public Seam {
public:
    struct Message {
        MessageKind kind;
        MessageButtons buttons;
        std::string text;
        bool simple; // a simple message rather than a message box
    };

    std::deque<OpenDialogResult> open_answers;
    std::deque<SaveDialogResult> save_answers;
    std::deque<int> box_answers;
    std::deque<int> menu_answers;

    std::vector<OpenDialogRequest> open_requests;
    std::vector<SaveDialogRequest> save_requests;
    std::vector<Message> messages;
    std::vector<std::vector<MenuItem>> menus;
    // Kind and folder of every remember_folder, in order.
    std::vector<std::pair<std::string, std::string>> remembered_folders;
    int events_processed = 0;
    // When set, end_program exits the process instead of throwing.
    bool exit_for_real = false;
    // When set, every message is also printed to standard error.
    bool echo_messages = false;

    void answer_open(std::vector<std::string> files);
    void answer_save(std::string name, int filter_index = 1);
    void answer_cancel_open();
    void answer_cancel_save();
    void answer_box(int result) { box_answers.push_back(result); }

    OpenDialogResult run_open_dialog(const OpenDialogRequest& request) override;
    SaveDialogResult run_save_dialog(const SaveDialogRequest& request) override;
    int message_box(MessageKind kind, MessageButtons buttons, const std::string& text,
                    const std::string& caption) override;
    void show_message(const std::string& text) override;
    void process_events() override { ++events_processed; }
    void remember_folder(const std::string& kind, const std::string& folder) override;
    // Unanswered menus choose nothing.
    int popup_menu(const std::vector<MenuItem>& items) override;

protected:
    void do_end_program(int exit_code) override;
};

// Installs a seam for the lifetime of the guard.
class SeamGuard {
public:
    explicit SeamGuard(Seam& s) { set_seam(&s); }
    ~SeamGuard() { set_seam(nullptr); }
    SeamGuard(const SeamGuard&) = delete;
    SeamGuard& operator=(const SeamGuard&) = delete;
};

} // namespace vistel::ui
