#include "autostart.h"

#include "rx_rules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Marks the entries that Farlink wrote, so that it never replaces or deletes a file it did not write.
const char kOwnerKey[] = "X-QARN-Owner=Farlink";

QString failedText() { return QCoreApplication::translate("BridgeWindow", "写自启动项失败(权限?)"); }

// Another program's entry of the same name: a refusal of ours, not a failure of the file system.
QString foreignEntryText(const QString& path)
{
    return QCoreApplication::translate("BridgeWindow", "已有别的程序的同名自启动项 %1, 没有改动它")
        .arg(ltrIsolated(QDir::toNativeSeparators(path)));
}

// One argument of an Exec line: always quoted, with the four characters that quoting reserves
// escaped by a backslash, and "%" doubled so that it is not read as a field code.
QString quoteExecArgument(const QString& argument)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        if (c == QLatin1Char('%'))
            out += QLatin1Char('%');
        out += c;
    }
    return out + QLatin1Char('"');
}

// The escapes of a desktop entry's string value, applied over the whole Exec value.
QString escapeStringValue(const QString& value)
{
    QString out;
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        default: out += c;
        }
    }
    return out;
}

}  // namespace

QString autostartCommand(const QString& programPath)
{
    return QStringLiteral("\"%1\" --autostart").arg(QDir::toNativeSeparators(programPath));
}

QString autostartFolder()
{
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    const QString base =
        !config.isEmpty() && QDir::isAbsolutePath(config) ? config : QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/autostart");
}

QString autostartEntryPath() { return autostartFolder() + QStringLiteral("/qarn-bridge.desktop"); }

QString desktopExecValue(const QStringList& arguments)
{
    QStringList quoted;
    for (const QString& argument : arguments)
        quoted << (argument == QLatin1String("--autostart") ? argument : quoteExecArgument(argument));
    return escapeStringValue(quoted.join(QLatin1Char(' ')));
}

QByteArray desktopEntryText(const QString& programPath)
{
    QString text = QStringLiteral("[Desktop Entry]\nType=Application\nName=Farlink\n");
    text +=
        QStringLiteral("Exec=") + desktopExecValue({programPath, QStringLiteral("--autostart")}) + QLatin1Char('\n');
    text += QStringLiteral("Terminal=false\nX-GNOME-Autostart-enabled=true\n");
    text += QLatin1String(kOwnerKey) + QLatin1Char('\n');
    return text.toUtf8();
}

bool autostartEntryIsOurs(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // An entry is a small text file; a huge one is certainly not ours.
    const QByteArray content = file.read(64 * 1024);
    for (const QByteArray& line : content.split('\n')) {
        if (line.trimmed() == kOwnerKey)
            return true;
    }
    return false;
}

QString writeAutostartEntry(const QString& path, bool enabled, const QString& programPath)
{
    const QFileInfo info(path);
    const bool exists = info.exists() || info.isSymLink();
    if (exists && !autostartEntryIsOurs(path))
        return foreignEntryText(path);
    if (!enabled) {
        if (exists && !QFile::remove(path))
            return failedText();
        return QString();
    }
    if (!QDir().mkpath(info.absolutePath()))
        return failedText();
    // Written beside the entry and renamed over it: a session that starts meanwhile sees the old
    // entry or the new one, never half of one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failedText();
    file.write(desktopEntryText(programPath));
    if (!file.commit())
        return failedText();
    return QString();
}

QString setAutostart(bool enabled)
{
    return writeAutostartEntry(autostartEntryPath(), enabled, QCoreApplication::applicationFilePath());
}

bool isAutostartEnabled() { return autostartEntryIsOurs(autostartEntryPath()); }
