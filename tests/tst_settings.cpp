// Tests of the settings layer on its own: the settings database and the SQLite layer under it,
// on files in a temporary folder, with no screen and no program started.
#include "settings_by_name.h"
#include "settings_database.h"
#include "settings_fixtures.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>

using namespace fixtures;

namespace {

const QStringList kNamedFields = {"Zero Gas", "Span Gas", "Cal cal time", "Display Auto return time"};
const QStringList kNamedDefaults = {"1", "21", "10", "30"};

QString defaultText(const SettingsField& field)
{
    if (const auto* number = std::get_if<double>(&field.defaultValue))
        return QString::number(*number); // the defaults are short numbers
    return QString::fromUtf8(std::get<const char*>(field.defaultValue));
}

QStringList folderEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

enum class Fault {
    Garbage,
    DamagedAfterHeader,
    OtherDatabase,
    NoRecord,
    NoField,
    ReadOnlyFile,
    ReadOnlyFolder,
    LockedExclusive,
    LockedReserved,
    FileIsFolder,
    FolderCannotBeMade,
};

// What a start that ended before it had filled the file leaves.
enum class Unfilled {
    EmptyFile,
    NoTable,
    KilledWhileWriting, // part of the transaction in the file, its journal beside it
};

// "tst_settings --start FOLDER": one start of the program on the folder, as a process of its
// own; it reads "Zero Gas" and prints what it read.
int startOnce(const char* folder)
{
    setSettingsFolder(QFile::decodeName(folder));
    const std::optional<QString> value = readSetting(positionOf(Setting::ZeroGas));
    std::fputs(qPrintable(value.value_or(QStringLiteral("(no value)"))), stdout);
    return value ? 0 : 1;
}

// "tst_settings --killed-start FOLDER": a start killed while it writes the file: its transaction
// has spilled into the file, its journal is beside it.
int killedStart(const char* folder)
{
    sqlite::Connection db(QDir(QFile::decodeName(folder)).filePath(kSettingsFileName));
    db.exec("PRAGMA cache_size = 2");
    db.exec("BEGIN IMMEDIATE");
    db.exec("CREATE TABLE \"Main Menu\" (\"Zero Gas\" REAL, \"Filler\" BLOB)");
    for (int i = 0; i < 100; ++i)
        db.exec("INSERT INTO \"Main Menu\" VALUES (1, randomblob(2000))");
    std::raise(SIGKILL);
    return 0;
}

} // namespace

Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(Unfilled)

class TestSettings : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void createdWithDefaults();
    void unfilledFileIsFilled_data();
    void unfilledFileIsFilled();
    void twoStartsMakeOneTable();
    void roundTrip_data();
    void roundTrip();
    void takesOnlyItsOwnNames();
    void faults_data();
    void faults();

private:
    QString folder() const { return m_dir->filePath("Simpanel"); }
    QString file() const { return settingsFilePath(); }
    // Lets the layer create the file with its defaults.
    void createDefaultFile() { QCOMPARE(readSetting("Zero Gas"), QString("1")); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSettings::initTestCase() { usePermissionFiles(); }

void TestSettings::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    setSettingsFolder(folder());
}

