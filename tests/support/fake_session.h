// A session that runs nothing: it records what is done to it, for the window's and the capture
// control's tests.
#pragma once

#include "engine/engine_session.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

namespace testsupport {

// Records what is done to it into a shared journal, as "<name>.<call>".
class FakeSession : public EngineSession {
public:
    FakeSession(QString name, QStringList* journal) : name(std::move(name)), journal(journal) {}
    ~FakeSession() override {
        note(QStringLiteral("destroyed"));
        if (onDestroyed) onDestroyed();
    }

    int start(const QString&, const QList<QString>&) override { return 0; }
    bool isRunning() const override { return running; }
    int writeLine(const QString& line, bool* flushed = nullptr) override {
        note(QStringLiteral("writeLine(%1)").arg(QString(line).replace(QLatin1Char('\n'), QLatin1String("\\n"))));
        if (flushed) *flushed = true;
        return refusesLines ? 0 : int(line.size()) + 1;
    }
    int stop(int timeoutMs) override {
        note(QStringLiteral("stop(%1)").arg(timeoutMs));
        return 0;
    }
    bool waitForFinished(int timeoutMs) override {
        note(QStringLiteral("waitForFinished(%1)").arg(timeoutMs));
        return endsWhenAsked;
    }
    void terminate() override { note(QStringLiteral("terminate")); }
    void kill() override { note(QStringLiteral("kill")); }
    bool canKill() const override { return !inProcess; }
    bool isInProcess() const override { return inProcess; }
    void close() override { note(QStringLiteral("close")); }
    void poll() override {
        note(QStringLiteral("poll"));
        if (onPoll) onPoll();
    }
    QString errorText() const override { return QString(); }

    bool running = true;
    bool inProcess = false;
    bool endsWhenAsked = true;
    bool refusesLines = false;  // writeLine accepts nothing (a full control queue)
    std::function<void()> onPoll;
    std::function<void()> onDestroyed;

private:
    void note(const QString& what) {
        if (journal) journal->append(name + QLatin1Char('.') + what);
    }

    QString name;
    QStringList* journal;
};

}  // namespace testsupport
