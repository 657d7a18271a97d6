/*
 * Draws the curves with QCustomPlot and turns mouse input into a sector or a point lookup.
 * set_curves rebuilds the graphs and the marker graph, then restores the current point and resets
 * the view; set_current only refills the marker graph. A right-button drag keeps its start in data
 * coordinates from press to release, and the release stores the sector and notifies the owner
 * through on_range_changed. Saving renders the same plot to PNG or PDF and puts a file in place
 * only after its content was produced.
 */
#include "windows/chart_plot.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <qcustomplot.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "support/file_beside.h"
#include "views/readout/nearest_point.h"

namespace vistel {

namespace {

// The polar plot's colours of co- and cross-polar points, and its blue.
const QColor kCoPolar(255, 0, 0);
const QColor kCrossPolar(0, 128, 0);
const QColor kCurrent(0, 0, 255);

// One line style and marker per wavelength, so that the curves of four
// wavelengths stay apart in either colour.
struct WavelengthStyle {
    Qt::PenStyle pen;
    QCPScatterStyle::ScatterShape marker;
};
// Indexed by wavelength number minus one, so the order of the rows decides which wavelength gets
// which style.
constexpr WavelengthStyle kStyles[] = {
    {Qt::SolidLine, QCPScatterStyle::ssDisc},
    {Qt::DashLine, QCPScatterStyle::ssSquare},
    {Qt::DotLine, QCPScatterStyle::ssTriangle},
    {Qt::DashDotLine, QCPScatterStyle::ssDiamond},
};

QString axis_label(AngleMode mode) {
    switch (mode) {
    case AngleMode::Number:
        return QStringLiteral("Display number");
    case AngleMode::Azimuth:
        return QStringLiteral("Azimuth (degrees)");
    case AngleMode::Elevation:
        return QStringLiteral("Elevation (degrees)");
    }
    // Reached only for a value that is none of the enumerators; the axis then has no label.
    return {};
}

// A PDF writer reports no failed write, so a file is taken as whole only
// when it ends as every PDF does.
bool ends_as_pdf(const std::string& path) {
    QFile file(QString::fromLocal8Bit(path.c_str()));
    // A shorter file cannot hold the marker and a line end, and the seek below would go to a
    // negative position.
    if (!file.open(QIODevice::ReadOnly) || file.size() < 6)
        return false;
    // Six bytes are the five of the marker and one line end after it.
    file.seek(file.size() - 6);
    return file.read(6).contains("%%EOF");
}

} // namespace

// The connections capture this but last as long as the plot widget, so this object must exist for
// as long as the widget can deliver mouse events. The destructor does not delete the widget; that
// is left to its Qt parent.
ChartPlot::ChartPlot(QWidget* parent) : m_plot(new QCustomPlot(parent)) {
    m_plot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    m_plot->legend->setVisible(true);
    // The new row pushes the axis rectangle down to row 1 and frees cell (0, 0) for the title,
    // where set_curves looks it up again.
    m_plot->plotLayout()->insertRow(0);
    m_plot->plotLayout()->addElement(0, 0, new QCPTextElement(m_plot, QString()));
    m_plot->yAxis->setLabel(QStringLiteral("RCS (dBsm)"));
    m_plot->xAxis->grid()->setSubGridVisible(true);
    m_plot->yAxis->grid()->setSubGridVisible(true);
    m_sector_rect = new QCPItemRect(m_plot);
    // The corners use data coordinates across and a fraction of the axis rectangle down, so the
    // band moves with the abscissae on zoom or drag yet keeps filling the full height.
    m_sector_rect->topLeft->setTypeX(QCPItemPosition::ptPlotCoords);
    m_sector_rect->topLeft->setTypeY(QCPItemPosition::ptAxisRectRatio);
    m_sector_rect->bottomRight->setTypeX(QCPItemPosition::ptPlotCoords);
    m_sector_rect->bottomRight->setTypeY(QCPItemPosition::ptAxisRectRatio);
    m_sector_rect->setPen(QPen(kCurrent));
    m_sector_rect->setBrush(QColor(0, 0, 255, 40));
    m_sector_rect->setVisible(false);
    QObject::connect(m_plot, &QCustomPlot::mousePress, m_plot,
                     [this](QMouseEvent* e) { mouse_press(e); });
    QObject::connect(m_plot, &QCustomPlot::mouseMove, m_plot,
                     [this](QMouseEvent* e) { mouse_move(e); });
    QObject::connect(m_plot, &QCustomPlot::mouseRelease, m_plot,
                     [this](QMouseEvent* e) { mouse_release(e); });
    QObject::connect(m_plot, &QCustomPlot::mouseWheel, m_plot, [this] {
        if (on_range_changed)
            on_range_changed();
    });
}

ChartPlot::~ChartPlot() = default;

void ChartPlot::set_curves(std::vector<ChartCurve> curves, AngleMode mode,
                           const std::string& title) {
    m_curves = std::move(curves);
    m_mode = mode;
    // This deletes the marker graph too, which leaves m_marker dangling until it is made anew
    // below; set_current must not run in between.
    m_plot->clearGraphs();
    for (const ChartCurve& c : m_curves) {
        QVector<double> x;
        QVector<double> y;
        for (const CurvePoint& p : c.points) {
            x.push_back(p.x);
            y.push_back(p.dbsm);
        }
        QCPGraph* g = m_plot->addGraph();
        // The clamp keeps the index within the table: wavelength 0 takes the first style and 7 the
        // fourth.
        const WavelengthStyle& style = kStyles[std::clamp(c.wavelength, 1, 4) - 1];
        const QColor colour = c.cross_polar ? kCrossPolar : kCoPolar;
        g->setPen(QPen(colour, 1.0, style.pen));
        g->setScatterStyle(QCPScatterStyle(style.marker, colour, colour, 5));
        g->setLineStyle(QCPGraph::lsLine);
        g->setName(QString::fromStdString(curve_legend(c)));
        g->setData(x, y);
    }
    // Added after the curves so that it is drawn over them.
    m_marker = m_plot->addGraph();
    m_marker->setLineStyle(QCPGraph::lsNone);
    m_marker->setScatterStyle(
        QCPScatterStyle(QCPScatterStyle::ssCircle, QPen(kCurrent, 2.0), Qt::NoBrush, 11));
    // QCustomPlot enters each new graph in the legend by default, and the marker is not a curve.
    m_marker->removeFromLegend();
    m_plot->xAxis->setLabel(axis_label(mode));
    if (auto* t = qobject_cast<QCPTextElement*>(m_plot->plotLayout()->element(0, 0)))
        t->setText(QString::fromStdString(title));
    const int32_t current = m_current;
    // set_current ignores a point that is already current, so the number is changed first to make
    // it fill the new, still empty marker graph.
    m_current = -1;
    set_current(current);
    // The old sector was given in the abscissae of the previous mode, which may mean something
    // else now.
    m_dragged.reset();
    m_sector_rect->setVisible(false);
    reset_zoom();
}

// Moves the marker without redrawing; the caller has to call replot() for it to show.
void ChartPlot::set_current(int32_t point) {
    // Before the first set_curves there is no marker graph, and the point is then not remembered
    // either.
    if (point == m_current || m_marker == nullptr)
        return;
    m_current = point;
    QVector<double> x;
    QVector<double> y;
    // The search does not stop at the first match, since the same display number may lie on
    // several curves.
    for (const ChartCurve& c : m_curves)
        for (const CurvePoint& p : c.points)
            if (p.point == point) {
                x.push_back(p.x);
                y.push_back(p.dbsm);
            }
    m_marker->setData(x, y);
}

void ChartPlot::reset_zoom() {
    m_plot->rescaleAxes();
    // A margin round the points, and some extent for a single value.
    for (QCPAxis* axis : {m_plot->xAxis, m_plot->yAxis}) {
        // The margin is 4 percent on each side, so 0 to 10 becomes -0.4 to 10.4. A range without
        // extent is treated as 1 wide.
        QCPRange r = axis->range();
        const double span = r.size() > 0 ? r.size() : 1.0;
        axis->setRange(r.lower - 0.04 * span, r.upper + 0.04 * span);
    }
    replot();
}

// Follows the axis as it stands, so after reset_zoom it includes the margin and reaches slightly
// beyond the outermost points.
Sector ChartPlot::visible_range() const {
    const QCPRange r = m_plot->xAxis->range();
    return Sector::between(r.lower, r.upper);
}

// Used by the end of a mouse drag as well as by callers. It does not run on_range_changed itself;
// mouse_release does that afterwards.
void ChartPlot::set_dragged_sector(std::optional<Sector> sector) {
    m_dragged = sector;
    if (sector)
        show_sector(sector->from, sector->to);
    else
        m_sector_rect->setVisible(false);
    replot();
}

void ChartPlot::show_sector(double from, double to) {
    // Ordering the ends lets a drag go to the left as well. The heights 0 and 1 are the top and
    // bottom of the axis rectangle.
    m_sector_rect->topLeft->setCoords(std::min(from, to), 0.0);
    m_sector_rect->bottomRight->setCoords(std::max(from, to), 1.0);
    m_sector_rect->setVisible(true);
}

void ChartPlot::mouse_press(QMouseEvent* event) {
    // The left button stays with QCustomPlot's own dragging of the view.
    if (event->button() != Qt::RightButton)
        return;
    // Kept in data coordinates, so the start stays at its abscissa even if the wheel zooms during
    // the drag.
    m_drag_from = m_plot->xAxis->pixelToCoord(event->position().x());
}

void ChartPlot::mouse_move(QMouseEvent* event) {
    // Moves without a started right-button drag must not draw a sector.
    if (!m_drag_from || !(event->buttons() & Qt::RightButton))
        return;
    show_sector(*m_drag_from, m_plot->xAxis->pixelToCoord(event->position().x()));
    // A queued replot lets several quick mouse moves share one redraw.
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

void ChartPlot::mouse_release(QMouseEvent* event) {
    if (event->button() == Qt::RightButton && m_drag_from) {
        const double to = m_plot->xAxis->pixelToCoord(event->position().x());
        // The start is copied before the reset, which ends the drag so that later moves no longer
        // draw.
        const double from = *m_drag_from;
        m_drag_from.reset();
        // A right click without a drag takes the sector away.
        const bool dragged =
            std::fabs(m_plot->xAxis->coordToPixel(to) - m_plot->xAxis->coordToPixel(from)) >= 2.0;
        set_dragged_sector(
            dragged ? std::optional<Sector>(Sector::between(std::min(from, to), std::max(from, to)))
                    : std::nullopt);
    }
    // Runs for the release of any button, because a left-button drag may have moved the view.
    if (on_range_changed)
        on_range_changed();
}

std::optional<std::pair<std::size_t, std::size_t>> ChartPlot::point_at(int x, int y) const {
    std::vector<PlottedPoint> on_screen;
    // Filled in step with on_screen, so a position in one is valid in the other. With curves of 5
    // and 4 points, position 7 stands for curve 1, point 2.
    std::vector<std::pair<std::size_t, std::size_t>> index;
    for (std::size_t c = 0; c < m_curves.size(); ++c)
        for (std::size_t k = 0; k < m_curves[c].points.size(); ++k) {
            const CurvePoint& p = m_curves[c].points[k];
            // Distances are taken in pixels, since the two axes have different units and scales.
            on_screen.push_back(
                {m_plot->xAxis->coordToPixel(p.x), m_plot->yAxis->coordToPixel(p.dbsm), p.point});
            index.emplace_back(c, k);
        }
    const auto nearest = nearest_within(on_screen, x, y, kReadoutRadius);
    if (!nearest)
        return std::nullopt;
    return index[*nearest];
}

ChartWrite ChartPlot::save_png(const std::string& path, int width, int height) const {
    // The picture is encoded in memory first, so a failed encoding leaves an existing file at that
    // path untouched.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    const QImage image = m_plot->toPixmap(width, height, 1.0).toImage();
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return {false, "cannot write " + path + ": the chart could not be encoded as PNG"};
    const WholeFileWrite written =
        write_whole_file(path, FileMode::NewFile, Existing::Replace, bytes.constData(),
                         static_cast<std::size_t>(bytes.size()));
    if (!written)
        return {false, "cannot write " + path + ": " + std::strerror(written.error)};
    return {true, {}};
}

ChartWrite ChartPlot::save_pdf(const std::string& path, int width, int height) const {
    // The PDF writer takes a name: it writes the unfinished file through
    // that name, which is put in place only once the file is whole.
    FileBeside file(path, FileMode::NewFile, Existing::Replace);
    const std::string part = file.reopen_path();
    // An empty name means that there is no unfinished file to write to; the reason is in
    // file.error().
    if (part.empty())
        return {false, "cannot write " + path + ": " + std::strerror(file.error())};
    // The ending is checked only after savePdf reports success, and both come before the file is
    // put in place.
    if (!m_plot->savePdf(QString::fromLocal8Bit(part.c_str()), width, height, QCP::epNoCosmetic,
                         QStringLiteral("Vistel"), QStringLiteral("RCS versus angle")) ||
        !ends_as_pdf(part))
        return {false, "cannot write " + path + ": the PDF could not be written whole"};
    // Putting the file in place can fail by itself, even when the PDF is whole, and has its own
    // error number.
    if (const WholeFileWrite placed = file.put_in_place(); !placed)
        return {false, "cannot write " + path + ": " + std::strerror(placed.error)};
    return {true, {}};
}

void ChartPlot::replot() {
    m_plot->replot();
}

} // namespace vistel
