#pragma once
// Command-line arguments are bytes, and file names among them need not be
// UTF-8. For the parser each argument becomes a QString: valid UTF-8 as its
// text, and every other byte b as the lone surrogate U+DC00 + b, which no
// valid UTF-8 yields. Turned back, the text gives the same bytes, so a file
// name is used exactly as it was given.

#include <QString>
#include <QStringList>

#include <string>

namespace vistel::cli {

QString argument_text(const std::string& bytes);
std::string argument_bytes(const QString& text);

// ARGV[0..ARGC-1] as texts.
QStringList argument_texts(int argc, char** argv);

} // namespace vistel::cli
