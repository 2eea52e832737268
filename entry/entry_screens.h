#pragma once
#include "screen_rows.h"

// The number-entry screen.
ScreenRows entryScreens();
