/*
 * Builds the calibration menu and the two channel pick pages as list pages from builder rows.
 * ChannelPickLayout holds only what differs between the manual and semi-auto picks: title, rule,
 * first row key, row Tops and column Lefts. channelPickPage lays out the same eight channel rows
 * and boxes for either layout, and channelList makes the matching list activation. A pick page
 * walks its rows with its own Command1 button, which steps the row cursor and then closes the drop
 * menus of the display setup page.
 */
#include "calibration_menu.h"

#include "drop_menus.h"
#include "list_pages.h"
#include "page_builder.h"
#include "screen.h"
#include "widgets.h"

#include <array>

using namespace builder;

namespace {

// The two menu rows are keyed 21 and 35, so a step of 14 goes from the first row straight to the
// last: 21 + 14 = 35.
constexpr ListActivation kCalibrationMenu{.step = 14, .first = 21, .last = 35, .colourFirst = true};

} // namespace

frmCal_main::frmCal_main() : ListPageScreen(QStringLiteral("frmCal_main"), QStringLiteral("20"), kCalibrationMenu)
{
    buildPage(*this, {
        title("Manual Calibration", 780, 120, 2775),
        rule(180, 540, 3840),
        row(21, 120, 960, 2775, "Manual Calibration"),
        row(35, 120, 1560, 2775, "Semi-auto Calibration"),
        key("cmdHomekey", 3900, 0),
        key("cmdDoorReject", 3900, 900),
        key("cmdDownArrow2", 3900, 1860),
        key("cmdEnter1", 3900, 2760),
    });
}

// What tells the two channel picks apart.
struct ChannelPickLayout {
    const char* tag;
    const char* titleText;
    int titleLeft, titleTop, titleWidth;
    int ruleX1, ruleY, ruleX2;
    int16_t firstRow;                 // row key of channel 1; channel c is firstRow + c - 1
    std::array<int, 4> rowTops;       // channels 1 to 4 left, 5 to 8 right, at the same Tops
    std::array<int, 2> handLefts;     // left and right column; diamond and box follow the hand
};

namespace {

// Manual pick rows are keyed 211 to 218, one per channel.
constexpr ChannelPickLayout kManualPick{
    .tag = "21", .titleText = "Manual Calibration", .titleLeft = 720, .titleTop = 60, .titleWidth = 2835,
    .ruleX1 = 0, .ruleY = 540, .ruleX2 = 3960, .firstRow = 211, .rowTops = {960, 1440, 1920, 2400},
    .handLefts = {480, 2040},
};
// Semi-auto pick rows are keyed 351 to 358.
constexpr ChannelPickLayout kSemiAutoPick{
    .tag = "35", .titleText = " Semi Auto Calibration", .titleLeft = 540, .titleTop = 60, .titleWidth = 3135,
    .ruleX1 = 600, .ruleY = 480, .ruleX2 = 3600, .firstRow = 351, .rowTops = {720, 1200, 1680, 2160},
    .handLefts = {240, 1800},
};

struct ChannelBox {
    const char* name;
    const char* text;
    int width, height;
};

// The channel boxes in place of captions, channels 1 to 8.
constexpr std::array<ChannelBox, 8> kChannelBoxes{{
    {"Text9", "Ch1", 615, 405},  {"Text10", "Ch2", 615, 390}, {"Text11", "Ch3", 615, 390},
    {"Text12", "Ch4", 615, 510}, {"Text13", "Ch5", 615, 510}, {"Text14", "Ch6", 615, 510},
    {"Text15", "Ch7", 615, 510}, {"Text16", "Ch8", 735, 495},
}};

Page channelPickPage(const ChannelPickLayout& l)
{
    Page page{
        title(l.titleText, l.titleLeft, l.titleTop, l.titleWidth),
        rule(l.ruleX1, l.ruleY, l.ruleX2).named("Line2"),
    };
    // Channels 1 to 4 go in the left column and 5 to 8 in the right, at the same four Tops. For
    // example, c = 5 (Ch6) on the manual pick takes handLefts[1] = 2040, rowTops[1] = 1440 and row
    // key 211 + 5 = 216.
    for (int c = 0; c < 8; ++c) {
        const int hand = l.handLefts[size_t(c / 4)];
        const int top = l.rowTops[size_t(c % 4)];
        const ChannelBox& box = kChannelBoxes[size_t(c)];
        // The row has no width and no caption; the channel box placed beside it carries the
        // channel's text.
        page.push_back(row(l.firstRow + c, hand, top, 0, nullptr));
        // Each box sits 720 to the right of its row's Left, e.g. 2040 + 720 = 2760 for the right
        // column on the manual pick.
        page.push_back(textBox(box.name, hand + 720, top, box.width, box.height, box.text).pt(13.5));
    }
    page.push_back(key("cmdHomekey", 3960, 60));
    page.push_back(key("cmdDoorReject", 3960, 960));
    // The down key here is the page's own button, so its click is wired in the constructor rather
    // than by the shared keys.
    page.push_back(ownButton("Command1", 3960, 1920, "picDownKey", 975, 915));
    page.push_back(key("cntlEnter2", 3960, 2820));
    return page;
}

// The eight channel rows, none of them coloured.
ListActivation channelList(const ChannelPickLayout& l)
{
    // The last row is seven steps after the first: 211 + 7 = 218 on the manual pick, 351 + 7 = 358
    // on the semi-auto pick.
    return {.step = 1, .first = l.firstRow, .last = int16_t(l.firstRow + 7), .colourFirst = false};
}

} // namespace

ChannelPickPage::ChannelPickPage(const QString& name, const ChannelPickLayout& layout)
    : ListPageScreen(name, QString::fromLatin1(layout.tag), channelList(layout))
{
    buildPage(*this, channelPickPage(layout));
    // Command1 is not one of the shared keys, so the page connects its click here.
    onClick(QStringLiteral("Command1"), [this] { Command1_Click(); });
}

void ChannelPickPage::Command1_Click()
{
    StepRowCursor(false);
    // Only frmDisplaySetupPg1's drop menus are closed; every other screen's stay as they are.
    closeDropMenusOf(screenNamed(QStringLiteral("frmDisplaySetupPg1"))); // the language list, and no other
}

frmManCalDetailPg1::frmManCalDetailPg1() : ChannelPickPage(QStringLiteral("frmManCalDetailPg1"), kManualPick) {}

// The calibration table stores this one screen under both 34 and 35.
frmSemiCalDetailPg1::frmSemiCalDetailPg1() : ChannelPickPage(QStringLiteral("frmSemiCalDetailPg1"), kSemiAutoPick) {}
