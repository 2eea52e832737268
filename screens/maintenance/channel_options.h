#pragma once
// The two twin per-channel option pages: "Channel card power" (87) and "Detector" (302).
// Each of the eight channel rows has a fixed value box and an option list of its own,
// cntlDropMenu1(870) to cntlDropMenu1(877), which the own Enter opens and closes.
#include "screen.h"

class frmChnlCrdPwr : public Screen {
public:
    frmChnlCrdPwr();
    void Form_Activate() override;
    void Command1_Click();
};

class frmBasicSetupPg2 : public Screen {
public:
    frmBasicSetupPg2();
    void Form_Activate() override;
    void Command1_Click();
};
