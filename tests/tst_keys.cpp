// The panel keys: the Back rule, the fixed-target keys, walking list pages with the Down key,
// the two Enter keys and the drop menus.
#include "activation.h"
#include "list_pages.h"
#include "look.h"
#include "module1.h"
#include "page_builder.h"
#include "screen.h"
#include "showing.h"
#include "support.h"
#include "widgets.h"

#include <QLabel>
#include <QScopedValueRollback>
#include <QTest>
#include <memory>
#include <numeric>

using namespace builder;

namespace {

constexpr uint32_t Grey = 0x00C0C0C0;

// The drop menu's colours as its table gives them, for what the user sees.
const QColor kWhite(255, 255, 255), kNavy(0, 0, 128), kCyan(0, 255, 255), kBlue(0, 0, 192);

Screen* at(int number) { return support::screenAt(number); }

// A screen with a given Tag that carries the named key controls at the key column.
std::unique_ptr<Screen> keyHost(const QString& tag, const QStringList& keys)
{
    auto host = std::make_unique<Screen>(QStringLiteral("keyHost") + tag, tag, 4980, 3735);
    QList<QByteArray> names; // the rows hold the key names as C strings until buildPage copies them
    for (const QString& name : keys)
        names << name.toLatin1();
    Page page;
    for (int i = 0; i < names.size(); ++i)
        page.push_back(key(names[i].constData(), 3960, 900 * i));
    buildPage(*host, page);
    return host;
}

// A small list page: rows first, first + step, ..., last, activated with or without the first
// caption coloured, with the Back, Down and Enter keys, an own Enter button Command1 (the
// own-Enter start) and an own down button Command2 (the walk without caption colours).
class ListProbe : public Screen {
public:
    ListProbe(const QString& tag, int16_t step, int16_t first, int16_t last, bool colour, bool captions = true)
        : Screen(QStringLiteral("listProbe") + tag, tag, 4980, 3735), m_step(step), m_first(first), m_last(last),
          m_colour(colour)
    {
        Page page;
        int top = 120;
        for (int k = first;; k += step) {
            page.push_back(row(k, 120, top, 2000, captions ? "row" : nullptr).foreColour(colour ? look::PageText : Grey));
            top += 360;
            if (k == last)
                break;
        }
        page.push_back(key("cmdDoorReject", 3960, 0));
        page.push_back(key("cmdDownArrow2", 3960, 900));
        page.push_back(key("cmdEnter1", 3960, 1800));
        page.push_back(key("cntlEnter2", 2940, 2760));
        page.push_back(ownButton("Command1", 3960, 2760, "picEnterKey"));
        page.push_back(ownButton("Command2", 1920, 2760, "picDownKey"));
        buildPage(*this, page);
        onClick(QStringLiteral("Command1"), [] { PickSelectedRow(); });
        onClick(QStringLiteral("Command2"), [] { StepRowCursor(false); });
    }
    void Form_Activate() override { ActivateListPage(m_step, m_first, m_last, std::nullopt, m_colour); }

private:
    int16_t m_step, m_first, m_last;
    bool m_colour;
};

// A screen that records the channel its activations saw.
class ActivationProbe : public Screen {
public:
    ActivationProbe() : Screen(QStringLiteral("activationProbe"), QStringLiteral("1600"), 4980, 3735) {}
    void Form_Activate() override { channels << shared().intChannel; }
    QList<int> channels;
};

// What the user sees of each row: its marker and its caption colour.
QStringList rowMarks(Screen* page, const QList<int>& keys)
{
    QStringList marks;
    for (int k : keys) {
        const QWidget* hand = page->control(QStringLiteral("Image1"), k);
        const QWidget* diamond = page->control(QStringLiteral("Image2"), k);
        QString mark = QString::number(k);
        if (!hand || !diamond)
            mark += QStringLiteral(" missing");
        else if (hand->isVisibleTo(page) == diamond->isVisibleTo(page))
            mark += hand->isVisibleTo(page) ? QStringLiteral(" both") : QStringLiteral(" none");
        else
            mark += hand->isVisibleTo(page) ? QStringLiteral(" hand") : QStringLiteral(" diamond");
        if (const QLabel* caption = page->control<QLabel>(QStringLiteral("Label2"), k)) {
            const QColor colour = caption->palette().color(QPalette::WindowText);
            mark += colour == look::colour(look::SelectedCaption) ? QStringLiteral(" orange")
                    : colour == look::colour(look::LeftCaption)   ? QStringLiteral(" white")
                    : colour == look::colour(Grey)                ? QStringLiteral(" grey")
                                                                  : QStringLiteral(" ") + colour.name();
        }
        marks << mark;
    }
    return marks;
}

// The marks expected with the hand on `selected` and the captions in `orange` coloured so,
// the others in `otherColour`.
QStringList expectedMarks(const QList<int>& keys, int selected, const QList<int>& orange,
                          const QString& otherColour = QStringLiteral("white"))
{
    QStringList marks;
    for (int k : keys)
        marks << QStringLiteral("%1 %2 %3")
                     .arg(k)
                     .arg(k == selected ? QStringLiteral("hand") : QStringLiteral("diamond"))
                     .arg(orange.contains(k) ? QStringLiteral("orange") : otherColour);
    return marks;
}

QList<int> distinct(const QList<int>& walk)
{
    QList<int> keys;
    for (int k : walk)
        if (!keys.contains(k))
            keys << k;
    return keys;
}

// A drop menu of a page, by screen and control name; a page that lacks it fails the test.
DropMenu* menuOn(const char* screen, const char* control, int index = -1)
{
    return support::control<DropMenu>(support::screen(QString::fromLatin1(screen)), QString::fromLatin1(control), index);
}

QList<bool> rowsShown(const DropMenu* menu)
{
    QList<bool> shown;
    for (int i = 0; i < 6; ++i)
        shown << !menu->row(i)->isHidden();
    return shown;
}

// Opens a list the way a page's own Enter leaves it.
void openList(DropMenu* menu, const QStringList& texts)
{
    Module1& state = shared();
    for (int i = 0; i < texts.size(); ++i)
        state.strMenuText[size_t(i)] = texts[i];
    state.intMenuCount = int16_t(texts.size());
    SetMenu(menu, true);
    menu->show();
}

} // namespace

