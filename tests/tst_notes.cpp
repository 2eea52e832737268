// The tour windows: where their buttons lead, how they stand beside the panel, their close box,
// their window states.
#include "activation.h"
#include "screen.h"
#include "showing.h"
#include "support.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QWindow>

namespace {

constexpr int kFirstTour = 400;
constexpr int kLastTour = 405;

void hideTour()
{
    for (int n = kFirstTour; n <= kLastTour; ++n)
        if (Screen* tour = support::screenAt(n)) // a missing one fails where the windows are read
            tour->hide();
}

// The tour windows that are visible, by screen number.
QList<int> visibleTour()
{
    QList<int> shown;
    for (int n = kFirstTour; n <= kLastTour; ++n)
        if (const Screen* tour = support::screenAt(n); tour && tour->isVisible())
            shown << n;
    return shown;
}

// The panel's single-channel screen shown and active, one tour window open beside it, as
// right after start-up.
Screen* panelWithTourWindow(int tourWindow)
{
    ShowScreen(0);
    support::settle();
    hideTour();
    showBeside(support::screenAt(tourWindow));
    support::settle();
    return support::screenAt(0);
}

} // namespace

class TestNotes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void firstWindowAtStartUp();
    void tourRoadBesideThePanel_data();
    void tourRoadBesideThePanel();
    void textsFitTheirLabels();
    void closeBoxEndsTheTourAndThePanelRunsOn();
    void windowSystemStatesAreUndone_data();
    void windowSystemStatesAreUndone();
};

void TestNotes::initTestCase()
{
    support::startProgram();
    QCOMPARE(visibleTour(), QList<int>{kFirstTour});
    QVERIFY(support::screenAt(0)->isVisible());
}

// The first tour window, shown by start-up before anything looked at it, shows its texts and its
// Enter button, with its client area at 60 x 300 twips (4 x 20 px) from the desktop's corner
// and a title bar and border round it.
void TestNotes::firstWindowAtStartUp()
{
    const Screen* tour = support::screenAt(kFirstTour);
    QVERIFY(tour && tour->isVisible());
    // Looked up among the window's children: a lookup by control name would build the page.
    const auto* welcome = tour->findChild<QLabel*>(QStringLiteral("Label2"));
    const auto* text = tour->findChild<QLabel*>(QStringLiteral("Label1"));
    const auto* enter = tour->findChild<QAbstractButton*>(QStringLiteral("Command3"));
    QVERIFY2(welcome && text && enter, "the first tour window is empty at start-up");
    QCOMPARE(welcome->text(), QStringLiteral("WELCOME"));
    QVERIFY(welcome->isVisible() && text->isVisible() && enter->isVisible());

    const QPoint corner = QGuiApplication::primaryScreen()->geometry().topLeft();
    const QPoint client = tour->geometry().topLeft() - corner;
    QVERIFY2(client == QPoint(4, 20), qPrintable(QStringLiteral("the first tour window's client area stands at %1, %2 "
                                                                "from the desktop's corner, not at 4, 20")
                                                     .arg(client.x())
                                                     .arg(client.y())));
    QVERIFY2(tour->frameGeometry().contains(tour->geometry()) && tour->frameGeometry() != tour->geometry(),
             "the first tour window has no title bar or border round its client area");
}

// Each row: the window pressed on, its button, the tour window shown afterwards (-1: the
// window has no such button).
void TestNotes::tourRoadBesideThePanel_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("shown");

    struct Step {
        const char* name;
        int from;
        const char* button;
        int shown;
    };
    const Step road[] = {
        {"frmNotesPg1 Enter", 400, "Command3", 401},
        {"frmNotesPg1 has no Home", 400, "Command2", -1},
        {"frmNotesPg1 has no Back", 400, "Command1", -1},
        {"frmNotesPg2 Home", 401, "Command2", 400},
        {"frmNotesPg2 Back", 401, "Command1", 400},
        {"frmNotesPg2 Enter", 401, "Command3", 402},
        {"frmNotesPg5 Home", 402, "Command2", 400},
        {"frmNotesPg5 Back", 402, "Command1", 401},
        {"frmNotesPg5 Enter", 402, "Command3", 403},
        {"frmNotesPg3 Home", 403, "Command2", 400},
        {"frmNotesPg3 Back", 403, "Command1", 402},
        {"frmNotesPg3 Enter", 403, "Command3", 404},
        {"frmNotesPg4 Home", 404, "Command2", 400},
        {"frmNotesPg4 Back", 404, "Command1", 403},
        {"frmNotesPg4 Enter", 404, "Command3", 405},
        {"frmNotesPg6 Home", 405, "Command2", 400},
        {"frmNotesPg6 Back", 405, "Command1", 404},
        {"frmNotesPg6 Enter asks for 406 and stays", 405, "Command3", 405},
    };
    for (const Step& s : road)
        QTest::newRow(s.name) << s.from << QString::fromLatin1(s.button) << s.shown;
}

