// Tests of the entry area: the settings database (number-entry screen tests join this class).
#include "number_texts.h"
#include "settings_database.h"

#include <QtTest>

#include <sqlite3.h>
#include <unistd.h>

#include <memory>

namespace {

const QStringList kNamedFields = {"Zero Gas", "Span Gas", "Cal cal time", "Display Auto return time"};
const QStringList kNamedDefaults = {"1", "21", "10", "30"};

// A connection of its own to a database file, for building and checking fixtures without
// the layer under test.
class RawDatabase {
public:
    explicit RawDatabase(const QString& path)
    {
        sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    }
    ~RawDatabase() { sqlite3_close_v2(m_db); }
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    bool exec(const char* sql) { return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    // The first column of each result row, as text.
    QStringList column(const char* sql)
    {
        QStringList values;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr) == SQLITE_OK)
            while (sqlite3_step(statement) == SQLITE_ROW)
                values << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
        return values;
    }

private:
    sqlite3* m_db = nullptr;
};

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

} // namespace

Q_DECLARE_METATYPE(Fault)

namespace QTest {
char* toString(const std::optional<QString>& value)
{
    return value ? QTest::toString(*value) : qstrdup("(no value)");
}
} // namespace QTest

class TestEntry : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void databaseCreatedWithDefaults();
    void databaseRoundTrip_data();
    void databaseRoundTrip();
    void databaseTakesOnlyItsOwnNames();
    void databaseFaults_data();
    void databaseFaults();

private:
    QString folder() const { return m_dir->filePath("Simpanel"); }
    QString file() const { return settingsFilePath(); }
    // Lets the layer create the file with its defaults.
    void createDefaultFile() { QCOMPARE(readSetting("Zero Gas"), QString("1")); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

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
    QTest::newRow("auto return, huge") << 40 << "Display Auto return time" << 1e20 << "1e+20";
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
        if (::geteuid() == 0)
            QSKIP("Running as root: file permissions do not stop root's writes.");
        createDefaultFile();
        QVERIFY(QFile::setPermissions(file(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        break;
    case Fault::ReadOnlyFolder: // the file may be written, its journal may not be made
        if (::geteuid() == 0)
            QSKIP("Running as root: folder permissions do not stop root's writes.");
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

QTEST_MAIN(TestEntry)
#include "tst_entry.moc"
