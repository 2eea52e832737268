#pragma once
// The alarm pages of "Commissioning": "Alarm setup" (103) and the three static set-point
// tables (314, 315, 316). Its "Hysteresis" row leads to the second output range table (312).
#include "screen.h"

class frmAlarmSetupPg1 : public Screen {
public:
    frmAlarmSetupPg1();
    void Form_Activate() override;
    void Command1_Click();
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
