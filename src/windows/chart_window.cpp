/*
 * Draws the loaded points as curves and keeps them in step with the main window by polling. Each
 * timer tick runs follow, which collects the choices into one Inputs value and rebuilds the curves
 * only when it differs from the last one; the marker of the current point is moved separately. A
 * rebuild sets the curves first and the statistics after, because the statistics read the range
 * the plot then shows. When only the range changes, the curves stay and just the statistics are
 * made again.
 */
#include "windows/chart_window.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <qcustomplot.h>

#include <algorithm>

#include "raster/ui_seam.h"
#include "store/store.h"
#include "support/extension_match.h"
#include "toolkit/hover_tip.h"
#include "views/chart/stats_text.h"
#include "views/polar/polar_plot.h"
#include "views/readout/point_files.h"
#include "views/readout/point_readout.h"
#include "windows/polar_window.h"

namespace vistel {

namespace {

// Milliseconds between two looks at the main window, so at most about 20 a second.
constexpr int kFollowMs = 50;
constexpr int kRowTop = 4;
constexpr int kButtonHeight = 25;
constexpr int kStatsHeight = 190;

} // namespace

// The first checked button in this order decides; with none checked the answer is SumOfRangegates.
PolarData polar_data_chosen(const TForm1& form) {
    const struct {
        const ui::RadioButton* button;
        PolarData data;
    } items[] = {{&form.RadioButton1, PolarData::SumOfRangegates},
                 {&form.RadioButton2, PolarData::AddedInPhase},
                 {&form.RadioButton3, PolarData::OnlyDirect},
                 {&form.RadioButton4, PolarData::OnlyDouble},
                 {&form.RadioButton12, PolarData::OnlyTriple},
                 {&form.RadioButton13, PolarData::AllOther}};
    for (const auto& item : items)
        if (item.button->checked())
            return item.data;
    return PolarData::SumOfRangegates;
}

// The statistics pane is a plain pointer without a delete, as its Qt parent widget owns it.
RcsChartWindow::RcsChartWindow(TForm1& form)
    : AllFrequencies(*this), ResetZoom(*this), SavePng(*this), SavePdf(*this), m_form(form),
      m_plot(std::make_unique<ChartPlot>(widget())), m_stats(new QPlainTextEdit(widget())) {
    set_caption(kChartCaption);
    AllFrequencies.set_caption("All frequencies");
    // Checked before on_change is bound, so this does not start a rebuild of a half-built window.
    AllFrequencies.set_checked(true);
    ResetZoom.set_caption("Reset zoom");
    SavePng.set_caption("Save PNG...");
    SavePdf.set_caption("Save PDF...");
    m_stats->setReadOnly(true);
    m_stats->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_stats->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // 460 + 4 + 25 + 8 + 190 = 687 high. client_resized subtracts the same parts, so the chart
    // opens at exactly kChartHeight; change both sums together.
    set_client_size(kChartWidth, kChartHeight + kRowTop + kButtonHeight + 8 + kStatsHeight);

    AllFrequencies.on_change = [this] { follow(); };
    ResetZoom.on_click = [this] {
        m_plot->reset_zoom();
        show_stats();
    };
    SavePng.on_click = [this] { save_with_dialog(false); };
    SavePdf.on_click = [this] { save_with_dialog(true); };
    m_plot->on_range_changed = [this] { show_stats(); };
    ui::add_hover_tip(m_plot->widget(), [this](int x, int y) { return tip_at(x, y); });
    // The main window has no hook for its choices, so the chart looks at
    // them while it is on screen, and only then: a hidden chart wakes no one.
    m_follow.setInterval(kFollowMs);
    // The connection has no context object. The timer is a member and ends with the window, so the
    // captured this lives as long as the ticks do.
    QObject::connect(&m_follow, &QTimer::timeout, [this] {
        if (visible())
            follow();
        else
            m_follow.stop();
    });
    // Following at once spares the viewer an old picture until the first tick.
    on_show = [this] {
        m_follow.start();
        follow();
    };
    on_close = [this] { m_follow.stop(); };
    follow();
}

RcsChartWindow::~RcsChartWindow() = default;

// Extra height goes to the chart, and the rows below keep their size until the chart is down to
// 100 pixels. At 687 high the chart gets 460, the buttons start at 464 and the statistics at 497.
// At 200 high the chart stays at 100, the statistics start at 137 and shrink to 63.
void RcsChartWindow::client_resized() {
    const int w = client_width();
    const int h = client_height();
    const int chart_h = std::max(h - (kRowTop + kButtonHeight + 8 + kStatsHeight), 100);
    m_plot->widget()->setGeometry(0, 0, w, chart_h);
    const int row = chart_h + kRowTop;
    AllFrequencies.set_bounds(8, row + 4, 120, 18);
    ResetZoom.set_bounds(140, row, 100, kButtonHeight);
    SavePng.set_bounds(248, row, 100, kButtonHeight);
    SavePdf.set_bounds(356, row, 100, kButtonHeight);
    m_stats->setGeometry(0, row + kButtonHeight + 8, w, std::max(h - (row + kButtonHeight + 8), 0));
}

RcsChartWindow::Inputs RcsChartWindow::inputs() const {
    Inputs in;
    in.selectang = store.SELECTANG;
    in.data = polar_data_chosen(m_form);
    in.freqnr = store.FREQNR;
    in.all = AllFrequencies.checked();
    // No curve request uses the count. It is compared so that a different number of files alone
    // causes a rebuild.
    in.count = store.NUMBEROFFILES;
    // Without a loaded set first and last keep their 0, and drawn_points is not asked.
    if (store.NUMBEROFFILES > 0 && store.FILES_READ) {
        const DrawnPoints drawn = drawn_points();
        in.first = drawn.first;
        in.last = drawn.last;
    }
    return in;
}

CurveRequest RcsChartWindow::curve_request() const {
    const Inputs in = inputs();
    CurveRequest r;
    r.angle = angle_mode_of(in.selectang);
    r.data = in.data;
    r.first = in.first;
    r.last = in.last;
    // The list stays empty for all frequencies; otherwise it holds the chosen one alone, such as
    // {2}.
    if (!in.all)
        r.wavelengths = {in.freqnr};
    return r;
}

void RcsChartWindow::follow() {
    const Inputs in = inputs();
    // m_built forces the first rebuild, even if the real choices happen to equal a default Inputs.
    if (!m_built || !(in == m_inputs)) {
        m_inputs = in;
        rebuild();
    }
    // The point the range profile window shows is the one the show is at;
    // SHOW_FIL has already stepped on after a frame.
    const int32_t current = m_form.Displayform2 ? m_form.Displayform2->display().DISPLAY_NUMBER : 0;
    // An idle tick ends here without a repaint. The queued replot lets several requests in one
    // pass of the event loop end in a single drawing.
    if (current != m_plot->current()) {
        m_plot->set_current(current);
        m_plot->widget()->replot(QCustomPlot::rpQueuedReplot);
    }
}

void RcsChartWindow::rebuild() {
    m_built = true;
    const CurveRequest request = curve_request();
    m_plot->set_curves(chart_curves(request), request.angle,
                       std::string(kChartCaption) + ": " + polar_data_caption(request.data));
    show_stats();
}

std::string RcsChartWindow::stats_text() const {
    const CurveRequest c = curve_request();
    StatsRequest r;
    r.by = c.angle;
    r.data = c.data;
    r.first = c.first;
    r.last = std::max(c.last, 0);
    r.wavelengths = c.wavelengths;
    // A range with no points gives an empty text, which clears the pane: first 1 and last -1
    // become 1 and 0 after the clamp.
    if (r.last < r.first)
        return {};
    // The same request serves twice with only the sector exchanged, so both reports cover the same
    // points, data type and wavelengths.
    r.sector = m_plot->visible_range();
    std::vector<SectorReport> reports = {sector_statistics(r)};
    if (const std::optional<Sector> dragged = m_plot->dragged_sector()) {
        r.sector = *dragged;
        reports.push_back(sector_statistics(r));
    }
    return stats_table(reports, r.by, r.data);
}

void RcsChartWindow::show_stats() {
    m_stats->setPlainText(QString::fromStdString(stats_text()));
}

// The plot answers with a pair, the curve's index and the point's index within that curve.
std::string RcsChartWindow::tip_at(int x, int y) {
    const auto at = m_plot->point_at(x, y);
    if (!at)
        return {};
    const CurvePoint& p = m_plot->curves()[at->first].points[at->second];
    // Made on the first tip: the set does not change once loaded.
    if (m_files.empty())
        m_files = point_files();
    // A point number past the end of the list gets an empty name instead of an index out of range.
    const std::string file =
        p.point < static_cast<int32_t>(m_files.size()) ? m_files[p.point] : std::string();
    return point_readout_text(p.point, file, p.rcs) + "\n" +
           curve_legend(m_plot->curves()[at->first]);
}

// Each side falls back on its own: 1600 and 0 give a picture 1600 wide at the chart's present
// height.
ChartWrite RcsChartWindow::save_png(const std::string& path, int width, int height) const {
    return m_plot->save_png(path, width > 0 ? width : m_plot->widget()->width(),
                            height > 0 ? height : m_plot->widget()->height());
}

ChartWrite RcsChartWindow::save_pdf(const std::string& path, int width, int height) const {
    return m_plot->save_pdf(path, width > 0 ? width : m_plot->widget()->width(),
                            height > 0 ? height : m_plot->widget()->height());
}

void RcsChartWindow::save_with_dialog(bool pdf) {
    ui::SaveDialogRequest request;
    request.filter = pdf ? "PDF files (*.pdf)|*.pdf" : "PNG pictures (*.png)|*.png";
    request.file_name = pdf ? "RcsVersusAngle.pdf" : "RcsVersusAngle.png";
    request.initial_dir = store.WORKDIR;
    const ui::SaveDialogResult answer = ui::seam().run_save_dialog(request);
    if (!answer.accepted)
        return;
    const std::string ext = pdf ? ".pdf" : ".png";
    // The extension is added only when missing: "plot" becomes "plot.png", and "plot.pdf" saved as
    // a picture becomes "plot.pdf.png".
    const std::string name =
        has_extension(answer.file_name, ext) ? answer.file_name : answer.file_name + ext;
    const ChartWrite written = pdf ? save_pdf(name) : save_png(name);
    if (!written.ok)
        ui::seam().show_message(written.message);
}

} // namespace vistel
