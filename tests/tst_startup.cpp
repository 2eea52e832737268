// Start-up: the screen table it fills, the pages it builds (only those it shows or writes;
// every other page is built when first needed) and the program's own time constants.
#include "activation.h"
#include "blink_timers.h"
#include "graph.h"
#include "manual_walk.h"
#include "module1.h"
#include "page_builder.h"
#include "run_pages.h"
#include "screen.h"
#include "showing.h"
#include "support.h"
#include "timing.h"
#include "widgets.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>

using namespace builder;

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void startUp();
    void pagesAreBuiltWhenFirstNeeded();
    void ownTimeConstants();
};

void TestStartup::initTestCase() { support::startProgramOnItsOwnTimes(); }

void TestStartup::startUp()
{
    const Module1& state = shared();
    QCOMPARE(state.intChannel, int16_t(1));
    Screen* main = screenNamed(QStringLiteral("main_screen_view1"));
    QVERIFY(main);
    QCOMPARE(support::control<QLabel>(main, QStringLiteral("Label6"))->text(), QStringLiteral("Ch1"));
    const Screen* tour = screenNamed(QStringLiteral("frmNotesPg1"));
    QVERIFY(tour && tour->isVisible());
    QVERIFY(main->isVisible());
    QCOMPARE(activeScreen(), main);
    QCOMPARE(state.frmScreens[0], main);

    int filled = 0;
    for (int n = 0; n <= kLastScreenNumber; ++n)
        if (state.frmScreens[size_t(n)])
            ++filled;
    QCOMPARE(filled, 61);
    QCOMPARE(state.frmScreens[22], state.frmScreens[27]);
    QCOMPARE(state.frmScreens[34], state.frmScreens[35]);
    QCOMPARE(state.frmScreens[93], state.frmScreens[909]);
    QCOMPARE(state.frmScreens[93], state.frmScreens[910]);
    QVERIFY(state.frmScreens[27]);
    QCOMPARE(state.frmScreens[27]->Tag(), QStringLiteral("22"));
    for (int n : {4, 9, 28, 29, 104, 105, 303, 406, 2000})
        QVERIFY2(!state.frmScreens[size_t(n)], qPrintable(QString::number(n)));
}

// Start-up makes the widgets of the pages it shows or writes and of no other; a page never
// shown has every control of its design when a handler reads or writes one, and the state
// the handler left when it is shown.
void TestStartup::pagesAreBuiltWhenFirstNeeded()
{
    // The first tour window, the single-channel screen ("Ch1") and the overview, whose boxes
    // the first reading cycle writes.
    const QStringList touched{QStringLiteral("frmNotesPg1"), QStringLiteral("main_screen_view1"),
                              QStringLiteral("main_screen_view2")};
    int untouched = 0;
    for (const Screen* screen : allScreens()) {
        const bool built = touched.contains(screen->objectName());
        QVERIFY2(screen->isBuilt() == built, qPrintable(screen->objectName()));
        if (!built) {
            QVERIFY2(screen->findChildren<QWidget*>().isEmpty(), qPrintable(screen->objectName()));
            ++untouched;
        }
    }
    QCOMPARE(untouched, allScreens().size() - touched.size());

    // Asking about a page builds nothing; a control looked up on it does. A box read on a page
    // never shown holds its design text.
    Screen* setup = screenNamed(QStringLiteral("frmCalSetupPg1"));
    QVERIFY(setup);
    QCOMPARE(setup->Tag(), QStringLiteral("82"));
    QVERIFY(!setup->isVisible());
    QVERIFY(!setup->isBuilt());
    const TextBox* zero = setup->control<TextBox>(QStringLiteral("txtZeroGasVal"));
    QVERIFY(setup->isBuilt());
    QVERIFY(zero);
    QCOMPARE(zero->text(), QStringLiteral("1"));
    QVERIFY(setup->control(QStringLiteral("cntlDropMenu1")) && !setup->control(QStringLiteral("cntlDropMenu1"))->isVisibleTo(setup));
    QVERIFY(!setup->isVisible());

    // A handler writes a page never shown; showing it shows what the handler left, on top of
    // what its constructor did (row 23 hidden) and with its buttons wired.
    auto* finished = qobject_cast<frmManCalDetailPg10*>(screenNamed(QStringLiteral("frmManCalDetailPg10")));
    QVERIFY(finished && finished->findChildren<QWidget*>().isEmpty());
    finished->SetFinishedState(calibration::FinishedState::ZeroDone);
    QVERIFY(finished->control<QLabel>(QStringLiteral("Label5")));
    QCOMPARE(support::control<QLabel>(finished, QStringLiteral("Label5"))->text(), QStringLiteral("Close the zero gas valve"));
    ShowScreen(33);
    support::settle();
    QVERIFY(support::control<QCheckBox>(finished, QStringLiteral("Check2"))->isChecked());
    QVERIFY(support::control<QLabel>(finished, QStringLiteral("Label2"), 23)->isVisible());
    QVERIFY(!support::control<QLabel>(finished, QStringLiteral("Label2"), 24)->isVisible());
    QVERIFY(support::control(finished, QStringLiteral("Image1"), 23)->isVisible()); // selected by the activation

    // A page keeps the names and texts of its rows as they were given, whatever becomes of the
    // caller's strings before the page is built.
    Screen given(QStringLiteral("frmTextProbe"), QStringLiteral("1502"), 4980, 3735);
    {
        QByteArray name("Label3"), text("as given");
        buildPage(given, {label(name.constData(), 0, 0, 1335, 255, text.constData())});
        name.fill('x');
        text.fill('x');
    }
    QVERIFY(!given.isBuilt());
    QCOMPARE(support::control<QLabel>(&given, QStringLiteral("Label3"))->text(), QStringLiteral("as given"));

    // Blink ticks before a page is built leave its indicator as they would have.
    Screen page(QStringLiteral("frmBlinkProbe"), QStringLiteral("1502"), 4980, 3735);
    buildPage(page, {label("LbHoldTime", 0, 0, 1335, 255, "HOLD TIME")});
    BlinkTimers blink(1, 2, BlinkTimers::Order::HideThenShow, nullptr);
    page.whenBuilt([&] { blink.setIndicator(page.control(QStringLiteral("LbHoldTime"))); });
    blink.tick(); // hides
    QVERIFY(page.findChildren<QWidget*>().isEmpty());
    QVERIFY(!support::control(&page, QStringLiteral("LbHoldTime"))->isVisibleTo(&page));
    blink.tick(); // hides, then shows
    QVERIFY(support::control(&page, QStringLiteral("LbHoldTime"))->isVisibleTo(&page));
}

