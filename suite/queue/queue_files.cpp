/*
 * Recognises input files by extension, scans folders for them and works out where each conversion
 * of a batch is written. Paths are compared through keys rather than as typed, so different
 * spellings of one file meet. For a batch, inputFileKeys gives the set of names that must not be
 * overwritten, batchOutputPath proposes a path for each entry, and reserveBatchOutput settles the
 * final one. The caller owns the set of used keys and has to pass the same one for the whole
 * batch.
 */
#include "queue/queue_files.h"

#include "engine/output_naming.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>
#include <array>

namespace {

// Entries need the leading dot and lower case, because hasListedExtension lowers only the path's
// extension before comparing.
const std::array<const char*, 15> kAudioExtensions = {".wav", ".flac", ".aiff", ".aif", ".m4a", ".mp4", ".caf", ".ape",
                                                      ".wv",  ".tta",  ".dsf",  ".dff", ".dst", ".wsd", ".iso"};

// Independent of the table above: ".m4a" is in both, ".wav" only there and ".mp3" only here.
const std::array<const char*, 14> kExternalDecoderExtensions = {
    ".m4a", ".m4b", ".mp4", ".caf", ".alac", ".ape", ".mac", ".mp3", ".aac", ".dts", ".ogg", ".opus", ".wma", ".mka"};

template <size_t N>
bool hasListedExtension(const QString& path, const std::array<const char*, N>& table)
{
    // Separators need no check: for "v1.2/song" the text after the dot is "2/song", which matches
    // no entry.
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    const QString ext = path.mid(dot).toLower();
    for (const char* entry : table)
        if (ext == QLatin1String(entry))
            return true;
    return false;
}

// Accepts both kinds of slash on every platform; -1 when there is none.
qsizetype lastSeparator(const QString& text)
{
    return std::max(text.lastIndexOf(QLatin1Char('/')), text.lastIndexOf(QLatin1Char('\\')));
}

// A dot counts only after the last separator. In "C:/v1.2/song" the dot is at 5 and the separator
// at 7, so there is no extension and the result is -1.
qsizetype extensionStart(const QString& text)
{
    const qsizetype dot = text.lastIndexOf(QLatin1Char('.'));
    return dot > lastSeparator(text) ? dot : -1;
}

}  // namespace

bool isAudioFile(const QString& path) { return hasListedExtension(path, kAudioExtensions); }

bool needsExternalDecoder(const QString& path) { return hasListedExtension(path, kExternalDecoderExtensions); }

QStringList scanAudioFiles(const QString& folder)
{
    QStringList found;
    // Subfolders are included and symbolic links left out. The order is that of the iterator;
    // nothing is sorted here.
    QDirIterator it(folder, QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        if (isAudioFile(info.fileName()))
            found.append(info.absoluteFilePath());
    }
    return found;
}

QString outputTextExtension(const QString& text)
{
    const qsizetype dot = extensionStart(text);
    return dot < 0 ? QString() : text.mid(dot);
}

QString outputTextWithoutExtension(const QString& text)
{
    const qsizetype dot = extensionStart(text);
    return dot < 0 ? text : text.left(dot);
}

// Takes only folder and extension from the output text, and the name from the entry:
// "D:/out/x.dff" with "/m/a.b.flac" gives "D:/out/a.b.dff".
QString batchOutputPath(const QString& outputText, const QString& entry)
{
    // Without a separator this is left(0), an empty folder, and the result is a bare file name.
    const QString folder = outputText.left(lastSeparator(outputText) + 1);
    QString ext = outputTextExtension(outputText);
    if (ext.isEmpty())
        ext = QStringLiteral(".dsf");
    return folder + QFileInfo(entry).completeBaseName() + ext;
}

// Compares entries as they are spelt, apart from case on Windows. Unlike outputPathKey it does not
// make the path absolute.
QString inputPathKey(const QString& entry)
{
#ifdef _WIN32
    return entry.toCaseFolded();
#else
    return entry;
#endif
}

QString outputPathKey(const QString& path)
{
    // Works on the text alone, so it also serves files that do not exist yet: "/out/a/../b.dsf"
    // and "/out/b.dsf" share a key. Links are not resolved, which is why callers add the canonical
    // path themselves.
    QString key = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
#ifdef _WIN32
    key = key.toCaseFolded();
#endif
    return key;
}

QString numberedOutputPath(const QString& path, int n)
{
    return QString::fromStdString(numberedOutputName(path.toStdString(), n));
}

QSet<QString> inputFileKeys(const QStringList& entries)
{
    QSet<QString> keys;
    for (const QString& entry : entries) {
        keys.insert(outputPathKey(entry));
        // An entry that is a link gets a second key for the file it leads to. The canonical path
        // is empty for a missing file, which then has only its spelt key.
        const QString target = QFileInfo(entry).canonicalFilePath();
        if (!target.isEmpty())
            keys.insert(outputPathKey(target));
    }
    return keys;
}

bool namesInputFile(const QString& path, const QSet<QString>& inputKeys)
{
    if (inputKeys.isEmpty())
        return false;
    if (inputKeys.contains(outputPathKey(path)))
        return true;
    // The output path may itself be a link, or lie below one, that leads to an input; writing to
    // it would overwrite that input.
    const QString target = QFileInfo(path).canonicalFilePath();
    return !target.isEmpty() && inputKeys.contains(outputPathKey(target));
}

QString reserveBatchOutput(const QString& path, QSet<QString>& used, const QSet<QString>& inputKeys,
                           const std::function<bool(const QString&)>& existsOnDisk)
{
    const auto takenByBatch = [&](const std::string& candidate) {
        const QString text = QString::fromStdString(candidate);
        return used.contains(outputPathKey(text)) || namesInputFile(text, inputKeys);
    };
    // An empty existsOnDisk function means that no candidate counts as present on disk.
    const auto onDisk = [&](const std::string& candidate) {
        return existsOnDisk && existsOnDisk(QString::fromStdString(candidate));
    };
    const QString chosen = QString::fromStdString(pickBatchOutputName(path.toStdString(), takenByBatch, onDisk));
    // Recorded before returning, so that the next call with the same set sees this name as taken.
    // It must be the same kind of key that takenByBatch looks up.
    used.insert(outputPathKey(chosen));
    return chosen;
}

bool fileExistsOnDisk(const QString& path)
{
    // A dangling link is a name in use as well.
    return QFileInfo(path).exists() || QFileInfo(path).isSymLink();
}

bool isSameFile(const QString& a, const QString& b)
{
    const QFileInfo fa(a);
    const QFileInfo fb(b);
    // Canonical paths are used only when both files exist. They are empty for missing files, so
    // two different missing files would otherwise compare equal.
    if (fa.exists() && fb.exists()) {
        const QString ca = fa.canonicalFilePath();
        const QString cb = fb.canonicalFilePath();
#ifdef _WIN32
        return ca.compare(cb, Qt::CaseInsensitive) == 0;
#else
        return ca == cb;
#endif
    }
    return outputPathKey(a) == outputPathKey(b);
}
