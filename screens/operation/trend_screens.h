#pragma once
#include "screen.h"

// Creates the two trend screens and the graph channel selection page.
void createTrendScreens(ScreenCatalog& catalog);
