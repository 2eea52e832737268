/*
 * Builds the manual calibration walk pages 22 to 26 and the calibration-finished page 33 from
 * builder rows. Each walk page is given, at construction, a fixed list activation that names its
 * first and last row and the step between them. The finished page is a plain Screen with two
 * looks, span done and zero done, taken from one FinishedLook table. SetFinishedState applies a
 * look and records its state, and Form_Activate builds the page's row activation from that
 * recorded state, so SetFinishedState must come first for the right rows to be walked.
 */
#include "manual_walk.h"

#include "list_pages.h"
#include "page_builder.h"
#include "widgets.h"

#include <QCheckBox>
#include <QLabel>
#include <array>

using namespace builder;

using calibration::FinishedState;

namespace {

// The channel box of the walk pages: navy 12 pt bold on white.
Ctl channelBox(int left, int top)
{
    // Every walk page's box reads "Ch 1" when it is built; page 33 replaces the text with
    // channelBoxText() each time it is activated.
    return textBox("Text9", left, top, 615, 315, "Ch 1").pt(12).colours(look::ChannelBoxText, look::ChannelBoxGround);
}

// An instruction or fixed label: white 12 pt bold.
Ctl instruction(const char* name, int left, int top, int width, int height, const char* text)
{
    return label(name, left, top, width, height, text).pt(12);
}

// The five list-page activations of the walk pages 22 to 26.
constexpr ListActivation kChoiceList{.step = 1, .first = 23, .last = 24, .colourFirst = true};
// Rows 25, 27 and 29: Next, Cancel Calibration and Change Value on page 23, with 25 + 2 = 27 and
// 27 + 2 = 29.
constexpr ListActivation kSpanCheckList{.step = 2, .first = 25, .last = 29, .colourFirst = true};
// Rows 26, 27 and 28: Next, Cancel Calibration and Change Value on page 24, one apart.
constexpr ListActivation kZeroCheckList{.step = 1, .first = 26, .last = 28, .colourFirst = true};
// A negative step goes from Valve opened up to Cancel Calibration: 30 - 3 = 27.
constexpr ListActivation kSpanValveList{.step = -3, .first = 30, .last = 27, .colourFirst = true};
// 31 - 4 = 27, from page 26's Valve opened row to its Cancel Calibration row.
constexpr ListActivation kZeroValveList{.step = -4, .first = 31, .last = 27, .colourFirst = true};

// The calibration-finished page's two states.
struct FinishedLook {
    FinishedState state;
    bool check1;        // beside "Span Calibration"
    bool check2;        // beside "Zero Calibration"
    const char* label5;
    int16_t nextRow;    // the row in use, the screen its Enter opens
    int16_t unusedRow;  // the row at the same place, hidden in this state
    int16_t step;       // from the next-calibration row to "End" (32)
};
// In both looks the next-calibration row plus the step lands on End: 24 + 8 = 32 after span, 23 +
// 9 = 32 after zero. After span, the next row offered is Zero Calibration (24); after zero, it is
// Span Calibration (23).
constexpr std::array<FinishedLook, 2> kFinishedLooks{{
    {.state = FinishedState::SpanDone, .check1 = true, .check2 = false, .label5 = "Close the span gas valve",
     .nextRow = 24, .unusedRow = 23, .step = 8},
    {.state = FinishedState::ZeroDone, .check1 = false, .check2 = true, .label5 = "Close the zero gas valve",
     .nextRow = 23, .unusedRow = 24, .step = 9},
}};
// End is the last row of page 33's activation in either look.
constexpr int16_t kEndRow = 32;

const FinishedLook& finishedLook(FinishedState state)
{
    // Any state other than ZeroDone gets the span-done look.
    return state == FinishedState::ZeroDone ? kFinishedLooks[1] : kFinishedLooks[0];
}

} // namespace

// Page 22 offers the two calibrations, rows 23 and 24, one step apart.
frmManCalDetailPg2::frmManCalDetailPg2()
    : WalkPage(QStringLiteral("frmManCalDetailPg2"), QStringLiteral("22"), kChoiceList)
{
    buildPage(*this, {
        title("Manual Calibration", 960, 60, 2655),
        rule(0, 480, 3960).named("Line2"),
        row(23, 360, 840, 2775, "Span Calibration"),
        row(24, 360, 1440, 2775, "Zero Calibration"),
        channelBox(60, 60),
        key("cmdHomekey", 3960, 120),
        key("cmdDoorReject", 3960, 1020),
        key("cmdDownArrow2", 3960, 1920),
        key("cmdEnter1", 3960, 2820),
    });
}

frmManCalDetailPg3::frmManCalDetailPg3()
    : WalkPage(QStringLiteral("frmManCalDetailPg3"), QStringLiteral("23"), kSpanCheckList)
{
    buildPage(*this, {
        title("Manual Calibration", 900, 60, 2655),
        rule(0, 480, 3960).named("Line2"),
        instruction("Label3", 480, 600, 2655, 855, "Check the span gas concentration value"),
        row(25, 240, 1440, 2775, "Next"),
        row(27, 240, 1920, 2775, "Cancel Calibration"),
        boldRow(29, 240, 2400, "Change Value: 21.00%"),
        channelBox(120, 60),
        key("cmdHomekey", 3960, 120),
        key("cmdDoorReject", 3960, 1020, 975, 1095),
        key("cmdDownArrow2", 3960, 1920),
        key("cmdEnter1", 3960, 2820),
    });
}

