#include "toolkit/image_control.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>

namespace vistel::ui {

// Every repaint converts the whole area it shows, for a frame of the show
// about a million pixels: with 8 lanes instead of 4 the conversion keeps up
// with the copy to the screen that follows it. Which of the two runs is
// chosen once, when the program is loaded.
#if defined(__x86_64__) && defined(__has_attribute)
#if __has_attribute(target_clones)
__attribute__((target_clones("avx2", "default")))
#endif
#endif
void convert_row_to_rgb32(const Color* __restrict from, std::uint32_t* __restrict to, int count) {
    for (int x = 0; x < count; ++x)
        to[x] = screen_rgb32(from[x]);
}

namespace {

QRect to_qrect(const Rect& r) {
    return {r.left, r.top, r.width(), r.height()};
}

} // namespace

class ImageControl::Widget : public QWidget {
public:
    Widget(QWidget* parent, ImageControl& owner) : QWidget(parent), m_owner(owner) { resize(0, 0); }

    QSize sizeHint() const override {
        return {m_owner.m_picture.width(), m_owner.m_picture.height()};
    }

    // A picture that covers the whole control paints every pixel of it, so
    // Qt need not paint the window's background underneath first; one that
    // leaves a part uncovered lets the background show there.
    void follow_cover() {
        const Bitmap& pic = m_owner.m_picture;
        const bool covers = pic.width() >= width() && pic.height() >= height();
        if (testAttribute(Qt::WA_OpaquePaintEvent) != covers)
            setAttribute(Qt::WA_OpaquePaintEvent, covers);
    }

protected:
    // Only the exposed parts are converted, so a tall picture in a scroll box
    // costs what is on screen, and a repaint of a small area costs that area.
    void paintEvent(QPaintEvent* event) override {
        m_owner.fit_picture();
        const Bitmap& pic = m_owner.m_picture;
        const QRect whole(0, 0, pic.width(), pic.height());
        QPainter painter(this);
        for (const QRect& exposed : event->region()) {
            const QRect area = exposed.intersected(whole);
            if (!area.isEmpty())
                draw_area(painter, area);
        }
    }

    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        m_owner.fit_picture();
        follow_cover();
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        const QPoint p = event->position().toPoint();
        if (event->button() == Qt::LeftButton && rect().contains(p) && m_owner.on_click)
            m_owner.on_click(p.x(), p.y());
        QWidget::mouseReleaseEvent(event);
    }

private:
    // The area is converted and drawn in strips of rows through a small
    // buffer that is kept from paint to paint: the strip stays in the
    // processor's cache between its conversion and its copy to the screen,
    // so a large area costs one pass through memory, not three (a fresh
    // image of the whole area would also cost new pages every repaint).
    void draw_area(QPainter& painter, const QRect& area) {
        const int rows = std::clamp(kStripBytes / (4 * area.width()), 1, area.height());
        if (m_buffer.width() < area.width() || m_buffer.height() < rows)
            m_buffer = QImage(std::max(m_buffer.width(), area.width()),
                              std::max(m_buffer.height(), rows), QImage::Format_RGB32);
        const Bitmap& pic = m_owner.m_picture;
        // Rows never written are black without being read (bitmap.h).
        const int unwritten = pic.unwritten_from();
        for (int top = area.top(); top <= area.bottom(); top += rows) {
            const int strip = std::min(rows, area.bottom() + 1 - top);
            for (int y = 0; y < strip; ++y) {
                auto* to = reinterpret_cast<std::uint32_t*>(m_buffer.scanLine(y));
                if (top + y >= unwritten)
                    std::fill(to, to + area.width(), screen_rgb32(0));
                else
                    convert_row_to_rgb32(pic.row(top + y) + area.left(), to, area.width());
            }
            painter.drawImage(QPoint(area.left(), top), m_buffer, QRect(0, 0, area.width(), strip));
        }
    }

    static constexpr int kStripBytes = 128 * 1024;
    ImageControl& m_owner;
    QImage m_buffer;
};

ImageControl::ImageControl(Container& parent)
    : Control(parent, new Widget(parent.client(), *this)), m_image(static_cast<Widget*>(widget())) {
    m_picture.set_on_change([this](const Rect& area) { picture_changed(area); });
}

ImageControl::~ImageControl() {
    m_picture.set_on_change(nullptr);
}

void ImageControl::refresh() {
    if (m_image->isVisible())
        m_image->repaint();
}

void ImageControl::refresh(const Rect& area) {
    if (m_image->isVisible() && !area.empty())
        m_image->repaint(to_qrect(area));
}

void ImageControl::refresh(const Area& area) {
    if (!m_image->isVisible() || area.empty())
        return;
    QRegion region;
    for (const Rect& r : area.rects)
        region += to_qrect(r);
    m_image->repaint(region);
}

void ImageControl::picture_changed(const Rect& area) {
    if (auto_size() && m_image->size() != m_image->sizeHint())
        content_changed();
    m_image->follow_cover();
    // A change of the whole picture may be a new size: the part of the
    // control it no longer covers must show the background again.
    if (area == Rect{0, 0, m_picture.width(), m_picture.height()})
        m_image->update();
    else
        m_image->update(to_qrect(area));
}

void ImageControl::resized() {
    fit_picture();
    m_image->follow_cover();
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
