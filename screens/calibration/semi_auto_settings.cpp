/*
 * Builds the semi-automatic settings check (screen 36) as a list page with a Start row and a
 * Cancel row, beside the zero gas, span gas and calibration time settings. Each activation first
 * activates the list, then writes the channel box and fills the three value boxes with the
 * settings as they stand at that moment.
 */
#include "semi_auto_settings.h"

#include "list_pages.h"
#include "page_builder.h"
#include "setting_boxes.h"
#include "walk_page.h"
#include "widgets.h"

#include <array>

using namespace builder;

namespace {

// The list's first and last rows are the 37 and 34 rows built below, Start Calibration and Cancel
// Calibration, which lie 3 apart.
constexpr ListActivation kSettingsList{.step = -3, .first = 37, .last = 34, .colourFirst = true};

// The settings read on every activation and the value boxes they go into.
constexpr SettingBox kSettingBoxes[] = {
    {Setting::ZeroGas, "Text1"},
    {Setting::SpanGas, "Text2"},
    {Setting::CalTime, "Text3"},
};

Ctl settingLabel(const char* name, int left, int top, int width, const char* text)
{
    return label(name, left, top, width, 375, text).pt(12);
}

// Right-aligned; its "Text1" caption is only a placeholder, since Text1 to Text3 are filled from
// kSettingBoxes on activation.
Ctl valueBox(const char* name, int left, int top, int width) { return textBox(name, left, top, width, 285, "Text1").right(); }

Ctl unitBox(const char* name, int left, int top, const char* text) { return textBox(name, left, top, 615, 285, text); }

} // namespace

frmSemiCalDetailPg2::frmSemiCalDetailPg2()
    : ListPageScreen(QStringLiteral("frmSemiCalDetailPg2"), QStringLiteral("36"), kSettingsList)
{
    buildPage(*this, {
        title("Semi Auto Calibration", 780, 120, 3615),
        rule(840, 480, 3720).named("Line2"),
        label("Label6", 240, 600, 2655, 375, "Check Settings").pt(12),
        settingLabel("Label3", 480, 960, 2655, "Zero Gas Conc:"),
        settingLabel("Label4", 480, 1320, 2055, "Span Gas Conc:"),
        settingLabel("Label5", 480, 1680, 2655, "Cal Time:"),
        row(37, 240, 2280, 2775, "Start Calibration"),
        boldRow(34, 240, 2760, "Cancel Calibration"),
        textBox("Text9", 60, 60, 735, 405).pt(13.5),
        valueBox("Text1", 2460, 1020, 495),
        unitBox("Text4", 3060, 1020, "%O2"),
        valueBox("Text2", 2460, 1380, 615),
        unitBox("Text5", 3060, 1380, "%O2"),
        valueBox("Text3", 1680, 1740, 675),
        unitBox("Text6", 2400, 1740, "min"),
        key("cmdHomekey", 3960, 60),
        key("cmdDoorReject", 3960, 960, 975, 1095),
        key("cmdDownArrow2", 3960, 1860),
        key("cmdEnter1", 3960, 2760),
    });
}

void frmSemiCalDetailPg2::Form_Activate()
{
    // The list is activated before the boxes are written, the reverse of WalkPage, which writes
    // Text9 first.
    ListPageScreen::Form_Activate();
    need<TextBox>(QStringLiteral("Text9"))->setText(channelBoxText());
    showSettings(*this, kSettingBoxes);
}
