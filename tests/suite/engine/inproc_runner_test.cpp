// Each test here redirects descriptors 1 and 2, so ctest runs each as its own process. Results are
// checked after the run, when the descriptors are back (failure messages printed while they are
// redirected would land in the pipe).
#include "engine/inproc_runner.h"

#include "fake_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>
#ifdef _WIN32
#include <windows.h>
#include <io.h>
#endif

using qarn::InprocCtlQueue;
using qarn::InProcRunner;
using namespace std::chrono_literals;

namespace {

const std::string kReady = "[host] session pipe ready (fd1/fd2 -> InProcRunner pipe)\n";
const std::string kEof = "[host] 会话管道 EOF —— 读线程退出, 之后的引擎输出界面收不到\n";

struct Collector {
    std::mutex mutex;
    std::vector<std::string> chunks;

    InProcRunner::Sink sink()
    {
        return [this](const std::string& text) {
            std::lock_guard<std::mutex> lock(mutex);
            chunks.push_back(text);
        };
    }
    std::string all()
    {
        std::lock_guard<std::mutex> lock(mutex);
        std::string out;
        for (const std::string& c : chunks)
            out += c;
        return out;
    }
    // Complete text cut into lines (line feeds kept).
    std::vector<std::string> lines()
    {
        std::vector<std::string> out;
        const std::string text = all();
        std::size_t from = 0;
        while (from < text.size()) {
            std::size_t nl = text.find('\n', from);
            std::size_t end = nl == std::string::npos ? text.size() : nl + 1;
            out.push_back(text.substr(from, end - from));
            from = end;
        }
        return out;
    }
};

std::vector<std::string> script(std::initializer_list<const char*> words)
{
    std::vector<std::string> argv{"QarnEngine"};
    for (const char* w : words)
        argv.emplace_back(w);
    return argv;
}

#ifdef _WIN32
// Windows has no inode numbers for pipes: a descriptor's identity is the kernel object behind its
// handle. The handle is duplicated because redirecting the descriptor closes the one it had.
struct FdId {
    HANDLE h;
    bool operator==(const FdId& o) const
    {
        using Compare = BOOL(WINAPI*)(HANDLE, HANDLE);
        static const auto compare = reinterpret_cast<Compare>(
            reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernelbase.dll"), "CompareObjectHandles")));
        return compare ? compare(h, o.h) != FALSE : h == o.h;
    }
};

FdId idOf(int fd)
{
    HANDLE copy = nullptr;
    DuplicateHandle(GetCurrentProcess(), reinterpret_cast<HANDLE>(_get_osfhandle(fd)), GetCurrentProcess(), &copy, 0,
                    FALSE, DUPLICATE_SAME_ACCESS);
    return {copy};
}
#else
struct FdId {
    dev_t dev;
    ino_t ino;
    bool operator==(const FdId& o) const { return dev == o.dev && ino == o.ino; }
};

FdId idOf(int fd)
{
    struct stat st {};
    fstat(fd, &st);
    return {st.st_dev, st.st_ino};
}
#endif

std::atomic<int> lastArgc{0};
std::vector<std::string> lastArgs;

int entryRecordingArgs(int argc, char** argv)
{
    lastArgc = argc;
    for (int i = 0; i < argc; ++i)
        lastArgs.emplace_back(argv[i]);
    std::printf("engine line one\n");
    std::fprintf(stderr, "engine error line\n");
    std::printf("unterminated last line");
    return 7;
}

int entryThrows(int, char**) { throw std::runtime_error("boom"); }
int entryThrowsOther(int, char**) { throw 42; }

}  // namespace

TEST(InProcRunner, RunFramesEngineOutputBetweenHostAndResultLines)
{
    const FdId out = idOf(1), err = idOf(2);
    Collector c;
    InProcRunner runner(&entryRecordingArgs);
    ASSERT_EQ(runner.start({"QarnEngine", "-i", "x.wav"}, c.sink()), 0);
    const bool busyDuring = InProcRunner::redirectionInUse();
    const int rc = runner.wait(5000);

    EXPECT_EQ(rc, 7);
    EXPECT_TRUE(busyDuring);
    EXPECT_FALSE(InProcRunner::redirectionInUse());
    EXPECT_TRUE(idOf(1) == out);
    EXPECT_TRUE(idOf(2) == err);

    // stdout is buffered and stderr is not, so those two may come in either order; the rest is fixed.
    const std::vector<std::string> lines = c.lines();
    ASSERT_GE(lines.size(), 3u) << c.all();
    EXPECT_EQ(lines[0], kReady);
    const std::string body = lines[1] + lines[2];
    EXPECT_TRUE(body == "engine line one\nengine error line\n" || body == "engine error line\nengine line one\n")
        << body;
    // The unterminated last line is delivered on its own, then the result line, then the end.
    ASSERT_GE(c.chunks.size(), 4u);
    const std::size_t n = c.chunks.size();
    EXPECT_EQ(c.chunks[n - 3], "unterminated last line");
    EXPECT_EQ(c.chunks[n - 2], "[inproc] engine entry returned rc=7 (args=8)\n");
    EXPECT_EQ(c.chunks[n - 1], kEof);

    ASSERT_EQ(lastArgs.size(), 8u);
    EXPECT_EQ(lastArgs[3], "-inproc-host");
    EXPECT_EQ(lastArgs[4], "-inproc-ctl");
    EXPECT_NE(runner.queueHandle(), 0u);
    EXPECT_EQ(lastArgs[5], std::to_string(runner.queueHandle()));
    EXPECT_EQ(lastArgs[6], "-inproc-ctl-fn");
    EXPECT_EQ(lastArgs[7], std::to_string(reinterpret_cast<std::uintptr_t>(&qarn::inprocCtlPop)));

    // The result survives a second wait; after the run, fd 1 no longer reaches the sink.
    EXPECT_EQ(runner.wait(0), 7);
    const std::size_t before = c.chunks.size();
    std::printf("after the run\n");
    std::fflush(stdout);
    EXPECT_EQ(c.chunks.size(), before);
}

TEST(InProcRunner, StartRefusesBadArgumentsAndASecondRun)
{
    Collector c;
    InProcRunner none(nullptr);
    EXPECT_EQ(none.start({"x"}, c.sink()), -1);
    InProcRunner runner(&fake_engine_main);
    EXPECT_EQ(runner.start({}, c.sink()), -1);
    EXPECT_EQ(runner.wait(0), -1);  // never ran

    ASSERT_EQ(runner.start(script({"wait-stop"}), c.sink()), 0);
    const int again = runner.start(script({"out", "second"}), c.sink());
    InProcRunner other(&fake_engine_main);
    Collector c2;
    const int parallel = other.start(script({"out", "other"}), c2.sink());
    const int rc = runner.stop(5000);

    EXPECT_EQ(again, -2);
    EXPECT_EQ(parallel, -2);
    EXPECT_FALSE(other.lastError().empty());
    EXPECT_EQ(rc, -61);
    EXPECT_EQ(c.all().find("second"), std::string::npos);
    EXPECT_TRUE(c2.chunks.empty());

    // Once the first run is over, the other runner may start.
    ASSERT_EQ(other.start(script({"out", "other"}), c2.sink()), 0);
    EXPECT_EQ(other.wait(5000), 0);
    EXPECT_NE(c2.all().find("other\n"), std::string::npos);
}

TEST(InProcRunner, ControlLinesReachTheEngineAndStopEndsIt)
{
    Collector c;
    InProcRunner runner(&fake_engine_main);
    ASSERT_EQ(runner.start(script({"ctl"}), c.sink()), 0);
    EXPECT_TRUE(runner.sendControl("fx gain=1.5\r\n"));
    EXPECT_TRUE(runner.sendControl("stop-record"));
    const int rc = runner.stop(5000);
    const int second = runner.wait(500);

    EXPECT_EQ(rc, -61);
    EXPECT_EQ(second, -61);
    const std::string text = c.all();
    EXPECT_NE(text.find("ctl: fx gain=1.5\nctl: stop-record\nctl: stop\nstopping\n"), std::string::npos) << text;

    // The run is over: the queue is closed; only "stop" still gets through.
    EXPECT_FALSE(runner.sendControl("q"));
    EXPECT_EQ(runner.lastError(), "control queue closed (session already torn down)");
    EXPECT_TRUE(runner.sendControl("stop"));
    EXPECT_EQ(runner.lastError(), "control queue closed -> stop forced through");
}

TEST(InProcRunner, EngineIgnoringStopTimesOutAndKeepsTheRedirection)
{
    const FdId out = idOf(1);
    Collector c;
    InProcRunner runner(&fake_engine_main);
    ASSERT_EQ(runner.start(script({"ignore-stop", "sleep", "600", "out", "late"}), c.sink()), 0);
    const int first = runner.stop(60);
    const bool stillRunning = runner.isRunning();
    const bool stillRedirected = !(idOf(1) == out);
    const int rc = runner.wait(5000);

    EXPECT_EQ(first, -1000);
    EXPECT_TRUE(stillRunning);
    EXPECT_TRUE(stillRedirected);
    EXPECT_EQ(rc, 0);
    EXPECT_NE(c.all().find("late\n[inproc] engine entry returned rc=0"), std::string::npos) << c.all();
}

TEST(InProcRunner, ThrowingEntryBecomesAnInprocLine)
{
    struct Case {
        InProcRunner::EntryFn entry;
        const char* line;
    };
    for (const Case& k : {Case{&entryThrows, "[inproc] the engine threw an exception: boom\n"},
                          Case{&entryThrowsOther, "[inproc] the engine threw a non-std exception\n"}}) {
        Collector c;
        InProcRunner runner(k.entry);
        ASSERT_EQ(runner.start({"QarnEngine"}, c.sink()), 0);
        EXPECT_EQ(runner.wait(5000), -1);
        const std::string text = c.all();
        EXPECT_NE(text.find(std::string(k.line) + "[inproc] engine entry returned rc=-1 (args=6)\n"), std::string::npos)
            << text;
    }
}

TEST(InProcRunner, LongLineWithoutLineFeedArrivesInPieces)
{
    Collector c;
    InProcRunner runner(&fake_engine_main);
    ASSERT_EQ(runner.start(script({"bytes", "200000", "raw", "\\n"}), c.sink()), 0);
    ASSERT_EQ(runner.wait(10000), 0);

    std::size_t pieces = 0, xs = 0;
    for (const std::string& chunk : c.chunks) {
        const std::size_t n = std::count(chunk.begin(), chunk.end(), 'x');
        if (n > 0)
            ++pieces;
        xs += n;
        EXPECT_LE(chunk.size(), 65536u + 4096u);
    }
    EXPECT_EQ(xs, 200000u);
    EXPECT_GE(pieces, 3u);
}

TEST(InProcRunner, ThrowingSinkDoesNotStopTheReader)
{
    // The complaint goes to the real standard error: capture that in a file.
    char path[] = "/tmp/qarn-sinkerr-XXXXXX";
    const int file = mkstemp(path);
    ASSERT_GE(file, 0);
    const int savedErr = dup(2);
    dup2(file, 2);

    std::atomic<int> calls{0};
    InProcRunner runner(&fake_engine_main);
    int started = runner.start(script({"out", "a", "flush", "sleep", "30", "out", "b"}), [&calls](const std::string&) {
        ++calls;
        throw std::runtime_error("sink says no");
    });
    const int rc = runner.wait(5000);
    dup2(savedErr, 2);
    close(savedErr);

    std::string captured(4096, '\0');
    lseek(file, 0, SEEK_SET);
    captured.resize(static_cast<std::size_t>(std::max<ssize_t>(0, read(file, captured.data(), captured.size()))));
    close(file);
    unlink(path);

    EXPECT_EQ(started, 0);
    EXPECT_EQ(rc, 0);
    EXPECT_GE(calls.load(), 3);  // chunks, the result line and the end line were all offered
    EXPECT_NE(captured.find("[inproc] log sink threw: sink says no\n"), std::string::npos) << captured;
}

TEST(InProcRunner, EngineSeesInprocFlag)
{
    unsetenv("QARN_INPROC");
    Collector c;
    InProcRunner runner(&fake_engine_main);
    ASSERT_EQ(runner.start(script({"env", "QARN_INPROC"}), c.sink()), 0);
    ASSERT_EQ(runner.wait(5000), 0);
    EXPECT_NE(c.all().find("env QARN_INPROC=1\n"), std::string::npos);
}

TEST(InProcRunner, DiagnosticLogRecordsTheRun)
{
    char path[] = "/tmp/qarn-inproclog-XXXXXX";
    const int file = mkstemp(path);
    ASSERT_GE(file, 0);
    close(file);
    setenv("QARN_INPROC_LOG", path, 1);
    Collector c;
    InProcRunner runner(&fake_engine_main);
    ASSERT_EQ(runner.start(script({"out", "hello"}), c.sink()), 0);
    ASSERT_EQ(runner.wait(5000), 0);
    unsetenv("QARN_INPROC_LOG");

    FILE* f = std::fopen(path, "rb");
    ASSERT_NE(f, nullptr);
    std::string text(8192, '\0');
    text.resize(std::fread(text.data(), 1, text.size(), f));
    std::fclose(f);
    unlink(path);
#ifdef _WIN32
    // The OS handles behind the descriptors are real handles there, not the descriptor numbers.
    EXPECT_NE(text.find("[inproc] dup2 out=1 err=1 in=1 | fileno: in=0 out=1 err=2 | osf: in="), std::string::npos)
        << text;
#else
    EXPECT_NE(text.find("[inproc] dup2 out=1 err=1 in=1 | fileno: in=0 out=1 err=2 | osf: in=0 out=1\n"),
              std::string::npos)
        << text;
#endif
    EXPECT_NE(text.find("[inproc] calling entry argc=8\n"), std::string::npos);
    EXPECT_NE(text.find("hello\n"), std::string::npos);
    EXPECT_NE(text.find("[inproc] entry rc=0\n"), std::string::npos);
}

TEST(InprocCtlQueue, PopFramesLinesAndRefusesShortBuffers)
{
    InprocCtlQueue q;
    q.open();
    char buf[16];
    EXPECT_EQ(q.pop(nullptr, 16), -1);
    EXPECT_EQ(q.pop(buf, 1), -1);

    ASSERT_TRUE(q.tryPush("fx a=1\r\n"));
    EXPECT_EQ(q.pop(buf, sizeof buf), 7);
    EXPECT_EQ(std::memcmp(buf, "fx a=1\n", 8), 0);

    // A line that does not fit with its line feed and zero is dropped, not cut.
    ASSERT_TRUE(q.tryPush("12345678"));
    ASSERT_TRUE(q.tryPush("next"));
    EXPECT_EQ(q.pop(buf, 9), -1);
    EXPECT_EQ(q.pop(buf, 10), 5);
    EXPECT_STREQ(buf, "next\n");

    for (std::size_t i = 0; i < InprocCtlQueue::kMaxLines; ++i)
        ASSERT_TRUE(q.tryPush("l"));
    EXPECT_FALSE(q.tryPush("one too many"));
    q.forcePush("stop");
    EXPECT_EQ(q.size(), InprocCtlQueue::kMaxLines + 1);

    // Lines queued before the close are still delivered; then the closed queue gives 0.
    q.clear();
    q.tryPush("last");
    q.close();
    EXPECT_FALSE(q.tryPush("late"));
    EXPECT_EQ(q.pop(buf, sizeof buf), 5);
    EXPECT_EQ(q.pop(buf, sizeof buf), 0);
    EXPECT_EQ(qarn::inprocCtlPop(nullptr, buf, sizeof buf), 0);
}

// The engine is handed a number for its queue, which finds the queue only while it is published.
TEST(InprocCtlQueue, PopThroughTheHandleOnlyWhilePublished)
{
    auto q = std::make_shared<InprocCtlQueue>();
    q->open();
    ASSERT_TRUE(q->tryPush("stop"));
    const std::uintptr_t handle = qarn::publishCtlQueue(q);
    const std::uintptr_t other = qarn::publishCtlQueue(q);
    EXPECT_NE(handle, 0u);
    EXPECT_NE(handle, other);
    char buf[16];
    EXPECT_EQ(qarn::inprocCtlPop(reinterpret_cast<void*>(handle), buf, sizeof buf), 5);
    EXPECT_STREQ(buf, "stop\n");
    qarn::withdrawCtlQueue(handle);
    qarn::withdrawCtlQueue(other);
    ASSERT_TRUE(q->tryPush("late"));
    // Withdrawn: the session is over for whoever still holds the number, and the line stays queued.
    EXPECT_EQ(qarn::inprocCtlPop(reinterpret_cast<void*>(handle), buf, sizeof buf), 0);
    EXPECT_EQ(q->size(), 1u);
    // The queue's own address was never a handle.
    EXPECT_EQ(qarn::inprocCtlPop(q.get(), buf, sizeof buf), 0);
}

TEST(InprocCtlQueue, CloseWakesBlockedCallersAndWaitsForThem)
{
    auto q = std::make_unique<InprocCtlQueue>();
    q->open();
    std::atomic<int> results{0}, returned{0};
    std::vector<std::thread> callers;
    for (int i = 0; i < 4; ++i)
        callers.emplace_back([&] {
            char buf[8];
            results += q->pop(buf, sizeof buf);
            ++returned;
        });
    std::this_thread::sleep_for(50ms);
    q->close();
    // close() returned: every caller has left pop, so the queue may go (the sanitizer builds would
    // see a caller still inside it).
    q.reset();
    for (std::thread& t : callers)
        t.join();
    EXPECT_EQ(returned.load(), 4);
    EXPECT_EQ(results.load(), 0);
}

namespace {

// Like the engine: control lines are read on a detached thread of the entry's own, which may make its
// first call only after the entry (and the whole run) is over.
std::atomic<int> lateReadersDone{0};

int entryWithLateReader(int argc, char** argv)
{
    unsigned long long queue = 0, fn = 0;
    for (int i = 0; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-inproc-ctl") == 0)
            queue = std::strtoull(argv[i + 1], nullptr, 10);
        else if (std::strcmp(argv[i], "-inproc-ctl-fn") == 0)
            fn = std::strtoull(argv[i + 1], nullptr, 10);
    }
    if (!fn)
        return -2;
    using PopFn = int (*)(void*, char*, int);
    std::thread([pop = reinterpret_cast<PopFn>(fn), q = reinterpret_cast<void*>(queue)] {
        std::this_thread::sleep_for(100ms);
        char buf[64];
        while (pop(q, buf, sizeof buf) != 0) {
        }
        ++lateReadersDone;
    }).detach();
    return 3;
}

}  // namespace

// The runner and its queue are gone long before the engine's reader calls; under the sanitizer build
// a queue freed with its runner is a use after free here.
TEST(InProcRunner, ControlReaderOutlivingTheRunFindsTheSessionOver)
{
    constexpr int kRuns = 20;
    std::vector<int> results;
    for (int i = 0; i < kRuns; ++i) {
        Collector c;
        auto runner = std::make_unique<InProcRunner>(&entryWithLateReader);
        if (runner->start(script({}), c.sink()) != 0)
            break;
        results.push_back(runner->wait(5000));
        runner.reset();
    }
    for (int waited = 0; waited < 10000 && lateReadersDone < kRuns; waited += 10)
        std::this_thread::sleep_for(10ms);

    ASSERT_EQ(results.size(), std::size_t(kRuns));
    for (int rc : results)
        EXPECT_EQ(rc, 3);
    EXPECT_EQ(lateReadersDone.load(), kRuns);
}
