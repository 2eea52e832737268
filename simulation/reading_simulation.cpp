#include "reading_simulation.h"

#include "module1.h"
#include "number_texts.h"
#include "screen.h"
#include "ui.h"
#include "widgets.h"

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

void writeCycle(const CycleTexts& texts)
{
    Screen* overview = screenNamed(QStringLiteral("main_screen_view2"));
    Screen* single = screenNamed(QStringLiteral("main_screen_view1"));
    if (!overview || !single)
        return;
    for (int n = 1; n <= 8; ++n)
        if (TextBox* box = overview->textBox(QStringLiteral("channel1"), n))
            box->setText(texts.channel[size_t(n - 1)]);
    if (TextBox* reading = single->textBox(QStringLiteral("Single_channel")))
        if (TextBox* current = overview->textBox(QStringLiteral("channel1"), shared().intChannel))
            reading->setText(current->text());
    const std::array<std::pair<const char*, const QString*>, 3> averages = {{
        {"AVG_A", &texts.averageA}, {"AVG_B", &texts.averageB}, {"AVG_C", &texts.averageC}}};
    for (const auto& [name, text] : averages)
        if (TextBox* box = single->textBox(QString::fromLatin1(name)))
            box->setText(*text);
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
    writeCycle(readingCycle(drawDigits(Rnd)));
    ++m_cycles;
    emit cycled();
}
