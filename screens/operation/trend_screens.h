#pragma once
// The two trend screens (2, 3) and the graph channel selection page (12).
#include "list_page_screen.h"
#include "screen.h"

class QMouseEvent;

class frmGraph_main : public Screen {
public:
    frmGraph_main();
    void Form_Click();
    void OLE1_Click();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class frmGraph_view2 : public Screen {
public:
    frmGraph_view2();
    void OLE1_Click();
};

class frmGraphSelect_main : public ListPageScreen {
public:
    frmGraphSelect_main();
    static void Command2_Click();
};
