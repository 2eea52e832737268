#pragma once
// Keeps a window out of the desktop's task bar and pager.
class QWindow;

// Asks the window manager to list no entry for the window. Call it each time just before
// the window is mapped (the manager forgets the request when the window is hidden); it does
// nothing where the window system has no such request.
void keepOutOfTaskBar(QWindow* window);
