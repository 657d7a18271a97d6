#pragma once
// File names are bytes, and Qt gives them as text: a name that is no UTF-8
// reaches the dialog as text with replacement characters, which encode to
// other bytes. A path the dialog returns is taken back to the names in the
// file system, a part at a time: a part that exists as encoded is taken as
// it is, else the entry of its folder that Qt shows as that text.

#include <QString>

#include <string>

namespace vistel::ui {

// The path a dialog returned, in the file system's bytes; the parts that
// do not exist (a new name typed) are encoded as Qt encodes them.
std::string native_file_name(const QString& path);

// A path of the system, for a dialog.
QString dialog_file_name(const std::string& path);

} // namespace vistel::ui
