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

// A preset file read as a JSON object.
struct PresetFileRead {
    enum class Status { Ok, CannotOpen, NotJson, NotObject };
    Status status = Status::CannotOpen;
    QJsonObject object;
    QString parseError;  // the parser's text, for NotJson
};
PresetFileRead readPresetFile(const QString& path);

// Why a name typed for a new preset cannot be a file name in the write folder; empty when it can.
QString presetNameProblem(const QString& trimmedName);
