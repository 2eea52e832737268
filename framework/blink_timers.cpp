/*
 * Drives a screen's hide and show timers from one precise clock that counts blink units, and
 * applies each tick to an indicator widget that may arrive later or vanish.
 */
#include "blink_timers.h"

#include "timing.h"

#include <QWidget>

BlinkTimers::BlinkTimers(int hideUnits, int showUnits, Order order, QObject* parent)
    : QObject(parent), m_hideUnits(hideUnits), m_showUnits(showUnits), m_order(order)
{
    m_clock.setTimerType(Qt::PreciseTimer);
    m_clock.setInterval(timing().blinkUnitMs);
    connect(&m_clock, &QTimer::timeout, this, &BlinkTimers::tick);
    m_clock.start();
}

void BlinkTimers::setIndicator(QWidget* indicator)
{
    m_indicator = indicator;
    // A late indicator takes the state the earlier ticks left; before the first tick it keeps its
    // own visibility.
    if (m_shown)
        show(*m_shown);
}

void BlinkTimers::show(bool shown)
{
    m_shown = shown;
    if (m_indicator)
        m_indicator->setVisible(shown);
}

void BlinkTimers::tick()
{
    ++m_count;
    // With hideUnits 2 and showUnits 3, tick 6 makes both due; the one the Order runs second
    // decides whether the indicator stays shown.
    const bool hideDue = m_count % m_hideUnits == 0;
    const bool showDue = m_count % m_showUnits == 0;
    if (m_order == Order::ShowThenHide) {
        if (showDue)
            Timer2_Timer();
        if (hideDue)
            Timer1_Timer();
    } else {
        if (hideDue)
            Timer1_Timer();
        if (showDue)
            Timer2_Timer();
    }
}

void BlinkTimers::Timer1_Timer() { show(false); }

// Enabling Timer1, which is never stopped, leaves it running on its own count: nothing to do.
void BlinkTimers::Timer2_Timer() { show(true); }
