#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace ui {
class Prompter;
}

namespace shell {

struct Globals;

// The nine values of the settings file dervo.dbc, in the order of the file.
struct SettingsValues {
    QString server;        // 1 → `namesql`: server, server\instance or server,port
    QString login;         // 2 → `logsql`
    QString password;      // 3 → `passsql`; sealed in the file, in the clear only here
    QString database;      // 4 → `bazsql`; for the embedded database its file
    QString noPrompt;      // 5: ".T." connects without the connection form
    QString secondFlag;    // 6: kept as it was read; nothing uses it
    QString fileStorage;   // 7 → `filestream`: "1" keeps files in the server's file tables
    QString databaseKind;  // 8: "sqlite", "mssql:<ODBC driver>", "pgsql:<ODBC driver>"
    QString trusted;       // 9 → `tkyes`
    // The stored password was sealed on another workstation (or is damaged): it reads as
    // empty, and the connection form has to be used to give it again.
    bool passwordLost = false;

    // `neppi`: connect without asking. Never with a lost password, which could only fail.
    bool neppi() const;
    int filestream() const;
    bool operator==(const SettingsValues&) const = default;
};

// The embedded database in the program folder, connected to without asking: the values the
// first start of a new program folder writes, so that it opens at once.
SettingsValues embeddedDefaults();

// The file's line: the values between the markers "vedd1".."vedd8", framed by one character
// at each end, UTF-8, scrambled and written as base64 (the old 200-character limit no
// longer holds: the sealed password alone takes about 60). Nothing when the values could not
// be read back from the line as they are (a value holding a marker's text), or when the
// password could not be sealed.
std::optional<QByteArray> encodeSettingsLine(const SettingsValues& values, const QByteArray& key);
// Nothing when the line does not decode or lacks a marker.
std::optional<SettingsValues> decodeSettingsLine(const QByteArray& line, const QByteArray& key);

// The scrambling as such, for the text between and around the values.
QByteArray scrambleText(const QString& text);
std::optional<QString> unscrambleLine(const QByteArray& line);

QString settingsFilePath(const QString& folder);

// Writes dervo.dbc of the folder in one step (a failed write leaves the old file), owner-only;
// a dervo.dbc that is a link (to an administrator's file elsewhere) is not written through
// but refused. The reason when it could not, an empty text when it did.
[[nodiscard]] QString writeSettingsFile(const QString& folder, const SettingsValues& values, const QByteArray& key);

// Reads dervo.dbc of the folder without telling anybody; `problem` receives the reason when
// there are no values. For forms that only show what is stored.
std::optional<SettingsValues> readSettingsFile(const QString& folder, const QByteArray& key, QString* problem = nullptr);

// The start-up's reading of the settings file of the program folder: when dervo.dbc is
// missing, README.txt is copied under its name first. A copy of README.txt (of the folder,
// or as the program ships it) holds no stored values and gives none without a word, so the
// connection form opens; a README.txt that carries a settings line gives its values. Any
// other file that cannot be read or decoded is reported and gives no values; a missing file
// without README.txt gives none either. The values read are handed over to the globals
// (takeOverSettings).
std::optional<SettingsValues> readStartUpSettings(Globals& g, ui::Prompter& prompter, const QByteArray& key);

// `tkyes` takes value 9 in every case. Only when the values say to connect without asking
// do `namesql`, `logsql`, `passsql`, `bazsql` and `filestream` take values 1 to 4 and 7,
// `kompsql` the server part before its first backslash and `dazap` 1.
void takeOverSettings(Globals& g, const SettingsValues& values);

}  // namespace shell
