#include "channel_options.h"

#include "list_pages.h"
#include "module1.h"
#include "page_builder.h"
#include "widgets.h"

#include <array>
#include <cstdint>

namespace {

// One channel row: caption, value box (named apart from the row key) and the row's own list.
struct ChannelRow {
    int key;
    const char* caption;
    int top, captionWidth, captionHeight;
    const char* box;
    int boxIndex;
    int boxTop, boxWidth;
    bool wideBoxLeft; // the box stands at the page's wider Left
    const char* cardPowerText;
    const char* detectorText;
    int listLeft, listTop;
};

constexpr ChannelRow kChannelRows[] = {
    {870, "Ch 1", 600, 615, 315, "Text1", 0, 660, 915, false, " Enabled", " KL48T", 2400, 660},
    {871, "Ch 2", 960, 675, 315, "Text2", -1, 1020, 915, false, " Enabled", " PX61", 2340, 1020},
    {872, "Ch 3", 1320, 675, 315, "Text1", 1, 1380, 975, false, " Enabled", " PX61", 2340, 1380},
    {873, "Ch 4", 1680, 615, 315, "Text1", 2, 1680, 915, true, " Enabled", "KL48T", 2340, 1680},
    {874, "Ch 5", 2040, 615, 315, "Text1", 3, 2040, 915, true, " Enabled", "PX61", 2340, 2040},
    {875, "Ch 6", 2400, 615, 255, "Text1", 4, 2400, 915, false, " Enabled", " KL48T", 2340, 2400},
    {876, "Ch 7", 2760, 615, 315, "Text1", 5, 2760, 915, false, " Enabled", " KL48T", 2340, 2820},
    {877, "Ch 8", 3120, 615, 315, "Text1", 6, 3120, 915, true, " Enabled", "PX61", 2280, 2580},
};

constexpr int16_t kFirstRow = 870;
constexpr int16_t kLastRow = 877;

// What tells the two pages apart.
struct ChannelPage {
    const char* screen;
    const char* tag;
    int clientWidth;
    const char* title;
    int titleLeft, titleWidth;
    int keyLeft;
    int boxLeft, wideBoxLeft;
    int hand873Left;
    ListPage list; // neither activation closes a list nor touches blnMenuOpen
    bool cardPower; // which value texts the boxes show
};

// The own Enter opens or closes the list of the row under the hand, on this page only.
constexpr EnterRule kCardPowerEnter[] = {
    {kAnyRow, EnterDoes::ToggleList, {"Disabled", "Enabled"}, 0, {.index = kSelectedRowList}},
};
constexpr EnterRule kDetectorEnter[] = {
    {kAnyRow, EnterDoes::ToggleList, {"PX61", "KL48T"}, 0, {.index = kSelectedRowList}},
};

constexpr ChannelPage kCardPower{"frmChnlCrdPwr", "87", 4860, "Channel card power", 600, 3015, 3840,
                                 1380, 1380, 60, {{1, kFirstRow, kLastRow, 80, true}, {true, kCardPowerEnter}}, true};
constexpr ChannelPage kDetector{"frmBasicSetupPg2", "302", 4980, "Detector", 1380, 1275, 3960,
                                1380, 1440, 0, {{1, kFirstRow, kLastRow, 101, true}, {true, kDetectorEnter}}, false};

Page channelPage(const ChannelPage& twin)
{
    Page page{
        title(twin.title, twin.titleLeft, 60, twin.titleWidth),
        rule(120, 480, 3660).named("Line2"),
    };
    for (const ChannelRow& r : kChannelRows) {
        // The hand, the diamond (always at Left 240) and the caption share the row's Top.
        const int handLeft = r.key == 873 ? twin.hand873Left : 0;
        page.push_back(image("Image1", r.key, handLeft, r.top, 675, 390, "picHand"));
        page.push_back(image("Image2", r.key, 240, r.top, 330, 345, "picDiamond"));
        page.push_back(label("Label2", r.key, 720, r.top, r.captionWidth, r.captionHeight, r.caption).pt(12));
    }
    for (const ChannelRow& r : kChannelRows)
        page.push_back(textBox(r.box, r.boxIndex, r.wideBoxLeft ? twin.wideBoxLeft : twin.boxLeft, r.boxTop,
                               r.boxWidth, 285, twin.cardPower ? r.cardPowerText : r.detectorText));
    for (const ChannelRow& r : kChannelRows)
        page.push_back(dropMenu("cntlDropMenu1", r.key, r.listLeft, r.listTop, 1095, 855).hidden());
    page.insert(page.end(), {
        key("cmdHomekey", twin.keyLeft, 0),
        key("cmdDoorReject", twin.keyLeft, 900),
        key("cmdDownArrow2", twin.keyLeft, 1800),
        ownButton("Command1", twin.keyLeft, 2760, "picEnterKey"),
    });
    return page;
}

} // namespace

frmChnlCrdPwr::frmChnlCrdPwr()
    : Screen(QString::fromLatin1(kCardPower.screen), QString::fromLatin1(kCardPower.tag), kCardPower.clientWidth, 3735)
{
    buildPage(*this, channelPage(kCardPower));
    onClick(QStringLiteral("Command1"), [this] { Command1_Click(); });
}

void frmChnlCrdPwr::Form_Activate() { ActivateListPage(kCardPower.list.activation); }
void frmChnlCrdPwr::Command1_Click() { runOwnEnter(*this, kCardPower.list.enter); }

frmBasicSetupPg2::frmBasicSetupPg2()
    : Screen(QString::fromLatin1(kDetector.screen), QString::fromLatin1(kDetector.tag), kDetector.clientWidth, 3735)
{
    buildPage(*this, channelPage(kDetector));
    onClick(QStringLiteral("Command1"), [this] { Command1_Click(); });
}

void frmBasicSetupPg2::Form_Activate() { ActivateListPage(kDetector.list.activation); }
void frmBasicSetupPg2::Command1_Click() { runOwnEnter(*this, kDetector.list.enter); }
