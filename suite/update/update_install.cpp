// The install step: the script that waits for the program to end, applies the verified payload
// and starts the program again; then the program is asked to quit.
#include "update/update_checker.h"

#include "private_dir.h"
#include "update/update_script.h"
#include "update/update_zip.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

// Logging is best effort: a file that cannot be opened is passed over, so the update never depends
// on it. The script appends to the same file, and the "app:" mark tells the two writers apart.
void appendRunLog(const QString& logPath, const QString& text)
{
    QFile file(logPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    file.write(QStringLiteral("[%1] app: %2\r\n")
                   .arg(QDateTime::currentDateTime().toString(QStringLiteral("HH:mm:ss.zzz")), text)
                   .toUtf8());
}

namespace {

// Finds the digest by the path that onDownloadFinished stored in the item. The check for an empty
// path matters: items that were not downloaded have an empty localPath too and would match it.
QString shaOf(const QList<UpdateDownloadItem>& items, const QString& localPath)
{
    for (const UpdateDownloadItem& item : items) {
        if (!localPath.isEmpty() && item.localPath == localPath)
            return item.sha256;
    }
    return {};
}

}  // namespace

// Returns true only when an archive was dropped. A payload that is no zip is copied whole by the
// script, so it has no entries to check.
bool UpdateChecker::dropUnsafeArchive()
{
    if (overwritePath.isEmpty() || !update::isZipPayload(overwritePath))
        return false;
    const QString problem = update::checkZipEntries(overwritePath);
    if (problem.isEmpty())
        return false;
    emit statusNote(tr("覆盖载荷不可用 (%1)，改用安装包").arg(problem));
    QFile::remove(overwritePath);
    // The empty path is what makes the script go straight to the installer; if there is none,
    // applyUpdate stops with a message.
    overwritePath.clear();
    return true;
}

// Writes the script, checks that it can do its work, and launches it. Every early return emits
// installFailed and leaves the program running. readyToRestart comes only after a successful
// launch, because the script waits for this process to end before it touches the installation.
void UpdateChecker::applyUpdate()
{
    // An archive is checked entry by entry before anything of it may be unpacked; one that could
    // write outside the installation is dropped and the installer takes over.
    dropUnsafeArchive();
    if (overwritePath.isEmpty() && installerPath.isEmpty()) {
        emit installFailed(tr("没有可用的更新载荷"));
        return;
    }
    const QString dir = update::downloadDir();
    const QString scriptPath = dir + QLatin1Char('/') + update::scriptFileName();
    const QString runLogPath = QDir::toNativeSeparators(dir + QStringLiteral("/update-run.log"));
    // installDir and exeName take precedence when set; otherwise the running program's own folder
    // and file name are used.
    const QString appDir = installDir.isEmpty() ? QCoreApplication::applicationDirPath() : installDir;
    const QString exe = exeName.isEmpty() ? QFileInfo(QCoreApplication::applicationFilePath()).fileName() : exeName;

    update::ScriptValues values;
    values.pid = update::currentProcessId();
    values.runLogPath = runLogPath;
    values.overwritePath = QDir::toNativeSeparators(overwritePath);
    // The lookup uses the path as stored, since the native form with backslashes would not equal
    // localPath. Lower case is needed because the shell script compares the digest as plain text
    // with sha256sum's lower-case output.
    values.overwriteSha256 = shaOf(downloads, overwritePath).toLower();
    values.appDir = QDir::toNativeSeparators(appDir);
    values.exeName = exe;
    values.downloadDir = QDir::toNativeSeparators(dir);
    values.installerPath = QDir::toNativeSeparators(installerPath);
    values.installerSha256 = shaOf(downloads, installerPath).toLower();
    const QByteArray script = update::composeScript(values);

    QFile file(scriptPath);
    // An empty script means that composeScript refused one of the values. A short write or a
    // failed flush counts as failure too, so a truncated script is not started.
    if (script.isEmpty() || !ensurePrivateDir(dir.toUtf8().toStdString()) ||
        !file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(script) != script.size() ||
        !file.flush()) {
        emit installFailed(tr("无法写更新脚本: %1").arg(scriptPath));
        return;
    }
    // Closed before the launch, so that the interpreter does not meet a file this process still
    // holds open.
    file.close();

    unsigned long writeError = 0;
    const bool writable = update::dirWritable(appDir, &writeError);
    // The overwrite payload is named first when both exist, the same preference the script has.
    const QString manualPath = QDir::toNativeSeparators(overwritePath.isEmpty() ? installerPath : overwritePath);
    const auto manualUpdate = [&](unsigned long code) {
        emit installFailed(tr("提权启动更新失败 (错误码 %1)。载荷已下载并校验通过, 可手动更新:").arg(code) +
                           QLatin1Char('\n') + manualPath);
    };
    // Without the programs it runs the script would end with nothing installed, after the program
    // has quit; the payload is left for a manual update instead.
    const QStringList missing = update::missingPrograms(update::scriptPrograms(values));
    // Asked before the launch, so that no elevation prompt appears for a script that could not
    // finish.
    if (!missing.isEmpty()) {
        appendRunLog(runLogPath, QStringLiteral("programs the script needs are missing: %1 -> manual update")
                                     .arg(missing.join(QStringLiteral(", "))));
        emit installFailed(tr("找不到更新脚本需要的程序: %1。载荷已下载并校验通过, 可手动更新:")
                               .arg(missing.join(QStringLiteral(", "))) +
                           QLatin1Char('\n') + manualPath);
        return;
    }
#ifdef Q_OS_WIN
    appendRunLog(runLogPath, writable ? QStringLiteral("install dir writable -> running updater as-is")
                                      : QStringLiteral("install dir not writable -> asking for elevation (UAC)"));
    std::fprintf(stderr, "[update] install dir %s -> %s\n", qUtf8Printable(values.appDir),
                 writable ? "writable, no elevation" : "needs elevation (runas)");
#else
    // Nothing is elevated here: a folder this user cannot write is left to a manual update.
    appendRunLog(runLogPath, writable ? QStringLiteral("install dir writable -> running updater as-is")
                                      : QStringLiteral("install dir not writable -> manual update"));
    std::fprintf(stderr, "[update] install dir %s -> %s\n", qUtf8Printable(values.appDir),
                 writable ? "writable, no elevation" : "not writable, manual update");
    if (!writable) {
        // The folder's own error code goes into the message, since no launch has been tried yet.
        manualUpdate(writeError);
        return;
    }
#endif
    // The last argument asks for elevation. Outside Windows it is false by now, because an
    // unwritable folder has already returned above.
    const update::ScriptLaunch launched = launcher(scriptPath, runLogPath, !writable);
    if (!launched.started) {
#ifdef Q_OS_WIN
        appendRunLog(runLogPath,
                     QStringLiteral("ShellExecuteExW(runas) FAILED, GetLastError=%1").arg(launched.errorCode));
#else
        appendRunLog(runLogPath, QStringLiteral("starting the update script FAILED, error=%1").arg(launched.errorCode));
#endif
        manualUpdate(launched.errorCode);
        return;
    }
    appendRunLog(runLogPath, QStringLiteral("updater launched (pid %1)").arg(launched.pid));
    // Only the text differs: the second one prepares the user for the administrator prompt.
    if (writable)
        emit readyToRestart(tr("更新已下载并校验通过。程序将退出, 由系统完成更新后自动重新启动。"));
    else
        emit readyToRestart(
            tr("更新已下载并校验通过。\n\n更新需要管理员权限：如果系统弹出\"用户账户控制\"窗口，请点\"是\"。\n"
               "程序现在退出，更新完成后会自动重新启动。"));
}