void TestSettings::cleanup()
{
    QFile::setPermissions(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(file(), QFile::ReadOwner | QFile::WriteOwner);
    m_dir.reset();
}

void TestSettings::createdWithDefaults()
{
    QVERIFY(!QFileInfo::exists(folder()));
    std::vector<std::optional<QString>> expected(kNamedDefaults.begin(), kNamedDefaults.end());
    QCOMPARE(readSettings(kNamedFields), expected);

    // Folder made, the finished file alone in it (no journal left behind).
    QCOMPARE(folderEntries(folder()), QStringList{kSettingsFileName});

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

// A start that ended before it had filled the file left it empty, a database with no table, or
// its unfinished transaction with a journal: the next access fills it, for a read as for a write,
// and leaves no journal.
void TestSettings::unfilledFileIsFilled_data()
{
    QTest::addColumn<Unfilled>("unfilled");
    QTest::addColumn<bool>("writeFirst");

    QTest::newRow("empty file, read") << Unfilled::EmptyFile << false;
    QTest::newRow("empty file, write") << Unfilled::EmptyFile << true;
    QTest::newRow("no table, read") << Unfilled::NoTable << false;
    QTest::newRow("no table, write") << Unfilled::NoTable << true;
    QTest::newRow("killed while writing, read") << Unfilled::KilledWhileWriting << false;
    QTest::newRow("killed while writing, write") << Unfilled::KilledWhileWriting << true;
}

void TestSettings::unfilledFileIsFilled()
{
    QFETCH(Unfilled, unfilled);
    QFETCH(bool, writeFirst);

    QVERIFY(QDir().mkpath(folder()));
    switch (unfilled) {
    case Unfilled::EmptyFile:
        writeFile(file(), {});
        break;
    case Unfilled::NoTable:
        QVERIFY(RawDatabase(file()).exec("CREATE TABLE \"Main Menu\" (\"Zero Gas\" REAL); DROP TABLE \"Main Menu\""));
        break;
    case Unfilled::KilledWhileWriting: {
        QProcess start;
        start.start(QCoreApplication::applicationFilePath(), {"--killed-start", folder()});
        QVERIFY(start.waitForFinished(20000));
        QCOMPARE(start.exitStatus(), QProcess::CrashExit);
        QVERIFY(QFileInfo(file()).size() > 0);
        QVERIFY(QFileInfo::exists(file() + "-journal"));
        break;
    }
    }

    std::vector<std::optional<QString>> expected(kNamedDefaults.begin(), kNamedDefaults.end());
    if (writeFirst) {
        QString error;
        QVERIFY2(writeSetting(33, 20.5, &error), qPrintable(error));
        expected[1] = QString("20.5");
    }
    QCOMPARE(readSettings(kNamedFields), expected);
    QCOMPARE(folderEntries(folder()), QStringList{kSettingsFileName});
    RawDatabase raw(file());
    QCOMPARE(raw.column("SELECT name FROM sqlite_master"), QStringList{kSettingsTableName});
    QCOMPARE(raw.column("SELECT count(*) FROM \"Main Menu\""), QStringList{"1"});
}

// Two starts at once on a file with no table, while a slow first start holds the write lock:
// both find the table there and read the default; the file has one table with one record.
void TestSettings::twoStartsMakeOneTable()
{
    QVERIFY(QDir().mkpath(folder()));
    writeFile(file(), {});
    RawDatabase slowStart(file());
    QVERIFY(slowStart.exec("BEGIN IMMEDIATE"));

    QProcess starts[2];
    for (QProcess& start : starts)
        start.start(QCoreApplication::applicationFilePath(), {"--start", folder()});
    for (QProcess& start : starts)
        QVERIFY(start.waitForStarted());
    QThread::msleep(500); // both starts have found the file empty and wait for the lock
    QVERIFY(slowStart.exec("ROLLBACK"));

    for (QProcess& start : starts)
        QVERIFY(start.waitForFinished(20000));
    for (QProcess& start : starts) {
        QCOMPARE(start.readAllStandardError(), QByteArray());
        QCOMPARE(start.readAllStandardOutput(), QByteArray("1"));
        QCOMPARE(start.exitCode(), 0);
    }
    RawDatabase raw(file());
    QCOMPARE(raw.column("SELECT name FROM sqlite_master"), QStringList{kSettingsTableName});
    QCOMPARE(raw.column("SELECT count(*) FROM \"Main Menu\""), QStringList{"1"});
}

void TestSettings::roundTrip_data()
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

void TestSettings::roundTrip()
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

void TestSettings::takesOnlyItsOwnNames()
{
    createDefaultFile();
    const QByteArray before = fileBytes(file());

    for (const char* name : {"zero gas", "", "*", "rowid", "Main Menu",
                             "Zero Gas\" FROM \"Main Menu\"; DROP TABLE \"Main Menu\"; --"}) {
        expectWarning();
        QVERIFY2(!readSetting(QString::fromUtf8(name)), name);
    }
    for (int position : {-1, int(settingsFields().size())}) {
        QString readError;
        expectWarning();
        QVERIFY(!readSetting(position, &readError));
        QString error;
        expectWarning();
        QVERIFY(!writeSetting(position, 5, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(readError, error);
    }
    for (double value : {qQNaN(), qInf(), -qInf()}) {
        QString error;
        expectWarning();
        QVERIFY(!writeSetting(32, value, &error));
        QVERIFY(!error.isEmpty());
    }
    QCOMPARE(fileBytes(file()), before);
}

void TestSettings::faults_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("zeroGas"); // what reading "Zero Gas" gives; null: no value
    QTest::addColumn<QString>("spanGas");
    QTest::addColumn<QString>("reason");  // part of the reason a write gives

    const QString none;
    QTest::newRow("garbage bytes") << Fault::Garbage << none << none << "not a database";
    QTest::newRow("damaged after header") << Fault::DamagedAfterHeader << none << none << "damaged";
    QTest::newRow("another database") << Fault::OtherDatabase << none << none << "no table";
    QTest::newRow("no record") << Fault::NoRecord << none << none << "no record";
    QTest::newRow("no field") << Fault::NoField << none << "21" << "no field \"Zero Gas\"";
    QTest::newRow("read-only file") << Fault::ReadOnlyFile << "1" << "21" << "read-only";
    QTest::newRow("read-only folder") << Fault::ReadOnlyFolder << "1" << "21" << "folder of the settings file is read-only";
    QTest::newRow("locked, exclusive") << Fault::LockedExclusive << none << none << "in use";
    QTest::newRow("locked, reserved") << Fault::LockedReserved << "1" << "21" << "in use";
    QTest::newRow("file is a folder") << Fault::FileIsFolder << none << none << "cannot be opened";
    QTest::newRow("folder cannot be made") << Fault::FolderCannotBeMade << none << none << "cannot be created";
}

void TestSettings::faults()
{
    QFETCH(Fault, fault);
    QFETCH(QString, zeroGas);
    QFETCH(QString, spanGas);
    QFETCH(QString, reason);

    QVERIFY(QDir().mkpath(folder()));
    std::unique_ptr<RawDatabase> locker;
    switch (fault) {
    case Fault::Garbage:
        makeNotADatabase();
        break;
    case Fault::DamagedAfterHeader:
        makeDamaged();
        break;
    case Fault::OtherDatabase:
        makeOtherDatabase();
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
        locker = lockFile(fault == Fault::LockedExclusive);
        QVERIFY(locker);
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

    // A read that fails gives the reason in the words of the write.
    if (zeroGas.isNull() || spanGas.isNull())
        expectWarning();
    QString readError = "(not emptied)";
    const auto read = readSettings({"Zero Gas", "Span Gas"}, &readError);
    QCOMPARE(read[0].value_or(QString()), zeroGas);
    QCOMPARE(read[1].value_or(QString()), spanGas);
    QCOMPARE(read[0].has_value(), !zeroGas.isNull());
    QCOMPARE(read[1].has_value(), !spanGas.isNull());

    QString error;
    expectWarning();
    QVERIFY(!writeSetting(32, 5, &error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    if (zeroGas.isNull() || spanGas.isNull())
        QCOMPARE(readError, error);
    else
        QCOMPARE(readError, QString());

    // Nothing stored changed or was left behind, also once the other connection has gone.
    locker.reset();
    QCOMPARE(fileBytes(file()), before);
    if (QFileInfo(settingsFolder()).isDir())
        QCOMPARE(folderEntries(settingsFolder()), QStringList{kSettingsFileName});
    if (!zeroGas.isNull())
        QCOMPARE(readSetting(32), zeroGas);
}

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--start") == 0)
        return startOnce(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "--killed-start") == 0)
        return killedStart(argv[2]);
    QCoreApplication application(argc, argv);
    TestSettings test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settings.moc"
