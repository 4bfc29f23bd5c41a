// "stop" through both control paths (the host's queue in-process, standard input for the program), SIGTERM, and
// the host-block gate. A stopped job leaves a complete file and exits with -61 (status 195 for the program).
#include "audio_inspect.h"
#include "qarn_engine_core.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Interrupts running engine jobs and checks that what they leave behind is a readable DSF of the
// right length. The in-process tests call the entry on a worker thread and pass it the address of
// a Queue and of testPop as decimal text; the program tests spawn a child with pipes on its
// standard input and output. The stop tests first wait for a sign of work, a growing file or a
// progress line, so that the stop lands in the middle of a job. QARN_INPROC belongs to the whole
// process, so tests that set it unset it again before they end.
extern char** environ;

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The host's side of the control queue: pop blocks until a line is queued or the queue is closed.
struct Queue {
    std::mutex m;
    std::condition_variable cv;
    std::deque<std::string> lines;
    bool closed = false;
    // The lock is dropped before the notify, so a woken reader does not run straight into a held
    // mutex.
    void push(const std::string& l) {
        {
            std::lock_guard<std::mutex> g(m);
            lines.push_back(l);
        }
        cv.notify_all();
    }
    // Closing does not discard anything: lines queued earlier are still handed out, and testPop
    // reports the end only once the deque is empty.
    void close() {
        {
            std::lock_guard<std::mutex> g(m);
            closed = true;
        }
        cv.notify_all();
    }
};

// Returns the byte count including the newline, 0 for a null queue or one that is closed and
// drained, and -1 for a buffer that cannot hold the line. "stop" is delivered as "stop\n" plus a
// terminator and returns 5.
extern "C" int testPop(void* q, char* buf, int len) {
    if (!q) return 0;
    if (!buf || len < 2) return -1;
    auto* queue = static_cast<Queue*>(q);
    std::unique_lock<std::mutex> lock(queue->m);
    queue->cv.wait(lock, [&] { return !queue->lines.empty() || queue->closed; });
    if (queue->lines.empty()) return 0;
    std::string l = queue->lines.front();
    queue->lines.pop_front();
    // Two bytes are added for the newline and the terminator, so "stop" needs a buffer of at least
    // 6. The line has already left the queue here and is not offered again.
    if (static_cast<int>(l.size()) + 2 > len) return -1;
    std::memcpy(buf, l.data(), l.size());
    buf[l.size()] = '\n';
    buf[l.size() + 1] = 0;
    return static_cast<int>(l.size()) + 1;
}

// A missing file gives -1, which keeps the polling loops waiting and lets a test assert that no
// output was created.
off_t sizeOf(const std::string& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? st.st_size : -1;
}

// Derives the exact file size from the sample count: 92 header bytes (28 + 52 + 12), then whole
// 4096-byte blocks per channel. 40000 samples are 5000 bytes, rounded up to 2 blocks, so a stereo
// file must have 92 + 2 * 4096 * 2 = 16476 bytes. A last block cut short, or a header behind the
// data, fails the comparison.
void expectCompleteDsf(const std::string& path) {
    inspect::Audio a;
    std::string err;
    // A failed ASSERT leaves only this helper; the calling test carries on after it.
    ASSERT_TRUE(inspect::load(path, a, err, 60.0)) << err;
    EXPECT_GT(a.dsdSamples, 0u);
    const off_t size = sizeOf(path);
    const uint64_t blocks = (a.dsdSamples / 8 + 4095) / 4096;
    EXPECT_EQ(static_cast<uint64_t>(size), 92 + blocks * 4096 * static_cast<uint64_t>(a.channels));
}

// Takes the arguments by value because argv points into these strings and needs writable
// characters. The closing null pointer is not counted: three arguments give argc 4 with the
// program name.
int callEntry(std::vector<std::string> args) {
    std::vector<char*> argv;
    static std::string prog = "QarnEngine";
    argv.push_back(prog.data());
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    return qarn_engine_main(static_cast<int>(argv.size()) - 1, argv.data());
}

