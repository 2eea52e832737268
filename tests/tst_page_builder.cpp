// The page builder: a page's rows as widgets at their places, in their colours and fonts, cut at
// the client edge, later rows in front.
#include "page_builder.h"
#include "screen.h"
#include "support.h"

#include <QLabel>
#include <QTest>

using namespace builder;

class TestPageBuilder : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void pageBuilderGeometry();
};

void TestPageBuilder::initTestCase() { support::startProgramOnItsOwnTimes(); }

void TestPageBuilder::pageBuilderGeometry()
{
    // The page is given as 4980 by 3735 and is expected at 332 by 249 pixels, one fifteenth of
    // each, and the rows' places below scale the same way.
    Screen page(QStringLiteral("frmTest"), QStringLiteral("1502"), 4980, 3735);
    buildPage(page, {
        title("Calibration", 960, 120, 2535),
        row(20, 240, 720, 2535, "Manual Calibration"),
        label("Label3", 3000, 3500, 2000, 495, "past the edge"),
        label("Label4", 600, 2000, 1500, 495, "behind"),
        label("Label5", 900, 2100, 1500, 495, "in front").colours(0x00000000, 0x000080FF),
    });
    QCOMPARE(page.size(), QSize(332, 249));
    // The 20 here is the same number the row above begins with.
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
    // The visible region is only known once the page is shown. Label3 begins at 3000/15 = 200 and
    // 3500/15 ≈ 233, so 332 − 200 = 132 by 249 − 233 = 16 pixels of it lie inside the client area.
    QWidget* past = page.control(QStringLiteral("Label3"));
    QCOMPARE(past->visibleRegion().boundingRect(), QRect(0, 0, 332 - 200, 249 - 233));

    // The later row stands in front.
    QWidget* behind = page.control(QStringLiteral("Label4"));
    QWidget* front = page.control(QStringLiteral("Label5"));
    // Label4 spans x 40 to 140 and y 133 to 166, and Label5 starts at 60, 140. A point 2 pixels
    // inside Label5 lies in both, and childAt must return Label5.
    QCOMPARE(page.childAt(front->geometry().topLeft() + QPoint(2, 2)), front);
    // Qt stacks siblings by their order among the children, so the later row must also come later
    // there.
    QVERIFY(page.children().indexOf(behind) < page.children().indexOf(front));
}

QTEST_MAIN(TestPageBuilder)
#include "tst_page_builder.moc"
