#pragma once
// "Calibration Setup" (screen 82): calibration mode and points with their option lists, the zero
// and span gas concentrations from the settings database, and the row to the timing page.
// "Calibration timing" (screen 91): five fixed timing values.
#include "screen.h"

class frmCalSetupPg1 : public Screen {
public:
    frmCalSetupPg1();
    void Form_Activate() override;
    void Command1_Click();
};

class frmCalSetupPg2 : public Screen {
public:
    frmCalSetupPg2();
    void Form_Activate() override;
    void Command1_Click();
};
