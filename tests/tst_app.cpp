// The framework: number texts, text boxes, start-up, the screen table, showing screens,
// activation, messages and the blink timers.
#include "blink_timers.h"
#include "graph.h"
#include "manual_walk.h"
#include "module1.h"
#include "number_texts.h"
#include "page_builder.h"
#include "pictures.h"
#include "run_pages.h"
#include "screen.h"
#include "support.h"
#include "ui.h"
#include "widgets.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QLocale>
#include <QTest>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>

using namespace builder;

namespace {

// A screen that records its activations and the channel each one saw.
class ProbeScreen : public Screen {
public:
    explicit ProbeScreen(const QString& name) : Screen(name, QStringLiteral("1500"), 4980, 3735) {}
    void Form_Activate() override { seen.append(shared().intChannel); }
    QList<int> seen;
};

// Passes the events of the object it filters to a function.
class EventWatch : public QObject {
public:
    explicit EventWatch(std::function<void(QEvent*)> seen) : m_seen(std::move(seen)) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        m_seen(event);
        return false;
    }

private:
    std::function<void(QEvent*)> m_seen;
};

// A colour as the page tables give it, &H00BBGGRR&, worked out here rather than by the program.
QColor tableColour(uint32_t bgr) { return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }

} // namespace

class TestApp : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void numberTexts_data();
    void numberTexts();
    void numberTextsIgnoreTheLocale();
    void numberTextsReadBack_data();
    void numberTextsReadBack();
    void maximumLength_data();
    void maximumLength();
    void startUp();
    void pagesAreBuiltWhenFirstNeeded();
    void ownTimeConstants();
    void activationRunsAfterTheShowingHandler();
    void pressOnAnotherWindowActivatesIt();
    void closingTheActiveTourWindowActivatesThePanel();
    void activationDecision_data();
    void activationDecision();
    void unregisteredNumberLeavesTheScreen();
    void demoMessageLines();
    void blinkOrder();
    void pageBuilderGeometry();
    void panelColours_data();
    void panelColours();
    void picturesAtTheirSizes_data();
    void picturesAtTheirSizes();
    void keyShowsItsPictureUnstretched();
    void pageSizesAndPlace_data();
    void pageSizesAndPlace();

private:
    ProbeScreen* m_probeA = nullptr;
    ProbeScreen* m_probeB = nullptr;
};

void TestApp::initTestCase()
{
    support::startProgramOnItsOwnTimes();
    m_probeA = new ProbeScreen(QStringLiteral("probeA"));
    m_probeB = new ProbeScreen(QStringLiteral("probeB"));
    shared().frmScreens[1500] = m_probeA;
    shared().frmScreens[1501] = m_probeB;
}

// Each row: which function, its argument, the expected text ("-" for no value).
void TestApp::numberTexts_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("double 4.2") << "FormatDouble" << 4.2 << "" << "4.2";
    QTest::newRow("double 19.7") << "FormatDouble" << 19.7 << "" << "19.7";
    QTest::newRow("double 10.25/3") << "FormatDouble" << 10.25 / 3 << "" << "3.41666666666667";
    QTest::newRow("double float 20.68") << "FormatDouble" << double(20.68f) << "" << "20.6800003051758";
    QTest::newRow("double 21") << "FormatDouble" << 21.0 << "" << "21";
    QTest::newRow("double -0.5") << "FormatDouble" << -0.5 << "" << "-0.5";
    QTest::newRow("single 5") << "FormatSingle" << 5.0 << "" << "5";
    QTest::newRow("single 29.98/3") << "FormatSingle" << double(29.98f / 3.0f) << "" << "9.993333";
    QTest::newRow("integer 3") << "FormatInteger" << 3.0 << "" << "3";
    QTest::newRow("integer -12") << "FormatInteger" << -12.0 << "" << "-12";
    QTest::newRow("leading 4.25") << "LeadingValue" << 0.0 << "4.25" << "4.25";
    QTest::newRow("leading 3x") << "LeadingValue" << 0.0 << "3x" << "3";
    QTest::newRow("leading empty") << "LeadingValue" << 0.0 << "" << "0";
    QTest::newRow("leading 750C") << "LeadingValue" << 0.0 << "750C" << "750";
    QTest::newRow("leading err") << "LeadingValue" << 0.0 << "err" << "0";
    QTest::newRow("leading blanks") << "LeadingValue" << 0.0 << "  4.2" "7" << "4.27";
    QTest::newRow("leading two points") << "LeadingValue" << 0.0 << "4.2.1" << "4.2";
    QTest::newRow("leading sign") << "LeadingValue" << 0.0 << "-1.5V" << "-1.5";
    QTest::newRow("parse 4.25") << "ParseNumber" << 0.0 << " 4.25 " << "4.25";
    QTest::newRow("parse -3") << "ParseNumber" << 0.0 << "-3" << "-3";
    QTest::newRow("parse err") << "ParseNumber" << 0.0 << "err" << "-";
    QTest::newRow("parse 750C") << "ParseNumber" << 0.0 << "750C" << "-";
    QTest::newRow("parse empty") << "ParseNumber" << 0.0 << "" << "-";
    QTest::newRow("parse comma") << "ParseNumber" << 0.0 << "1,5" << "-";
    QTest::newRow("parse two points") << "ParseNumber" << 0.0 << "4.2.1" << "-";
    QTest::newRow("parse sign only") << "ParseNumber" << 0.0 << "-" << "-";
    QTest::newRow("parse huge") << "ParseNumber" << 0.0 << QString(400, u'9') << "-";
    QTest::newRow("round 2.5") << "RoundToInt16" << 2.5 << "" << "2";
    QTest::newRow("round 3.5") << "RoundToInt16" << 3.5 << "" << "4";
    QTest::newRow("round 36.0") << "RoundToInt16" << 36.0 << "" << "36";
    QTest::newRow("round -2.5") << "RoundToInt16" << -2.5 << "" << "-2";
    QTest::newRow("round 32767.4") << "RoundToInt16" << 32767.4 << "" << "32767";
    QTest::newRow("round 32767.5") << "RoundToInt16" << 32767.5 << "" << "-";
    QTest::newRow("round -32768.5") << "RoundToInt16" << -32768.5 << "" << "-32768";
    QTest::newRow("round -32769") << "RoundToInt16" << -32769.0 << "" << "-";
    QTest::newRow("round nan") << "RoundToInt16" << std::nan("") << "" << "-";
}