class TestKeys : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void closingBuildsNoPage();
    void dropMenuWritesOnlyTheCountedRows();
    void dropMenuToggle();
    void backRule_data();
    void backRule();
    void keysWithOneTarget_data();
    void keysWithOneTarget();
    void downWalk_data();
    void downWalk();
    void reactivationAfterATourWindow();
    void leavingAndComingBack_data();
    void leavingAndComingBack();
    void downClosesDropMenus_data();
    void downClosesDropMenus();
    void channelPickEnter_data();
    void channelPickEnter();
    void everyPlacedKeyIsInTheTable();
};

void TestKeys::initTestCase() { support::startProgram(); }

// The program's menus walked by one case have their captions as they were built in the next.
void TestKeys::init() { support::freshListRows(); }

// The first Down press of the program, and a Back press, build no page: the lists of a page
// never built cannot be open and are left as they are made.
void TestKeys::closingBuildsNoPage()
{
    ListProbe probe(QStringLiteral("1702"), 1, 1, 2, true); // Back leads to no registered screen
    switchToScreen(&probe);
    support::settle();
    QList<Screen*> unbuilt;
    for (Screen* screen : allScreens())
        if (!screen->isBuilt())
            unbuilt << screen;
    for (const char* name : {"frmDisplaySetupPg1", "frmCalSetupPg1", "frmChnlCrdPwr", "frmBasicSetupPg2",
                             "frmAOSetupPg1", "frmAlarmSetupPg1"})
        QVERIFY2(unbuilt.contains(screenNamed(QString::fromLatin1(name))), name); // none of them shown yet

    support::click(QStringLiteral("cmdDownArrow21"));
    QCOMPARE(shared().intRowCursor, int16_t(2));
    support::click(QStringLiteral("cmdDoorReject1"));
    QCOMPARE(activeScreen(), &probe);
    for (const Screen* screen : unbuilt)
        QVERIFY2(!screen->isBuilt(), qPrintable(screen->objectName()));
    switchToScreen(at(0));
    support::settle();
}

