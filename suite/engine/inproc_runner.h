// Runs an engine entry function (int (int, char**)) inside this process as if it were a program:
// descriptors 1 and 2 point into a pipe for the length of a run, a reader thread hands the text to a
// sink, and control lines reach the engine through a queue that it pops by a plain function pointer.
// No Qt here: the suite wraps it in EngineInProcSession.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qarn {

// Control lines for a running engine ("stop", "stop-record", "fx ..."). Filled by the owner's thread,
// emptied by the engine through inprocCtlPop. Closed while no run is going on.
class InprocCtlQueue {
public:
    static constexpr std::size_t kMaxLines = 4096;

    InprocCtlQueue() = default;
    ~InprocCtlQueue();
    InprocCtlQueue(const InprocCtlQueue&) = delete;
    InprocCtlQueue& operator=(const InprocCtlQueue&) = delete;

    void open();
    // Wakes every caller blocked in pop and waits (bounded) until they have all left.
    void close();
    void clear();
    bool tryPush(std::string line);
    void forcePush(std::string line);
    // Blocks until a line is queued or the queue is closed. The line, "\n" and a zero byte go to
    // buffer; returns the line's length + 1, 0 when closed and empty, -1 for a bad or short buffer.
    int pop(char* buffer, int length);

    std::size_t size() const;
    bool isClosed() const;

private:
    void waitForCallersLocked(std::unique_lock<std::mutex>& lock);

    mutable std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable callersGone;
    std::deque<std::string> lines;
    bool closed = true;
    int callers = 0;
};

// The engine gets a number, not the queue's address: its control reader is a thread of its own that
// may call inprocCtlPop after the run (and the runner) is gone, even for the first time. A published
// queue is found by its number and held for the length of each call; once withdrawn, the number
// finds nothing and the call returns 0 (session over). Numbers are never reused.
std::uintptr_t publishCtlQueue(std::shared_ptr<InprocCtlQueue> queue);
void withdrawCtlQueue(std::uintptr_t handle);

// queue is a number from publishCtlQueue.
extern "C" int inprocCtlPop(void* queue, char* buffer, int length);

class InProcRunner {
public:
    using EntryFn = int (*)(int, char**);
    using Sink = std::function<void(const std::string&)>;

    struct WorkerState {
        std::atomic<bool> running{false};
        std::atomic<bool> finished{false};
        std::atomic<int> rc{-1};
        std::mutex mutex;  // only for the flusher's wake-up
        std::condition_variable finishedCv;
    };

    struct ReaderState {
        std::mutex mutex;  // guards partial and trailer
        std::string partial;
        // The worker's own lines (the entry's result); delivered after the engine's last output,
        // once the pipe has ended.
        std::string trailer;
        Sink sink;
        std::atomic<bool> done{false};
        std::atomic<bool> sinkOff{false};
        // Held while the reader calls the sink, so that turning the sink off also waits for a call
        // in flight: after sinkOff is set under it, the reader never calls the sink again.
        std::mutex deliverMutex;
    };

    explicit InProcRunner(EntryFn entry, bool useControlQueue = true);
    ~InProcRunner();
    InProcRunner(const InProcRunner&) = delete;
    InProcRunner& operator=(const InProcRunner&) = delete;

    // 0 running; -1 no entry or empty argv; -2 still running, or another run holds the process's
    // standard descriptors; -3 the pipe or the redirection failed.
    int start(std::vector<std::string> argv, Sink sink);
    bool sendControl(const std::string& line);
    // The entry's result (-1 when it threw or there never was a run); -1000 when the worker did not
    // finish in time. Once a run has ended every further wait returns its result again.
    int wait(int timeoutMs);
    int stop(int timeoutMs);

    bool isRunning() const;
    const std::string& lastError() const { return lastErrorText; }
    std::shared_ptr<InprocCtlQueue> queue() const { return controlQueue; }
    // The number the current (or last) run's engine was given for the queue; 0 before the first run.
    std::uintptr_t queueHandle() const { return publishedQueue; }

    // True while some runner of this process has descriptors 1 and 2 redirected, or its engine
    // still runs: a second in-process run would corrupt both.
    static bool redirectionInUse();

    // While a run has descriptors 1 and 2 redirected, writes the text to the standard error the
    // process had before the run (the host's own diagnostics must not pass for engine output) and
    // returns true; otherwise writes nothing and returns false.
    static bool writeToRealStderr(const char* data, std::size_t length);

private:
    void closeAndJoin();
    void restoreStdHandles();

    EntryFn entry;
    bool useControlQueue;
    std::shared_ptr<InprocCtlQueue> controlQueue;
    std::uintptr_t publishedQueue = 0;
    bool queuePublished = false;
    std::string lastErrorText;
    std::shared_ptr<WorkerState> workerState;
    std::thread workerThread;
    std::thread readerThread;
    std::thread flusherThread;
    std::shared_ptr<ReaderState> readerState;
    int pipeReadFd = -1;
    int savedStdout = -1;
    int savedStderr = -1;
    int savedStdin = -1;
    bool redirected = false;
};

}  // namespace qarn
