#pragma once
#include "screen.h"

// Creates the maintenance and setup menus and pages.
void createMaintenanceScreens(ScreenCatalog& catalog);
