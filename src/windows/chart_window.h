#pragma once
// The window "RCS versus angle": the RCS in dBsm of the points the polar
// plot draws, against the abscissa of "Plot as function of:", for the data
// type of "Polar plot data", one curve per wavelength and polarization
// class; the current point of the show marked; the value under the mouse;
// and the sector statistics of the range on screen and of a sector dragged
// with the right mouse button. It follows the main window by looking at its
// choices and at the current point a few times a second.

#include <QTimer>

#include <memory>
#include <string>

#include "toolkit/controls.h"
#include "toolkit/window.h"
#include "views/chart/sector_stats.h"
#include "windows/chart_plot.h"

class QPlainTextEdit;

namespace vistel {

class TForm1;

inline constexpr const char* kChartCaption = "RCS versus angle";

// The data type "Polar plot data" has checked.
PolarData polar_data_chosen(const TForm1& form);

class RcsChartWindow : public ui::Window {
public:
    explicit RcsChartWindow(TForm1& form);
    ~RcsChartWindow() override;

    ChartPlot& plot() { return *m_plot; }
    ui::CheckBox AllFrequencies; // "All frequencies"
    ui::Button ResetZoom;        // "Reset zoom"
    ui::Button SavePng;          // "Save PNG..."
    ui::Button SavePdf;          // "Save PDF..."

    // Takes up the main window's choices and current point now, as the
    // window's timer does; the curves are rebuilt only when a choice
    // changed.
    void follow();
    // The curve request for the choices in force.
    CurveRequest curve_request() const;
    // The statistics shown: the range on screen, then the dragged sector.
    std::string stats_text() const;
    // The tooltip at a pixel of the chart; empty when no point is near.
    std::string tip_at(int x, int y);

    // The picture saved, at a size (the chart's own for 0, 0).
    ChartWrite save_png(const std::string& path, int width = 0, int height = 0) const;
    ChartWrite save_pdf(const std::string& path, int width = 0, int height = 0) const;

    // The size of the chart on screen when the window opens.
    static constexpr int kChartWidth = 880;
    static constexpr int kChartHeight = 460;

protected:
    void client_resized() override;

private:
    struct Inputs {
        float selectang = 0;
        PolarData data = PolarData::SumOfRangegates;
        int32_t freqnr = 0;
        bool all = true;
        int32_t first = 0, last = 0, count = 0;
        friend bool operator==(const Inputs&, const Inputs&) = default;
    };
    Inputs inputs() const;
    void rebuild();
    void show_stats();
    void save_with_dialog(bool pdf);

    TForm1& m_form;
    std::unique_ptr<ChartPlot> m_plot;
    QPlainTextEdit* m_stats;
    QTimer m_follow;
    Inputs m_inputs;
    bool m_built = false;
    std::vector<std::string> m_files;
};

} // namespace vistel
