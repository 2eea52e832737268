/*
 * Builds the four detail pages as fixed layouts. Each page starts from captionAndKeys, which lays
 * out the channel caption Label4 and six keys with the sizes a DetailKeys gives, and then adds its
 * own texts. Pages 5 to 7 add five caption and value rows through addRow, and page 8 adds a
 * calibration history list. The measurement screens later overwrite Label4 from the shared
 * channel.
 */
#include "detail_pages.h"

#include "page_builder.h"

using namespace builder;

namespace {

// Sizes of the keys that differ from page to page.
struct DetailKeys {
    // The height of cmdUpArrow: 255 on most pages, 375 on page 6.
    int upHeight;
    int backWidth, backHeight;
    int maintTop, maintWidth, maintHeight;
};

// The channel caption and the keys of a detail page.
Page captionAndKeys(const DetailKeys& k)
{
    // The arrow keys, Back and maintenance keys stand at fixed Lefts; only their sizes and the
    // maintenance key's Top come from k.
    return {
        label("Label4", 1560, 240, 615, 375, "Ch1").pt(13.5),
        key("cmdLeftArrow", 1140, 180, 255, 495),
        key("cmdRightArrow", 2340, 180, 255, 495),
        key("cmdUpArrow", 3120, 480, 495, k.upHeight),
        key("cntlDownArrow", 3120, 2880, 495, 255),
        key("cmdDoorReject", 3960, 0, k.backWidth, k.backHeight),
        key("cmdMaint_menu", 3960, k.maintTop, k.maintWidth, k.maintHeight),
    };
}

struct ValueLabel {
    const char* name;
    // The index within the named control array; Label3 is passed with -1.
    int index;
};

// One row of pages 5 to 7: a caption at Left 120 and a right-aligned value at Left 2160,
// Width 1455, 12 pt bold. The value stands in front of the caption it overlaps and lets it
// show through, so that both texts stay whole.
void addRow(Page& page, int index, int top, int captionWidth, const char* caption, ValueLabel value,
            const char* text, int valueLeft = 2160, int valueWidth = 1455)
{
    page.push_back(label("Label1", index, 120, top, captionWidth, 255, caption).pt(12));
    // With the defaults the value ends at 2160 + 1455 = 3615. Page 7's last row passes 1920 and
    // 1695, which end at the same 3615, so its longer date still lines up on the right.
    page.push_back(label(value.name, value.index, valueLeft, top, valueWidth, 255, text).pt(12).right().clear());
}

Page page5()
{
    Page page = captionAndKeys({.upHeight = 255, .backWidth = 1095, .backHeight = 1095, .maintTop = 2820, .maintWidth = 1035, .maintHeight = 915});
    addRow(page, 0, 960, 2055, "Cell Voltage:", {"Label2", 0}, "0.60 mV");
    addRow(page, 1, 1320, 2295, "Thermo voltage:", {"Label3", -1}, "29.6 mV");
    addRow(page, 2, 1680, 2415, "CJ Voltage:", {"Label2", 1}, "520.1 mV");
    addRow(page, 3, 2040, 2415, "Cell Temperature:", {"Label2", 2}, "750 C");
    addRow(page, 4, 2400, 2295, "CJ Temperature", {"Label2", 3}, "39 C");
    return page;
}

Page page6()
{
    Page page = captionAndKeys({.upHeight = 375, .backWidth = 1215, .backHeight = 1095, .maintTop = 2760, .maintWidth = 1035, .maintHeight = 915});
    // On this page the Label2 indices run 3, 1, 2, 0 down the rows, not in row order as they do on
    // page 5.
    addRow(page, 0, 960, 2055, "Response time:", {"Label2", 3}, "2.34 %");
    addRow(page, 1, 1320, 2295, "Cell robustness:", {"Label3", -1}, "5");
    addRow(page, 2, 1680, 2415, "Cell temperature:", {"Label2", 1}, "750C");
    addRow(page, 3, 2040, 2415, "Max Oxygen conc:", {"Label2", 2}, "21.0 %");
    addRow(page, 4, 2400, 2295, "Min oxygen conc:", {"Label2", 0}, "2.3s");
    return page;
}

Page page7()
{
    Page page = captionAndKeys({.upHeight = 255, .backWidth = 975, .backHeight = 975, .maintTop = 2760, .maintWidth = 1035, .maintHeight = 975});
    addRow(page, 0, 960, 2475, "Avg Oxygen conc:", {"Label2", 0}, "4.3 %");
    addRow(page, 1, 1320, 2295, "Htr duty cycle:", {"Label3", -1}, "43 %");
    addRow(page, 2, 1680, 2415, "Time:", {"Label2", 1}, "3:05pm");
    addRow(page, 3, 2040, 2415, "Today's date :", {"Label2", 2}, "1 April 2004");
    addRow(page, 4, 2400, 2295, "next cal date:", {"Label2", 3}, "1 Sept 2004", 1920, 1695);
    return page;
}

// The calibration history, 9.75 pt bold.
Page page8()
{
    Page page = captionAndKeys({.upHeight = 255, .backWidth = 975, .backHeight = 975, .maintTop = 2760, .maintWidth = 975, .maintHeight = 915});
    // The history labels are not in index order: Label1 indices run 0, 1, 2, 3, then 6, 5, 4 from
    // top to bottom. Each value is a separate label with no index.
    const Page history = {
        label("Label1", 0, 180, 840, 2415, 255, "Calibration data"),
        label("Label1", 1, 540, 1080, 2895, 255, "1: 24 Mar. 2002 10:30"),
        label("Label1", 2, 900, 1320, 2415, 255, "Span gas ratio:"),
        label("Label6", 2700, 1320, 975, 255, "0.2 %").right(),
        label("Label1", 3, 900, 1560, 1695, 375, "Zero gas ration:"),
        label("Label3", 2700, 1560, 975, 255, "98.3 %").right(),
        label("Label1", 6, 420, 1920, 2895, 255, "2: 2 June 2002 11:34"),
        label("Label1", 5, 900, 2160, 1815, 255, "Span gas ratio:"),
        label("Label5", 2820, 2160, 855, 255, "-0.3 %").right(),
        label("Label1", 4, 900, 2400, 1815, 375, "Zero gas ration:"),
        label("Label2", 2820, 2400, 855, 255, "96.3 %").right(),
    };
    // Every history control is pushed with 9.75 pt, after the caption and keys that captionAndKeys
    // put first.
    for (const Ctl& c : history)
        page.push_back(c.pt(9.75));
    return page;
}

} // namespace

frmDetails_main::frmDetails_main() : Screen(QStringLiteral("frmDetails_main"), QStringLiteral("5"))
{
    buildPage(*this, page5());
}

frmDetails_pg2::frmDetails_pg2() : Screen(QStringLiteral("frmDetails_pg2"), QStringLiteral("6"))
{
    buildPage(*this, page6());
}

frmDetails_pg3::frmDetails_pg3() : Screen(QStringLiteral("frmDetails_pg3"), QStringLiteral("7"))
{
    buildPage(*this, page7());
}

frmDetails_pg4::frmDetails_pg4() : Screen(QStringLiteral("frmDetails_pg4"), QStringLiteral("8"))
{
    buildPage(*this, page8());
}
