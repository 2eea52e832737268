#pragma once
// The four detector detail pages (screens 5 to 8): fixed texts, the channel caption Label4,
// the four arrow keys, Back and maintenance. They have no handlers of their own.
#include "screen.h"

class frmDetails_main : public Screen {
public:
    frmDetails_main();
};

class frmDetails_pg2 : public Screen {
public:
    frmDetails_pg2();
};

class frmDetails_pg3 : public Screen {
public:
    frmDetails_pg3();
};

class frmDetails_pg4 : public Screen {
public:
    frmDetails_pg4();
};
