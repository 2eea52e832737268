#pragma once
// The one record of shared state through which screens and keys talk.
#include <QString>
#include <array>
#include <cstdint>

class Screen;

// Screen numbers run from 0 to this one.
constexpr int16_t kLastScreenNumber = 2000;

struct Module1 {
    std::array<Screen*, kLastScreenNumber + 1> frmScreens{}; // the screen table, indexed by screen number
    int16_t intChannel = 0;                 // current detector channel, 1..8
    int16_t intRowCursor = 0;               // row key of the selected row of the active list page
    int16_t intRowFirst = 0;
    int16_t intRowLast = 0;
    int16_t intRowStep = 0;
    int16_t intEnterTarget = 0;             // what the last Enter acted on
    bool blnDetailsPending = false;         // the overview's magnifier is armed
    int16_t intMenuCount = 0;               // texts a page put into strMenuText
    std::array<QString, 11> strMenuText;
    bool blnMenuOpen = false;               // one flag for all drop menus
    int16_t intNumField = 0;                // field position that number entry edits
    QString strNumUnits;                    // unit text number entry shows
    int16_t intReturnScreen = 0;            // Back from setup sub-pages, number entry after saving
    bool blnCalRunning = false;             // a calibration run may go on
    float sngLastCalGas = 0.0f;             // gas value the last run drove the reading to
};

// The record for the whole run, zeroed at start.
Module1& shared();
