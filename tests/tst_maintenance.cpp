// The maintenance and setup menus: the road of one touch, the rows of the root menus, their
// Back and Home keys, and the indication-check page.
#include "activation.h"
#include "look.h"
#include "module1.h"
#include "screen.h"
#include "showing.h"
#include "support.h"

#include <QLabel>
#include <QRegularExpression>
#include <QTest>

namespace {

Screen* at(int number) { return support::screenAt(number); }

// The selected row (the one showing the hand) and the orange captions of a list page.
struct Selection {
    QList<int> hands;
    QList<int> orange;
    bool operator==(const Selection&) const = default;
};

Selection selectionOn(Screen* page, const QList<int>& keys)
{
    Selection seen;
    for (int k : keys) {
        const QWidget* hand = page->control(QStringLiteral("Image1"), k);
        const QWidget* diamond = page->control(QStringLiteral("Image2"), k);
        if (hand && hand->isVisibleTo(page))
            seen.hands << k;
        if (!diamond || diamond->isVisibleTo(page) == (hand && hand->isVisibleTo(page)))
            seen.hands << -k; // a row showing both markers or neither
        const QLabel* caption = page->control<QLabel>(QStringLiteral("Label2"), k);
        if (caption && caption->palette().color(QPalette::WindowText) == look::colour(look::SelectedCaption))
            seen.orange << k;
    }
    return seen;
}

char* toString(const Selection& s)
{
    QString text = QStringLiteral("hand on");
    for (int k : s.hands)
        text += u' ' + QString::number(k);
    text += QStringLiteral(", orange");
    for (int k : s.orange)
        text += u' ' + QString::number(k);
    return qstrdup(qPrintable(text));
}

const QList<int> kRows11{20, 40, 60, 80, 100};
const QList<int> kRows40{41, 42};

QList<int> rowsOf(int screen)
{
    switch (screen) {
    case 11: return kRows11;
    case 40: return kRows40;
    case 80: return {81, 82, 83, 84, 85, 86, 87};
    case 100: return {101, 102, 103, 104, 105};
    case 101: return {302, 303};
    }
    return {};
}

void show(int screen)
{
    ShowScreen(screen);
    support::settle();
    QCOMPARE(activeScreen(), at(screen));
}

void down(int times)
{
    for (int i = 0; i < times; ++i)
        support::click(QStringLiteral("cmdDownArrow21"));
}

} // namespace

class TestMaintenance : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void roadOfOneTouch();
    void menuRowsOpenTheirScreens_data();
    void menuRowsOpenTheirScreens();
    void menuBackAndHome_data();
    void menuBackAndHome();
    void indicationCheckMessage();
};

void TestMaintenance::initTestCase() { support::startProgram(); }

// Every case starts on the single-channel screen, the menus' captions as they were built.
void TestMaintenance::init()
{
    support::freshListRows();
    show(0);
}

// Maintenance key on the single-channel screen, "Calibration" selected, Down to "Indication
// Check", Enter to its page, Back to the menu with the hand on its first row again.
void TestMaintenance::roadOfOneTouch()
{
    Screen* main = at(0);
    QCOMPARE(activeScreen(), main);
    support::click(QStringLiteral("cmdMaint_menu1"));

    Screen* menu = at(11);
    QCOMPARE(activeScreen(), menu);
    QVERIFY(!main->isVisible());
    QCOMPARE(menu->objectName(), QStringLiteral("frmMaint_main"));
    QCOMPARE(selectionOn(menu, kRows11), (Selection{{20}, {20}}));
    QCOMPARE(support::control<QLabel>(menu, QStringLiteral("Label2"), 20)->text(), QStringLiteral("Calibration"));

    support::click(QStringLiteral("cmdDownArrow21"));
    QCOMPARE(selectionOn(menu, kRows11), (Selection{{40}, {40}}));
    QCOMPARE(support::control<QLabel>(menu, QStringLiteral("Label2"), 40)->text(), QStringLiteral("Indication Check"));

    support::click(QStringLiteral("cmdEnter11"));
    Screen* check = at(40);
    QCOMPARE(activeScreen(), check);
    QCOMPARE(check->objectName(), QStringLiteral("frmIndChk_main"));
    QVERIFY(!menu->isVisible());
    QCOMPARE(selectionOn(check, kRows40), (Selection{{41}, {41}}));
    QCOMPARE(selectionOn(menu, kRows11).orange, QList<int>{}); // Enter whitened "Indication Check"

    support::click(QStringLiteral("cmdDoorReject1"));
    QCOMPARE(activeScreen(), menu);
    QVERIFY(!check->isVisible());
    QCOMPARE(selectionOn(menu, kRows11), (Selection{{20}, {20}}));
}

