/*
 * Builds the Indication check setup (83) and Blow back setup (84) pages from one shared row table.
 * timingPage lays out the title, six bold rows keyed 830 to 835, their value boxes and the keys;
 * only the title text and its position differ between the two pages. Both pages share one
 * activation over those rows, with 80 as the return screen, and their Enter rules differ only in
 * the message.
 */
#include "timing_pages.h"

#include "list_pages.h"
#include "page_builder.h"

using namespace builder;

namespace {

// One row of the shared layout: caption, the hand at Left 0, the diamond at Left 240, and the
// row's fixed value box.
struct TimingRow {
    int key;
    const char* caption;
    // captionTop, like diamondTop, is an absolute Top; timingPage turns both into offsets from
    // handTop.
    int captionLeft, captionTop, captionWidth;
    double captionPoints;
    int handTop, diamondTop;
    // Mode and Hold time share the box name txtCalHoldTime and are told apart by index 1 and 0;
    // the other rows pass -1.
    const char* box;
    int boxIndex;
    int boxLeft, boxTop, boxWidth;
    const char* value;
};

constexpr TimingRow kTimingRows[] = {
    {.key = 830, .caption = "Mode:", .captionLeft = 780, .captionTop = 780, .captionWidth = 1335,
     .captionPoints = 12, .handTop = 720, .diamondTop = 720, .box = "txtCalHoldTime", .boxIndex = 1,
     .boxLeft = 2340, .boxTop = 840, .boxWidth = 1155, .value = "Auto"},
    {.key = 831, .caption = "Hold time:", .captionLeft = 720, .captionTop = 1260, .captionWidth = 1335,
     .captionPoints = 12, .handTop = 1200, .diamondTop = 1200, .box = "txtCalHoldTime", .boxIndex = 0,
     .boxLeft = 2280, .boxTop = 1320, .boxWidth = 1155, .value = "3min 0sec"},
    {.key = 832, .caption = "Blow back time:", .captionLeft = 780, .captionTop = 1740, .captionWidth = 2175,
     .captionPoints = 9.75, .handTop = 1680, .diamondTop = 1740, .box = "txtCaltime", .boxIndex = -1,
     .boxLeft = 2760, .boxTop = 1800, .boxWidth = 1155, .value = "3min 0sec"},
    {.key = 833, .caption = "Interval:", .captionLeft = 780, .captionTop = 2220, .captionWidth = 1095,
     .captionPoints = 12, .handTop = 2160, .diamondTop = 2220, .box = "txtCalIntvl", .boxIndex = -1,
     .boxLeft = 2280, .boxTop = 2220, .boxWidth = 975, .value = "30d 00h"},
    {.key = 834, .caption = "Start date:", .captionLeft = 780, .captionTop = 2700, .captionWidth = 1335,
     .captionPoints = 12, .handTop = 2640, .diamondTop = 2700, .box = "txtCalStrtDt", .boxIndex = -1,
     .boxLeft = 2220, .boxTop = 2760, .boxWidth = 1095, .value = "02 / 12/24"},
    {.key = 835, .caption = "Start time:", .captionLeft = 780, .captionTop = 3180, .captionWidth = 1395,
     .captionPoints = 12, .handTop = 3120, .diamondTop = 3180, .box = "txtCalStrtTm", .boxIndex = -1,
     .boxLeft = 2340, .boxTop = 3240, .boxWidth = 975, .value = "00.004"},
};

// What tells the two pages apart.
struct TimingPage {
    const char* title;
    int titleLeft, titleWidth;
};

constexpr TimingPage kIndicationTiming{"Indication check setup", 420, 3255};
constexpr TimingPage kBlowBackTiming{"Blow back setup", 720, 2535};

// On any row the own Enter shows the page's demonstration message; nothing else changes.
constexpr EnterRule kIndicationTimingEnter[] = {
    {kAnyRow, EnterDoes::Message, {"Indication timing data is user configurable"}},
};
constexpr EnterRule kBlowBackTimingEnter[] = {
    {kAnyRow, EnterDoes::Message, {"Blow back timing data is user configurable"}},
};
// first and last bracket the six row keys of kTimingRows, which are one apart, so adding a row
// there means raising last with it.
constexpr ListActivation kTimingList{.step = 1, .first = 830, .last = 835, .returnScreen = 80, .colourFirst = true};
constexpr ListPage kIndicationTimingPage{.activation = kTimingList,
                                         .enter = {.picksRow = false, .rules = kIndicationTimingEnter}};
constexpr ListPage kBlowBackTimingPage{.activation = kTimingList,
                                       .enter = {.picksRow = false, .rules = kBlowBackTimingEnter}};

Page timingPage(const TimingPage& twin)
{
    // The title at Top 120 and the rule at Top 480 are common to both pages.
    Page page{
        title(twin.title, twin.titleLeft, 120, twin.titleWidth),
        rule(60, 480, 3840).named("Line2"),
    };
    for (const TimingRow& r : kTimingRows) {
        // For Blow back time, Tops of 1680, 1740 and 1740 give captionAt an offset of 60 and
        // diamondLower 60. For Mode, Tops of 720, 780 and 720 give 60 and 0.
        page.push_back(row(r.key, 0, r.handTop, r.captionWidth, r.caption)
                           .pt(r.captionPoints)
                           .captionAt(r.captionLeft, r.captionTop - r.handTop)
                           .diamondLower(r.diamondTop - r.handTop)
                           .boldFace());
    }
    // The value boxes stand in front of the captions: "Blow back time:" reaches under its box.
    for (const TimingRow& r : kTimingRows)
        page.push_back(textBox(r.box, r.boxIndex, r.boxLeft, r.boxTop, r.boxWidth, 315, r.value));
    // The keys come last, after every value box. Command1 is the page's own Enter, drawn with
    // picEnterKey, in place of the cmdEnter1 key the menus use.
    page.insert(page.end(), {
        key("cmdHomekey", 3960, 0),
        key("cmdDoorReject", 3960, 900),
        key("cmdDownArrow2", 3960, 1800),
        ownButton("Command1", 3960, 2760, "picEnterKey"),
    });
    return page;
}

} // namespace

frmIndChkSetupPg1::frmIndChkSetupPg1()
    : ListPageScreen(QStringLiteral("frmIndChkSetupPg1"), QStringLiteral("83"), kIndicationTimingPage)
{
    // The whole page comes from kIndicationTiming and kTimingRows; the screen adds nothing after
    // buildPage.
    buildPage(*this, timingPage(kIndicationTiming));
}

frmBlowBackSetupPg1::frmBlowBackSetupPg1()
    : ListPageScreen(QStringLiteral("frmBlowBackSetupPg1"), QStringLiteral("84"), kBlowBackTimingPage)
{
    buildPage(*this, timingPage(kBlowBackTiming));
}
