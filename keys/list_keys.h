#pragma once
// The keys of the list pages: Down walks the selection, the two Enter keys act on it.

struct cmdDownArrow2 {
    static void UserControl_Click();
};
struct cmdEnter1 {
    static void UserControl_Click();
};
struct cntlEnter2 {
    static void UserControl_Click();
};
