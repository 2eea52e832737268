#pragma once
// The analog-output pages of "Commissioning": "mA- output setup" (102), the output preset page
// (311) and the three static output range tables (310, 312, 313). The alarm pages
// (alarm_setup.h) share the own-Enter shape and the static table layout declared here.
#include "page_builder.h"
#include "screen.h"

#include <cstdint>
#include <span>

class DropMenu;

// What a setup page's own Enter does on the selected row.
enum class EnterDoes {
    Nothing,
    ShowRow,    // show the screen registered under the row key
    Message,    // the demonstration message with the line `first`
    ToggleList, // open or close the page's option list with the texts `first`, `second`
};

struct EnterRule {
    int16_t row;
    EnterDoes does;
    const char* first = nullptr;
    const char* second = nullptr;
};

// The own Enter of a setup page: the own-Enter start, then what the rule of the selected row
// says (a row without a rule does nothing). `list` is the page's option list.
void enterOnSelectedRow(std::span<const EnterRule> rules, DropMenu* list);

// The static tables (range and set-point pages): labels of the control array Label2 that
// never change, under a title and rule, with the small arrow keys, Home, Back and an own Enter
// button that does nothing.
struct TableLabel {
    int index;
    int left, top, width, height;
    const char* text;
    Qt::Alignment align;
};

// One column: its head and the four value cells, two per group of rows.
struct TableColumn {
    int head;
    int headLeft, headWidth, headHeight;
    int cells[4];      // upper group (two rows), then lower group (two rows)
    int upperLeft;     // Left of the upper group's cells
    int lowerLeft;     // Left of the lower group's cells
};

struct StaticTable {
    const char* title;
    int titleLeft, titleWidth;
    int upArrowTop;
    std::span<const TableLabel> rowLabels;
    int headTop;
    std::span<const TableColumn> columns;
    std::span<const char* const> heads;
    int cellTops[4];           // the Tops of the four value rows
    const char* cellTexts[4];  // the text of every cell in each of those rows
};

Page staticTablePage(const StaticTable& table);

class frmAOSetupPg1 : public Screen {
public:
    frmAOSetupPg1();
    void Form_Activate() override;
    void Command1_Click();
};

class frmAOSetupPg5 : public Screen {
public:
    frmAOSetupPg5();
    void Form_Activate() override;
    void Command1_Click();
};

class frmAOSetupPg2 : public Screen {
public:
    frmAOSetupPg2();
    void Form_Activate() override;
};

class frmAOSetupPg3 : public Screen {
public:
    frmAOSetupPg3();
    void Form_Activate() override;
};

class frmAOSetupPg4 : public Screen {
public:
    frmAOSetupPg4();
    void Form_Activate() override;
};
