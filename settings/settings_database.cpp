#include "settings_database.h"

#include "number_texts.h"
#include "settings_by_name.h"
#include "sqlite_layer.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtDebug>

#include <cmath>
#include <memory>
#include <string_view>

#ifndef SIMPANEL_SETTINGS_FOLDER
#define SIMPANEL_SETTINGS_FOLDER ""
#endif

namespace {

// The program's own list of the fields of "Main Menu", in column order.
constexpr SettingsField kFields[] = {
    /*  0 */ {"Language", "English"},
    /*  1 */ {"Display Contrast", 50.0},
    /*  2 */ {"Display Backlight", 80.0},
    /*  3 */ {"Display Units", "% O2"},
    /*  4 */ {"Channel 1 Detector type", "Zirconia"},
    /*  5 */ {"Channel 2 Detector type", "Zirconia"},
    /*  6 */ {"Channel 3 Detector type", "Zirconia"},
    /*  7 */ {"Channel 4 Detector type", "Zirconia"},
    /*  8 */ {"Channel 5 Detector type", "Zirconia"},
    /*  9 */ {"Channel 6 Detector type", "Zirconia"},
    /* 10 */ {"Channel 7 Detector type", "Zirconia"},
    /* 11 */ {"Channel 8 Detector type", "Zirconia"},
    /* 12 */ {"Channel 1 Range", 25.0},
    /* 13 */ {"Channel 2 Range", 25.0},
    /* 14 */ {"Channel 3 Range", 25.0},
    /* 15 */ {"Channel 4 Range", 25.0},
    /* 16 */ {"Channel 5 Range", 25.0},
    /* 17 */ {"Channel 6 Range", 25.0},
    /* 18 */ {"Channel 7 Range", 25.0},
    /* 19 */ {"Channel 8 Range", 25.0},
    /* 20 */ {"Alarm 1 Setpoint", 19.5},
    /* 21 */ {"Alarm 1 Mode", "Low"},
    /* 22 */ {"Alarm 2 Setpoint", 23.5},
    /* 23 */ {"Alarm 2 Mode", "High"},
    /* 24 */ {"Alarm Delay time", 5.0},
    /* 25 */ {"Alarm Latch", "Off"},
    /* 26 */ {"Relay 1 Function", "Alarm 1"},
    /* 27 */ {"Relay 2 Function", "Alarm 2"},
    /* 28 */ {"Relay 3 Function", "Fault"},
    /* 29 */ {"Output Range", 25.0},
    /* 30 */ {"Output Signal", "4-20 mA"},
    /* 31 */ {"Cal Mode", "Manual"},
    /* 32 */ {"Zero Gas", 1.0},
    /* 33 */ {"Span Gas", 21.0},
    /* 34 */ {"Cal cal time", 10.0},
    /* 35 */ {"Cal Purge time", 2.0},
    /* 36 */ {"Cal Interval days", 30.0},
    /* 37 */ {"Cal Drift limit", 2.0},
    /* 38 */ {"Display Trend period", 60.0},
    /* 39 */ {"Display Decimal places", 2.0},
    /* 40 */ {"Display Auto return time", 30.0},
    /* 41 */ {"Sample Flow alarm", "On"},
    /* 42 */ {"Sample Pump", "On"},
    /* 43 */ {"Comm Address", 1.0},
    /* 44 */ {"Comm Baud rate", 9600.0},
    /* 45 */ {"Security Code", "0000"},
    /* 46 */ {"Security Level", 1.0},
};
constexpr int kFieldCount = int(std::size(kFields));

static_assert(std::string_view(kFields[positionOf(Setting::ZeroGas)].name) == "Zero Gas");
static_assert(std::string_view(kFields[positionOf(Setting::SpanGas)].name) == "Span Gas");
static_assert(std::string_view(kFields[positionOf(Setting::CalTime)].name) == "Cal cal time");
static_assert(std::string_view(kFields[positionOf(Setting::AutoReturnTime)].name) == "Display Auto return time");

// How long an access waits for another one to release the file, and how long filling a file
// waits for another start that fills it.
constexpr int kBusyTimeoutMs = 250;
constexpr int kFillBusyTimeoutMs = 2000;

using sqlite::Database;
using sqlite::execute;
using sqlite::prepare;
using sqlite::Statement;

// Why an access failed: a short text for the user and the engine's words for the log.
struct Failure {
    QString reason;
    QString detail;
};

QString engineMessage(sqlite3* db, int code)
{
    return QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
}

// The user's reason for an engine result code (SQLITE_ERROR is told apart by diagnose()).
QString reasonFor(int code)
{
    if (code == SQLITE_READONLY_DIRECTORY) // no journal can be made beside the file
        return QStringLiteral("The folder of the settings file is read-only.");
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("The settings file is in use by another program.");
    case SQLITE_READONLY:
        return QStringLiteral("The settings file is read-only.");
    case SQLITE_NOTADB:
        return QStringLiteral("The settings file is not a database.");
    case SQLITE_CORRUPT:
        return QStringLiteral("The settings file is damaged.");
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return QStringLiteral("The settings file cannot be opened.");
    case SQLITE_FULL:
        return QStringLiteral("The disk of the settings file is full.");
    case SQLITE_IOERR:
        return QStringLiteral("The settings file cannot be read or written.");
    default:
        return QStringLiteral("The settings file cannot be used.");
    }
}

