/*
 * Finds the engine and player programs, stores the keep-log preference and settles where the
 * engine log goes. A program is looked for through its environment variable, then beside the
 * application, then on the search path. engineLogPath picks a one-shot or a persistent folder and
 * publishes the path in QARN_ENGINE_LOG, so later calls in the process return that same path
 * whatever base name they pass. A one-shot folder lasts only as long as the caller's holder keeps
 * its QTemporaryDir.
 */
#include "engine/program_lookup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "private_dir.h"

namespace {

QString existingFromEnv(const char* name)
{
    const QByteArray raw = qgetenv(name);
    if (raw.isEmpty())
        return {};
    const QFileInfo info(QString::fromLocal8Bit(raw));
    // A variable that names a folder or a missing file counts as unset, and the search goes on.
    return info.isFile() ? info.absoluteFilePath() : QString();
}

QString findProgram(const char* envName, const QString& baseName)
{
    QString found = existingFromEnv(envName);
    if (!found.isEmpty())
        return found;
    const QString file = baseName + executableSuffix();
    // applicationDirPath needs an application object; without one the search path is tried
    // directly.
    if (QCoreApplication::instance()) {
        const QFileInfo beside(QCoreApplication::applicationDirPath() + QLatin1Char('/') + file);
        if (beside.isFile())
            return beside.absoluteFilePath();
    }
    found = QStandardPaths::findExecutable(file);
    return found.isEmpty() ? QString() : QFileInfo(found).absoluteFilePath();
}

QString sharedLogDir() { return QDir::tempPath() + QStringLiteral("/qarn-logs"); }

QString perUserLogDir() { return sharedLogDir() + QString::fromStdString(perUserDirSuffix()); }

// The persistent folder, created; empty when neither name can be used.
QString makePersistentDir()
{
    const QString first = persistentEngineLogDir();
    if (ensurePrivateDir(first.toUtf8().toStdString()))
        return first;
    const QString second = perUserLogDir();
    // When the shared folder belongs to someone else, first is already the per-user name and a
    // second try would be the same.
    if (second != first && ensurePrivateDir(second.toUtf8().toStdString()))
        return second;
    return {};
}

// A new folder that lives as long as holder keeps it; empty (holder untouched) when none can be made.
QString makeOneShotDir(std::unique_ptr<QTemporaryDir>& holder)
{
    auto temp = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/qarn-log-XXXXXX"));
    if (!temp->isValid())
        return {};
    // Replacing an earlier QTemporaryDir deletes its folder, so this happens only once the new one
    // exists.
    holder = std::move(temp);
    return holder->path();
}

}  // namespace

QString executableSuffix()
{
#ifdef Q_OS_WIN
    return QStringLiteral(".exe");
#else
    return QString();
#endif
}

QString findEngineProgram()
{
    const QString found = findProgram("QARN_ENGINE_BIN", QStringLiteral("QarnEngine"));
    if (!found.isEmpty())
        return found;
    if (QCoreApplication::instance()) {
        // Last resort for the engine only: the running program itself is returned. The player has
        // no such fallback.
        const QString self = QCoreApplication::applicationFilePath();
        if (!self.isEmpty() && QFileInfo(self).isFile())
            return self;
    }
    return {};
}

QString findPlayerProgram() { return findProgram("QARN_PLAYER_BIN", QStringLiteral("QarnPlayerEngine")); }

std::unique_ptr<QSettings> openGuiPreferences()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("QARN"),
                                       QStringLiteral("desktop-gui"));
}

bool keepEngineLog() { return openGuiPreferences()->value(QStringLiteral("keep_engine_log"), false).toBool(); }

void setKeepEngineLog(bool keep)
{
    auto prefs = openGuiPreferences();
    prefs->setValue(QStringLiteral("keep_engine_log"), keep);
    prefs->sync();
}

QString persistentEngineLogDir()
{
#ifndef Q_OS_WIN
    if (isForeignDir(sharedLogDir().toUtf8().toStdString()))
        return perUserLogDir();
#endif
    return sharedLogDir();
}

QString engineLogPath(const QString& baseName, std::unique_ptr<QTemporaryDir>* holder)
{
    const QByteArray preset = qgetenv("QARN_ENGINE_LOG");
    if (!preset.isEmpty())
        return QString::fromLocal8Bit(preset);

    QString folder;
    // Without a holder nothing could keep a one-shot folder alive, so the persistent one is used
    // even when logs are not to be kept.
    if (!keepEngineLog() && holder) {
        folder = makeOneShotDir(*holder);
        // makeOneShotDir leaves the holder alone on failure; the reset drops a folder from an
        // earlier call that this log will not use.
        if (folder.isEmpty())
            holder->reset();
    }
    if (folder.isEmpty())
        folder = makePersistentDir();
    if (folder.isEmpty() && holder) {
        // Neither shared name is usable (taken by someone else): a private one-shot folder instead.
        folder = makeOneShotDir(*holder);
    }
    if (folder.isEmpty())
        folder = perUserLogDir();
    const QString path = QDir(folder).filePath(baseName + QStringLiteral(".log"));
    // Encoded in the local 8-bit form because the early return above decodes it that way.
    const QByteArray encoded = path.toLocal8Bit();
    if (qgetenv("QARN_ENGINE_LOG") != encoded)
        qputenv("QARN_ENGINE_LOG", encoded);
    return path;
}

QStringList decoderLibrarySuffixes()
{
#ifdef Q_OS_WIN
    return {QStringLiteral(".dll")};
#else
    return {QStringLiteral(".so")};
#endif
}

QString decoderLibrarySuffixText() { return decoderLibrarySuffixes().join(QStringLiteral(" / ")); }

QString decoderLibraryFileFilter()
{
    QStringList patterns;
    // Gives "*.dll" on Windows and "*.so" elsewhere; further suffixes would be joined by spaces.
    for (const QString& s : decoderLibrarySuffixes())
        patterns << QLatin1Char('*') + s;
    return patterns.join(QLatin1Char(' '));
}
