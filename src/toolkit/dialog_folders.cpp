/*
 * Keeps one folder per kind in QSettings, under a key made by key_of for both reading and writing.
 * An empty kind is neither looked up nor stored, which lets a caller opt out.
 */
#include "toolkit/dialog_folders.h"

#include "toolkit/qt_bridge.h"

#include <QFileInfo>
#include <QSettings>

namespace vistel::ui {
namespace {

QString key_of(const std::string& kind) {
    return QStringLiteral("folders/") + to_qt(kind);
}

} // namespace

DialogFolders::DialogFolders() : m_settings(std::make_unique<QSettings>()) {}

DialogFolders::DialogFolders(const std::string& path)
    : m_settings(std::make_unique<QSettings>(to_qt(path), QSettings::IniFormat)) {}

DialogFolders::~DialogFolders() = default;

std::string DialogFolders::start_folder(const std::string& kind,
                                        const std::string& fallback) const {
    if (kind.empty())
        return fallback;
    const QString folder = m_settings->value(key_of(kind)).toString();
    // A folder that was moved or removed since would leave the dialog in
    // whatever place the platform picks.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return fallback;
    return from_qt(folder);
}

void DialogFolders::remember(const std::string& kind, const std::string& folder) {
    if (kind.empty() || folder.empty())
        return;
    m_settings->setValue(key_of(kind), to_qt(folder));
    // Writes the change out now instead of leaving it to Qt's event loop or the destructor.
    m_settings->sync();
}

std::string folder_of(const std::string& file) {
    // A relative name is resolved against the current directory; the file itself need not exist.
    return from_qt(QFileInfo(to_qt(file)).absolutePath());
}

} // namespace vistel::ui
