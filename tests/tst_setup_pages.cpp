// Tests of the calibration setup and timing pages (82, 91) and the display setup and trend graph
// pages (81, 92): activation, the Down walk, the own Enter buttons, the option lists, the values
// read from the settings database and the number-entry round trip.
#include "activation.h"
#include "list_pages.h"
#include "look.h"
#include "messages.h"
#include "module1.h"
#include "number_texts.h"
#include "settings_database.h"
#include "showing.h"
#include "support.h"
#include "timing.h"
#include "widgets.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const QString kClosing = QStringLiteral("This function is not available on this DEMO");

Screen* page(int n) { return support::screenAt(n); }

QColor captionColour(Screen* screen, int k)
{
    QLabel* caption = screen->control<QLabel>(QStringLiteral("Label2"), k);
    return caption ? caption->palette().color(QPalette::WindowText) : QColor();
}

bool shownOn(Screen* screen, const QString& name, int index = -1)
{
    QWidget* widget = screen->control(name, index);
    return widget && widget->isVisibleTo(screen);
}

QString boxText(Screen* screen, const QString& name)
{
    TextBox* box = screen->control<TextBox>(name);
    return box ? box->text() : QStringLiteral("(no box %1)").arg(name);
}

DropMenu* list(const char* screen, const char* control)
{
    return support::control<DropMenu>(screenNamed(QString::fromLatin1(screen)), QString::fromLatin1(control));
}

// The rows of a drop menu that are shown, with their texts.
QStringList shownRows(DropMenu* menu)
{
    QStringList rows;
    for (int i = 0; i < 6; ++i)
        if (menu->row(i)->isVisibleTo(menu))
            rows << menu->row(i)->text();
    return rows;
}

void down(int times = 1)
{
    for (int i = 0; i < times; ++i)
        support::click(QStringLiteral("cmdDownArrow21"));
}

void pressOwnEnter() { support::click(QStringLiteral("Command1")); }

// Shows screen n and runs its activation; the hand stands on the first row.
void open(int n)
{
    ShowScreen(n);
    support::settle();
}

// The user clicks the tour window and then the page again: the page is activated anew
// without being shown anew.
void reactivateFromTourWindow(Screen* screen)
{
    Screen* tour = support::screen(QStringLiteral("frmNotesPg1"));
    QVERIFY(tour && tour->isVisible());
    QTest::mouseClick(tour, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1)); // its bare surface
    support::settle();
    QCOMPARE(activeScreen(), tour);
    QTest::mouseClick(screen, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    support::settle();
    QCOMPARE(activeScreen(), screen);
}

// Stands under the number-entry numbers in place of the number-entry screen and records
// what its activation sees.
class ActivationProbe : public Screen {
public:
    ActivationProbe() : Screen(QStringLiteral("probe"), QStringLiteral("121"), 4980, 3735) {}
    void Form_Activate() override
    {
        ++activations;
        numField = shared().intNumField;
        units = shared().strNumUnits;
        returnScreen = shared().intReturnScreen;
    }
    int activations = 0;
    int numField = -1;
    QString units;
    int returnScreen = -1;
};

// Registers the probe under the given numbers while it lives.
class ProbeUnder {
public:
    explicit ProbeUnder(std::initializer_list<int> numbers) : m_numbers(numbers)
    {
        for (int n : m_numbers) {
            m_saved << page(n);
            shared().frmScreens[size_t(n)] = &probe;
        }
    }
    ~ProbeUnder()
    {
        for (qsizetype i = 0; i < m_numbers.size(); ++i)
            shared().frmScreens[size_t(m_numbers[i])] = m_saved[i];
        probe.hide();
    }
    ActivationProbe probe;

private:
    QList<int> m_numbers;
    QList<Screen*> m_saved;
};

} // namespace

Q_DECLARE_METATYPE(Setting)

class TestSetupPages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void activationAndWalk_data();
    void activationAndWalk();
    void ownEnter_data();
    void ownEnter();
    void backFromThePages_data();
    void backFromThePages();
    void subPagesComeBackWithTwoOrangeCaptions_data();
    void subPagesComeBackWithTwoOrangeCaptions();

    void calibrationListOpensAndCloses_data();
    void calibrationListOpensAndCloses();
    void downClosesTheModeListBeforePoints();
    void openingOneListHidesTheOther();
    void languageListShowsOnlyItsRows();

    void settingsReadOnEveryActivation_data();
    void settingsReadOnEveryActivation();
    void unreadableSettingsLeaveBoxesEmpty_data();
    void unreadableSettingsLeaveBoxesEmpty();
    void numberEntryRoundTrip_data();
    void numberEntryRoundTrip();

