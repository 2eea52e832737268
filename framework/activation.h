#pragma once
// The activation rule: which screen is the active one, and when a screen runs its activation.

class Screen;

// The screen that has the focus: the one shown last or the window the user pressed last.
Screen* activeScreen();

// What tells the program that one of its windows has become the active one.
enum class ActivationReport {
    Press,       // a mouse press on the window, seen before the press acts
    FocusChange, // the window system moved the focus to the window (null: to no window of
                 // the program, or to one that is no screen, such as a message box)
    ActiveClosed, // the active screen was closed: the panel page on show takes over
};

// The activation rule, the one place that decides: a visible screen other than the active
// one becomes active and runs its activation. Reports of the screen that already is active
// (a press and a focus change for the same return), of message boxes and other programs,
// and anything while a message box is open, change nothing. Focus changes that reach
// other windows while the window system carries out the program's own move of the focus
// (a shown screen not yet focused, the hidden one's focus falling back) are passing moves.
void windowActivated(Screen* screen, ActivationReport report);

// A screen the program has just shown in place of the active one (switchToScreen) becomes
// the active one at once and the window system is asked to follow; its activation runs from
// the event loop afterwards, if it is still the active screen by then. A panel page shown so
// is the one that takes over when an active tour window is closed (watchClosing).
void activateShown(Screen* screen);

// Follows the screen's close box: a tour window closed while it was the active screen hands
// the activity back to the panel page on show, which runs its activation (ActiveClosed).
void watchClosing(Screen* screen);

// Watches the program's windows: presses on them, and the window system's focus changes
// where there is a window system.
void installActivationWatch();
