/*
 * Keeps the start at login as one value under the current user's Run key: present means enabled,
 * absent means disabled, whatever path it holds. The path is quoted because it may contain blanks.
 */
#include "autostart.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

namespace {

const char kRunKey[] = "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";
const char kValueName[] = "Farlink";

}  // namespace

QString autostartCommand(const QString& programPath)
{
    return QStringLiteral("\"%1\" --autostart").arg(QDir::toNativeSeparators(programPath));
}

QString setAutostart(bool enabled)
{
    QSettings run(QLatin1String(kRunKey), QSettings::NativeFormat);
    if (enabled)
        run.setValue(QLatin1String(kValueName), autostartCommand(QCoreApplication::applicationFilePath()));
    else
        run.remove(QLatin1String(kValueName));
    // QSettings may delay its writes, so status() can report a refused one only after this.
    run.sync();
    if (run.status() != QSettings::NoError)
        return QCoreApplication::translate("BridgeWindow", "写注册表失败(权限?)");
    return QString();
}

bool isAutostartEnabled()
{
    return QSettings(QLatin1String(kRunKey), QSettings::NativeFormat).contains(QLatin1String(kValueName));
}
