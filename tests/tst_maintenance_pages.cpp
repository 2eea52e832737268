// The check pages, the timing pages and the per-channel option pages: activation, the Down
// walk, Back and Home, the own Enter messages and the per-row option lists.
#include "activation.h"
#include "list_pages.h"
#include "look.h"
#include "module1.h"
#include "screen.h"
#include "showing.h"
#include "support.h"
#include "widgets.h"

#include <QLabel>
#include <QTest>

namespace {

Screen* at(int number) { return support::screenAt(number); }

// Shows screen n from the menu that leads to it, as a user reaches it.
void open(int n)
{
    ShowScreen(11);
    support::settle();
    ShowScreen(n);
    support::settle();
}

// Which marker each row shows and its caption colour: "870 hand orange", "871 diamond white".
QStringList rowMarks(Screen* page, const QList<int>& keys)
{
    QStringList marks;
    for (int k : keys) {
        const QWidget* hand = page->control(QStringLiteral("Image1"), k);
        const QWidget* diamond = page->control(QStringLiteral("Image2"), k);
        const QLabel* caption = page->control<QLabel>(QStringLiteral("Label2"), k);
        if (!hand || !diamond || !caption) {
            marks << QStringLiteral("%1 missing").arg(k);
            continue;
        }
        const bool handShown = hand->isVisibleTo(page), diamondShown = diamond->isVisibleTo(page);
        const QColor colour = caption->palette().color(QPalette::WindowText);
        marks << QStringLiteral("%1 %2 %3")
                     .arg(k)
                     .arg(handShown == diamondShown ? QStringLiteral("both-or-none")
                          : handShown               ? QStringLiteral("hand")
                                                    : QStringLiteral("diamond"))
                     .arg(colour == look::colour(look::SelectedCaption) ? QStringLiteral("orange")
                          : colour == look::colour(look::LeftCaption)     ? QStringLiteral("white")
                                                                : colour.name());
    }
    return marks;
}

QStringList expectedMarks(const QList<int>& keys, int selected, const QList<int>& orange)
{
    QStringList marks;
    for (int k : keys)
        marks << QStringLiteral("%1 %2 %3")
                     .arg(k)
                     .arg(k == selected ? QStringLiteral("hand") : QStringLiteral("diamond"))
                     .arg(orange.contains(k) ? QStringLiteral("orange") : QStringLiteral("white"));
    return marks;
}

QList<int> keysFrom(int first, int last)
{
    QList<int> keys;
    for (int k = first; k <= last; ++k)
        keys << k;
    return keys;
}

DropMenu* list(int screen, int k) { return at(screen)->control<DropMenu>(QStringLiteral("cntlDropMenu1"), k); }

// The rows 870 .. 877 whose list is shown, of a page.
QList<int> shownLists(int screen)
{
    QList<int> shown;
    for (int k = 870; k <= 877; ++k)
        if (list(screen, k) && list(screen, k)->isVisibleTo(at(screen)))
            shown << k;
    return shown;
}

QStringList shownRowTexts(const DropMenu* menu)
{
    QStringList texts;
    for (int i = 0; i < 6; ++i)
        if (!menu->row(i)->isHidden())
            texts << menu->row(i)->text();
    return texts;
}

void pressDown() { support::click(QStringLiteral("cmdDownArrow21")); }
void pressEnter() { support::click(QStringLiteral("Command1")); }

// Down presses until row k is selected (the page is active and k is one of its rows).
void walkTo(int k)
{
    for (int i = 0; i < 20 && shared().intRowCursor != k; ++i)
        pressDown();
    QCOMPARE(shared().intRowCursor, int16_t(k));
}

} // namespace

class TestMaintenancePages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void listPages_data();
    void listPages();
    void ownEnterMessages_data();
    void ownEnterMessages();
    void optionListOpensAndClosesOnItsRow_data();
    void optionListOpensAndClosesOnItsRow();
    void optionListOpensBesideItsRowWithinThePage_data();
    void optionListOpensBesideItsRowWithinThePage();
    void downClosesTheListsAndMovesOn();
    void listLeftOpenOnAnotherVisit();
    void optionPageValues();
};

