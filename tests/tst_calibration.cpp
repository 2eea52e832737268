// Calibration: the run profiles as plain functions, the strip window of the trend graph, and on
// the running program the timed runs, the calibration-finished page, the settings check page
// and both calibration roads walked with the keys.
#include "activation.h"
#include "blink_timers.h"
#include "graph.h"
#include "list_pages.h"
#include "module1.h"
#include "number_texts.h"
#include "run_engine.h"
#include "run_pages.h"
#include "settings_database.h"
#include "showing.h"
#include "support.h"
#include "timing.h"
#include "widgets.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QScopedValueRollback>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace calibration;

namespace {

// The step timers of the runs stay still: the tests step the runs themselves, except the one
// test of the step rhythm, which runs on a real timer of kStepMs.
constexpr int kStillMs = 600000;
constexpr int kStepMs = 20;
constexpr int kRunPages[] = {30, 31, 32, 37, 38};
constexpr double kNoCheck = std::numeric_limits<double>::quiet_NaN();

// The plan check refuses what would reach outside the profile or the screen table.
constexpr RunPlan withEnd(RunPlan plan, int16_t endPoint, AutomaticEnd end, int16_t endScreen)
{
    plan.endPoint = endPoint;
    plan.end = end;
    plan.endScreen = endScreen;
    return plan;
}
constexpr RunPlan withSecondRamp(RunPlan plan, int16_t first)
{
    plan.ramps[1] = {RampShape::Long, first, Level::SpanGas, Level::ZeroGas};
    plan.rampCount = 2;
    return plan;
}
static_assert(isSound(kSemiAutoRun) && isSound(withSecondRamp(kSpanRun, 20)));
static_assert(!isSound(withEnd(kSemiAutoRun, 200, AutomaticEnd::HandOver, -1)));
static_assert(!isSound(withEnd(kSemiAutoRun, 200, AutomaticEnd::HandOver, 2001)));
static_assert(!isSound(withEnd(kSemiAutoRun, 0, AutomaticEnd::HandOver, 38)));
static_assert(!isSound(withEnd(kSpanRun, 50, AutomaticEnd::None, -1)));
static_assert(!isSound(withSecondRamp(kSpanRun, 102))); // entries 102 .. 120
static_assert(!isSound(withSecondRamp(kSpanRun, 19)));  // overlaps the first ramp

Screen* at(int number) { return support::screenAt(number); }

RunPage* runPage(int number) { return qobject_cast<RunPage*>(at(number)); }

qsizetype points(int number) { return runPage(number)->graph()->pointCount(); }

double pointOf(int number, qsizetype i) { return runPage(number)->graph()->pointValue(i); }

// The overview's value box of a channel, which the runs read.
void setReading(int channel, const QString& text)
{
    support::control<TextBox>(support::screen(QStringLiteral("main_screen_view2")), QStringLiteral("channel1"), channel)
        ->setText(text);
}

// What the value box of a run page shows for a point value: at most four characters.
QString shown(double value) { return FormatDouble(value).left(4); }

QString channelBox(int number)
{
    return support::control<TextBox>(at(number), number == 37 ? QStringLiteral("Text5") : QStringLiteral("Text9"))->text();
}

// Runs steps of a page's run as its step timer does, each followed by the events it queued
// (the activation of a screen a run's end showed).
void step(int number, int steps = 1)
{
    for (int i = 0; i < steps; ++i) {
        runPage(number)->tmrDelay_Timer();
        support::settle();
    }
}

} // namespace

class TestCalibration : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    // Plain functions.
    void profiles_data();
    void profiles();
    void readingsThatAreNoNumber();
    void counterStopsAtItsLimit();
    void stripWindow_data();
    void stripWindow();

    // The running program.
    void semiAutomaticRunHandsOverAndReturnsHome();
    void buttonStopsTheRunAndALaterVisitContinuesTheGraph();
    void holdTimeRunFollowsTheReading();
    void runDrawsAtTheStepRhythm();
    void finishedStateFollowsTheLastRun();
    void channelBoxesShowTheChannel_data();
    void channelBoxesShowTheChannel();
    void valueBoxShowsEachPoint_data();
    void valueBoxShowsEachPoint();
    void holdTimeCaptionBlinks_data();
    void holdTimeCaptionBlinks();
    void settingsCheckReadsTheDatabase();
    void channelPickSetsTheChannel_data();
    void channelPickSetsTheChannel();
    void ownDownButtonClosesTheDisplayList();
    void roads_data();
    void roads();
};

