#pragma once
#include "screen.h"

// Creates the six tour windows.
void createNoteWindows(ScreenCatalog& catalog);
