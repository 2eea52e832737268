/*
 * Builds the two trend screens and the graph channel select page. Each trend screen lays out a row
 * of eleven coloured legend squares, adds its stored chart as "OLE1" once the page is built, and
 * sends a click on that chart to screen 12. On the main trend screen, a click on the bare
 * background also goes to screen 12. The select page lists rows 1200 to 1210, each coloured for
 * its channel, and its own down key steps the row cursor and closes the drop menus of two setup
 * screens.
 */
#include "trend_screens.h"

#include "drop_menus.h"
#include "list_pages.h"
#include "page_builder.h"
#include "screen.h"
#include "showing.h"
#include "trend_chart.h"
#include "widgets.h"

#include <QMouseEvent>

using namespace builder;

namespace {

// The own Enter explains the key on any row, with a closing line of its own.
constexpr EnterRule kGraphChannelsEnter[] = {
    {.row = kAnyRow,
     .does = EnterDoes::Message,
     .texts = {" The plot lines for individual detectors", "may be turned on and off with this key"},
     .closing = "This function is not available on this demo"},
};
// Activation walks positions 1200 to 1210 one at a time, the same keys the eleven channel rows
// use; Enter picks no row and only shows the message rule above.
constexpr ListPage kGraphChannels{
    .activation = {.step = 1, .first = 1200, .last = 1210, .colourFirst = false},
    .enter = {.picksRow = false, .rules = kGraphChannelsEnter},
};

struct LegendSquare {
    const char* caption;
    uint32_t back;
};

// The legend squares Label4 .. Label14, left to right, their captions black.
constexpr uint32_t kLegendCaption = 0x00000000;
// legend() indexes this table and kLegendNames with the same i, so both must keep eleven entries
// in the same left-to-right order.
constexpr LegendSquare kLegend[] = {
    {"1", 0x0000FFFF}, {"2", 0x0080C0FF}, {"3", 0x00FF80FF}, {"4", 0x00FF00FF},
    {"5", 0x00800080}, {"6", 0x00FFC0C0}, {"7", 0x00FF8080}, {"8", 0x0080FF80},
    {"a", 0x008080FF}, {"b", 0x000000FF}, {"c", 0x00000080},
};
constexpr const char* kLegendNames[] = {"Label4", "Label5", "Label6", "Label7", "Label8", "Label9",
                                        "Label10", "Label11", "Label12", "Label13", "Label14"};

// Each square is 180 units wide and placed 180 apart, so the squares abut; with firstLeft 1440,
// square "c" (i = 10) starts at 1440 + 1800 = 3240.
Page legend(int firstLeft)
{
    Page squares;
    for (size_t i = 0; i < std::size(kLegend); ++i)
        squares.push_back(label(kLegendNames[i], firstLeft + 180 * int(i), 180, 195, 195, kLegend[i].caption)
                              .centred().regular().colours(kLegendCaption, kLegend[i].back));
    return squares;
}

// Takes page by value and appends copies of more's entries after its own, so the legend squares
// come first in the joined page.
Page with(Page page, const Page& more)
{
    page.insert(page.end(), more.begin(), more.end());
    return page;
}

// The chart area stands in front of the labels it overlaps.
TrendChart* addChart(Screen& screen, trend::Chart chart, int left, int top, int width, int height)
{
    auto* area = new TrendChart(std::move(chart), &screen);
    area->setObjectName(QStringLiteral("OLE1"));
    // Position and size are given in the same units as the labels and converted by look::px, so
    // the chart lines up with them.
    area->setGeometry(look::px(left), look::px(top), look::px(width), look::px(height));
    screen.addControl(area);
    return area;
}

} // namespace

