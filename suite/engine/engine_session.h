// One running job of the conversion engine or of the player, as a child program
// (EngineProcSession) or inside this process (EngineInProcSession, inproc_session.h).
#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QProcess>
#include <QString>

#include <functional>
#include <memory>

class QObject;

// A job that ended on a stop request: the engine returns -61, which a child program's exit status
// carries as its low eight bits, 195.
inline constexpr int kEngineStoppedCode = -61;
inline constexpr int kEngineStoppedStatus = kEngineStoppedCode & 0xff;
inline constexpr bool isEngineStopCode(int exitCode)
{
    return exitCode == kEngineStoppedCode || exitCode == kEngineStoppedStatus;
}

class EngineSession {
public:
    // A line with its line feed, and whether it came from standard error.
    std::function<void(const QString& line, bool isStderr)> onLine;
    std::function<void(int exitCode, bool crashed)> onFinished;

    EngineSession() = default;
    EngineSession(const EngineSession&) = delete;
    EngineSession& operator=(const EngineSession&) = delete;

    virtual ~EngineSession();
    // 0 running; -1 invalid arguments (in-process); -2 a run is still going on; -3 did not start.
    virtual int start(const QString& program, const QList<QString>& args) = 0;
    virtual bool isRunning() const = 0;
    virtual int writeLine(const QString& line, bool* flushed = nullptr) = 0;
    virtual int stop(int timeoutMs) = 0;
    virtual bool waitForFinished(int timeoutMs) = 0;
    virtual void terminate() = 0;
    virtual void kill() = 0;
    virtual bool canKill() const = 0;
    virtual bool isInProcess() const;
    virtual void close() = 0;
    // Delivers pending output and, once per run, the end.
    virtual void poll() = 0;
    virtual QString errorText() const = 0;
};

class EngineProcSession : public EngineSession {
public:
    explicit EngineProcSession(QObject* parent);
    // A running child is asked to stop, given 2 s, then killed: no orphan outlives its session.
    ~EngineProcSession() override;

    int start(const QString& program, const QList<QString>& args) override;
    bool isRunning() const override;
    int writeLine(const QString& line, bool* flushed = nullptr) override;
    // "stop", then up to timeoutMs for the end; a child that ignores it is killed and -1000
    // returned. Otherwise the exit code.
    int stop(int timeoutMs) override;
    bool waitForFinished(int timeoutMs) override;
    void terminate() override;
    void kill() override;
    bool canKill() const override { return true; }
    void close() override;
    void poll() override;
    QString errorText() const override { return lastError; }

    // Runs this program whatever start() is given; the factories use it when a job meant for
    // the in-process runner has to run as a child.
    void setProgramOverride(const QString& program) { programOverride = program; }

private:
    void readChannel(int channel);
    void deliver(QByteArray& buffer, const QByteArray& bytes, bool isStderr);
    void flushCarry();
    void reportEnd(int exitCode, bool crashed);
    void onProcessFinished(int exitCode, QProcess::ExitStatus status);

    QPointer<QProcess> process;
    QByteArray stdoutBuffer;
    QByteArray stderrBuffer;
    QString lastError;
    bool started = false;
    bool reported = false;
    QString programOverride;
    QList<QMetaObject::Connection> connections;
};

// False only when QARN_GUI_INPROC is exactly "0".
bool useInProcEngine();
// The session for a conversion or recording job (engine) and for playback (player). While another
// in-process run holds the standard descriptors, the job runs as the engine or player program
// instead, and the message sink is told so.
std::unique_ptr<EngineSession> createEngineSession(QObject* parent);
std::unique_ptr<EngineSession> createPlayerSession(QObject* parent);