// Setting SetMenu writes and shows or hides rows 0 .. intMenuCount - 1 only, and never the
// control itself; a row typed into keeps its text until SetMenu next writes it.
void TestKeys::dropMenuWritesOnlyTheCountedRows()
{
    DropMenu* menu = menuOn("frmChnlCrdPwr", "cntlDropMenu1", 870);
    QVERIFY(menu);
    Module1& state = shared();
    state.intMenuCount = 0; // no list filled yet
    for (int i : {0, 2}) {
        menu->row(i)->setText(QStringLiteral("typed"));
        menu->row(i)->show();
    }
    SetMenu(menu, false);
    QCOMPARE(rowsShown(menu), QList<bool>({true, false, true, false, false, false}));
    QCOMPARE(menu->row(0)->text(), QStringLiteral("typed"));

    state.strMenuText[0] = QStringLiteral("On");
    state.strMenuText[1] = QStringLiteral("Off");
    state.intMenuCount = 2;
    SetMenu(menu, false);
    QCOMPARE(rowsShown(menu), QList<bool>({false, false, true, false, false, false}));
    QCOMPARE(menu->row(0)->text(), QStringLiteral("On"));
    QCOMPARE(menu->row(2)->text(), QStringLiteral("typed"));
    SetMenu(menu, true);
    QCOMPARE(rowsShown(menu), QList<bool>({true, true, true, false, false, false}));
    QVERIFY(menu->isHidden()); // the rows only: the control stays as it was
    menu->row(2)->hide();
    SetMenu(menu, false);
}

// The one shared flag decides whether a toggle opens or closes: after a list was opened on
// one page, the first toggle on another page closes, the second opens, with exactly its own
// texts shown even after a longer list.
void TestKeys::dropMenuToggle()
{
    DropMenu* calibration = menuOn("frmCalSetupPg1", "cntlDropMenu1");
    DropMenu* output = menuOn("frmAOSetupPg1", "cntlDropMenu1");
    QVERIFY(calibration && output);
    shared().blnMenuOpen = false;
    output->hide();

    ToggleDropMenu(calibration, {QStringLiteral("Auto"), QStringLiteral("Semi-auto"), QStringLiteral("Manual")});
    QVERIFY(shared().blnMenuOpen);
    QVERIFY(!calibration->isHidden());
    QCOMPARE(rowsShown(calibration), QList<bool>({true, true, true, false, false, false}));
    QCOMPARE(calibration->row(2)->text(), QStringLiteral("Manual"));

    ToggleDropMenu(output, {QStringLiteral("4-20mA"), QStringLiteral("0-20mA")}); // closes, on its own list
    QVERIFY(!shared().blnMenuOpen);
    QVERIFY(output->isHidden());
    QVERIFY(!calibration->isHidden()); // the list opened elsewhere stays open

    ToggleDropMenu(output, {QStringLiteral("4-20mA"), QStringLiteral("0-20mA")});
    QVERIFY(shared().blnMenuOpen);
    QVERIFY(!output->isHidden());
    QCOMPARE(rowsShown(output), QList<bool>({true, true, false, false, false, false}));
    QCOMPARE(output->row(0)->text(), QStringLiteral("4-20mA"));
    QCOMPARE(output->row(1)->text(), QStringLiteral("0-20mA"));
    QCOMPARE(output->row(0)->palette().color(QPalette::Base), kCyan);
    QCOMPARE(output->row(0)->palette().color(QPalette::Text), kBlue);
    QCOMPARE(output->row(1)->palette().color(QPalette::Base), kNavy);
    QCOMPARE(output->row(1)->palette().color(QPalette::Text), kWhite);
    QCOMPARE(output->SetMenu(), false);

    ToggleDropMenu(output, {});
    QVERIFY(output->isHidden());
    QCOMPARE(rowsShown(output), QList<bool>({false, false, false, false, false, false}));
    QCOMPARE(rowsShown(calibration), QList<bool>({true, true, true, false, false, false})); // left open

    const QStringList three{QStringLiteral("Auto"), QStringLiteral("Semi-auto"), QStringLiteral("Manual")};
    ToggleDropMenu(calibration, three);
    ToggleDropMenu(calibration, {});
    QVERIFY(calibration->isHidden());
    QCOMPARE(rowsShown(calibration), QList<bool>({false, false, false, false, false, false}));
    QVERIFY(!shared().blnMenuOpen);
}

