#pragma once
#include "screen.h"

// Creates the number-entry screen.
void createEntryScreens(ScreenCatalog& catalog);
