// The colours of the pages: each page's table values and the colours the rules give a row.
#include "look.h"
#include "screen.h"
#include "showing.h"
#include "support.h"
#include "widgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

class TestColours : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void panelColours_data();
    void panelColours();
};

void TestColours::initTestCase() { support::startProgramOnItsOwnTimes(); }

// Each row sees the captions as their pages were built, whichever row activated a page before.
void TestColours::init() { support::freshListRows(); }

// The colours the page tables give by value (&H00BBGGRR&), each on a page of the program: the
// panel's navy, white, green and orange and the few colours of single pages, and the selected
// row's caption, which the activation colours in its role's colour. Each row: the screen, its
// control (empty: the screen itself) and index, which colour of it ("ground", "ink", "face" of a
// button, "line"), the colour, and whether the page is activated first.
void TestColours::panelColours_data()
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
        {"selected row caption", "frmMaint_main", "Label2", 20, "ink", look::SelectedCaption, true},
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

void TestColours::panelColours()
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
    QCOMPARE(seen, support::tableColour(bgr));
    if (activated) {
        switchToScreen(support::screenAt(0));
        support::settle();
    }
}

QTEST_MAIN(TestColours)
#include "tst_colours.moc"