void TestCalibration::initTestCase()
{
    // A long reading cycle: the simulation leaves the readings the tests put into the overview.
    support::startProgram(kStillMs, kStillMs, 1000);
    for (int n : kRunPages)
        QVERIFY2(runPage(n), qPrintable(QString::number(n)));
}

void TestCalibration::init()
{
    // No run of an earlier test goes on drawing or ends on a screen of its own: each finds the
    // flag down at its next step.
    shared().blnCalRunning = false;
    for (int n : kRunPages)
        runPage(n)->tmrDelay_Timer();
    shared().intChannel = 5;
    setReading(5, QStringLiteral("4.25"));
}

// ---- Plain functions ----

void TestCalibration::profiles_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<float>("lastCalGas");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("value"); // NaN: only the shown text is checked
    QTest::addColumn<QString>("text"); // empty: only the value is checked

    // The reading is "4.25" at the start and "19.7" at every later step.
    struct Row {
        int screen;
        float lastCalGas;
        int n;
        double value;
        const char* text;
    };
    const Row rows[] = {
        // Span run.
        {30, 0.0f, 1, 4.25, "4.25"},
        {30, 0.0f, 7, 4.25, "4.25"},
        {30, 0.0f, 8, 7.599999904632568, "7.59"},
        {30, 0.0f, 10, 12.625, "12.6"},
        {30, 0.0f, 17, 20.665000915527344, "20.6"},
        {30, 0.0f, 18, 20.832500457763672, "20.8"},
        {30, 0.0f, 19, 21.0, "21"},
        {30, 0.0f, 20, 21.0, "21"},
        {30, 0.0f, 5000, 21.0, "21"},
        // Zero run.
        {31, 0.0f, 8, 3.5999999046325684, "3.59"},
        {31, 0.0f, 19, 1.0, "1"},
        {31, 0.0f, 400, 1.0, "1"},
        // Hold-time run after the span run.
        {32, 21.0f, 1, 21.0, "21"},
        {32, 21.0f, 7, 21.0, "21"},
        {32, 21.0f, 8, 17.649999618530273, "17.6"},
        {32, 21.0f, 9, 17.649999618530273, "17.6"},
        {32, 21.0f, 16, 4.25, "4.25"},
        {32, 21.0f, 17, 19.7, "19.7"},
        {32, 21.0f, 300, 19.7, "19.7"},
        // Hold-time run after a zero run.
        {32, 1.0f, 1, 1.0, "1"},
        {32, 1.0f, 16, 4.25, "4.25"},
        // Semi-automatic run: up, held, down, held.
        {37, 0.0f, 19, 21.0, "21"},
        {37, 0.0f, 20, 21.0, "21"},
        {37, 0.0f, 100, 21.0, "21"},
        {37, 0.0f, 101, 21.0, "21"},
        {37, 0.0f, 102, kNoCheck, "21"},
        {37, 0.0f, 103, kNoCheck, "21"},
        {37, 0.0f, 104, kNoCheck, "21"},
        {37, 0.0f, 105, kNoCheck, "21"},
        {37, 0.0f, 106, kNoCheck, "21"},
        {37, 0.0f, 107, kNoCheck, "21"},
        {37, 0.0f, 108, 17.0, "17"},
        {37, 0.0f, 109, 13.0, "13"},
        {37, 0.0f, 110, 11.0, "11"},
        {37, 0.0f, 111, 7.0, "7"},
        {37, 0.0f, 112, 4.0, "4"},
        {37, 0.0f, 113, 2.5999999046325684, "2.59"},
        {37, 0.0f, 114, 2.200000047683716, "2.20"},
        {37, 0.0f, 115, 2.0, "2"},
        {37, 0.0f, 116, 1.600000023841858, "1.60"},
        {37, 0.0f, 117, 1.399999976158142, "1.39"},
        {37, 0.0f, 118, 1.2000000476837158, "1.20"},
        {37, 0.0f, 119, 1.0, "1"},
        {37, 0.0f, 120, 1.0, "1"},
        {37, 0.0f, 200, 1.0, "1"},
        // Semi-automatic hold-time run, after the semi-automatic run.
        {38, 1.0f, 1, 1.0, "1"},
        {38, 1.0f, 8, 1.649999976158142, "1.64"},
        {38, 1.0f, 16, 4.25, "4.25"},
        {38, 1.0f, 17, 19.7, "19.7"},
        {38, 1.0f, 50, 19.7, "19.7"},
    };
    for (const Row& r : rows)
        QTest::addRow("%d after %g, point %d", r.screen, double(r.lastCalGas), r.n)
            << r.screen << r.lastCalGas << r.n << r.value << QString::fromLatin1(r.text);

    // Every point of every ramp by the ramp's rule: seven entries of A, then A + (B - A) x k for
    // each fraction k in turn, worked out in doubles and kept as a 32-bit float, then B.
    const QList<double> longRamp{0.2, 0.4, 0.5, 0.7, 0.85, 0.92, 0.94, 0.95, 0.97, 0.98, 0.99};
    const QList<double> shortRamp{0.2, 0.2, 0.7, 0.8, 0.92, 0.96, 0.97, 0.98};
    const float reading = 4.25f;
    struct Ramp {
        int screen;
        float lastCalGas;
        int first;
        float a, b;
        const QList<double>* fractions;
    };
    const Ramp ramps[] = {
        {30, 0.0f, 1, reading, 21.0f, &longRamp},  {31, 0.0f, 1, reading, 1.0f, &longRamp},
        {32, 21.0f, 1, 21.0f, reading, &shortRamp}, {32, 1.0f, 1, 1.0f, reading, &shortRamp},
        {37, 0.0f, 1, reading, 21.0f, &longRamp},  {37, 0.0f, 101, 21.0f, 1.0f, &longRamp},
        {38, 1.0f, 1, 1.0f, reading, &shortRamp},
    };
    for (const Ramp& r : ramps) {
        QList<float> entries(7, r.a);
        for (double k : *r.fractions)
            entries << float(double(r.a) + (double(r.b) - double(r.a)) * k);
        entries << r.b;
        for (int i = 0; i < entries.size(); ++i)
            QTest::addRow("%d after %g, ramp point %d", r.screen, double(r.lastCalGas), r.first + i)
                << r.screen << r.lastCalGas << r.first + i << double(entries[i]) << QString();
    }
}