frmManCalDetailPg4::frmManCalDetailPg4()
    : WalkPage(QStringLiteral("frmManCalDetailPg4"), QStringLiteral("24"), kZeroCheckList)
{
    buildPage(*this, {
        title("Manual Calibration", 900, 60, 2655),
        rule(0, 480, 3960).named("Line2"),
        instruction("Label3", 480, 600, 2655, 855, "Check the Zero gas concentration value"),
        row(26, 240, 1440, 2775, "Next"),
        row(27, 240, 1920, 2775, "Cancel Calibration"),
        boldRow(28, 240, 2400, "Change Value: 1.00%"),
        channelBox(120, 120),
        key("cmdHomekey", 3960, 60),
        key("cmdDoorReject", 3960, 900, 975, 1095),
        key("cmdDownArrow2", 3960, 1860),
        key("cmdEnter1", 3960, 2820),
    });
}

// The Enter row 30 is keyed with the same number under which the calibration table stores page
// Pg8.
frmManCalDetailPg5::frmManCalDetailPg5()
    : WalkPage(QStringLiteral("frmManCalDetailPg5"), QStringLiteral("25"), kSpanValveList)
{
    buildPage(*this, {
        title("Manual Calibration", 900, 60, 2655),
        rule(0, 480, 3960).named("Line2"),
        instruction("Label3", 600, 720, 2655, 855, "Open span gas valve. Set the flow of span gas to 600ml/min."),
        row(30, 240, 2040, 2775, "Valve opened"),
        row(27, 240, 2520, 2775, "Cancel Calibration"),
        channelBox(180, 60),
        key("cmdHomekey", 3960, 60),
        key("cmdDoorReject", 3960, 960, 975, 1095),
        key("cmdDownArrow2", 3960, 1920),
        key("cmdEnter1", 3960, 2820),
    });
}

frmManCalDetailPg6::frmManCalDetailPg6()
    : WalkPage(QStringLiteral("frmManCalDetailPg6"), QStringLiteral("26"), kZeroValveList)
{
    buildPage(*this, {
        title("Manual Calibration", 840, 120, 2655),
        rule(0, 480, 4020).named("Line2"),
        instruction("Label3", 600, 720, 2655, 855, "Open Zero gas valve. Set the flow of span gas to 600ml/min."),
        row(31, 240, 2040, 2775, "Valve opened"),
        row(27, 240, 2520, 2775, "Cancel Calibration"),
        channelBox(120, 120),
        key("cmdHomekey", 3960, 60),
        key("cmdDoorReject", 3960, 960, 975, 1095),
        key("cmdDownArrow2", 3960, 1860),
        key("cmdEnter1", 3960, 2820),
    });
}

// A plain Screen rather than a WalkPage: its row activation depends on which calibration finished,
// so Form_Activate builds it.
frmManCalDetailPg10::frmManCalDetailPg10()
    : Screen(QStringLiteral("frmManCalDetailPg10"), QStringLiteral("33"))
{
    buildPage(*this, {
        title("Manual Calibration", 1020, 0, 2655),
        rule(840, 420, 3900).named("Line2"),
        instruction("Label3", 300, 720, 2115, 315, "Span Calibration"),
        instruction("Label4", 300, 1140, 1935, 315, "Zero Calibration"),
        instruction("Label5", 300, 1920, 2475, 315, "Close the span gas valve"),
        row(24, 180, 2520, 2115, "Zero Calibration"),
        row(23, 180, 2520, 2115, "Span Calibration").hidden(),
        row(kEndRow, 180, 3000, 615, "End"),
        channelBox(120, 60),
        checkBox("Check1", -1, 2460, 600, 375, 555, ""),
        checkBox("Check2", -1, 2460, 1080, 435, 435, ""),
        key("cmdDownArrow2", 3960, 1860),
        key("cmdEnter1", 3960, 2760, 975, 915),
    });
    // Created in the span-done layout with both boxes cleared: row 23 is not in use.
    whenBuilt([this] {
        need(QStringLiteral("Image1"), 23)->hide();
        need(QStringLiteral("Image2"), 23)->hide();
    });
}

// Ticks the box of the calibration just done, sets the valve instruction to match, hides the other
// row and shows the row in use. For example, ZeroDone ticks Check2, hides row 24's caption and
// both images, and shows row 23's caption and Image2 while hiding its Image1.
void frmManCalDetailPg10::SetFinishedState(FinishedState state)
{
    const FinishedLook& look = finishedLook(state);
    // The look's state is stored rather than the argument, so Form_Activate later reads the same
    // look that was shown here.
    m_state = look.state;
    need<QCheckBox>(QStringLiteral("Check1"))->setChecked(look.check1);
    need<QCheckBox>(QStringLiteral("Check2"))->setChecked(look.check2);
    need<QLabel>(QStringLiteral("Label5"))->setText(QString::fromLatin1(look.label5));
    // Rows 23 and 24 sit at the same place (Top 2520), so every part of the unused row is hidden
    // to keep it from showing through.
    for (const char* part : {"Image1", "Image2", "Label2"})
        need(QString::fromLatin1(part), look.unusedRow)->hide();
    // The row in use shows its caption and its diamond until the activation selects a row.
    need<QLabel>(QStringLiteral("Label2"), look.nextRow)->show();
    need(QStringLiteral("Image1"), look.nextRow)->hide();
    need(QStringLiteral("Image2"), look.nextRow)->show();
}

void frmManCalDetailPg10::Form_Activate()
{
    // Reads the state last set by SetFinishedState, or the constructor's default before any call.
    // After span, the activation runs from row 24 by 8 to 32.
    const FinishedLook& look = finishedLook(m_state);
    // The channel box is refreshed on every activation, not only when the page is built.
    need<TextBox>(QStringLiteral("Text9"))->setText(channelBoxText());
    ActivateListPage({.step = look.step, .first = look.nextRow, .last = kEndRow, .colourFirst = true});
}
