/*
 * Builds the five calibration run pages from a layout row and a plan row, and steps each run on a
 * timer. Activation creates a Run, stores the plan's last gas value, raises the running flag and
 * takes a new run number. Every tick steps the Run once and writes the point to Text1 and the
 * graph. A tick ends the run once the flag is cleared, a newer run has started on any page or the
 * counter is full. At the plan's end point the page shows its end screen itself, and the buttons
 * leave for the plan's targets.
 */
#include "run_pages.h"

#include "activation.h"
#include "blink_timers.h"
#include "graph.h"
#include "manual_walk.h"
#include "measurement_screens.h"
#include "module1.h"
#include "number_texts.h"
#include "page_builder.h"
#include "showing.h"
#include "timing.h"
#include "walk_page.h"
#include "widgets.h"

#include <QLabel>

using namespace builder;
using namespace calibration;

namespace calibration {

struct Place {
    int left = -1; // -1: no such control
    int top = 0;
};

// Where the controls of a run page stand, and their texts where the pages differ.
struct RunPageLayout {
    const char* screen;
    const char* titleText;
    Place title;
    int titleWidth;
    int ruleX1, ruleX2, ruleY;
    const char* channelBox;
    Place channel;
    Place graph;
    int graphWidth, graphHeight;
    Place text3, text2;
    Place text1;
    const char* text1Text;
    Qt::Alignment text1Align;
    Place text4;
    Place hold;
    const char* holdText;
    Place command2, command1;
};

} // namespace calibration

namespace {

constexpr RunPageLayout kSpanRunPage{
    .screen = "frmManCalDetailPg8", .titleText = "Manual Calibration", .title = {1380, 0},
    .titleWidth = 2655, .ruleX1 = 900, .ruleX2 = 4680, .ruleY = 420, .channelBox = "Text9",
    .channel = {60, 60}, .graph = {120, 660}, .graphWidth = 3675, .graphHeight = 2475, .text3 = {360, 540},
    .text2 = {360, 3000}, .text1 = {720, 3360}, .text1Text = "Text1", .text1Align = Qt::AlignLeft,
    .text4 = {1380, 3360}, .hold = {2340, 3420}, .holdText = "CAL TIME", .command2 = {3900, 900},
    .command1 = {3900, 2700},
};
constexpr RunPageLayout kZeroRunPage{
    .screen = "frmManCalDetailPg9", .titleText = "Manual Calibration", .title = {780, 0}, .titleWidth = 2655,
    .ruleX1 = 0, .ruleX2 = 4740, .ruleY = 420, .channelBox = "Text9", .channel = {0, 60}, .graph = {60, 660},
    .graphWidth = 3675, .graphHeight = 2475, .text3 = {300, 540}, .text2 = {300, 3000}, .text1 = {480, 3300},
    .text1Text = "Text", .text1Align = Qt::AlignRight, .text4 = {1320, 3360}, .hold = {2280, 3420},
    .holdText = "CAL TIME", .command2 = {3840, 900}, .command1 = {3840, 2700},
};
constexpr RunPageLayout kHoldTimeRunPage{
    .screen = "frmManCalDetailPg7", .titleText = "Manual Calibration", .title = {1560, 60},
    .titleWidth = 2655, .ruleX1 = 1020, .ruleX2 = 4860, .ruleY = 480, .channelBox = "Text9",
    .channel = {120, 120}, .graph = {60, 660}, .graphWidth = 3855, .graphHeight = 2595, .text3 = {360, 540},
    .text2 = {360, 3120}, .text1 = {300, 3360}, .text1Text = "Text", .text1Align = Qt::AlignRight,
    .text4 = {1140, 3420}, .hold = {2220, 3420}, .holdText = "HOLD TIME", .command2 = {3960, 960},
    .command1 = {3960, 2760},
};
// Command1 left at -1 leaves out the Enter button, which matches kSemiAutoRun having no Enter
// target; the constructor asserts that the two agree.
constexpr RunPageLayout kSemiAutoRunPage{
    .screen = "frmSemiCalDetailPg5", .titleText = "Semi-auto Calibration", .title = {1320, 0},
    .titleWidth = 3075, .ruleX1 = 1140, .ruleX2 = 4800, .ruleY = 420, .channelBox = "Text5",
    .channel = {60, 60}, .graph = {0, 600}, .graphWidth = 3855, .graphHeight = 2595, .text3 = {300, 480},
    .text2 = {300, 3060}, .text1 = {240, 3300}, .text1Text = "Text", .text1Align = Qt::AlignRight,
    .text4 = {1080, 3360}, .hold = {2160, 3360}, .holdText = "CAL. TIME", .command2 = {3900, 900},
    .command1 = {},
};
constexpr RunPageLayout kSemiAutoHoldTimeRunPage{
    .screen = "frmSemiCalDetailPg3", .titleText = "Semi-auto Calibration", .title = {1140, 0},
    .titleWidth = 3315, .ruleX1 = 960, .ruleX2 = 4800, .ruleY = 420, .channelBox = "Text9",
    .channel = {60, 60}, .graph = {0, 600}, .graphWidth = 3855, .graphHeight = 2595, .text3 = {300, 480},
    .text2 = {300, 3060}, .text1 = {240, 3300}, .text1Text = "Text", .text1Align = Qt::AlignRight,
    .text4 = {1080, 3360}, .hold = {2160, 3360}, .holdText = "HOLD TIME", .command2 = {3900, 900},
    .command1 = {3900, 2700},
};

// The graph stands behind the two captions that overlap its top and bottom margins.
Page runPage(const RunPageLayout& l)
{
    Page page{
        title(l.titleText, l.title.left, l.title.top, l.titleWidth),
        rule(l.ruleX1, l.ruleY, l.ruleX2).named("Line2"),
        label("LbHoldTime", l.hold.left, l.hold.top, 1335, 255, l.holdText).pt(9.75).backColour(look::HoldTimeGround).centred(),
        textBox(l.channelBox, l.channel.left, l.channel.top, 615, 315, "Ch 1").pt(12).colours(look::ChannelBoxText, look::ChannelBoxGround),
        textBox("Text3", l.text3.left, l.text3.top, 915, 255, "25% O2").pt(8.25),
        textBox("Text2", l.text2.left, l.text2.top, 795, 195, "1% O2").pt(8.25),
        textBox("Text1", l.text1.left, l.text1.top, 795, 375, l.text1Text).aligned(l.text1Align).maxLen(4),
        textBox("Text4", l.text4.left, l.text4.top, 555, 195, "% O2").pt(8.25),
        ownButton("Command2", l.command2.left, l.command2.top, "picDoorKey", 975, 915),
    };
    if (l.command1.left >= 0)
        page.push_back(ownButton("Command1", l.command1.left, l.command1.top, "picEnterKey", 975, 915));
    return page;
}

// Shared by all run pages: each activation takes the next number, and a page whose number is no
// longer the latest ends its run at its next tick, so a run started on one page stops the run on
// any other.
quint64 g_lastRunNumber = 0; // the run started last, whichever page started it

// The current channel's reading, as the overview shows it, read anew at each use.
std::optional<double> liveReading() { return ParseNumber(overviewReading(shared().intChannel)); }

} // namespace

