// Where presets live, the list the dialogs show, and reading one preset file.
#pragma once

#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The folders the store starts from. By default the program's folder, the working folder and
// the user's application-data folder; tests point them elsewhere.
struct PresetFolders {
    QString appDir;
    QString workDir;
    QString dataDir;
};
PresetFolders presetFolders();
// Replaces the folders (an empty member: its default again).
void setPresetFolders(const PresetFolders& folders);

// Existing folders of "<app>/presets", "<app>/../presets", "<working>/presets", in that order,
// absolute and cleaned.
QStringList presetSearchDirs();
// "<app>/presets", created when missing; when that cannot be made, "<data>/presets".
QString presetWriteDir();
// (name, absolute path) of every "*.json" of the search folders; the first folder wins a name.
QList<QPair<QString, QString>> listPresetFiles();

// The largest preset file that is read: real presets are a few KiB, and a file of hundreds of
// megabytes would be held whole, several times over, while it is parsed.
inline constexpr qint64 kMaxPresetFileBytes = 4 * 1024 * 1024;

// A preset file read as a JSON object.
struct PresetFileRead {
    enum class Status { Ok, CannotOpen, TooLarge, NotJson, NotObject };
    Status status = Status::CannotOpen;
    QJsonObject object;
    QString parseError;  // the parser's text, for NotJson
    qint64 size = 0;     // the file's size, for TooLarge
};
// Refuses anything but a regular file (a named pipe would block) and files over
// kMaxPresetFileBytes, before reading them.
PresetFileRead readPresetFile(const QString& path);
// Why a TooLarge file was refused, for a box or a log line.
QString presetTooLargeReason(qint64 size);

// Why a name typed for a new preset cannot be a file name in the write folder; empty when it can.
QString presetNameProblem(const QString& trimmedName);
