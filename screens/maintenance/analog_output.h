#pragma once
// The analog-output pages of "Commissioning": "mA- output setup" (102), the output preset page
// (311) and the three static output range tables (310, 312, 313).
#include "list_page_screen.h"
#include "screen.h"

class frmAOSetupPg1 : public ListPageScreen {
public:
    frmAOSetupPg1();
};

class frmAOSetupPg5 : public ListPageScreen {
public:
    frmAOSetupPg5();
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
