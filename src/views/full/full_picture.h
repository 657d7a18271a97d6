#pragma once
// The full analysis picture: every viewing point painted as a small patch
// at its azimuth and elevation in a polar sky view (elevation +-90 degrees
// at the centre, 0 at the rim, azimuth 0 to the right and growing
// counter-clockwise), coloured by its RCS, and the pick map FULLIMAGE that
// tells which point owns each pixel.

#include <cstdint>

#include "views/full/full_view.h"

namespace vistel::fulla {

// Radial cell size p in pixels: one resolution step of FULL_RESOLUTION
// degrees, 303 * resolution / 90 in 32-bit reals.
float radial_cell(float resolution);

// The highest radial sub-step m = nearest(p), ties to even; sub-steps run
// 0 .. m. A cell that is not a number gives none; a vast one is capped, as
// no sub-step of such a cell reaches the picture anyway.
int64_t radial_substeps(float p);

// Radius in pixels of sub-step k of a point at ELEVATION degrees:
// ((90 - |ELEVATION|) + 0.25 k - p) * 303 / 90, in 32-bit reals. Near
// +-90 degrees it is negative, which puts the patch on the far side of the
// centre.
float substep_radius(float ELEVATION, int64_t k, float p);

// Points in the elevation group of point FILNR; 0 for FILNR <= 0.
int32_t NUMBEROFCIRKELPOINTS(int32_t FILNR);

// FULLIMAGE := 0: no pixel is owned by a point.
void clear_pick_map();

// Copies MYRECT of MYBITMAP onto the same rectangle of the window's picture.
void IMAGEDEVICE(FullView& FULL);

// Builds the picture and shows it, for a full or straight-line analysis of
// a loaded set only; otherwise nothing changes. The first point to reach a
// pixel owns it, in colour and in the pick map; pixels no point reaches
// keep what an earlier picture left there. Pending events are processed
// before the painting and after it, never during it.
void SETFULLPICTURE(FullView& FULL);

} // namespace vistel::fulla
