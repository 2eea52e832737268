// The measurement screens, the detail pages and the alarm page on the running program: what
// every cycle writes, the rhythm of the cycles, the touches of the overview, the arrow keys and
// the blinking alarm keys.
#include "activation.h"
#include "blink_timers.h"
#include "messages.h"
#include "module1.h"
#include "page_builder.h"
#include "random_source.h"
#include "reading_simulation.h"
#include "screen.h"
#include "showing.h"
#include "support.h"
#include "timing.h"
#include "widgets.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QSignalSpy>
#include <QTest>

using namespace builder;

namespace {

// The program's clocks stay still: the tests run the cycles and tick the blink timers
// themselves, so a busy machine changes nothing they count. The rhythm of the cycles is
// measured on a simulation of the test's own, on a short real cycle.
constexpr int kStillMs = 600000;
constexpr int kRhythmMs = 40;
constexpr int kPatienceMs = 10000; // what a loaded machine may take for a few short cycles

const char* const kOperationScreens[] = {"main_screen_view1", "main_screen_view2", "frmDetails_main", "frmDetails_pg2",
                                         "frmDetails_pg3",    "frmDetails_pg4",    "frmError_main"};

Screen* single() { return support::screen(QStringLiteral("main_screen_view1")); }
Screen* overview() { return support::screen(QStringLiteral("main_screen_view2")); }
cntlGetNum* simulation() { return support::control<cntlGetNum>(single(), QStringLiteral("cntlGetNum1")); }
QString boxText(Screen* screen, const char* name, int index = -1)
{
    return support::control<TextBox>(screen, QString::fromLatin1(name), index)->text();
}

QStringList channelTexts()
{
    QStringList texts;
    for (int n = 1; n <= 8; ++n)
        texts << boxText(overview(), "channel1", n);
    return texts;
}

QString kept(const QString& text) { return text.left(kReadingBoxLength); }

// Checks the boxes against the cycle of the digits the channel boxes show: channels, the big
// reading of channel intChannel and the three averages, as the boxes keep them. Empty when right.
QString cycleMismatch()
{
    const QStringList channels = channelTexts();
    CycleDigits digits{};
    const int digitChannels[] = {1, 2, 3, 5, 8};
    for (size_t i = 0; i < digits.size(); ++i)
        digits[i] = channels[digitChannels[i] - 1].right(1).toInt();
    const CycleTexts cycle = readingCycle(digits);
    QStringList expected;
    for (const QString& text : cycle.channel)
        expected << kept(text);
    expected << channels.value(shared().intChannel - 1) << kept(cycle.averageA) << kept(cycle.averageB)
             << kept(cycle.averageC);
    const QStringList seen = channels + QStringList{boxText(single(), "Single_channel"), boxText(single(), "AVG_A"),
                                                    boxText(single(), "AVG_B"), boxText(single(), "AVG_C")};
    return seen == expected ? QString() : seen.join(u' ') + QStringLiteral(" but expected ") + expected.join(u' ');
}

// A step of a script: "channel1(6)" clicks that control of the active screen, "@name" shows the
// named screen (leaving the page as a key would).
void press(const QString& step)
{
    if (step.startsWith(u'@')) {
        switchToScreen(support::screen(step.mid(1)));
        support::settle();
        return;
    }
    static const QRegularExpression indexed(QStringLiteral(R"(^(\w+)\((\d+)\)$)"));
    const auto match = indexed.match(step);
    if (match.hasMatch())
        support::click(match.captured(1), match.captured(2).toInt());
    else
        support::click(step);
}

void backToTheSingleChannelScreen()
{
    switchToScreen(single());
    support::settle();
    shared().intChannel = 1;
    shared().blnDetailsPending = false;
    support::control<QLabel>(single(), QStringLiteral("Label6"))->setText(QStringLiteral("Ch1"));
}

} // namespace

