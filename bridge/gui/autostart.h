// Farlink's start with the user's session. On Windows a value in the per-user "Run" key; elsewhere a
// freedesktop autostart entry, "qarn-bridge.desktop" in the user's autostart folder.
#pragma once

#include <QString>
#include <QStringList>

// Writes (true) or removes (false) the entry for this program; returns an error text, empty on success.
QString setAutostart(bool enabled);
bool isAutostartEnabled();

// The command the entry starts: the program's path in double quotes, a space, "--autostart".
QString autostartCommand(const QString& programPath);

#ifndef _WIN32
// The autostart folder: $XDG_CONFIG_HOME/autostart when that is an absolute path, else ~/.config/autostart.
QString autostartFolder();
QString autostartEntryPath();
// The entry's Exec value for `arguments` (program first), quoted and escaped as desktop entries require.
QString desktopExecValue(const QStringList& arguments);
// The whole entry file for the given program path.
QByteArray desktopEntryText(const QString& programPath);
// Writes or removes the entry at `path` for `programPath`. Only an entry that carries our mark is
// replaced or removed; someone else's file of the same name is left alone and reported.
QString writeAutostartEntry(const QString& path, bool enabled, const QString& programPath);
bool autostartEntryIsOurs(const QString& path);
#endif
