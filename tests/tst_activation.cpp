// Activation: after the showing handler, on a press on another window of the program, when the
// active tour window closes; and the one decision that presses, focus changes and closed tour
// windows meet in.
#include "activation.h"
#include "messages.h"
#include "module1.h"
#include "screen.h"
#include "showing.h"
#include "support.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace {

// A screen that records its activations and the channel each one saw.
class ProbeScreen : public Screen {
public:
    explicit ProbeScreen(const QString& name) : Screen(name, QStringLiteral("1500"), 4980, 3735) {}
    void Form_Activate() override { seen.append(shared().intChannel); }
    QList<int> seen;
};

} // namespace

class TestActivation : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void activationRunsAfterTheShowingHandler();
    void pressOnAnotherWindowActivatesIt();
    void closingTheActiveTourWindowActivatesThePanel();
    void activationDecision_data();
    void activationDecision();

private:
    ProbeScreen* m_probeA = nullptr;
    ProbeScreen* m_probeB = nullptr;
};

void TestActivation::initTestCase()
{
    support::startProgramOnItsOwnTimes();
    m_probeA = new ProbeScreen(QStringLiteral("probeA"));
    m_probeB = new ProbeScreen(QStringLiteral("probeB"));
    shared().frmScreens[1500] = m_probeA;
    shared().frmScreens[1501] = m_probeB;
}

// Every case starts on the panel's first screen with channel 1, only the first tour window
// beside it, and no activation of the probes counted.
void TestActivation::init()
{
    ShowScreen(0);
    support::settle();
    for (const QString& tour : {QStringLiteral("frmNotesPg2"), QStringLiteral("frmNotesPg3")})
        if (Screen* window = screenNamed(tour))
            window->hide();
    shared().intChannel = 1;
    m_probeA->seen.clear();
    m_probeB->seen.clear();
}

void TestActivation::activationRunsAfterTheShowingHandler()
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

void TestActivation::pressOnAnotherWindowActivatesIt()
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

void TestActivation::closingTheActiveTourWindowActivatesThePanel()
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
void TestActivation::activationDecision_data()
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

void TestActivation::activationDecision()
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

QTEST_MAIN(TestActivation)
#include "tst_activation.moc"