TEST(EngineStop, InProcessQueueStopEndsTheJob) {
    qet::TempDir t;
    qet::writeTone(t / "in.wav", 30.0, {0.5, 0.5});
    ::setenv("QARN_INPROC", "1", 1);
    // The engine's control reader may still be in pop after the entry returned: the queue outlives the test.
    static Queue* queue = new Queue;
    const std::string out = t / "o.dsf";
    int rc = 0;
    std::thread worker([&] {
        // The worker writes rc and the test reads it only after join, so it needs no lock.
        rc = callEntry({"-i", t / "in.wav", "--oversampling", "256", out, "-inproc-host", "-inproc-ctl",
                        std::to_string(reinterpret_cast<uintptr_t>(queue)), "-inproc-ctl-fn",
                        std::to_string(reinterpret_cast<uintptr_t>(&testPop))});
    });
    // Past 200000 bytes the job is well into its data. The 20 s limit keeps a job that never
    // writes from hanging the test here.
    const auto until = Clock::now() + 20s;
    while (sizeOf(out) < 200000 && Clock::now() < until) std::this_thread::sleep_for(5ms);
    queue->push("fx denoise=1");  // other lines are not a stop
    queue->push("stop");
    const auto t0 = Clock::now();
    worker.join();
    const double secs = std::chrono::duration<double>(Clock::now() - t0).count();
    // Closed only after the run, so the result comes from the "stop" line and not from the queue
    // ending. A reader still waiting in testPop is let go with 0.
    queue->close();
    ::unsetenv("QARN_INPROC");
    EXPECT_EQ(rc, -61);
    EXPECT_LT(secs, 5.0);
    std::printf("stop to return: %.3f s\n", secs);
    expectCompleteDsf(out);
}

// A recording through the host's queue: "stop-record" finishes the file while the monitor goes on, "stop"
// then ends the run; effect lines are no stop.
TEST(EngineStop, InProcessQueueStopRecordFinishesTheFileThenStopEndsTheMonitor) {
    qet::TempDir t;
    ::setenv("QARN_INPROC", "1", 1);
    static Queue* queue = new Queue;
    const std::string out = t / "take.dsf", heard = t / "heard.wav";
    int rc = 0;
    std::thread worker([&] {
        rc = callEntry({"--record", "--record-device", "virtual:sine-1k", "--record-monitor", "--record-keep-monitor",
                        "--record-monitor-device", "wav:" + heard, out, "-inproc-host", "-inproc-ctl",
                        std::to_string(reinterpret_cast<uintptr_t>(queue)), "-inproc-ctl-fn",
                        std::to_string(reinterpret_cast<uintptr_t>(&testPop))});
    });
    // The header alone is 92 bytes, so a larger file means that recorded audio has arrived.
    const auto until = Clock::now() + 20s;
    while (sizeOf(out) <= 92 && Clock::now() < until) std::this_thread::sleep_for(5ms);
    queue->push("fx width=120");
    queue->push("stop-record");
    // A recording grows by a block every few tens of milliseconds (and its header follows it as it grows): the
    // file is finished once it stops growing.
    for (off_t last = -1; Clock::now() < until;) {
        std::this_thread::sleep_for(150ms);
        const off_t now = sizeOf(out);
        // Two equal sizes 150 ms apart count as finished. The loop shares its deadline with the
        // wait above, so both together take about 20 s at most.
        if (now > 92 && now == last) break;
        last = now;
    }
    const off_t finished = sizeOf(out);
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(sizeOf(out), finished);  // nothing is recorded after the stop
    queue->push("stop");
    worker.join();
    queue->close();
    ::unsetenv("QARN_INPROC");
    EXPECT_EQ(rc, -61);
    expectCompleteDsf(out);
    // The threshold is 44 + 72000 = 72044 bytes.
    EXPECT_GT(sizeOf(heard), 44 + 48000 * 2 * 3 / 4);  // the monitor ran past the file's end
}

// Three cases: without QARN_INPROC the host block is refused; with it, a zero queue and function
// mean a run without control that ends normally; a function address that is not a number is
// refused.
TEST(EngineStop, HostBlockNeedsTheGateAndNullFunctionIsNeverCalled) {
    qet::TempDir t;
    qet::writeTone(t / "in.wav", 0.2, {0.5});
    ::unsetenv("QARN_INPROC");
    EXPECT_EQ(callEntry({"-i", t / "in.wav", t / "a.dsf", "-inproc-host"}), -2);
    // The size is -1, so the refusal came before any output file was created.
    EXPECT_LT(sizeOf(t / "a.dsf"), 0);
    ::setenv("QARN_INPROC", "1", 1);
    EXPECT_EQ(callEntry({"-i", t / "in.wav", t / "b.dsf", "-inproc-host", "-inproc-ctl", "0", "-inproc-ctl-fn", "0"}),
              0);
    EXPECT_EQ(callEntry({"-i", t / "in.wav", t / "c.dsf", "-inproc-host", "-inproc-ctl", "1", "-inproc-ctl-fn", "x"}),
              -2);
    ::unsetenv("QARN_INPROC");
}

