// The reading cycle as a plain function on given digits: channel texts, the three averages
// and what the boxes of maximum length 4 keep of them.
#include "number_texts.h"
#include "reading_simulation.h"
#include "widgets.h"

#include <QTest>
#include <cmath>

namespace {

// What a box of the reading's maximum length keeps of a text.
QString kept(const QString& text)
{
    // The box is given the reading's maximum length before the text, so text() returns only what
    // the box keeps. The rows below show it keeps the first four characters without rounding:
    // "3.41666666666667" comes back as "3.41", not "3.42".
    TextBox box;
    box.setMaxLength(kReadingBoxLength);
    box.setText(text);
    return box.text();
}

} // namespace

// QtTest runs each private slot as a test, and feeds a slot ending in _data one run of its
// same-named slot per row.
class TestSimulation : public QObject {
    Q_OBJECT
private slots:
    void cycle_data();
    void cycle();
    void everyDigitCombination();
    void digitFrom_data();
    void digitFrom();
    void digitsAreDrawnInChannelOrder();
};

// Each row: the five digits (channels 1, 2, 3, 5, 8), the eight channel texts, the written
// averages a, b and c (c with b rounded to a 32-bit float first), and the kept averages.
void TestSimulation::cycle_data()
{
    QTest::addColumn<QList<int>>("digits");
    QTest::addColumn<QStringList>("channels");
    QTest::addColumn<QString>("writtenA");
    QTest::addColumn<QString>("writtenB");
    QTest::addColumn<QString>("writtenC");
    QTest::addColumn<QStringList>("keptAverages");

    // Channels 1, 2, 3, 5 and 8 read a base text followed by their digit, for example "4.2" and 5
    // give "4.25". Channels 4, 6 and 7 read fixed texts. Here a = (4.25 + 3.83 + 2.17) / 3 =
    // 3.41666…, b = (2.43 + 19.7 + 7.85) / 3 = 9.99333…, and c is the mean of a and the
    // float-rounded b, 6.70499976….
    QTest::newRow("worked example") << QList<int>{5, 3, 7, 3, 5}
        << QStringList{"4.25", "3.83", "2.17", "750C", "2.43", "err", "19.7", "7.85"}
        << "3.41666666666667" << "9.993333" << "6.70499976476033" << QStringList{"3.41", "9.99", "6.70"};
    QTest::newRow("lowest digits") << QList<int>{1, 1, 1, 1, 1}
        << QStringList{"4.21", "3.81", "2.11", "750C", "2.41", "err", "19.7", "7.81"}
        << "3.37666666666667" << "9.973333" << "6.67500001271566" << QStringList{"3.37", "9.97", "6.67"};
    // b rises to 10.02667 here, and the box keeps only "10.0" because the two integer digits use
    // two of the four places.
    QTest::newRow("highest digits") << QList<int>{9, 9, 9, 9, 9}
        << QStringList{"4.29", "3.89", "2.19", "750C", "2.49", "err", "19.7", "7.89"}
        << "3.45666666666667" << "10.02667" << "6.74166665395101" << QStringList{"3.45", "10.0", "6.74"};
    // Distinct digits show that each digit slot reaches its own channel: 4 lands on channel 5
    // ("2.44") and 9 lands on channel 8 ("7.89").
    QTest::newRow("each channel its own digit") << QList<int>{1, 2, 3, 4, 9}
        << QStringList{"4.21", "3.82", "2.13", "750C", "2.44", "err", "19.7", "7.89"}
        << "3.38666666666667" << "10.01" << "6.69833344777425" << QStringList{"3.38", "10.0", "6.69"};
}

void TestSimulation::cycle()
{
    QFETCH(QList<int>, digits);
    QFETCH(QStringList, channels);
    QFETCH(QString, writtenA);
    QFETCH(QString, writtenB);
    QFETCH(QString, writtenC);
    QFETCH(QStringList, keptAverages);

    // readingCycle takes the five digits in the order of channels 1, 2, 3, 5 and 8.
    const CycleTexts texts = readingCycle({digits[0], digits[1], digits[2], digits[3], digits[4]});
    for (int n = 0; n < 8; ++n) {
        // Index n holds channel n + 1.
        QCOMPARE(texts.channel[size_t(n)], channels[n]);
        QCOMPARE(kept(texts.channel[size_t(n)]), channels[n]); // every channel text fits whole
    }
    QCOMPARE(texts.averageA, writtenA);
    QCOMPARE(texts.averageB, writtenB);
    QCOMPARE(texts.averageC, writtenC);
    QCOMPARE(QStringList({kept(texts.averageA), kept(texts.averageB), kept(texts.averageC)}), keptAverages);
}

