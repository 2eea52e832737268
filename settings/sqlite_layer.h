#pragma once
// The small RAII layer over the SQLite C library that the settings database is built on: a
// connection that closes itself, a statement that finalizes itself, and the few calls made
// through them. The tests build and check their fixture files with it too.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <sqlite3.h>

namespace sqlite {

struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// Opens the file with the given flags; the engine's result code goes to *code. The connection
// is kept even when opening fails, so that its message can be read.
Database open(const QString& path, int flags, int* code);
// Compiles one statement; the result code goes to *code.
Statement prepare(sqlite3* db, const QByteArray& sql, int* code);
// Runs statements without results.
int execute(sqlite3* db, const char* sql);
// The first column of each result row of a query, as text; empty when the query fails.
QStringList firstColumn(sqlite3* db, const char* sql);

// A connection of its own to a file, made if missing: for tests and tools that build or check
// a database file apart from the settings layer.
class Connection {
public:
    explicit Connection(const QString& path);
    bool exec(const char* sql) { return execute(m_db.get(), sql) == SQLITE_OK; }
    QStringList column(const char* sql) { return firstColumn(m_db.get(), sql); }
    sqlite3* get() const { return m_db.get(); }

private:
    Database m_db;
};

} // namespace sqlite