// Every row of the Back rule and its edges, on a screen with that Tag. Each case opens the
// display-setup list and another list first: Back closes only the display-setup rows, keeps
// that control and blnMenuOpen, whatever it shows next.
void TestKeys::backRule_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("returnScreen");
    QTest::addColumn<int>("expected"); // -1: the screen stays

    const QList<int> toMain{2, 5, 6, 7, 8, 10, 11, 12};
    for (int n : toMain)
        QTest::addRow("%d to 0", n) << n << 60 << 0;
    for (int n : {20, 40, 60, 80, 100})
        QTest::addRow("%d to 11", n) << n << 60 << 11;
    for (int n : {24, 25, 26, 82})
        QTest::addRow("%d to n - 2", n) << n << 60 << n - 2;
    QTest::newRow("27 to 21") << 27 << 60 << 21;
    QTest::newRow("35 to 20") << 35 << 60 << 20;
    QTest::newRow("38 to 35") << 38 << 60 << 35;
    for (int n : {83, 84, 85, 86, 87, 91, 102, 103, 104, 121, 302, 303, 310, 311, 312, 313, 314, 315, 316})
        QTest::addRow("%d to the return screen", n) << n << 60 << 60;
    QTest::newRow("121 to its caller") << 121 << 82 << 82;
    for (int n : {9, 13, 14, 15, 16, 17, 18, 19})
        QTest::addRow("%d stays", n) << n << 60 << -1;
    for (int n : {1, 3, 4, 21, 22, 23, 36, 37, 81, 93, 101, 401, 403, 405})
        QTest::addRow("%d to n - 1", n) << n << 60 << n - 1;
    QTest::newRow("105 to unregistered 104") << 105 << 60 << -1;
    QTest::newRow("0 to no screen") << 0 << 60 << -1;
}

void TestKeys::backRule()
{
    QFETCH(int, tag);
    QFETCH(int, returnScreen);
    QFETCH(int, expected);

    DropMenu* display = menuOn("frmDisplaySetupPg1", "cntlDropMenu1");
    DropMenu* alarm = menuOn("frmAlarmSetupPg1", "cntlDropMenu1", 1);
    QVERIFY(display && alarm);
    openList(display, {QStringLiteral("English"), QStringLiteral("Japanese")});
    openList(alarm, {QStringLiteral("On"), QStringLiteral("Off")});
    shared().blnMenuOpen = true;
    shared().intReturnScreen = int16_t(returnScreen);

    auto host = keyHost(QString::number(tag), {QStringLiteral("cmdDoorReject")});
    switchToScreen(host.get());
    support::settle();
    support::click(QStringLiteral("cmdDoorReject1"));

    if (expected < 0) {
        QCOMPARE(activeScreen(), host.get());
        QVERIFY(host->isVisible());
    } else {
        QVERIFY(at(expected));
        QCOMPARE(activeScreen(), at(expected));
        QVERIFY(at(expected)->isVisible());
        QVERIFY(!host->isVisible());
    }
    QCOMPARE(rowsShown(display), QList<bool>({false, false, false, false, false, false}));
    QVERIFY(!display->isHidden());
    QCOMPARE(rowsShown(alarm), QList<bool>({true, true, false, false, false, false}));
    QVERIFY(!alarm->isHidden());
    QVERIFY(shared().blnMenuOpen);
    QCOMPARE(shared().intReturnScreen, int16_t(returnScreen));

    SetMenu(alarm, false);
    shared().blnMenuOpen = false;
    switchToScreen(at(0));
    support::settle();
}

// Home, maintenance, graph and stacked graph always lead to one screen; Home on screen 11
// does nothing.
void TestKeys::keysWithOneTarget_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("expected"); // -1: the screen stays

    QTest::newRow("Home on 11") << "cmdHomekey" << 11 << -1;
    QTest::newRow("Home on 35") << "cmdHomekey" << 35 << 11;
    QTest::newRow("Home on 121") << "cmdHomekey" << 121 << 11;
    QTest::newRow("Home on 0") << "cmdHomekey" << 0 << 11;
    QTest::newRow("maintenance on 5") << "cmdMaint_menu" << 5 << 11;
    QTest::newRow("maintenance on 10") << "cmdMaint_menu" << 10 << 11;
    QTest::newRow("graph on 0") << "cmdGraph" << 0 << 2;
    QTest::newRow("graph on 12") << "cmdGraph" << 12 << 2;
    QTest::newRow("stacked graph on 12") << "cmdGraph_stack" << 12 << 3;
}

