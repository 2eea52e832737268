// Tests of the entry area: the number-entry screen on its settings file. The settings layer
// alone is tested in tst_settings.
#include "activation.h"
#include "module1.h"
#include "number_entry.h"
#include "screen.h"
#include "settings_database.h"
#include "settings_fixtures.h"
#include "showing.h"
#include "support.h"
#include "widgets.h"

#include <QClipboard>
#include <QtTest>

#include <memory>

using namespace fixtures;

namespace {

constexpr Setting kNamedFields[] = {Setting::ZeroGas, Setting::SpanGas, Setting::CalTime, Setting::AutoReturnTime};
const QStringList kNamedDefaults = {"1", "21", "10", "30"};

// Faults the number-entry screen meets on its file.
enum class EntryFault {
    Missing,
    Garbage,
    ReadOnlyFile,
    LockedReserved,
    LockedExclusive,
};

// A window of the program beside the panel, to move the program's activity away and back.
class OtherWindow : public Screen {
public:
    OtherWindow() : Screen(QStringLiteral("otherWindow"), QStringLiteral("1600"), 1500, 1500) {}
};

} // namespace

Q_DECLARE_METATYPE(EntryFault)

class TestEntry : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void numberEntryRoundTrip_data();
    void numberEntryRoundTrip();
    void numberEntryRefusesBadText_data();
    void numberEntryRefusesBadText();
    void numberEntryTakesBackWhatItShows_data();
    void numberEntryTakesBackWhatItShows();
    void numberEntryKeypadDoesNothing();
    void numberEntryHintCoversTheMiddleRow();
    void numberEntryFaults_data();
    void numberEntryFaults();

private:
    QString folder() const { return m_dir->filePath("Simpanel"); }
    QString file() const { return settingsFilePath(); }
    // Lets the layer create the file with its defaults.
    void createDefaultFile() { QCOMPARE(readSetting(positionOf(Setting::ZeroGas)), QString("1")); }

    // Shows number entry as a caller does: return screen first, then the screen, then the
    // field and unit; the activation runs once control is back in the event loop.
    void openNumberEntry(int screen, int field, const QString& units, int returnScreen);
    Screen* numberEntry() const { return support::screen(QStringLiteral("frmNumEntry")); }
    TextBox* valueBox() const { return support::control<TextBox>(numberEntry(), QStringLiteral("txtNumChg")); }
    // Replaces the selected value by typing (or pasting) text into the box.
    void enter(const QString& text, bool paste = false);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestEntry::initTestCase()
{
    usePermissionFiles();
    support::startProgram();
}

void TestEntry::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    setSettingsFolder(folder());
}

void TestEntry::cleanup()
{
    QFile::setPermissions(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(file(), QFile::ReadOwner | QFile::WriteOwner);
    m_dir.reset();
}

void TestEntry::openNumberEntry(int screen, int field, const QString& units, int returnScreen)
{
    Module1& state = shared();
    state.intReturnScreen = int16_t(returnScreen);
    ShowScreen(screen);
    state.intNumField = int16_t(field);
    state.strNumUnits = units;
    support::settle();
}

void TestEntry::enter(const QString& text, bool paste)
{
    QTest::keyClick(valueBox(), Qt::Key_A, Qt::ControlModifier); // the user selects the shown value
    QTest::keyClick(valueBox(), Qt::Key_Delete);
    if (paste) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keySequence(valueBox(), QKeySequence::Paste);
    } else {
        QTest::keyClicks(valueBox(), text);
    }
    QCOMPARE(valueBox()->text(), text);
}

// The three callers: the row that opens number entry and the field it edits.
void TestEntry::numberEntryRoundTrip_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("units");
    QTest::addColumn<int>("returnScreen");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");

    QTest::newRow("row 93, auto return time") << 93 << 40 << "min" << 81 << "Display Auto return time" << "30" << "25";
    QTest::newRow("row 909, zero gas") << 909 << 32 << "% O2" << 82 << "Zero Gas" << "1" << "0.5";
    QTest::newRow("row 910, span gas") << 910 << 33 << "% O2" << 82 << "Span Gas" << "21" << "20.95";
}

