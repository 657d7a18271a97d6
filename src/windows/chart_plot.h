#pragma once
// The plot of the chart of RCS versus angle, on QCustomPlot: one graph per
// curve (the polar plot's red for co-polar, green for cross-polar points; a
// line style and marker per wavelength), a legend in GHz, labelled axes
// with a grid, zoom by wheel and drag, the current point marked, a sector
// dragged with the right mouse button, and saving as PNG and PDF.

#include <QObject>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "views/chart/curve_data.h"
#include "views/chart/sector.h"

class QCustomPlot;
class QCPGraph;
class QCPItemRect;
class QMouseEvent;
class QWidget;

namespace vistel {

struct ChartWrite {
    bool ok = false;
    std::string message;
};

class ChartPlot {
public:
    explicit ChartPlot(QWidget* parent);
    ~ChartPlot();
    ChartPlot(const ChartPlot&) = delete;
    ChartPlot& operator=(const ChartPlot&) = delete;

    QCustomPlot* widget() const { return m_plot; }

    // New curves: the graphs, the axis labels for MODE, the title, and the
    // view reset to show them all.
    void set_curves(std::vector<ChartCurve> curves, AngleMode mode, const std::string& title);
    const std::vector<ChartCurve>& curves() const { return m_curves; }
    // Marks display number POINT on every curve that holds it (0: none).
    void set_current(int32_t point);
    int32_t current() const { return m_current; }
    // Shows every curve whole.
    void reset_zoom();

    // The abscissae on screen, and the sector last dragged with the right
    // mouse button (none before, or after a right click without a drag).
    Sector visible_range() const;
    std::optional<Sector> dragged_sector() const { return m_dragged; }
    // Marks the sector as if it had been dragged.
    void set_dragged_sector(std::optional<Sector> sector);
    // Runs after a zoom, a drag of the view or a sector drag ends.
    std::function<void()> on_range_changed;

    // The curve point nearest to a pixel of the widget, within the
    // readouts' reach: (curve, point) indices.
    std::optional<std::pair<std::size_t, std::size_t>> point_at(int x, int y) const;

    ChartWrite save_png(const std::string& path, int width, int height) const;
    ChartWrite save_pdf(const std::string& path, int width, int height) const;

    void replot();

private:
    void mouse_press(QMouseEvent* event);
    void mouse_move(QMouseEvent* event);
    void mouse_release(QMouseEvent* event);
    void show_sector(double from, double to);

    QCustomPlot* m_plot;
    std::vector<ChartCurve> m_curves;
    QCPGraph* m_marker = nullptr;
    QCPItemRect* m_sector_rect = nullptr;
    int32_t m_current = 0;
    AngleMode m_mode = AngleMode::Number;
    std::optional<double> m_drag_from;
    std::optional<Sector> m_dragged;
};

} // namespace vistel
