/*
 * Picks the X platform for XWayland sessions unless a platform was already asked for, and writes
 * that choice into the environment Qt reads.
 */
#include "platform_choice.h"

#include <QByteArray>

#include <cstdlib>
#include <cstring>

namespace {
// A variable that is unset (null) and one set to nothing both count as empty.
bool isEmpty(const char* value) { return !value || !*value; }
} // namespace

const char* chosenPlatform(const PlatformEnvironment& environment)
{
    if (!isEmpty(environment.askedPlatform)) // Qt takes an empty one as none asked for
        return nullptr;
    // WAYLAND_DISPLAY counts whenever it is set, even to nothing; XDG_SESSION_TYPE counts only
    // when it is exactly "wayland".
    const bool wayland = environment.waylandDisplay
        || (environment.sessionType && std::strcmp(environment.sessionType, "wayland") == 0);
    if (!wayland || isEmpty(environment.xDisplay))
        return nullptr;
    return "xcb";
}

void choosePlatform()
{
    const PlatformEnvironment environment{std::getenv("XDG_SESSION_TYPE"), std::getenv("WAYLAND_DISPLAY"),
                                          std::getenv("DISPLAY"), std::getenv("QT_QPA_PLATFORM")};
    // The environment changes only when a choice was made; with null, whatever was set stays as it
    // was.
    if (const char* platform = chosenPlatform(environment))
        qputenv("QT_QPA_PLATFORM", QByteArray(platform));
}
