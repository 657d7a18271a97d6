#include "toolkit/image_control.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace vistel::ui {

class ImageControl::Widget : public QWidget {
public:
    Widget(QWidget* parent, ImageControl& owner) : QWidget(parent), m_owner(owner) { resize(0, 0); }

    QSize sizeHint() const override {
        return {m_owner.m_picture.width(), m_owner.m_picture.height()};
    }

protected:
    // Only the exposed part is converted, so a tall picture in a scroll box
    // costs what is on screen.
    void paintEvent(QPaintEvent* event) override {
        m_owner.fit_picture();
        const Bitmap& pic = m_owner.m_picture;
        const QRect area = event->rect().intersected(QRect(0, 0, pic.width(), pic.height()));
        if (area.isEmpty())
            return;
        QImage image(area.size(), QImage::Format_RGB32);
        for (int y = 0; y < area.height(); ++y) {
            const Color* from = pic.row(area.top() + y) + area.left();
            auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < area.width(); ++x)
                to[x] = qRgb(red_of(from[x]), green_of(from[x]), blue_of(from[x]));
        }
        QPainter painter(this);
        painter.drawImage(area.topLeft(), image);
    }

    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        m_owner.fit_picture();
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        const QPoint p = event->position().toPoint();
        if (event->button() == Qt::LeftButton && rect().contains(p) && m_owner.on_click)
            m_owner.on_click(p.x(), p.y());
        QWidget::mouseReleaseEvent(event);
    }

private:
    ImageControl& m_owner;
};

ImageControl::ImageControl(Container& parent)
    : Control(parent, new Widget(parent.client(), *this)), m_image(static_cast<Widget*>(widget())) {
    m_picture.set_on_change([this] { picture_changed(); });
}

ImageControl::~ImageControl() {
    m_picture.set_on_change(nullptr);
}

void ImageControl::refresh() {
    if (m_image->isVisible())
        m_image->repaint();
}

void ImageControl::picture_changed() {
    if (auto_size() && m_image->size() != m_image->sizeHint())
        content_changed();
    m_image->update();
}

Bitmap& ImageControl::picture() {
    fit_picture();
    return m_picture;
}

void ImageControl::fit_picture() {
    if (auto_size() || m_image->size() == m_fitted)
        return;
    m_fitted = m_image->size();
    m_picture.set_size(std::max(m_picture.width(), m_fitted.width()),
                       std::max(m_picture.height(), m_fitted.height()));
}

} // namespace vistel::ui
