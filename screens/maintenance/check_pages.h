#pragma once
// The check pages of functions the demonstration names but does not carry out: "Blow Back"
// (60), "mA output loop check" (85) and "Contact check" (86). The rows can be walked with the
// Down key; the own Enter button answers on any row with the page's demonstration message.
#include "list_page_screen.h"

class frmBlowbk_main : public ListPageScreen {
public:
    frmBlowbk_main();
};

class frmAOChkPg1 : public ListPageScreen {
public:
    frmAOChkPg1();
};

class frmDOChkPg1 : public ListPageScreen {
public:
    frmDOChkPg1();
};
