#pragma once
// The two twin timing pages of the "Maintenance" menu: "Indication check setup" (83) and
// "Blow back setup" (84). Six fixed values; the own Enter answers on any row with the
// page's demonstration message.
#include "screen.h"

class frmIndChkSetupPg1 : public Screen {
public:
    frmIndChkSetupPg1();
    void Form_Activate() override;
    void Command1_Click();
};

class frmBlowBackSetupPg1 : public Screen {
public:
    frmBlowBackSetupPg1();
    void Form_Activate() override;
    void Command1_Click();
};