private:
    QTemporaryDir m_dir;
};

void TestSetupPages::initTestCase()
{
    QVERIFY(m_dir.isValid());
    support::startProgram();
    setSettingsFolder(m_dir.filePath(QStringLiteral("settings")));
    for (int n : {81, 82, 91, 92})
        QVERIFY2(page(n) && page(n)->control(QStringLiteral("Command1")), qPrintable(QString::number(n)));
}

// Every way to these pages passes a Down key press: no list open, the flag cleared. The
// captions as the pages were built, whatever an earlier case left orange.
void TestSetupPages::init()
{
    support::freshListRows();
    shared().blnMenuOpen = false;
    closeEveryDropMenu();
}

void TestSetupPages::activationAndWalk_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<int>("returnScreen"); // -1: the activation keeps it

    QTest::newRow("calibration setup") << 82 << QList<int>{907, 908, 909, 910, 911} << 82;
    QTest::newRow("calibration timing") << 91 << QList<int>{912, 913, 914, 915, 916} << 82;
    QTest::newRow("display setup") << 81 << QList<int>{92, 93, 94} << 81;
    QTest::newRow("trend graph") << 92 << QList<int>{821, 822, 823} << -1;
}

// The activation selects the first row and colours its caption; Down walks every row and wraps.
void TestSetupPages::activationAndWalk()
{
    QFETCH(int, screen);
    QFETCH(QList<int>, rows);
    QFETCH(int, returnScreen);

    shared().intReturnScreen = 555;
    open(screen);
    Screen* shown = page(screen);
    QCOMPARE(activeScreen(), shown);
    QCOMPARE(int(shared().intReturnScreen), returnScreen < 0 ? 555 : returnScreen);
    QCOMPARE(int(shared().intRowFirst), rows.first());
    QCOMPARE(int(shared().intRowLast), rows.last());
    QCOMPARE(int(shared().intRowStep), 1);

    for (int step = 0; step <= rows.size(); ++step) {
        const int selected = rows[step % rows.size()];
        QCOMPARE(int(shared().intRowCursor), selected);
        for (int k : rows) {
            QVERIFY2(shownOn(shown, QStringLiteral("Image1"), k) == (k == selected), qPrintable(QString::number(k)));
            QVERIFY2(shownOn(shown, QStringLiteral("Image2"), k) == (k != selected), qPrintable(QString::number(k)));
            QCOMPARE(captionColour(shown, k), look::colour(k == selected ? look::SelectedCaption : look::LeftCaption));
        }
        down();
    }
}

void TestSetupPages::ownEnter_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("downs");     // Down presses from the first row
    QTest::addColumn<int>("shows");     // -1: the page stays
    QTest::addColumn<int>("numField");  // what the number-entry activation sees; -1: not shown
    QTest::addColumn<QString>("units");
    QTest::addColumn<QString>("message");

    QTest::newRow("82 zero gas") << 82 << 2 << 909 << 32 << "% O2" << "";
    QTest::newRow("82 span gas") << 82 << 3 << 910 << 33 << "% O2" << "";
    QTest::newRow("82 timing") << 82 << 4 << 91 << -1 << "" << "";
    QTest::newRow("81 trend graph") << 81 << 0 << 92 << -1 << "" << "";
    QTest::newRow("81 auto return time") << 81 << 1 << 93 << 40 << "min" << "";
    const QString timing = QStringLiteral("Calibration timing data is user configurable");
    const QString trend = QStringLiteral("The trend plot screen may be configured from this display");
    QTest::newRow("91 first row") << 91 << 0 << -1 << -1 << "" << timing;
    QTest::newRow("91 last row") << 91 << 4 << -1 << -1 << "" << timing;
    QTest::newRow("92 first row") << 92 << 0 << -1 << -1 << "" << trend;
    QTest::newRow("92 last row") << 92 << 2 << -1 << -1 << "" << trend;
}

