/*
 * Builds the analog-output screens: the "mA- output setup" list page (102), the "mA-output preset"
 * list page (311) and three static range tables (310, 312, 313). Each list page is described by a
 * constexpr ListPage (row range, step, return screen and Enter rules) that goes to ListPageScreen,
 * while its controls come from builder calls passed to buildPage. The setup page then hands its
 * hidden option list over with giveDropMenus. All three range tables come from one rangeTable
 * layout that differs only in columns and head texts, and each one writes 102 into
 * shared().intReturnScreen when it is activated.
 */
#include "analog_output.h"

#include "drop_menus.h"
#include "list_pages.h"
#include "module1.h"
#include "static_tables.h"
#include "widgets.h"

#include <QStringList>

using namespace builder;

namespace {

// A value label beside a row caption: white 9.75 pt bold, its caption never changes.
Ctl valueLabel(int index, int left, int top, int width, const char* text)
{
    // The index is what tells this Label2 apart from others of the same name on a page; the setup
    // page uses 1 for the damping value and 0 for the mode value. The height is always 315.
    return label("Label2", index, left, top, width, 315, text).pt(9.75);
}

// ---- "mA- output setup" (102) ----

constexpr EnterRule kOutputSetupEnter[] = {
    {310, EnterDoes::ShowRow},
    {311, EnterDoes::ShowRow},
    {312, EnterDoes::Message, {" The output damping value may be set in this area"}},
    {313, EnterDoes::ToggleList, {"Wet", "Dry"}},
};
// The output mode list.
constexpr DropMenuPlace kOutputSetupLists[] = {{.control = "cntlDropMenu1"}};
// Rows 310 to 313 are walked one at a time. Rows 310 and 311 carry the same numbers as the tags of
// the first range table and the preset screen. The "Wet" label matches the first option of row
// 313's list.
constexpr ListPage kOutputSetup{
    .activation = {.step = 1, .first = 310, .last = 313, .returnScreen = 100, .colourFirst = true},
    .enter = {.picksRow = true, .rules = kOutputSetupEnter},
};

// ---- "mA-output preset" (311) ----

struct PresetRow {
    // The row key, from 912 to 919, which is also the range that kPreset's activation walks.
    int16_t key;
    const char* caption;
    // The hand stands 60 above this Top: handTop = captionTop - 60. For example, row 913 at 960
    // puts its hand at 900.
    int captionTop, captionWidth;
    // 12 pt for the heading rows and 9.75 pt for the "Preset Value" rows under them.
    double points;
    const char* box;
    const char* text;
    // The box height is not stored here; the constructor always uses 315.
    int boxLeft, boxTop, boxWidth;
};

// The caption stands 60 below the hand and on the diamond's Top; on row 912 both markers
// stand 60 above the caption.
constexpr PresetRow kPresetRows[] = {
    {.key = 912, .caption = "Warm up:", .captionTop = 600, .captionWidth = 1335, .points = 12,
     .box = "txtCalHoldTime", .text = "4 mA", .boxLeft = 2760, .boxTop = 660, .boxWidth = 555},
    {.key = 913, .caption = "Preset Value", .captionTop = 960, .captionWidth = 1635, .points = 9.75,
     .box = "txtCaltime", .text = "4.0mA", .boxLeft = 2940, .boxTop = 960, .boxWidth = 795},
    {.key = 914, .caption = "Maintenance", .captionTop = 1380, .captionWidth = 1755, .points = 12,
     .box = "txtCalIntvl", .text = "Hold", .boxLeft = 2820, .boxTop = 1440, .boxWidth = 975},
    {.key = 915, .caption = "Preset Value", .captionTop = 1740, .captionWidth = 1455, .points = 9.75,
     .box = "txtCalStrtDt", .text = "4.0mA", .boxLeft = 2940, .boxTop = 1800, .boxWidth = 795},
    {.key = 916, .caption = "Cal/Blow/val", .captionTop = 2160, .captionWidth = 1815, .points = 12,
     .box = "txtCalStrtTm", .text = "Hold", .boxLeft = 2760, .boxTop = 2220, .boxWidth = 975},
    {.key = 917, .caption = "Preset Value", .captionTop = 2520, .captionWidth = 1455, .points = 9.75,
     .box = "Text1", .text = "4.0mA", .boxLeft = 2940, .boxTop = 2580, .boxWidth = 795},
    {.key = 918, .caption = "Error", .captionTop = 2940, .captionWidth = 1815, .points = 12,
     .box = "Text2", .text = "Hold", .boxLeft = 2760, .boxTop = 3000, .boxWidth = 975},
    {.key = 919, .caption = "Preset Value", .captionTop = 3300, .captionWidth = 1455, .points = 9.75,
     .box = "Text3", .text = "4.0mA", .boxLeft = 2940, .boxTop = 3360, .boxWidth = 795},
};

// On any row: the demonstration message; the page stays as it was.
constexpr EnterRule kPresetEnter[] = {
    {kAnyRow, EnterDoes::Message, {"Analog output hold presets are user configurable from this menu"}},
};
// returnScreen 102 is the tag of frmAOSetupPg1, the page whose row 311 carries this screen's
// number.
constexpr ListPage kPreset{
    .activation = {.step = 1, .first = 912, .last = 919, .returnScreen = 102, .colourFirst = true},
    .enter = {.picksRow = true, .rules = kPresetEnter},
};

// ---- the output range tables (310, 312, 313) ----

constexpr Qt::Alignment Left = Qt::AlignLeft;
// Short aliases for the alignment column of kRangeRowLabels.
constexpr Qt::Alignment Right = Qt::AlignRight;

// Indices 0 to 5 hold two blocks: a left-aligned "Range" caption with right-aligned max and min
// labels under it. The Tops of the max and min labels (1620, 1920, 2520, 2820) are the same values
// as rangeTable's cellTops.
constexpr TableLabel kRangeRowLabels[] = {
    {0, 60, 1320, 915, 255, "Range 1", Left},
    {1, 60, 1620, 915, 255, "max", Right},
    {2, 60, 1920, 915, 255, "min", Right},
    {3, 60, 2220, 915, 255, "Range 2", Left},
    {4, 60, 2520, 915, 255, "max", Right},
    {5, 60, 2820, 915, 255, "min", Right},
};

// Each column's index list continues after the row labels' 0 to 5. Column n takes 6+2n, 7+2n,
// 14+2n and 15+2n, so 832 takes 10, 11, 18 and 19. The four columns use 6 to 21 with no overlap.
// Each list has four entries, one for each of rangeTable's four cellTops and cellTexts.
constexpr TableColumn kRangeChannelColumns[] = {
    {830, 1140, 555, 255, {6, 7, 14, 15}, 1140, 1140},
    {831, 1800, 555, 315, {8, 9, 16, 17}, 1920, 1920},
    {832, 2520, 495, 315, {10, 11, 18, 19}, 2640, 2700},
    {833, 3180, 555, 315, {12, 13, 20, 21}, 3300, 3300},
};

// The three average columns reuse the keys and index lists of the first three channel columns but
// are wider (675). Index lists 12, 13, 20 and 21 go unused on this table.
constexpr TableColumn kRangeAverageColumns[] = {
    {830, 1140, 675, 375, {6, 7, 14, 15}, 1380, 1380},
    {831, 1980, 675, 315, {8, 9, 16, 17}, 2160, 2160},
    {832, 2820, 675, 315, {10, 11, 18, 19}, 3060, 3120},
};

// Everything but the columns and their head texts is fixed. The cells read "25" and "0" in the
// order of cellTops, which puts 25 beside each max label and 0 beside each min label in both
// ranges.
StaticTable rangeTable(std::span<const TableColumn> columns, std::span<const char* const> heads)
{
    return {.title = "mA-output range", .titleLeft = 840, .titleWidth = 2535, .upArrowTop = 660,
            .rowLabels = kRangeRowLabels, .headTop = 960, .columns = columns, .heads = heads,
            .cellTops = {1620, 1920, 2520, 2820}, .cellTexts = {"25", "0", "25", "0"}};
}

// The range tables are left only by Home and Back; Back shows the analog-output setup page.
void activateRangeTable() { shared().intReturnScreen = 102; }

} // namespace

