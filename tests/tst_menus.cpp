// Every menu page walked as a user walks it: Down presses from the first row, then Enter. At
// each row the test reads where the hand stands (the how-manieth row from the top), the caption
// beside it, and what Enter opens, so a row whose caption and target stand in another row's
// place fails even where the number of presses and the target still agree.
#include "activation.h"
#include "module1.h"
#include "screen.h"
#include "showing.h"
#include "support.h"

#include <QLabel>
#include <QTest>

#include <algorithm>

namespace {

constexpr int kStays = -1; // Enter leaves the page on show (a message, a list, or no screen)
constexpr int kStillMs = 600000; // runs opened by a row draw their first point and wait

Screen* at(int number) { return support::screenAt(number); }

// How a page is reached: shown directly, or through a run page's Enter (the finished page).
struct Way {
    int show;
    const char* thenPress = nullptr;
};

struct Row {
    int position; // 1 for the top row of the page
    const char* caption;
    int opens; // the screen number Enter shows, or kStays
};

struct MenuPage {
    const char* name;
    int screen;
    Way way;
    const char* enter;
    QList<Row> rows; // in the order of the Down walk from the first row
};

const QList<MenuPage>& menuPages()
{
    static const QList<MenuPage> pages{
        {"Execution / Setup", 11, {11}, "cmdEnter11",
         {{1, "Calibration", 20},
          {2, "Indication Check", 40},
          {3, "Blow Back", 60},
          {4, "Maintenance", 80},
          {5, "Commissioning", 100}}},
        {"Calibration menu", 20, {20}, "cmdEnter11",
         {{1, "Manual Calibration", 21}, {2, "Semi-auto Calibration", 35}}},
        {"span or zero", 22, {22}, "cmdEnter11", {{1, "Span Calibration", 23}, {2, "Zero Calibration", 24}}},
        {"span or zero as 27", 22, {27}, "cmdEnter11", {{1, "Span Calibration", 23}, {2, "Zero Calibration", 24}}},
        {"span gas check", 23, {23}, "cmdEnter11",
         {{1, "Next", 25}, {2, "Cancel Calibration", 27}, {3, "Change Value: 21.00%", kStays}}},
        {"zero gas check", 24, {24}, "cmdEnter11",
         {{1, "Next", 26}, {2, "Cancel Calibration", 27}, {3, "Change Value: 1.00%", kStays}}},
        {"span valve", 25, {25}, "cmdEnter11", {{1, "Valve opened", 30}, {2, "Cancel Calibration", 27}}},
        {"zero valve", 26, {26}, "cmdEnter11", {{1, "Valve opened", 31}, {2, "Cancel Calibration", 27}}},
        {"finished after span", 33, {30, "Command1"}, "cmdEnter11", {{1, "Zero Calibration", 24}, {2, "End", 32}}},
        {"finished after zero", 33, {31, "Command1"}, "cmdEnter11", {{1, "Span Calibration", 23}, {2, "End", 32}}},
        {"Check Settings", 36, {36}, "cmdEnter11", {{1, "Start Calibration", 37}, {2, "Cancel Calibration", 34}}},
        {"Maintenance", 80, {80}, "cmdEnter11",
         {{1, "Display setup", 81},
          {2, "Calibration setup", 82},
          {3, "Indication check setup", 83},
          {4, "Blow Back setup", 84},
          {5, "mA output loop check", 85},
          {6, "Contact check", 86},
          {7, "Channel card power", 87}}},
        {"Commissioning", 100, {100}, "cmdEnter11",
         {{1, "Basic Setup", 101},
          {2, "mA Output Setup", 102},
          {3, "Alarm setup", 103},
          {4, "Contact setup", kStays},
          {5, "Others", kStays}}},
        {"Basic Setup", 101, {101}, "cmdEnter11", {{1, "Detector", 302}, {2, "Select measurement gas:", kStays}}},
        // Setup pages whose own Enter opens a screen on some rows.
        {"Display setup", 81, {81}, "Command1",
         {{1, "Trend graph", 92}, {2, "Auto return time:", 93}, {3, "Language:", kStays}}},
        {"Calibration Setup", 82, {82}, "Command1",
         {{1, "Mode:", kStays},
          {2, "Points:", kStays},
          {3, "Zero gas conc:", 909},
          {4, "Span gas conc:", 910},
          {5, "Timing", 91}}},
        {"mA Output Setup", 102, {102}, "Command1",
         {{1, "Set Range", 310}, {2, "Set preset", 311}, {3, "Output damping:", kStays}, {4, "Output mode:", kStays}}},
        {"Alarm setup", 103, {103}, "Command1",
         {{1, "Hysteresis", 312}, {2, "Contact delay", kStays}, {3, "Set Point", 314}, {4, "Except Alarm Channel", kStays}}},
    };
    return pages;
}

bool isHand(const QWidget* widget) { return widget->objectName().startsWith(u"Image1("); }

// The hand on show; null unless exactly one row shows it.
QWidget* shownHand(Screen* page)
{
    QWidget* shown = nullptr;
    for (QWidget* widget : page->findChildren<QWidget*>())
        if (isHand(widget) && widget->isVisibleTo(page)) {
            if (shown)
                return nullptr;
            shown = widget;
        }
    return shown;
}

// The row the hand stands in, counted from the top of the page's rows.
int positionOf(Screen* page, const QWidget* hand)
{
    QList<int> tops;
    for (const QWidget* widget : page->findChildren<QWidget*>())
        if (isHand(widget) && !tops.contains(widget->y()))
            tops << widget->y();
    std::sort(tops.begin(), tops.end());
    return int(tops.indexOf(hand->y())) + 1;
}

// The caption under the hand: of the labels on show right of the hand, the first one whose
// middle lies in the hand's height.
QString captionBeside(Screen* page, const QWidget* hand)
{
    const QLabel* nearest = nullptr;
    for (const QLabel* label : page->findChildren<QLabel*>()) {
        const int middle = label->geometry().center().y();
        if (!label->isVisibleTo(page) || label->x() <= hand->x() || middle < hand->y()
            || middle > hand->geometry().bottom())
            continue;
        if (!nearest || label->x() < nearest->x())
            nearest = label;
    }
    return nearest ? nearest->text() : QStringLiteral("(no caption)");
}

void reach(const Way& way)
{
    ShowScreen(way.show);
    support::settle();
    if (way.thenPress)
        support::click(QString::fromLatin1(way.thenPress));
}

} // namespace