void TestKeys::keysWithOneTarget()
{
    QFETCH(QString, key);
    QFETCH(int, tag);
    QFETCH(int, expected);

    auto host = keyHost(QString::number(tag), {key});
    switchToScreen(host.get());
    support::settle();
    support::click(key + u'1');
    Screen* shown = expected < 0 ? host.get() : at(expected);
    QCOMPARE(activeScreen(), shown);
    QVERIFY(shown->isVisible());
    QCOMPARE(host->isVisible(), expected < 0);
    switchToScreen(at(0));
    support::settle();
}

// The Down walk through real key clicks, from the activation on: the menus of the program and
// small pages with negative steps and without caption colours.
void TestKeys::downWalk_data()
{
    QTest::addColumn<QString>("screen"); // a real page, or empty for a ListProbe
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("captions");
    QTest::addColumn<QList<int>>("walk"); // the selected row from the activation on

    QTest::newRow("step 20 over screen 11") << "frmMaint_main" << 0 << true << QList<int>{20, 40, 60, 80, 100, 20, 40};
    QTest::newRow("screen 80") << "frmExec_main" << 0 << true << QList<int>{81, 82, 83, 84, 85, 86, 87, 81};
    QTest::newRow("screen 100") << "frmComm_main" << 0 << true << QList<int>{101, 102, 103, 104, 105, 101};
    QTest::newRow("screen 101") << "frmBasicSetUpPg1" << 0 << true << QList<int>{302, 303, 302, 303};
    QTest::newRow("screen 40") << "frmIndChk_main" << 0 << true << QList<int>{41, 42, 41};
    QTest::newRow("step -3") << "" << -3 << true << QList<int>{30, 27, 30, 27};
    QTest::newRow("step -4") << "" << -4 << true << QList<int>{31, 27, 31};
    QTest::newRow("step 2") << "" << 2 << true << QList<int>{1, 3, 5, 7, 1};
    QTest::newRow("no caption colours") << "" << 1 << false << QList<int>{351, 352, 353, 351};
}

void TestKeys::downWalk()
{
    QFETCH(QString, screen);
    QFETCH(int, step);
    QFETCH(bool, captions);
    QFETCH(QList<int>, walk);

    const QList<int> keys = distinct(walk);
    std::unique_ptr<ListProbe> probe;
    Screen* page = screenNamed(screen);
    if (screen.isEmpty()) {
        probe = std::make_unique<ListProbe>(QStringLiteral("1700"), int16_t(step), int16_t(keys.first()),
                                            int16_t(keys.last()), captions);
        page = probe.get();
    }
    QVERIFY(page);
    switchToScreen(page);
    support::settle();

    QList<int> walked;
    for (int i = 0; i < walk.size(); ++i) {
        if (i > 0)
            support::click(captions ? QStringLiteral("cmdDownArrow21") : QStringLiteral("Command2"));
        walked << shared().intRowCursor;
        const QStringList expected = captions ? expectedMarks(keys, walk[i], {walk[i]})
                                              : expectedMarks(keys, walk[i], {}, QStringLiteral("grey"));
        QCOMPARE(rowMarks(page, keys), expected);
    }
    QCOMPARE(walked, walk);
    switchToScreen(at(0));
    support::settle();
}

