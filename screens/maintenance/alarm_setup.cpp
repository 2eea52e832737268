/*
 * Builds the "Alarm setup" list page and three static set-point tables. The list page takes its
 * Enter behaviour from one rule per row, with the Except Alarm Channel row toggling a Yes/No drop
 * menu, and returns to screen 100. The three tables come from one shared description and differ
 * only in columns and heads; their activation only records screen 103 as the return screen.
 */
#include "alarm_setup.h"

#include "drop_menus.h"
#include "list_pages.h"
#include "module1.h"
#include "page_builder.h"
#include "static_tables.h"
#include "widgets.h"

using namespace builder;

namespace {

// ---- "Alarm setup" (103) ----

constexpr EnterRule kAlarmSetupEnter[] = {
    {312, EnterDoes::ShowRow},
    {313, EnterDoes::Nothing},
    {314, EnterDoes::ShowRow},
    {315, EnterDoes::ToggleList, {"Yes", "No"}, 0, {.index = 1}},
};
// The exception list, the one element 1 of its array.
constexpr DropMenuPlace kAlarmSetupLists[] = {{.firstIndex = 1, .lastIndex = 1}};
// Rows 312 to 315 in steps of 1, each matched by number with its Enter rule above.
constexpr ListPage kAlarmSetup{
    .activation = {.step = 1, .first = 312, .last = 315, .returnScreen = 100, .colourFirst = true},
    .enter = {.picksRow = true, .rules = kAlarmSetupEnter},
};

// ---- the set-point tables (314, 315, 316) ----

constexpr Qt::Alignment Centre = Qt::AlignHCenter;

// Each label's top matches one of the table's cell tops, 1620 to 2520 in steps of 300, so HH to LL
// name the four rows.
constexpr TableLabel kSetPointRowLabels[] = {
    {0, 480, 1620, 615, 255, "HH", Centre},
    {1, 480, 1920, 495, 255, "H", Centre},
    {2, 480, 2220, 435, 255, "L", Centre},
    {3, 600, 2520, 315, 255, "LL", Centre},
};

// Both channel tables use these four columns; only their heads differ.
constexpr TableColumn kSetPointChannelColumns[] = {
    {830, 1140, 555, 255, {6, 7, 14, 15}, 1200, 1200},
    {831, 1800, 555, 315, {8, 9, 16, 17}, 1920, 1920},
    {832, 2520, 495, 315, {10, 11, 18, 19}, 2640, 2700},
    {833, 3180, 555, 315, {12, 13, 20, 21}, 3300, 3300},
};

// Only the average table uses these three columns.
constexpr TableColumn kSetPointAverageColumns[] = {
    {830, 1260, 675, 255, {6, 7, 14, 15}, 1500, 1500},
    {831, 2100, 675, 315, {8, 9, 16, 17}, 2280, 2280},
    {832, 2940, 675, 315, {10, 11, 18, 19}, 3060, 3060},
};

// Every table shares the title, arrow, row labels and cell rows; only the columns and the heads
// come from the caller.
StaticTable setPointTable(std::span<const TableColumn> columns, std::span<const char* const> heads)
{
    return {.title = "Set Points", .titleLeft = 1320, .titleWidth = 1455, .upArrowTop = 780,
            .rowLabels = kSetPointRowLabels, .headTop = 1080, .columns = columns, .heads = heads,
            .cellTops = {1620, 1920, 2220, 2520}, .cellTexts = {"10", "7", "2", "1"}};
}

// The set-point tables are left only by Home and Back; Back shows "Alarm setup".
void activateSetPointTable() { shared().intReturnScreen = 103; }

} // namespace

frmAlarmSetupPg1::frmAlarmSetupPg1()
    : ListPageScreen(QStringLiteral("frmAlarmSetupPg1"), QStringLiteral("103"), kAlarmSetup)
{
    // Each hand stands 720 and each diamond 480 left of its caption.
    buildPage(*this, {
        title("Alarm setup", 1080, 60, 1815),
        rule(120, 480, 3720),
        row(312, 60, 780, 1335, "Hysteresis"),
        row(313, 60, 1260, 1755, "Contact delay"),
        row(314, 120, 1740, 1455, "Set Point"),
        row(315, 120, 2220, 2355, "Except Alarm Channel").boldFace().pt(9.75),
        label("Label2", 1, 2220, 840, 735, 315, "2 sec").pt(9.75),
        label("Label2", 0, 3240, 2220, 495, 315, "No").pt(9.75),
        key("cmdHomekey", 3960, 0),
        key("cmdDoorReject", 3960, 960),
        key("cmdDownArrow2", 3960, 1800),
        ownButton("Command1", 3960, 2760, "picEnterKey"),
        dropMenu("cntlDropMenu1", 1, 3180, 2460, 615, 735).hidden(),
    });
    // Runs after buildPage, which creates cntlDropMenu1, element 1 of the array that
    // kAlarmSetupLists names.
    giveDropMenus(*this, kAlarmSetupLists);
}

// Screen 314 carries the Tag "315", as the second set-point table does.
frmAlarmSetupPg2::frmAlarmSetupPg2()
    : Screen(QStringLiteral("frmAlarmSetupPg2"), QStringLiteral("315"))
{
    buildPage(*this, staticTablePage(setPointTable(kSetPointChannelColumns, kFirstChannelHeads)));
}

void frmAlarmSetupPg2::Form_Activate() { activateSetPointTable(); }

frmAlarmSetupPg3::frmAlarmSetupPg3()
    : Screen(QStringLiteral("frmAlarmSetupPg3"), QStringLiteral("315"))
{
    // The same columns as screen 314's table, with the later channels' heads.
    buildPage(*this, staticTablePage(setPointTable(kSetPointChannelColumns, kLaterChannelHeads)));
}

void frmAlarmSetupPg3::Form_Activate() { activateSetPointTable(); }

frmAlarmSetupPg4::frmAlarmSetupPg4()
    : Screen(QStringLiteral("frmAlarmSetupPg4"), QStringLiteral("316"))
{
    // Tag 316, unlike the two channel tables, which share 315.
    buildPage(*this, staticTablePage(setPointTable(kSetPointAverageColumns, kAverageHeads)));
}

void frmAlarmSetupPg4::Form_Activate() { activateSetPointTable(); }