static QString evaluate(const QString& function, double number, const QString& text)
{
    if (function == u"FormatDouble")
        return FormatDouble(number);
    if (function == u"FormatSingle")
        return FormatSingle(float(number));
    if (function == u"FormatInteger")
        return FormatInteger(int(number));
    if (function == u"LeadingValue")
        return FormatDouble(LeadingValue(text));
    if (function == u"ParseNumber") {
        const auto value = ParseNumber(text);
        return value ? FormatDouble(*value) : QStringLiteral("-");
    }
    if (function == u"RoundToInt16") {
        const auto value = RoundToInt16(number);
        return value ? FormatInteger(*value) : QStringLiteral("-");
    }
    return QStringLiteral("(no function %1)").arg(function);
}

void TestApp::numberTexts()
{
    QFETCH(QString, function);
    QFETCH(double, number);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(evaluate(function, number, text), expected);
}

// Every text the formatting writes is a number to the number check, and the same number: the
// value rounded to the digits shown. Tiny, huge and ordinary values, both widths.
void TestApp::numberTextsReadBack_data()
{
    QTest::addColumn<bool>("single");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text"); // empty: not checked

    const struct {
        const char* name;
        double value;
        const char* text;
    } doubles[] = {
        {"0.00001", 0.00001, "0.00001"},
        {"-0.0001234", -0.0001234, "-0.0001234"},
        {"1 and 300 zeros", 1e300, ""},
        {"1e20", 1e20, "100000000000000000000"},
        {"1e15", 1e15, "1000000000000000"},
        {"123456789012345678", 123456789012345678.0, "123456789012346000"},
        {"smallest normal", std::numeric_limits<double>::min(), ""},
        {"smallest subnormal", std::numeric_limits<double>::denorm_min(), ""},
        {"largest", std::numeric_limits<double>::max(), ""},     // its rounding would pass the range
        {"lowest", std::numeric_limits<double>::lowest(), ""},
        {"negative zero", -0.0, "0"},
        {"10.25 / 3", 10.25 / 3, "3.41666666666667"},
        {"0.1", 0.1, "0.1"},
        {"9.9999999999999999e-5 rounds up", 9.99999999999999999e-5, "0.0001"},
        {"999999999999999.9 rounds up", 999999999999999.9, "1000000000000000"},
        {"21", 21.0, "21"},
        {"-0.5", -0.5, "-0.5"},
    };
    for (const auto& row : doubles)
        QTest::addRow("double %s", row.name) << false << row.value << QString::fromLatin1(row.text);
    const struct {
        const char* name;
        float value;
        const char* text;
    } singles[] = {
        {"29.98 / 3", 29.98f / 3.0f, "9.993333"},
        {"1e-10", 1e-10f, "0.0000000001"},
        {"smallest subnormal", std::numeric_limits<float>::denorm_min(), ""},
        {"largest", std::numeric_limits<float>::max(), "340282300000000000000000000000000000000"},
        {"1e30", 1e30f, ""},
        {"20.68", 20.68f, "20.68"},
    };
    for (const auto& row : singles)
        QTest::addRow("single %s", row.name) << true << double(row.value) << QString::fromLatin1(row.text);
}

void TestApp::numberTextsReadBack()
{
    QFETCH(bool, single);
    QFETCH(double, value);
    QFETCH(QString, text);

    // The value rounded to the digits the text shows, read by the C library; where that passes
    // the largest number, the digits are cut instead.
    QByteArray rounded = QByteArray::number(value, 'e', single ? 6 : 14);
    if (std::isinf(single ? double(std::strtof(rounded.constData(), nullptr)) : std::strtod(rounded.constData(), nullptr))) {
        rounded = QByteArray::number(value, 'e', single ? 7 : 15);
        rounded.remove(rounded.indexOf('e') - 1, 1);
    }
    const QString written = single ? FormatSingle(float(value)) : FormatDouble(value);
    if (!text.isEmpty())
        QCOMPARE(written, text);
    QVERIFY2(!written.contains(u'e'), qPrintable(written));
    const std::optional<double> read = ParseNumber(written);
    QVERIFY2(read, qPrintable(written));
    if (single) {
        const std::optional<float> readSingle = ParseNumberSingle(written);
        QVERIFY2(readSingle, qPrintable(written));
        QCOMPARE(*readSingle, std::strtof(rounded.constData(), nullptr));
    } else {
        QCOMPARE(*read, std::strtod(rounded.constData(), nullptr));
    }
    QCOMPARE(LeadingValue(written), *read);
}