void TestMaintenancePages::initTestCase()
{
    support::startProgram();
}

// Every case starts with no list open and the captions as the pages were built.
void TestMaintenancePages::init()
{
    support::freshListRows();
    shared().blnMenuOpen = false;
    closeEveryDropMenu();
}

// Each page selects its first row on every activation and sets the return screen, the Down key
// walks the rows in order and wraps, Back leads one level up from any row, Home to screen 11.
void TestMaintenancePages::listPages_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("walk"); // rows in Down order, from the first
    QTest::addColumn<int>("back");

    QTest::newRow("blow back") << 60 << "frmBlowbk_main" << QList<int>{61, 62} << 11;
    QTest::newRow("indication timing") << 83 << "frmIndChkSetupPg1" << keysFrom(830, 835) << 80;
    QTest::newRow("blow back timing") << 84 << "frmBlowBackSetupPg1" << keysFrom(830, 835) << 80;
    // Ch1 .. Ch8 down the left column, then avg-a .. avg-c down the right one.
    QTest::newRow("mA outputs") << 85 << "frmAOChkPg1" << keysFrom(830, 840) << 80;
    QTest::newRow("contacts") << 86 << "frmDOChkPg1" << keysFrom(830, 833) << 80;
    QTest::newRow("card power") << 87 << "frmChnlCrdPwr" << keysFrom(870, 877) << 80;
    QTest::newRow("detector") << 302 << "frmBasicSetupPg2" << keysFrom(870, 877) << 101;
}

void TestMaintenancePages::listPages()
{
    QFETCH(int, screen);
    QFETCH(QString, name);
    QFETCH(QList<int>, walk);
    QFETCH(int, back);
    Module1& state = shared();

    QCOMPARE(at(screen) ? at(screen)->objectName() : QString(), name);
    QCOMPARE(at(screen)->Tag(), QString::number(screen));
    state.intReturnScreen = 999; // left by another page
    open(screen);
    QCOMPARE(activeScreen(), at(screen));
    QCOMPARE(rowMarks(at(screen), walk), expectedMarks(walk, walk.first(), {walk.first()}));
    if (screen != 60)
        QCOMPARE(state.intReturnScreen, int16_t(back));

    // A whole round of Down presses, the wrap included, ends where it started.
    for (int i = 1; i <= walk.size(); ++i) {
        pressDown();
        const int selected = walk[i % walk.size()];
        QCOMPARE(state.intRowCursor, int16_t(selected));
        QCOMPARE(rowMarks(at(screen), walk), expectedMarks(walk, selected, {selected}));
    }

    // Back from a row other than the first, and Home.
    pressDown();
    support::click(QStringLiteral("cmdDoorReject1"));
    QCOMPARE(activeScreen(), at(back));
    ShowScreen(screen);
    support::settle();
    pressDown();
    support::click(QStringLiteral("cmdHomekey1"));
    QCOMPARE(activeScreen(), at(11));
}

// The own Enter on any row shows the page's message and changes nothing: the page stays shown
// with the hand and the captions as before.
void TestMaintenancePages::ownEnterMessages_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("downPresses");
    QTest::addColumn<QStringList>("lines");

    const QStringList blowBack{" The blow back procedure can be activated from this screen"};
    const QStringList outputs{"The analog outputs may be tested from this display"};
    const QStringList contacts{"The different alarm and calibration relays", "can be turned on and off from this page"};
    QTest::newRow("blow back, start") << 60 << 0 << blowBack;
    QTest::newRow("blow back, cancel") << 60 << 1 << blowBack;
    QTest::newRow("indication timing") << 83 << 3 << QStringList{"Indication timing data is user configurable"};
    QTest::newRow("blow back timing") << 84 << 5 << QStringList{"Blow back timing data is user configurable"};
    QTest::newRow("mA outputs, Ch1") << 85 << 0 << outputs;
    QTest::newRow("mA outputs, avg-c") << 85 << 10 << outputs;
    QTest::newRow("contacts") << 86 << 2 << contacts;
}