void TestCalibration::profiles()
{
    QFETCH(int, screen);
    QFETCH(float, lastCalGas);
    QFETCH(int, n);
    QFETCH(double, value);
    QFETCH(QString, text);

    const RunPlan* plan = *std::find_if(kRunPlans.begin(), kRunPlans.end(), [&](const RunPlan* p) { return p->screen == screen; });
    Run run(*plan, ParseNumberSingle(QStringLiteral("4.25")), lastCalGas);
    std::optional<Run::Point> point;
    for (int i = 0; i < n; ++i)
        point = run.step([] { return ParseNumber(QStringLiteral("19.7")); });
    QVERIFY(point);
    QCOMPARE(point->n, n);
    if (!std::isnan(value))
        QCOMPARE(point->value, value);
    if (!text.isEmpty())
        QCOMPARE(shown(point->value), text);
}

void TestCalibration::readingsThatAreNoNumber()
{
    // At the start such a reading counts as 0.0.
    Run span(kSpanRun, ParseNumberSingle(QStringLiteral("err")), 0.0f);
    QCOMPARE(span.step([] { return std::optional<double>(); })->value, 0.0);
    for (int n = 2; n < 8; ++n)
        span.step([] { return std::optional<double>(); });
    QCOMPARE(span.step([] { return std::optional<double>(); })->value, double(float(21.0 * 0.2)));

    // After the ramp of a hold-time run it repeats the previous point; the reading is taken
    // only for points after the ramp.
    const QStringList live = {"19.7", "750C", "err", "", "3.5"};
    int reads = 0;
    Run hold(kSemiAutoHoldTimeRun, ParseNumberSingle(QStringLiteral("750C")), 1.0f);
    QList<double> values;
    for (int n = 1; n <= 16 + live.size(); ++n) {
        values << hold.step([&] { return ParseNumber(live[reads++]); })->value;
    }
    QCOMPARE(reads, live.size());
    QCOMPARE(values[15], 0.0); // the ramp ends at the start reading, counted as 0.0
    QCOMPARE(values.mid(16), (QList<double>{19.7, 19.7, 19.7, 19.7, 3.5}));
}