class TestOperation : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void firstCycleAtStartIsRepeatable();
    void boxesFollowEveryCycle_data();
    void boxesFollowEveryCycle();
    void typedTextLastsUntilTheNextCycle();
    void readingBoxesKeepFourCharacters_data();
    void readingBoxesKeepFourCharacters();
    void tenReturnsStartNoCycle();
    void cyclesKeepTheirRhythm();
    void modalMessageBoxKeepsTheCycles();
    void touches_data();
    void touches();
    void arrows_data();
    void arrows();
    void upAndDownOffTheRingDoNothing_data();
    void upAndDownOffTheRingDoNothing();
    void alarmKeysBlink_data();
    void alarmKeysBlink();

private:
    long long m_cyclesAtStart = 0;
    QStringList m_firstChannels;
};

void TestOperation::initTestCase()
{
    support::startProgram(kStillMs, 20, kStillMs);
    m_cyclesAtStart = simulation()->cycleCount();
    m_firstChannels = channelTexts();
}

void TestOperation::init() { backToTheSingleChannelScreen(); }

// The first activation runs the first cycle at once, drawn from the unseeded source in channel
// order, so a second run of the program shows the same readings.
void TestOperation::firstCycleAtStartIsRepeatable()
{
    QCOMPARE(m_cyclesAtStart, 1);
    resetRnd();
    const CycleTexts again = readingCycle(drawDigits(Rnd));
    QCOMPARE(m_firstChannels, QStringList(again.channel.begin(), again.channel.end()));
}

void TestOperation::boxesFollowEveryCycle_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("fixed"); // the reading a channel always shows, if any
    QTest::newRow("1") << 1 << "";
    QTest::newRow("3") << 3 << "";
    QTest::newRow("4") << 4 << "750C";
    QTest::newRow("6") << 6 << "err";
    QTest::newRow("7") << 7 << "19.7";
    QTest::newRow("8") << 8 << "";
}

// Checked inside every cycle's own notification, after the screens (connected first) have shown
// it, so no later write can hide a wrong one.
void TestOperation::boxesFollowEveryCycle()
{
    QFETCH(int, channel);
    QFETCH(QString, fixed);
    shared().intChannel = int16_t(channel);
    QStringList faults;
    QStringList readings;
    const auto watch = connect(simulation(), &cntlGetNum::newCycle, this, [&] {
        if (const QString fault = cycleMismatch(); !fault.isEmpty())
            faults << fault;
        readings << boxText(single(), "Single_channel");
    });
    for (int i = 0; i < 4; ++i)
        simulation()->runCycle();
    disconnect(watch);
    QVERIFY(readings.size() >= 4);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    if (!fixed.isEmpty())
        QCOMPARE(readings, QStringList(readings.size(), fixed));
}

void TestOperation::typedTextLastsUntilTheNextCycle()
{
    for (const char* name : {"AVG_A", "Tag"}) {
        TextBox* box = support::control<TextBox>(single(), QString::fromLatin1(name));
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("77"));
    }
    QCOMPARE(boxText(single(), "AVG_A"), QStringLiteral("77"));
    simulation()->runCycle();
    QVERIFY(cycleMismatch().isEmpty());
    QCOMPARE(boxText(single(), "Tag"), QStringLiteral("77"));
    support::control<TextBox>(single(), QStringLiteral("Tag"))->setText(QStringLiteral("TRV 001"));
}

void TestOperation::readingBoxesKeepFourCharacters_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("index");
    for (int n = 1; n <= 8; ++n)
        QTest::addRow("channel %d", n) << "main_screen_view2" << "channel1" << n;
    for (const char* average : {"AVG_A", "AVG_B", "AVG_C"})
        QTest::newRow(average) << "main_screen_view1" << average << -1;
}

// A reading or average box keeps four characters of a text the program writes, and takes no
// fifth one from the keyboard.
void TestOperation::readingBoxesKeepFourCharacters()
{
    QFETCH(QString, screen);
    QFETCH(QString, box);
    QFETCH(int, index);
    TextBox* shown = support::control<TextBox>(support::screen(screen), box, index);
    shown->setText(QStringLiteral("10.02667"));
    QCOMPARE(shown->text(), QStringLiteral("10.0"));
    shown->setText(QStringLiteral("19.7"));
    shown->setFocus();
    shown->end(false);
    QTest::keyClicks(shown, QStringLiteral("5"));
    QCOMPARE(shown->text(), QStringLiteral("19.7"));
    simulation()->runCycle(); // the cycle's texts again
}