// The option list is built hidden under index -1. giveDropMenus runs only after buildPage, once
// cntlDropMenu1 is on the page for kOutputSetupLists to name.
frmAOSetupPg1::frmAOSetupPg1()
    : ListPageScreen(QStringLiteral("frmAOSetupPg1"), QStringLiteral("102"), kOutputSetup)
{
    // The value labels stand in front of the long captions they lie on; the list in front of all.
    buildPage(*this, {
        title("mA- output setup", 780, 60, 2535),
        rule(60, 480, 3720),
        row(310, 0, 1020, 2775, "Set Range"),
        row(311, 0, 1500, 2775, "Set preset"),
        row(312, 0, 1980, 2775, "Output damping:"),
        row(313, 0, 2460, 2775, "Output mode:"),
        valueLabel(1, 2940, 2040, 735, "2 sec"),
        valueLabel(0, 2580, 2520, 495, "Wet"),
        key("cmdHomekey", 3960, 0),
        key("cmdDoorReject", 3960, 960),
        key("cmdDownArrow2", 3960, 1800),
        ownButton("Command1", 3960, 2760, "picEnterKey"),
        dropMenu("cntlDropMenu1", -1, 2520, 2820, 855, 735).hidden(),
    });
    giveDropMenus(*this, kOutputSetupLists);
}

