#pragma once
// The analog-output pages of "Commissioning": "mA- output setup" (102), the output preset page
// (311) and the three static output range tables (310, 312, 313).
#include "screen.h"

class frmAOSetupPg1 : public Screen {
public:
    frmAOSetupPg1();
    void Form_Activate() override;
    void Command1_Click();
};

class frmAOSetupPg5 : public Screen {
public:
    frmAOSetupPg5();
    void Form_Activate() override;
    void Command1_Click();
};

class frmAOSetupPg2 : public Screen {
public:
    frmAOSetupPg2();
    void Form_Activate() override;
};

class frmAOSetupPg3 : public Screen {
public:
    frmAOSetupPg3();
    void Form_Activate() override;
};

class frmAOSetupPg4 : public Screen {
public:
    frmAOSetupPg4();
    void Form_Activate() override;
};