void TestCalibration::counterStopsAtItsLimit()
{
    Run run(kHoldTimeRun, 4.25f, 21.0f);
    std::optional<Run::Point> point;
    for (int n = 1; n <= Run::kLastPoint; ++n) {
        point = run.step([] { return std::optional<double>(5.0); });
        if (!point || point->n != n)
            QFAIL(qPrintable(QStringLiteral("point %1 missing").arg(n)));
    }
    QCOMPARE(point->n, int16_t(32767));
    QVERIFY(!run.step([] { return std::optional<double>(5.0); }));
    QVERIFY(!run.step([] { return std::optional<double>(5.0); }));
    QCOMPARE(run.pointCounter(), int16_t(32767));
}

void TestCalibration::stripWindow_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("last");
    QTest::addColumn<int>("firstPoint");

    QTest::newRow("empty") << 0 << 0.0 << 120.0 << 0;
    QTest::newRow("one point") << 1 << 0.0 << 120.0 << 0;
    QTest::newRow("newest at the axis end") << 121 << 0.0 << 120.0 << 0;
    QTest::newRow("one past the end") << 122 << 1.0 << 121.0 << 1;
    QTest::newRow("30000 points") << 30000 << 29879.0 << 29999.0 << 29879;
}

void TestCalibration::stripWindow()
{
    QFETCH(int, count);
    QFETCH(double, first);
    QFETCH(double, last);
    QFETCH(int, firstPoint);

    const StripWindow window = ::stripWindow(count, 0, 120);
    QCOMPARE(window.first, first);
    QCOMPARE(window.last, last);
    QCOMPARE(window.firstPoint, qsizetype(firstPoint));
    QCOMPARE(window.endPoint, qsizetype(count));
}

// ---- The running program ----

