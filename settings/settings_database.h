#pragma once
// The settings database: the SQLite file "PX61 menuS.mdb" holding the table "Main Menu", of
// which only the first record (lowest rowid) is used. Every access opens the file, reads or
// writes, and closes it again; a write is on disk when the call returns. A file that has no
// table yet (missing, empty, or left unfilled by a start that ended early) gets the table and
// one record of the fields' default values first, in one transaction; the folder is made when
// missing. User-interface thread only.
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <variant>
#include <vector>

inline constexpr char kSettingsFileName[] = "PX61 menuS.mdb";
inline constexpr char kSettingsTableName[] = "Main Menu";

// One field of "Main Menu": its name and what a new file holds in it (a number or a text).
struct SettingsField {
    const char* name;
    std::variant<double, const char*> defaultValue;
};

// The fields of "Main Menu" in column order: a field's index is its position. Names and
// positions in queries come from this list only.
std::span<const SettingsField> settingsFields();

// The fields the pages address, by their position in "Main Menu"; the list above names them.
enum class Setting : int16_t {
    ZeroGas = 32,        // "Zero Gas"
    SpanGas = 33,        // "Span Gas"
    CalTime = 34,        // "Cal cal time"
    AutoReturnTime = 40, // "Display Auto return time"
};
constexpr int16_t positionOf(Setting setting) { return int16_t(setting); }

// The folder of the file: the one set by setSettingsFolder, else the build setting
// SIMPANEL_SETTINGS_FOLDER, else the user's data folder + "/Simpanel".
QString settingsFolder();
// Points the layer at another folder (tests, tools); an empty text goes back to the default.
void setSettingsFolder(const QString& folder);
QString settingsFilePath();

// The value of the field at a position of the first record as text: a number as FormatDouble
// writes it (1 is "1", 4.5 is "4.5"), a text as it is, an empty field as an empty text. No
// value when the position is not in the list or the access fails; then *error (when given)
// holds a short reason for the user, in the words a failed write gives, and one line goes to
// standard error. A read that fails changes nothing in the file.
std::optional<QString> readSetting(int position, QString* error = nullptr);
// Several fields in one access, in the order asked; each is read as by readSetting. When any
// has no value, *error holds the reasons (one for the whole access, or one per kind of fault
// of the fields); else it is emptied.
std::vector<std::optional<QString>> readSettings(std::span<const Setting> settings, QString* error = nullptr);
std::vector<std::optional<QString>> readSettings(std::initializer_list<Setting> settings, QString* error = nullptr);

// The names of the fields at the positions, as the reasons and messages give them: each in
// double quotes, the last two joined by "and" ("\"Zero Gas\" and \"Span Gas\""). A position
// not in the list gives no name.
QString quotedFieldNames(std::span<const int> positions);

// Stores the number in the field at the position of the first record, in one transaction.
// On failure nothing stored changes, the result is false and *error (when given) holds a
// short reason for the user; one line goes to standard error.
bool writeSetting(int position, double value, QString* error = nullptr);
