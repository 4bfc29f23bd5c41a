// What the install step needs from the operating system, one file per platform.
#pragma once

#include <QString>

namespace update {

struct ScriptLaunch {
    bool started = false;
    unsigned long errorCode = 0;  // the system's error code when not started
    qint64 pid = 0;               // of the started script
};

// The script file's name in the update folder: a command script on Windows, a shell script elsewhere.
QString scriptFileName();

// Whether this user may create and replace files in `dir`; `errorCode` gets the reason when not.
bool dirWritable(const QString& dir, unsigned long* errorCode);

qint64 currentProcessId();

// Starts the update script on its own, hidden, with the update check off for what it starts;
// `elevate` asks for administrator rights where the system has such a prompt.
ScriptLaunch launchScript(const QString& scriptPath, const QString& runLogPath, bool elevate);

}  // namespace update
