#pragma once
// The calibration menu (screen 20) and the two channel pick pages (21; 34 and 35).
#include "list_page_screen.h"

struct ChannelPickLayout;

class frmCal_main : public ListPageScreen {
    Q_OBJECT
public:
    frmCal_main();
};

// A channel pick: eight rows, one per channel, walked by its own down button Command1.
class ChannelPickPage : public ListPageScreen {
    Q_OBJECT
public:
    ChannelPickPage(const QString& name, const ChannelPickLayout& layout);
    void Command1_Click();
};

class frmManCalDetailPg1 : public ChannelPickPage {
    Q_OBJECT
public:
    frmManCalDetailPg1();
};

class frmSemiCalDetailPg1 : public ChannelPickPage {
    Q_OBJECT
public:
    frmSemiCalDetailPg1();
};
