// Which files the queue takes, and where a batch's outputs go: pure helpers of the input queue and
// the queue runner.
#pragma once

#include <functional>

#include <QSet>
#include <QString>
#include <QStringList>

// The text after the last '.' of the whole path, lower-cased, against the queue's 15 audio
// extensions; false without a '.'.
bool isAudioFile(const QString& path);
// The same test against the containers that only the user's external decoder library reads.
bool needsExternalDecoder(const QString& path);
// Every audio file below `folder` (subfolders included, no symbolic links, no hidden files), as
// absolute paths in the order the directory walk gives them.
QStringList scanAudioFiles(const QString& folder);

// The extension of an output text: from the last '.' of its last path component on ('.'
// included, case kept); empty when that component has no '.'. A '.' in a folder name is no
// extension.
QString outputTextExtension(const QString& text);
// The text without that extension.
QString outputTextWithoutExtension(const QString& text);
// The output of `entry` when one output text serves a whole batch: the text's folder part, the
// entry's complete base name, and the text's extension or ".dsf".
QString batchOutputPath(const QString& outputText, const QString& entry);

// The key under which two queue entries (absolute paths, or disc URLs) are one entry: the entry,
// case-folded only where the platform's file names ignore case.
QString inputPathKey(const QString& entry);
// The key under which two output paths name the same file (case-folded where the platform's file
// names ignore case).
QString outputPathKey(const QString& path);
// `path` with " (n)" put before its extension.
QString numberedOutputPath(const QString& path, int n);
// The keys of a batch's input files: each entry's own path and, where the file exists, the path its
// links lead to. No job's output may name one of them.
QSet<QString> inputFileKeys(const QStringList& entries);
// Whether `path` (or the file its links lead to) is one of the inputs behind `inputKeys`.
bool namesInputFile(const QString& path, const QSet<QString>& inputKeys);
// `path` when its key is not in `used` and it names none of the inputs, else the first " (2)",
// " (3)" ... variant that does neither and that `existsOnDisk` does not find; the key of the result
// is added to `used`.
QString reserveBatchOutput(const QString& path, QSet<QString>& used, const QSet<QString>& inputKeys = {},
                           const std::function<bool(const QString&)>& existsOnDisk = {});
// Whether something (a file, a folder, a link, even a dangling one) has this name.
bool fileExistsOnDisk(const QString& path);
// Whether two paths name the same file (symbolic links resolved where the files exist).
bool isSameFile(const QString& a, const QString& b);
