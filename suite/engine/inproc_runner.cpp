#include "engine/inproc_runner.h"

#include "c_format.h"
#include "engine/inproc_stdio.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <system_error>
#include <unordered_map>

namespace qarn {

namespace io = inproc_stdio;
using namespace std::chrono_literals;

namespace {

constexpr const char kPipeReadyLine[] = "[host] session pipe ready (fd1/fd2 -> InProcRunner pipe)\n";
constexpr const char kEofLine[] = "[host] 会话管道 EOF —— 读线程退出, 之后的引擎输出界面收不到\n";
constexpr std::size_t kMaxPartial = 65536;
// A closing queue waits this long for the engine threads still inside pop.
constexpr auto kCallerGrace = 2000ms;
// After the worker has ended, the reader gets at least this long to reach the pipe's end before
// its remaining output is given up on.
constexpr int kMinReaderWaitMs = 500;

void diagAppend(const std::string& text)
{
    const char* path = std::getenv("QARN_INPROC_LOG");
    if (!path || !*path)
        return;
    if (FILE* f = std::fopen(path, "ab")) {
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
}

bool diagEnabled()
{
    const char* path = std::getenv("QARN_INPROC_LOG");
    return path && *path;
}

// Which run owns the process's standard descriptors. A run counts as long as its descriptors are
// redirected or its engine still runs (a detached engine that ignored "stop" keeps writing to
// descriptor 1, which would land in the next run's pipe).
struct Ownership {
    std::mutex mutex;
    std::shared_ptr<InProcRunner::WorkerState> state;
    const void* owner = nullptr;
    bool redirected = false;
    int realStderr = -1;  // a private copy of descriptor 2 from before the redirection

    bool busyLocked() const { return redirected || (state && state->running); }
};

Ownership& ownership()
{
    static Ownership o;
    return o;
}

bool claimRedirection(const void* owner, std::shared_ptr<InProcRunner::WorkerState> state)
{
    Ownership& o = ownership();
    std::lock_guard<std::mutex> lock(o.mutex);
    if (o.busyLocked())
        return false;
    o.state = std::move(state);
    o.owner = owner;
    o.redirected = true;
    return true;
}

void releaseRedirection(const void* owner)
{
    Ownership& o = ownership();
    std::lock_guard<std::mutex> lock(o.mutex);
    if (o.owner == owner) {
        o.redirected = false;
        if (o.realStderr >= 0)
            io::closeFd(o.realStderr);
        o.realStderr = -1;
    }
}

void keepRealStderr(const void* owner, int savedStderr)
{
    Ownership& o = ownership();
    std::lock_guard<std::mutex> lock(o.mutex);
    if (o.owner == owner && o.redirected && o.realStderr < 0 && savedStderr >= 0)
        o.realStderr = io::dupPrivate(savedStderr);
}

// The sink must never let an exception out; reports go to the real standard error, not into the
// pipe (where a sink that always throws would be fed its own complaint for ever).
void callSink(InProcRunner::ReaderState& rs, const std::string& text, int errFd, const char* whatFmt,
              const char* otherText)
{
    try {
        rs.sink(text);
    } catch (const std::exception& e) {
        std::string note = whatFmt ? formatCLocale(whatFmt, e.what()) : std::string(otherText);
        io::writeAll(errFd, note.data(), note.size());
    } catch (...) {
        io::writeAll(errFd, otherText, std::char_traits<char>::length(otherText));
    }
}

void readerMain(std::shared_ptr<InProcRunner::ReaderState> rs, int fd, int errFd)
{
    std::vector<char> buffer(4096);
    for (;;) {
        int n = io::readSome(fd, buffer.data(), static_cast<int>(buffer.size()));
        if (n <= 0)
            break;
        std::string chunk;
        {
            std::lock_guard<std::mutex> lock(rs->mutex);
            rs->partial.append(buffer.data(), static_cast<std::size_t>(n));
            std::size_t nl = rs->partial.rfind('\n');
            if (nl != std::string::npos) {
                chunk.assign(rs->partial, 0, nl + 1);
                rs->partial.erase(0, nl + 1);
            }
            if (rs->partial.size() > kMaxPartial) {
                chunk += rs->partial;
                rs->partial.clear();
            }
        }
        if (chunk.empty())
            continue;
        diagAppend(chunk);
        std::lock_guard<std::mutex> deliver(rs->deliverMutex);
        if (rs->sink && !rs->sinkOff)
            callSink(*rs, chunk, errFd, "[inproc] log sink threw: %s\n",
                     "[inproc] log sink threw a non-std exception\n");
    }
    {
        std::lock_guard<std::mutex> deliver(rs->deliverMutex);
        std::string tail, trailer;
        {
            std::lock_guard<std::mutex> lock(rs->mutex);
            tail.swap(rs->partial);
            trailer.swap(rs->trailer);
        }
        if (rs->sink && !rs->sinkOff) {
            if (!tail.empty())
                callSink(*rs, tail, errFd, nullptr, "[inproc] log sink threw (tail)\n");
            if (!trailer.empty())
                callSink(*rs, trailer, errFd, nullptr, "[inproc] log sink threw (tail)\n");
        }
    }
    io::closeFd(fd);
    {
        std::lock_guard<std::mutex> deliver(rs->deliverMutex);
        if (rs->sink && !rs->sinkOff)
            callSink(*rs, kEofLine, errFd, nullptr, "[inproc] log sink threw (eof)\n");
    }
    io::closeFd(errFd);
    rs->done = true;
}

void flusherMain(std::shared_ptr<InProcRunner::WorkerState> ws)
{
    {
        std::unique_lock<std::mutex> lock(ws->mutex);
        while (!ws->finished) {
            ws->finishedCv.wait_for(lock, 50ms);
            lock.unlock();
            std::fflush(stdout);
            std::fflush(stderr);
            lock.lock();
        }
    }
    std::fflush(stdout);
    std::fflush(stderr);
}

// The worker's own lines wait in the reader's trailer: the reader hands them on after the pipe has
// ended, so they follow the engine's last output (even a last line without a line feed).
void workerMain(std::shared_ptr<InProcRunner::WorkerState> ws, std::shared_ptr<InProcRunner::ReaderState> rs,
                std::vector<std::string> args, InProcRunner::EntryFn entry, std::uintptr_t queueHandle)
{
    args.emplace_back("-inproc-host");
    if (queueHandle) {
        args.emplace_back("-inproc-ctl");
        args.emplace_back(formatCLocale("%llu", static_cast<unsigned long long>(queueHandle)));
        args.emplace_back("-inproc-ctl-fn");
        args.emplace_back(
            formatCLocale("%llu", static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(&inprocCtlPop))));
    }
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const int argc = static_cast<int>(args.size());
    if (diagEnabled())
        diagAppend(formatCLocale("[inproc] calling entry argc=%d\n", argc));

    int rc = -1;
    std::string lines;
    try {
        rc = entry(argc, argv.data());
    } catch (const std::exception& e) {
        rc = -1;
        lines = std::string("[inproc] the engine threw an exception: ") + e.what() + "\n";
    } catch (...) {
        rc = -1;
        lines = "[inproc] the engine threw a non-std exception\n";
    }
    ws->rc = rc;
    std::fflush(stdout);
    std::fflush(stderr);
    lines += formatCLocale("[inproc] engine entry returned rc=%d (args=%d)\n", rc, argc);
    {
        std::lock_guard<std::mutex> lock(rs->mutex);
        rs->trailer += lines;
    }
    if (diagEnabled())
        diagAppend(formatCLocale("[inproc] entry rc=%d\n", rc));
    {
        std::lock_guard<std::mutex> lock(ws->mutex);
        ws->running = false;
        ws->finished = true;
    }
    ws->finishedCv.notify_all();
}

}  // namespace

// ---- control queue ----

InprocCtlQueue::~InprocCtlQueue()
{
    std::unique_lock<std::mutex> lock(mutex);
    closed = true;
    wake.notify_all();
    waitForCallersLocked(lock);
}

void InprocCtlQueue::waitForCallersLocked(std::unique_lock<std::mutex>& lock)
{
    callersGone.wait_for(lock, kCallerGrace, [this] { return callers == 0; });
}

void InprocCtlQueue::open()
{
    std::lock_guard<std::mutex> lock(mutex);
    closed = false;
}

void InprocCtlQueue::close()
{
    std::unique_lock<std::mutex> lock(mutex);
    closed = true;
    wake.notify_all();
    waitForCallersLocked(lock);
}

void InprocCtlQueue::clear()
{
    std::lock_guard<std::mutex> lock(mutex);
    lines.clear();
}

bool InprocCtlQueue::tryPush(std::string line)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (closed || lines.size() >= kMaxLines)
            return false;
        lines.push_back(std::move(line));
    }
    wake.notify_one();
    return true;
}

