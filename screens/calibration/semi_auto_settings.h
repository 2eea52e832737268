#pragma once
// The settings check of the semi-automatic calibration (screen 36).
#include "screen.h"

class frmSemiCalDetailPg2 : public Screen {
    Q_OBJECT
public:
    frmSemiCalDetailPg2();
    void Form_Activate() override;
};
