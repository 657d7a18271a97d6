/*
 * Turns paths between the dialog's text and the file system's bytes. The way back tries the whole
 * path first, then rebuilds it part by part, searching a folder only where the encoded name is not
 * found.
 */
#include "toolkit/native_file_name.h"

#include <QFile>
#include <QStringList>

#include <dirent.h>
#include <sys/stat.h>

namespace vistel::ui {
namespace {

// lstat does not follow a link, so a link with a missing target still counts as existing.
bool exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// The entry of FOLDER that Qt shows as TEXT, "" when there is none.
std::string entry_shown_as(const std::string& folder, const QString& text) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr)
        return {};
    std::string found;
    while (const dirent* e = ::readdir(dir)) {
        if (QFile::decodeName(e->d_name) == text) {
            found = e->d_name;
            break;
        }
    }
    ::closedir(dir);
    // A copy, since the entry's own name goes with the closed directory.
    return found;
}

} // namespace

std::string native_file_name(const QString& path) {
    const std::string encoded = QFile::encodeName(path).toStdString();
    if (exists(encoded))
        return encoded;
    const QStringList parts = path.split(QLatin1Char('/'));
    std::string native;
    for (qsizetype k = 0; k < parts.size(); ++k) {
        if (k > 0)
            native += '/';
        const std::string part = QFile::encodeName(parts[k]).toStdString();
        // An empty part keeps its slash: "/a" splits into "" and "a" and comes back as "/a".
        if (part.empty() || exists(native + part)) {
            native += part;
            continue;
        }
        const std::string entry = entry_shown_as(native, parts[k]);
        native += entry.empty() ? part : entry;
    }
    return native;
}

QString dialog_file_name(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

} // namespace vistel::ui
