#pragma once
// The small layer between the panel's logic and the toolkit: the active screen, showing
// screens, activation, message boxes, the time constants and the random source.
#include <QString>
#include <QStringList>
#include <functional>

class Screen;

// Time constants; tests shorten them before the program starts.
struct Timing {
    int cycleMs = 2000;    // reading simulation
    int stepMs = 250;      // calibration run step
    int blinkUnitMs = 1000; // the blink timers run on multiples of this
};
Timing& timing();

// The screen that has the focus: the one shown last or the window the user pressed last.
Screen* activeScreen();

// Hides the active screen and shows the screen registered under n; its activation runs
// from the event loop afterwards. A number with no registered screen changes nothing.
void ShowScreen(int n);
// The same for a screen reached by name rather than through the screen table.
void switchToScreen(Screen* screen);
// Shows a screen without hiding the active one (start-up's first tour window).
void showBeside(Screen* screen);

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

// Follows the screen's close box: a tour window closed while it was the active screen hands
// the activity back to the panel page on show, which runs its activation (ActiveClosed).
void watchClosing(Screen* screen);

// Watches the program's windows: presses on them, and the window system's focus changes
// where there is a window system.
void installActivationWatch();

// One modal, OK-only, icon-less message box titled "Simpanel". Every message goes here.
void MessageBox(const QString& text);
// Each line followed by a line break, then "This function is not available on this DEMO".
void DemoMessage(const QStringList& lines, const QString& closing = QStringLiteral("This function is not available on this DEMO"));
QString demoMessageText(const QStringList& lines, const QString& closing);

// Tests: while set, messages go to the hook instead of a box.
using MessageHook = std::function<void(const QString& title, const QString& text)>;
void setMessageHook(MessageHook hook);

// The fixed, never seeded pseudo-random source: a value in [0, 1). Every run repeats.
double Rnd();
void resetRnd(); // tests

// Ends the program at once.
[[noreturn]] void endProgram();
