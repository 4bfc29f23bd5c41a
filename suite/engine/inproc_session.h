// EngineSession over qarn::InProcRunner: the engine or player entry runs on a worker thread of this
// process. Lines arrive on the runner's threads; the end is reported by poll() on the caller's.
#pragma once

#include "engine/engine_session.h"
#include "engine/inproc_runner.h"

#include <QCoreApplication>

#include <memory>
#include <mutex>
#include <string>

class EngineInProcSession : public EngineSession {
    Q_DECLARE_TR_FUNCTIONS(EngineSession)
public:
    explicit EngineInProcSession(qarn::InProcRunner::EntryFn entry);
    // Closes the sink gate first: no runner thread calls into this session once destruction began.
    ~EngineInProcSession() override;

    int start(const QString& program, const QList<QString>& args) override;
    bool isRunning() const override;
    int writeLine(const QString& line, bool* flushed = nullptr) override;
    int stop(int timeoutMs) override;
    bool waitForFinished(int timeoutMs) override;
    void terminate() override {}
    void kill() override {}
    bool canKill() const override { return false; }
    bool isInProcess() const override { return true; }
    void close() override {}
    void poll() override;
    QString errorText() const override { return lastError; }

private:
    struct SinkGate {
        std::mutex mutex;
        EngineInProcSession* session = nullptr;
    };
    void deliver(const std::string& text);

    std::shared_ptr<SinkGate> gate;
    std::unique_ptr<qarn::InProcRunner> runner;
    QString lastError;
    bool started = false;
    bool reported = false;
};
