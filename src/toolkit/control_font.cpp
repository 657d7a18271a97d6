/*
 * Turns a stored face, height and colour into a QFont and palette for a widget. Only the pixel
 * height is kept; sizes in points are worked out from it and back through mul_div. to_qfont
 * registers the face substitutions first and settles family and weight before the size, because a
 * positive height is converted with the metrics of the chosen face.
 */
#include "toolkit/control_font.h"

#include "toolkit/qt_bridge.h"

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPalette>
#include <QWidget>
#include <cmath>
#include <cstdlib>
#include <mutex>

namespace vistel::ui {
namespace {

constexpr int kPixelsPerInch = 96;

// Rounds a / b to the nearest integer, halves away from zero, as the
// platform's MulDiv does.
int mul_div(int value, int numerator, int denominator) {
    const long long p = static_cast<long long>(value) * numerator;
    // Adding half the denominator before dividing rounds to nearest; it works on the magnitude, so
    // the denominator must be positive. 10 points: 960 / 72 becomes (1920 + 72) / 144 = 13, a
    // height of -13.
    const long long q = (std::llabs(p) * 2 + denominator) / (2LL * denominator);
    return static_cast<int>(p < 0 ? -q : q);
}

bool is_heavy_face(const std::string& face) {
    return face == "Arial Black";
}

// Ascent + descent of the face per pixel of em size, measured large so the
// ratio carries no rounding of small sizes.
double cell_per_em(const QFont& font) {
    QFont probe(font);
    probe.setPixelSize(1000);
    const QFontMetricsF fm(probe);
    const double cell = fm.ascent() + fm.descent();
    return cell > 0 ? cell / 1000.0 : 1.0;
}

} // namespace

void install_font_substitutions() {
    static std::once_flag once;
    std::call_once(once, [] {
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Arial Black"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"),
                                  QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Courier"), QStringLiteral("Liberation Mono"));
        QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    });
}

int height_for_size(int points) {
    return -mul_div(points, kPixelsPerInch, 72);
}

int ControlFont::size() const {
    // -13 gives 9.75 and so 10 points again; -14 gives 10.5, which rounds to 11.
    return -mul_div(m_height, 72, kPixelsPerInch);
}

QFont ControlFont::to_qfont(const QFont& base) const {
    install_font_substitutions();
    QFont f(base);
    if (!m_name.empty()) {
        f.setFamily(to_qt(m_name));
        // Set in both cases, since the base may be a widget's earlier font and still carry the
        // heavy weight.
        f.setWeight(is_heavy_face(m_name) ? QFont::Black : QFont::Normal);
    }
    if (m_height < 0) {
        f.setPixelSize(-m_height);
    } else if (m_height > 0) {
        // With a cell of 1.15 per em, a height of 23 gives 20 pixels. Qt refuses a pixel size of
        // 0, hence the minimum of 1.
        const int em = static_cast<int>(std::lround(m_height / cell_per_em(f)));
        f.setPixelSize(em > 0 ? em : 1);
    } else {
        const QFont app = QApplication::font();
        // Qt reports -1 here for a font that was sized in points.
        if (app.pixelSize() > 0)
            f.setPixelSize(app.pixelSize());
        else
            f.setPointSizeF(app.pointSizeF());
    }
    return f;
}

void ControlFont::apply_to(QWidget& widget) const {
    widget.setFont(to_qfont(widget.font()));
    if (m_color) {
        QPalette p = widget.palette();
        const QColor c = to_qt_color(*m_color);
        p.setColor(QPalette::WindowText, c);
        p.setColor(QPalette::ButtonText, c);
        p.setColor(QPalette::Text, c);
        widget.setPalette(p);
    }
}

} // namespace vistel::ui
