#pragma once
// "Indication Check" (screen 40): the two ways the instrument would check its detectors.
#include "screen.h"

class frmIndChk_main : public Screen {
public:
    frmIndChk_main();
    void Form_Activate() override;
    void Command1_Click();
};
