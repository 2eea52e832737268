// Tests of the analog-output and alarm setup pages: "mA- output setup" (102), the output
// preset page (311), the output range tables (310, 312, 313), "Alarm setup" (103) and the
// set-point tables (314, 315, 316).
#include "activation.h"
#include "list_pages.h"
#include "look.h"
#include "messages.h"
#include "module1.h"
#include "showing.h"
#include "support.h"
#include "widgets.h"

#include <QLabel>
#include <QtTest>

namespace {

const QString kClosing = QStringLiteral("This function is not available on this DEMO");

QString demo(const char* line) { return demoMessageText({QString::fromUtf8(line)}, kClosing); }

Screen* active() { return activeScreen(); }

// Shows screen n the way a key does and runs its activation.
void go(int n)
{
    ShowScreen(n);
    support::settle();
}

void down(int times = 1)
{
    for (int i = 0; i < times; ++i)
        support::click(QStringLiteral("cmdDownArrow21"));
}

QColor captionColour(Screen* page, int k)
{
    QLabel* caption = page->control<QLabel>(QStringLiteral("Label2"), k);
    return caption ? caption->palette().color(QPalette::WindowText) : QColor();
}

bool shown(Screen* page, const char* name, int k)
{
    const QWidget* widget = page->control(QString::fromLatin1(name), k);
    return widget && widget->isVisible();
}

bool handOn(Screen* page, int k) { return shown(page, "Image1", k); }

DropMenu* list102() { return support::control<DropMenu>(support::screen(QStringLiteral("frmAOSetupPg1")), QStringLiteral("cntlDropMenu1")); }
DropMenu* list103() { return support::control<DropMenu>(support::screen(QStringLiteral("frmAlarmSetupPg1")), QStringLiteral("cntlDropMenu1"), 1); }

QStringList shownRows(DropMenu* list)
{
    QStringList rows;
    for (int i = 0; i < 6; ++i)
        if (list->row(i)->isVisibleTo(list))
            rows << list->row(i)->text();
    return rows;
}

QStringList heads(Screen* page)
{
    QStringList texts;
    for (int k = 830; k <= 833; ++k)
        if (QLabel* head = page->control<QLabel>(QStringLiteral("Label2"), k))
            texts << head->text();
    return texts;
}

} // namespace

class OutputAlarmTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        support::startProgram();
    }

    void init()
    {
        // Every test starts on the "Commissioning" menu with every list closed and the captions
        // as the pages were built.
        support::freshListRows();
        go(100);
        shared().blnMenuOpen = false;
        closeEveryDropMenu();
    }

    // The road from "Commissioning" to both setup pages goes through its Enter key.
    void reachedFromCommissioning_data()
    {
        QTest::addColumn<int>("downs");
        QTest::addColumn<QString>("page");
        QTest::newRow("mA Output Setup") << 1 << "frmAOSetupPg1";
        QTest::newRow("Alarm setup") << 2 << "frmAlarmSetupPg1";
    }
    void reachedFromCommissioning()
    {
        QFETCH(int, downs);
        QFETCH(QString, page);
        down(downs);
        support::click(QStringLiteral("cmdEnter11"));
        QCOMPARE(active()->objectName(), page);
    }

    void activationSelectsFirstRow_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("returnScreen");
        QTest::newRow("mA- output setup") << 102 << 310 << 313 << 100;
        QTest::newRow("mA-output preset") << 311 << 912 << 919 << 102;
        QTest::newRow("Alarm setup") << 103 << 312 << 315 << 100;
    }
    void activationSelectsFirstRow()
    {
        QFETCH(int, screen);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, returnScreen);
        shared().intReturnScreen = -1;
        go(screen);
        Screen* page = active();
        QCOMPARE(page, support::screenAt(screen));
        QCOMPARE(page->Tag(), QString::number(screen));
        for (int k = first; k <= last; ++k) {
            QCOMPARE(handOn(page, k), k == first);
            QCOMPARE(shown(page, "Image2", k), k != first);
        }
        QCOMPARE(captionColour(page, first), look::colour(look::SelectedCaption));
        const Module1& state = shared();
        QCOMPARE(state.intRowStep, 1);
        QCOMPARE(state.intRowCursor, first);
        QCOMPARE(state.intRowFirst, first);
        QCOMPARE(state.intRowLast, last);
        QCOMPARE(state.intReturnScreen, returnScreen);
        // The walk wraps from the last row to the first.
        down(last - first + 1);
        QCOMPARE(state.intRowCursor, first);
        QVERIFY(handOn(page, first));
        QVERIFY(!handOn(page, last));
    }

    // The own Enter button on each row: where it leads, what it says, which list it opens.
    void ownEnter_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("downs");
        QTest::addColumn<int>("shows");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("list");
        const QStringList none;
        const QString preset = demo("Analog output hold presets are user configurable from this menu");
        QTest::newRow("Set Range") << 102 << 0 << 310 << QString() << none;
        QTest::newRow("Set preset") << 102 << 1 << 311 << QString() << none;
        QTest::newRow("Output damping:") << 102 << 2 << 102 << demo(" The output damping value may be set in this area") << none;
        QTest::newRow("Output mode:") << 102 << 3 << 102 << QString() << QStringList{"Wet", "Dry"};
        QTest::newRow("Warm up:") << 311 << 0 << 311 << preset << none;
        QTest::newRow("Maintenance preset") << 311 << 3 << 311 << preset << none;
        QTest::newRow("Error preset") << 311 << 7 << 311 << preset << none;
        QTest::newRow("Hysteresis") << 103 << 0 << 312 << QString() << none;
        QTest::newRow("Contact delay") << 103 << 1 << 103 << QString() << none;
        QTest::newRow("Set Point") << 103 << 2 << 314 << QString() << none;
        QTest::newRow("Except Alarm Channel") << 103 << 3 << 103 << QString() << QStringList{"Yes", "No"};
    }
    void ownEnter()
    {
        QFETCH(int, screen);
        QFETCH(int, downs);
        QFETCH(int, shows);
        QFETCH(QString, message);
        QFETCH(QStringList, list);
        go(screen);
        Screen* page = active();
        down(downs);
        const int16_t row = shared().intRowCursor;
        const bool listWasOpen = shared().blnMenuOpen;
        support::MessageCapture messages;
        support::click(QStringLiteral("Command1"));
        QCOMPARE(messages.texts, message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(active(), support::screenAt(shows));
        QCOMPARE(shared().intEnterTarget, row);
        QCOMPARE(captionColour(page, row), look::colour(look::SelectedCaption));
        if (shows == screen) { // the page stays with the hand where it was
            QCOMPARE(shared().intRowCursor, row);
            QVERIFY(handOn(page, row));
        }
        QCOMPARE(shared().blnMenuOpen, !list.isEmpty() ? !listWasOpen : listWasOpen);
        if (screen == 102 || screen == 103) {
            DropMenu* own = screen == 102 ? list102() : list103();
            QVERIFY(own);
            QCOMPARE(own->isVisible(), !list.isEmpty());
            if (!list.isEmpty())
                QCOMPARE(shownRows(own), list);
        }
    }

    // A second Enter closes the list; the value beside the row keeps its text. A list left open
    // stays open while its page is away, until Enter or Down closes it.
    void listOpensAndCloses_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("value");
        QTest::newRow("Output mode:") << 102 << "Wet";
        QTest::newRow("Except Alarm Channel") << 103 << "No";
    }
    void listOpensAndCloses()
    {
        QFETCH(int, screen);
        QFETCH(QString, value);
        const auto enter = [] { support::click(QStringLiteral("Command1")); };
        go(screen);
        const int first = shared().intRowFirst;
        down(3); // the list row is the last row
        DropMenu* list = screen == 102 ? list102() : list103();
        QVERIFY(list);
        enter();
        QVERIFY(list->isVisible());
        enter();
        QVERIFY(!list->isVisible());
        QVERIFY(!shared().blnMenuOpen);
        QLabel* shownValue = active()->control<QLabel>(QStringLiteral("Label2"), 0);
        QVERIFY(shownValue);
        QCOMPARE(shownValue->text(), value);

        enter();
        support::click(QStringLiteral("cmdHomekey1"));
        QCOMPARE(active(), support::screenAt(11));
        QVERIFY(shared().blnMenuOpen);
        go(screen);
        QVERIFY(list->isVisible());
        down(3);
        QVERIFY(!list->isVisible());
        QVERIFY(!shared().blnMenuOpen);

        // Down on the list row wraps to the first row and closes the list.
        enter();
        QVERIFY(list->isVisible());
        down();
        QCOMPARE(shared().intRowCursor, first);
        QVERIFY(!list->isVisible());
    }

    // The Down presses that reach the list row clear a flag another page left set, so the
    // first Enter there opens the list.
    void firstEnterOpensAfterDown_data()
    {
        QTest::addColumn<int>("screen");
        QTest::newRow("mA- output setup") << 102;
        QTest::newRow("Alarm setup") << 103;
    }
    void firstEnterOpensAfterDown()
    {
        QFETCH(int, screen);
        shared().blnMenuOpen = true;
        go(screen);
        down(3);
        support::click(QStringLiteral("Command1"));
        DropMenu* list = screen == 102 ? list102() : list103();
        QVERIFY(list);
        QVERIFY(list->isVisible());
    }

    // Back leads one level up through intReturnScreen, which each page's activation sets.
    void back_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("target");
        QTest::newRow("102") << 102 << 100;
        QTest::newRow("103") << 103 << 100;
        QTest::newRow("310") << 310 << 102;
        QTest::newRow("311") << 311 << 102;
        QTest::newRow("312") << 312 << 102;
        QTest::newRow("313") << 313 << 102;
        QTest::newRow("314") << 314 << 103;
        QTest::newRow("315") << 315 << 103;
        QTest::newRow("316") << 316 << 103;
    }
    void back()
    {
        QFETCH(int, screen);
        QFETCH(int, target);
        // A return screen that Back must not show: the page's activation overwrites it.
        shared().intReturnScreen = target == 103 ? 102 : 103;
        go(screen);
        support::click(QStringLiteral("cmdDoorReject1"));
        QCOMPARE(active(), support::screenAt(target));
        go(screen);
        support::click(QStringLiteral("cmdHomekey1"));
        QCOMPARE(active(), support::screenAt(11));
    }

    // Back from a sub-page shows the setup page with the hand on its first row; the row that
    // was entered by the own Enter stays orange until the walk passes it.
    void backLeavesEnteredRowOrange_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("downs");
        QTest::addColumn<int>("sub");
        QTest::newRow("Set preset") << 102 << 1 << 311;
        QTest::newRow("Set Point") << 103 << 2 << 314;
    }
    void backLeavesEnteredRowOrange()
    {
        QFETCH(int, screen);
        QFETCH(int, downs);
        QFETCH(int, sub);
        go(screen);
        Screen* page = active();
        const int first = shared().intRowFirst;
        const int entered = first + downs;
        down(downs);
        support::click(QStringLiteral("Command1"));
        QCOMPARE(active(), support::screenAt(sub));
        support::click(QStringLiteral("cmdDoorReject1"));
        QCOMPARE(active(), page);
        QVERIFY(handOn(page, first));
        QCOMPARE(captionColour(page, first), look::colour(look::SelectedCaption));
        QCOMPARE(captionColour(page, entered), look::colour(look::SelectedCaption));
        down(downs + 1);
        QCOMPARE(captionColour(page, first), look::colour(look::LeftCaption));
        QCOMPARE(captionColour(page, entered), look::colour(look::LeftCaption));
    }

    // "Hysteresis" leads out of the alarm pages: the second range table, whose Back shows
    // "mA- output setup" and then "Commissioning".
    void hysteresisLeadsToOutputSetup()
    {
        go(103);
        support::click(QStringLiteral("Command1"));
        QCOMPARE(active()->objectName(), QStringLiteral("frmAOSetupPg3"));
        QCOMPARE(heads(active()), (QStringList{"Ch4", "Ch5", "Ch6", "Ch7"}));
        support::click(QStringLiteral("cmdDoorReject1"));
        QCOMPARE(active()->objectName(), QStringLiteral("frmAOSetupPg1"));
        support::click(QStringLiteral("cmdDoorReject1"));
        QCOMPARE(active(), support::screenAt(100));
    }

    // On the static tables the small arrows and the Enter button change nothing.
    void tablesStayPut_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QStringList>("columnHeads");
        QTest::newRow("310") << 310 << QStringList{"Ch1", "Ch2", "Ch3", "Ch4"};
        QTest::newRow("312") << 312 << QStringList{"Ch4", "Ch5", "Ch6", "Ch7"};
        QTest::newRow("313") << 313 << QStringList{"Avg-a", "Avg-b", "Avg-c"};
        QTest::newRow("314") << 314 << QStringList{"Ch1", "Ch2", "Ch3", "Ch4"};
        QTest::newRow("315") << 315 << QStringList{"Ch4", "Ch5", "Ch6", "Ch7"};
        QTest::newRow("316") << 316 << QStringList{"Avg-a", "Avg-b", "Avg-c"};
    }
    void tablesStayPut()
    {
        QFETCH(int, screen);
        QFETCH(QStringList, columnHeads);
        go(102); // leaves list state behind that the table pages must keep
        down(2);
        go(screen);
        Screen* page = active();
        QCOMPARE(page, support::screenAt(screen));
        QCOMPARE(heads(page), columnHeads);
        const Module1 before = shared();
        support::MessageCapture messages;
        for (const char* name : {"cmdUpArrow1", "cntlDownArrow1", "Command1"})
            support::click(QString::fromLatin1(name));
        QCOMPARE(active(), page);
        QVERIFY(messages.texts.isEmpty());
        const Module1& after = shared();
        QCOMPARE(after.intReturnScreen, before.intReturnScreen);
        QCOMPARE(after.intRowCursor, before.intRowCursor);
        QCOMPARE(after.intRowFirst, 310);
        QCOMPARE(after.intRowLast, 313);
        QCOMPARE(after.intEnterTarget, before.intEnterTarget);
        QCOMPARE(after.intChannel, before.intChannel);
    }
};

QTEST_MAIN(OutputAlarmTest)
#include "tst_output_alarm.moc"
