// The value under the mouse in the four pictures: which point, cell or
// profile column the tip names at a pixel, and the tip Qt shows for a
// mouse move.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QToolTip>

#include <cmath>
#include <fstream>

#include "views/hotspot/film_unit.h"
#include "views/polar/polar_plot.h"
#include "views/polar/polar_settings.h"
#include "views/polar/viewer_fixture.h"
#include "views/profile/scale_labels.h"
#include "views/readout/point_readout.h"
#include "windows/readout_tips.h"

namespace vistel::polar_test {
namespace {

using ReadoutTips = ViewerTest;

bool holds(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST_F(ReadoutTips, PolarPlotNamesTheNearestPointAndTheRingUnderThePointer) {
    TForm1& form = start(synth(synth::SynthKind::Rotation, 36, 1));
    // CALCDATA keeps the row before the column, while the tip functions take x before y, so the
    // two are swapped in the call. The offset of 3 and 2 pixels shows that the pointer need not
    // hit the point exactly.
    const int row = store.CALCDATA[5][1];
    const int col = store.CALCDATA[5][2];
    const std::string tip = polar_tip_at(form, col + 3, row - 2);
    // Point 5 of 36 has azimuth (5 - 1) * 10 = 40, and its file is entry 4 of the list, which
    // counts from 0.
    EXPECT_TRUE(holds(tip, "Display number 5\nFile: " + m_files[4] + "\nAzimuth 40.00\u00b0"))
        << tip;
    EXPECT_TRUE(holds(tip, "Polarization HH\nRCS " + rcs_text(store.TOTALRCS[5]))) << tip;
    EXPECT_TRUE(holds(tip, "\nRing under the pointer: ")) << tip;
    // A corner is far from every point; its ring lies beyond the outer one.
    const double ring =
        store.STARTGRID + std::hypot(2 - polar1.CENT, 2 - polar1.CENT) / polar1.DBPRPIX;
    // The whole text is compared, so a point named by mistake would fail here.
    EXPECT_EQ(polar_tip_at(form, 2, 2), "Ring under the pointer: " + two_decimals(ring) + " dBsm");
}

TEST_F(ReadoutTips, PolarPlotIsReadOnTheScreensPlotAfterASaveAtAnotherSize) {
    TForm1& form = start(synth(synth::SynthKind::Rotation, 36, 1));
    // Position of point 7 on the screen's plot, noted before the save recalculates CALCDATA for
    // the larger size.
    const int row = store.CALCDATA[7][1];
    const int col = store.CALCDATA[7][2];
    saved_plot_picture(); // 1024 x 1024: the plot points follow that size
    EXPECT_TRUE(holds(polar_tip_at(form, col, row), "Display number 7\n"));
    // The tip has to bring the plot points back to the screen's size, or later readers of CALCDATA
    // would be off by the ratio of the sizes.
    EXPECT_EQ(store.CALCDATA[7][1], row);
}

TEST_F(ReadoutTips, AMouseMoveOverThePlotShowsTheTip) {
    TForm1& form = start(synth(synth::SynthKind::Rotation, 36, 1));
    const QPoint at(store.CALCDATA[3][2], store.CALCDATA[3][1]);
    QWidget* w = form.Image2.widget();
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers the move at once, without an event loop or a real pointer, so the tip can
    // be checked on the next line.
    QApplication::sendEvent(w, &move);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_TRUE(QToolTip::text().startsWith(QStringLiteral("Display number 3\n")))
        << QToolTip::text().toStdString();
    // QToolTip is shared by the whole application, so the pointer is taken away again before
    // another test runs.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w, &leave);
}

TEST_F(ReadoutTips, HotSpotImageNamesTheCellOnlyWhereOneIsShown) {
    std::vector<std::string> files = synth(synth::SynthKind::Rotation, 4, 1);
    // Opening the stream is enough to create an empty file, which becomes point 5 of the set.
    std::ofstream{path("set/point00005.mic")}; // a point without data
    files.push_back(path("set/point00005.mic"));
    start(files);
    ASSERT_GT(store.MAX_COL, 10);
    // Pixels count from 0 and cells from 1, so (9, 4) is column 10, row 5. FILMIMAGE takes the row
    // first.
    EXPECT_EQ(hotspot_tip_at(9, 4), "Column 10, row 5: " + std::to_string(store.FILMIMAGE[5][10]));
    // The last column is MAX_COL - 1, so this is the first pixel past the edge.
    EXPECT_EQ(hotspot_tip_at(store.MAX_COL, 0), "") << "beyond the image";
    SHOW_ONE_FILE(5, false, *m_form->Fletform);
    EXPECT_EQ(film1.shown_point, 5);
    EXPECT_EQ(hotspot_tip_at(9, 4), "") << "the empty rectangle of a point without data";
}

TEST_F(ReadoutTips, RangeProfileNamesTheBandsPointTheRangeAndTheValue) {
    TForm1& form = start(synth(synth::SynthKind::Rotation, 12, 1));
    const ProfileDisplay& d = form.Displayform2->display();
    const int y = d.band_top(3);
    const RangeWindow window = d.range_window(3);
    const std::string tip = profile_tip_at(form, 300, y);
    EXPECT_EQ(tip, "Display number 3\nRange " +
                       two_decimals(MARK_AFSTAND(300, window.lowest, window.highest)) + " m\nRCS " +
                       rcs_text(store.HRRDATA[3][301]));
    EXPECT_EQ(profile_tip_at(form, 300, 10), "") << "the scale rows";
    EXPECT_FALSE(holds(profile_tip_at(form, MARK1, y), "RCS")) << "a mark line shows no value";
    // Two pixels per point: column 300 shows profile column 256 + 44 / 2.
    form.Displayform2->Edit12.set_text("2");
    // Column 278 counts from 0, which makes it entry 279. The band's top is asked for again
    // because the edit has redrawn the window.
    EXPECT_TRUE(
        holds(profile_tip_at(form, 300, d.band_top(3)), "RCS " + rcs_text(store.HRRDATA[3][279])));
}

TEST_F(ReadoutTips, FullAnalysisNamesTheOwnerOfThePixel) {
    TForm1& form = start(synth(synth::SynthKind::Full, 72, 1));
    EXPECT_EQ(full_tip_at(form, 300, 300), "") << "no picture yet";
    form.Button7.click(); // "Make full picture"
    const int32_t k = 10;
    const int x = store.XPOSI[k];
    const int y = store.YPOSI[k];
    // The pick map is indexed by x and then y and holds the number of the point that owns the
    // pixel. Were point 10 covered by a neighbour, the tip would rightly name another one, so this
    // is settled first.
    ASSERT_EQ(store.FULLIMAGE[x][y], k);
    const std::string tip = full_tip_at(form, x, y);
    EXPECT_TRUE(holds(tip, "Display number 10\nFile: " + m_files[9])) << tip;
    EXPECT_EQ(full_tip_at(form, 700, 5), "") << "outside the pick map";
}

} // namespace
} // namespace vistel::polar_test