void TestApp::numberTextsIgnoreTheLocale()
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const char* set = std::setlocale(LC_ALL, "de_DE.UTF-8");
    QCOMPARE(FormatDouble(10.25 / 3), QStringLiteral("3.41666666666667"));
    QCOMPARE(FormatSingle(29.98f / 3.0f), QStringLiteral("9.993333"));
    QCOMPARE(LeadingValue(QStringLiteral("4.25")), 4.25);
    QCOMPARE(ParseNumber(QStringLiteral("4.5")).value_or(0), 4.5);
    QVERIFY(!ParseNumber(QStringLiteral("4,5")));
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(before);
    if (!set)
        qInfo("de_DE.UTF-8 is not installed here; only Qt's default locale was German");
}

void TestApp::maximumLength_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("kept");
    QTest::newRow("long double") << "3.41666666666667" << "3.41";
    QTest::newRow("single") << "9.993333" << "9.99";
    QTest::newRow("above ten") << "10.02667" << "10.0";
    QTest::newRow("widened float") << "20.6800003051758" << "20.6";
    QTest::newRow("err") << "err" << "err";
    QTest::newRow("750C") << "750C" << "750C";
}

void TestApp::maximumLength()
{
    QFETCH(QString, given);
    QFETCH(QString, kept);
    TextBox box;
    box.setMaxLength(4);
    box.setText(given);
    QCOMPARE(box.text(), kept);
    TextArea area;
    area.setMaxLength(4);
    area.setText(given);
    QCOMPARE(area.text(), kept);
}

void TestApp::startUp()
{
    const Module1& state = shared();
    QCOMPARE(state.intChannel, int16_t(1));
    Screen* main = screenNamed(QStringLiteral("main_screen_view1"));
    QVERIFY(main);
    QCOMPARE(support::control<QLabel>(main, QStringLiteral("Label6"))->text(), QStringLiteral("Ch1"));
    const Screen* tour = screenNamed(QStringLiteral("frmNotesPg1"));
    QVERIFY(tour && tour->isVisible());
    QVERIFY(main->isVisible());
    QCOMPARE(activeScreen(), main);
    QCOMPARE(state.frmScreens[0], main);

    int filled = 0;
    for (int n = 0; n <= kLastScreenNumber; ++n)
        if (state.frmScreens[size_t(n)] && n != 1500 && n != 1501)
            ++filled;
    QCOMPARE(filled, 61);
    QCOMPARE(state.frmScreens[22], state.frmScreens[27]);
    QCOMPARE(state.frmScreens[34], state.frmScreens[35]);
    QCOMPARE(state.frmScreens[93], state.frmScreens[909]);
    QCOMPARE(state.frmScreens[93], state.frmScreens[910]);
    QVERIFY(state.frmScreens[27]);
    QCOMPARE(state.frmScreens[27]->Tag(), QStringLiteral("22"));
    for (int n : {4, 9, 28, 29, 104, 105, 303, 406, 2000})
        QVERIFY2(!state.frmScreens[size_t(n)], qPrintable(QString::number(n)));
}