// A press on a tour window and back on the page runs the page's activation again: the hand is
// back on the first row, which turns orange, while the caption the walk left stays orange until
// the walk passes it.
void TestKeys::reactivationAfterATourWindow()
{
    Screen* menu = screenNamed(QStringLiteral("frmMaint_main"));
    Screen* tour = screenNamed(QStringLiteral("frmNotesPg1"));
    QVERIFY(menu && tour);
    const QList<int> keys{20, 40, 60, 80, 100};
    ShowScreen(11);
    support::settle();
    support::click(QStringLiteral("cmdDownArrow21"));
    support::click(QStringLiteral("cmdDownArrow21"));
    QCOMPARE(shared().intRowCursor, int16_t(60));

    tour->show();
    QTest::mouseClick(tour, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(activeScreen(), tour);
    QCOMPARE(shared().intRowCursor, int16_t(60));
    QTest::mouseClick(menu, Qt::LeftButton, {}, QPoint(5, 5));
    support::settle();
    QCOMPARE(activeScreen(), menu);
    QCOMPARE(shared().intRowCursor, int16_t(20));
    QCOMPARE(rowMarks(menu, keys), expectedMarks(keys, 20, {20, 60}));

    support::click(QStringLiteral("cmdDownArrow21"));
    QCOMPARE(rowMarks(menu, keys), expectedMarks(keys, 40, {40, 60}));
    support::click(QStringLiteral("cmdDownArrow21"));
    support::click(QStringLiteral("cmdDownArrow21"));
    QCOMPARE(rowMarks(menu, keys), expectedMarks(keys, 80, {80}));
    switchToScreen(at(0));
    support::settle();
}

// Activation colours only the first caption: a caption left orange (by the walk, or by the
// own-Enter start) stays orange on the next visit; leaving through cmdEnter1 whitens it first.
void TestKeys::leavingAndComingBack_data()
{
    QTest::addColumn<QStringList>("clicks"); // after one Down, on the probe (Tag 41)
    QTest::addColumn<int>("shown");          // the screen they lead to
    QTest::addColumn<QList<int>>("orange");  // orange captions after coming back

    QTest::newRow("own Enter, then Back") << QStringList{"Command1", "cmdDoorReject1"} << 40 << QList<int>{1, 2};
    QTest::newRow("Back") << QStringList{"cmdDoorReject1"} << 40 << QList<int>{1, 2};
    QTest::newRow("cmdEnter1") << QStringList{"cmdEnter11"} << 2 << QList<int>{1};
}

void TestKeys::leavingAndComingBack()
{
    QFETCH(QStringList, clicks);
    QFETCH(int, shown);
    QFETCH(QList<int>, orange);

    const QList<int> keys{1, 2, 3};
    ListProbe probe(QStringLiteral("41"), 1, 1, 3, true);
    switchToScreen(&probe);
    support::settle();
    support::click(QStringLiteral("cmdDownArrow21"));
    shared().intEnterTarget = 0;
    for (const QString& name : clicks)
        support::click(name);
    QCOMPARE(activeScreen(), at(shown));
    if (clicks.contains(u"Command1") || clicks.contains(u"cmdEnter11"))
        QCOMPARE(shared().intEnterTarget, int16_t(2));

    switchToScreen(&probe);
    support::settle();
    QCOMPARE(rowMarks(&probe, keys), expectedMarks(keys, 1, orange));
    support::click(QStringLiteral("cmdDownArrow21"));
    QCOMPARE(rowMarks(&probe, keys), expectedMarks(keys, 2, {2}));
    switchToScreen(at(0));
    support::settle();
}

// The lists a down press closes, with every list of the program open: the Down key on any page
// clears blnMenuOpen and closes the lists of all six list pages, also lists opened on other
// pages; the own down buttons of the graph channel page and of the channel pick pages close
// only the lists they name and keep blnMenuOpen. The display-setup control stays visible with
// its rows hidden; a closed calibration setup list is hidden; every other list stays open.
void TestKeys::downClosesDropMenus_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("cursor"); // the row selected after the press
    QTest::addColumn<int>("closing"); // how many lists of the closing order below it closes
    QTest::addColumn<bool>("menuOpen");

    QTest::newRow("Down key") << 40 << "cmdDownArrow21" << 42 << 21 << false;
    QTest::newRow("own down of the graph channel page") << 12 << "Command2" << 1201 << 3 << true;
    QTest::newRow("own down of the manual channel pick") << 21 << "Command1" << 212 << 1 << true;
    QTest::newRow("own down of the semi-automatic channel pick") << 35 << "Command1" << 352 << 1 << true;
}

