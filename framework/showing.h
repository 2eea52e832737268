#pragma once
// Showing screens, and ending the program.

class Screen;

// Hides the active screen and shows the screen registered under n; its activation runs
// from the event loop afterwards. A number with no registered screen changes nothing.
void ShowScreen(int n);
// The same for a screen reached by name rather than through the screen table.
void switchToScreen(Screen* screen);
// Shows a screen without hiding the active one (start-up's first tour window).
void showBeside(Screen* screen);

// Ends the program at once.
[[noreturn]] void endProgram();