class TestMenus : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void rowsUnderTheHand_data();
    void rowsUnderTheHand();
};

void TestMenus::initTestCase() { support::startProgram(2000, kStillMs); }

void TestMenus::rowsUnderTheHand_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("downs");
    for (int p = 0; p < menuPages().size(); ++p) {
        const MenuPage& page = menuPages()[p];
        for (int i = 0; i < page.rows.size(); ++i)
            QTest::addRow("%s, row %d", page.name, i + 1) << p << i;
    }
}

void TestMenus::rowsUnderTheHand()
{
    QFETCH(int, page);
    QFETCH(int, downs);
    const MenuPage& menu = menuPages()[page];
    const Row& row = menu.rows[downs];
    support::MessageCapture messages; // rows that answer with a message
    Screen* shown = at(menu.screen);
    QVERIFY(shown);

    reach(menu.way);
    QCOMPARE(activeScreen(), shown);
    for (int i = 0; i < downs; ++i)
        support::click(QStringLiteral("cmdDownArrow21"));

    const QWidget* hand = shownHand(shown);
    QVERIFY2(hand, "not exactly one row shows the hand");
    QCOMPARE(positionOf(shown, hand), row.position);
    QCOMPARE(captionBeside(shown, hand), QString::fromLatin1(row.caption));

    support::click(QString::fromLatin1(menu.enter));
    Screen* expected = row.opens == kStays ? shown : at(row.opens);
    QVERIFY(expected);
    QCOMPARE(activeScreen(), expected);
    QVERIFY(expected->isVisible());
    QCOMPARE(shown->isVisible(), expected == shown);
}

QTEST_MAIN(TestMenus)
#include "tst_menus.moc"