void TestKeys::downClosesDropMenus()
{
    QFETCH(int, screen);
    QFETCH(QString, button);
    QFETCH(int, cursor);
    QFETCH(int, closing);
    QFETCH(bool, menuOpen);

    struct Place {
        const char* screen;
        const char* control;
        int index;
    };
    // The display-setup list and the two calibration setup lists first.
    QList<Place> places{{"frmDisplaySetupPg1", "cntlDropMenu1", -1}, {"frmCalSetupPg1", "cntlDropMenu1", -1},
                        {"frmCalSetupPg1", "cntlDropMenu2", -1}};
    for (const char* screen : {"frmChnlCrdPwr", "frmBasicSetupPg2"})
        for (int k = 870; k <= 877; ++k)
            places.append({screen, "cntlDropMenu1", k});
    places.append({"frmAOSetupPg1", "cntlDropMenu1", -1});
    places.append({"frmAlarmSetupPg1", "cntlDropMenu1", 1});

    // Closing writes the menu texts into the closed rows: a new first text tells the order.
    QObject watch;
    QList<int> closed;
    QList<DropMenu*> menus;
    for (const Place& place : places) {
        DropMenu* menu = menuOn(place.screen, place.control, place.index);
        QVERIFY2(menu, place.screen);
        openList(menu, {QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("Maybe")});
        connect(menu->row(0), &QLineEdit::textChanged, &watch, [&closed, i = menus.size()] { closed << i; });
        menus << menu;
    }
    shared().strMenuText[0] = QStringLiteral("closed");
    shared().blnMenuOpen = true;

    ShowScreen(screen);
    support::settle();
    support::click(button);
    QCOMPARE(shared().intRowCursor, int16_t(cursor));
    QCOMPARE(shared().blnMenuOpen, menuOpen);
    QList<int> inOrder(closing);
    std::iota(inOrder.begin(), inOrder.end(), 0);
    QCOMPARE(closed, inOrder);
    const QList<bool> shutRows(6, false), openRows{true, true, true, false, false, false};
    for (int i = 0; i < menus.size(); ++i) {
        const QString where = QStringLiteral("%1 %2(%3)").arg(places[i].screen, places[i].control).arg(places[i].index);
        const bool shut = i < closing;
        QVERIFY2(rowsShown(menus[i]) == (shut ? shutRows : openRows), qPrintable(where + (shut ? " left open" : " closed")));
        QVERIFY2(menus[i]->isHidden() == (shut && i != 0), qPrintable(where));
    }
    for (DropMenu* menu : menus) // as the next test finds them
        SetMenu(menu, false);
    shared().blnMenuOpen = false;
    switchToScreen(at(0));
    support::settle();
}

// cntlEnter2 shows the screen numbered Tag + 1, whatever number the pick page was shown
// under, and only then sets intChannel from the third digit of the row key: the shown page's
// activation already sees it.
void TestKeys::channelPickEnter_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("shownAs");
    QTest::addColumn<int>("firstRow");
    QTest::addColumn<int>("downs");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("channel");

    QTest::newRow("35 shown as 34, row 353") << 35 << 34 << 351 << 2 << 36 << 3;
    QTest::newRow("21, row 218") << 21 << 21 << 211 << 7 << 22 << 8;
    QTest::newRow("two-digit row key") << 35 << 35 << 31 << 1 << 36 << 0;
}

void TestKeys::channelPickEnter()
{
    QFETCH(int, tag);
    QFETCH(int, shownAs);
    QFETCH(int, firstRow);
    QFETCH(int, downs);
    QFETCH(int, target);
    QFETCH(int, channel);

    Module1& state = shared();
    ListProbe pick(QString::number(tag), 1, int16_t(firstRow), int16_t(firstRow + 7), false, false);
    ActivationProbe next;
    const QScopedValueRollback<Screen*> pickEntry(state.frmScreens[size_t(shownAs)], &pick);
    const QScopedValueRollback<Screen*> nextEntry(state.frmScreens[size_t(target)], &next);
    const QScopedValueRollback<int16_t> channelBefore(state.intChannel, int16_t(5));

    ShowScreen(shownAs);
    support::settle();
    for (int i = 0; i < downs; ++i)
        support::click(QStringLiteral("Command2"));
    QCOMPARE(state.intRowCursor, int16_t(firstRow + downs));
    support::click(QStringLiteral("cntlEnter21"));

    QCOMPARE(activeScreen(), &next);
    QVERIFY(!pick.isVisible());
    QCOMPARE(state.intEnterTarget, int16_t(target));
    QCOMPARE(next.channels, QList<int>{channel});
    QCOMPARE(state.intChannel, int16_t(channel));
    switchToScreen(at(0));
    support::settle();
}

QTEST_MAIN(TestKeys)
// A key a page places under a name the keys' table lacks would show nothing and do nothing.
void TestKeys::everyPlacedKeyIsInTheTable()
{
    QStringList unknown;
    int keys = 0;
    for (Screen* screen : allScreens()) {
        screen->ensureBuilt();
        for (const KeyControl* key : screen->findChildren<KeyControl*>()) {
            ++keys;
            if (key->picture().isEmpty())
                unknown << screen->objectName() + u' ' + key->objectName();
        }
    }
    QVERIFY(keys > 100);
    QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(u", ")));
}

#include "tst_keys.moc"