void TestMaintenancePages::ownEnterMessages()
{
    QFETCH(int, screen);
    QFETCH(int, downPresses);
    QFETCH(QStringList, lines);

    open(screen);
    for (int i = 0; i < downPresses; ++i)
        pressDown();
    const QList<int> rows = screen == 60 ? QList<int>{61, 62} : keysFrom(shared().intRowFirst, shared().intRowLast);
    const int16_t cursor = shared().intRowCursor;
    const QStringList before = rowMarks(at(screen), rows);

    support::MessageCapture messages;
    pressEnter();
    QCOMPARE(messages.titles, QStringList{"Simpanel"});
    QCOMPARE(messages.texts.size(), 1);
    QCOMPARE(messages.texts.first().split(u'\n'), lines + QStringList{"This function is not available on this DEMO"});
    QCOMPARE(activeScreen(), at(screen));
    QCOMPARE(shared().intRowCursor, cursor);
    QCOMPARE(rowMarks(at(screen), rows), before);
}

// After a Down press, Enter twice on the same row opens that row's list with the page's two
// texts and closes it again; no other list opens and the value box keeps its text.
void TestMaintenancePages::optionListOpensAndClosesOnItsRow_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("box"); // row 871's value box keeps this text
    QTest::newRow("card power") << 87 << QStringList{"Disabled", "Enabled"} << " Enabled";
    QTest::newRow("detector") << 302 << QStringList{"PX61", "KL48T"} << " PX61";
}

void TestMaintenancePages::optionListOpensAndClosesOnItsRow()
{
    QFETCH(int, screen);
    QFETCH(QStringList, texts);
    QFETCH(QString, box);
    Module1& state = shared();

    open(screen);
    pressDown(); // clears the open flag whatever was left
    QCOMPARE(state.intRowCursor, int16_t(871));
    pressEnter();
    QVERIFY(state.blnMenuOpen);
    QCOMPARE(state.intEnterTarget, int16_t(871));
    QCOMPARE(shownLists(screen), QList<int>{871});
    QCOMPARE(shownRowTexts(support::control<DropMenu>(at(screen), QStringLiteral("cntlDropMenu1"), 871)), texts);
    QCOMPARE(rowMarks(at(screen), {871}), QStringList{"871 hand orange"});

    pressEnter();
    QVERIFY(!state.blnMenuOpen);
    QCOMPARE(shownLists(screen), QList<int>{});
    QCOMPARE(support::control<TextBox>(at(screen), QStringLiteral("Text2"))->text(), box);
    QCOMPARE(activeScreen(), at(screen));
}

// Each channel's list opens at the side of its own row, in its height, and shows both its texts
// whole inside the page, the last row's too.
void TestMaintenancePages::optionListOpensBesideItsRowWithinThePage_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("texts");
    for (int k = 870; k <= 877; ++k) {
        QTest::addRow("card power Ch %d", k - 869) << 87 << k << QStringList{"Disabled", "Enabled"};
        QTest::addRow("detector Ch %d", k - 869) << 302 << k << QStringList{"PX61", "KL48T"};
    }
}

void TestMaintenancePages::optionListOpensBesideItsRowWithinThePage()
{
    QFETCH(int, screen);
    QFETCH(int, row);
    QFETCH(QStringList, texts);
    Screen* page = at(screen);
    open(screen);
    pressDown(); // clears the open flag whatever was left
    walkTo(row);
    pressEnter();
    struct DownWhenDone {
        ~DownWhenDone() { pressDown(); } // closes the list; the row's caption turns white again
    } leave;
    QCOMPARE(shownLists(screen), QList<int>{row});

    const DropMenu* menu = support::control<DropMenu>(page, QStringLiteral("cntlDropMenu1"), row);
    const QRect list(menu->mapTo(page, QPoint(0, 0)), menu->size());
    const QRect caption = support::control<QLabel>(page, QStringLiteral("Label2"), row)->geometry();
    QVERIFY2(page->rect().contains(list), "the list reaches past the page's edge");
    QVERIFY2(list.left() >= caption.right() && list.top() <= caption.bottom() && list.bottom() >= caption.top(),
             "the list is not beside its row");
    QStringList whole;
    for (int i = 0; i < 6; ++i) {
        const TextBox* text = menu->row(i);
        // A row is wider than the list, which shows what fits its width: the row's full height
        // and room for its text.
        const QRect place(text->mapTo(page, QPoint(0, 0)), text->size());
        const QRect seen = place.intersected(list).intersected(page->rect());
        if (text->isVisibleTo(page) && seen.height() == place.height()
            && seen.width() >= text->fontMetrics().horizontalAdvance(text->text()))
            whole << text->text();
    }
    QCOMPARE(whole, texts);
}

