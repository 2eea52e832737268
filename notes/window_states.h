#pragma once
// Keeps a shown window in its normal state under an X window manager.
class QWidget;

// From now on, whenever the window manager records the shown window as minimised, maximised
// (in either direction) or in full screen, the window asks to leave that state at once. Every
// change is judged by the manager's record as it stands when the change is reported, never by
// a remembered state, so requests that come close together or out of order cannot leave the
// window in another state. False where the window system is not X: there the toolkit's own
// window states are all there is.
bool keepNormalOnX(QWidget* window);
