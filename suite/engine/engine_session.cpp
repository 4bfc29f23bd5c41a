/*
 * Runs a job as a child process, writes text lines to its standard input and cuts its two output
 * streams into lines for onLine. Output is read on the process's signals or by poll(); both go
 * through readChannel, with one carry per stream so that partial lines do not mix. The end is
 * likewise noticed by the finished signal or by poll(), and the started and reported flags decide
 * whether onFinished is called.
 */
#include "engine/engine_session.h"
#include "engine/engine_output.h"

#include <QProcessEnvironment>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {
// Milliseconds, each blocking the calling thread: destroying a session whose child ignores "stop"
// can take about 200 + 2000 + 2000 = 4200 ms.
constexpr int kStartWaitMs = 3000;
constexpr int kWriteWaitMs = 200;
constexpr int kStopGraceMs = 2000;
constexpr int kKillWaitMs = 2000;
}  // namespace

EngineSession::~EngineSession() = default;

bool EngineSession::isInProcess() const { return false; }

EngineProcSession::EngineProcSession(QObject* parent) : process(new QProcess(parent))
{
    process->setProcessChannelMode(QProcess::SeparateChannels);
    connections << QObject::connect(process, &QProcess::readyReadStandardOutput, process, [this] { readChannel(0); });
    connections << QObject::connect(process, &QProcess::readyReadStandardError, process, [this] { readChannel(1); });
    connections << QObject::connect(process, &QProcess::finished, process,
                                    [this](int code, QProcess::ExitStatus status) { onProcessFinished(code, status); });
}

EngineProcSession::~EngineProcSession()
{
    // Disconnected first, because the waits below can emit signals whose lambdas would call into
    // this half-destroyed session.
    for (const QMetaObject::Connection& c : connections)
        QObject::disconnect(c);
    if (!process)
        return;
    if (process->state() != QProcess::NotRunning) {
        if (process->state() == QProcess::Running) {
            process->write("stop\n");
            process->waitForBytesWritten(kWriteWaitMs);
        }
        if (!process->waitForFinished(kStopGraceMs)) {
            process->kill();
            process->waitForFinished(kKillWaitMs);
        }
    }
    delete process.data();
}

int EngineProcSession::start(const QString& program, const QList<QString>& args)
{
    if (!process)
        return -3;
    if (process->state() != QProcess::NotRunning)
        return -2;
    // Reset for each run, so that a reused session reports its new end and starts without an old
    // partial line.
    lastError.clear();
    started = false;
    reported = false;
    stdoutBuffer.clear();
    stderrBuffer.clear();

    process->setProgram(programOverride.isEmpty() ? program : programOverride);
    process->setArguments(args);
    // The child is never in-process, even when an in-process run of this suite has set the flag.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QARN_INPROC"));
    process->setProcessEnvironment(env);
#ifdef Q_OS_WIN
    process->setCreateProcessArgumentsModifier(
        [](QProcess::CreateProcessArguments* a) { a->flags |= CREATE_NO_WINDOW; });
#endif
#ifdef Q_OS_LINUX
    // The child dies with the suite. The signal follows the thread that forked, which is the GUI
    // thread that owns every session; a parent that is already gone is checked for explicitly.
    const pid_t parentPid = ::getpid();
    process->setChildProcessModifier([parentPid] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent died before prctl took effect, no signal will come, so the child exits by
        // itself.
        if (::getppid() != parentPid)
            ::_exit(127);
    });
#endif
    process->start(QIODevice::ReadWrite);
    started = process->waitForStarted(kStartWaitMs);
    // started stays false here, so neither poll() nor the finished signal reports an end; the
    // caller learns of it from the return value.
    if (!started) {
        lastError = process->errorString();
        return -3;
    }
    return 0;
}

bool EngineProcSession::isRunning() const { return process && process->state() != QProcess::NotRunning; }

int EngineProcSession::writeLine(const QString& line, bool* flushed)
{
    if (!isRunning())
        return -1;
    QByteArray bytes = line.toUtf8();
    bytes.append('\n');
    const qint64 n = process->write(bytes);
    const bool done = process->waitForBytesWritten(kWriteWaitMs);
    if (flushed)
        *flushed = done;
    // The count includes the line feed, so "stop" gives 5; a failed write gives 0.
    return n > 0 ? static_cast<int>(n) : 0;
}

int EngineProcSession::stop(int timeoutMs)
{
    writeLine(QStringLiteral("stop"), nullptr);
    // Also true for a run that ended earlier, whose exit code is then returned; a session that
    // never started gets -1000.
    if (waitForFinished(timeoutMs))
        return process->exitCode();
    if (isRunning()) {
        process->kill();
        process->waitForFinished(kKillWaitMs);
    }
    return -1000;
}

bool EngineProcSession::waitForFinished(int timeoutMs)
{
    if (!process)
        return false;
    // QProcess::waitForFinished returns false when nothing is running, so the flag tells an ended
    // run from one that never started.
    if (process->state() == QProcess::NotRunning)
        return started;  // the run has already ended
    return process->waitForFinished(timeoutMs);
}

void EngineProcSession::terminate()
{
    if (process)
        process->terminate();
}

void EngineProcSession::kill()
{
    if (process)
        process->kill();
}

void EngineProcSession::close()
{
    if (process)
        process->close();
}

void EngineProcSession::readChannel(int channel)
{
    if (!process)
        return;
    const QByteArray bytes = channel == 0 ? process->readAllStandardOutput() : process->readAllStandardError();
    // The bytes are already read at this point, so without an onLine handler they are dropped, not
    // kept for later.
    if (bytes.isEmpty() || !onLine)
        return;
    deliver(channel == 0 ? stdoutBuffer : stderrBuffer, bytes, channel == 1);
}

void EngineProcSession::deliver(QByteArray& buffer, const QByteArray& bytes, bool isStderr)
{
    // Taken out whole before any is handed on: a handler may poll this session again.
    for (const QString& line : appendEngineLines(buffer, bytes, LineFeed::Keep))
        onLine(line, isStderr);
}

// A last line without a line feed still belongs to the run; it is handed on before the end.
void EngineProcSession::flushCarry()
{
    // Both carries are emptied before a handler runs, and even when none is set.
    const QString lastOut = takeLastEngineLine(stdoutBuffer);
    const QString lastErr = takeLastEngineLine(stderrBuffer);
    if (!onLine)
        return;
    if (!lastOut.isEmpty())
        onLine(lastOut, false);
    if (!lastErr.isEmpty())
        onLine(lastErr, true);
}

void EngineProcSession::reportEnd(int exitCode, bool crashed)
{
    flushCarry();
    // Set before onFinished, so that a poll() made from that handler does not report the same end
    // again.
    reported = true;
    if (onFinished)
        onFinished(exitCode, crashed);
}

void EngineProcSession::onProcessFinished(int exitCode, QProcess::ExitStatus status)
{
    // Output still waiting is read first, so that its lines reach onLine before the end is
    // reported.
    readChannel(0);
    readChannel(1);
    if (started && !reported)
        reportEnd(exitCode, status == QProcess::CrashExit);
}

void EngineProcSession::poll()
{
    readChannel(0);
    readChannel(1);
    if (started && process && process->state() == QProcess::NotRunning && !reported)
        reportEnd(process->exitCode(), process->exitStatus() == QProcess::CrashExit);
}
