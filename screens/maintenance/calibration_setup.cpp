#include "calibration_setup.h"

#include "drop_menus.h"
#include "list_pages.h"
#include "module1.h"
#include "page_builder.h"
#include "setting_boxes.h"
#include "showing.h"
#include "widgets.h"

#include <array>

using namespace builder;

namespace {

constexpr int16_t kSetupPage = 82;

// The rows of these pages: 12 pt bold captions.
Ctl setupRow(int k, int x, int y, int captionWidth, const char* caption)
{
    return row(k, x, y, captionWidth, caption).pt(12).boldFace();
}

// A value or unit box of the calibration setup page.
Ctl valueBox(const char* name, int left, int top, int width, const char* text)
{
    return textBox(name, left, top, width, 285, text);
}

constexpr int16_t kTimingRow = 911;

// The own Enter of screen 82: two rows open an option list, and opening one hides the page's
// other list; two rows are edited on the number-entry screen, shown under the row key; the
// timing row leads to screen 91.
constexpr EnterRule kSetupEnter[] = {
    {907, EnterDoes::ToggleList, {"Manual", "Semi-Auto", "Auto"}, 0,
     {.name = "cntlDropMenu1", .hidesOnOpen = "cntlDropMenu2"}},
    {908, EnterDoes::ToggleList, {"Both", "Span", "Zero"}, 0,
     {.name = "cntlDropMenu2", .hidesOnOpen = "cntlDropMenu1"}},
    {909, EnterDoes::EnterNumber, {"% O2"}, positionOf(Setting::ZeroGas)},
    {910, EnterDoes::EnterNumber, {"% O2"}, positionOf(Setting::SpanGas)},
    {kTimingRow, EnterDoes::ShowScreen, {}, 91},
};
// The mode list, then the points list.
constexpr DropMenuPlace kSetupLists[] = {{.control = "cntlDropMenu1"}, {.control = "cntlDropMenu2"}};
constexpr ListPage kSetup{
    .activation = {.step = 1, .first = 907, .last = kTimingRow, .returnScreen = kSetupPage, .colourFirst = true},
    .enter = {.picksRow = true, .rules = kSetupEnter},
};

// Screen 91: on any row the own Enter shows the demonstration message; nothing else changes.
constexpr EnterRule kTimingEnter[] = {
    {kAnyRow, EnterDoes::Message, {"Calibration timing data is user configurable"}},
};
constexpr ListPage kTiming{
    .activation = {.step = 1, .first = 912, .last = 916, .returnScreen = kSetupPage, .colourFirst = true},
    .enter = {.picksRow = false, .rules = kTimingEnter},
};

// The settings read on every activation of screen 82 and the boxes they go into.
constexpr SettingBox kSettingBoxes[] = {
    {Setting::ZeroGas, "txtZeroGasVal"},
    {Setting::SpanGas, "txtSpanGasVal"},
};

} // namespace

frmCalSetupPg1::frmCalSetupPg1() : ListPageScreen(QStringLiteral("frmCalSetupPg1"), QStringLiteral("82"), kSetup)
{
    // Value boxes stand in front of the captions, unit boxes in front of the values, and the
    // lists, when shown, in front of everything they cover.
    buildPage(*this, {
        title("Calibration Setup", 840, 60, 2535),
        rule(120, 480, 3840).named("Line2"),
        setupRow(907, 0, 600, 1095, "Mode:"),
        setupRow(908, 0, 1080, 1035, "Points:").captionAt(780, 60).diamondLower(60),
        setupRow(909, 0, 1680, 2055, "Zero gas conc:").captionAt(780).diamondLower(60),
        setupRow(910, 60, 2220, 2055, "Span gas conc:"),
        setupRow(911, 60, 2760, 1035, "Timing").captionAt(780).diamondLower(60),
        valueBox("Text1", 1500, 660, 735, " Auto"),
        valueBox("Text2", 1680, 1200, 735, " Both"),
        valueBox("txtZeroGasVal", 2700, 1740, 795, "1"),
        valueBox("Text3", 3240, 1740, 735, " % O2"),
        valueBox("txtSpanGasVal", 2700, 2280, 735, " 21"),
        valueBox("Text4", 3240, 2280, 795, " % O2"),
        key("cmdHomekey", 3960, 0),
        key("cmdDoorReject", 3960, 900),
        key("cmdDownArrow2", 3960, 1800),
        ownButton("Command1", 3960, 2760, "picEnterKey"),
        dropMenu("cntlDropMenu1", -1, 1680, 900, 1275, 1275).hidden(),
        dropMenu("cntlDropMenu2", -1, 1560, 1440, 1455, 1335).hidden(),
    });
    giveDropMenus(*this, kSetupLists);
}

void frmCalSetupPg1::Form_Activate()
{
    ListPageScreen::Form_Activate();
    showSettings(*this, kSettingBoxes);
}

frmCalSetupPg2::frmCalSetupPg2() : ListPageScreen(QStringLiteral("frmCalSetupPg2"), QStringLiteral("91"), kTiming)
{
    auto timingBox = [](const char* name, int left, int top, int width, const char* text) {
        return textBox(name, left, top, width, 315, text);
    };
    buildPage(*this, {
        title("Calibration timing", 840, 60, 2535),
        rule(300, 480, 3780).named("Line2"),
        setupRow(912, 0, 900, 1335, "Hold Time:").captionAt(720, 60),
        setupRow(913, 0, 1380, 1155, "Cal time:").captionAt(780, 60).diamondLower(60),
        setupRow(914, 0, 1860, 1095, "Interval:").captionAt(780, 60).diamondLower(60),
        setupRow(915, 60, 2400, 1335, "Start date:").captionAt(780, 60).diamondLower(60),
        setupRow(916, 60, 2940, 1395, "Start time:").captionAt(780, 60).diamondLower(60),
        timingBox("txtCalHoldTime", 2280, 1020, 1155, "3min 0sec"),
        timingBox("txtCaltime", 2280, 1500, 1155, "3min 0sec"),
        timingBox("txtCalIntvl", 2280, 1920, 975, "30d 00h"),
        timingBox("txtCalStrtDt", 2340, 2520, 1095, "02 / 12/24"),
        timingBox("txtCalStrtTm", 2340, 3060, 975, "00.004"),
        key("cmdHomekey", 3960, 0),
        key("cmdDoorReject", 3960, 900),
        key("cmdDownArrow2", 3960, 1800),
        ownButton("Command1", 3960, 2760, "picEnterKey"),
    });
}