void InprocCtlQueue::forcePush(std::string line)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        lines.push_back(std::move(line));
    }
    wake.notify_one();
}

int InprocCtlQueue::pop(char* buffer, int length)
{
    if (!buffer || length < 2)
        return -1;
    std::unique_lock<std::mutex> lock(mutex);
    ++callers;
    wake.wait(lock, [this] { return !lines.empty() || closed; });
    int result = 0;
    if (!lines.empty()) {
        std::string line = std::move(lines.front());
        lines.pop_front();
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
            line.pop_back();
        if (static_cast<std::size_t>(length) < line.size() + 2) {
            result = -1;
        } else {
            std::copy(line.begin(), line.end(), buffer);
            buffer[line.size()] = '\n';
            buffer[line.size() + 1] = '\0';
            result = static_cast<int>(line.size()) + 1;
        }
    }
    if (--callers == 0)
        callersGone.notify_all();
    return result;
}

std::size_t InprocCtlQueue::size() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return lines.size();
}

bool InprocCtlQueue::isClosed() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return closed;
}

namespace {

struct QueueRegistry {
    std::mutex mutex;
    std::unordered_map<std::uintptr_t, std::shared_ptr<InprocCtlQueue>> published;
    std::uintptr_t next = 1;
};

QueueRegistry& queueRegistry()
{
    static QueueRegistry r;
    return r;
}

}  // namespace

