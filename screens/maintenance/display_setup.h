#pragma once
// "Display setup" (screen 81): the row to the trend graph settings, the auto return time from the
// settings database, and the display language with its option list.
// "Trend graph" (screen 92): three fixed trend settings.
#include "screen.h"

class frmDisplaySetupPg1 : public Screen {
public:
    frmDisplaySetupPg1();
    void Form_Activate() override;
    void Command1_Click();
};

class frmDisplaySetUpPg2 : public Screen {
public:
    frmDisplaySetUpPg2();
    void Form_Activate() override;
    void Command1_Click();
};