void TestCalibration::semiAutomaticRunHandsOverAndReturnsHome()
{
    const qsizetype before37 = points(37), before38 = points(38);
    ShowScreen(37);
    support::settle(); // point 1
    step(37, 198);
    QCOMPARE(activeScreen(), at(37));
    step(37); // point 200
    QCOMPARE(activeScreen(), at(38));
    QVERIFY(!at(37)->isVisible());
    QCOMPARE(points(37) - before37, qsizetype(200));
    QCOMPARE(pointOf(37, before37), 4.25);       // from the reading
    QCOMPARE(pointOf(37, before37 + 199), 1.0);  // point 200, drawn with the page already hidden
    QCOMPARE(shared().sngLastCalGas, 1.0f);
    QCOMPARE(points(38) - before38, qsizetype(1)); // the hold-time run's first point at once

    // A tour window made active meanwhile stays on show when the run returns home.
    Screen* tour = support::screen(QStringLiteral("frmNotesPg1"));
    QVERIFY(tour);
    showBeside(tour);
    QTest::mousePress(tour, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QTest::mouseRelease(tour, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QCOMPARE(activeScreen(), tour);

    step(37); // the handing-over run draws no more
    step(38, 48);
    QCOMPARE(activeScreen(), tour);
    QVERIFY(at(38)->isVisible());
    step(38); // point 50
    QCOMPARE(activeScreen(), at(0));
    QVERIFY(at(0)->isVisible());
    QVERIFY(tour->isVisible());
    QVERIFY(!at(38)->isVisible());
    QCOMPARE(points(38) - before38, qsizetype(50));
    QCOMPARE(pointOf(38, before38), 1.0);         // from the last gas value
    QCOMPARE(pointOf(38, before38 + 15), 4.25);   // to the reading
    QCOMPARE(pointOf(38, before38 + 49), 4.25);   // then the reading itself
    QCOMPARE(support::control<QLabel>(at(0), QStringLiteral("Label6"))->text(), QStringLiteral("Ch5"));
    QCOMPARE(channelBox(38), QStringLiteral("Ch 5"));

    // Both runs are over.
    step(37, 5);
    step(38, 5);
    QCOMPARE(points(37) - before37, qsizetype(200));
    QCOMPARE(points(38) - before38, qsizetype(50));
}

void TestCalibration::buttonStopsTheRunAndALaterVisitContinuesTheGraph()
{
    const qsizetype before30 = points(30), before32 = points(32);
    ShowScreen(30);
    support::settle();
    QCOMPARE(points(30), before30 + 1); // the first point at once
    step(30, 4);

    support::click(QStringLiteral("Command2"));
    QCOMPARE(activeScreen(), at(32));
    const qsizetype drawn30 = points(30);
    QCOMPARE(drawn30, before30 + 5);
    const TrendGraph* graph30 = runPage(30)->graph();
    QCOMPARE(support::control<TextBox>(at(30), QStringLiteral("Text1"))->text(), shown(graph30->pointValue(drawn30 - 1)));

    // The span run draws nothing more while the hold-time run it started draws, from 21.
    for (int i = 0; i < 10; ++i) {
        step(30);
        step(32);
    }
    QCOMPARE(points(32) - before32, qsizetype(11));
    QCOMPARE(points(30), drawn30);
    QCOMPARE(pointOf(32, before32), 21.0);

    support::click(QStringLiteral("Command1"));
    QCOMPARE(activeScreen(), at(22));
    const qsizetype drawn32 = points(32);
    step(32, 5);
    QCOMPARE(points(32), drawn32);

    // Back on the span run: the earlier points stay, the new ramp follows them.
    QList<double> earlier;
    for (qsizetype i = 0; i < drawn30; ++i)
        earlier << graph30->pointValue(i);
    ShowScreen(30);
    support::settle();
    step(30, 7);
    QCOMPARE(points(30), drawn30 + 8);
    for (qsizetype i = 0; i < drawn30; ++i)
        QCOMPARE(graph30->pointValue(i), earlier[i]);
    QCOMPARE(graph30->pointValue(drawn30), 4.25);
    QCOMPARE(graph30->pointValue(drawn30 + 7), 7.599999904632568);
}

void TestCalibration::holdTimeRunFollowsTheReading()
{
    const qsizetype before = points(32);
    ShowScreen(32);
    support::settle();
    step(32, 15);
    QCOMPARE(points(32), before + 16);
    setReading(5, QStringLiteral("19.7"));
    step(32);
    QCOMPARE(pointOf(32, points(32) - 1), 19.7);
    QCOMPARE(support::control<TextBox>(at(32), QStringLiteral("Text1"))->text(), QStringLiteral("19.7"));

    // A reading that is no number repeats the previous point.
    setReading(5, QStringLiteral("err"));
    step(32, 3);
    QCOMPARE(points(32), before + 20);
    QCOMPARE(pointOf(32, points(32) - 1), 19.7);
}

// The one run on its real step timer: the first point at once, then one per step, by itself,
// the panel handling events in between; a button stops it within a step.
void TestCalibration::runDrawsAtTheStepRhythm()
{
    const QScopedValueRollback<int> rhythm(timing().stepMs, kStepMs);
    const qsizetype before = points(32);
    QElapsedTimer clock;
    clock.start();
    ShowScreen(32);
    support::settle();
    QVERIFY(points(32) >= before + 1);
    // Point n comes (n - 1) steps after the activation and never earlier; a busy machine may
    // make it later.
    QString early;
    while (points(32) < before + 11 && clock.elapsed() < 10000) {
        QTest::qWait(2);
        const qsizetype drawn = points(32) - before;
        const qint64 now = clock.elapsed();
        if (early.isEmpty() && (drawn - 1) * kStepMs > now)
            early = QStringLiteral("%1 points drawn %2 ms after the activation").arg(drawn).arg(now);
    }
    QVERIFY2(points(32) >= before + 11, "the run does not go on by itself");
    QVERIFY2(early.isEmpty(), qPrintable(early));

    support::click(QStringLiteral("Command1"));
    QCOMPARE(activeScreen(), at(22));
    const qsizetype drawn = points(32);
    QTest::qWait(3 * kStepMs);
    QCOMPARE(points(32), drawn);
}

void TestCalibration::finishedStateFollowsTheLastRun()
{
    struct Expected {
        int run;
        bool check1, check2;
        const char* label5;
        int nextRow;
        const char* caption;
        int otherRow;
        int enterOpens;
    };
    // A span run, then a zero run: the ticks do not add up.
    const Expected states[] = {
        {30, true, false, "Close the span gas valve", 24, "Zero Calibration", 23, 24},
        {31, false, true, "Close the zero gas valve", 23, "Span Calibration", 24, 23},
    };
    Screen* finished = at(33);
    for (const Expected& e : states) {
        ShowScreen(e.run);
        support::settle();
        support::click(QStringLiteral("Command1"));
        QCOMPARE(activeScreen(), finished);
        QCOMPARE(support::control<QCheckBox>(finished, QStringLiteral("Check1"))->isChecked(), e.check1);
        QCOMPARE(support::control<QCheckBox>(finished, QStringLiteral("Check2"))->isChecked(), e.check2);
        QCOMPARE(support::control<QLabel>(finished, QStringLiteral("Label5"))->text(), QString::fromLatin1(e.label5));
        QCOMPARE(support::control<QLabel>(finished, QStringLiteral("Label2"), e.nextRow)->text(), QString::fromLatin1(e.caption));
        QVERIFY(support::control<QLabel>(finished, QStringLiteral("Label2"), e.nextRow)->isVisible());
        QVERIFY(support::control(finished, QStringLiteral("Image1"), e.nextRow)->isVisible());
        for (const char* part : {"Image1", "Image2", "Label2"})
            QVERIFY2(!support::control(finished, QString::fromLatin1(part), e.otherRow)->isVisible(), part);
        QCOMPARE(support::control<TextBox>(finished, QStringLiteral("Text9"))->text(), QStringLiteral("Ch 5"));

        // Down walks to "End" and back; Enter opens the screen the row names.
        support::click(QStringLiteral("cmdDownArrow21"));
        QCOMPARE(shared().intRowCursor, int16_t(32));
        support::click(QStringLiteral("cmdDownArrow21"));
        QCOMPARE(shared().intRowCursor, int16_t(e.nextRow));
        support::click(QStringLiteral("cmdEnter11"));
        QCOMPARE(activeScreen(), at(e.enterOpens));
    }
}

void TestCalibration::channelBoxesShowTheChannel_data()
{
    QTest::addColumn<int>("screen");
    for (int n : {22, 27, 23, 24, 25, 26, 30, 31, 32, 33, 36, 37, 38})
        QTest::addRow("%d", n) << n;
}

void TestCalibration::channelBoxesShowTheChannel()
{
    QFETCH(int, screen);
    shared().intChannel = 7;
    ShowScreen(screen);
    support::settle();
    QCOMPARE(channelBox(screen), QStringLiteral("Ch 7"));
}

// The value box of a run page after each point, as the run draws it on the page on show, on
// channel 5 reading "4.25": the point's text cut to four characters, float digits and all.
void TestCalibration::valueBoxShowsEachPoint_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("after"); // a run page left by its exit button first, or 0
    QTest::addColumn<QStringList>("expected"); // "point: text"
    QTest::newRow("span run") << 30 << 0
                              << QStringList{"1: 4.25", "7: 4.25", "8: 7.59", "10: 12.6", "17: 20.6",
                                             "18: 20.8", "19: 21", "25: 21"};
    QTest::newRow("manual hold time after the span run")
        << 32 << 30 << QStringList{"1: 21", "7: 21", "8: 17.6", "9: 17.6", "16: 4.25", "17: 4.25"};
    QTest::newRow("semi-automatic run")
        << 37 << 0
        << QStringList{"1: 4.25", "19: 21",   "100: 21",  "101: 21",  "107: 21",  "108: 17",
                       "109: 13", "110: 11",  "111: 7",   "112: 4",   "113: 2.59", "114: 2.20",
                       "115: 2",  "116: 1.60", "117: 1.39", "118: 1.20", "119: 1",  "199: 1"};
}

void TestCalibration::valueBoxShowsEachPoint()
{
    QFETCH(int, screen);
    QFETCH(int, after);
    QFETCH(QStringList, expected);
    if (after) {
        ShowScreen(after);
        support::settle();
        support::click(QStringLiteral("Command2"));
    } else {
        ShowScreen(screen);
        support::settle();
    }
    QCOMPARE(activeScreen(), at(screen));
    const TextBox* box = support::control<TextBox>(at(screen), QStringLiteral("Text1"));
    const int last = expected.last().section(u':', 0, 0).toInt();
    QStringList seen;
    for (int n = 1; n <= last; ++n) {
        if (n > 1)
            step(screen);
        const QString point = QString::number(n) + u':';
        if (std::any_of(expected.begin(), expected.end(), [&](const QString& e) { return e.startsWith(point); }))
            seen << point + u' ' + (box->isVisible() ? box->text() : QStringLiteral("(not on show)"));
    }
    QCOMPARE(seen, expected);
}

// The phase caption of each run blinks on its page on show: hidden every other blink unit and
// shown in between, 1000 ms each way at the panel's unit, naming its phase whenever it shows.
void TestCalibration::holdTimeCaptionBlinks_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("caption");
    QTest::newRow("30 span run") << 30 << "CAL TIME";
    QTest::newRow("31 zero run") << 31 << "CAL TIME";
    QTest::newRow("32 manual hold time") << 32 << "HOLD TIME";
    QTest::newRow("37 semi-automatic run") << 37 << "CAL. TIME";
    QTest::newRow("38 semi-automatic hold time") << 38 << "HOLD TIME";
}

