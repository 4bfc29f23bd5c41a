// Preset folders, the preset list and reading one preset file.
#include "queue/preset_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSet>
#include <QStandardPaths>

#include <algorithm>

namespace {

// One object for the whole process, created on first use. The reference lets setPresetFolders
// assign to it, while presetFolders works on a copy.
PresetFolders& folderOverride()
{
    static PresetFolders folders;
    return folders;
}

}  // namespace

// Defaults are filled in on each call and never stored, so a later change of the working folder
// shows in the next call as long as no override is set.
PresetFolders presetFolders()
{
    PresetFolders folders = folderOverride();
    if (folders.appDir.isEmpty())
        folders.appDir = QCoreApplication::applicationDirPath();
    if (folders.workDir.isEmpty())
        folders.workDir = QDir::currentPath();
    if (folders.dataDir.isEmpty())
        folders.dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return folders;
}

void setPresetFolders(const PresetFolders& folders) { folderOverride() = folders; }

QStringList presetSearchDirs()
{
    const PresetFolders folders = presetFolders();
    QStringList dirs;
    // The order decides which preset wins a name in listPresetFiles. With the program in
    // /opt/x/bin the first two are /opt/x/bin/presets and /opt/x/presets.
    for (const QString& candidate :
         {folders.appDir + QStringLiteral("/presets"), folders.appDir + QStringLiteral("/../presets"),
          folders.workDir + QStringLiteral("/presets")}) {
        const QFileInfo info(candidate);
        // The same folder can be added twice, for instance when the working folder is the
        // program's folder. listPresetFiles drops the repeats by name.
        if (info.isDir())
            dirs << QDir::cleanPath(info.absoluteFilePath());
    }
    return dirs;
}

QString presetWriteDir()
{
    const PresetFolders folders = presetFolders();
    const QString beside = QDir::cleanPath(QDir(folders.appDir).absoluteFilePath(QStringLiteral("presets")));
    // mkpath() also succeeds when the folder already exists, so repeated calls keep returning the
    // same place.
    if (QDir().mkpath(beside))
        return beside;
    const QString data = QDir::cleanPath(folders.dataDir + QStringLiteral("/presets"));
    QDir().mkpath(data);
    return data;
}

QList<QPair<QString, QString>> listPresetFiles()
{
    QList<QPair<QString, QString>> presets;
    QSet<QString> taken;
    for (const QString& dir : presetSearchDirs()) {
        // Sorted by name within one folder only; the whole list follows the order of the search
        // folders.
        const QFileInfoList files = QDir(dir).entryInfoList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
        for (const QFileInfo& file : files) {
            // Only the last suffix is removed: "warm.v2.json" is listed as "warm.v2".
            const QString name = file.completeBaseName();
            if (taken.contains(name))
                continue;
            taken.insert(name);
            presets.append({name, file.absoluteFilePath()});
        }
    }
    return presets;
}

// Checks run from cheap to costly: file type, size, opening, reading, parsing. Each failure
// returns with its own status, and `object` is filled only for Ok.
PresetFileRead readPresetFile(const QString& path)
{
    PresetFileRead read;
    const QFileInfo info(path);
    if (!info.isFile()) {
        read.status = PresetFileRead::Status::CannotOpen;
        return read;
    }
    // A file of exactly 4194304 bytes is still read; one byte more is refused here without opening
    // it.
    if (info.size() > kMaxPresetFileBytes) {
        read.status = PresetFileRead::Status::TooLarge;
        read.size = info.size();
        return read;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        read.status = PresetFileRead::Status::CannotOpen;
        return read;
    }
    // The file may have grown since it was looked at: never more than the limit and one byte.
    const QByteArray bytes = file.read(kMaxPresetFileBytes + 1);
    file.close();
    // The extra byte asked for above is what tells a file at the limit from one that has grown
    // past it.
    if (bytes.size() > kMaxPresetFileBytes) {
        read.status = PresetFileRead::Status::TooLarge;
        // info still holds the size from the first look, which passed the limit check, so the
        // count of bytes read is the larger one here.
        read.size = std::max<qint64>(info.size(), bytes.size());
        return read;
    }
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        read.status = PresetFileRead::Status::NotJson;
        read.parseError = error.errorString();
    } else if (!doc.isObject()) {
        // Valid JSON with another top level, such as the array [1, 2], ends here and leaves
        // parseError empty.
        read.status = PresetFileRead::Status::NotObject;
    } else {
        read.status = PresetFileRead::Status::Ok;
        read.object = doc.object();
    }
    return read;
}

QString presetTooLargeReason(qint64 size)
{
    // One decimal place: 6291456 bytes give "6.0", and the limit shows as "4.0".
    const auto mib = [](qint64 bytes) { return QString::number(double(bytes) / (1024.0 * 1024.0), 'f', 1); };
    return QCoreApplication::translate("MainWindow", "文件过大 (%1 MiB, 上限 %2 MiB)")
        .arg(mib(size), mib(kMaxPresetFileBytes));
}

QString presetNameProblem(const QString& trimmedName)
{
    // A name is only ever a file name inside the write folder, never a path out of it.
    if (trimmedName.contains(QLatin1Char('/')) || trimmedName.contains(QLatin1Char('\\')))
        return QCoreApplication::translate("MainWindow", "名称不能包含 / 或 \\");
    // These two hold no separator and so pass the test above, yet they name folders. Dots
    // elsewhere, as in "a..b", are accepted.
    if (trimmedName == QLatin1String(".") || trimmedName == QLatin1String(".."))
        return QCoreApplication::translate("MainWindow", "名称不能是 . 或 ..");
    return QString();
}
