#pragma once
#include "screen.h"

// Creates the measurement screens, detail pages, alarm page and trend screens.
void createOperationScreens(ScreenCatalog& catalog);
