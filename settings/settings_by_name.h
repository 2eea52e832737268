#pragma once
// Inside the settings layer: reads by field name, the step the typed reads go through, and the
// way its own test addresses fields. The program addresses them by Setting or position
// (settings_database.h).
#include "settings_database.h"

#include <QStringList>

// A field of the first record by its name in the program's list (matched exactly), read as
// readSetting(int) reads it; a name not in the list gives no value and one line on standard
// error, and no name goes into a query.
std::optional<QString> readSetting(const QString& fieldName, QString* error = nullptr);
// Several fields in one access, in the order asked.
std::vector<std::optional<QString>> readSettings(const QStringList& fieldNames, QString* error = nullptr);