// The rows come from kPresetRows in the loop, and the keys follow them, so the page order is
// title, rule, row and box pairs, then keys.
frmAOSetupPg5::frmAOSetupPg5() : ListPageScreen(QStringLiteral("frmAOSetupPg5"), QStringLiteral("311"), kPreset)
{
    Page page = {
        title("mA-output preset", 840, 60, 2535),
        rule(300, 480, 3720).named("Line2"),
    };
    for (const PresetRow& r : kPresetRows) {
        // Only row 912 counts as first. It places its caption at 660 and does not lower its
        // diamond; every later row uses 780 and lowers the diamond by 60.
        const bool first = r.key == kPresetRows[0].key;
        // For example, row 912's caption at 600 puts its hand at 540, and row 919's caption at
        // 3300 puts its hand at 3240.
        const int handTop = r.captionTop - 60;
        Ctl caption = row(r.key, 60, handTop, r.captionWidth, r.caption).boldFace()
                          .pt(r.points)
                          .captionAt(first ? 660 : 780, 60)
                          .diamondLower(first ? 0 : 60)
                          .captionHeight(315);
        page.push_back(caption);
        // Each row's value box goes straight after its caption. Its height is fixed at 315, and
        // only its position, width and text come from the table.
        page.push_back(textBox(r.box, r.boxLeft, r.boxTop, r.boxWidth, 315, r.text));
    }
    // The Home, Back, Down and own Enter controls sit in the right-hand column at Left 3960.
    page.push_back(key("cmdHomekey", 3960, 0));
    page.push_back(key("cmdDoorReject", 3960, 900));
    page.push_back(key("cmdDownArrow2", 3960, 1800));
    page.push_back(ownButton("Command1", 3960, 2760, "picEnterKey"));
    buildPage(*this, page);
}

// Tag 310: the four channel columns under kFirstChannelHeads.
frmAOSetupPg2::frmAOSetupPg2() : Screen(QStringLiteral("frmAOSetupPg2"), QStringLiteral("310"))
{
    buildPage(*this, staticTablePage(rangeTable(kRangeChannelColumns, kFirstChannelHeads)));
}

// These range screens are plain Screens with no ListPage whose returnScreen could set the value,
// so each activation writes 102 itself.
void frmAOSetupPg2::Form_Activate() { activateRangeTable(); }

// Tag 312: the same four channel columns, under kLaterChannelHeads.
frmAOSetupPg3::frmAOSetupPg3() : Screen(QStringLiteral("frmAOSetupPg3"), QStringLiteral("312"))
{
    buildPage(*this, staticTablePage(rangeTable(kRangeChannelColumns, kLaterChannelHeads)));
}

void frmAOSetupPg3::Form_Activate() { activateRangeTable(); }

// Tag 313: the three average columns under kAverageHeads.
frmAOSetupPg4::frmAOSetupPg4() : Screen(QStringLiteral("frmAOSetupPg4"), QStringLiteral("313"))
{
    buildPage(*this, staticTablePage(rangeTable(kRangeAverageColumns, kAverageHeads)));
}

void frmAOSetupPg4::Form_Activate() { activateRangeTable(); }
