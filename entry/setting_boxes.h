#pragma once
// Setup pages that show settings: each setting goes into a value box of the page, read anew on
// every activation of the page.
#include "settings_database.h"

#include <span>

class Screen;

struct SettingBox {
    Setting setting;
    const char* box; // the page's text box
};

// Reads the settings in one access and writes each into its box; a field that cannot be read
// leaves its box empty and the page goes on.
void showSettings(Screen& page, std::span<const SettingBox> boxes);