void TestCalibration::holdTimeCaptionBlinks()
{
    QFETCH(int, screen);
    QFETCH(QString, caption);
    QVERIFY(at(screen));
    ShowScreen(screen);
    support::settle();
    QCOMPARE(activeScreen(), at(screen));
    auto* timers = at(screen)->findChild<BlinkTimers*>();
    QVERIFY(timers);
    const QLabel* label = support::control<QLabel>(at(screen), QStringLiteral("LbHoldTime"));
    QList<bool> hidden;
    for (int tick = 0; tick < 6; ++tick) {
        timers->tick();
        hidden << !label->isVisible();
        if (label->isVisible())
            QCOMPARE(label->text(), caption);
    }
    for (int i = 1; i < hidden.size(); ++i)
        QVERIFY2(hidden[i] != hidden[i - 1], qPrintable(QStringLiteral("ticks %1 and %2").arg(i - 1).arg(i)));
}

void TestCalibration::settingsCheckReadsTheDatabase()
{
    Screen* page = at(36);
    const auto boxes = [page] {
        return QStringList{support::control<TextBox>(page, QStringLiteral("Text1"))->text(),
                           support::control<TextBox>(page, QStringLiteral("Text2"))->text(),
                           support::control<TextBox>(page, QStringLiteral("Text3"))->text()};
    };
    ShowScreen(36);
    support::settle();
    QCOMPARE(boxes(), (QStringList{"1", "21", "10"}));

    // A value changed in the database shows at the next activation.
    QVERIFY(writeSetting(32, 2.5));
    QVERIFY(writeSetting(34, 15));
    ShowScreen(36);
    support::settle();
    QCOMPARE(boxes(), (QStringList{"2.5", "21", "15"}));

    // A file that cannot be read leaves the boxes empty and is told once; the page works on.
    QVERIFY(QFile::remove(settingsFilePath()));
    QVERIFY(QDir().mkpath(settingsFilePath()));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Settings database "));
    support::MessageCapture capture;
    ShowScreen(36);
    support::settle();
    QCOMPARE(boxes(), (QStringList{"", "", ""}));
    QCOMPARE(capture.texts.size(), 1);
    QCOMPARE(support::control<TextBox>(page, QStringLiteral("Text9"))->text(), QStringLiteral("Ch 5"));
    QVERIFY(support::control(page, QStringLiteral("Image1"), 37)->isVisible());
    support::click(QStringLiteral("cmdDoorReject1"));
    QCOMPARE(activeScreen(), at(35));
    QVERIFY(QDir().rmdir(settingsFilePath()));
}