// Ten returns to the single-channel screen: its activation finds the simulation running, so
// it neither runs a cycle nor starts a second simulation.
void TestOperation::tenReturnsStartNoCycle()
{
    const long long before = simulation()->cycleCount();
    for (int i = 0; i < 10; ++i) {
        press(QStringLiteral("Single_channel"));
        QCOMPARE(activeScreen(), overview());
        press(QStringLiteral("channel1(2)"));
        QCOMPARE(activeScreen(), single());
    }
    QCOMPARE(simulation()->cycleCount(), before);
    QCOMPARE(single()->findChildren<cntlGetNum*>().size(), 1);
}

// On its own clock: the first cycle at once, then one per period and never earlier, also while
// it is started again and again at changing phases, as every return to the screen does. A start
// that ran a cycle comes early; one that restarted the clock holds the cycles back for good.
void TestOperation::cyclesKeepTheirRhythm()
{
    const QScopedValueRollback<int> period(timing().cycleMs, kRhythmMs);
    cntlGetNum own;
    QElapsedTimer clock;
    QList<qint64> at;
    connect(&own, &cntlGetNum::newCycle, this, [&] { at << clock.elapsed(); });
    clock.start();
    own.setBlnGetNum(true);
    QCOMPARE(at.size(), 1);
    for (int i = 0; at.size() < 6 && clock.elapsed() < kPatienceMs; ++i) {
        QTest::qWait(kRhythmMs * (5 + 3 * (i % 4)) / 20); // a quarter to seven tenths of a period
        own.setBlnGetNum(true);
    }
    QVERIFY2(at.size() >= 6, qPrintable(QStringLiteral("%1 cycles in %2 ms").arg(at.size()).arg(clock.elapsed())));
    for (qsizetype k = 1; k < at.size(); ++k)
        QVERIFY2(at[k] >= k * kRhythmMs - 2,
                 qPrintable(QStringLiteral("cycle %1 at %2 ms, before its time").arg(k + 1).arg(at[k])));
}

// A real modal box stays open until several cycles have come; they go on meanwhile.
void TestOperation::modalMessageBoxKeepsTheCycles()
{
    const QScopedValueRollback<int> period(timing().cycleMs, kRhythmMs);
    cntlGetNum own;
    own.setBlnGetNum(true);
    QSignalSpy spy(&own, &cntlGetNum::newCycle);
    QElapsedTimer clock;
    clock.start();
    bool boxWasOpen = false;
    QTimer closer; // closes the box once three cycles came while it was open
    connect(&closer, &QTimer::timeout, this, [&] {
        if (spy.count() < 3 && clock.elapsed() < kPatienceMs)
            return;
        if (QWidget* box = QApplication::activeModalWidget()) {
            boxWasOpen = true;
            box->close();
        }
    });
    closer.start(5);
    MessageBox(QStringLiteral("open across several cycles"));
    QVERIFY(boxWasOpen);
    QVERIFY2(spy.count() >= 3, qPrintable(QStringLiteral("%1 cycles in %2 ms").arg(spy.count()).arg(clock.elapsed())));
}

