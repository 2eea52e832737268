#pragma once
#include "screen.h"

// Creates every screen, runs the start-up screen's load work and shows it: the first tour
// window, "Ch1", the screen table, intChannel 1, then main_screen_view1 centred and active.
void startUp();
