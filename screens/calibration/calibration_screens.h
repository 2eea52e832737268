#pragma once
#include "screen.h"

// Creates the calibration menu, walks and run pages.
void createCalibrationScreens(ScreenCatalog& catalog);