// The own Enter on each row: the screen it shows, the number-entry protocol values as that
// screen's activation sees them, or the demonstration message that changes nothing.
void TestSetupPages::ownEnter()
{
    QFETCH(int, screen);
    QFETCH(int, downs);
    QFETCH(int, shows);
    QFETCH(int, numField);
    QFETCH(QString, units);
    QFETCH(QString, message);

    ProbeUnder entry({93, 909, 910});
    shared().intNumField = 0;
    shared().strNumUnits.clear();
    open(screen);
    down(downs);
    Screen* start = page(screen);
    const int row = shared().intRowCursor;
    QList<QColor> captions;
    for (int k = shared().intRowFirst; k <= shared().intRowLast; ++k)
        captions << captionColour(start, k);
    shared().intEnterTarget = -7;

    support::MessageCapture capture;
    pressOwnEnter();

    if (message.isEmpty()) {
        QVERIFY(capture.texts.isEmpty());
        QCOMPARE(activeScreen(), page(shows));
        QVERIFY(!start->isVisible());
        QCOMPARE(int(shared().intEnterTarget), row);
        QCOMPARE(captionColour(start, row), look::colour(look::SelectedCaption));
    } else {
        QCOMPARE(capture.texts, QStringList{demoMessageText({message}, kClosing)});
        QCOMPARE(activeScreen(), start);
        QCOMPARE(int(shared().intEnterTarget), -7);
        QCOMPARE(int(shared().intRowCursor), row);
        QList<QColor> after;
        for (int k = shared().intRowFirst; k <= shared().intRowLast; ++k)
            after << captionColour(start, k);
        QCOMPARE(after, captions);
    }
    if (numField >= 0) {
        QCOMPARE(entry.probe.activations, 1);
        QCOMPARE(entry.probe.numField, numField);
        QCOMPARE(entry.probe.units, units);
        QCOMPARE(entry.probe.returnScreen, screen);
    } else {
        QCOMPARE(entry.probe.activations, 0);
    }
}

void TestSetupPages::backFromThePages_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("target");

    QTest::newRow("calibration setup") << 82 << 80;
    QTest::newRow("calibration timing to the setup page it sets") << 91 << 82;
    QTest::newRow("display setup") << 81 << 80;
    QTest::newRow("trend graph, Tag 82, to the Maintenance menu") << 92 << 80;
}

void TestSetupPages::backFromThePages()
{
    QFETCH(int, screen);
    QFETCH(int, target);

    shared().intReturnScreen = 555;
    open(81); // the trend graph page is opened from the display setup page
    open(screen);
    support::click(QStringLiteral("cmdDoorReject1"));
    QCOMPARE(activeScreen(), page(target));
}

void TestSetupPages::subPagesComeBackWithTwoOrangeCaptions_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("downs");

    QTest::newRow("82 from the timing page") << 82 << 4;
    QTest::newRow("82 from zero gas entry") << 82 << 2;
    QTest::newRow("82 from span gas entry") << 82 << 3;
    QTest::newRow("81 from auto return entry") << 81 << 1;
}

// The own Enter leaves the entered row orange; back on the page the first row is orange too,
// until the hand next leaves the entered row.
void TestSetupPages::subPagesComeBackWithTwoOrangeCaptions()
{
    QFETCH(int, screen);
    QFETCH(int, downs);

    open(screen);
    down(downs);
    const int first = shared().intRowFirst;
    const int entered = shared().intRowCursor;
    pressOwnEnter();
    QVERIFY(activeScreen() != page(screen));
    support::click(QStringLiteral("cmdDoorReject1"));
    Screen* back = page(screen);
    QCOMPARE(activeScreen(), back);
    QCOMPARE(int(shared().intRowCursor), first);
    QVERIFY(shownOn(back, QStringLiteral("Image1"), first));
    QVERIFY(!shownOn(back, QStringLiteral("Image1"), entered));
    for (int k = first; k <= shared().intRowLast; ++k)
        QCOMPARE(captionColour(back, k), look::colour(k == first || k == entered ? look::SelectedCaption : look::LeftCaption));
    down(downs + 1); // the hand passes the entered row
    QCOMPARE(captionColour(back, entered), look::colour(look::LeftCaption));
}

void TestSetupPages::calibrationListOpensAndCloses_data()
{
    QTest::addColumn<int>("downs");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("valueBox");
    QTest::addColumn<QString>("value");

    QTest::newRow("mode") << 0 << "cntlDropMenu1" << QStringList{"Manual", "Semi-Auto", "Auto"} << "Text1" << " Auto";
    QTest::newRow("points") << 1 << "cntlDropMenu2" << QStringList{"Both", "Span", "Zero"} << "Text2" << " Both";
}

