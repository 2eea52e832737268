#pragma once
#include "screen_rows.h"

// The six tour windows.
ScreenRows noteWindows();
