/*
 * Tests folder access with the system's own permission check and runs the update script through
 * /bin/sh as a detached process, which outlives the program it waits for.
 */
#include "update/update_platform.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <cerrno>
#include <unistd.h>

namespace update {

QString scriptFileName() { return QStringLiteral("qarn-update.sh"); }

bool dirWritable(const QString& dir, unsigned long* errorCode)
{
    // Creating or replacing an entry in a folder needs search permission as well as write
    // permission.
    if (::access(QFile::encodeName(dir).constData(), W_OK | X_OK) == 0)
        return true;
    if (errorCode)
        *errorCode = static_cast<unsigned long>(errno);
    return false;
}

qint64 currentProcessId() { return static_cast<qint64>(::getpid()); }

ScriptLaunch launchScript(const QString& scriptPath, const QString& runLogPath, bool /*elevate*/)
{
    // Nothing is elevated here: the caller only starts the script for a folder it may write.
    QProcess process;
    process.setProgram(QStringLiteral("/bin/sh"));
    process.setArguments({scriptPath});
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(runLogPath, QIODevice::Append);
    process.setStandardErrorFile(runLogPath, QIODevice::Append);
    // Starts from the inherited environment, so PATH and the display settings reach the script and
    // the program it restarts.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QARN_NO_UPDATE_CHECK"), QStringLiteral("1"));
    process.setProcessEnvironment(env);
    ScriptLaunch result;
    result.started = process.startDetached(&result.pid);
    // A failed start must not report 0; ENOENT stands in when errno holds nothing.
    if (!result.started)
        result.errorCode = static_cast<unsigned long>(errno ? errno : ENOENT);
    return result;
}

}  // namespace update
