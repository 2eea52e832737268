#pragma once
// The four small arrow keys of the detail pages. Up and down page through screens 5 to 8 in a
// ring; left and right step intChannel through 1 to 8 in a ring. Each then writes the channel
// caption Label4 of the active screen. They act on the active screen only.
#include <QString>

// The channel caption of the detail pages: "Ch" and the number, no blank ("Ch3").
QString channelCaption(int channel);

struct cmdUpArrow {
    static void UserControl_Click();
};
struct cntlDownArrow {
    static void UserControl_Click();
};
struct cmdLeftArrow {
    static void UserControl_Click();
};
struct cmdRightArrow {
    static void UserControl_Click();
};
