#pragma once
// The two twin per-channel option pages: "Channel card power" (87) and "Detector" (302).
// Each of the eight channel rows has a fixed value box and an option list of its own,
// cntlDropMenu1(870) to cntlDropMenu1(877), which the own Enter opens and closes.
#include "list_page_screen.h"

class frmChnlCrdPwr : public ListPageScreen {
public:
    frmChnlCrdPwr();
};

class frmBasicSetupPg2 : public ListPageScreen {
public:
    frmBasicSetupPg2();
};
