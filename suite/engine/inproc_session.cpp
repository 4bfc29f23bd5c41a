#include "engine/inproc_session.h"
#include "engine/engine_output.h"

#include <QByteArray>
#include <QtGlobal>

#include <atomic>
#include <cstdio>
#include <mutex>

namespace {

std::atomic<QtMessageHandler> previousMessageHandler{nullptr};

// Qt's own warnings (the window's, a plugin's) would otherwise go into the run's pipe, since the
// redirection is process-wide, and be shown as lines of the engine.
void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QByteArray text = qFormatLogMessage(type, context, message).toLocal8Bit() + '\n';
    if (qarn::InProcRunner::writeToRealStderr(text.constData(), static_cast<std::size_t>(text.size())))
        return;
    if (const QtMessageHandler previous = previousMessageHandler.load()) {
        previous(type, context, message);
        return;
    }
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stderr);
    std::fflush(stderr);
}

void installMessageHandlerOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { previousMessageHandler = qInstallMessageHandler(messageHandler); });
}

}  // namespace

EngineInProcSession::EngineInProcSession(qarn::InProcRunner::EntryFn entry)
    : gate(std::make_shared<SinkGate>()), runner(std::make_unique<qarn::InProcRunner>(entry, true))
{
    gate->session = this;
    installMessageHandlerOnce();
}

EngineInProcSession::~EngineInProcSession()
{
    {
        std::lock_guard<std::mutex> lock(gate->mutex);
        gate->session = nullptr;
    }
    runner.reset();
}

int EngineInProcSession::start(const QString& program, const QList<QString>& args)
{
    if (runner->isRunning())
        return -2;
    std::vector<std::string> argv;
    argv.reserve(static_cast<std::size_t>(args.size()) + 1);
    argv.push_back(program.toStdString());
    for (const QString& a : args)
        argv.push_back(a.toStdString());
    lastError.clear();
    started = false;
    reported = false;
    std::shared_ptr<SinkGate> g = gate;
    const int rc = runner->start(std::move(argv), [g](const std::string& text) {
        std::lock_guard<std::mutex> lock(g->mutex);
        if (g->session)
            g->session->deliver(text);
    });
    if (rc != 0)
        lastError = tr("进程内会话起不来 (rc=%1)").arg(rc);
    started = rc == 0;
    return rc;
}

bool EngineInProcSession::isRunning() const { return runner->isRunning(); }

int EngineInProcSession::writeLine(const QString& line, bool* flushed)
{
    if (!isRunning())
        return -1;
    if (flushed)
        *flushed = true;
    const QByteArray bytes = line.toUtf8();
    if (!runner->sendControl(bytes.toStdString()))
        return 0;
    return static_cast<int>(bytes.size()) + 1;
}

int EngineInProcSession::stop(int timeoutMs)
{
    runner->sendControl("stop");
    return waitForFinished(timeoutMs) ? 0 : -1000;
}

bool EngineInProcSession::waitForFinished(int timeoutMs) { return runner->wait(timeoutMs) != -1000; }

void EngineInProcSession::poll()
{
    if (!started || runner->isRunning() || reported)
        return;
    // The entry has returned; should its thread not have finished yet, the next poll reports.
    // A time-out is never passed on as an exit code.
    const int rc = runner->wait(500);
    if (rc == -1000)
        return;
    reported = true;
    if (onFinished)
        onFinished(rc, false);
}

void EngineInProcSession::deliver(const std::string& text)
{
    if (!onLine)
        return;
    // The runner hands over whole lines, except for a run's last piece, which goes on unchanged.
    QByteArray carry(text.data(), static_cast<qsizetype>(text.size()));
    for (const QString& line : takeEngineLines(carry, LineFeed::Keep))
        onLine(line, false);
    const QString last = takeLastEngineLine(carry);
    if (!last.isEmpty())
        onLine(last, false);
}
