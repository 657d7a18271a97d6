#pragma once
// Everything a window class needs of the window layer, in one include.

#include "toolkit/application.h"
#include "toolkit/bitmap.h"
#include "toolkit/bmp_file.h"
#include "toolkit/containers.h"
#include "toolkit/controls.h"
#include "toolkit/image_control.h"
#include "toolkit/ui_seam.h"
#include "toolkit/window.h"
