#pragma once
// The four navigation menus above every execution, setup and check page: "Execution / Setup"
// (11), "Maintenance" (80), "Commissioning" (100) and "Basic Setup" (101). Each row key is the
// number of the screen that Enter opens.
#include "screen.h"

class frmMaint_main : public Screen {
public:
    frmMaint_main();
    void Form_Activate() override;
};

class frmExec_main : public Screen {
public:
    frmExec_main();
    void Form_Activate() override;
};

class frmComm_main : public Screen {
public:
    frmComm_main();
    void Form_Activate() override;
};

class frmBasicSetUpPg1 : public Screen {
public:
    frmBasicSetUpPg1();
    void Form_Activate() override;
};
