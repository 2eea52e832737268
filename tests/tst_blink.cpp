// The blink timers: the order of their ticks and their own clock.
#include "blink_timers.h"
#include "support.h"
#include "timing.h"

#include <QElapsedTimer>
#include <QScopedValueRollback>
#include <QTest>
#include <QWidget>

class TestBlink : public QObject {
    Q_OBJECT
private slots:
    void blinkOrder();
};

void TestBlink::blinkOrder()
{
    // Measurement screens: hide every 2 units, show every unit, show first when both fall due.
    // Run pages: hide every unit, show every 2 units, hide first. Both: 1 unit on, 1 unit off.
    QWidget onScreen, onRunPage;
    BlinkTimers measurement(2, 1, BlinkTimers::Order::ShowThenHide, nullptr);
    BlinkTimers run(1, 2, BlinkTimers::Order::HideThenShow, nullptr);
    measurement.setIndicator(&onScreen);
    run.setIndicator(&onRunPage);
    onScreen.show();
    onRunPage.show();
    QList<bool> screenSeen, runSeen;
    for (int unit = 1; unit <= 6; ++unit) {
        measurement.tick();
        run.tick();
        screenSeen << onScreen.isVisible();
        runSeen << onRunPage.isVisible();
    }
    QCOMPARE(screenSeen, QList<bool>({true, false, true, false, true, false}));
    QCOMPARE(runSeen, QList<bool>({false, true, false, true, false, true}));

    // On its own clock, one unit each way: hidden after a unit, shown after the next, and so on.
    const QScopedValueRollback<int> unit(timing().blinkUnitMs, 20);
    QWidget indicator;
    indicator.show();
    QList<std::pair<bool, qint64>> seen; // shown or hidden, and when
    QElapsedTimer clock;
    support::EventWatch watch([&](QEvent* event) {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
            seen.append({event->type() == QEvent::Show, clock.elapsed()});
    });
    indicator.installEventFilter(&watch);
    clock.start();
    BlinkTimers timed(1, 2, BlinkTimers::Order::HideThenShow, nullptr);
    timed.setIndicator(&indicator);
    QTRY_VERIFY_WITH_TIMEOUT(seen.size() >= 4, 10000); // a loaded machine may be slow, never early
    for (qsizetype i = 0; i < 4; ++i) {
        QCOMPARE(seen[i].first, i % 2 == 1);
        QVERIFY2(seen[i].second >= 20 * (i + 1) - 5, qPrintable(QStringLiteral("change %1 at %2 ms").arg(i).arg(seen[i].second)));
    }
}

QTEST_MAIN(TestBlink)
#include "tst_blink.moc"