RunPage::RunPage(const RunPageLayout& layout, const RunPlan& plan)
    : Screen(QString::fromLatin1(layout.screen), QString::number(plan.screen)), m_layout(layout),
      m_plan(plan)
{
    // The graph stands behind the page's controls.
    whenBuilt([this] {
        auto* graph = new TrendGraph(this);
        graph->setObjectName(QStringLiteral("CWGraph1"));
        graph->setGeometry(look::px(m_layout.graph.left), look::px(m_layout.graph.top), look::px(m_layout.graphWidth),
                           look::px(m_layout.graphHeight));
        addControl(graph);
    });
    buildPage(*this, runPage(layout));
    auto* blink = new BlinkTimers(1, 2, BlinkTimers::Order::HideThenShow, this);
    whenBuilt([this, blink] { blink->setIndicator(need<QLabel>(QStringLiteral("LbHoldTime"))); });
    m_tmrDelay.setTimerType(Qt::PreciseTimer);
    connect(&m_tmrDelay, &QTimer::timeout, this, &RunPage::tmrDelay_Timer);
    onClick(QStringLiteral("Command2"), [this] { Command2_Click(); });
    // An Enter target needs a Command1 in the layout, and the reverse; otherwise onClick would
    // look for a Command1 that was never built, or a built button would have no handler.
    Q_ASSERT(m_plan.enter.exists() == (layout.command1.left >= 0));
    if (m_plan.enter.exists())
        onClick(QStringLiteral("Command1"), [this] { Command1_Click(); });
}

TrendGraph* RunPage::graph() { return need<TrendGraph>(QStringLiteral("CWGraph1")); }

TextBox* RunPage::channelBox() { return need<TextBox>(QString::fromLatin1(m_layout.channelBox)); }

TextBox* RunPage::valueBox() { return need<TextBox>(QStringLiteral("Text1")); }

