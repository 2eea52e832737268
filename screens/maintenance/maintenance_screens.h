#pragma once
#include "screen_rows.h"

// The maintenance and setup menus and their pages.
ScreenRows maintenanceScreens();
