#pragma once
// A modal progress dialog with a Cancel button, for work that runs in a
// handler: each step updates it and lets the toolkit handle events, so a
// click on Cancel reaches it.

#include <memory>
#include <string>

#include "toolkit/window.h"

class QProgressDialog;

namespace vistel::ui {

class ProgressDialog {
public:
    ProgressDialog(Window& parent, const std::string& label, int total);
    ~ProgressDialog();
    ProgressDialog(const ProgressDialog&) = delete;
    ProgressDialog& operator=(const ProgressDialog&) = delete;

    // DONE of TOTAL steps are done; false once Cancel was pressed.
    bool advance(int done);

private:
    std::unique_ptr<QProgressDialog> m_dialog;
};

} // namespace vistel::ui
