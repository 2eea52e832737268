/*
 * Builds three check pages: "Blow Back" (60), "mA output loop check" (85) and "Contact check"
 * (86). Each has a ListPage with picksRow false and a single kAnyRow rule that shows the page's
 * message, so Enter never depends on the row. The constructors build fixed layouts, and the two
 * output check pages share the checkRow caption style.
 */
#include "check_pages.h"

#include "list_pages.h"
#include "page_builder.h"

#include <cstdint>
#include <optional>

using namespace builder;

namespace {

// Each check page's own Enter answers on any row with the page's demonstration message.
constexpr EnterRule kBlowBackEnter[] = {
    {kAnyRow, EnterDoes::Message, {" The blow back procedure can be activated from this screen"}},
};
constexpr EnterRule kOutputCheckEnter[] = {
    {kAnyRow, EnterDoes::Message, {"The analog outputs may be tested from this display"}},
};
// This message has two strings, one for each line.
constexpr EnterRule kContactCheckEnter[] = {
    {kAnyRow, EnterDoes::Message, {"The different alarm and calibration relays", "can be turned on and off from this page"}},
};
// Unlike the other two check pages, this one sets no returnScreen.
constexpr ListPage kBlowBack{
    .activation = {.step = 1, .first = 61, .last = 62, .colourFirst = true},
    .enter = {.picksRow = false, .rules = kBlowBackEnter},
};
// Eleven rows: 830 to 837 are Ch1 to Ch8 and 838 to 840 are avg-a to avg-c.
constexpr ListPage kOutputCheck{
    .activation = {.step = 1, .first = 830, .last = 840, .returnScreen = 80, .colourFirst = true},
    .enter = {.picksRow = false, .rules = kOutputCheckEnter},
};
// Four rows, 830 to 833. They reuse the key numbers of the loop check page, because the range
// belongs to each page.
constexpr ListPage kContactCheck{
    .activation = {.step = 1, .first = 830, .last = 833, .returnScreen = 80, .colourFirst = true},
    .enter = {.picksRow = false, .rules = kContactCheckEnter},
};

// A caption of the output check pages: 12 point bold, standing 60 below its hand.
Ctl checkRow(int k, int x, int y, int captionDx, int captionWidth, const char* caption)
{
    // captionDx sets the caption's horizontal place: 720 on the loop check rows, and 780 or 720 on
    // the contact rows.
    return row(k, x, y, captionWidth, caption).pt(12).boldFace().captionAt(captionDx, 60);
}

} // namespace

// The Down key and the own Enter button get explicit sizes (1035 by 915 and 975 by 915), and all
// four keys sit 60 lower than on the other check pages.
frmBlowbk_main::frmBlowbk_main()
    : ListPageScreen(QStringLiteral("frmBlowbk_main"), QStringLiteral("60"), kBlowBack)
{
    buildPage(*this, {
        title("Blow Back", 1020, 60, 2175).pt(18),
        rule(420, 540, 3840).named("Line2"),
        row(61, 240, 960, 2775, "Start Blow Back"),
        row(62, 240, 1560, 2775, "Cancel Blow Back"),
        key("cmdHomekey", 3960, 60),
        key("cmdDoorReject", 3960, 960),
        key("cmdDownArrow2", 3960, 1860, 1035, 915),
        ownButton("Command1", 3960, 2760, "picEnterKey", 975, 915),
    });
}

// Rows 830 to 837 stand at Left 120 with Tops rising by 360 from 600. Rows 838 to 840 restart at
// 600 at Left 1740.
frmAOChkPg1::frmAOChkPg1() : ListPageScreen(QStringLiteral("frmAOChkPg1"), QStringLiteral("85"), kOutputCheck)
{
    // Channels down the left column, averages down the right one.
    buildPage(*this, {
        title("mA output loop check", 420, 120, 3315),
        rule(60, 480, 3840).named("Line2"),
        checkRow(830, 120, 600, 720, 555, "Ch1"),
        checkRow(831, 120, 960, 720, 555, "Ch2"),
        checkRow(832, 120, 1320, 720, 495, "Ch3").diamondLower(60),
        checkRow(833, 120, 1680, 720, 555, "Ch4").diamondLower(60),
        checkRow(834, 120, 2040, 720, 615, "Ch5").diamondLower(60),
        checkRow(835, 120, 2400, 720, 615, "Ch6").diamondLower(60),
        checkRow(836, 120, 2760, 720, 615, "Ch7").diamondLower(60).captionHeight(315),
        checkRow(837, 120, 3120, 720, 615, "Ch8").diamondLower(60),
        checkRow(838, 1740, 600, 720, 735, "avg-a").diamondLower(60).captionHeight(375),
        checkRow(839, 1740, 960, 720, 735, "avg-b").diamondLower(60),
        checkRow(840, 1740, 1320, 720, 795, "avg-c").diamondLower(60).captionAt(720, 0).captionHeight(375),
        key("cmdHomekey", 3960, 0),
        key("cmdDoorReject", 3960, 900),
        key("cmdDownArrow2", 3960, 1800),
        ownButton("Command1", 3960, 2760, "picEnterKey"),
    });
}

// The caption widths (1755 to 3075) follow the lengths of the long captions.
frmDOChkPg1::frmDOChkPg1() : ListPageScreen(QStringLiteral("frmDOChkPg1"), QStringLiteral("86"), kContactCheck)
{
    buildPage(*this, {
        title("Contact check", 720, 120, 2535),
        rule(60, 480, 3780).named("Line2"),
        checkRow(830, 60, 1020, 780, 2955, "Output contact check"),
        checkRow(831, 60, 1500, 720, 3075, "Output contact control"),
        checkRow(832, 60, 1980, 780, 2895, "Solenoid valve contact").diamondLower(60),
        checkRow(833, 60, 2460, 780, 1755, "Input Contact"),
        key("cmdHomekey", 3960, 0),
        key("cmdDoorReject", 3960, 900),
        key("cmdDownArrow2", 3960, 1800),
        ownButton("Command1", 3960, 2760, "picEnterKey"),
    });
}
