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
// leaves its box empty and the page goes on. A failed read is told in one message, after the
// boxes are written: which fields were not read, and why.
void showSettings(Screen& page, std::span<const SettingBox> boxes);

// The text of a message telling that the fields at the positions were not read, and why
// (the reason the settings layer gives).
QString notReadMessage(std::span<const int> positions, const QString& reason);