// The parent's view of a spawned engine: `in` writes to its standard input, `out` reads its
// standard output. finish() closes both and reaps the process, so call it once per started child.
struct Child {
    pid_t pid = -1;
    int in = -1, out = -1;
};

Child spawnEngine(const std::vector<std::string>& args) {
    int inPipe[2], outPipe[2];
    Child c;
    if (::pipe(inPipe) != 0 || ::pipe(outPipe) != 0) return c;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, inPipe[0], 0);
    posix_spawn_file_actions_adddup2(&fa, outPipe[1], 1);
    // The child must not keep the parent's ends. With its own copy of the write end open, it would
    // never see the end of its standard input.
    posix_spawn_file_actions_addclose(&fa, inPipe[1]);
    posix_spawn_file_actions_addclose(&fa, outPipe[0]);
    std::vector<std::string> all{QARN_ENGINE_PROGRAM};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&c.pid, QARN_ENGINE_PROGRAM, &fa, nullptr, argv.data(), environ) != 0) c.pid = -1;
    posix_spawn_file_actions_destroy(&fa);
    ::close(inPipe[0]);
    ::close(outPipe[1]);
    c.in = inPipe[1];
    c.out = outPipe[0];
    return c;
}

// Reads the child's output until `needle` shows up (or the output ends).
bool waitFor(int fd, const std::string& needle, std::string& seen) {
    char buf[4096];
    const auto until = Clock::now() + 30s;
    while (seen.find(needle) == std::string::npos && Clock::now() < until) {
        // Waiting in steps of 100 ms lets the 30 s limit take effect even when the child prints
        // nothing.
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0) continue;
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n <= 0) return false;
        // Output is accumulated and searched as a whole, so a needle split between two reads is
        // still found.
        seen.append(buf, static_cast<size_t>(n));
    }
    return seen.find(needle) != std::string::npos;
}

// Drains the output before waiting: a child blocked on a full pipe would never exit. The read loop
// ends when the child's write end closes, which works because spawnEngine closed the parent's
// copy. Death by a signal gives -1000, which no exit status can equal.
int finish(Child& c, std::string& seen) {
    char buf[4096];
    ssize_t n;
    while ((n = ::read(c.out, buf, sizeof buf)) > 0) seen.append(buf, static_cast<size_t>(n));
    ::close(c.out);
    ::close(c.in);
    int status = 0;
    ::waitpid(c.pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1000;
}

TEST(EngineStop, ProgramStopsOnStdinLinesAndSigterm) {
    qet::TempDir t;
    qet::writeTone(t / "in.wav", 30.0, {0.5, 0.5});
    for (const char* how : {"stop", "q", "SIGTERM"}) {
        const std::string out = t / (std::string("o-") + how + ".dsf");
        Child c = spawnEngine({"-i", t / "in.wav", "--oversampling", "256", out});
        ASSERT_GT(c.pid, 0);
        std::string seen;
        ASSERT_TRUE(waitFor(c.out, "[PROGRESS]", seen)) << seen;
        const auto t0 = Clock::now();
        if (std::string(how) == "SIGTERM") {
            ::kill(c.pid, SIGTERM);
        } else {
            const std::string line = std::string(how) + "\n";
            ASSERT_EQ(::write(c.in, line.data(), line.size()), static_cast<ssize_t>(line.size()));
        }
        const int status = finish(c, seen);
        const double secs = std::chrono::duration<double>(Clock::now() - t0).count();
        // An exit status keeps only the low 8 bits, so -61 arrives as 256 - 61 = 195. The SIGTERM
        // case must give it too, which shows that the signal was handled and did not kill the
        // process.
        EXPECT_EQ(status, 195) << how << "\n" << seen;
        EXPECT_LT(secs, 5.0) << how;
        std::printf("%s to exit: %.3f s\n", how, secs);
        EXPECT_NE(seen.find("[engine] stopped on request"), std::string::npos) << seen;
        expectCompleteDsf(out);
    }
}

// The child inherits the environment as it is at the spawn, so it sees QARN_INPROC=1 and must
// refuse the host block all the same. Unsetting the variable afterwards touches only the test
// process.
TEST(EngineStop, ProgramRefusesTheHostBlock) {
    ::setenv("QARN_INPROC", "1", 1);
    Child c = spawnEngine({"-i", "x.wav", "y.dsf", "-inproc-host", "-inproc-ctl", "1", "-inproc-ctl-fn", "2"});
    ::unsetenv("QARN_INPROC");
    ASSERT_GT(c.pid, 0);
    std::string seen;
    EXPECT_EQ(finish(c, seen), 254);  // -2
}

}  // namespace
