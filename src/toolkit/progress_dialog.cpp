/*
 * Shows progress at once and pumps events on each advance(), which is how a click on Cancel gets
 * noticed between steps of the work.
 */
#include "toolkit/progress_dialog.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include "toolkit/qt_bridge.h"

namespace vistel::ui {

ProgressDialog::ProgressDialog(Window& parent, const std::string& label, int total)
    : m_dialog(std::make_unique<QProgressDialog>(to_qt(label), QStringLiteral("Cancel"), 0, total,
                                                 parent.widget())) {
    m_dialog->setWindowModality(Qt::WindowModal);
    m_dialog->setMinimumDuration(0);
    m_dialog->setValue(0);
}

// Defined here, where QProgressDialog is complete; the header only declares it, and unique_ptr
// needs the full type to delete it.
ProgressDialog::~ProgressDialog() = default;

bool ProgressDialog::advance(int done) {
    m_dialog->setValue(done);
    QCoreApplication::processEvents();
    return !m_dialog->wasCanceled();
}

} // namespace vistel::ui
