#pragma once
// The calibration menu (screen 20) and the two channel pick pages (21; 34 and 35).
#include "screen.h"

struct ChannelPickLayout;

class frmCal_main : public Screen {
    Q_OBJECT
public:
    frmCal_main();
    void Form_Activate() override;
};

// A channel pick: eight rows, one per channel, walked by its own down button.
class ChannelPickPage : public Screen {
    Q_OBJECT
public:
    ChannelPickPage(const QString& name, const ChannelPickLayout& layout);
    void Form_Activate() override;
    void Command1_Click();

private:
    const ChannelPickLayout& m_layout;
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