std::uintptr_t publishCtlQueue(std::shared_ptr<InprocCtlQueue> queue)
{
    QueueRegistry& r = queueRegistry();
    std::lock_guard<std::mutex> lock(r.mutex);
    const std::uintptr_t handle = r.next++;
    r.published.emplace(handle, std::move(queue));
    return handle;
}

void withdrawCtlQueue(std::uintptr_t handle)
{
    std::shared_ptr<InprocCtlQueue> released;  // let go outside the registry's lock
    QueueRegistry& r = queueRegistry();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = r.published.find(handle);
    if (it != r.published.end()) {
        released = std::move(it->second);
        r.published.erase(it);
    }
}

extern "C" int inprocCtlPop(void* queue, char* buffer, int length)
{
    std::shared_ptr<InprocCtlQueue> q;
    {
        QueueRegistry& r = queueRegistry();
        std::lock_guard<std::mutex> lock(r.mutex);
        auto it = r.published.find(reinterpret_cast<std::uintptr_t>(queue));
        if (it != r.published.end())
            q = it->second;
    }
    // Unknown or withdrawn: the session is over for this caller.
    return q ? q->pop(buffer, length) : 0;
}

// ---- runner ----

InProcRunner::InProcRunner(EntryFn entry, bool useControlQueue) : entry(entry), useControlQueue(useControlQueue)
{
    if (useControlQueue)
        controlQueue = std::make_shared<InprocCtlQueue>();
}

InProcRunner::~InProcRunner()
{
    if (workerState && workerState->running) {
        sendControl("stop");
        wait(5000);
    }
    if (readerState) {
        std::lock_guard<std::mutex> deliver(readerState->deliverMutex);
        readerState->sinkOff = true;
    }
    closeAndJoin();
}

bool InProcRunner::redirectionInUse()
{
    Ownership& o = ownership();
    std::lock_guard<std::mutex> lock(o.mutex);
    return o.busyLocked();
}

bool InProcRunner::writeToRealStderr(const char* data, std::size_t length)
{
    Ownership& o = ownership();
    std::lock_guard<std::mutex> lock(o.mutex);
    // Without the copy the descriptors have not been redirected yet (or are back).
    if (!o.redirected || o.realStderr < 0)
        return false;
    io::writeAll(o.realStderr, data, length);
    return true;
}

bool InProcRunner::isRunning() const { return workerState && workerState->running; }

