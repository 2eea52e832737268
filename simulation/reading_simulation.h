#pragma once
// The reading simulation: every cycle five channels get a base value with a random last digit,
// channel 7 stays at 19.7, channels 4 and 6 show "750C" and "err", and the three group averages
// follow. The cycle itself is a plain function on given digits; cntlGetNum draws the digits,
// publishes the texts (the measurement screens show them) and repeats every timing().cycleMs.
#include <QString>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>

// The digits of one cycle for channels 1, 2, 3, 5 and 8, in that order, each 1..9.
using CycleDigits = std::array<int, 5>;

// The texts one cycle writes, before the boxes cut them to their maximum length.
struct CycleTexts {
    std::array<QString, 8> channel; // channel1(1) .. channel1(8) of main_screen_view2
    QString averageA;               // FormatDouble(a)
    QString averageB;               // FormatSingle(b), b a 32-bit float
    QString averageC;               // FormatDouble(c)
};

// The maximum length of the channel and average boxes.
constexpr int kReadingBoxLength = 4;

// d = whole part of r x 9 + 1 for r in [0, 1): 1 to 9, never 0.
int digitFrom(double r);
// Draws the digits of one cycle from the source, channel 1 first.
CycleDigits drawDigits(const std::function<double()>& source);
// One cycle on given digits.
CycleTexts readingCycle(const CycleDigits& digits);

// The invisible simulation control of main_screen_view1 (instance cntlGetNum1).
class cntlGetNum : public QWidget {
    Q_OBJECT
public:
    explicit cntlGetNum(QWidget* parent = nullptr);

    // Setting it true starts the simulation: the first cycle at once, then one every
    // timing().cycleMs. A running simulation is neither started again nor shifted.
    void setBlnGetNum(bool value);

    // One cycle: draws five digits from Rnd() and publishes the texts.
    void runCycle();
    long long cycleCount() const { return m_cycles; }

signals:
    void newCycle(const CycleTexts& texts); // each cycle's texts, for the screens that show them

private:
    bool m_blnGetNum = false;
    QTimer m_tmrDelay; // one precise periodic tick, started once
    long long m_cycles = 0;
};
