#include "timing_pages.h"

#include "list_pages.h"
#include "page_builder.h"

namespace {

// One row of the shared layout: caption, the hand at Left 0, the diamond at Left 240, and the
// row's fixed value box.
struct TimingRow {
    int key;
    const char* caption;
    int captionLeft, captionTop, captionWidth;
    double captionPoints;
    int handTop, diamondTop;
    const char* box;
    int boxIndex;
    int boxLeft, boxTop, boxWidth;
    const char* value;
};

constexpr TimingRow kTimingRows[] = {
    {830, "Mode:", 780, 780, 1335, 12, 720, 720, "txtCalHoldTime", 1, 2340, 840, 1155, "Auto"},
    {831, "Hold time:", 720, 1260, 1335, 12, 1200, 1200, "txtCalHoldTime", 0, 2280, 1320, 1155, "3min 0sec"},
    {832, "Blow back time:", 780, 1740, 2175, 9.75, 1680, 1740, "txtCaltime", -1, 2760, 1800, 1155, "3min 0sec"},
    {833, "Interval:", 780, 2220, 1095, 12, 2160, 2220, "txtCalIntvl", -1, 2280, 2220, 975, "30d 00h"},
    {834, "Start date:", 780, 2700, 1335, 12, 2640, 2700, "txtCalStrtDt", -1, 2220, 2760, 1095, "02 / 12/24"},
    {835, "Start time:", 780, 3180, 1395, 12, 3120, 3180, "txtCalStrtTm", -1, 2340, 3240, 975, "00.004"},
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
constexpr ListActivation kTimingList{.step = 1, .first = 830, .last = 835, .returnScreen = 80, .colourFirst = true};
constexpr ListPage kIndicationTimingPage{.activation = kTimingList,
                                         .enter = {.picksRow = false, .rules = kIndicationTimingEnter}};
constexpr ListPage kBlowBackTimingPage{.activation = kTimingList,
                                       .enter = {.picksRow = false, .rules = kBlowBackTimingEnter}};

Page timingPage(const TimingPage& twin)
{
    Page page{
        title(twin.title, twin.titleLeft, 120, twin.titleWidth),
        rule(60, 480, 3840).named("Line2"),
    };
    for (const TimingRow& r : kTimingRows) {
        page.push_back(row(r.key, 0, r.handTop, r.captionWidth, r.caption)
                           .pt(r.captionPoints)
                           .captionAt(r.captionLeft, r.captionTop - r.handTop)
                           .diamondLower(r.diamondTop - r.handTop)
                           .boldFace());
    }
    // The value boxes stand in front of the captions: "Blow back time:" reaches under its box.
    for (const TimingRow& r : kTimingRows)
        page.push_back(textBox(r.box, r.boxIndex, r.boxLeft, r.boxTop, r.boxWidth, 315, r.value));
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
    : Screen(QStringLiteral("frmIndChkSetupPg1"), QStringLiteral("83"), 4980, 3735)
{
    buildPage(*this, timingPage(kIndicationTiming));
    onClick(QStringLiteral("Command1"), [this] { Command1_Click(); });
}

void frmIndChkSetupPg1::Form_Activate() { ActivateListPage(kIndicationTimingPage.activation); }

void frmIndChkSetupPg1::Command1_Click() { runOwnEnter(*this, kIndicationTimingPage.enter); }

frmBlowBackSetupPg1::frmBlowBackSetupPg1()
    : Screen(QStringLiteral("frmBlowBackSetupPg1"), QStringLiteral("84"), 4980, 3735)
{
    buildPage(*this, timingPage(kBlowBackTiming));
    onClick(QStringLiteral("Command1"), [this] { Command1_Click(); });
}

void frmBlowBackSetupPg1::Form_Activate() { ActivateListPage(kBlowBackTimingPage.activation); }

void frmBlowBackSetupPg1::Command1_Click() { runOwnEnter(*this, kBlowBackTimingPage.enter); }
