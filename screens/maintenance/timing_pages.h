#pragma once
// The two twin timing pages of the "Maintenance" menu: "Indication check setup" (83) and
// "Blow back setup" (84). Six fixed values; the own Enter answers on any row with the
// page's demonstration message.
#include "list_page_screen.h"

class frmIndChkSetupPg1 : public ListPageScreen {
public:
    frmIndChkSetupPg1();
};

class frmBlowBackSetupPg1 : public ListPageScreen {
public:
    frmBlowBackSetupPg1();
};
