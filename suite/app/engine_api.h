// TEMPORARY until the engine folder's headers arrive: the interfaces the window uses.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

struct ConversionOptions {
    int trackIndex = 1;
};

class EngineSession {
public:
    virtual ~EngineSession() = default;
    virtual int start(const QString& program, const QList<QString>& args) = 0;
    virtual bool isRunning() const = 0;
    virtual int writeLine(const QString& line, bool* flushed = nullptr) = 0;
    virtual int stop(int timeoutMs) = 0;
    virtual bool waitForFinished(int timeoutMs) = 0;
    virtual void terminate() = 0;
    virtual void kill() = 0;
    virtual bool canKill() const = 0;
    virtual bool isInProcess() const { return false; }
    virtual void close() = 0;
    virtual void poll() = 0;
    virtual QString errorText() const = 0;

    std::function<void(const QString&, bool)> onLine;
    std::function<void(int, bool)> onFinished;
};

bool useInProcEngine();
QString findEngineProgram();
bool keepEngineLog();
void setKeepEngineLog(bool keep);
QString persistentEngineLogDir();
QString engineLogPath(const QString& baseName, std::unique_ptr<QTemporaryDir>& holder);
QString decoderLibrarySuffixText();
QString decoderLibraryFileFilter();

using MessageSink = void (*)(const char*);
void setMessageSink(MessageSink sink);