frmGraph_main::frmGraph_main() : Screen(QStringLiteral("frmGraph_main"), QStringLiteral("2"))
{
    buildPage(*this, with(legend(1440), Page{
        label("Label2", 300, 180, 615, 375, "25%").centred().pt(12),
        label("Label1", 300, 3300, 615, 375, "1%").centred().pt(12),
        label("Label3", 3660, 240, 1275, 315, "10 min/div").pt(12),
    }));
    // The chart is made in whenBuilt, after buildPage has placed the labels.
    whenBuilt([this] {
        addChart(*this, trend::chart1(), 0, 480, 4920, 3015)->onClick([this] { OLE1_Click(); });
    });
}

void frmGraph_main::Form_Click() { ShowScreen(12); }
void frmGraph_main::OLE1_Click() { ShowScreen(12); }

// childAt returns null only where no child widget lies under the point, so a click on the chart
// reaches its own handler instead of this one.
void frmGraph_main::mouseReleaseEvent(QMouseEvent* event)
{
    // Only a touch on the background itself; a touch on a label does nothing.
    if (event->button() == Qt::LeftButton && !childAt(event->position().toPoint()))
        Form_Click();
}

frmGraph_view2::frmGraph_view2() : Screen(QStringLiteral("frmGraph_view2"), QStringLiteral("3"))
{
    buildPage(*this, legend(1200));
    whenBuilt([this] {
        addChart(*this, trend::chart2(), 120, 480, 4695, 2955)->onClick([this] { OLE1_Click(); });
    });
}

void frmGraph_view2::OLE1_Click() { ShowScreen(12); }

frmGraphSelect_main::frmGraphSelect_main()
    : ListPageScreen(QStringLiteral("frmGraphSelect_main"), QStringLiteral("12"), kGraphChannels)
{
    // Shared styling for every channel row: the caption sits at 660 and is 315 high, in bold 12 pt
    // and the channel's colour.
    auto channel = [](int k, int hand, int top, int captionWidth, const char* caption, uint32_t colour) {
        return row(k, hand, top, captionWidth, caption).captionAt(660).captionHeight(315).pt(12).foreColour(colour)
            .boldFace();
    };
    buildPage(*this, {
        title("Graph channel select", 420, 60, 3255),
        rule(0, 540, 4020),
        channel(1200, 60, 840, 495, "Ch1", 0x0000FFFF),
        channel(1201, 60, 1320, 495, "Ch2", 0x0080C0FF),
        channel(1202, 60, 1800, 495, "Ch3", 0x00FFC0FF),
        channel(1203, 60, 2280, 495, "Ch4", 0x00FF00FF),
        channel(1204, 1200, 840, 495, "Ch5", 0x00800080),
        channel(1205, 1260, 1320, 495, "Ch6", 0x00FFC0C0),
        channel(1206, 1260, 1800, 495, "Ch7", 0x00FF8080),
        channel(1207, 1260, 2280, 495, "Ch8", 0x0080FF80),
        channel(1208, 2460, 840, 675, "avg-a", 0x008080FF),
        channel(1209, 2460, 1320, 675, "avg-b", 0x000000FF),
        channel(1210, 2520, 1800, 675, "avg-c", 0x00000080).diamondLower(60),
        key("cmdGraph", 3960, 60),
        key("cmdGraph_stack", 3960, 1020),
        ownButton("Command2", 3960, 1920, "picDownKey", 975, 855),
        ownButton("Command1", 3960, 2820, "picEnterKey", 975, 915),
        key("cmdDoorReject", 2940, 2820, 1095, 975),
    });
    // Command2_Click is static, so the handler captures nothing.
    onClick(QStringLiteral("Command2"), [] { Command2_Click(); });
}

// Own down: the walk without caption colours, then the display and calibration setup
// lists closed; blnMenuOpen keeps its value.
void frmGraphSelect_main::Command2_Click()
{
    StepRowCursor(false);
    closeDropMenusOf(screenNamed(QStringLiteral("frmDisplaySetupPg1")));
    closeDropMenusOf(screenNamed(QStringLiteral("frmCalSetupPg1")));
}