void RunPage::Form_Activate()
{
    Module1& state = shared();
    channelBox()->setText(channelBoxText());
    TrendGraph* plot = graph();
    plot->setPlotAreaColour(0);
    plot->setAxisRange(1, 0, 120);
    plot->setAxisRange(2, 0, 25);
    // The Run is built before sngLastCalGas is overwritten, so its LastCalGas ramps start from the
    // gas the previous run stored: after a span run stores 21, the hold-time run's ramp starts at
    // 21 and falls to the reading. A reading that is no number reaches the Run as no value and
    // counts as 0.0.
    m_run.emplace(m_plan, ParseNumberSingle(overviewReading(state.intChannel)), state.sngLastCalGas);
    if (m_plan.lastCalGas)
        state.sngLastCalGas = *m_plan.lastCalGas;
    state.blnCalRunning = true;
    m_runNumber = ++g_lastRunNumber;
    // Point n falls due (n - 1) steps after the activation: the first now, the others on ticks.
    m_tmrDelay.start(timing().stepMs);
    tmrDelay_Timer();
}

void RunPage::tmrDelay_Timer()
{
    // Three stops: the run was already ended, a button or an automatic end cleared the running
    // flag, or another activation took a newer run number.
    if (!m_run || !shared().blnCalRunning || m_runNumber != g_lastRunNumber) {
        endRun();
        return;
    }
    // liveReading is passed, not called; step calls it only past the last ramp of a plan that
    // follows the reading, so a hold-time run reads the overview from point 17, while points 1 to
    // 16 come from the profile.
    const std::optional<Run::Point> point = m_run->step(liveReading);
    if (!point) { // the counter's limit: the run ends quietly
        endRun();
        return;
    }
    // The semi-automatic run ends at point 200, holding entry 119 (the zero gas), and its
    // hold-time run ends at point 50. Clearing the flag ends this run on the next tick.
    if (point->n == m_plan.endPoint) {
        Screen* next = shared().frmScreens[size_t(m_plan.endScreen)];
        shared().blnCalRunning = false;
        // Hand-over shows the next screen while this page is still up, then hides this page;
        // return-home hides first, then shows its end screen and writes the channel into its
        // caption.
        if (m_plan.end == AutomaticEnd::HandOver) {
            showFromRun(next);
            hide();
        } else if (m_plan.end == AutomaticEnd::ReturnHome) {
            hide();
            showFromRun(next);
            captionSingleChannel(shared().intChannel);
        }
    }
    // The page, hidden or not, still shows and draws the point of its automatic end.
    valueBox()->setText(FormatDouble(point->value));
    graph()->appendPoints({{{point->value}, {0.0}}});
}

void RunPage::endRun()
{
    // With the timer stopped and the run dropped, any later tick finds no run; a later activation
    // emplaces a fresh one.
    m_tmrDelay.stop();
    m_run.reset();
}

// Shows the screen a run's automatic end leads to; it becomes the active screen. A window that
// was active other than this page stays on show: a run's end hides only its own page.
void RunPage::showFromRun(Screen* target)
{
    // Taken before the switch, which makes target the active screen.
    Screen* wasActive = activeScreen();
    switchToScreen(target);
    if (wasActive && wasActive != this && wasActive != target)
        showBeside(wasActive);
}

void RunPage::leaveFor(const ButtonTarget& target)
{
    // Clearing the flag ends this page's run at its next tick. The finished page's state is set
    // while that page is still hidden, before ShowScreen shows the target; if the lookup gives no
    // frmManCalDetailPg10, the state is skipped.
    shared().blnCalRunning = false;
    if (Screen* active = activeScreen())
        active->hide();
    if (target.state != FinishedState::None)
        if (auto* finished = qobject_cast<frmManCalDetailPg10*>(screenNamed(QStringLiteral("frmManCalDetailPg10"))))
            finished->SetFinishedState(target.state);
    // For example, the span run's Enter sets the span-done state and shows screen 33, and its exit
    // shows screen 32, the hold-time run.
    ShowScreen(target.screen);
}

void RunPage::Command1_Click() { leaveFor(m_plan.enter); }

void RunPage::Command2_Click() { leaveFor(m_plan.exit); }

// Each run page pairs one layout row with one plan row; the plan's screen number becomes the
// page's tag.
frmManCalDetailPg8::frmManCalDetailPg8() : RunPage(kSpanRunPage, kSpanRun) {}
frmManCalDetailPg9::frmManCalDetailPg9() : RunPage(kZeroRunPage, kZeroRun) {}
frmManCalDetailPg7::frmManCalDetailPg7() : RunPage(kHoldTimeRunPage, kHoldTimeRun) {}
frmSemiCalDetailPg5::frmSemiCalDetailPg5() : RunPage(kSemiAutoRunPage, kSemiAutoRun) {}
frmSemiCalDetailPg3::frmSemiCalDetailPg3() : RunPage(kSemiAutoHoldTimeRunPage, kSemiAutoHoldTimeRun) {}
