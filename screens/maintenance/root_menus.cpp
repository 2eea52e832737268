/*
 * Builds the four navigation menus as list pages. Each constructor passes a ListActivation to
 * ListPageScreen, then lays out a title, a rule, the numbered rows and the four side keys with
 * buildPage. The first and last values of each activation bracket the row keys that page declares,
 * and the step is the gap between them, so the activation and the rows must be changed together.
 * None of the four menus sets a return screen.
 */
#include "root_menus.h"

#include "list_pages.h"
#include "page_builder.h"

#include <optional>

using namespace builder;

namespace {

// The text colour of the "Execution " group head only; the "Setup " head keeps the default colour.
constexpr uint32_t LightGrey = 0x00E0E0E0;

// The menus' activations: step, first row, last row, return screen, first caption orange.
constexpr ListActivation kMaintenanceMenu{.step = 20, .first = 20, .last = 100, .colourFirst = true};
// Rows 81 to 87, one apart, match the seven rows of the Maintenance menu.
constexpr ListActivation kExecutionMenu{.step = 1, .first = 81, .last = 87, .colourFirst = true};
constexpr ListActivation kCommissioningMenu{.step = 1, .first = 101, .last = 105, .colourFirst = true};
// The Basic Setup page is screen 101, but its two rows are keyed 302 and 303, so this range does
// not follow the screen number.
constexpr ListActivation kBasicSetupMenu{.step = 1, .first = 302, .last = 303, .colourFirst = true};

} // namespace

// The rows keyed 20, 40, 60, 80 and 100 fit the activation's step of 20: from 20, four steps reach
// 100.
frmMaint_main::frmMaint_main()
    : ListPageScreen(QStringLiteral("frmMaint_main"), QStringLiteral("11"), kMaintenanceMenu)
{
    // The group heads stand behind the hands they touch, "Setup " in front of the caption above it.
    buildPage(*this, {
        title("Execution / Setup", 660, 60, 2955, 375).named("Label8"),
        rule(60, 480, 3840).named("Line2"),
        label("Label6", 180, 540, 1755, 495, "Execution ").pt(12).foreColour(LightGrey),
        row(20, 120, 840, 1935, "Calibration"),
        row(40, 120, 1320, 2415, "Indication Check"),
        row(60, 120, 1800, 1935, "Blow Back"),
        label("Label7", 180, 2220, 1755, 495, "Setup ").pt(12),
        row(80, 120, 2580, 1935, "Maintenance"),
        row(100, 120, 3060, 1935, "Commissioning"),
        key("cmdHomekey", 3960, 60),
        key("cmdDoorReject", 3960, 960),
        key("cmdDownArrow2", 3960, 1920),
        key("cmdEnter1", 3960, 2820),
    });
}

frmExec_main::frmExec_main() : ListPageScreen(QStringLiteral("frmExec_main"), QStringLiteral("80"), kExecutionMenu)
{
    buildPage(*this, {
        title("Maintenance", 780, 0, 2655).pt(18),
        rule(60, 480, 3840),
        row(81, 120, 600, 2775, "Display setup"),
        row(82, 120, 1020, 2775, "Calibration setup"),
        row(83, 120, 1440, 3015, "Indication check setup"),
        row(84, 120, 1860, 2775, "Blow Back setup"),
        row(85, 120, 2280, 2775, "mA output loop check"),
        row(86, 120, 2700, 2775, "Contact check"),
        row(87, 120, 3120, 2775, "Channel card power"),
        key("cmdHomekey", 3960, 60),
        key("cmdDoorReject", 3960, 960),
        key("cmdDownArrow2", 3960, 1920),
        key("cmdEnter1", 3960, 2820),
    });
}

frmComm_main::frmComm_main()
    : ListPageScreen(QStringLiteral("frmComm_main"), QStringLiteral("100"), kCommissioningMenu)
{
    // The rows here stand 480 twips apart, from 720 to 2640; on the Maintenance menu they stand
    // 420 apart.
    buildPage(*this, {
        title("Commissioning", 600, 60, 2775).pt(18),
        rule(180, 540, 3840),
        row(101, 120, 720, 2775, "Basic Setup"),
        row(102, 120, 1200, 2775, "mA Output Setup"),
        row(103, 120, 1680, 2775, "Alarm setup"),
        row(104, 120, 2160, 2775, "Contact setup"),
        row(105, 120, 2640, 2775, "Others"),
        key("cmdHomekey", 3960, 60),
        key("cmdDoorReject", 3960, 960),
        key("cmdDownArrow2", 3960, 1860),
        key("cmdEnter1", 3960, 2760),
    });
}

frmBasicSetUpPg1::frmBasicSetUpPg1()
    : ListPageScreen(QStringLiteral("frmBasicSetUpPg1"), QStringLiteral("101"), kBasicSetupMenu)
{
    // Both rows start at Left 0 with 9.75 pt bold captions. The Text1 box shares row 303's Top of
    // 1560, so its fixed value stands beside that caption.
    buildPage(*this, {
        title("Basic Setup", 1080, 120, 2115),
        rule(60, 540, 3720),
        row(302, 0, 960, 2775, "Detector").pt(9.75).boldFace(),
        row(303, 0, 1560, 3135, "Select measurement gas:").pt(9.75).boldFace(),
        textBox("Text1", 3360, 1560, 435, 375, "Wet"),
        key("cmdHomekey", 3960, 0),
        key("cmdDoorReject", 3960, 900),
        key("cmdDownArrow2", 3960, 1860),
        key("cmdEnter1", 3960, 2760),
    });
}