// The panel page stays shown and active underneath: a press on the tour window makes the
// tour window the active one, so its button hides the tour window and not the panel page.
void TestNotes::tourRoadBesideThePanel()
{
    QFETCH(int, from);
    QFETCH(QString, button);
    QFETCH(int, shown);

    Screen* panel = panelWithTourWindow(from);
    QCOMPARE(activeScreen(), panel);
    QVERIFY(support::screenAt(from));
    QWidget* pressed = support::screenAt(from)->control(button);
    if (shown < 0) {
        QVERIFY(!pressed);
        return;
    }
    QVERIFY(pressed);
    support::clickOn(pressed); // a real press and release, through the activation watch

    QCOMPARE(visibleTour(), QList<int>{shown});
    QVERIFY(panel->isVisible());
    QCOMPARE(activeScreen(), support::screenAt(shown));
}

// Every text is wholly visible in its label with the panel's font.
void TestNotes::textsFitTheirLabels()
{
    for (int n = kFirstTour; n <= kLastTour; ++n) {
        Screen* window = support::screenAt(n);
        QVERIFY2(window, qPrintable(QString::number(n)));
        window->ensureBuilt();
        const QList<QLabel*> labels = window->findChildren<QLabel*>();
        QVERIFY(!labels.isEmpty());
        for (const QLabel* label : labels) {
            const int needed = label->heightForWidth(label->width());
            if (needed > label->height())
                QFAIL(qPrintable(QStringLiteral("%1 %2 needs %3 px, has %4")
                                     .arg(window->objectName(), label->objectName())
                                     .arg(needed)
                                     .arg(label->height())));
        }
    }
}

// The close box hides its window for good; every screen lives on and the panel still
// answers presses and goes to other screens.
void TestNotes::closeBoxEndsTheTourAndThePanelRunsOn()
{
    QList<QPointer<Screen>> screens;
    for (Screen* s : allScreens())
        screens << s;

    Screen* panel = panelWithTourWindow(402);
    Screen* tour = support::screenAt(402);
    QVERIFY(tour);
    support::clickOn(tour); // the tour window is the active one when it is closed
    QCOMPARE(activeScreen(), tour);

    QCloseEvent close; // what the window system sends for the close box
    QCoreApplication::sendEvent(tour->windowHandle(), &close);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    support::settle();

    QVERIFY(close.isAccepted());
    QVERIFY(!tour->isVisible());
    for (const QPointer<Screen>& s : screens)
        QVERIFY(s);
    QVERIFY(panel->isVisible());

    support::clickOn(panel);
    QCOMPARE(activeScreen(), panel);
    ShowScreen(1); // what a panel key does
    support::settle();
    QVERIFY(!panel->isVisible());
    QVERIFY(support::screenAt(1)->isVisible());
    QCOMPARE(activeScreen(), support::screenAt(1));
    QCOMPARE(visibleTour(), QList<int>{});
}

void TestNotes::windowSystemStatesAreUndone_data()
{
    QTest::addColumn<Qt::WindowState>("state");
    QTest::newRow("minimised") << Qt::WindowMinimized;
    QTest::newRow("maximised") << Qt::WindowMaximized;
    QTest::newRow("full screen") << Qt::WindowFullScreen;
}

// The window system puts a shown tour window into a state it does not ask for: it is back in
// its normal state at once, in its place and size, still shown, and its Enter leads on. The
// panel page stays the active screen.
void TestNotes::windowSystemStatesAreUndone()
{
    QFETCH(Qt::WindowState, state);

    Screen* panel = panelWithTourWindow(kFirstTour);
    Screen* tour = support::screenAt(kFirstTour);
    QVERIFY(tour && tour->windowHandle());
    const QRect place = tour->geometry();

    tour->windowHandle()->setWindowStates(state); // as the window system reports it
    support::settle();

    QCOMPARE(tour->windowState() & ~Qt::WindowActive, Qt::WindowNoState);
    QCOMPARE(tour->windowHandle()->windowStates(), Qt::WindowNoState);
    QCOMPARE(tour->geometry(), place);
    QVERIFY(tour->isVisible());
    QCOMPARE(activeScreen(), panel);

    support::clickOn(support::control(tour, QStringLiteral("Command3")));
    QCOMPARE(visibleTour(), QList<int>{kFirstTour + 1});
}

QTEST_MAIN(TestNotes)
#include "tst_notes.moc"