void TestEntry::numberEntryRoundTrip()
{
    QFETCH(int, screen);
    QFETCH(int, field);
    QFETCH(QString, units);
    QFETCH(int, returnScreen);
    QFETCH(QString, name);
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    createDefaultFile();
    support::MessageCapture capture;

    // Shown before the caller set field and unit, the screen still shows the caller's.
    openNumberEntry(screen, field, units, returnScreen);
    QCOMPARE(activeScreen(), numberEntry());
    QCOMPARE(valueBox()->text(), stored);
    QCOMPARE(support::control<TextBox>(numberEntry(), "txtUnitsBox")->text(), units);
    QCOMPARE(numberEntry()->focusWidget(), valueBox());

    // A new value, Enter: stored in the field, back on the caller.
    enter(typed);
    support::click("Command1");
    QCOMPARE(activeScreen(), support::screenAt(returnScreen));
    QCOMPARE(readSetting(field), typed);
    {
        RawDatabase raw(file());
        const QByteArray sql = "SELECT \"" + name.toUtf8() + "\" FROM \"Main Menu\"";
        QCOMPARE(raw.column(sql.constData()).value(0).toDouble(), typed.toDouble());
    }

    // Enter without typing writes the shown value back as it was.
    openNumberEntry(screen, field, units, returnScreen);
    QCOMPARE(valueBox()->text(), typed);
    support::click("Command1");
    QCOMPARE(activeScreen(), support::screenAt(returnScreen));
    QCOMPARE(readSetting(field), typed);

    // Coming back from another window reloads the field and drops the typed text.
    openNumberEntry(screen, field, units, returnScreen);
    enter("77");
    QVERIFY(writeSetting(field, 12));
    OtherWindow other;
    showBeside(&other);
    support::clickOn(&other);
    QCOMPARE(activeScreen(), &other);
    support::clickOn(numberEntry()->control<QLabel>("Label1"));
    other.hide();
    QCOMPARE(activeScreen(), numberEntry());
    QCOMPARE(valueBox()->text(), QString("12"));
    QCOMPARE(numberEntry()->focusWidget(), valueBox());
    QCOMPARE(capture.texts, QStringList());

    // Back after typing: back on the caller, nothing written.
    enter("99");
    const QByteArray before = fileBytes(file());
    support::click("cmdDoorReject1");
    QCOMPARE(activeScreen(), support::screenAt(returnScreen));
    QCOMPARE(fileBytes(file()), before);
    QCOMPARE(readSetting(field), QString("12"));
    QCOMPARE(capture.texts, QStringList());
}

void TestEntry::numberEntryRefusesBadText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("paste");

    QTest::newRow("empty") << "" << false;
    QTest::newRow("blanks") << "   " << false;
    QTest::newRow("letters") << "abc" << false;
    QTest::newRow("number then letters") << "25min" << false;
    QTest::newRow("comma") << "1,5" << false;
    QTest::newRow("two points") << "4.2.1" << false;
    QTest::newRow("sign alone") << "-" << false;
    QTest::newRow("point alone") << "." << false;
    QTest::newRow("exponent") << "1e3" << false;
    QTest::newRow("hexadecimal") << "0x1A" << false;
    QTest::newRow("nan") << "nan" << false;
    QTest::newRow("infinity") << "inf" << false;
    QTest::newRow("double quotes") << "\"5\"" << false;
    QTest::newRow("single quotes") << "'5'" << false;
    QTest::newRow("sql update") << "5; UPDATE \"Main Menu\" SET \"Zero Gas\" = 9; --" << false;
    QTest::newRow("sql or") << "5' OR '1'='1" << false;
    QTest::newRow("too large, 10000 digits") << QString(10000, u'9') << true;
    QTest::newRow("10000 characters") << QString("4.5 ").repeated(2500) << true;
    QTest::newRow("full-width digits") << QStringLiteral(u"\uFF12\uFF15") << true;
    QTest::newRow("arabic-indic digit") << QStringLiteral(u"\u0663") << true;
    QTest::newRow("unit sign") << QStringLiteral(u"25 \u00B0C") << true;
}

