// The window "RCS versus angle": its curves follow the main window's
// choices and the show, its readout, its statistics, and its pictures are
// what vistel-cli render cartesian writes.

#include <gtest/gtest.h>

#include <qcustomplot.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "views/polar/viewer_fixture.h"
#include "windows/analysis_entries.h"
#include "windows/chart_window.h"

namespace vistel::polar_test {
namespace {

// Reads the file byte for byte. A file that cannot be opened gives an empty string, so a caller
// comparing two files must also check that there is something in them.
std::string bytes_of(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ChartWindowTest : public ViewerTest {
protected:
    // The main window has to be started with its set first, since the chart is opened from it and
    // reads its choices. The defaults give display numbers 1 to 36, each at two wavelengths.
    RcsChartWindow& open(int32_t points = 36, int32_t wavelengths = 2) {
        TForm1& form = start(synth(synth::SynthKind::Rotation, points, wavelengths));
        open_rcs_versus_angle(form);
        return rcs_versus_angle_window(form);
    }

    // Runs the command line tool on the same files the viewer loaded. The single quotes keep paths
    // with spaces whole. A failing ASSERT_EQ leaves only this helper, so the calling test goes on.
    void render(const std::string& options, const std::string& out) {
        std::ostringstream command;
        command << "'" << VISTEL_CLI_PATH << "' render cartesian -o '" << out << "' " << options;
        for (const std::string& f : m_files)
            command << " '" << f << "'";
        ASSERT_EQ(std::system(command.str().c_str()), 0) << command.str();
    }
};

TEST_F(ChartWindowTest, OneCurvePerWavelengthAndPolarizationInThePolarPlotsColours) {
    RcsChartWindow& chart = open();
    const std::vector<ChartCurve>& curves = chart.plot().curves();
    // The synthetic set alternates HH and HV.
    ASSERT_EQ(curves.size(), 4u);
    QCustomPlot* plot = chart.plot().widget();
    ASSERT_EQ(plot->graphCount(), 5) << "four curves and the current point";
    for (int k = 0; k < 4; ++k) {
        const ChartCurve& c = curves[static_cast<std::size_t>(k)];
        // The 36 points alternate between the polarizations, which leaves 18 for each curve.
        EXPECT_EQ(c.points.size(), 18u);
        // Curves are ordered by wavelength, then polarization: k = 0..3 gives wavelengths 1, 1, 2,
        // 2 and co-polar, cross-polar, co-polar, cross-polar.
        EXPECT_EQ(c.wavelength, 1 + k / 2);
        EXPECT_EQ(c.cross_polar, k % 2 == 1);
        const QColor colour = plot->graph(k)->pen().color();
        EXPECT_EQ(colour, c.cross_polar ? QColor(0, 128, 0) : QColor(255, 0, 0));
        EXPECT_EQ(plot->graph(k)->dataCount(), 18);
        EXPECT_EQ(plot->graph(k)->name().toStdString(), curve_legend(c));
    }
    EXPECT_NE(plot->graph(0)->pen().style(), plot->graph(2)->pen().style())
        << "the wavelengths have line styles of their own";
    EXPECT_EQ(plot->xAxis->label(), QStringLiteral("Display number"));
    EXPECT_EQ(plot->yAxis->label(), QStringLiteral("RCS (dBsm)"));
    EXPECT_TRUE(plot->legend->visible());
    // A co-polar point of the first wavelength at its display number.
    EXPECT_EQ(curves[0].points[0].x, 1.0);
    // The small offset keeps log10 finite for a sum of zero. It is added before the widening to
    // double, and the tolerance of 1e-9 leaves little room for another order.
    EXPECT_NEAR(curves[0].points[0].dbsm,
                10.0 * std::log10(static_cast<double>(store.SUMOFRGDATA[1][1] + 1e-10f)), 1e-9);
}

TEST_F(ChartWindowTest, FollowsTheMainWindowsChoices) {
    RcsChartWindow& chart = open();
    TForm1& form = *m_form;
    form.RadioButton6.set_checked(true); // azimuth angle
    form.RadioButton3.set_checked(true); // "Only direct RCS"
    chart.follow();
    QCustomPlot* plot = chart.plot().widget();
    EXPECT_EQ(plot->xAxis->label(), QStringLiteral("Azimuth (degrees)"));
    const CurvePoint& p = chart.plot().curves()[0].points[1];
    // The co-polar curve holds the odd points 1, 3, 5, so index 1 is point 3. With 36 points over
    // a full turn the step is 10 degrees, and point 3 lies at (3 - 1) * 10 = 20.
    EXPECT_EQ(p.point, 3);
    EXPECT_NEAR(p.x, 20.0, 1e-4);
    EXPECT_EQ(p.rcs, store.RCSDATA[3][1][5]);
    // One frequency only: the main window's.
    chart.AllFrequencies.set_checked(false);
    // One wavelength remains, with a curve for each of its two polarizations.
    EXPECT_EQ(chart.plot().curves().size(), 2u);
    form.RadioButton8.set_checked(true);
    chart.follow();
    ASSERT_EQ(chart.plot().curves().size(), 2u);
    EXPECT_EQ(chart.plot().curves()[0].wavelength, 2);
}

TEST_F(ChartWindowTest, MarksThePointTheShowIsAt) {
    RcsChartWindow& chart = open();
    EXPECT_EQ(chart.plot().current(), 1);
    m_form->Button4.click(); // shows point 2
    chart.follow();
    EXPECT_EQ(chart.plot().current(), 2);
    // The marker is the graph after the four curves, hence index 4.
    QCPGraph* marker = chart.plot().widget()->graph(4);
    ASSERT_EQ(marker->dataCount(), 2) << "point 2 on the cross-polar curve of each wavelength";
    EXPECT_EQ(marker->data()->at(0)->key, 2.0);
}

TEST_F(ChartWindowTest, TheTipNamesThePointUnderThePointer) {
    RcsChartWindow& chart = open();
    QCustomPlot* plot = chart.plot().widget();
    // Index 4 of the odd points is 1 + 2 * 4 = 9. Its file is m_files[8], as that list counts from
    // zero, and its azimuth is 8 * 10 = 80 degrees.
    const CurvePoint& p = chart.plot().curves()[0].points[4]; // display number 9
    const int x = static_cast<int>(std::lround(plot->xAxis->coordToPixel(p.x)));
    const int y = static_cast<int>(std::lround(plot->yAxis->coordToPixel(p.dbsm)));
    // The pointer is a few pixels off the point on purpose: the tip must allow for a near miss,
    // yet stay empty far away.
    const std::string tip = chart.tip_at(x + 3, y - 2);
    EXPECT_NE(tip.find("Display number 9\n"), std::string::npos) << tip;
    EXPECT_NE(tip.find("File: " + m_files[8]), std::string::npos) << tip;
    EXPECT_NE(tip.find("Azimuth 80.00\u00b0"), std::string::npos) << tip;
    EXPECT_NE(tip.find("Polarization HH"), std::string::npos) << tip;
    EXPECT_NE(tip.find("dBsm)"), std::string::npos) << tip;
    EXPECT_EQ(chart.tip_at(x + 30, y + 200), "") << "nothing near";
}

TEST_F(ChartWindowTest, ShowsTheStatisticsOfTheRangeOnScreenAndOfADraggedSector) {
    RcsChartWindow& chart = open();
    const std::string whole = chart.stats_text();
    EXPECT_NE(whole.find("RCS statistics of \"Sum of rangegates\" by display number"),
              std::string::npos)
        << whole;
    EXPECT_NE(whole.find("   all      36"), std::string::npos) << whole;
    // Both ends of the sector count, so 1..4 holds four points. The count is right-aligned in its
    // column, which is why the expected text has one more space than for 36.
    chart.plot().set_dragged_sector(Sector::between(1, 4));
    const std::string both = chart.stats_text();
    EXPECT_NE(both.find("Sector 1..4:"), std::string::npos) << both;
    EXPECT_NE(both.find("   all       4"), std::string::npos) << both;
}

TEST_F(ChartWindowTest, SavesWhatRenderCartesianWrites) {
    RcsChartWindow& chart = open();
    m_form->RadioButton6.set_checked(true);
    chart.follow();
    // The answer must be queued before the click that asks for it. It has no extension; the window
    // adds ".png", as the name read below shows.
    m_seam.answer_save(path("chart"));
    chart.SavePng.click();
    render("--angle azimuth", path("tool.png"));
    const std::string saved = bytes_of(path("chart.png"));
    // This comes before the comparison because two unreadable files would both give empty strings
    // and compare equal.
    ASSERT_GT(saved.size(), 1000u);
    // A plain bool check keeps the binary contents out of the failure message.
    EXPECT_TRUE(saved == bytes_of(path("tool.png"))) << "the window's PNG is the tool's";
    EXPECT_EQ(saved.substr(1, 3), "PNG");

    // No format is passed as an option; the name ending in ".pdf" is what asks for a PDF.
    render("--angle azimuth --size 400,300", path("small.pdf"));
    EXPECT_EQ(bytes_of(path("small.pdf")).substr(0, 5), "%PDF-");
}

} // namespace
} // namespace vistel::polar_test
