/*
 * Builds and wires the two measurement screens. Once its page is built, the single-channel screen
 * makes the reading simulation and connects each new cycle to showCycle. showCycle fills the
 * overview's eight channel boxes and copies the current channel's reading into the big box. The
 * shared Module1 state links the screens: intChannel names the channel shown on the single and
 * detail screens, and blnDetailsPending, set by the overview's magnifier, makes the next channel
 * click open the detail pages instead. showCycle does nothing while either screen cannot be found
 * by name.
 */
#include "measurement_screens.h"

#include "activation.h"
#include "arrow_keys.h"
#include "blink_timers.h"
#include "module1.h"
#include "page_builder.h"
#include "reading_simulation.h"
#include "showing.h"
#include "widgets.h"

#include <QGuiApplication>

using namespace builder;

namespace {

// main_screen_view1, 4920 x 3780. The navy Frame1 leaves a 15-twip strip of the form colour
// along the bottom. Label6 comes before the Tag box so that the box stands in front of it.
Page singleChannelPage()
{
    return {
        label("Frame1", 0, 0, 4920, 3765, ""),
        label("Label2", 60, 60, 495, 375, "Tag:").pt(9.75),
        label("Label6", 60, 300, 975, 375, "Ch1").pt(13.5).regular(),
        textBox("Tag", 600, 120, 1575, 285, "TRV 001").pt(8.25),
        textBox("Single_channel", 660, 480, 3195, 1590).pt(72).font("Tahoma").locked(),
        label("Label1", 2820, 2040, 735, 375, "% O2").pt(12),
        label("Label3", 840, 2460, 975, 255, "Ave- a").pt(12),
        textBox("AVG_A", 2340, 2520, 555, 270).maxLen(kReadingBoxLength),
        label("Label7", 2940, 2520, 495, 255, "% O2"),
        label("Label4", 840, 2760, 795, 255, "Ave- b").pt(12),
        textBox("AVG_B", 2340, 2835, 615, 210).maxLen(kReadingBoxLength),
        label("Label8", 2940, 2880, 495, 255, "% O2"),
        label("Label5", 840, 3060, 855, 375, "Ave- c").pt(12),
        textBox("AVG_C", 2340, 3120, 615, 285).maxLen(kReadingBoxLength),
        label("Label9", 2940, 3180, 495, 255, "% O2"),
        textBox("Text18", 720, 3480, 975, 255, "Warmup").centred().backColour(look::WarmupGround),
        button("Command1", 60, 3480, 495, 255, "Quit ").backColour(look::QuitFace),
        key("cmdGraph", 3900, 60),
        ownButton("Inspection_menu", 3900, 1020, "picMagnifier", 975, 900).backColour(look::MagnifierFace),
        ownButton("Error", 3900, 1920, "picAlarmX", 975, 900),
        key("cmdMaint_menu", 3900, 2820),
    };
}

// main_screen_view2, the standard page; 12 pt bold unless a row says otherwise.
Page overviewPage()
{
    // Every overview box is 12 pt unless a chained call changes it, as Text17 does with 8.25.
    auto box = [](const char* name, int left, int top, int width, int height, const char* text) {
        return textBox(name, left, top, width, height, text).pt(12);
    };
    // The eight readings form the control array channel1, with index n for channel n; showCycle,
    // channel1_Click and overviewReading all rely on that numbering.
    auto reading = [](int n, int left, int top) {
        return textBox("channel1", n, left, top, 855, 375).pt(13.5).centred().maxLen(kReadingBoxLength);
    };
    return {
        label("Label1", 60, 60, 495, 375, "Tag:").pt(9.75),
        box("Text17", 600, 120, 1575, 195, "TRV 001").pt(8.25),
        box("Text9", 240, 420, 495, 255, "Ch1"),
        reading(1, 540, 660),
        box("Text1", 1440, 720, 255, 255, "%"),
        box("Text10", 240, 1020, 555, 255, "Ch2"),
        reading(2, 600, 1260),
        box("Text2", 1440, 1320, 255, 255, "%"),
        box("Text11", 240, 1620, 555, 255, "Ch3"),
        reading(3, 600, 1920),
        box("Text3", 1440, 1920, 255, 255, "%"),
        box("Text12", 240, 2220, 495, 255, "Ch4"),
        reading(4, 660, 2460),
        box("Text13", 2040, 420, 555, 255, "Ch5"),
        reading(5, 2400, 660),
        box("Text5", 3240, 720, 255, 255, "%"),
        box("Text14", 2040, 1020, 555, 255, "Ch6"),
        reading(6, 2400, 1260),
        box("Text6", 3240, 1320, 255, 255, "%"),
        box("Text15", 2040, 1620, 555, 255, "Ch7"),
        reading(7, 2400, 1860),
        box("Text7", 3240, 1920, 255, 255, "%"),
        box("Text16", 2040, 2220, 495, 255, "Ch8"),
        reading(8, 2400, 2460),
        box("Text8", 3240, 2520, 255, 255, "%"),
        box("Text18", 480, 3480, 1215, 255, "Warmup").centred().backColour(look::WarmupGround),
        key("cmdGraph", 3960, 60),
        ownButton("Command2", 3960, 1020, "picMagnifier", 975, 900),
        ownButton("Command3", 3960, 1920, "picAlarmX", 975, 900),
        key("cmdMaint_menu", 3960, 2820),
    };
}

// Looks a screen up by its object name; showCycle and the helpers below test the result for null.
Screen* screenCalled(const char* name) { return screenNamed(QString::fromLatin1(name)); }

// Shows a cycle of the reading simulation: the eight channel boxes of the overview in channel
// order, then Single_channel from channel1(intChannel), then AVG_A, AVG_B, AVG_C.
void showCycle(const CycleTexts& texts)
{
    Screen* overview = screenCalled("main_screen_view2");
    Screen* single = screenCalled("main_screen_view1");
    if (!overview || !single)
        return;
    // Channel n takes texts.channel[n - 1], so channel 3 shows the third text.
    for (int n = 1; n <= 8; ++n)
        if (TextBox* box = overview->control<TextBox>(QStringLiteral("channel1"), n))
            box->setText(texts.channel[size_t(n - 1)]);
    // This runs after the eight boxes are written, so the big reading copies this cycle's value of
    // channel intChannel, not the previous cycle's.
    if (TextBox* reading = single->control<TextBox>(QStringLiteral("Single_channel")))
        if (TextBox* current = overview->control<TextBox>(QStringLiteral("channel1"), shared().intChannel))
            reading->setText(current->text());
    const std::array<std::pair<const char*, const QString*>, 3> averages = {{
        {"AVG_A", &texts.averageA}, {"AVG_B", &texts.averageB}, {"AVG_C", &texts.averageC}}};
    for (const auto& [name, text] : averages)
        if (TextBox* box = single->control<TextBox>(QString::fromLatin1(name)))
            box->setText(*text);
}

// Writes the channel caption of the detail page just shown, which is the active screen now.
void captionActiveDetailPage()
{
    // activeScreen must already be the detail page, so callers call this only after
    // switchToScreen.
    if (Screen* page = activeScreen())
        if (QLabel* caption = page->control<QLabel>(QStringLiteral("Label4")))
            caption->setText(channelCaption(shared().intChannel));
}

} // namespace

