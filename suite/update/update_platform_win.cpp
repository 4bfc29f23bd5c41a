/*
 * Probes a folder by creating a file in it and starts the update script through a hidden cmd.exe,
 * elevated on request. Failures come back as the system's error code.
 */
#include "update/update_platform.h"

#include <QDir>
#include <QUuid>

#include <windows.h>
#include <shellapi.h>

namespace update {

QString scriptFileName() { return QStringLiteral("qarn-update.cmd"); }

bool dirWritable(const QString& dir, unsigned long* errorCode)
{
    // Creating a file is the only test that tells the truth about ACLs and virtualised folders.
    const QString probe =
        QDir(dir).filePath(QStringLiteral(".qarn-write-test-") + QUuid::createUuid().toString(QUuid::Id128));
    const std::wstring native = QDir::toNativeSeparators(probe).toStdWString();
    // CREATE_NEW fails rather than open an existing file, and the delete-on-close flag removes the
    // probe with its handle, so nothing is left behind.
    HANDLE handle = ::CreateFileW(native.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        if (errorCode)
            *errorCode = ::GetLastError();
        return false;
    }
    ::CloseHandle(handle);
    return true;
}

qint64 currentProcessId() { return static_cast<qint64>(::GetCurrentProcessId()); }

ScriptLaunch launchScript(const QString& scriptPath, const QString& /*runLogPath*/, bool elevate)
{
    // The quotes keep a path with spaces in one piece: /c "C:\My Files\qarn-update.cmd".
    const std::wstring parameters =
        (QStringLiteral("/c \"") + QDir::toNativeSeparators(scriptPath) + QLatin1Char('"')).toStdWString();
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof(info);
    // Asks for the process handle, which is needed for the pid and has to be closed here.
    info.fMask = SEE_MASK_NOCLOSEPROCESS;
    info.lpVerb = elevate ? L"runas" : nullptr;
    info.lpFile = L"cmd.exe";
    info.lpParameters = parameters.c_str();
    info.nShow = SW_HIDE;
    ScriptLaunch result;
    if (!::ShellExecuteExW(&info)) {
        result.errorCode = ::GetLastError();
        return result;
    }
    result.started = true;
    // The shell can succeed without handing back a process; pid then stays 0 while started is
    // true.
    if (info.hProcess) {
        result.pid = static_cast<qint64>(::GetProcessId(info.hProcess));
        ::CloseHandle(info.hProcess);
    }
    return result;
}

}  // namespace update