// A first Enter opens the row's list with its three texts, a second closes and hides it; the
// value box beside the row never changes.
void TestSetupPages::calibrationListOpensAndCloses()
{
    QFETCH(int, downs);
    QFETCH(QString, list);
    QFETCH(QStringList, texts);
    QFETCH(QString, valueBox);
    QFETCH(QString, value);

    open(82);
    down(downs);
    Screen* setup = page(82);
    auto* menu = setup->control<DropMenu>(list);
    QVERIFY(menu && !menu->isVisibleTo(setup));

    pressOwnEnter();
    QVERIFY(shared().blnMenuOpen);
    QCOMPARE(int(shared().intMenuCount), 3);
    QVERIFY(menu->isVisibleTo(setup));
    QCOMPARE(shownRows(menu), texts);
    QCOMPARE(activeScreen(), setup);

    pressOwnEnter();
    QVERIFY(!shared().blnMenuOpen);
    QVERIFY(!menu->isVisibleTo(setup));
    QCOMPARE(shownRows(menu), QStringList());
    QCOMPARE(boxText(setup, valueBox), value);
}

// Down after opening the Mode list clears the flag and closes it, so Enter on Points opens.
void TestSetupPages::downClosesTheModeListBeforePoints()
{
    open(82);
    DropMenu* mode = list("frmCalSetupPg1", "cntlDropMenu1");
    DropMenu* points = list("frmCalSetupPg1", "cntlDropMenu2");
    pressOwnEnter();
    QVERIFY(mode->isVisible());
    down();
    QVERIFY(!mode->isVisible());
    pressOwnEnter();
    QVERIFY(shared().blnMenuOpen);
    QVERIFY(points->isVisible());
    QCOMPARE(shownRows(points), (QStringList{"Both", "Span", "Zero"}));
    QVERIFY(!mode->isVisible());
}

// With the Points list open, a new activation puts the hand on Mode: the first Enter there
// runs the closing steps (the Points list stays open), the second opens Mode and hides Points.
void TestSetupPages::openingOneListHidesTheOther()
{
    open(82);
    Screen* setup = page(82);
    DropMenu* mode = list("frmCalSetupPg1", "cntlDropMenu1");
    DropMenu* points = list("frmCalSetupPg1", "cntlDropMenu2");
    down();
    pressOwnEnter();
    QVERIFY(points->isVisible());

    reactivateFromTourWindow(setup);
    QCOMPARE(int(shared().intRowCursor), 907);
    QVERIFY(points->isVisible());
    QVERIFY(shared().blnMenuOpen);

    pressOwnEnter();
    QVERIFY(!shared().blnMenuOpen);
    QVERIFY(!mode->isVisible());
    QVERIFY(points->isVisible());
    QCOMPARE(shownRows(points), (QStringList{"Both", "Span", "Zero"}));

    pressOwnEnter();
    QVERIFY(shared().blnMenuOpen);
    QVERIFY(mode->isVisible());
    QCOMPARE(shownRows(mode), (QStringList{"Manual", "Semi-Auto", "Auto"}));
    QVERIFY(!points->isVisible());
}

// The language list control stays shown; Enter shows and hides exactly its two rows, also
// after a three-text list was open elsewhere.
void TestSetupPages::languageListShowsOnlyItsRows()
{
    open(82);
    pressOwnEnter(); // the Mode list: three texts
    QCOMPARE(int(shared().intMenuCount), 3);
    down();     // closes every list, writing three texts into the language list's hidden rows

    open(81);
    Screen* display = page(81);
    DropMenu* language = list("frmDisplaySetupPg1", "cntlDropMenu1");
    QVERIFY(language->isVisibleTo(display));
    QCOMPARE(shownRows(language), QStringList());
    down(2);
    pressOwnEnter();
    QVERIFY(shared().blnMenuOpen);
    QCOMPARE(int(shared().intMenuCount), 2);
    QCOMPARE(shownRows(language), (QStringList{"English", "Japanese"}));
    QVERIFY(language->isVisibleTo(display));

    pressOwnEnter();
    QVERIFY(!shared().blnMenuOpen);
    QCOMPARE(shownRows(language), QStringList());
    QVERIFY(language->isVisibleTo(display));
    QCOMPARE(boxText(display, QStringLiteral("Text2")), QStringLiteral("English"));
}

void TestSetupPages::settingsReadOnEveryActivation_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<QStringList>("boxes");

    QTest::newRow("calibration setup") << 82 << QList<int>{32, 33} << QStringList{"txtZeroGasVal", "txtSpanGasVal"};
    QTest::newRow("display setup") << 81 << QList<int>{40} << QStringList{"txtAutoRtnTm"};
}

