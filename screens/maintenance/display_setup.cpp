#include "display_setup.h"

#include "drop_menus.h"
#include "list_pages.h"
#include "page_builder.h"
#include "setting_boxes.h"
#include "widgets.h"

using namespace builder;

namespace {

constexpr int16_t kDisplaySetupPage = 81;
constexpr int16_t kTrendGraphRow = 92;
constexpr int16_t kAutoReturnRow = 93;
constexpr int16_t kLanguageRow = 94;

// The auto return time: read into its box on every activation; on the number-entry screen
// with its unit.
constexpr SettingBox kAutoReturnBox[] = {{Setting::AutoReturnTime, "txtAutoRtnTm"}};
constexpr char kAutoReturnUnits[] = "min";

// The own Enter of screen 81; the language list opens and closes its rows only, its control
// stays shown.
constexpr EnterRule kDisplaySetupEnter[] = {
    {kTrendGraphRow, EnterDoes::ShowRow},
    {kAutoReturnRow, EnterDoes::EnterNumber, {kAutoReturnUnits}, positionOf(Setting::AutoReturnTime)},
    {kLanguageRow, EnterDoes::ToggleList, {"English", "Japanese"}, 0, {.control = ListControl::StaysShown}},
};
// The language list: closing leaves its control shown; the Back key closes it too, on any screen.
constexpr DropMenuPlace kDisplaySetupLists[] = {{.closing = ListControl::StaysShown, .closedByBack = true}};
constexpr ListPage kDisplaySetup{
    .activation =
        {.step = 1, .first = kTrendGraphRow, .last = kLanguageRow, .returnScreen = kDisplaySetupPage, .colourFirst = true},
    .enter = {.picksRow = true, .rules = kDisplaySetupEnter},
};

// Screen 92: no return screen, so intReturnScreen keeps the display setup page's number; on any
// row the own Enter shows the demonstration message and nothing else changes.
constexpr EnterRule kTrendGraphEnter[] = {
    {kAnyRow, EnterDoes::Message, {"The trend plot screen may be configured from this display"}},
};
constexpr ListPage kTrendGraph{
    .activation = {.step = 1, .first = 821, .last = 823, .colourFirst = true},
    .enter = {.picksRow = false, .rules = kTrendGraphEnter},
};

// A value or unit box of the display pages: 12 pt bold.
Ctl valueBox(const char* name, int left, int top, int width, const char* text)
{
    return textBox(name, left, top, width, 285, text).pt(12);
}

} // namespace

frmDisplaySetupPg1::frmDisplaySetupPg1()
    : ListPageScreen(QStringLiteral("frmDisplaySetupPg1"), QStringLiteral("81"), kDisplaySetup)
{
    // Value boxes stand in front of the captions, the unit box in front of the value, and the
    // language list in front of everything it covers.
    buildPage(*this, {
        title("Display setup", 720, 240, 2535).pt(18),
        rule(360, 720, 3480, 2).named("Line2"),
        row(kTrendGraphRow, 0, 960, 2775, "Trend graph"),
        row(kAutoReturnRow, 0, 1560, 2775, "Auto return time:"),
        row(kLanguageRow, 0, 2160, 2775, "Language:"),
        valueBox("txtAutoRtnTm", 2880, 1620, 615, ""),
        valueBox("Text1", 3420, 1620, 615, "min"),
        valueBox("Text2", 2220, 2220, 1275, "English"),
        key("cmdHomekey", 3960, 60),
        key("cmdDoorReject", 3960, 960),
        key("cmdDownArrow2", 3960, 1860),
        ownButton("Command1", 3960, 2760, "picEnterKey"),
        dropMenu("cntlDropMenu1", -1, 2100, 2520, 1455, 1095), // shown from the start, never hidden
    });
    giveDropMenus(*this, kDisplaySetupLists);
}

void frmDisplaySetupPg1::Form_Activate()
{
    ListPageScreen::Form_Activate();
    showSettings(*this, kAutoReturnBox);
}

frmDisplaySetUpPg2::frmDisplaySetUpPg2()
    : ListPageScreen(QStringLiteral("frmDisplaySetUpPg2"), QStringLiteral("82"), kTrendGraph)
{
    buildPage(*this, {
        title("Trend graph", 720, 180, 2535).pt(18),
        rule(360, 660, 3480, 2).named("Line2"),
        label("Label3", 180, 1740, 915, 315, "Scale").pt(12),
        row(821, 0, 900, 2115, "Sample interval"),
        row(822, 60, 2100, 1695, "Upper limit:"),
        row(823, 60, 2700, 1575, "Lower limit:"),
        valueBox("txtAutoRtnTm", 2820, 960, 615, " 30"),
        valueBox("Text1", 3420, 960, 615, "sec"),
        valueBox("Text2", 2640, 2160, 1095, " 25% O2"),
        valueBox("Text3", 2760, 2760, 915, " 0% O2"),
        key("cmdHomekey", 3960, 0),
        key("cmdDoorReject", 3960, 900),
        key("cmdDownArrow2", 3960, 1800),
        ownButton("Command1", 3960, 2700, "picEnterKey"),
    });
}