// The program's own time constants, as a user's start leaves them: a reading cycle of 2000 ms,
// a run step of 250 ms and a blink unit of 1000 ms, and a run and the blinking go by them. Every
// bound is one that a busy machine cannot break: nothing can come before its time.
void TestStartup::ownTimeConstants()
{
    QCOMPARE(timing().cycleMs, 2000);
    QCOMPARE(timing().stepMs, 250);
    QCOMPARE(timing().blinkUnitMs, 1000);

    auto* run = qobject_cast<RunPage*>(screenNamed(QStringLiteral("frmManCalDetailPg7")));
    QVERIFY(run);
    const qsizetype before = run->graph()->pointCount();
    QElapsedTimer clock;
    QWidget indicator; // blinking as a run page's caption: hidden after one unit
    indicator.show();
    qint64 hiddenAt = -1;
    support::EventWatch watch([&](QEvent* event) {
        if (event->type() == QEvent::Hide && hiddenAt < 0)
            hiddenAt = clock.elapsed();
    });
    indicator.installEventFilter(&watch);
    clock.start();
    BlinkTimers blink(1, 2, BlinkTimers::Order::HideThenShow, nullptr);
    blink.setIndicator(&indicator);
    ShowScreen(32); // the hold-time run: its first point at once, then one per step

    // Point n comes (n - 1) steps after the activation, never earlier.
    QString early;
    while (run->graph()->pointCount() < before + 4 && clock.elapsed() < 10000) {
        QTest::qWait(5);
        const qsizetype drawn = run->graph()->pointCount() - before;
        const qint64 now = clock.elapsed();
        if (early.isEmpty() && (drawn - 1) * 250 > now)
            early = QStringLiteral("%1 points drawn %2 ms after the activation").arg(drawn).arg(now);
    }
    QVERIFY2(run->graph()->pointCount() >= before + 4, "the run does not go on by itself");
    QVERIFY2(early.isEmpty(), qPrintable(early));
    QTRY_VERIFY_WITH_TIMEOUT(hiddenAt >= 0, 10000);
    QVERIFY2(hiddenAt >= 1000 - 5, qPrintable(QStringLiteral("hidden %1 ms after the start").arg(hiddenAt)));
    shared().blnCalRunning = false;
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
