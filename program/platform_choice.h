#pragma once
// The window-system platform the program starts on, chosen before the application is made.

// What the environment says; each is the variable's value, or null when it is not set.
struct PlatformEnvironment {
    const char* sessionType = nullptr;    // XDG_SESSION_TYPE
    const char* waylandDisplay = nullptr; // WAYLAND_DISPLAY
    const char* xDisplay = nullptr;       // DISPLAY
    const char* askedPlatform = nullptr;  // QT_QPA_PLATFORM
};

// "xcb" where no platform was asked for, the session is Wayland (as Qt tells it: the session
// type "wayland" or a Wayland display set) and an X display is there too (XWayland), since only
// there can the program place its windows; otherwise null: Qt's own choice stands.
const char* chosenPlatform(const PlatformEnvironment& environment);

// Reads the environment and asks Qt for the chosen platform, if any. Before the application.
void choosePlatform();