void TestEntry::numberEntryRefusesBadText()
{
    QFETCH(QString, text);
    QFETCH(bool, paste);
    createDefaultFile();
    const QByteArray before = fileBytes(file());

    openNumberEntry(93, 40, "min", 81);
    enter(text, paste);
    support::MessageCapture capture;
    support::click("Command1");

    QCOMPARE(capture.texts, QStringList{notANumberMessage()});
    QCOMPARE(capture.titles, QStringList{"Simpanel"});
    QCOMPARE(activeScreen(), numberEntry());
    QCOMPARE(valueBox()->text(), text); // kept for correction
    QCOMPARE(fileBytes(file()), before);
}

// Enter without typing stores what the screen showed, as it was: every number the panel
// stored shows in a form the number check takes; a text that is no number (the file edited
// elsewhere) is left as it is.
void TestEntry::numberEntryTakesBackWhatItShows_data()
{
    QTest::addColumn<QByteArray>("stored"); // an SQL value for "Display Auto return time"
    QTest::addColumn<QString>("shown");

    QTest::newRow("0.00001") << QByteArray("0.00001") << "0.00001";
    QTest::newRow("1 and 300 zeros") << QByteArray("1e300") << QString(u'1') + QString(300, u'0');
    QTest::newRow("1e20") << QByteArray("1e20") << "100000000000000000000";
    QTest::newRow("ordinary") << QByteArray("12.75") << "12.75";
    QTest::newRow("text") << QByteArray("'30 min'") << "30 min";
}

void TestEntry::numberEntryTakesBackWhatItShows()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, shown);
    createDefaultFile();
    const QByteArray update = "UPDATE \"Main Menu\" SET \"Display Auto return time\" = " + stored;
    QVERIFY(RawDatabase(file()).exec(update.constData()));

    openNumberEntry(93, 40, "min", 81);
    QCOMPARE(valueBox()->text(), shown);
    support::MessageCapture capture;
    support::click("Command1");
    QCOMPARE(capture.texts, QStringList());
    QCOMPARE(activeScreen(), support::screenAt(81));
    QCOMPARE(readSetting(40), shown);
}

// Keypad, digits, hint, unit box and the disabled left key: a click changes nothing and the
// keyboard still types into the value box.
void TestEntry::numberEntryKeypadDoesNothing()
{
    createDefaultFile();
    const QByteArray before = fileBytes(file());
    openNumberEntry(93, 40, "min", 81);
    enter("25");
    support::MessageCapture capture;

    QStringList clicked = {"cmdLeftArrow", "Text2", "txtUnitsBox", "Label1"};
    for (int digit = 0; digit < 10; ++digit)
        clicked << Screen::controlName("cmdNumber", digit) << Screen::controlName("Text1", digit);
    for (const QString& name : clicked) {
        support::clickOn(numberEntry()->control(name));
        QVERIFY2(activeScreen() == numberEntry(), qPrintable(name));
        QVERIFY2(numberEntry()->focusWidget() == valueBox(), qPrintable(name));
    }
    QVERIFY(!support::control(numberEntry(), "cmdLeftArrow")->isEnabled());
    QCOMPARE(valueBox()->text(), QString("25"));
    QCOMPARE(support::control<TextBox>(numberEntry(), "txtUnitsBox")->text(), QString("min"));
    for (int digit = 0; digit < 10; ++digit)
        QCOMPARE(support::control<TextBox>(numberEntry(), "Text1", digit)->text(), QString::number(digit));

    QTest::keyClicks(numberEntry()->focusWidget(), "4");
    QCOMPARE(valueBox()->text(), QString("254"));
    QCOMPARE(capture.texts, QStringList());
    QCOMPARE(fileBytes(file()), before);
}

// What the user sees over the keypad: the hint over the middle row's keys and digits, every
// other digit on its key.
void TestEntry::numberEntryHintCoversTheMiddleRow()
{
    createDefaultFile();
    openNumberEntry(93, 40, "min", 81);
    const QImage page = numberEntry()->grab().toImage();

    for (int digit = 0; digit < 10; ++digit) {
        const QRect digitBox = support::control(numberEntry(), "Text1", digit)->geometry();
        bool digitShows = false;
        bool onlyHint = true; // light yellow and the black hint text only
        for (int y = digitBox.top(); y <= digitBox.bottom(); ++y)
            for (int x = digitBox.left(); x <= digitBox.right(); ++x) {
                const QColor c = page.pixelColor(x, y);
                digitShows = digitShows || (c.red() > 200 && c.blue() > 200);
                onlyHint = onlyHint && c.blue() <= c.red() / 2 + 16;
            }
        if (digit >= 4 && digit <= 6)
            QVERIFY2(onlyHint, qPrintable(QString("digit %1 is not covered").arg(digit)));
        else
            QVERIFY2(digitShows, qPrintable(QString("digit %1 does not show").arg(digit)));
    }
}

