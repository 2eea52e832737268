#pragma once
// The alarm page (screen 10): the fault behind the blinking alarm keys, with Back and maintenance.
#include "screen.h"

class frmError_main : public Screen {
public:
    frmError_main();
};
