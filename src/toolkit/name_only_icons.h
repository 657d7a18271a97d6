#pragma once
// Icons and type names for the file dialogs from a file's name and kind
// alone. Qt's own provider reads the first bytes of a file whose name does
// not tell its type, and reading some files waits for ever (under /proc, a
// FIFO): the dialog would hang the GUI thread as soon as it lists them.

#include <QAbstractFileIconProvider>

namespace vistel::ui {

class NameOnlyIconProvider : public QAbstractFileIconProvider {
public:
    using QAbstractFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;
};

} // namespace vistel::ui
