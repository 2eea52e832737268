#pragma once
// The time constants of the panel's periodic work; tests shorten them before the program starts.

struct Timing {
    int cycleMs = 2000;    // reading simulation
    int stepMs = 250;      // calibration run step
    int blinkUnitMs = 1000; // the blink timers run on multiples of this
};
Timing& timing();