// Each row: the steps from the single-channel screen, the screen active then, its caption
// (Label6 on screen 0, Label4 on a detail page), the big reading if fixed, intChannel.
void TestOperation::touches_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("reading");
    QTest::addColumn<int>("channel");

    QTest::newRow("big reading opens the overview") << QStringList{"Single_channel"} << "main_screen_view2" << ""
                                                    << "" << 1;
    QTest::newRow("channel 6 read large") << QStringList{"Single_channel", "channel1(6)"} << "main_screen_view1"
                                          << "Ch6" << "err" << 6;
    QTest::newRow("channel 4 read large") << QStringList{"Single_channel", "channel1(4)"} << "main_screen_view1"
                                          << "Ch4" << "750C" << 4;
    QTest::newRow("channel 8 read large") << QStringList{"Single_channel", "channel1(8)"} << "main_screen_view1"
                                          << "Ch8" << "" << 8;
    QTest::newRow("magnifier then channel 1 while 3 is current")
        << QStringList{"Single_channel", "channel1(3)", "Single_channel", "Command2", "channel1(1)"}
        << "frmDetails_main" << "Ch1" << "" << 1;
    QTest::newRow("magnifier survives leaving the overview")
        << QStringList{"Single_channel", "Command2", "@frmMaint_main", "@main_screen_view1", "Single_channel",
                       "channel1(2)"}
        << "frmDetails_main" << "Ch2" << "" << 2;
    QTest::newRow("two presses arm once, one touch clears")
        << QStringList{"Single_channel", "Command2", "Command2", "channel1(5)", "@main_screen_view1",
                       "Single_channel", "channel1(7)"}
        << "main_screen_view1" << "Ch7" << "19.7" << 7;
    QTest::newRow("inspection key names the current channel")
        << QStringList{"Single_channel", "channel1(3)", "Inspection_menu"} << "frmDetails_main" << "Ch3" << "" << 3;
    QTest::newRow("alarm key of screen 0") << QStringList{"Error"} << "frmError_main" << "" << "" << 1;
    QTest::newRow("alarm key of the overview") << QStringList{"Single_channel", "Command3"} << "frmError_main" << ""
                                               << "" << 1;
}

void TestOperation::touches()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, screen);
    QFETCH(QString, caption);
    QFETCH(QString, reading);
    QFETCH(int, channel);

    for (const QString& step : steps)
        press(step);
    Screen* active = activeScreen();
    QCOMPARE(active->objectName(), screen);
    // The page shows its keys, also when it was shown before anything looked at it; a lookup by
    // name would build it.
    QVERIFY2(active->findChild<KeyControl*>(), qPrintable(active->objectName() + QStringLiteral(" shows no keys")));
    for (const char* name : kOperationScreens) { // the page left is hidden
        const Screen* page = support::screen(QString::fromLatin1(name));
        QVERIFY2(page, name);
        QCOMPARE(page->isVisible(), active->objectName() == QLatin1String(name));
    }
    if (!caption.isEmpty()) {
        const char* captionName = active == single() ? "Label6" : "Label4";
        QCOMPARE(support::control<QLabel>(active, QString::fromLatin1(captionName))->text(), caption);
    }
    if (active == single()) // the big reading changed at once, before the next cycle
        QCOMPARE(boxText(single(), "Single_channel"), boxText(overview(), "channel1", channel));
    if (!reading.isEmpty())
        QCOMPARE(boxText(single(), "Single_channel"), reading);
    QCOMPARE(int(shared().intChannel), channel);
    QVERIFY(!shared().blnDetailsPending);
}

// Each row: the detail page shown first, intChannel then, the arrow keys pressed, and the page,
// its caption and intChannel afterwards.
void TestOperation::arrows_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("channelAfter");

    const QString up = QStringLiteral("cmdUpArrow1"), down = QStringLiteral("cntlDownArrow1");
    const QString left = QStringLiteral("cmdLeftArrow1"), right = QStringLiteral("cmdRightArrow1");
    QTest::newRow("down from 8 to 5") << 8 << 1 << QStringList{down} << 5 << "Ch1" << 1;
    QTest::newRow("up from 5 to 8") << 5 << 4 << QStringList{up} << 8 << "Ch4" << 4;
    QTest::newRow("down from 6 to 7") << 6 << 2 << QStringList{down} << 7 << "Ch2" << 2;
    QTest::newRow("up from 7 to 6") << 7 << 2 << QStringList{up} << 6 << "Ch2" << 2;
    QTest::newRow("four downs come round") << 6 << 3 << QStringList{down, down, down, down} << 6 << "Ch3" << 3;
    QTest::newRow("four ups come round") << 7 << 5 << QStringList{up, up, up, up} << 7 << "Ch5" << 5;
    QTest::newRow("left at 1 gives 8") << 5 << 1 << QStringList{left} << 5 << "Ch8" << 8;
    QTest::newRow("right at 8 gives 1") << 7 << 8 << QStringList{right} << 7 << "Ch1" << 1;
    QTest::newRow("right then down names the new channel") << 5 << 1 << QStringList{right, down} << 6 << "Ch2" << 2;
    QTest::newRow("left then up on page 6") << 6 << 5 << QStringList{left, up} << 5 << "Ch4" << 4;
}

