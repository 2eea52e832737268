#pragma once
// "Display setup" (screen 81): the row to the trend graph settings, the auto return time from the
// settings database, and the display language with its option list.
// "Trend graph" (screen 92): three fixed trend settings.
#include "list_page_screen.h"

class frmDisplaySetupPg1 : public ListPageScreen {
public:
    frmDisplaySetupPg1();
    void Form_Activate() override;
};

class frmDisplaySetUpPg2 : public ListPageScreen {
public:
    frmDisplaySetUpPg2();
};
