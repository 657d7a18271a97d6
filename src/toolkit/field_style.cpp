#include "toolkit/field_style.h"

#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QVariant>
#include <QWidget>
#include <map>
#include <tuple>

namespace vistel::ui {

namespace {

constexpr char kKeepPanel[] = "vistelKeepsPanel";

// What Fusion draws a field's panel from: its size, state and frame, and
// the colours it takes from the palette (the fill, and the window and
// highlight colours its outlines are worked out from). Not the palette
// itself: a field whose colour is set again gets a new palette with the
// same colours.
using PanelKey = std::tuple<int, int, unsigned, int, int, int, QRgb, QRgb, QRgb, qreal>;

// A panel filled with anything but one colour is drawn as Fusion draws it.
bool plain_fill(const QStyleOptionFrame& frame) {
    return frame.palette.base().style() == Qt::SolidPattern;
}

class ProgramStyle : public QProxyStyle {
public:
    explicit ProgramStyle(QStyle* fusion) : QProxyStyle(fusion) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        if (element != PE_PanelLineEdit || frame == nullptr || widget == nullptr ||
            !widget->property(kKeepPanel).toBool() || frame->rect.isEmpty() ||
            !plain_fill(*frame) || painter->transform().type() > QTransform::TxTranslate) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const qreal ratio = painter->device()->devicePixelRatio();
        const QPalette& colours = frame->palette;
        const PanelKey key{frame->rect.width(),
                           frame->rect.height(),
                           static_cast<unsigned>(frame->state),
                           frame->lineWidth,
                           static_cast<int>(frame->features),
                           static_cast<int>(frame->direction),
                           colours.base().color().rgba(),
                           colours.window().color().rgba(),
                           colours.highlight().color().rgba(),
                           ratio};
        auto kept = m_panels.find(key);
        if (kept == m_panels.end()) {
            // Sizes and states are few; a program that makes many anyway
            // starts over rather than keeping them all.
            if (m_panels.size() >= kMostPanels)
                m_panels.clear();
            kept = m_panels.emplace(key, draw_panel(*frame, ratio, widget)).first;
        }
        painter->drawPixmap(frame->rect.topLeft(), kept->second);
    }

private:
    static constexpr std::size_t kMostPanels = 256;

    QPixmap draw_panel(const QStyleOptionFrame& frame, qreal ratio, const QWidget* widget) const {
        QPixmap panel(frame.rect.size() * ratio);
        panel.setDevicePixelRatio(ratio);
        panel.fill(Qt::transparent);
        QStyleOptionFrame at_origin = frame;
        at_origin.rect.moveTo(0, 0);
        QPainter painter(&panel);
        QProxyStyle::drawPrimitive(PE_PanelLineEdit, &at_origin, &painter, widget);
        return panel;
    }

    mutable std::map<PanelKey, QPixmap> m_panels;
};

} // namespace

QStyle* make_program_style() {
    QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    return fusion != nullptr ? new ProgramStyle(fusion) : nullptr;
}

void keep_field_panel(QWidget& field) {
    field.setProperty(kKeepPanel, true);
}

} // namespace vistel::ui
