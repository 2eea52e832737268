// Tests of the entry area: the settings database and the number-entry screen.
#include "module1.h"
#include "number_entry.h"
#include "number_texts.h"
#include "screen.h"
#include "settings_database.h"
#include "sqlite_layer.h"
#include "support.h"
#include "ui.h"
#include "widgets.h"

#include <QClipboard>
#include <QtTest>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>

namespace {

const QStringList kNamedFields = {"Zero Gas", "Span Gas", "Cal cal time", "Display Auto return time"};
const QStringList kNamedDefaults = {"1", "21", "10", "30"};

// A connection of its own to a database file, for building and checking fixtures without
// the settings layer under test.
using RawDatabase = sqlite::Connection;

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray garbage(int size)
{
    QRandomGenerator generator(61);
    QByteArray bytes(size, '\0');
    for (char& byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

QString defaultText(const SettingsField& field)
{
    if (const auto* number = std::get_if<double>(&field.defaultValue))
        return FormatDouble(*number);
    return QString::fromUtf8(std::get<const char*>(field.defaultValue));
}

void expectWarning() { QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Settings database ")); }

enum class Fault {
    Garbage,
    DamagedAfterHeader,
    EmptyFile,
    NoTable,
    NoRecord,
    NoField,
    ReadOnlyFile,
    ReadOnlyFolder,
    LockedExclusive,
    LockedReserved,
    FileIsFolder,
    FolderCannotBeMade,
};

// Faults the number-entry screen meets on its file.
enum class EntryFault {
    Missing,
    Garbage,
    ReadOnlyFile,
    LockedReserved,
    LockedExclusive,
};

// The engine's file layer as the program uses it, except that a file's and a folder's
// permission bits hold for every user, root too: a database file without write permission
// opens read-only, and no journal can be made in a folder without write permission. So the
// read-only rows fail the same way whoever runs the tests.
sqlite3_vfs* g_systemFiles = nullptr;
sqlite3_vfs g_permissionFiles;

bool permits(const QFileInfo& info, QFile::Permission permission) { return info.permissions().testFlag(permission); }

int openAsPermitted(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags)
{
    if (name && (flags & SQLITE_OPEN_READWRITE)) {
        const QFileInfo info(QFile::decodeName(name));
        if ((flags & SQLITE_OPEN_MAIN_JOURNAL) && !info.exists()
            && !permits(QFileInfo(info.absolutePath()), QFile::WriteOwner))
            return SQLITE_READONLY_DIRECTORY;
        if ((flags & SQLITE_OPEN_MAIN_DB) && info.exists() && !permits(info, QFile::WriteOwner))
            flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    return g_systemFiles->xOpen(g_systemFiles, name, file, flags, outFlags);
}

void usePermissionFiles()
{
    g_systemFiles = sqlite3_vfs_find(nullptr);
    QVERIFY(g_systemFiles);
    g_permissionFiles = *g_systemFiles;
    g_permissionFiles.zName = "permission-files";
    g_permissionFiles.pNext = nullptr;
    g_permissionFiles.xOpen = openAsPermitted;
    QCOMPARE(sqlite3_vfs_register(&g_permissionFiles, 1), SQLITE_OK);
}

// A window of the program beside the panel, to move the program's activity away and back.
class OtherWindow : public Screen {
public:
    OtherWindow() : Screen(QStringLiteral("otherWindow"), QStringLiteral("1600"), 1500, 1500) {}
};

} // namespace

Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(EntryFault)

namespace QTest {
char* toString(const std::optional<QString>& value)
{
    return value ? QTest::toString(*value) : qstrdup("(no value)");
}
} // namespace QTest

class TestEntry : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void databaseCreatedWithDefaults();
    void creationClearsWhatAnInterruptedOneLeft();
    void databaseRoundTrip_data();
    void databaseRoundTrip();
    void databaseTakesOnlyItsOwnNames();
    void databaseFaults_data();
    void databaseFaults();

    // The number-entry screen.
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
    void createDefaultFile() { QCOMPARE(readSetting("Zero Gas"), QString("1")); }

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

void TestEntry::databaseCreatedWithDefaults()
{
    QVERIFY(!QFileInfo::exists(folder()));
    std::vector<std::optional<QString>> expected(kNamedDefaults.begin(), kNamedDefaults.end());
    QCOMPARE(readSettings(kNamedFields), expected);

    // Folder made, the finished file alone in it (no temporary or journal left behind).
    QCOMPARE(QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{kSettingsFileName});

    {
        RawDatabase raw(file());
        const QStringList columns = raw.column("SELECT name FROM pragma_table_info('Main Menu') ORDER BY cid");
        QCOMPARE(columns.size(), qsizetype(settingsFields().size()));
        QCOMPARE(columns[32], QString("Zero Gas"));
        QCOMPARE(columns[33], QString("Span Gas"));
        QCOMPARE(columns[40], QString("Display Auto return time"));
        QVERIFY(columns.contains("Cal cal time"));
        QCOMPARE(raw.column("SELECT count(*) FROM \"Main Menu\""), QStringList{"1"});
    }
    // Every field of the list, placeholders too, holds its default at its position.
    for (int i = 0; i < int(settingsFields().size()); ++i)
        QCOMPARE(readSetting(i), defaultText(settingsFields()[i]));

    // Nothing is kept open or cached: a file removed while running comes back with the defaults.
    QVERIFY(writeSetting(33, 7));
    QCOMPARE(readSetting("Span Gas"), QString("7"));
    QVERIFY(QFile::remove(file()));
    QCOMPARE(readSetting("Span Gas"), QString("21"));
}

// A start that ended while making the file left its temporary file and journal: the next
// creation removes them, but keeps those a creation in another running process may still use.
void TestEntry::creationClearsWhatAnInterruptedOneLeft()
{
    const pid_t gone = ::fork(); // a process number that no process has any more
    if (gone == 0)
        ::_exit(0);
    QVERIFY(gone > 0);
    QCOMPARE(::waitpid(gone, nullptr, 0), gone);

    QVERIFY(QDir().mkpath(folder()));
    const QString prefix = QStringLiteral(".%1.new-").arg(kSettingsFileName);
    const QString running = prefix + QStringLiteral("%1-0").arg(::getppid());
    const QStringList leftovers{
        prefix + QStringLiteral("%1-0").arg(gone),
        prefix + QStringLiteral("%1-0-journal").arg(gone),
        prefix + QStringLiteral("%1-1").arg(QCoreApplication::applicationPid()), // an earlier start under this number
        prefix + QStringLiteral("x-0"),
        running,
    };
    for (const QString& name : leftovers)
        writeFile(QDir(folder()).filePath(name), garbage(512));

    QCOMPARE(readSetting("Zero Gas"), QString("1"));
    QCOMPARE(QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{running, kSettingsFileName}));
}

void TestEntry::databaseRoundTrip_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("auto return, fraction") << 40 << "Display Auto return time" << 12.5 << "12.5";
    QTest::newRow("zero gas 4.5") << 32 << "Zero Gas" << 4.5 << "4.5";
    QTest::newRow("zero gas 0.1") << 32 << "Zero Gas" << 0.1 << "0.1";
    QTest::newRow("zero gas 0") << 32 << "Zero Gas" << 0.0 << "0";
    QTest::newRow("span gas whole") << 33 << "Span Gas" << 25.0 << "25";
    QTest::newRow("span gas negative") << 33 << "Span Gas" << -3.0 << "-3";
    QTest::newRow("auto return, huge") << 40 << "Display Auto return time" << 1e20 << "100000000000000000000";
    QTest::newRow("zero gas, tiny") << 32 << "Zero Gas" << 0.00001 << "0.00001";
    QTest::newRow("cal time") << 34 << "Cal cal time" << 15.0 << "15";
}

void TestEntry::databaseRoundTrip()
{
    QFETCH(int, position);
    QFETCH(QString, name);
    QFETCH(double, value);
    QFETCH(QString, text);

    QString error;
    QVERIFY2(writeSetting(position, value, &error), qPrintable(error));
    QCOMPARE(readSetting(position), text);
    QCOMPARE(readSetting(name), text);

    // Stored as a number, seen by another connection; the other named fields keep theirs.
    RawDatabase raw(file());
    const QByteArray type =
        "SELECT typeof(\"" + name.toUtf8() + "\") FROM \"Main Menu\"";
    QVERIFY(QStringList({"real", "integer"}).contains(raw.column(type).value(0)));
    const auto values = readSettings(kNamedFields);
    for (qsizetype i = 0; i < kNamedFields.size(); ++i)
        if (kNamedFields[i] != name)
            QCOMPARE(values[size_t(i)], kNamedDefaults[i]);
}

void TestEntry::databaseTakesOnlyItsOwnNames()
{
    createDefaultFile();
    const QByteArray before = fileBytes(file());

    for (const char* name : {"zero gas", "", "*", "rowid", "Main Menu",
                             "Zero Gas\" FROM \"Main Menu\"; DROP TABLE \"Main Menu\"; --"}) {
        expectWarning();
        QVERIFY2(!readSetting(QString::fromUtf8(name)), name);
    }
    for (int position : {-1, int(settingsFields().size())}) {
        expectWarning();
        QVERIFY(!readSetting(position));
        QString error;
        expectWarning();
        QVERIFY(!writeSetting(position, 5, &error));
        QVERIFY(!error.isEmpty());
    }
    for (double value : {qQNaN(), qInf(), -qInf()}) {
        QString error;
        expectWarning();
        QVERIFY(!writeSetting(32, value, &error));
        QVERIFY(!error.isEmpty());
    }
    QCOMPARE(fileBytes(file()), before);
}

void TestEntry::databaseFaults_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("zeroGas"); // what reading "Zero Gas" gives; null: no value
    QTest::addColumn<QString>("spanGas");
    QTest::addColumn<QString>("reason");  // part of the reason a write gives

    const QString none;
    QTest::newRow("garbage bytes") << Fault::Garbage << none << none << "not a database";
    QTest::newRow("damaged after header") << Fault::DamagedAfterHeader << none << none << "damaged";
    QTest::newRow("empty file") << Fault::EmptyFile << none << none << "no table";
    QTest::newRow("no table") << Fault::NoTable << none << none << "no table";
    QTest::newRow("no record") << Fault::NoRecord << none << none << "no record";
    QTest::newRow("no field") << Fault::NoField << none << "21" << "no field \"Zero Gas\"";
    QTest::newRow("read-only file") << Fault::ReadOnlyFile << "1" << "21" << "read-only";
    QTest::newRow("read-only folder") << Fault::ReadOnlyFolder << "1" << "21" << "folder of the settings file is read-only";
    QTest::newRow("locked, exclusive") << Fault::LockedExclusive << none << none << "in use";
    QTest::newRow("locked, reserved") << Fault::LockedReserved << "1" << "21" << "in use";
    QTest::newRow("file is a folder") << Fault::FileIsFolder << none << none << "cannot be opened";
    QTest::newRow("folder cannot be made") << Fault::FolderCannotBeMade << none << none << "cannot be created";
}

void TestEntry::databaseFaults()
{
    QFETCH(Fault, fault);
    QFETCH(QString, zeroGas);
    QFETCH(QString, spanGas);
    QFETCH(QString, reason);

    QVERIFY(QDir().mkpath(folder()));
    std::unique_ptr<RawDatabase> locker;
    switch (fault) {
    case Fault::Garbage:
        writeFile(file(), garbage(4096));
        break;
    case Fault::DamagedAfterHeader:
        createDefaultFile();
        writeFile(file(), fileBytes(file()).left(100) + garbage(8192));
        break;
    case Fault::EmptyFile:
        writeFile(file(), {});
        break;
    case Fault::NoTable:
        QVERIFY(RawDatabase(file()).exec("CREATE TABLE \"Main\" (\"Zero Gas\" REAL); INSERT INTO \"Main\" VALUES (1)"));
        break;
    case Fault::NoRecord:
        createDefaultFile();
        QVERIFY(RawDatabase(file()).exec("DELETE FROM \"Main Menu\""));
        break;
    case Fault::NoField:
        QVERIFY(RawDatabase(file()).exec("CREATE TABLE \"Main Menu\" (\"Span Gas\" REAL); INSERT INTO \"Main Menu\" VALUES (21)"));
        break;
    case Fault::ReadOnlyFile:
        createDefaultFile();
        QVERIFY(QFile::setPermissions(file(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        break;
    case Fault::ReadOnlyFolder: // the file may be written, its journal may not be made
        createDefaultFile();
        QVERIFY(QFile::setPermissions(folder(), QFile::ReadOwner | QFile::ExeOwner));
        break;
    case Fault::LockedExclusive:
    case Fault::LockedReserved:
        createDefaultFile();
        locker = std::make_unique<RawDatabase>(file());
        QVERIFY(locker->exec(fault == Fault::LockedExclusive ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE"));
        break;
    case Fault::FileIsFolder:
        QVERIFY(QDir().mkpath(file()));
        break;
    case Fault::FolderCannotBeMade:
        writeFile(m_dir->filePath("plain file"), "x");
        setSettingsFolder(m_dir->filePath("plain file/Simpanel"));
        break;
    }
    const QByteArray before = fileBytes(file());

    if (zeroGas.isNull() || spanGas.isNull())
        expectWarning();
    const auto read = readSettings({"Zero Gas", "Span Gas"});
    QCOMPARE(read[0].value_or(QString()), zeroGas);
    QCOMPARE(read[1].value_or(QString()), spanGas);
    QCOMPARE(read[0].has_value(), !zeroGas.isNull());
    QCOMPARE(read[1].has_value(), !spanGas.isNull());

    QString error;
    expectWarning();
    QVERIFY(!writeSetting(32, 5, &error));
    QVERIFY2(error.contains(reason), qPrintable(error));

    // Nothing stored changed or was left behind, also once the other connection has gone.
    locker.reset();
    QCOMPARE(fileBytes(file()), before);
    if (QFileInfo(settingsFolder()).isDir())
        QCOMPARE(QDir(settingsFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{kSettingsFileName});
    if (!zeroGas.isNull())
        QCOMPARE(readSetting(32), zeroGas);
}

// ---- The number-entry screen ------------------------------------------------------------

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
    QCOMPARE(readSetting(name), typed);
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
    QCOMPARE(readSetting(name), typed);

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
    QCOMPARE(readSetting(name), QString("12"));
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
        QVERIFY(QDir().mkpath(folder()));
        writeFile(file(), garbage(4096));
        break;
    case EntryFault::ReadOnlyFile:
        createDefaultFile();
        QVERIFY(QFile::setPermissions(file(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        break;
    case EntryFault::LockedReserved:
    case EntryFault::LockedExclusive:
        createDefaultFile();
        locker = std::make_unique<RawDatabase>(file());
        QVERIFY(locker->exec(fault == EntryFault::LockedExclusive ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE"));
        break;
    }
    const QByteArray before = fileBytes(file());
    support::MessageCapture capture;

    // A read that fails leaves the box empty and tells nobody but standard error.
    if (shown.isEmpty())
        expectWarning();
    openNumberEntry(93, 40, "min", 81);
    QCOMPARE(activeScreen(), numberEntry());
    QCOMPARE(valueBox()->text(), shown);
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
