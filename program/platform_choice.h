#pragma once
// The window-system platform the program starts on, chosen before the application is made.

// What the environment says; each is the variable's value, or null when it is not set.
struct PlatformEnvironment {
    const char* sessionType = nullptr;    // XDG_SESSION_TYPE
    const char* waylandDisplay = nullptr; // WAYLAND_DISPLAY
    const char* xDisplay = nullptr;       // DISPLAY
    const char* askedPlatform = nullptr;  // QT_QPA_PLATFORM
};

// "xcb" when no platform was asked for (QT_QPA_PLATFORM not set or empty), the session looks
// like Wayland (XDG_SESSION_TYPE is "wayland", or WAYLAND_DISPLAY is set, even to nothing) and an
// X display is named (DISPLAY set and not empty), as under XWayland, since only on X can the
// program place its windows; otherwise null, and Qt makes its own choice.
const char* chosenPlatform(const PlatformEnvironment& environment);

// Reads the environment and asks Qt for the chosen platform, if any. Before the application.
void choosePlatform();
