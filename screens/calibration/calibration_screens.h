#pragma once
#include "screen_rows.h"

// The calibration menu, channel pick pages, walks and run pages.
ScreenRows calibrationScreens();
