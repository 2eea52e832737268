/*
 * Thin wrappers that hand SQLite result codes back through out-parameters and return handles owned
 * by smart pointers, so each connection and statement is released when its holder goes out of
 * scope.
 */
#include "sqlite_layer.h"

#include <QFile>

namespace sqlite {

Database open(const QString& path, int flags, int* code)
{
    sqlite3* raw = nullptr;
    *code = sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, flags, nullptr);
    return Database(raw);
}

Statement prepare(sqlite3* db, const QByteArray& sql, int* code)
{
    sqlite3_stmt* raw = nullptr;
    *code = sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &raw, nullptr);
    return Statement(raw);
}

int execute(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

QStringList firstColumn(sqlite3* db, const char* sql)
{
    QStringList values;
    int code = 0;
    const Statement statement = prepare(db, sql, &code);
    if (code == SQLITE_OK)
        while (sqlite3_step(statement.get()) == SQLITE_ROW)
            values << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0)));
    return values;
}

Connection::Connection(const QString& path)
{
    int code = 0;
    m_db = open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &code);
}

} // namespace sqlite
