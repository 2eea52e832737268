// The trend screens and the graph channel selection page.
#include "activation.h"
#include "look.h"
#include "module1.h"
#include "showing.h"
#include "support.h"
#include "trend_chart.h"

#include <QLabel>
#include <QTest>

class TestTrends : public QObject {
    Q_OBJECT
private slots:
    // The program is started once, before any of the slots run.
    void initTestCase() { support::startProgram(); }
    void chartsFollowTheDataTable();
    void touchesOnTheTrendScreens_data();
    void touchesOnTheTrendScreens();
    void channelSelectionWalk();
    void keysShowTheirCharts_data();
    void keysShowTheirCharts();
};

void TestTrends::chartsFollowTheDataTable()
{
    const trend::Chart lines = trend::chart1();
    QCOMPARE(lines.series.size(), size_t(8));
    // The first chart has eight series. Probe 1 holds 13 values, all equal to 21.
    QCOMPARE(lines.series[0].values, std::vector<double>(13, 21.0)); // probe 1 flat at 21
    QCOMPARE(lines.series[4].values.front(), 6.4);
    QCOMPARE(lines.valueMax, 25.0);

    // Stacked: probes 5 to 8 from 1:05 on, each line the running sum up to its probe.
    const trend::Chart stacked = trend::chart2();
    // Series k of the stacked chart holds the running sum of probes 5 up to 5 + k over 12
    // categories, so series 1 starts at 6.7 + 3.0.
    QCOMPARE(stacked.series.size(), size_t(4));
    QCOMPARE(stacked.categories, 12);
    QCOMPARE(stacked.series[0].values.size(), size_t(12));
    QCOMPARE(stacked.series[0].values[0], 6.7);
    QCOMPARE(stacked.series[1].values[0], 6.7 + 3.0);
    // qFuzzyCompare is used because sums of decimal doubles are not exact.
    QVERIFY(qFuzzyCompare(stacked.series[3].values[2], 8.83 + 3.2 + 3.5 + 3.3));
    QVERIFY(qFuzzyCompare(stacked.series[3].values[11], 6.13 + 3.0 + 2.8 + 2.82));
    // Index 0 reads 1:00 and index 12 reads 2:00, which makes each category five minutes.
    QCOMPARE(trend::timeLabel(0), QStringLiteral("1:00"));
    QCOMPARE(trend::timeLabel(12), QStringLiteral("2:00"));
}

void TestTrends::touchesOnTheTrendScreens_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("control"); // empty: the background
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("expected");
    // The rows show that on screen 2 both the chart and the background lead to screen 12, while
    // its labels stay on 2. On screen 3 only the chart leads to 12.
    QTest::newRow("chart of 2") << 2 << "OLE1" << QPoint() << 12;
    QTest::newRow("background of 2") << 2 << "" << QPoint(200, 4) << 12;
    QTest::newRow("scale label of 2") << 2 << "Label2" << QPoint() << 2;
    QTest::newRow("legend square of 2") << 2 << "Label4" << QPoint() << 2;
    QTest::newRow("chart of 3") << 3 << "OLE1" << QPoint() << 12;
    QTest::newRow("outside the chart of 3") << 3 << "" << QPoint(200, 4) << 3;
    QTest::newRow("legend square of 3") << 3 << "Label14" << QPoint() << 3;
}

void TestTrends::touchesOnTheTrendScreens()
{
    QFETCH(int, screen);
    QFETCH(QString, control);
    QFETCH(QPoint, at);
    QFETCH(int, expected);
    ShowScreen(screen);
    support::settle();
    // An empty control name means a click on the screen widget itself at the given point. The
    // settle lets the showing finish before the active screen is compared.
    if (control.isEmpty()) {
        QVERIFY(support::screenAt(screen));
        QTest::mouseClick(support::screenAt(screen), Qt::LeftButton, {}, at);
        support::settle();
    } else {
        support::click(control);
    }
    QCOMPARE(activeScreen(), support::screenAt(expected));
}

