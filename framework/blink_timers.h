#pragma once
// The two blink timers of a screen: Timer1 hides the indicator at each tick, Timer2 shows it
// (and enables Timer1, which already runs and keeps its own count). Both run from the screen's
// creation and are never stopped.
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <optional>

class BlinkTimers : public QObject {
    Q_OBJECT
public:
    enum class Order { ShowThenHide, HideThenShow }; // for ticks that fall due together

    // Intervals in blink units (timing().blinkUnitMs, 1000 ms). The indicator may come later,
    // when its page is built: it then takes the state the ticks so far have left. An indicator
    // destroyed before the timers is let go: the ticks then show and hide nothing.
    BlinkTimers(int hideUnits, int showUnits, Order order, QObject* parent);
    void setIndicator(QWidget* indicator);

    // One blink unit passes: the timers whose interval ends now tick.
    void tick();

private:
    void Timer1_Timer();
    void Timer2_Timer();

    void show(bool shown);

    QPointer<QWidget> m_indicator;
    std::optional<bool> m_shown; // what the last tick did, none before the first
    int m_hideUnits;
    int m_showUnits;
    Order m_order;
    long long m_count = 0;
    QTimer m_clock; // one precise clock drives both timers, so simultaneous ticks keep their order
};
