#pragma once
// The check pages of functions the demonstration names but does not carry out: "Blow Back"
// (60), "mA output loop check" (85) and "Contact check" (86). The rows can be walked with the
// Down key; the own Enter button answers on any row with the page's demonstration message.
#include "screen.h"

class frmBlowbk_main : public Screen {
public:
    frmBlowbk_main();
    void Form_Activate() override;
    void Command1_Click();
};

class frmAOChkPg1 : public Screen {
public:
    frmAOChkPg1();
    void Form_Activate() override;
    void Command1_Click();
};

class frmDOChkPg1 : public Screen {
public:
    frmDOChkPg1();
    void Form_Activate() override;
    void Command1_Click();
};