void TestTrends::channelSelectionWalk()
{
    Screen* page = support::screenAt(12);
    ShowScreen(12);
    support::settle();
    const Module1& state = shared();
    // Showing screen 12 puts the cursor on its first row, 1200.
    QCOMPARE(state.intRowCursor, int16_t(1200));
    // The colour of row 1202's label is kept so the walk can be shown to leave it unchanged.
    const QColor ch3 = support::control<QLabel>(page, QStringLiteral("Label2"), 1202)->palette().color(QPalette::WindowText);
    QCOMPARE(ch3, look::colour(0x00FFC0FF));

    support::MessageCapture capture;
    // Each of the eleven steps presses both keys. The capture collects one message per step.
    for (int step = 1; step <= 11; ++step) {
        support::click(QStringLiteral("Command1"));
        support::click(QStringLiteral("Command2"));
    }
    QCOMPARE(state.intRowCursor, int16_t(1200)); // 1210 wrapped to 1200
    QVERIFY(support::control(page, QStringLiteral("Image1"), 1200)->isVisible());
    QVERIFY(!support::control(page, QStringLiteral("Image1"), 1210)->isVisible());
    QCOMPARE(support::control<QLabel>(page, QStringLiteral("Label2"), 1202)->palette().color(QPalette::WindowText), ch3);
    QCOMPARE(capture.texts.size(), 11);
    // After removing duplicates a single text remains, which shows all eleven messages were
    // identical.
    capture.texts.removeDuplicates();
    QCOMPARE(capture.texts, QStringList{QStringLiteral(" The plot lines for individual detectors\n"
                                                       "may be turned on and off with this key\n"
                                                       "This function is not available on this demo")});

    // Every showing puts the hand back on the first row.
    support::click(QStringLiteral("Command2"));
    // Two presses of Command2 move the cursor from 1200 to 1202, so the return to 1200 below can
    // only come from the showing.
    support::click(QStringLiteral("Command2"));
    QCOMPARE(state.intRowCursor, int16_t(1202));
    // Showing another screen first makes the next ShowScreen(12) a fresh showing.
    ShowScreen(2);
    support::settle();
    ShowScreen(12);
    support::settle();
    QCOMPARE(state.intRowCursor, int16_t(1200));
    QVERIFY(support::control(page, QStringLiteral("Image1"), 1200)->isVisible());
    QVERIFY(!support::control(page, QStringLiteral("Image1"), 1202)->isVisible());
}

// The graph keys of the channel selection page: each trend screen shows its own stored chart in
// its chart area, drawn as that chart alone draws at that size, and not as the other.
void TestTrends::keysShowTheirCharts_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("stacked");
    QTest::newRow("graph key") << "cmdGraph1" << "frmGraph_main" << false;
    QTest::newRow("stacked-graph key") << "cmdGraph_stack1" << "frmGraph_view2" << true;
}

void TestTrends::keysShowTheirCharts()
{
    QFETCH(QString, key);
    QFETCH(QString, screen);
    QFETCH(bool, stacked);
    ShowScreen(12);
    support::settle();
    support::click(key);
    QVERIFY(activeScreen());
    QCOMPARE(activeScreen()->objectName(), screen);
    QWidget* area = support::control(activeScreen(), QStringLiteral("OLE1"));
    QVERIFY(area->isVisible());

    // Renders a separate TrendChart at the area's size, and converts it to RGB32 so that images
    // grabbed from different widgets compare pixel for pixel.
    auto drawnAlone = [area](trend::Chart chart) {
        TrendChart alone(std::move(chart));
        alone.resize(area->size());
        return alone.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage own = drawnAlone(stacked ? trend::chart2() : trend::chart1());
    const QImage other = drawnAlone(stacked ? trend::chart1() : trend::chart2());
    // If the two charts rendered alike, the comparison could not tell which chart is on show.
    QVERIFY(own != other);
    const QImage shown = area->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The sizes are compared first, so a size mismatch fails plainly instead of as a pixel
    // difference.
    QCOMPARE(shown.size(), own.size());
    // The message tells apart the other chart being on show from a chart that matches neither.
    QVERIFY2(shown == own, shown == other ? "the other chart is on show" : "the chart on show is not the screen's own");
}

QTEST_MAIN(TestTrends)
#include "tst_trends.moc"
