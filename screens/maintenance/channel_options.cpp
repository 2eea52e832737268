/*
 * Builds the twin per-channel pages, "Channel card power" and "Detector", from one table of eight
 * channel rows and one ChannelPage record per page. channelPage turns a record into the page's
 * controls, taking for each row the card-power or detector text and the record's box and key
 * positions. Each constructor passes its record's name, tag, ListPage and client width to
 * ListPageScreen, builds the page, and then hands over one list per row through kRowLists. The two
 * pages' Enter rules differ only in their options, and both toggle the list of the selected row.
 */
#include "channel_options.h"

#include "drop_menus.h"
#include "list_pages.h"
#include "module1.h"
#include "page_builder.h"
#include "widgets.h"

#include <array>
#include <cstdint>

using namespace builder;

namespace {

// One channel row: caption, value box (named apart from the row key) and the row's own list.
struct ChannelRow {
    // 870 to 877. The key is also the index of the row's hand, diamond, caption and list.
    int key;
    const char* caption;
    // The hand, diamond and caption share this Top, which rises by 360 per row from 600.
    // captionHeight is 255 on Ch 6 only and 315 on the others.
    int top, captionWidth, captionHeight;
    const char* box;
    // Ch 2 uses Text2 with index -1. The rows on Text1 carry indices 0 to 6 in row order.
    int boxIndex;
    int boxTop, boxWidth;
    // Only Ch 4, Ch 5 and Ch 8 set this, and it has a visible effect only where the page's two
    // Lefts differ.
    bool wideBoxLeft; // the box stands at the page's wider Left
    const char* cardPowerText;
    const char* detectorText;
    int listLeft, listTop;
};

// The rows are kept in rising key order, which is also the order of the controls in the built
// page.
constexpr ChannelRow kChannelRows[] = {
    {.key = 870, .caption = "Ch 1", .top = 600, .captionWidth = 615, .captionHeight = 315, .box = "Text1", .boxIndex = 0,
     .boxTop = 660, .boxWidth = 915, .wideBoxLeft = false, .cardPowerText = " Enabled", .detectorText = " KL48T",
     .listLeft = 2400, .listTop = 660},
    {.key = 871, .caption = "Ch 2", .top = 960, .captionWidth = 675, .captionHeight = 315, .box = "Text2", .boxIndex = -1,
     .boxTop = 1020, .boxWidth = 915, .wideBoxLeft = false, .cardPowerText = " Enabled", .detectorText = " PX61",
     .listLeft = 2340, .listTop = 1020},
    {.key = 872, .caption = "Ch 3", .top = 1320, .captionWidth = 675, .captionHeight = 315, .box = "Text1", .boxIndex = 1,
     .boxTop = 1380, .boxWidth = 975, .wideBoxLeft = false, .cardPowerText = " Enabled", .detectorText = " PX61",
     .listLeft = 2340, .listTop = 1380},
    {.key = 873, .caption = "Ch 4", .top = 1680, .captionWidth = 615, .captionHeight = 315, .box = "Text1", .boxIndex = 2,
     .boxTop = 1680, .boxWidth = 915, .wideBoxLeft = true, .cardPowerText = " Enabled", .detectorText = "KL48T",
     .listLeft = 2340, .listTop = 1680},
    {.key = 874, .caption = "Ch 5", .top = 2040, .captionWidth = 615, .captionHeight = 315, .box = "Text1", .boxIndex = 3,
     .boxTop = 2040, .boxWidth = 915, .wideBoxLeft = true, .cardPowerText = " Enabled", .detectorText = "PX61",
     .listLeft = 2340, .listTop = 2040},
    {.key = 875, .caption = "Ch 6", .top = 2400, .captionWidth = 615, .captionHeight = 255, .box = "Text1", .boxIndex = 4,
     .boxTop = 2400, .boxWidth = 915, .wideBoxLeft = false, .cardPowerText = " Enabled", .detectorText = " KL48T",
     .listLeft = 2340, .listTop = 2400},
    {.key = 876, .caption = "Ch 7", .top = 2760, .captionWidth = 615, .captionHeight = 315, .box = "Text1", .boxIndex = 5,
     .boxTop = 2760, .boxWidth = 915, .wideBoxLeft = false, .cardPowerText = " Enabled", .detectorText = " KL48T",
     .listLeft = 2340, .listTop = 2820},
    {.key = 877, .caption = "Ch 8", .top = 3120, .captionWidth = 615, .captionHeight = 315, .box = "Text1", .boxIndex = 6,
     .boxTop = 3120, .boxWidth = 915, .wideBoxLeft = true, .cardPowerText = " Enabled", .detectorText = "PX61",
     .listLeft = 2280, .listTop = 2580},
};

// These two values must stay equal to the first and last keys of kChannelRows. The per-row lists
// are created under those keys, and both kRowLists and the activation range name this same span.
constexpr int16_t kFirstRow = 870;
constexpr int16_t kLastRow = 877;

// What tells the two pages apart.
struct ChannelPage {
    const char* screen;
    const char* tag;
    int clientWidth;
    const char* title;
    int titleLeft, titleWidth;
    // The Left shared by the Home, Back, Down and own Enter controls.
    int keyLeft;
    int boxLeft, wideBoxLeft;
    // Only the Ch 4 hand (row 873) takes this Left; every other hand stands at 0.
    int hand873Left;
    ListPage list; // neither activation closes a list nor touches blnMenuOpen
    // When true the boxes show cardPowerText, otherwise detectorText.
    bool cardPower; // which value texts the boxes show
};

// The own Enter opens or closes the list of the row under the hand, on this page only.
constexpr EnterRule kCardPowerEnter[] = {
    {kAnyRow, EnterDoes::ToggleList, {"Disabled", "Enabled"}, 0, {.index = kSelectedRowList}},
};
// This has the same shape as kCardPowerEnter, with the detector names as options.
constexpr EnterRule kDetectorEnter[] = {
    {kAnyRow, EnterDoes::ToggleList, {"PX61", "KL48T"}, 0, {.index = kSelectedRowList}},
};

// One list per row, 870 to 877 in rising order.
constexpr DropMenuPlace kRowLists[] = {{.firstIndex = kFirstRow, .lastIndex = kLastRow}};

// boxLeft and wideBoxLeft are both 1380, so every box on this page stands at the same Left.
constexpr ChannelPage kCardPower{
    .screen = "frmChnlCrdPwr", .tag = "87", .clientWidth = 4860, .title = "Channel card power",
    .titleLeft = 600, .titleWidth = 3015, .keyLeft = 3840, .boxLeft = 1380, .wideBoxLeft = 1380,
    .hand873Left = 60,
    .list = {.activation = {.step = 1, .first = kFirstRow, .last = kLastRow, .returnScreen = 80, .colourFirst = true},
             .enter = {.picksRow = true, .rules = kCardPowerEnter}},
    .cardPower = true,
};
// Here the wide rows differ. Ch 4, Ch 5 and Ch 8 put their boxes at 1440 and the other rows at
// 1380.
constexpr ChannelPage kDetector{
    .screen = "frmBasicSetupPg2", .tag = "302", .clientWidth = 4980, .title = "Detector", .titleLeft = 1380,
    .titleWidth = 1275, .keyLeft = 3960, .boxLeft = 1380, .wideBoxLeft = 1440, .hand873Left = 0,
    .list = {.activation = {.step = 1, .first = kFirstRow, .last = kLastRow, .returnScreen = 101, .colourFirst = true},
             .enter = {.picksRow = true, .rules = kDetectorEnter}},
    .cardPower = false,
};

// Three passes over the rows give a fixed order: all hands, diamonds and captions first, then all
// boxes, then all hidden lists, and finally the four keys.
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

// giveDropMenus follows buildPage, so the eight lists it names under 870 to 877 already exist.
frmChnlCrdPwr::frmChnlCrdPwr()
    : ListPageScreen(QString::fromLatin1(kCardPower.screen), QString::fromLatin1(kCardPower.tag), kCardPower.list,
                     kCardPower.clientWidth)
{
    buildPage(*this, channelPage(kCardPower));
    giveDropMenus(*this, kRowLists);
}

frmBasicSetupPg2::frmBasicSetupPg2()
    : ListPageScreen(QString::fromLatin1(kDetector.screen), QString::fromLatin1(kDetector.tag), kDetector.list,
                     kDetector.clientWidth)
{
    buildPage(*this, channelPage(kDetector));
    giveDropMenus(*this, kRowLists);
}
