#pragma once
// The polar plot: the RCS of every viewing point in dBsm as the distance
// from the centre, against the display number, the azimuth or the
// elevation, over rings and two axes. Drawn pixel by pixel into an
// off-screen bitmap; on the window the picture is then copied to the image
// control in one rectangle copy and a blue radial line to the current point
// is drawn on the control only.
//
// Plot points are (row, column): element 1 the pixel row from the top,
// element 2 the pixel column from the left. Every drawing routine takes
// its bounds and its centre from the height; the bitmaps are square.

#include <cstdint>

#include "raster/bitmap.h"
#include "store/store_types.h"
#include "support/parallel_parts.h"
#include "views/polar/polar_unit.h"

namespace vistel {

// Degrees to radians, with the constant the plot has always used rather
// than the exact value of pi / 180.
inline constexpr double kPolarRadiansPerDegree = 0.0174533;

// The nearest integer, ties to the even one. Beyond the 32-bit range the
// result is held at its ends and NaN gives 0, so that no conversion of a
// wild coordinate is undefined; a pixel out there is simply not drawn.
int32_t nearest(double x);

// Tangent and cotangent, with a divisor of at least 1E-20 in magnitude.
double TAN(double ANG);
double COT(double ANG);

// The plot point of one value: RV in m2, AV in degrees (0 to the right of
// the centre, counter-clockwise), moved along its ray onto the edge when it
// lies outside the picture.
THRRI PUT_VAL(float RV, float AV, int32_t WDTH, int32_t HGHT);

// Sets the pixels strictly between P0 and P1 one pixel apart; neither end.
void draw_segment(ui::Bitmap& BTMP, const THRRI& P0, const THRRI& P1, ui::Color colour);
// The pixels of draw_segment whose row lies in `band` [first, last).
void draw_segment_rows(ui::Bitmap& BTMP, const THRRI& P0, const THRRI& P1, ui::Color colour,
                       RowRange band);

// Sets the bitmap to WDTH x HGHT, white with a black one-pixel frame, and
// MYRECT and SRECT to its rectangle.
void CLEAR_IMAGE(ui::Bitmap& BITM, int32_t WDTH, int32_t HGHT);
// Copies MYRECT of BITMAPP onto the same rectangle of Image2; returns the
// part of the picture that changed (tiles of it, see copy_rect_changes).
ui::Area UPDATE_SCREEN(const ui::Bitmap& BITMAPP);

// The number of rings for the grid in force (at least 2).
double ring_count(float STARTGRID, float STOPGRID);
void POLCIRKLES(ui::Bitmap& BTPP, int32_t WDTH, int32_t HGHT);
void GREEN_LINES(ui::Bitmap& BTMP, int32_t WDTH, int32_t HGHT);
// What SETPOLPLOT gives PUT_VAL for point i; `along` is the running angle
// of the display numbers, advanced by DNSTEP_ANGLE here.
struct PlotPointInput {
    float value;
    float angle;
};
PlotPointInput plot_point_input(int32_t i, float& along);
// The curve's colour at point i: green for a cross-polar point.
ui::Color curve_colour(int32_t i);
// The points PUTPOLAR draws: all, or during a full analysis only those of
// the current point's elevation group.
struct DrawnPoints {
    int32_t first;
    int32_t last;
};
DrawnPoints drawn_points();
void SETPOLPLOT(THRRC& PDATA, ui::Bitmap& BTMP, int32_t WDTH, int32_t HGHT);
void PUTPOLAR(const THRRC& PDATA, ui::Bitmap& BTMP, int32_t WDTH, int32_t HGHT);
// SETPOLPLOT's plot points with the points cut into `parts` runs computed
// at once; the same points for any number of parts.
void plot_points(THRRC& PDATA, int32_t WDTH, int32_t HGHT, int parts);
// PUTPOLAR's curve drawn by `parts` parts at once, each owning its own
// rows of the bitmap: each draws every point and segment in order, clipped
// to its rows, so each pixel ends as the serial drawing leaves it.
void draw_curve(const THRRC& PDATA, ui::Bitmap& BTMP, int parts);
// The complete redraw; with SETBLUE also the screen, the radial line to the
// current point and the full analysis marker.
void BLUE_LINE(THRRC& PDATA, bool SETBLUE, ui::Bitmap& BTMP, int32_t WDTH, int32_t HGHT);
// The ends of the blue radial line to the current point: from the centre
// to its plot point, or to the top-left pixel (1, 1) for a point without
// data.
struct RadialLine {
    THRRI from;
    THRRI to;
};
RadialLine radial_line(const THRRC& PDATA);
// MINIMUMVAL, DEFAULTSTART and DEFAULTSTOP from TOTALRCS.
void FINDDEFAULTGRIDS();
// The whole plot on another bitmap, without the screen.
void PUTPOLARONBITMAP(ui::Bitmap& BMF, int32_t BWDT, int32_t BHTH);

} // namespace vistel
