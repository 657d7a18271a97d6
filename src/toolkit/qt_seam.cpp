/*
 * Runs the program's file dialogs, message boxes and popup menus as Qt widgets on the stack,
 * blocking until the user answers. Both file dialogs are set up by prepare(), and the paths they
 * return pass through native_file_name(), so callers get the file system's own bytes. Message
 * boxes share run_box(), which turns the pressed button into a kId value. The state kept between
 * calls is the optional folder memory, read before a file dialog opens and written after an
 * accepted save or through remember_folder().
 */
#include "toolkit/qt_seam.h"

#include "toolkit/application.h"
#include "toolkit/dialog_filter.h"
#include "toolkit/dialog_folders.h"
#include "toolkit/name_only_icons.h"
#include "toolkit/native_file_name.h"
#include "toolkit/qt_bridge.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QFileDialog>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QStringList>

namespace vistel::ui {
namespace {

QStringList name_filters(const std::string& filter) {
    QStringList list;
    for (const std::string& f : qt_name_filters(filter))
        list << to_qt(f);
    return list;
}

// The dialog lists files by name and kind only and never reads one: Qt's
// own dialog with the provider below, as a platform's dialog may look into
// files to show their type.
void prepare(QFileDialog& dialog, NameOnlyIconProvider& icons, const std::string& title,
             const std::string& filter, const std::string& initial_dir,
             const std::string& file_name) {
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setOption(QFileDialog::DontUseCustomDirectoryIcons, true);
    // The dialog does not take ownership, so the caller's provider has to outlive it.
    dialog.setIconProvider(&icons);
    if (!title.empty())
        dialog.setWindowTitle(to_qt(title));
    const QStringList filters = name_filters(filter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    // The folder is set before the file name, so that a bare name is selected in that folder; an
    // empty value leaves Qt's default in place.
    if (!initial_dir.empty())
        dialog.setDirectory(dialog_file_name(initial_dir));
    if (!file_name.empty())
        dialog.selectFile(dialog_file_name(file_name));
}

QString caption_or_title(const std::string& caption) {
    return to_qt(caption.empty() ? Application::title() : caption);
}

// Shows the box and waits. The answer comes from the button Qt reports, or from the set of buttons
// when it reports none.
int run_box(QMessageBox::Icon icon, MessageButtons buttons, const std::string& text,
            const std::string& caption) {
    QMessageBox box(icon, caption_or_title(caption), to_qt(text), QMessageBox::NoButton,
                    QApplication::activeWindow());
    switch (buttons) {
    case MessageButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Esc or closing the box then counts as pressing No, the answer the caller gets as kIdNo.
        box.setEscapeButton(QMessageBox::No);
        break;
    case MessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    }
    box.exec();
    const QAbstractButton* clicked = box.clickedButton();
    const QMessageBox::StandardButton pressed =
        clicked ? box.standardButton(const_cast<QAbstractButton*>(clicked)) : QMessageBox::NoButton;
    switch (pressed) {
    case QMessageBox::Yes:
        return kIdYes;
    case QMessageBox::No:
        return kIdNo;
    case QMessageBox::Cancel:
        return kIdCancel;
    case QMessageBox::Ok:
        return kIdOk;
    default:
        break;
    }
    // Reached when no known button was reported: the result is the one that declines, or OK where
    // there is nothing to decline.
    switch (buttons) {
    case MessageButtons::Ok:
        return kIdOk;
    case MessageButtons::YesNo:
        return kIdNo;
    case MessageButtons::YesNoCancel:
        return kIdCancel;
    }
    // For a value of `buttons` outside the cases above; the function must return something on
    // every path.
    return kIdCancel;
}

} // namespace

OpenDialogResult QtSeam::run_open_dialog(const OpenDialogRequest& request) {
    // Declared before the dialog and so destroyed after it: the dialog uses the provider as long
    // as it lives.
    NameOnlyIconProvider icons;
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(request.multi_select ? QFileDialog::ExistingFiles : QFileDialog::AnyFile);
    prepare(dialog, icons, request.title, request.filter,
            start_folder(kOpenedSetFolder, request.initial_dir), request.file_name);
    OpenDialogResult result;
    // A cancelled dialog returns the result as it was constructed, with no file names added.
    if (dialog.exec() != QDialog::Accepted)
        return result;
    for (const QString& f : dialog.selectedFiles())
        result.files.push_back(native_file_name(f));
    if (result.files.empty())
        return result;
    result.accepted = true;
    result.file_name = result.files.front();
    return result;
}

SaveDialogResult QtSeam::run_save_dialog(const SaveDialogRequest& request) {
    NameOnlyIconProvider icons;
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Without this Qt would put its own question about replacing a file before the dialog returns.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    prepare(dialog, icons, request.title, request.filter,
            start_folder(request.kind, request.initial_dir), request.file_name);
    SaveDialogResult result;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return result;
    result.accepted = true;
    result.file_name = native_file_name(dialog.selectedFiles().front());
    // Done only after an accepted save, so a cancelled dialog leaves the remembered folder alone.
    // The open dialog stores nothing here; its folder changes through remember_folder().
    remember_folder(request.kind, folder_of(result.file_name));
    const qsizetype chosen = dialog.nameFilters().indexOf(dialog.selectedNameFilter());
    // The index counts from 1: the first filter gives 1, the third 3. A filter not found in the
    // list, or a dialog without filters, gives 1 too.
    result.filter_index = chosen >= 0 ? static_cast<int>(chosen) + 1 : 1;
    return result;
}

int QtSeam::message_box(MessageKind kind, MessageButtons buttons, const std::string& text,
                        const std::string& caption) {
    // Every kind other than Information gets the question icon.
    return run_box(kind == MessageKind::Information ? QMessageBox::Information
                                                    : QMessageBox::Question,
                   buttons, text, caption);
}

// A simple message carries no icon.
void QtSeam::show_message(const std::string& text) {
    run_box(QMessageBox::NoIcon, MessageButtons::Ok, text, {});
}

void QtSeam::process_events() {
    Application::process_events();
}

void QtSeam::remember_folder(const std::string& kind, const std::string& folder) {
    if (m_folders)
        m_folders->remember(kind, folder);
}

// Without a folder memory the request's own folder is used unchanged.
std::string QtSeam::start_folder(const std::string& kind, const std::string& fallback) const {
    return m_folders ? m_folders->start_folder(kind, fallback) : fallback;
}

// Opens the menu at the mouse pointer and returns the position of the chosen item in `items`, or
// -1 when the menu is dismissed. Disabled items keep their place: with Copy, a disabled Paste and
// Quit, choosing Quit returns 2.
int QtSeam::popup_menu(const std::vector<MenuItem>& items) {
    QMenu menu(QApplication::activeWindow());
    std::vector<QAction*> actions;
    for (const MenuItem& item : items) {
        // The key goes behind a tab, where a menu shows keys, as text only:
        // the window's own shortcut does the work, and a second one on the
        // menu's entry would make the key ambiguous while the menu is open.
        QString text = to_qt(item.caption);
        if (!item.shortcut.empty())
            text += QLatin1Char('\t') + QKeySequence(to_qt(item.shortcut)).toString();
        QAction* action = menu.addAction(text);
        action->setEnabled(item.enabled);
        // Kept in the order of `items`, one action each, so that an action's position is the
        // item's. The menu owns the actions and deletes them on return; only the index leaves this
        // method.
        actions.push_back(action);
    }
    const QAction* chosen = menu.exec(QCursor::pos());
    for (std::size_t k = 0; k < actions.size(); ++k)
        if (actions[k] == chosen)
            return static_cast<int>(k);
    return -1;
}

void QtSeam::do_end_program(int exit_code) {
    Application::terminate(exit_code);
}

} // namespace vistel::ui
