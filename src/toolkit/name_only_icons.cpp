/*
 * Gives the file dialogs icons and type texts without opening the files listed, whose contents may
 * block a reader.
 */
#include "toolkit/name_only_icons.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QMimeType>

namespace vistel::ui {

QIcon NameOnlyIconProvider::icon(const QFileInfo& info) const {
    return icon(info.isDir() ? Folder : File);
}

QString NameOnlyIconProvider::type(const QFileInfo& info) const {
    if (info.isDir())
        return QStringLiteral("Folder");
    const QMimeType by_name =
        QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    return by_name.isDefault() ? QStringLiteral("File") : by_name.comment();
}

} // namespace vistel::ui