// Over all 9^5 digit combinations: the channel texts are base and digit, never end in 0 and
// fit their boxes; the averages stay inside the ranges that the lowest and highest digits give.
void TestSimulation::everyDigitCombination()
{
    const char* bases[] = {"4.2", "3.8", "2.1", "2.4", "7.8"};
    // Maps a channel index to its digit slot. The value -1 marks channels 4, 6 and 7, whose texts
    // take no digit.
    const int slotOfChannel[] = {0, 1, 2, -1, 3, -1, -1, 4};
    // The lows start at 99 and the highs at 0, so the first combination sets both, since every
    // average here lies between about 3 and 11.
    double lowA = 99, highA = 0, lowB = 99, highB = 0, lowC = 99, highC = 0;
    // Each of the five nested loops runs its digit from 1 to 9, which gives 59049 cycles.
    CycleDigits d{};
    for (d[0] = 1; d[0] <= 9; ++d[0])
        for (d[1] = 1; d[1] <= 9; ++d[1])
            for (d[2] = 1; d[2] <= 9; ++d[2])
                for (d[3] = 1; d[3] <= 9; ++d[3])
                    for (d[4] = 1; d[4] <= 9; ++d[4]) {
                        const CycleTexts t = readingCycle(d);
                        for (int n = 0; n < 8; ++n) {
                            const QString& text = t.channel[size_t(n)];
                            const int slot = slotOfChannel[n];
                            if (slot >= 0 && text != QString::fromLatin1(bases[slot]) + QString::number(d[size_t(slot)]))
                                QFAIL(qPrintable(QStringLiteral("channel %1 reads %2").arg(n + 1).arg(text)));
                            // This check applies to all eight channels, fixed texts included. The
                            // digit channels cannot end in 0, because their last character is a
                            // digit from 1 to 9.
                            if (text.endsWith(u'0') || text.size() > kReadingBoxLength)
                                QFAIL(qPrintable(QStringLiteral("channel %1 reads %2").arg(n + 1).arg(text)));
                        }
                        // An average that does not parse becomes -1, which pulls the low below its
                        // expected value and fails the comparisons below.
                        const double a = ParseNumber(t.averageA).value_or(-1);
                        const double b = ParseNumber(t.averageB).value_or(-1);
                        const double c = ParseNumber(t.averageC).value_or(-1);
                        lowA = std::min(lowA, a), highA = std::max(highA, a);
                        lowB = std::min(lowB, b), highB = std::max(highB, b);
                        lowC = std::min(lowC, c), highC = std::max(highC, c);
                    }
    // The extremes come from the all-1 and all-9 digits, the same values as the "lowest digits"
    // and "highest digits" rows.
    QCOMPARE(FormatDouble(lowA), QStringLiteral("3.37666666666667"));
    QCOMPARE(FormatDouble(highA), QStringLiteral("3.45666666666667"));
    QCOMPARE(FormatDouble(lowB), QStringLiteral("9.973333"));
    QCOMPARE(FormatDouble(highB), QStringLiteral("10.02667"));
    // c is checked with a tolerance, because rounding b to a float leaves long tails such as
    // 6.67500001271566.
    QVERIFY2(std::abs(lowC - 6.675) < 0.001 && std::abs(highC - 6.742) < 0.001,
             qPrintable(QStringLiteral("c from %1 to %2").arg(lowC).arg(highC)));
}

void TestSimulation::digitFrom_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("digit");
    // The rows show a draw r in [0, 1) split into nine equal parts, with digit floor(9r) + 1. For
    // example, 0.5 gives floor(4.5) + 1 = 5, and the value just below 1/9 still gives 1.
    QTest::newRow("0") << 0.0 << 1;
    QTest::newRow("just below 1/9") << std::nextafter(1.0 / 9, 0.0) << 1;
    QTest::newRow("1/9") << 1.0 / 9 << 2;
    QTest::newRow("0.5") << 0.5 << 5;
    QTest::newRow("8/9") << 8.0 / 9 << 9;
    QTest::newRow("just below 1") << std::nextafter(1.0, 0.0) << 9;
}

void TestSimulation::digitFrom()
{
    QFETCH(double, r);
    QFETCH(int, digit);
    QCOMPARE(::digitFrom(r), digit);
}

void TestSimulation::digitsAreDrawnInChannelOrder()
{
    // Six draws are supplied but only five are consumed, so next == 5 shows drawDigits called the
    // source exactly five times. The draws give digits 1, 2, 4, 6 and 9, for example 0.6 gives
    // floor(5.4) + 1 = 6.
    const double draws[] = {0.0, 0.2, 0.4, 0.6, 0.99, 0.5};
    int next = 0;
    const CycleDigits digits = drawDigits([&] { return draws[next++]; });
    QCOMPARE(next, 5); // five draws a cycle
    const CycleTexts texts = readingCycle(digits);
    // The draws land in channel order: the first digit goes to channel 1 and the fifth to channel
    // 8.
    QCOMPARE(QStringList({texts.channel[0], texts.channel[1], texts.channel[2], texts.channel[4], texts.channel[7]}),
             QStringList({"4.21", "3.82", "2.14", "2.46", "7.89"}));
}

QTEST_MAIN(TestSimulation)
#include "tst_simulation.moc"
