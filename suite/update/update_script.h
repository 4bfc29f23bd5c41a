// The install script's text: a Windows command script, or a POSIX shell script with the same steps.
// Every value is quoted for the script's own language; nothing is ever evaluated.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace update {

struct ScriptValues {
    qint64 pid = 0;  // the running program, waited for
    QString runLogPath;
    QString overwritePath;  // empty: no overwrite block
    QString overwriteSha256;
    QString appDir;
    QString exeName;
    QString downloadDir;
    QString installerPath;  // empty: no installer line
    QString installerSha256;
};

// Whether the overwrite payload is unpacked (a ZIP archive) rather than copied.
bool isZipPayload(const QString& path);

// Text for a value inside a double-quoted argument of a command script: native separators, '%' doubled.
QString cmdQuoted(const QString& value);
// The same value inside a single-quoted PowerShell string that sits in such an argument (every
// single quote, the typographic U+2018 to U+201B included, doubled).
QString cmdPowerShellQuoted(const QString& value);
// A single-quoted shell word.
QString shQuoted(const QString& value);

// UTF-8 without a byte-order mark, every line ending with CR LF, switching the console to UTF-8
// before any path is read. Empty when a value cannot be put
// into a command script safely (a double quote, a line break or another control character).
QByteArray composeCmdScript(const ScriptValues& values);
// UTF-8, every line ending with LF.
QByteArray composeShScript(const ScriptValues& values);
// The one this platform runs.
QByteArray composeScript(const ScriptValues& values);

// The programs each script starts besides its interpreter's own commands; checked before the
// program is asked to quit, since a script that cannot run them leaves no program behind.
QStringList cmdScriptPrograms(const ScriptValues& values);
QStringList shScriptPrograms(const ScriptValues& values);
// The ones of this platform's script.
QStringList scriptPrograms(const ScriptValues& values);
// Those of `programs` that `find` does not find (by default: on the search path).
QStringList missingPrograms(const QStringList& programs, const std::function<QString(const QString&)>& find = {});

}  // namespace update
