#pragma once
// The four navigation menus above every execution, setup and check page: "Execution / Setup"
// (11), "Maintenance" (80), "Commissioning" (100) and "Basic Setup" (101). Each row key is the
// number of the screen that Enter opens.
#include "list_page_screen.h"

class frmMaint_main : public ListPageScreen {
public:
    frmMaint_main();
};

class frmExec_main : public ListPageScreen {
public:
    frmExec_main();
};

class frmComm_main : public ListPageScreen {
public:
    frmComm_main();
};

class frmBasicSetUpPg1 : public ListPageScreen {
public:
    frmBasicSetUpPg1();
};
