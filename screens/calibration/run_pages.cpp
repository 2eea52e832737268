#include "run_pages.h"

#include "blink_timers.h"
#include "graph.h"
#include "manual_walk.h"
#include "measurement_screens.h"
#include "module1.h"
#include "number_texts.h"
#include "page_builder.h"
#include "ui.h"
#include "walk_page.h"
#include "widgets.h"

#include <QLabel>

using namespace calibration;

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

namespace {

constexpr RunPageLayout kSpanRunPage{
    "frmManCalDetailPg8", "Manual Calibration", {1380, 0}, 2655, 900, 4680, 420, "Text9", {60, 60},
    {120, 660}, 3675, 2475, {360, 540}, {360, 3000}, {720, 3360}, "Text1", Qt::AlignLeft, {1380, 3360},
    {2340, 3420}, "CAL TIME", {3900, 900}, {3900, 2700}};
constexpr RunPageLayout kZeroRunPage{
    "frmManCalDetailPg9", "Manual Calibration", {780, 0}, 2655, 0, 4740, 420, "Text9", {0, 60},
    {60, 660}, 3675, 2475, {300, 540}, {300, 3000}, {480, 3300}, "Text", Qt::AlignRight, {1320, 3360},
    {2280, 3420}, "CAL TIME", {3840, 900}, {3840, 2700}};
constexpr RunPageLayout kHoldTimeRunPage{
    "frmManCalDetailPg7", "Manual Calibration", {1560, 60}, 2655, 1020, 4860, 480, "Text9", {120, 120},
    {60, 660}, 3855, 2595, {360, 540}, {360, 3120}, {300, 3360}, "Text", Qt::AlignRight, {1140, 3420},
    {2220, 3420}, "HOLD TIME", {3960, 960}, {3960, 2760}};
constexpr RunPageLayout kSemiAutoRunPage{
    "frmSemiCalDetailPg5", "Semi-auto Calibration", {1320, 0}, 3075, 1140, 4800, 420, "Text5", {60, 60},
    {0, 600}, 3855, 2595, {300, 480}, {300, 3060}, {240, 3300}, "Text", Qt::AlignRight, {1080, 3360},
    {2160, 3360}, "CAL. TIME", {3900, 900}, {}};
constexpr RunPageLayout kSemiAutoHoldTimeRunPage{
    "frmSemiCalDetailPg3", "Semi-auto Calibration", {1140, 0}, 3315, 960, 4800, 420, "Text9", {60, 60},
    {0, 600}, 3855, 2595, {300, 480}, {300, 3060}, {240, 3300}, "Text", Qt::AlignRight, {1080, 3360},
    {2160, 3360}, "HOLD TIME", {3900, 900}, {3900, 2700}};

// The graph stands behind the two captions that overlap its top and bottom margins.
Page runPage(const RunPageLayout& l)
{
    Page page{
        title(l.titleText, l.title.left, l.title.top, l.titleWidth),
        rule(l.ruleX1, l.ruleY, l.ruleX2).named("Line2"),
        label("LbHoldTime", l.hold.left, l.hold.top, 1335, 255, l.holdText).pt(9.75).backColour(look::Orange).centred(),
        textBox(l.channelBox, l.channel.left, l.channel.top, 615, 315, "Ch 1").pt(12).colours(look::Navy, look::White),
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

quint64 g_lastRunNumber = 0; // the run started last, whichever page started it

// The current channel's reading, as the overview shows it, read anew at each use.
std::optional<double> liveReading() { return ParseNumber(overviewReading(shared().intChannel)); }

} // namespace

RunPage::RunPage(const RunPageLayout& layout, const RunPlan& plan)
    : Screen(QString::fromLatin1(layout.screen), QString::number(plan.screen), 4980, 3735), m_plan(plan)
{
    // The graph stands behind the page's controls.
    whenBuilt([this, &layout] {
        m_graph = new TrendGraph(this);
        m_graph->setObjectName(QStringLiteral("CWGraph1"));
        m_graph->setGeometry(look::px(layout.graph.left), look::px(layout.graph.top), look::px(layout.graphWidth),
                             look::px(layout.graphHeight));
        addControl(m_graph);
    });
    buildPage(*this, runPage(layout));
    auto* blink = new BlinkTimers(1, 2, BlinkTimers::Order::HideThenShow, this);
    whenBuilt([this, &layout, blink] {
        m_channelBox = textBox(QString::fromLatin1(layout.channelBox));
        m_valueBox = textBox(QStringLiteral("Text1"));
        blink->setIndicator(label(QStringLiteral("LbHoldTime")));
    });
    m_tmrDelay.setTimerType(Qt::PreciseTimer);
    connect(&m_tmrDelay, &QTimer::timeout, this, &RunPage::tmrDelay_Timer);
    onClick(QStringLiteral("Command2"), [this] { Command2_Click(); });
    Q_ASSERT(m_plan.enter.exists() == (layout.command1.left >= 0));
    if (m_plan.enter.exists())
        onClick(QStringLiteral("Command1"), [this] { Command1_Click(); });
}

void RunPage::Form_Activate()
{
    ensureBuilt();
    Module1& state = shared();
    m_channelBox->setText(channelBoxText());
    m_graph->setPlotAreaColour(0);
    m_graph->setAxisRange(1, 0, 120);
    m_graph->setAxisRange(2, 0, 25);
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
    ensureBuilt();
    if (!m_run || !shared().blnCalRunning || m_runNumber != g_lastRunNumber) {
        endRun();
        return;
    }
    const std::optional<Run::Point> point = m_run->step(liveReading);
    if (!point) { // the counter's limit: the run ends quietly
        endRun();
        return;
    }
    if (point->n == m_plan.endPoint) {
        Screen* next = shared().frmScreens[size_t(m_plan.endScreen)];
        shared().blnCalRunning = false;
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
    m_valueBox->setText(FormatDouble(point->value));
    m_graph->appendPoints({{{point->value}, {0.0}}});
}

void RunPage::endRun()
{
    m_tmrDelay.stop();
    m_run.reset();
}

// Shows the screen a run's automatic end leads to; it becomes the active screen. A window that
// was active other than this page stays on show: a run's end hides only its own page.
void RunPage::showFromRun(Screen* target)
{
    Screen* wasActive = activeScreen();
    showScreen(target);
    if (wasActive && wasActive != this && wasActive != target)
        showBeside(wasActive);
}

void RunPage::leaveFor(const ButtonTarget& target)
{
    shared().blnCalRunning = false;
    if (Screen* active = activeScreen())
        active->hide();
    if (target.state != FinishedState::None)
        if (auto* finished = qobject_cast<frmManCalDetailPg10*>(screenNamed(QStringLiteral("frmManCalDetailPg10"))))
            finished->SetFinishedState(target.state);
    ShowScreen(target.screen);
}

void RunPage::Command1_Click() { leaveFor(m_plan.enter); }

void RunPage::Command2_Click() { leaveFor(m_plan.exit); }

frmManCalDetailPg8::frmManCalDetailPg8() : RunPage(kSpanRunPage, kSpanRun) {}
frmManCalDetailPg9::frmManCalDetailPg9() : RunPage(kZeroRunPage, kZeroRun) {}
frmManCalDetailPg7::frmManCalDetailPg7() : RunPage(kHoldTimeRunPage, kHoldTimeRun) {}
frmSemiCalDetailPg5::frmSemiCalDetailPg5() : RunPage(kSemiAutoRunPage, kSemiAutoRun) {}
frmSemiCalDetailPg3::frmSemiCalDetailPg3() : RunPage(kSemiAutoHoldTimeRunPage, kSemiAutoHoldTimeRun) {}
