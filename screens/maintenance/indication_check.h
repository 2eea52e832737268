#pragma once
// "Indication Check" (screen 40): the two ways the instrument would check its detectors.
#include "list_page_screen.h"

class frmIndChk_main : public ListPageScreen {
public:
    frmIndChk_main();
};
