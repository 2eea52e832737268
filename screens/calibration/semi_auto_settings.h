#pragma once
// The settings check of the semi-automatic calibration (screen 36).
#include "list_page_screen.h"

class frmSemiCalDetailPg2 : public ListPageScreen {
    Q_OBJECT
public:
    frmSemiCalDetailPg2();
    void Form_Activate() override;
};
