// TEMPORARY until the engine folder arrives.
#include "app/engine_api.h"

#include <QDir>
#include <QStandardPaths>

// An unset variable reads as empty and so counts as yes; only the exact value "0" gives false.
bool useInProcEngine() { return qgetenv("QARN_GUI_INPROC") != "0"; }
QString findEngineProgram() { return QString(); }
static bool keepFlag = false;
bool keepEngineLog() { return keepFlag; }
void setKeepEngineLog(bool keep) { keepFlag = keep; }
QString persistentEngineLogDir() { return QDir::tempPath() + QStringLiteral("/qarn-logs"); }
// Only builds the path and leaves the directory holder as passed: "run" gives run.log in the
// temporary directory.
QString engineLogPath(const QString& baseName, std::unique_ptr<QTemporaryDir>&) { return QDir::tempPath() + "/" + baseName + ".log"; }
QString decoderLibrarySuffixText() { return QStringLiteral(".so"); }
QString decoderLibraryFileFilter() { return QStringLiteral("*.so"); }
void setMessageSink(MessageSink) {}
extern "C" int qarn_engine_main(int, char**) { return 0; }