QString overviewReading(int channel)
{
    Screen* overview = screenCalled("main_screen_view2");
    TextBox* box = overview ? overview->control<TextBox>(QStringLiteral("channel1"), channel) : nullptr;
    return box ? box->text() : QString();
}

void captionSingleChannel(int channel)
{
    if (Screen* single = screenCalled("main_screen_view1"))
        if (QLabel* caption = single->control<QLabel>(QStringLiteral("Label6")))
            caption->setText(channelCaption(channel));
}

main_screen_view1::main_screen_view1() : Screen(QStringLiteral("main_screen_view1"), QStringLiteral("3"), 4920, 3780)
{
    // The window colour shows only in the 15-twip strip below Frame1; it is taken from the
    // application palette's HighlightedText colour.
    QPalette form = palette();
    form.setColor(QPalette::Window, QGuiApplication::palette().color(QPalette::HighlightedText));
    setPalette(form);
    buildPage(*this, singleChannelPage());
    m_blink = new BlinkTimers(2, 1, BlinkTimers::Order::ShowThenHide, this);
    // This waits until the page is built, because each step needs a control the page made:
    // Command1 for Quit's palette and Error as the blinking indicator.
    whenBuilt([this] {
        auto* quit = need(QStringLiteral("Command1"));
        QPalette face = quit->palette();
        face.setColor(QPalette::Button, look::colour(look::QuitFace));
        face.setColor(QPalette::ButtonText, look::colour(look::ButtonCaption));
        quit->setPalette(face);

        // The simulation is created once here, and each newCycle signal it sends drives showCycle
        // for both measurement screens.
        auto* simulation = new cntlGetNum(this);
        addControl(simulation);
        connect(simulation, &cntlGetNum::newCycle, this, &showCycle);
        m_blink->setIndicator(control(QStringLiteral("Error")));
    });

    onClick(QStringLiteral("Single_channel"), [this] { Single_channel_Click(); });
    onClick(QStringLiteral("Inspection_menu"), [this] { Inspection_menu_Click(); });
    onClick(QStringLiteral("Error"), [this] { Error_Click(); });
    onClick(QStringLiteral("Command1"), [this] { Command1_Click(); });
}

