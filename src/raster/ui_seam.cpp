/*
 * Routes user interaction through one current seam, which set_seam switches. The default seam
 * answers without a user, while the scripted one records what it was asked and then takes the next
 * queued answer. Each kind of answer has its own queue, so order matters only within a kind.
 */
#include "raster/ui_seam.h"

#include <cstdio>
#include <cstdlib>

namespace vistel::ui {
namespace {

class DefaultSeam : public Seam {
public:
    // A default result has accepted false, which callers see as a cancelled dialog.
    OpenDialogResult run_open_dialog(const OpenDialogRequest&) override { return {}; }
    SaveDialogResult run_save_dialog(const SaveDialogRequest&) override { return {}; }
    int message_box(MessageKind, MessageButtons buttons, const std::string& text,
                    const std::string&) override {
        std::fprintf(stderr, "%s\n", text.c_str());
        return buttons == MessageButtons::Ok ? kIdOk : kIdNo;
    }
    void show_message(const std::string& text) override {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
    void process_events() override {}

protected:
    void do_end_program(int exit_code) override {
        std::fflush(stdout);
        std::exit(exit_code);
    }
};

DefaultSeam g_default;
Seam* g_current = &g_default;

} // namespace

// The base versions let a seam without stored folders or menus leave both unimplemented.
void Seam::remember_folder(const std::string&, const std::string&) {}

int Seam::popup_menu(const std::vector<MenuItem>&) {
    return -1;
}

void Seam::end_program(int exit_code) {
    // An exception thrown here, as ScriptedSeam does, passes on to the caller and the lines below
    // do not run.
    do_end_program(exit_code);
    // An implementation that returned anyway still ends the process.
    std::fflush(stdout);
    // _Exit runs no exit handlers or static destructors and need not flush streams, hence the
    // flush before it.
    std::_Exit(exit_code);
}

Seam& seam() {
    return *g_current;
}
void set_seam(Seam* s) {
    // Only the pointer is kept, so the seam must outlive its time in force.
    g_current = s ? s : &g_default;
}

void ScriptedSeam::answer_open(std::vector<std::string> files) {
    open_answers.push_back(OpenDialogResult::chosen(std::move(files)));
}

void ScriptedSeam::answer_save(std::string name, int filter_index) {
    save_answers.push_back({true, std::move(name), filter_index});
}

void ScriptedSeam::answer_cancel_open() {
    open_answers.push_back({});
}
void ScriptedSeam::answer_cancel_save() {
    save_answers.push_back({});
}

OpenDialogResult ScriptedSeam::run_open_dialog(const OpenDialogRequest& request) {
    // The request is recorded before the queue is looked at, so a dialog with no answer left still
    // shows up in open_requests.
    open_requests.push_back(request);
    if (open_answers.empty())
        return {};
    // The answer is moved out first because pop_front destroys the element.
    OpenDialogResult r = std::move(open_answers.front());
    open_answers.pop_front();
    return r;
}

SaveDialogResult ScriptedSeam::run_save_dialog(const SaveDialogRequest& request) {
    save_requests.push_back(request);
    if (save_answers.empty())
        return {};
    SaveDialogResult r = std::move(save_answers.front());
    save_answers.pop_front();
    return r;
}

int ScriptedSeam::message_box(MessageKind kind, MessageButtons buttons, const std::string& text,
                              const std::string&) {
    messages.push_back({kind, buttons, text, false});
    if (echo_messages)
        std::fprintf(stderr, "%s\n", text.c_str());
    // An Ok box uses up no queued answer: with kIdYes queued, an Ok box followed by a YesNo box
    // returns kIdOk, then kIdYes.
    if (buttons == MessageButtons::Ok)
        return kIdOk;
    if (box_answers.empty())
        return kIdNo;
    int r = box_answers.front();
    box_answers.pop_front();
    return r;
}

void ScriptedSeam::show_message(const std::string& text) {
    messages.push_back({MessageKind::Information, MessageButtons::Ok, text, true});
    if (echo_messages)
        std::fprintf(stderr, "%s\n", text.c_str());
}

void ScriptedSeam::remember_folder(const std::string& kind, const std::string& folder) {
    remembered_folders.emplace_back(kind, folder);
}

int ScriptedSeam::popup_menu(const std::vector<MenuItem>& items) {
    menus.push_back(items);
    if (menu_answers.empty())
        return -1;
    const int r = menu_answers.front();
    menu_answers.pop_front();
    return r;
}

void ScriptedSeam::do_end_program(int exit_code) {
    if (exit_for_real) {
        std::fflush(stdout);
        std::exit(exit_code);
    }
    // Throwing unwinds the stack, so destructors of the caller's locals run, which std::exit would
    // skip.
    throw ProgramEnded{exit_code};
}

} // namespace vistel::ui
