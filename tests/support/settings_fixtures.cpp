/*
 * Builds the settings files the tests need in place of the layer's file, using raw bytes or a
 * separate connection, and installs an engine file layer that enforces permission bits itself.
 */
#include "settings_fixtures.h"

#include "settings_database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace fixtures {

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // QVERIFY and QCOMPARE return from this function on failure, which marks the current test as
    // failed.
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

namespace {

sqlite3_vfs* g_systemFiles = nullptr;
sqlite3_vfs g_permissionFiles;

bool permits(const QFileInfo& info, QFile::Permission permission) { return info.permissions().testFlag(permission); }

int openAsPermitted(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags)
{
    // Only named read-write opens are checked; every other open goes straight to the system layer.
    if (name && (flags & SQLITE_OPEN_READWRITE)) {
        const QFileInfo info(QFile::decodeName(name));
        if ((flags & SQLITE_OPEN_MAIN_JOURNAL) && !info.exists()
            && !permits(QFileInfo(info.absolutePath()), QFile::WriteOwner))
            return SQLITE_READONLY_DIRECTORY;
        // Downgrading to read-only instead of refusing the open lets the file still be read while
        // any write to it fails.
        if ((flags & SQLITE_OPEN_MAIN_DB) && info.exists() && !permits(info, QFile::WriteOwner))
            flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    return g_systemFiles->xOpen(g_systemFiles, name, file, flags, outFlags);
}

} // namespace

void usePermissionFiles()
{
    g_systemFiles = sqlite3_vfs_find(nullptr);
    QVERIFY(g_systemFiles);
    // The copy keeps every other method of the system layer, and only the name and xOpen differ.
    // The second argument of the registration makes this layer the default for later opens.
    g_permissionFiles = *g_systemFiles;
    g_permissionFiles.zName = "permission-files";
    g_permissionFiles.pNext = nullptr;
    g_permissionFiles.xOpen = openAsPermitted;
    QCOMPARE(sqlite3_vfs_register(&g_permissionFiles, 1), SQLITE_OK);
}

void expectWarning() { QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Settings database ")); }

namespace {
bool makeFolder() { return QDir().mkpath(settingsFolder()); }
} // namespace

// The read makes the file with its defaults when it is missing, and the expected "1" confirms the
// default was stored.
void makeDefaultFile() { QCOMPARE(readSetting(positionOf(Setting::ZeroGas)), QString("1")); }

void makeNotADatabase()
{
    QVERIFY(makeFolder());
    writeFile(settingsFilePath(), garbage(4096));
}

void makeDamaged()
{
    makeDefaultFile();
    // The first 100 bytes of a SQLite file are its header, so the header stays whole while
    // everything after it becomes garbage.
    writeFile(settingsFilePath(), fileBytes(settingsFilePath()).left(100) + garbage(8192));
}

void makeOtherDatabase()
{
    QVERIFY(makeFolder());
    QVERIFY(RawDatabase(settingsFilePath())
                .exec("CREATE TABLE \"Main\" (\"Zero Gas\" REAL); INSERT INTO \"Main\" VALUES (1)"));
}

void makeWithoutField(const char* name)
{
    makeDefaultFile();
    const QByteArray drop = QByteArray("ALTER TABLE \"Main Menu\" DROP COLUMN \"") + name + '"';
    QVERIFY(RawDatabase(settingsFilePath()).exec(drop.constData()));
}

std::unique_ptr<RawDatabase> lockFile(bool exclusive)
{
    auto locker = std::make_unique<RawDatabase>(settingsFilePath());
    if (!locker->exec(exclusive ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE"))
        return nullptr;
    // The transaction stays open for as long as the returned connection lives; destroying the
    // connection releases the lock.
    return locker;
}

} // namespace fixtures