// Enter on row 873, then Down: every list closes, the hand moves to 874 and the flag is false;
// the next Enter opens the list of row 874. From row 877 Down goes back to row 870.
void TestMaintenancePages::downClosesTheListsAndMovesOn()
{
    Module1& state = shared();
    open(87);
    walkTo(873);
    pressEnter();
    QCOMPARE(shownLists(87), QList<int>{873});

    pressDown();
    QCOMPARE(state.intRowCursor, int16_t(874));
    QVERIFY(!state.blnMenuOpen);
    QCOMPARE(shownLists(87), QList<int>{});

    pressEnter();
    QCOMPARE(shownLists(87), QList<int>{874});
    walkTo(877);
    QCOMPARE(shownLists(87), QList<int>{});
    pressDown();
    QCOMPARE(state.intRowCursor, int16_t(870));
}

// A list left open with the flag true: Back closes nothing; on the next visit the first Enter
// only clears the flag (nothing visible changes), the second opens row 870's list beside the
// one still shown, and Down closes both. Coming back with the hand left on another row shows
// two orange captions.
void TestMaintenancePages::listLeftOpenOnAnotherVisit()
{
    Module1& state = shared();
    open(302);
    walkTo(873);
    pressEnter();
    QCOMPARE(shownLists(302), QList<int>{873});

    support::click(QStringLiteral("cmdDoorReject1"));
    QCOMPARE(activeScreen(), at(101));
    QVERIFY(state.blnMenuOpen);
    ShowScreen(302);
    support::settle();
    QCOMPARE(state.intRowCursor, int16_t(870));
    QCOMPARE(shownLists(302), QList<int>{873});
    QCOMPARE(rowMarks(at(302), keysFrom(870, 877)), expectedMarks(keysFrom(870, 877), 870, {870, 873}));

    pressEnter();
    QVERIFY(!state.blnMenuOpen);
    QCOMPARE(shownLists(302), QList<int>{873});
    pressEnter();
    QCOMPARE(shownLists(302), (QList<int>{870, 873}));
    pressDown();
    QCOMPARE(shownLists(302), QList<int>{});
}

// The fixed values beside the channels, named apart from the row keys; on the detector page
// rows 873, 874 and 877 have no leading blank. Nothing writes them, also not a list shown.
void TestMaintenancePages::optionPageValues()
{
    struct Box {
        const char* name;
        int index;
        const char* detector;
    };
    const Box boxes[] = {{"Text1", 0, " KL48T"}, {"Text2", -1, " PX61"}, {"Text1", 1, " PX61"},
                         {"Text1", 2, "KL48T"},  {"Text1", 3, "PX61"},   {"Text1", 4, " KL48T"},
                         {"Text1", 5, " KL48T"}, {"Text1", 6, "PX61"}};
    for (const Box& b : boxes) {
        const QString name = QString::fromLatin1(b.name);
        QVERIFY(at(87)->control<TextBox>(name, b.index) && at(302)->control<TextBox>(name, b.index));
        QCOMPARE(support::control<TextBox>(at(87), name, b.index)->text(), QStringLiteral(" Enabled"));
        QCOMPARE(support::control<TextBox>(at(302), name, b.index)->text(), QString::fromLatin1(b.detector));
    }
}

QTEST_MAIN(TestMaintenancePages)
#include "tst_maintenance_pages.moc"
