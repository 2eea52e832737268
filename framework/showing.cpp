/*
 * Switches screens: hides the active one, shows the target and hands it to activation, or shows a
 * screen beside the active one.
 */
#include "showing.h"

#include "activation.h"
#include "module1.h"
#include "screen.h"

#include <cstdlib>

void switchToScreen(Screen* screen)
{
    if (!screen)
        return;
    Screen* active = activeScreen();
    // Skipped when the target already is active, so it is not hidden and then shown again.
    if (active && active != screen)
        active->hide();
    screen->placeOnFirstShow();
    screen->show();
    activateShown(screen);
}

void ShowScreen(int n)
{
    if (n < 0 || n > kLastScreenNumber)
        return;
    switchToScreen(shared().frmScreens[size_t(n)]);
}

void showBeside(Screen* screen)
{
    screen->placeOnFirstShow();
    screen->show();
}

void endProgram()
{
    // std::_Exit runs no destructors or atexit handlers.
    std::_Exit(0);
}