int InProcRunner::start(std::vector<std::string> argv, Sink sink)
{
    if (!entry || argv.empty())
        return -1;
    if (workerState && workerState->running)
        return -2;
    closeAndJoin();

    auto ws = std::make_shared<WorkerState>();
    ws->rc = -1;
    ws->running = true;
    if (!claimRedirection(this, ws)) {
        lastErrorText = "standard streams are in use by another in-process run";
        return -2;
    }
    // Engines read QARN_INPROC; set it here, on the caller's thread, and only when it changes.
    io::setEnvIfChanged("QARN_INPROC", "1");

    io::ensureStdDescriptors();
    int readFd = -1, writeFd = -1;
    if (!io::makeLogPipe(readFd, writeFd)) {
        releaseRedirection(this);
        return -3;
    }
    io::flushStdStreams();
    savedStdout = io::dupPrivate(1);
    savedStderr = io::dupPrivate(2);
    savedStdin = io::dupPrivate(0);
    redirected = true;
    keepRealStderr(this, savedStderr);
    const bool outOk = io::redirectOnto(writeFd, 1);
    const bool errOk = io::redirectOnto(writeFd, 2);
    if (diagEnabled())
        diagAppend(formatCLocale(
            "[inproc] dup2 out=%d err=%d in=%d | fileno: in=%d out=%d err=%d | osf: in=%lld out=%lld\n", outOk ? 1 : 0,
            errOk ? 1 : 0, 1, fileno(stdin), fileno(stdout), fileno(stderr), io::osHandle(0), io::osHandle(1)));
    if (!outOk || !errOk) {
        io::closeFd(readFd);
        io::closeFd(writeFd);
        restoreStdHandles();
        return -3;
    }
    io::syncStdHandles(true);
    pipeReadFd = readFd;

    if (!controlQueue)
        controlQueue = std::make_shared<InprocCtlQueue>();
    controlQueue->open();
    if (useControlQueue) {
        publishedQueue = publishCtlQueue(controlQueue);
        queuePublished = true;
    }

    readerState = std::make_shared<ReaderState>();
    readerState->sink = std::move(sink);
    workerState = ws;

    io::writeAll(writeFd, kPipeReadyLine, sizeof kPipeReadyLine - 1);
    io::closeFd(writeFd);
    const int errFd = io::dupPrivate(savedStderr >= 0 ? savedStderr : 2);

    try {
        flusherThread = std::thread(flusherMain, workerState);
        readerThread = std::thread(readerMain, readerState, pipeReadFd, errFd);
    } catch (const std::system_error&) {
        // Without the reader nobody empties the pipe; give up before the engine starts.
        if (!readerThread.joinable()) {
            io::closeFd(pipeReadFd);
            io::closeFd(errFd);
            readerState->done = true;
        }
        {
            std::lock_guard<std::mutex> lock(ws->mutex);
            ws->running = false;
            ws->finished = true;
        }
        ws->finishedCv.notify_all();
        closeAndJoin();
        return -3;
    }
    try {
        workerThread = std::thread(workerMain, workerState, readerState, std::move(argv), entry,
                                   useControlQueue ? publishedQueue : std::uintptr_t{0});
    } catch (const std::system_error&) {
        {
            std::lock_guard<std::mutex> lock(ws->mutex);
            ws->running = false;
            ws->finished = true;
        }
        ws->finishedCv.notify_all();
        wait(kMinReaderWaitMs);
        return -3;
    }
    return 0;
}

bool InProcRunner::sendControl(const std::string& line)
{
    if (!controlQueue)
        controlQueue = std::make_shared<InprocCtlQueue>();
    if (controlQueue->tryPush(line))
        return true;
    if (line != "stop") {
        lastErrorText = "control queue closed (session already torn down)";
        return false;
    }
    controlQueue->forcePush(line);
    lastErrorText = "control queue closed -> stop forced through";
    return true;
}

int InProcRunner::wait(int timeoutMs)
{
    if (!workerState)
        return -1;
    const int steps = timeoutMs <= 0 ? 0 : (timeoutMs + 19) / 20;
    for (int i = 0; i < steps && !workerState->finished; ++i)
        std::this_thread::sleep_for(20ms);
    if (!workerState->finished)
        return -1000;

    io::flushStdStreams();
    restoreStdHandles();

    if (readerState && !readerState->done) {
        const int readerWait = timeoutMs > kMinReaderWaitMs ? timeoutMs : kMinReaderWaitMs;
        for (int waited = 0; waited < readerWait && !readerState->done; waited += 5)
            std::this_thread::sleep_for(5ms);
        if (!readerState->done) {
            std::lock_guard<std::mutex> deliver(readerState->deliverMutex);
            const bool wasOff = readerState->sinkOff.exchange(true);
            std::string tail, trailer;
            {
                std::lock_guard<std::mutex> lock(readerState->mutex);
                tail.swap(readerState->partial);
                trailer.swap(readerState->trailer);
            }
            for (const std::string* text : {&tail, &trailer}) {
                if (wasOff || text->empty() || !readerState->sink)
                    continue;
                try {
                    readerState->sink(*text);
                } catch (...) {
                }
            }
        }
    }
    closeAndJoin();
    return workerState->rc;
}

int InProcRunner::stop(int timeoutMs)
{
    sendControl("stop");
    return wait(timeoutMs);
}

void InProcRunner::closeAndJoin()
{
    if (workerThread.joinable()) {
        if (workerState && workerState->finished)
            workerThread.join();
        else
            workerThread.detach();
    }
    if (flusherThread.joinable()) {
        if (workerState && workerState->finished)
            flusherThread.join();
        else
            flusherThread.detach();
    }
    if (readerThread.joinable()) {
        if (readerState && readerState->done)
            readerThread.join();
        else
            readerThread.detach();
    }
    if (queuePublished) {
        withdrawCtlQueue(publishedQueue);
        queuePublished = false;
    }
    if (controlQueue) {
        controlQueue->close();
        controlQueue->clear();
    }
    pipeReadFd = -1;
    restoreStdHandles();
}

void InProcRunner::restoreStdHandles()
{
    if (!redirected)
        return;
    io::restoreDescriptor(savedStdout, 1);
    io::restoreDescriptor(savedStderr, 2);
    io::restoreDescriptor(savedStdin, 0);
    savedStdout = savedStderr = savedStdin = -1;
    redirected = false;
    io::syncStdHandles(false);
    releaseRedirection(this);
}

}  // namespace qarn
