#pragma once
// The number-entry screen: shows one field of the settings database, takes a new value typed
// on the computer's keyboard and writes it back on Enter. One screen under 93, 909 and 910.
#include "screen.h"

class TextBox;

class frmNumEntry : public Screen {
    Q_OBJECT
public:
    frmNumEntry();

    // Loads field intNumField into txtNumChg, shows strNumUnits, focuses the value box; a
    // field that cannot be read leaves the box empty and is told in a message.
    void Form_Activate() override;
    // Writes the typed value into field intNumField and shows intReturnScreen; a text that is
    // not a number, or a write that fails, is told in a message and the screen stays. A stored
    // text that is no number, left as it was, is not written and the return screen is shown.
    void Command1_Click();

private:
    TextBox* txtNumChg();   // the value box
    TextBox* txtUnitsBox(); // the unit box
};

// The text of a message telling that the typed value is not a number.
QString notANumberMessage();