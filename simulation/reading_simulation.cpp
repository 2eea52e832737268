#include "reading_simulation.h"

#include "number_texts.h"
#include "random_source.h"
#include "timing.h"

#include <cmath>

namespace {

// What each channel shows: a base with the cycle's digit appended, a fixed value, or a fixed text.
struct ChannelRule {
    int digit;         // slot in CycleDigits; -1 for none
    double value;      // the base value, or the fixed value without a digit
    const char* text;  // a fixed text in place of a value
};

constexpr std::array<ChannelRule, 8> kChannels = {{
    {0, 4.2, nullptr},    // 1: "4.21" .. "4.29"
    {1, 3.8, nullptr},    // 2: "3.81" .. "3.89"
    {2, 2.1, nullptr},    // 3: "2.11" .. "2.19"
    {-1, 0.0, "750C"},    // 4
    {3, 2.4, nullptr},    // 5: "2.41" .. "2.49"
    {-1, 0.0, "err"},     // 6
    {-1, 19.7, nullptr},  // 7: always 19.7
    {4, 7.8, nullptr},    // 8: "7.81" .. "7.89"
}};

// The value of a numeric channel: the base text followed by the digit's text, read back.
double channelValue(const ChannelRule& rule, const CycleDigits& digits)
{
    if (rule.digit < 0)
        return rule.value;
    return LeadingValue(FormatDouble(rule.value) + FormatSingle(float(digits[size_t(rule.digit)])));
}

} // namespace

int digitFrom(double r) { return int(std::floor(r * 9.0)) + 1; }

CycleDigits drawDigits(const std::function<double()>& source)
{
    CycleDigits digits{};
    for (int& d : digits) // channels 1, 2, 3, 5, 8, in this order
        d = digitFrom(source());
    return digits;
}

CycleTexts readingCycle(const CycleDigits& digits)
{
    std::array<double, 8> c{};
    CycleTexts texts;
    for (size_t n = 0; n < kChannels.size(); ++n) {
        const ChannelRule& rule = kChannels[n];
        if (rule.text) {
            texts.channel[n] = QString::fromLatin1(rule.text);
        } else {
            c[n] = channelValue(rule, digits);
            texts.channel[n] = FormatDouble(c[n]);
        }
    }
    const double a = ((c[0] + c[1]) + c[2]) / 3;
    const float b = float(((c[4] + c[6]) + c[7]) / 3);
    const double avgC = (a + double(b)) / 2;
    texts.averageA = FormatDouble(a);
    texts.averageB = FormatSingle(b);
    texts.averageC = FormatDouble(avgC);
    return texts;
}

cntlGetNum::cntlGetNum(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("cntlGetNum1"));
    hide(); // never visible
    m_tmrDelay.setTimerType(Qt::PreciseTimer);
    connect(&m_tmrDelay, &QTimer::timeout, this, &cntlGetNum::runCycle);
}

void cntlGetNum::setBlnGetNum(bool value)
{
    if (!value || m_blnGetNum)
        return; // only the first start has an effect; once started it runs to the program's end
    m_blnGetNum = true;
    runCycle();
    m_tmrDelay.start(timing().cycleMs);
}

void cntlGetNum::runCycle()
{
    ++m_cycles;
    emit newCycle(readingCycle(drawDigits(Rnd)));
}
