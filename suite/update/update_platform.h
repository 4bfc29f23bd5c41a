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

// Creates `path` (mode 0700 where modes exist) when missing; true only when it is then a real
// folder, not a link, owned by this user and private to it.
bool ensurePrivateDir(const QString& path);

// Whether something other than a real folder of this user's already sits at `path`.
bool isForeign(const QString& path);
// Appended to a shared folder's name to make a per-user one ("-<uid>"; empty where temp is per-user).
QString perUserSuffix();

// Whether this user may create and replace files in `dir`; `errorCode` gets the reason when not.
bool dirWritable(const QString& dir, unsigned long* errorCode);

qint64 currentProcessId();

// Starts the update script on its own, hidden, with the update check off for what it starts;
// `elevate` asks for administrator rights where the system has such a prompt.
ScriptLaunch launchScript(const QString& scriptPath, const QString& runLogPath, bool elevate);

}  // namespace update
