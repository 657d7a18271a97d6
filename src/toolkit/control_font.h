#pragma once
// The font of one control or window, kept the way the windows set it: a face
// name, a height in pixels and a size in points, at 96 pixels per inch
// whatever the screen, so the layouts keep their proportions.
//
// Height: negative, the character height in pixels without internal leading
// (Qt's pixel size); positive, the cell height including internal leading,
// converted through the face's ascent + descent; 0, the default size.
// Size: setting it replaces the height by -size * 96 / 72 (nearest), so a
// negative size gives a positive height.
//
// The faces of the layouts map to installed metric-compatible faces through
// Qt's font substitution: "Arial" and "MS Sans Serif" to Liberation Sans,
// "Courier" to Liberation Mono, "Arial Black" to Liberation Sans in its
// heaviest weight.

#include "raster/bitmap.h"

#include <optional>
#include <string>

class QWidget;
class QFont;

namespace vistel::ui {

// Registers the face substitutions once; safe to call again.
void install_font_substitutions();

// The height a size in points stands for at 96 pixels per inch.
int height_for_size(int points);

class ControlFont {
public:
    void set_name(const std::string& face) { m_name = face; }
    void set_height(int height) { m_height = height; }
    void set_size(int points) { m_height = height_for_size(points); }
    void set_color(Color c) { m_color = c; }

    const std::string& name() const { return m_name; }
    int height() const { return m_height; }
    // The size in points the height stands for (nearest), as the platform
    // reports it: positive for a negative height.
    int size() const;
    std::optional<Color> color() const { return m_color; }

    // Sets the widget's font (and text colour, when one is set).
    void apply_to(QWidget& widget) const;
    // The Qt font this state gives, starting from `base`.
    QFont to_qfont(const QFont& base) const;

private:
    std::string m_name;
    int m_height = 0;
    std::optional<Color> m_color;
};

} // namespace vistel::ui
