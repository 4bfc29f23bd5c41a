// Where the engine and player programs are, where a GUI run's engine log goes, the GUI
// preferences of the engine binding, and the external decoder library's file suffixes.
#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

QString executableSuffix();
// QARN_ENGINE_BIN, the application's folder, the search path, and at last the suite itself (which
// runs as the engine's command line when its first argument begins with '-'). Empty when none.
QString findEngineProgram();
// QARN_PLAYER_BIN, the application's folder, the search path. Empty when none.
QString findPlayerProgram();

std::unique_ptr<QSettings> openGuiPreferences();
bool keepEngineLog();
void setKeepEngineLog(bool keep);

// "qarn-logs" in the temporary folder, or a per-user name when that one exists but is not a
// private folder of this user. Not created here.
QString persistentEngineLogDir();
// The engine log file of this process's GUI runs: QARN_ENGINE_LOG when set, else baseName + ".log"
// in the persistent folder (keepEngineLog() or no holder) or in a new temporary folder kept by
// holder. The path is exported as QARN_ENGINE_LOG.
QString engineLogPath(const QString& baseName, std::unique_ptr<QTemporaryDir>* holder);

QStringList decoderLibrarySuffixes();
QString decoderLibrarySuffixText();
QString decoderLibraryFileFilter();