void TestOperation::arrows()
{
    QFETCH(int, from);
    QFETCH(int, channel);
    QFETCH(QStringList, keys);
    QFETCH(int, to);
    QFETCH(QString, caption);
    QFETCH(int, channelAfter);

    for (int n = 5; n <= 8; ++n) // each page last showed another channel
        support::control<QLabel>(support::screenAt(n), QStringLiteral("Label4"))->setText(QStringLiteral("Ch9"));
    support::control<QLabel>(single(), QStringLiteral("Label6"))->setText(QStringLiteral("Ch1"));
    ShowScreen(from);
    support::settle();
    shared().intChannel = int16_t(channel);
    for (const QString& key : keys)
        support::click(key);
    QCOMPARE(activeScreen(), support::screenAt(to));
    QVERIFY(activeScreen()->isVisible());
    QCOMPARE(support::control<QLabel>(activeScreen(), QStringLiteral("Label4"))->text(), caption);
    QCOMPARE(int(shared().intChannel), channelAfter);
    QCOMPARE(support::control<QLabel>(single(), QStringLiteral("Label6"))->text(), QStringLiteral("Ch1")); // no other caption written
}

void TestOperation::upAndDownOffTheRingDoNothing_data()
{
    QTest::addColumn<QString>("tag");
    for (const char* tag : {"310", "316", "4", "9", "10"})
        QTest::newRow(tag) << tag;
}

// A page off the detail ring that hosts the up and down keys, like the range pages.
void TestOperation::upAndDownOffTheRingDoNothing()
{
    QFETCH(QString, tag);
    Screen page(QStringLiteral("frmArrowHost"), tag, 4980, 3735);
    buildPage(page, {
        label("Label4", 1560, 240, 615, 375, "Ch5"),
        key("cmdUpArrow", 3120, 480, 495, 255),
        key("cntlDownArrow", 3120, 2880, 495, 255),
    });
    const QScopedValueRollback<Screen*> entry(shared().frmScreens[1900], &page);
    ShowScreen(1900);
    support::settle();
    shared().intChannel = 3;
    support::click(QStringLiteral("cmdUpArrow1"));
    support::click(QStringLiteral("cntlDownArrow1"));
    QCOMPARE(activeScreen(), &page);
    QVERIFY(page.isVisible());
    QCOMPARE(support::control<QLabel>(&page, QStringLiteral("Label4"))->text(), QStringLiteral("Ch5"));
    QCOMPARE(int(shared().intChannel), 3);
    backToTheSingleChannelScreen();
}

void TestOperation::alarmKeysBlink_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("indicator");
    QTest::newRow("single-channel screen") << "main_screen_view1" << "Error";
    QTest::newRow("overview") << "main_screen_view2" << "Command3";
}

// Shown for one blink unit, hidden for the next: when the hide and the show fall due together
// the show goes first, so the key is hidden then. Hidden screens blink too.
void TestOperation::alarmKeysBlink()
{
    QFETCH(QString, screen);
    QFETCH(QString, indicator);
    Screen* page = support::screen(screen);
    QVERIFY(page);
    auto* blink = page->findChild<BlinkTimers*>();
    QVERIFY(blink);
    QWidget* key = support::control(page, indicator);
    QList<bool> shown;
    for (int unit = 0; unit < 6; ++unit) {
        blink->tick();
        shown << !key->isHidden();
    }
    const QList<bool> onOff = shown.first() ? QList<bool>{true, false, true, false, true, false}
                                            : QList<bool>{false, true, false, true, false, true};
    QCOMPARE(shown, onOff);
    if (key->isHidden())
        blink->tick(); // leave it shown for the touches
    QVERIFY(!key->isHidden());
}

QTEST_MAIN(TestOperation)
#include "tst_operation.moc"