Failure failureFor(sqlite3* db, int code) { return {reasonFor(code), engineMessage(db, code)}; }

QByteArray quoted(const char* identifier)
{
    QByteArray text(identifier);
    text.replace('"', "\"\"");
    return '"' + text + '"';
}

// Names in double quotes, the last two joined by "and".
QString quotedNames(const QStringList& names)
{
    QStringList quotedOnes;
    for (const QString& name : names)
        quotedOnes << u'"' + name + u'"';
    QString text = quotedOnes.join(QStringLiteral(", "));
    if (quotedOnes.size() > 1)
        text.replace(text.lastIndexOf(QStringLiteral(", ")), 2, QStringLiteral(" and "));
    return text;
}

QString noFieldReason(const QStringList& names)
{
    return QStringLiteral("The settings file has no field%1 %2.")
        .arg(names.size() > 1 ? QStringLiteral("s") : QString(), quotedNames(names));
}

int positionOfName(const QString& name)
{
    for (int i = 0; i < kFieldCount; ++i)
        if (name == QLatin1String(kFields[i].name))
            return i;
    return -1;
}

bool tableHasColumn(sqlite3* db, const char* column, bool* tableFound)
{
    int code = 0;
    Statement statement = prepare(db, "SELECT name FROM pragma_table_info(?1)", &code);
    *tableFound = false;
    if (code != SQLITE_OK)
        return false;
    sqlite3_bind_text(statement.get(), 1, kSettingsTableName, -1, SQLITE_STATIC);
    bool found = false;
    while (sqlite3_step(statement.get()) == SQLITE_ROW) {
        *tableFound = true;
        const auto name = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
        if (column && name && sqlite3_stricmp(name, column) == 0)
            found = true;
    }
    return found;
}

// Tells a missing table or field apart from other errors of a statement that did not compile.
Failure diagnose(sqlite3* db, int code, const char* column)
{
    Failure failure = failureFor(db, code);
    if ((code & 0xff) != SQLITE_ERROR)
        return failure;
    bool tableFound = false;
    const bool columnFound = tableHasColumn(db, column, &tableFound);
    if (!tableFound)
        failure.reason = QStringLiteral("The settings file has no table \"%1\".")
                             .arg(QLatin1String(kSettingsTableName));
    else if (column && !columnFound)
        failure.reason = noFieldReason({QLatin1String(column)});
    return failure;
}

void bindNumber(sqlite3_stmt* statement, int index, double value)
{
    // Whole numbers go in as integers, so that a text field gets "5" and not "5.0".
    if (value == std::trunc(value) && std::fabs(value) < 9007199254740992.0)
        sqlite3_bind_int64(statement, index, static_cast<sqlite3_int64>(value));
    else
        sqlite3_bind_double(statement, index, value);
}