// Enter opens the screen named by the selected row key; rows naming no registered screen
// leave the menu in place with the caption whitened.
void TestMaintenance::menuRowsOpenTheirScreens_data()
{
    QTest::addColumn<int>("menu");
    QTest::addColumn<int>("downs");
    QTest::addColumn<int>("expected"); // -1: the menu stays

    const QList<std::pair<int, QList<int>>> menus{
        {11, {20, 40, 60, 80, 100}},
        {80, {81, 82, 83, 84, 85, 86, 87}},
        {100, {101, 102, 103, -1, -1}},
        {101, {302, -1}},
    };
    for (const auto& [menu, targets] : menus)
        for (int i = 0; i < targets.size(); ++i)
            QTest::addRow("%d row %d", menu, rowsOf(menu)[i]) << menu << i << targets[i];
}

void TestMaintenance::menuRowsOpenTheirScreens()
{
    QFETCH(int, menu);
    QFETCH(int, downs);
    QFETCH(int, expected);

    QVERIFY(at(menu));
    show(menu);
    down(downs);
    const int row = rowsOf(menu)[downs];
    QCOMPARE(shared().intRowCursor, int16_t(row));
    support::click(QStringLiteral("cmdEnter11"));
    QCOMPARE(shared().intEnterTarget, int16_t(row));
    if (expected < 0) {
        QCOMPARE(activeScreen(), at(menu));
        QVERIFY(at(menu)->isVisible());
        QCOMPARE(selectionOn(at(menu), rowsOf(menu)), (Selection{{row}, {}}));
    } else {
        QVERIFY(at(expected));
        QCOMPARE(activeScreen(), at(expected));
        QVERIFY(!at(menu)->isVisible());
    }
}

// The menus' own Back and Home results; the menu shown runs its activation (hand on its
// first row), and Home on screen 11 leaves the hand where it is.
void TestMaintenance::menuBackAndHome_data()
{
    QTest::addColumn<int>("menu");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("cursor"); // intRowCursor afterwards

    QTest::newRow("Back on 11") << 11 << "cmdDoorReject1" << 0 << 40;
    QTest::newRow("Home on 11") << 11 << "cmdHomekey1" << 11 << 40;
    QTest::newRow("Back on 40") << 40 << "cmdDoorReject1" << 11 << 20;
    QTest::newRow("Home on 40") << 40 << "cmdHomekey1" << 11 << 20;
    QTest::newRow("Back on 80") << 80 << "cmdDoorReject1" << 11 << 20;
    QTest::newRow("Home on 80") << 80 << "cmdHomekey1" << 11 << 20;
    QTest::newRow("Back on 100") << 100 << "cmdDoorReject1" << 11 << 20;
    QTest::newRow("Home on 100") << 100 << "cmdHomekey1" << 11 << 20;
    QTest::newRow("Back on 101") << 101 << "cmdDoorReject1" << 100 << 101;
    QTest::newRow("Home on 101") << 101 << "cmdHomekey1" << 11 << 20;
}

void TestMaintenance::menuBackAndHome()
{
    QFETCH(int, menu);
    QFETCH(QString, key);
    QFETCH(int, expected);
    QFETCH(int, cursor);

    QVERIFY(at(menu));
    show(menu);
    down(1);
    support::click(key);
    QCOMPARE(activeScreen(), at(expected));
    QVERIFY(at(expected)->isVisible());
    QCOMPARE(at(menu)->isVisible(), menu == expected);
    QCOMPARE(shared().intRowCursor, int16_t(cursor));
    if (expected != 0)
        QCOMPARE(selectionOn(at(expected), rowsOf(expected)).hands, QList<int>{cursor});
}

// The own Enter answers on either row with the page's message and changes nothing else.
void TestMaintenance::indicationCheckMessage()
{
    show(40);
    for (int row : kRows40) {
        const Selection before = selectionOn(at(40), kRows40);
        QCOMPARE(before.hands, QList<int>{row});
        support::MessageCapture capture;
        support::click(QStringLiteral("Command1"));
        QCOMPARE(capture.titles, QStringList{QStringLiteral("Simpanel")});
        QCOMPARE(capture.texts.value(0).split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))),
                 QStringList({QStringLiteral("Detector indication check may be activated from this screen"),
                              QStringLiteral("This function is not available on this DEMO")}));
        QCOMPARE(activeScreen(), at(40));
        QCOMPARE(shared().intRowCursor, int16_t(row));
        QCOMPARE(selectionOn(at(40), kRows40), before);
        down(1);
    }
}

QTEST_MAIN(TestMaintenance)
#include "tst_maintenance.moc"
