#pragma once
// Fixture files of the settings tests: bytes of a file, garbage, faulty settings files, and the
// engine's file layer with permission bits that hold for every user.
#include "sqlite_layer.h"

#include <QByteArray>
#include <QString>
#include <QtTest>

#include <memory>
#include <optional>

namespace fixtures {

// A connection of its own to a database file, for building and checking fixtures without the
// settings layer under test.
using RawDatabase = sqlite::Connection;

QByteArray fileBytes(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);
// The same bytes on every run.
QByteArray garbage(int size);

// Makes the engine's file layer, as the program uses it, keep a file's and a folder's
// permission bits for every user, root too: a database file without write permission opens
// read-only, and no journal can be made in a folder without write permission. So the
// read-only cases fail the same way whoever runs the tests. Once per test program.
void usePermissionFiles();

// The next warning of the settings layer is expected.
void expectWarning();

// Faulty settings files, each made in place of the layer's file (settingsFilePath()), its
// folder made when missing.
// The file with its defaults, made by the layer itself.
void makeDefaultFile();
// Bytes that are no database.
void makeNotADatabase();
// A database whose header is whole and whose pages after it are garbage.
void makeDamaged();
// A database with another table and no "Main Menu".
void makeOtherDatabase();
// "Main Menu" with one record of the defaults, holding every field of the program's list but
// the one named.
void makeWithoutField(const char* name);
// A second connection that holds the file in a write transaction: exclusive (no one else may
// read) or reserved (others still read); no value when it cannot take the lock.
std::unique_ptr<RawDatabase> lockFile(bool exclusive);

} // namespace fixtures

namespace QTest {
inline char* toString(const std::optional<QString>& value)
{
    return value ? QTest::toString(*value) : qstrdup("(no value)");
}
} // namespace QTest
