#pragma once
#include "screen_rows.h"

// The measurement screens, detail pages, alarm page and trend screens.
ScreenRows operationScreens();