// Start-up makes the widgets of the pages it shows or writes and of no other; a page never
// shown has every control of its design when a handler reads or writes one, and the state
// the handler left when it is shown.
void TestApp::pagesAreBuiltWhenFirstNeeded()
{
    // The first tour window, the single-channel screen ("Ch1") and the overview, whose boxes
    // the first reading cycle writes.
    const QStringList touched{QStringLiteral("frmNotesPg1"), QStringLiteral("main_screen_view1"),
                              QStringLiteral("main_screen_view2")};
    int untouched = 0;
    for (const Screen* screen : allScreens()) {
        const bool built = touched.contains(screen->objectName());
        QVERIFY2(screen->isBuilt() == built, qPrintable(screen->objectName()));
        if (!built) {
            QVERIFY2(screen->findChildren<QWidget*>().isEmpty(), qPrintable(screen->objectName()));
            ++untouched;
        }
    }
    QCOMPARE(untouched, allScreens().size() - touched.size());

    // Asking about a page builds nothing; a control looked up on it does. A box read on a page
    // never shown holds its design text.
    Screen* setup = screenNamed(QStringLiteral("frmCalSetupPg1"));
    QVERIFY(setup);
    QCOMPARE(setup->Tag(), QStringLiteral("82"));
    QVERIFY(!setup->isVisible());
    QVERIFY(!setup->isBuilt());
    const TextBox* zero = setup->control<TextBox>(QStringLiteral("txtZeroGasVal"));
    QVERIFY(setup->isBuilt());
    QVERIFY(zero);
    QCOMPARE(zero->text(), QStringLiteral("1"));
    QVERIFY(setup->control(QStringLiteral("cntlDropMenu1")) && !setup->control(QStringLiteral("cntlDropMenu1"))->isVisibleTo(setup));
    QVERIFY(!setup->isVisible());

    // A handler writes a page never shown; showing it shows what the handler left, on top of
    // what its constructor did (row 23 hidden) and with its buttons wired.
    auto* finished = qobject_cast<frmManCalDetailPg10*>(screenNamed(QStringLiteral("frmManCalDetailPg10")));
    QVERIFY(finished && finished->findChildren<QWidget*>().isEmpty());
    finished->SetFinishedState(calibration::FinishedState::ZeroDone);
    QVERIFY(finished->control<QLabel>(QStringLiteral("Label5")));
    QCOMPARE(support::control<QLabel>(finished, QStringLiteral("Label5"))->text(), QStringLiteral("Close the zero gas valve"));
    ShowScreen(33);
    support::settle();
    QVERIFY(support::control<QCheckBox>(finished, QStringLiteral("Check2"))->isChecked());
    QVERIFY(support::control<QLabel>(finished, QStringLiteral("Label2"), 23)->isVisible());
    QVERIFY(!support::control<QLabel>(finished, QStringLiteral("Label2"), 24)->isVisible());
    QVERIFY(support::control(finished, QStringLiteral("Image1"), 23)->isVisible()); // selected by the activation

    // A page keeps the names and texts of its rows as they were given, whatever becomes of the
    // caller's strings before the page is built.
    Screen given(QStringLiteral("frmTextProbe"), QStringLiteral("1502"), 4980, 3735);
    {
        QByteArray name("Label3"), text("as given");
        buildPage(given, {label(name.constData(), 0, 0, 1335, 255, text.constData())});
        name.fill('x');
        text.fill('x');
    }
    QVERIFY(!given.isBuilt());
    QCOMPARE(support::control<QLabel>(&given, QStringLiteral("Label3"))->text(), QStringLiteral("as given"));

    // Blink ticks before a page is built leave its indicator as they would have.
    Screen page(QStringLiteral("frmBlinkProbe"), QStringLiteral("1502"), 4980, 3735);
    buildPage(page, {label("LbHoldTime", 0, 0, 1335, 255, "HOLD TIME")});
    BlinkTimers blink(1, 2, BlinkTimers::Order::HideThenShow, nullptr);
    page.whenBuilt([&] { blink.setIndicator(page.control(QStringLiteral("LbHoldTime"))); });
    blink.tick(); // hides
    QVERIFY(page.findChildren<QWidget*>().isEmpty());
    QVERIFY(!support::control(&page, QStringLiteral("LbHoldTime"))->isVisibleTo(&page));
    blink.tick(); // hides, then shows
    QVERIFY(support::control(&page, QStringLiteral("LbHoldTime"))->isVisibleTo(&page));
}

// The program's own time constants, as a user's start leaves them: a reading cycle of 2000 ms,
// a run step of 250 ms and a blink unit of 1000 ms, and a run and the blinking go by them. Every
// bound is one that a busy machine cannot break: nothing can come before its time.
void TestApp::ownTimeConstants()
{
    QCOMPARE(timing().cycleMs, 2000);
    QCOMPARE(timing().stepMs, 250);
    QCOMPARE(timing().blinkUnitMs, 1000);

    auto* run = qobject_cast<RunPage*>(screenNamed(QStringLiteral("frmManCalDetailPg7")));
    QVERIFY(run);
    const qsizetype before = run->graph()->pointCount();
    QElapsedTimer clock;
    QWidget indicator; // blinking as a run page's caption: hidden after one unit
    indicator.show();
    qint64 hiddenAt = -1;
    EventWatch watch([&](QEvent* event) {
        if (event->type() == QEvent::Hide && hiddenAt < 0)
            hiddenAt = clock.elapsed();
    });
    indicator.installEventFilter(&watch);
    clock.start();
    BlinkTimers blink(1, 2, BlinkTimers::Order::HideThenShow, nullptr);
    blink.setIndicator(&indicator);
    ShowScreen(32); // the hold-time run: its first point at once, then one per step

    // Point n comes (n - 1) steps after the activation, never earlier.
    QString early;
    while (run->graph()->pointCount() < before + 4 && clock.elapsed() < 10000) {
        QTest::qWait(5);
        const qsizetype drawn = run->graph()->pointCount() - before;
        const qint64 now = clock.elapsed();
        if (early.isEmpty() && (drawn - 1) * 250 > now)
            early = QStringLiteral("%1 points drawn %2 ms after the activation").arg(drawn).arg(now);
    }
    QVERIFY2(run->graph()->pointCount() >= before + 4, "the run does not go on by itself");
    QVERIFY2(early.isEmpty(), qPrintable(early));
    QTRY_VERIFY_WITH_TIMEOUT(hiddenAt >= 0, 10000);
    QVERIFY2(hiddenAt >= 1000 - 5, qPrintable(QStringLiteral("hidden %1 ms after the start").arg(hiddenAt)));
    shared().blnCalRunning = false;
}