cntlGetNum* main_screen_view1::cntlGetNum1() { return need<cntlGetNum>(QStringLiteral("cntlGetNum1")); }

// Turns the simulation on each time the screen is activated, through the control found as
// cntlGetNum1.
void main_screen_view1::Form_Activate() { cntlGetNum1()->setBlnGetNum(true); }

void main_screen_view1::Single_channel_Click()
{
    switchToScreen(screenCalled("main_screen_view2"));
    hide();
}

// The caption is written after the switch, because captionActiveDetailPage reads whichever screen
// is active.
void main_screen_view1::Inspection_menu_Click()
{
    hide();
    switchToScreen(screenCalled("frmDetails_main"));
    captionActiveDetailPage();
}

void main_screen_view1::Error_Click()
{
    hide();
    switchToScreen(screenCalled("frmError_main"));
}

void main_screen_view1::Command1_Click() { endProgram(); }

main_screen_view2::main_screen_view2() : Screen(QStringLiteral("main_screen_view2"), QString())
{
    buildPage(*this, overviewPage());
    m_blink = new BlinkTimers(2, 1, BlinkTimers::Order::ShowThenHide, this);
    whenBuilt([this] { m_blink->setIndicator(control(QStringLiteral("Command3"))); });
    // Registers one handler per channel box, capturing n by value so each click knows its channel.
    for (int n = 1; n <= 8; ++n)
        onClick(QStringLiteral("channel1"), n, [this, n] { channel1_Click(n); });
    onClick(QStringLiteral("Command2"), [this] { Command2_Click(); });
    onClick(QStringLiteral("Command3"), [this] { Command3_Click(); });
}

// With a detail request pending, the channel is stored before the switch so the detail caption
// shows it. The flag is then cleared, so only one click goes to the details. Example: magnifier,
// then channel 5, opens screen 5 captioned for channel 5; a second click on channel 5 opens the
// single-channel screen.
void main_screen_view2::channel1_Click(int n)
{
    Module1& state = shared();
    if (state.blnDetailsPending) {
        state.intChannel = int16_t(n);
        switchToScreen(screenCalled("frmDetails_main"));
        hide();
        captionActiveDetailPage();
        state.blnDetailsPending = false;
        return;
    }
    // Otherwise the single-channel screen is shown with the clicked reading copied at once, so it
    // does not wait for the next simulation cycle; later cycles keep it in step through
    // intChannel.
    Screen* single = screenCalled("main_screen_view1");
    switchToScreen(single);
    hide();
    state.intChannel = int16_t(n);
    single->need<TextBox>(QStringLiteral("Single_channel"))->setText(need<TextBox>(QStringLiteral("channel1"), n)->text());
    captionSingleChannel(n);
}

// Only arms the next channel click; the overview stays shown.
void main_screen_view2::Command2_Click() { shared().blnDetailsPending = true; }

void main_screen_view2::Command3_Click()
{
    hide();
    switchToScreen(screenCalled("frmError_main"));
}
