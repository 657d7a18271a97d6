#pragma once
// Conversions between the system's values and Qt's, for the window layer.
// Texts cross as UTF-8: on this platform file names are UTF-8 bytes, and the
// system's own captions and messages are plain ASCII.

#include "raster/bitmap.h"

#include <QColor>
#include <QString>
#include <string>

namespace vistel::ui {

inline QString to_qt(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string from_qt(const QString& text) {
    return text.toStdString();
}

inline QColor to_qt_color(Color c) {
    return QColor(red_of(c), green_of(c), blue_of(c));
}
inline Color from_qt_color(const QColor& c) {
    return rgb(c.red(), c.green(), c.blue());
}

} // namespace vistel::ui
