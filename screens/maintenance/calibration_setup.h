#pragma once
// "Calibration Setup" (screen 82): calibration mode and points with their option lists, the zero
// and span gas concentrations from the settings database, and the row to the timing page.
// "Calibration timing" (screen 91): five fixed timing values.
#include "list_page_screen.h"

class frmCalSetupPg1 : public ListPageScreen {
public:
    frmCalSetupPg1();
    void Form_Activate() override;
};

class frmCalSetupPg2 : public ListPageScreen {
public:
    frmCalSetupPg2();
};