void TestCalibration::channelPickSetsTheChannel_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("opens");
    QTest::addColumn<int>("channel");

    QTest::newRow("21, channel 5") << 21 << 4 << 22 << 5;
    QTest::newRow("21, channel 8") << 21 << 7 << 22 << 8;
    QTest::newRow("21, round to channel 1") << 21 << 8 << 22 << 1;
    QTest::newRow("35, channel 5") << 35 << 4 << 36 << 5;
    QTest::newRow("34, channel 3") << 34 << 2 << 36 << 3;
}

void TestCalibration::channelPickSetsTheChannel()
{
    QFETCH(int, screen);
    QFETCH(int, presses);
    QFETCH(int, opens);
    QFETCH(int, channel);

    shared().intChannel = 6;
    ShowScreen(screen);
    support::settle();
    const int firstRow = screen == 21 ? 211 : 351;
    QVERIFY(support::control(at(screen), QStringLiteral("Image1"), firstRow)->isVisible()); // whatever the channel
    for (int i = 0; i < presses; ++i)
        support::click(QStringLiteral("Command1"));
    QVERIFY(support::control(at(screen), QStringLiteral("Image1"), firstRow + channel - 1)->isVisible());
    QCOMPARE(shared().intChannel, int16_t(6));
    support::click(QStringLiteral("cntlEnter21"));
    QCOMPARE(activeScreen(), at(opens));
    QCOMPARE(shared().intChannel, int16_t(channel));
    QCOMPARE(support::control<TextBox>(at(opens), QStringLiteral("Text9"))->text(), QStringLiteral("Ch %1").arg(channel));
}