// A value of a result column as text; no value for one that has no text form.
std::optional<QString> columnText(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return QString::number(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT:
        return FormatDouble(sqlite3_column_double(statement, column));
    case SQLITE_TEXT:
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                                 sqlite3_column_bytes(statement, column));
    case SQLITE_NULL:
        return QString();
    default:
        return std::nullopt;
    }
}

// Rolls back unless committed.
class Transaction {
public:
    explicit Transaction(sqlite3* db) : m_db(db) {}
    ~Transaction()
    {
        if (!m_done)
            execute(m_db, "ROLLBACK");
    }
    int commit()
    {
        const int code = execute(m_db, "COMMIT");
        m_done = code == SQLITE_OK;
        return code;
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    sqlite3* m_db;
    bool m_done = false;
};

// Whether the file holds no table (nor anything else in its schema): a new or empty file, or
// one that a start ended in before it was filled, as the engine sees it once it has rolled back
// what that start left.
bool holdsNoTable(sqlite3* db, int* code)
{
    const Statement statement = prepare(db, "SELECT count(*) FROM sqlite_master", code);
    if (*code != SQLITE_OK)
        return false;
    if ((*code = sqlite3_step(statement.get())) != SQLITE_ROW)
        return false;
    *code = SQLITE_OK;
    return sqlite3_column_int(statement.get(), 0) == 0;
}

// Makes the table and its one record of defaults in a file that holds no table, in one
// transaction that takes the write lock first: a second start waits for the first and then
// finds the table made; a start that ends midway leaves a file with no table, for the next
// start to fill.
std::optional<Failure> fill(sqlite3* db)
{
    int code = 0;
    if ((code = execute(db, "BEGIN IMMEDIATE")) != SQLITE_OK)
        return failureFor(db, code);
    Transaction transaction(db);
    const bool stillEmpty = holdsNoTable(db, &code); // or filled by a start that went first
    if (code != SQLITE_OK)
        return failureFor(db, code);
    if (!stillEmpty)
        return std::nullopt;

    QByteArray create = "CREATE TABLE " + quoted(kSettingsTableName) + " (";
    QByteArray insert = "INSERT INTO " + quoted(kSettingsTableName) + " VALUES (";
    for (int i = 0; i < kFieldCount; ++i) {
        const char* type = std::holds_alternative<double>(kFields[i].defaultValue) ? " REAL" : " TEXT";
        create += (i ? ", " : "") + quoted(kFields[i].name) + type;
        insert += (i ? ", ?" : "?");
    }
    create += ")";
    insert += ")";

    if ((code = execute(db, create.constData())) != SQLITE_OK)
        return failureFor(db, code);
    Statement statement = prepare(db, insert, &code);
    if (code != SQLITE_OK)
        return failureFor(db, code);
    for (int i = 0; i < kFieldCount; ++i) {
        if (const auto* number = std::get_if<double>(&kFields[i].defaultValue))
            bindNumber(statement.get(), i + 1, *number);
        else
            sqlite3_bind_text(statement.get(), i + 1, std::get<const char*>(kFields[i].defaultValue),
                              -1, SQLITE_STATIC);
    }
    if ((code = sqlite3_step(statement.get())) != SQLITE_DONE)
        return failureFor(db, code);
    statement.reset();
    if ((code = transaction.commit()) != SQLITE_OK)
        return failureFor(db, code);
    return std::nullopt;
}

// Fills the file when it holds no table; a file with other tables (another database) is left as
// it is.
std::optional<Failure> fillIfEmpty(sqlite3* db)
{
    // Whether the settings table is there; this reads the schema, which the access's own
    // statement then uses without reading it again.
    int code = sqlite3_table_column_metadata(db, "main", kSettingsTableName, nullptr, nullptr, nullptr,
                                             nullptr, nullptr, nullptr);
    if (code == SQLITE_OK)
        return std::nullopt;
    if (code != SQLITE_ERROR) // SQLITE_ERROR: no such table
        return failureFor(db, code);
    const bool empty = holdsNoTable(db, &code);
    if (code != SQLITE_OK)
        return failureFor(db, code);
    if (!empty)
        return std::nullopt;
    // Filling waits longer for the file: a second start waits there for the first to fill it.
    sqlite3_busy_timeout(db, kFillBusyTimeoutMs);
    auto failure = fill(db);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    return failure;
}

// One access: opens the file, making folder and file when missing and filling a file that
// holds no table; the destructor closes it.
class Access {
public:
    std::optional<Failure> open()
    {
        const QString folder = settingsFolder();
        m_path = QDir(folder).filePath(QLatin1String(kSettingsFileName));
        const bool missing = !QFileInfo::exists(m_path);
        const QString cannotCreate = QStringLiteral("The settings file cannot be created.");
        if (missing && !QDir().mkpath(folder))
            return Failure{cannotCreate, QStringLiteral("cannot make the folder")};
        int code = 0;
        m_db = sqlite::open(m_path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &code);
        if (code != SQLITE_OK) {
            Failure failure = failureFor(m_db.get(), code);
            if (missing)
                failure.reason = cannotCreate;
            return failure;
        }
        sqlite3_extended_result_codes(m_db.get(), 1);
        sqlite3_busy_timeout(m_db.get(), kBusyTimeoutMs);
        return fillIfEmpty(m_db.get());
    }

