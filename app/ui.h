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
// The same for a screen reached by name.
void showScreen(Screen* screen);
// Shows a screen without hiding the active one (start-up's first tour window).
void showBeside(Screen* screen);

// A tour window closed by its close box: when it was the active screen, the panel page on
// show becomes active again and runs its activation.
void screenClosed(Screen* screen);

// Watches the program's windows so that a press on another screen activates it first.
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