void TestCalibration::ownDownButtonClosesTheDisplayList()
{
    auto* list = support::control<DropMenu>(support::screen(QStringLiteral("frmDisplaySetupPg1")), QStringLiteral("cntlDropMenu1"));
    QVERIFY(list);
    Module1& state = shared();
    state.strMenuText[0] = QStringLiteral("English");
    state.strMenuText[1] = QStringLiteral("Other");
    state.intMenuCount = 2;
    SetMenu(list, true);
    state.blnMenuOpen = true;
    QVERIFY(!list->row(0)->isHidden());

    ShowScreen(21);
    support::settle();
    support::click(QStringLiteral("Command1"));
    QVERIFY(list->row(0)->isHidden());
    QVERIFY(list->row(1)->isHidden());
    QVERIFY(state.blnMenuOpen);
    state.blnMenuOpen = false;
}

void TestCalibration::roads_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("next");

    const QString back = QStringLiteral("cmdDoorReject1"), home = QStringLiteral("cmdHomekey1"),
                  down = QStringLiteral("cmdDownArrow21"), enter = QStringLiteral("cmdEnter11"),
                  pick = QStringLiteral("cntlEnter21"), ownEnter = QStringLiteral("Command1"),
                  exit = QStringLiteral("Command2");
    struct Road {
        int start;
        QStringList clicks;
        int next;
    };
    const Road roads[] = {
        // Calibration menu and channel picks.
        {20, {back}, 11},
        {20, {home}, 11},
        {20, {enter}, 21},
        {20, {down, enter}, 35},
        {20, {down, down, enter}, 21},
        {21, {back}, 20},
        {21, {home}, 11},
        {21, {pick}, 22},
        {35, {back}, 20},
        {34, {back}, 20},
        {35, {pick}, 36},
        {34, {pick}, 36},
        // Manual walk.
        {22, {back}, 21},
        {27, {back}, 21},
        {22, {home}, 11},
        {22, {enter}, 23},
        {22, {down, enter}, 24},
        {23, {back}, 22},
        {23, {enter}, 25},
        {23, {down, enter}, 27},
        {23, {down, down, enter}, 23}, // "Change Value": no screen 29, the page stays
        {23, {down, down, down, enter}, 25},
        {24, {back}, 22},
        {24, {enter}, 26},
        {24, {down, enter}, 27},
        {24, {down, down, enter}, 24}, // no screen 28
        {25, {back}, 23},
        {25, {enter}, 30},
        {25, {down, enter}, 27},
        {25, {down, down, enter}, 30},
        {26, {back}, 24},
        {26, {enter}, 31},
        {26, {down, enter}, 27},
        {26, {home}, 11},
        // Run pages and the calibration-finished page.
        {30, {exit}, 32},
        {30, {ownEnter}, 33},
        {30, {ownEnter, enter}, 24},
        {30, {ownEnter, down, enter}, 32},
        {31, {exit}, 22},
        {31, {ownEnter}, 33},
        {31, {ownEnter, enter}, 23},
        {32, {exit}, 22},
        {32, {ownEnter}, 22},
        // Semi-automatic walk.
        {36, {back}, 35},
        {36, {home}, 11},
        {36, {enter}, 37},
        {36, {down, enter}, 34},
        {36, {down, down, enter}, 37},
        {37, {exit}, 38},
        {38, {exit}, 35},
        {38, {ownEnter}, 35},
    };
    for (const Road& r : roads)
        QTest::addRow("%d %s", r.start, qPrintable(r.clicks.join(u' '))) << r.start << r.clicks << r.next;
}

void TestCalibration::roads()
{
    QFETCH(int, start);
    QFETCH(QStringList, clicks);
    QFETCH(int, next);

    ShowScreen(start);
    support::settle();
    QCOMPARE(activeScreen(), at(start));
    for (const QString& control : clicks)
        support::click(control);
    QCOMPARE(activeScreen(), at(next));
    QVERIFY(at(next)->isVisible());
    if (at(start) != at(next))
        QVERIFY(!at(start)->isVisible());
}

QTEST_MAIN(TestCalibration)
#include "tst_calibration.moc"