void TestEntry::numberEntryFaults_data()
{
    QTest::addColumn<EntryFault>("fault");
    QTest::addColumn<QString>("shown");  // the value box after activation
    QTest::addColumn<QString>("reason"); // part of the message on Enter; empty: stored

    QTest::newRow("missing file") << EntryFault::Missing << "30" << "";
    QTest::newRow("garbage bytes") << EntryFault::Garbage << "" << "not a database";
    QTest::newRow("read-only file") << EntryFault::ReadOnlyFile << "30" << "read-only";
    QTest::newRow("locked for writing") << EntryFault::LockedReserved << "30" << "in use";
    QTest::newRow("locked exclusively") << EntryFault::LockedExclusive << "" << "in use";
}

void TestEntry::numberEntryFaults()
{
    QFETCH(EntryFault, fault);
    QFETCH(QString, shown);
    QFETCH(QString, reason);

    std::unique_ptr<RawDatabase> locker;
    switch (fault) {
    case EntryFault::Missing:
        break;
    case EntryFault::Garbage:
        makeNotADatabase();
        break;
    case EntryFault::ReadOnlyFile:
        createDefaultFile();
        QVERIFY(QFile::setPermissions(file(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        break;
    case EntryFault::LockedReserved:
    case EntryFault::LockedExclusive:
        createDefaultFile();
        locker = lockFile(fault == EntryFault::LockedExclusive);
        QVERIFY(locker);
        break;
    }
    const QByteArray before = fileBytes(file());
    support::MessageCapture capture;

    // A read that fails leaves the box empty and says why, in the words of the write below.
    if (shown.isEmpty())
        expectWarning();
    openNumberEntry(93, 40, "min", 81);
    QCOMPARE(activeScreen(), numberEntry());
    QCOMPARE(valueBox()->text(), shown);
    QCOMPARE(numberEntry()->focusWidget(), valueBox());
    if (shown.isEmpty()) {
        QCOMPARE(capture.texts.size(), 1);
        QVERIFY2(capture.texts[0].startsWith("The value of \"Display Auto return time\" was not read.\n"),
                 qPrintable(capture.texts[0]));
        QVERIFY2(capture.texts[0].contains(reason), qPrintable(capture.texts[0]));
        capture.texts.clear();
        capture.titles.clear();
    }
    QCOMPARE(capture.texts, QStringList());

    // The page stays usable: typing and Enter work; a write that fails says why and stays.
    enter("25");
    if (!reason.isEmpty())
        expectWarning();
    support::click("Command1");
    if (reason.isEmpty()) {
        QCOMPARE(capture.texts, QStringList());
        QCOMPARE(activeScreen(), support::screenAt(81));
        std::vector<std::optional<QString>> expected(kNamedDefaults.begin(), kNamedDefaults.end());
        expected.back() = QString("25");
        QCOMPARE(readSettings(kNamedFields), expected);
        return;
    }
    QCOMPARE(capture.texts.size(), 1);
    QCOMPARE(capture.titles, QStringList{"Simpanel"});
    QVERIFY2(capture.texts[0].contains(reason), qPrintable(capture.texts[0]));
    QCOMPARE(activeScreen(), numberEntry());
    QCOMPARE(valueBox()->text(), QString("25"));
    locker.reset();
    QCOMPARE(fileBytes(file()), before);
    if (fault == EntryFault::Garbage)
        return;

    // Once the file can be written again, Enter with the kept text stores it.
    QVERIFY(QFile::setPermissions(file(), QFile::ReadOwner | QFile::WriteOwner));
    QCOMPARE(readSetting(40), QString("30"));
    support::click("Command1");
    QCOMPARE(activeScreen(), support::screenAt(81));
    QCOMPARE(readSetting(40), QString("25"));
    QCOMPARE(capture.texts.size(), 1);
}

QTEST_MAIN(TestEntry)
#include "tst_entry.moc"