    sqlite3* db() const { return m_db.get(); }
    const QString& path() const { return m_path; }

private:
    QString m_path;
    Database m_db;
};

void logFailure(const QString& path, const QString& what, const Failure& failure)
{
    QString line = QStringLiteral("Settings database \"%1\": %2: %3").arg(path, what, failure.reason);
    if (!failure.detail.isEmpty() && failure.detail != failure.reason)
        line += QStringLiteral(" (%1)").arg(failure.detail);
    qWarning().noquote() << line;
}

QString readWhat(const QStringList& names)
{
    return QStringLiteral("reading \"%1\"").arg(names.join(QStringLiteral("\", \"")));
}

QString noPositionReason(int position) { return QStringLiteral("There is no setting at position %1.").arg(position); }

} // namespace

std::span<const SettingsField> settingsFields() { return kFields; }

namespace {
QString& folderOverride()
{
    static QString folder;
    return folder;
}
} // namespace

QString settingsFolder()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    const QString configured = QString::fromUtf8(SIMPANEL_SETTINGS_FOLDER);
    if (!configured.isEmpty())
        return configured;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/Simpanel");
}

void setSettingsFolder(const QString& folder) { folderOverride() = folder; }

QString settingsFilePath()
{
    return QDir(settingsFolder()).filePath(QLatin1String(kSettingsFileName));
}

std::vector<std::optional<QString>> readSettings(const QStringList& fieldNames, QString* error)
{
    std::vector<std::optional<QString>> values(fieldNames.size());
    QStringList reasons; // for the user, one per kind of fault
    const auto fail = [&](const QString& path, const QStringList& names, const Failure& failure) {
        logFailure(path, readWhat(names), failure);
        reasons << failure.reason;
    };
    const auto done = [&] {
        if (error)
            *error = reasons.join(u' ');
        return values;
    };
    std::vector<int> positions;
    QStringList unknown;
    for (const QString& name : fieldNames) {
        positions.push_back(positionOfName(name));
        if (positions.back() < 0)
            unknown << name;
    }
    if (!unknown.isEmpty())
        fail(settingsFilePath(), unknown,
             {QStringLiteral("There is no setting %1.").arg(quotedNames(unknown)),
              QStringLiteral("not a field of the program's list")});
    if (unknown.size() == fieldNames.size())
        return done();

    Access access;
    if (auto failure = access.open()) {
        fail(access.path(), fieldNames, *failure);
        return done();
    }
    // The whole first record; fields are matched by name, so no name goes into the query.
    int code = 0;
    Statement statement = prepare(
        access.db(), "SELECT * FROM " + quoted(kSettingsTableName) + " ORDER BY rowid LIMIT 1", &code);
    if (code != SQLITE_OK) {
        fail(access.path(), fieldNames, diagnose(access.db(), code, nullptr));
        return done();
    }
    code = sqlite3_step(statement.get());
    if (code == SQLITE_DONE) {
        fail(access.path(), fieldNames, {QStringLiteral("The settings table has no record."), QString()});
        return done();
    }
    if (code != SQLITE_ROW) {
        fail(access.path(), fieldNames, failureFor(access.db(), code));
        return done();
    }

    QStringList missing;
    QStringList noText;
    const int columns = sqlite3_column_count(statement.get());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        if (positions[i] < 0)
            continue;
        const char* name = kFields[positions[i]].name;
        int column = 0;
        while (column < columns && sqlite3_stricmp(sqlite3_column_name(statement.get(), column), name) != 0)
            ++column;
        if (column == columns)
            missing << fieldNames[qsizetype(i)];
        else if (!(values[i] = columnText(statement.get(), column)))
            noText << fieldNames[qsizetype(i)];
    }
    if (!missing.isEmpty())
        fail(access.path(), missing, {noFieldReason(missing), QString()});
    if (!noText.isEmpty())
        fail(access.path(), noText,
             {QStringLiteral("The field%1 %2 hold%3 no text or number.")
                  .arg(noText.size() > 1 ? QStringLiteral("s") : QString(), quotedNames(noText),
                       noText.size() > 1 ? QString() : QStringLiteral("s")),
              QString()});
    return done();
}

