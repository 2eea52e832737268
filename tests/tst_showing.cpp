// Showing screens and messages: a number no screen is registered under, the pages' sizes and
// place, the demonstration message.
#include "activation.h"
#include "messages.h"
#include "module1.h"
#include "screen.h"
#include "showing.h"
#include "support.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

class TestShowing : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void unregisteredNumberLeavesTheScreen();
    void demoMessageLines();
    void pageSizesAndPlace_data();
    void pageSizesAndPlace();

private:
    // The probe screen that stays active while unregistered numbers are shown; registered under
    // 1500 in initTestCase.
    Screen* m_probe = nullptr;
};

void TestShowing::initTestCase()
{
    support::startProgramOnItsOwnTimes();
    m_probe = new Screen(QStringLiteral("probe"), QStringLiteral("1500"), 4980, 3735);
    // Puts the probe in the shared screen table, so ShowScreen(1500) has a known page to make
    // active.
    shared().frmScreens[1500] = m_probe;
}

void TestShowing::unregisteredNumberLeavesTheScreen()
{
    // Shows the probe first, so the active screen is known before any unregistered number is
    // tried.
    ShowScreen(1500);
    support::settle();
    // After each of these numbers, the probe must still be active and visible: showing a number no
    // screen is registered under changes nothing.
    for (int n : {28, 29, 104, 105, 303, 406}) {
        ShowScreen(n);
        support::settle();
        QCOMPARE(activeScreen(), m_probe);
        QVERIFY(m_probe->isVisible());
    }
}

void TestShowing::demoMessageLines()
{
    support::MessageCapture capture;
    DemoMessage({QStringLiteral("First line"), QStringLiteral("Second line")});
    QCOMPARE(capture.titles, QStringList{QStringLiteral("Simpanel")});
    // value(0) yields an empty string when no message was captured, so the comparison fails
    // instead of indexing out of range.
    QCOMPARE(capture.texts.value(0).split(u'\n'),
             QStringList({QStringLiteral("First line"), QStringLiteral("Second line"),
                          QStringLiteral("This function is not available on this DEMO")}));
}

void TestShowing::pageSizesAndPlace_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("standard") << "frmMaint_main" << QSize(332, 249);
    QTest::newRow("main_screen_view1") << "main_screen_view1" << QSize(328, 252);
    QTest::newRow("frmChnlCrdPwr") << "frmChnlCrdPwr" << QSize(324, 249);
}

void TestShowing::pageSizesAndPlace()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    Screen* page = screenNamed(name);
    QVERIFY(page);
    QCOMPARE(page->size(), size);
    switchToScreen(page);
    support::settle();
    const QRect desktop = QGuiApplication::primaryScreen()->geometry();
    // The page is centred with integer division: on a 1920x1080 desktop a 332x249 page sits at
    // (794, 415), since 831 / 2 floors to 415.
    QCOMPARE(page->geometry().topLeft(),
             desktop.topLeft() + QPoint((desktop.width() - size.width()) / 2, (desktop.height() - size.height()) / 2));
    QVERIFY(page->windowFlags().testFlag(Qt::FramelessWindowHint));
}

QTEST_MAIN(TestShowing)
#include "tst_showing.moc"