// Each activation shows what the fields hold now, also when the page is activated again
// without being shown anew.
void TestSetupPages::settingsReadOnEveryActivation()
{
    QFETCH(int, screen);
    QFETCH(QList<int>, positions);
    QFETCH(QStringList, boxes);

    const QList<double> first{0.75, 20.5, 12};
    const QList<double> second{1.25, 21.5, 45};
    for (qsizetype i = 0; i < positions.size(); ++i)
        QVERIFY(writeSetting(positions[i], first[i]));
    open(screen);
    Screen* shown = page(screen);
    for (qsizetype i = 0; i < positions.size(); ++i)
        QCOMPARE(boxText(shown, boxes[i]), FormatDouble(first[i]));

    for (qsizetype i = 0; i < positions.size(); ++i)
        QVERIFY(writeSetting(positions[i], second[i]));
    QCOMPARE(boxText(shown, boxes[0]), FormatDouble(first[0])); // nothing reads without an activation
    reactivateFromTourWindow(shown);
    for (qsizetype i = 0; i < positions.size(); ++i)
        QCOMPARE(boxText(shown, boxes[i]), FormatDouble(second[i]));
}

void TestSetupPages::unreadableSettingsLeaveBoxesEmpty_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QStringList>("boxes");

    QTest::newRow("calibration setup") << 82 << QStringList{"txtZeroGasVal", "txtSpanGasVal"};
    QTest::newRow("display setup") << 81 << QStringList{"txtAutoRtnTm"};
}

// A settings file that cannot be read leaves the value boxes empty and is told in one message;
// the page stays usable.
void TestSetupPages::unreadableSettingsLeaveBoxesEmpty()
{
    QFETCH(int, screen);
    QFETCH(QStringList, boxes);

    QTemporaryDir broken;
    QVERIFY(QDir(broken.path()).mkpath(QString::fromLatin1(kSettingsFileName))); // a folder in its place
    setSettingsFolder(broken.path());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Settings database ")));
    support::MessageCapture capture;
    open(screen);
    setSettingsFolder(m_dir.filePath(QStringLiteral("settings")));

    Screen* shown = page(screen);
    QCOMPARE(activeScreen(), shown);
    QCOMPARE(capture.texts.size(), 1);
    for (const QString& box : boxes)
        QCOMPARE(boxText(shown, box), QString());
    QCOMPARE(int(shared().intRowCursor), int(shared().intRowFirst));
    down();
    QCOMPARE(int(shared().intRowCursor), shared().intRowFirst + 1);
}

void TestSetupPages::numberEntryRoundTrip_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("downs");
    QTest::addColumn<Setting>("field");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("units");
    QTest::addColumn<bool>("save");

    QTest::newRow("zero gas, Enter") << 82 << 2 << Setting::ZeroGas << "txtZeroGasVal" << "% O2" << true;
    QTest::newRow("span gas, Enter") << 82 << 3 << Setting::SpanGas << "txtSpanGasVal" << "% O2" << true;
    QTest::newRow("auto return, Enter") << 81 << 1 << Setting::AutoReturnTime << "txtAutoRtnTm" << "min" << true;
    QTest::newRow("zero gas, Back") << 82 << 2 << Setting::ZeroGas << "txtZeroGasVal" << "% O2" << false;
    QTest::newRow("auto return, Back") << 81 << 1 << Setting::AutoReturnTime << "txtAutoRtnTm" << "min" << false;
}

// The row's field on the number-entry screen, with the row's unit; Enter stores the typed value
// and the page shows it, Back stores nothing and the page reads the field again.
void TestSetupPages::numberEntryRoundTrip()
{
    QFETCH(int, screen);
    QFETCH(int, downs);
    QFETCH(Setting, field);
    QFETCH(QString, box);
    QFETCH(QString, units);
    QFETCH(bool, save);

    Screen* entry = page(909);
    QVERIFY(entry && entry->control<TextBox>(QStringLiteral("txtNumChg")));
    const QString stored = readSetting(positionOf(field)).value_or(QStringLiteral("(unreadable)"));

    open(screen);
    down(downs);
    pressOwnEnter();
    QCOMPARE(activeScreen(), entry);
    QCOMPARE(boxText(entry, QStringLiteral("txtNumChg")), stored);
    QCOMPARE(boxText(entry, QStringLiteral("txtUnitsBox")), units);

    support::control<TextBox>(entry, QStringLiteral("txtNumChg"))->setText(QStringLiteral("7.5"));
    support::click(save ? QStringLiteral("Command1") : QStringLiteral("cmdDoorReject1"));
    const QString expected = save ? QStringLiteral("7.5") : stored;
    QCOMPARE(activeScreen(), page(screen));
    QCOMPARE(readSetting(positionOf(field)).value_or(QStringLiteral("(unreadable)")), expected);
    QCOMPARE(boxText(page(screen), box), expected);
}

QTEST_MAIN(TestSetupPages)
#include "tst_setup_pages.moc"