std::vector<std::optional<QString>> readSettings(std::span<const Setting> settings, QString* error)
{
    QStringList names;
    for (Setting setting : settings)
        names << QLatin1String(kFields[positionOf(setting)].name);
    return readSettings(names, error);
}

std::vector<std::optional<QString>> readSettings(std::initializer_list<Setting> settings, QString* error)
{
    return readSettings(std::span(settings.begin(), settings.size()), error);
}

std::optional<QString> readSetting(const QString& fieldName, QString* error)
{
    return readSettings(QStringList{fieldName}, error).front();
}

std::optional<QString> readSetting(int position, QString* error)
{
    if (position < 0 || position >= kFieldCount) {
        const Failure failure{noPositionReason(position), QStringLiteral("not a position of the program's list")};
        logFailure(settingsFilePath(), QStringLiteral("reading position %1").arg(position), failure);
        if (error)
            *error = failure.reason;
        return std::nullopt;
    }
    return readSetting(QLatin1String(kFields[position].name), error);
}

QString quotedFieldNames(std::span<const int> positions)
{
    QStringList names;
    for (int position : positions)
        if (position >= 0 && position < kFieldCount)
            names << QLatin1String(kFields[position].name);
    return quotedNames(names);
}

bool writeSetting(int position, double value, QString* error)
{
    const QString what = QStringLiteral("writing position %1").arg(position);
    const auto fail = [&](const QString& path, const Failure& failure) {
        logFailure(path, what, failure);
        if (error)
            *error = failure.reason;
        return false;
    };
    if (position < 0 || position >= kFieldCount)
        return fail(settingsFilePath(), {noPositionReason(position), {}});
    if (!std::isfinite(value))
        return fail(settingsFilePath(), {QStringLiteral("The value is not a number."), {}});
    const char* name = kFields[position].name;

    Access access;
    if (auto failure = access.open())
        return fail(access.path(), *failure);
    sqlite3* db = access.db();
    int code = execute(db, "PRAGMA synchronous = FULL");
    if (code != SQLITE_OK)
        return fail(access.path(), failureFor(db, code));
    // Takes the write lock at once, so a busy file fails here before anything is changed.
    if ((code = execute(db, "BEGIN IMMEDIATE")) != SQLITE_OK)
        return fail(access.path(), failureFor(db, code));
    Transaction transaction(db);

    const QByteArray table = quoted(kSettingsTableName);
    Statement statement = prepare(db, "UPDATE " + table + " SET " + quoted(name) + " = ?1 WHERE rowid = "
                                          "(SELECT rowid FROM " + table + " ORDER BY rowid LIMIT 1)", &code);
    if (code != SQLITE_OK)
        return fail(access.path(), diagnose(db, code, name));
    bindNumber(statement.get(), 1, value);
    if ((code = sqlite3_step(statement.get())) != SQLITE_DONE)
        return fail(access.path(), failureFor(db, code));
    if (sqlite3_changes(db) != 1)
        return fail(access.path(), {QStringLiteral("The settings table has no record."), {}});
    statement.reset();
    if ((code = transaction.commit()) != SQLITE_OK)
        return fail(access.path(), failureFor(db, code));
    return true;
}
