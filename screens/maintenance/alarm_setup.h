#pragma once
// The alarm pages of "Commissioning": "Alarm setup" (103) and the three static set-point
// tables (314, 315, 316). Its "Hysteresis" row leads to the second output range table (312).
#include "list_page_screen.h"
#include "screen.h"

class frmAlarmSetupPg1 : public ListPageScreen {
public:
    frmAlarmSetupPg1();
};

class frmAlarmSetupPg2 : public Screen {
public:
    frmAlarmSetupPg2();
    void Form_Activate() override;
};

class frmAlarmSetupPg3 : public Screen {
public:
    frmAlarmSetupPg3();
    void Form_Activate() override;
};

class frmAlarmSetupPg4 : public Screen {
public:
    frmAlarmSetupPg4();
    void Form_Activate() override;
};