void TestApp::activationRunsAfterTheShowingHandler()
{
    m_probeA->seen.clear();
    shared().intChannel = 3;
    ShowScreen(1500);
    QCOMPARE(activeScreen(), m_probeA); // active at once
    QVERIFY(m_probeA->seen.isEmpty());  // but not activated inside the showing call
    shared().intChannel = 7;            // the showing handler goes on
    support::settle();
    QCOMPARE(m_probeA->seen, QList<int>({7}));

    // A screen hidden again before its turn is not activated.
    m_probeB->seen.clear();
    ShowScreen(1501);
    ShowScreen(1500);
    support::settle();
    QVERIFY(m_probeB->seen.isEmpty());
    QCOMPARE(m_probeA->seen.size(), 2);
    shared().intChannel = 1;
}

void TestApp::pressOnAnotherWindowActivatesIt()
{
    ShowScreen(1500);
    support::settle();
    m_probeA->seen.clear();
    Screen* tour = screenNamed(QStringLiteral("frmNotesPg1"));
    QVERIFY(tour);
    tour->show();
    QTest::mousePress(tour, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(tour, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(activeScreen(), tour);
    QVERIFY(m_probeA->seen.isEmpty());

    QTest::mousePress(m_probeA, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(m_probeA, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(activeScreen(), m_probeA);
    QCOMPARE(m_probeA->seen.size(), 1); // ran before the press was handled

    // A press on the screen that already is active, and a closing message box, activate nothing.
    QTest::mouseClick(m_probeA, Qt::LeftButton, {}, QPoint(5, 5));
    QTimer::singleShot(0, [] {
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
    MessageBox(QStringLiteral("closing"));
    support::settle();
    QCOMPARE(m_probeA->seen.size(), 1);
}

void TestApp::closingTheActiveTourWindowActivatesThePanel()
{
    ShowScreen(1500);
    support::settle();
    m_probeA->seen.clear();
    Screen* tour = screenNamed(QStringLiteral("frmNotesPg2"));
    QVERIFY(tour);
    tour->show();
    QTest::mouseClick(tour, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(activeScreen(), tour);
    tour->close();
    QVERIFY(!tour->isVisible());
    QCOMPARE(activeScreen(), m_probeA);
    support::settle();
    QCOMPARE(m_probeA->seen.size(), 1);
    ShowScreen(1501); // the panel goes on from the page on show
    QVERIFY(!m_probeA->isVisible());
    QCOMPARE(screenNamed(QStringLiteral("frmNotesPg2")), tour); // never destroyed
}

// Presses, the window system's focus changes and a closed tour window all meet in one
// decision. Each row starts with probe A shown and focused and the tour window open beside
// it, then runs its steps: "focus:X" is a focus change reported by the window system
// ("none": to another program or to a message box), "press:X" a mouse press, "close:tour"
// the tour window's close box, "show:B" ShowScreen of probe B.
void TestApp::activationDecision_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("runsA");
    QTest::addColumn<int>("runsB");
    QTest::addColumn<QString>("active");

    QTest::newRow("title bar of the tour, then the panel") << "focus:tour focus:A" << 1 << 0 << "A";
    QTest::newRow("focus, then the press of the same click") << "focus:tour focus:A press:A" << 1 << 0 << "A";
    QTest::newRow("press, then the focus it brings") << "press:tour focus:tour press:A focus:A" << 1 << 0 << "A";
    QTest::newRow("keyboard there and back twice") << "focus:tour focus:A focus:tour focus:A" << 2 << 0 << "A";
    QTest::newRow("close box of the focused tour window") << "focus:tour close:tour focus:A" << 1 << 0 << "A";
    QTest::newRow("close box of a tour window not focused") << "close:tour focus:A" << 0 << 0 << "A";
    QTest::newRow("another program or a message box, and back") << "focus:none focus:A" << 0 << 0 << "A";
    QTest::newRow("from the tour through another program") << "focus:tour focus:none focus:A" << 1 << 0 << "A";
    QTest::newRow("a stale report of a hidden screen") << "focus:B" << 0 << 0 << "A";
    QTest::newRow("the tour passing while a shown screen gets the focus")
        << "show:B focus:tour focus:B" << 0 << 1 << "B";
    QTest::newRow("after the shown screen has the focus, the tour counts")
        << "show:B focus:B focus:tour focus:B" << 0 << 2 << "B";
}

void TestApp::activationDecision()
{
    QFETCH(QString, steps);
    QFETCH(int, runsA);
    QFETCH(int, runsB);
    QFETCH(QString, active);

    Screen* tour = screenNamed(QStringLiteral("frmNotesPg3"));
    QVERIFY(tour);
    ShowScreen(1500);
    support::settle();
    windowActivated(m_probeA, ActivationReport::FocusChange);
    tour->show();
    m_probeA->seen.clear();
    m_probeB->seen.clear();
    const QHash<QString, Screen*> windows{{QStringLiteral("A"), m_probeA},
                                          {QStringLiteral("B"), m_probeB},
                                          {QStringLiteral("tour"), tour},
                                          {QStringLiteral("none"), nullptr}};
    for (const QString& step : steps.split(u' ')) {
        const QString what = step.section(u':', 0, 0);
        Screen* window = windows.value(step.section(u':', 1));
        if (what == u"focus")
            windowActivated(window, ActivationReport::FocusChange);
        else if (what == u"press")
            QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(5, 5));
        else if (what == u"close")
            window->close();
        else if (what == u"show")
            switchToScreen(window);
        support::settle();
    }
    QCOMPARE(m_probeA->seen.size(), runsA);
    QCOMPARE(m_probeB->seen.size(), runsB);
    QCOMPARE(activeScreen(), windows.value(active));
    tour->hide();
}

void TestApp::unregisteredNumberLeavesTheScreen()
{
    ShowScreen(1500);
    support::settle();
    for (int n : {28, 29, 104, 105, 303, 406}) {
        ShowScreen(n);
        support::settle();
        QCOMPARE(activeScreen(), m_probeA);
        QVERIFY(m_probeA->isVisible());
    }
}

void TestApp::demoMessageLines()
{
    support::MessageCapture capture;
    DemoMessage({QStringLiteral("First line"), QStringLiteral("Second line")});
    QCOMPARE(capture.titles, QStringList{QStringLiteral("Simpanel")});
    QCOMPARE(capture.texts.value(0).split(u'\n'),
             QStringList({QStringLiteral("First line"), QStringLiteral("Second line"),
                          QStringLiteral("This function is not available on this DEMO")}));
}

void TestApp::blinkOrder()
{
    // Measurement screens: hide every 2 units, show every unit, show first when both fall due.
    // Run pages: hide every unit, show every 2 units, hide first. Both: 1 unit on, 1 unit off.
    QWidget onScreen, onRunPage;
    BlinkTimers measurement(2, 1, BlinkTimers::Order::ShowThenHide, nullptr);
    BlinkTimers run(1, 2, BlinkTimers::Order::HideThenShow, nullptr);
    measurement.setIndicator(&onScreen);
    run.setIndicator(&onRunPage);
    onScreen.show();
    onRunPage.show();
    QList<bool> screenSeen, runSeen;
    for (int unit = 1; unit <= 6; ++unit) {
        measurement.tick();
        run.tick();
        screenSeen << onScreen.isVisible();
        runSeen << onRunPage.isVisible();
    }
    QCOMPARE(screenSeen, QList<bool>({true, false, true, false, true, false}));
    QCOMPARE(runSeen, QList<bool>({false, true, false, true, false, true}));

    // On its own clock, one unit each way: hidden after a unit, shown after the next, and so on.
    const support::Swapped<int> unit(timing().blinkUnitMs, 20);
    QWidget indicator;
    indicator.show();
    QList<std::pair<bool, qint64>> seen; // shown or hidden, and when
    QElapsedTimer clock;
    EventWatch watch([&](QEvent* event) {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
            seen.append({event->type() == QEvent::Show, clock.elapsed()});
    });
    indicator.installEventFilter(&watch);
    clock.start();
    BlinkTimers timed(1, 2, BlinkTimers::Order::HideThenShow, nullptr);
    timed.setIndicator(&indicator);
    QTRY_VERIFY_WITH_TIMEOUT(seen.size() >= 4, 10000); // a loaded machine may be slow, never early
    for (qsizetype i = 0; i < 4; ++i) {
        QCOMPARE(seen[i].first, i % 2 == 1);
        QVERIFY2(seen[i].second >= 20 * (i + 1) - 5, qPrintable(QStringLiteral("change %1 at %2 ms").arg(i).arg(seen[i].second)));
    }
}

void TestApp::pageBuilderGeometry()
{
    Screen page(QStringLiteral("frmTest"), QStringLiteral("1502"), 4980, 3735);
    buildPage(page, {
        title("Calibration", 960, 120, 2535),
        row(20, 240, 720, 2535, "Manual Calibration"),
        label("Label3", 3000, 3500, 2000, 495, "past the edge"),
        label("Label4", 600, 2000, 1500, 495, "behind"),
        label("Label5", 900, 2100, 1500, 495, "in front").colours(look::Black, look::Orange),
    });
    QCOMPARE(page.size(), QSize(332, 249));
    QLabel* caption = page.control<QLabel>(QStringLiteral("Label2"), 20);
    QVERIFY(caption);
    QCOMPARE(caption->geometry(), QRect(64, 48, 169, 33));
    QCOMPARE(caption->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    QCOMPARE(caption->font().pixelSize(), 18);
    QCOMPARE(caption->font().weight(), QFont::Normal);
    QCOMPARE(support::control(&page, QStringLiteral("Image1"), 20)->geometry(), QRect(16, 48, 45, 26));
    QCOMPARE(support::control(&page, QStringLiteral("Image2"), 20)->geometry(), QRect(32, 48, 22, 23));
    QCOMPARE(support::control<QLabel>(&page, QStringLiteral("Label1"))->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    QCOMPARE(support::control<QLabel>(&page, QStringLiteral("Label1"))->font().weight(), QFont::Bold);

    // Reaching past the client edge: cut off there.
    page.show();
    QWidget* past = page.control(QStringLiteral("Label3"));
    QCOMPARE(past->visibleRegion().boundingRect(), QRect(0, 0, 332 - 200, 249 - 233));

    // The later row stands in front.
    QWidget* behind = page.control(QStringLiteral("Label4"));
    QWidget* front = page.control(QStringLiteral("Label5"));
    QCOMPARE(page.childAt(front->geometry().topLeft() + QPoint(2, 2)), front);
    QVERIFY(page.children().indexOf(behind) < page.children().indexOf(front));
}

// The colours the page tables give by value (&H00BBGGRR&), each on a page of the program: the
// panel's navy, white, green and orange and the few colours of single pages. Each row: the
// screen, its control (empty: the screen itself) and index, which colour of it ("ground",
// "ink", "face" of a button, "line"), the table's value, and whether the page is activated
// first (the selected row's caption).
void TestApp::panelColours_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("part");
    QTest::addColumn<uint>("bgr");
    QTest::addColumn<bool>("activated");

    struct Row {
        const char* name;
        const char* screen;
        const char* control;
        int index;
        const char* part;
        uint32_t bgr;
        bool activated;
    };
    const Row rows[] = {
        {"page ground navy", "frmMaint_main", "", -1, "ground", 0x00800000, false},
        {"row caption white on navy", "frmMaint_main", "Label2", 40, "ink", 0x00FFFFFF, false},
        {"row caption ground navy", "frmMaint_main", "Label2", 40, "ground", 0x00800000, false},
        {"selected row caption orange", "frmMaint_main", "Label2", 20, "ink", 0x000080FF, true},
        {"title green", "frmMaint_main", "Label8", -1, "ink", 0x0000FF00, false},
        {"title rule green", "frmMaint_main", "Line2", -1, "line", 0x0000FF00, false},
        {"group head light grey", "frmMaint_main", "Label6", -1, "ink", 0x00E0E0E0, false},
        {"value box ground navy", "frmCalSetupPg1", "txtZeroGasVal", -1, "ground", 0x00800000, false},
        {"value box text white", "frmCalSetupPg1", "txtZeroGasVal", -1, "ink", 0x00FFFFFF, false},
        {"own button face navy", "frmBlowbk_main", "Command1", -1, "face", 0x00800000, false},
        {"measurement frame navy", "main_screen_view1", "Frame1", -1, "ground", 0x00800000, false},
        {"Warmup box orange", "main_screen_view1", "Text18", -1, "ground", 0x000080FF, false},
        {"Warmup box text white", "main_screen_view1", "Text18", -1, "ink", 0x00FFFFFF, false},
        {"overview Warmup box orange", "main_screen_view2", "Text18", -1, "ground", 0x000080FF, false},
        {"Quit button cyan", "main_screen_view1", "Command1", -1, "face", 0x00FFFF00, false},
        {"magnifier face", "main_screen_view1", "Inspection_menu", -1, "face", 0x00C00000, false},
        {"alarm button face navy", "main_screen_view1", "Error", -1, "face", 0x00800000, false},
        {"number entry hint ground", "frmNumEntry", "Text2", -1, "ground", 0x0080FFFF, false},
        {"number entry hint text black", "frmNumEntry", "Text2", -1, "ink", 0x00000000, false},
        {"walk channel box ground white", "frmManCalDetailPg2", "Text9", -1, "ground", 0x00FFFFFF, false},
        {"walk channel box text navy", "frmManCalDetailPg2", "Text9", -1, "ink", 0x00800000, false},
        {"run channel box ground white", "frmManCalDetailPg8", "Text9", -1, "ground", 0x00FFFFFF, false},
        {"run channel box text navy", "frmManCalDetailPg8", "Text9", -1, "ink", 0x00800000, false},
        {"tour window ground navy", "frmNotesPg1", "", -1, "ground", 0x00800000, false},
        {"welcome text orange", "frmNotesPg1", "Label1", -1, "ink", 0x000080FF, false},
        {"tour text orange", "frmNotesPg3", "Label2", -1, "ink", 0x000080FF, false},
        {"last tour text orange", "frmNotesPg6", "Label1", -1, "ink", 0x000080FF, false},
    };
    for (const Row& r : rows)
        QTest::newRow(r.name) << QString::fromLatin1(r.screen) << QString::fromLatin1(r.control) << r.index
                              << QString::fromLatin1(r.part) << uint(r.bgr) << r.activated;
    for (const char* page : {"frmManCalDetailPg8", "frmManCalDetailPg9", "frmManCalDetailPg7", "frmSemiCalDetailPg5",
                             "frmSemiCalDetailPg3"}) {
        QTest::addRow("%s hold-time caption orange", page) << page << "LbHoldTime" << -1 << "ground" << 0x000080FFu << false;
        QTest::addRow("%s hold-time caption text white", page) << page << "LbHoldTime" << -1 << "ink" << 0x00FFFFFFu << false;
    }
    // The legend squares of the trend screens, black captions on their own colours, and the
    // row captions of the graph channel selection.
    const uint32_t legend[] = {0x0000FFFF, 0x0080C0FF, 0x00FF80FF, 0x00FF00FF, 0x00800080, 0x00FFC0C0,
                               0x00FF8080, 0x0080FF80, 0x008080FF, 0x000000FF, 0x00000080};
    for (const char* trend : {"frmGraph_main", "frmGraph_view2"})
        for (int i = 0; i < 11; ++i) {
            const QString square = QStringLiteral("Label%1").arg(4 + i);
            QTest::addRow("%s %s", trend, qPrintable(square)) << trend << square << -1 << "ground" << legend[i] << false;
            QTest::addRow("%s %s caption black", trend, qPrintable(square)) << trend << square << -1 << "ink" << 0u << false;
        }
    const uint32_t channels[] = {0x0000FFFF, 0x0080C0FF, 0x00FFC0FF, 0x00FF00FF, 0x00800080, 0x00FFC0C0,
                                 0x00FF8080, 0x0080FF80, 0x008080FF, 0x000000FF, 0x00000080};
    for (int i = 0; i < 11; ++i)
        QTest::addRow("graph channel row %d", 1200 + i) << "frmGraphSelect_main" << "Label2" << 1200 + i << "ink"
                                                       << channels[i] << true;
}

void TestApp::panelColours()
{
    QFETCH(QString, screen);
    QFETCH(QString, control);
    QFETCH(int, index);
    QFETCH(QString, part);
    QFETCH(uint, bgr);
    QFETCH(bool, activated);

    Screen* page = screenNamed(screen);
    QVERIFY2(page, qPrintable(screen));
    if (activated) {
        switchToScreen(page);
        support::settle();
    }
    QWidget* widget = control.isEmpty() ? page : support::control(page, control, index);
    QColor seen;
    const bool box = qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget);
    if (part == u"ground")
        seen = widget->palette().color(box ? QPalette::Base : QPalette::Window);
    else if (part == u"ink")
        seen = widget->palette().color(box ? QPalette::Text : QPalette::WindowText);
    else if (auto* own = qobject_cast<OwnButton*>(widget); own && part == u"face")
        seen = own->face();
    else if (part == u"face")
        seen = widget->palette().color(QPalette::Button);
    else if (auto* line = qobject_cast<LineControl*>(widget); line && part == u"line")
        seen = line->colour();
    QCOMPARE(seen, tableColour(bgr));
    if (activated) {
        switchToScreen(support::screenAt(0));
        support::settle();
    }
}

void TestApp::picturesAtTheirSizes_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("size");
    const QSize key(64, 60);
    for (const char* name : {"picMagnifier", "picEnterKey", "picDoorKey", "picWrenchKey", "picGraphKey",
                             "picStackKey", "picHomeKey", "picDownKey", "picEnterKey2", "picLeftKey", "picBlankKey"})
        QTest::newRow(name) << QString::fromLatin1(name) << key;
    QTest::newRow("picAlarmX") << "picAlarmX" << QSize(63, 63);
    QTest::newRow("picDiamond") << "picDiamond" << QSize(46, 52);
    QTest::newRow("picHand") << "picHand" << QSize(365, 234);
    QTest::newRow("picSmallDown") << "picSmallDown" << QSize(32, 16);
    QTest::newRow("picSmallUp") << "picSmallUp" << QSize(32, 16);
    QTest::newRow("picSmallLeft") << "picSmallLeft" << QSize(16, 32);
    QTest::newRow("picSmallRight") << "picSmallRight" << QSize(16, 32);
}

void TestApp::picturesAtTheirSizes()
{
    QFETCH(QString, picture);
    QFETCH(QSize, size);
    QVERIFY2(pictureExists(picture), qPrintable(picture));
    QCOMPARE(pictureSize(picture), size);
}

// picBlankKey's frame has its 1-pixel right edge at x 61: a key control draws it there, an
// image box of twice the width stretches it to about x 122.
void TestApp::keyShowsItsPictureUnstretched()
{
    const QColor white(255, 255, 255);
    const KeyLookup keys = setKeyLookup([](const QString&) { return KeyLook{QStringLiteral("picBlankKey"), nullptr}; });
    KeyControl key(QStringLiteral("cmdTest"));
    key.setFixedSize(look::px(1095), look::px(1095));
    const QImage keyImage = key.grab().toImage();
    setKeyLookup(keys);
    QCOMPARE(keyImage.pixelColor(61, 30), white);
    QCOMPARE(keyImage.pixelColor(64, 30), tableColour(0x00800000));
    QCOMPARE(keyImage.pixelColor(30, 70), tableColour(0x00800000));

    ImageBox box(QStringLiteral("picBlankKey"));
    box.setFixedSize(128, 120);
    const QImage boxImage = box.grab().toImage();
    QVERIFY(boxImage.pixelColor(61, 60) != white);
    QVERIFY(boxImage.pixelColor(122, 60).lightness() > 200 || boxImage.pixelColor(123, 60).lightness() > 200);
}

void TestApp::pageSizesAndPlace_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("standard") << "frmMaint_main" << QSize(332, 249);
    QTest::newRow("main_screen_view1") << "main_screen_view1" << QSize(328, 252);
    QTest::newRow("frmChnlCrdPwr") << "frmChnlCrdPwr" << QSize(324, 249);
}

void TestApp::pageSizesAndPlace()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    Screen* page = screenNamed(name);
    QVERIFY(page);
    QCOMPARE(page->size(), size);
    switchToScreen(page);
    support::settle();
    const QRect desktop = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(page->geometry().topLeft(),
             desktop.topLeft() + QPoint((desktop.width() - size.width()) / 2, (desktop.height() - size.height()) / 2));
    QVERIFY(page->windowFlags().testFlag(Qt::FramelessWindowHint));
}

QTEST_MAIN(TestApp)
#include "tst_app.moc"
