/*
 * Runs the engine from a command line and answers two small text queries, all behind C entry
 * points that turn exceptions into return codes. Control arrives from a host's queue, from
 * standard input or from signals, and each of these paths ends in one shared StopState that the
 * job is handed. The source has to be chosen before the job starts, so the arguments are parsed
 * once for that choice and again for the run itself. The run then goes to capture, reverse or
 * forward conversion.
 */
#include "engine.h"

#include "convert.h"
#include "options.h"
#include "query.h"
#include "record.h"
#include "text.h"

#include "qarn_engine_core.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <thread>
#include <unistd.h>

namespace qe {

// Control lines are compared without their line feed and surrounding blanks.
void handleControlLine(std::string_view line, StopState& state) {
    // "q" is counted while the two stop lines only set a flag: a second "stop" changes nothing, a
    // second "q" leaves quits at 2. A line that matches nothing is ignored.
    line = trim(line);
    if (line == "stop")
        state.stop.store(true);
    else if (line == "q")
        state.quits.fetch_add(1);
    else if (line == "stop-record")
        state.stopRecord.store(true);
    else if (isLiveEffectsLine(line))
        state.liveEffects.post(line);
}

namespace {

using PopFn = int (*)(void* queue, char* buf, int len);

// Control lines from the host's queue. The pop function blocks until a line comes or the session is over, so
// the reader runs on its own detached thread and only touches the shared stop state.
void startQueueReader(PopFn fn, void* queue, std::shared_ptr<StopState> state) {
    // The shared_ptr is captured by value because the detached thread can outlive engineMain; a
    // reference would dangle.
    std::thread([fn, queue, state] {
        char buf[4096];
        for (;;) {
            const int n = fn(queue, buf, static_cast<int>(sizeof buf));
            if (n == 0) return;   // session over
            if (n < 0) continue;  // a line too long for the buffer was dropped
            // n may be larger than the buffer or count the terminator. A result of 5000 is capped
            // at 4095, and "stop" reported as 5 bytes still gives a four-character line through
            // strnlen.
            const size_t len = std::min(static_cast<size_t>(n), sizeof buf - 1);
            handleControlLine(std::string_view(buf, ::strnlen(buf, len)), *state);
        }
    }).detach();
}

// Control lines on standard input, for the program.
void startStdinReader(std::shared_ptr<StopState> state) {
    std::thread([state] {
        char line[4096];
        size_t used = 0;
        bool tooLong = false;  // a line longer than the buffer is dropped whole, not read cut short
        char buf[512];
        for (;;) {
            const ssize_t n = ::read(0, buf, sizeof buf);
            // The signal handlers are installed without SA_RESTART, so a signal can interrupt this
            // read; it is no end of input.
            if (n < 0 && errno == EINTR) continue;
            // End of input or a read error ends only this reader. No stop is requested, so a job
            // with closed standard input runs on.
            if (n <= 0) return;
            for (ssize_t i = 0; i < n; ++i) {
                if (buf[i] == '\n') {
                    if (!tooLong) handleControlLine(std::string_view(line, used), *state);
                    used = 0;
                    tooLong = false;
                } else if (used < sizeof line) {
                    // A line may span several reads, so it is gathered here until its line feed.
                    // Exactly 4096 bytes still fit; one more marks the line as too long.
                    line[used++] = buf[i];
                } else {
                    tooLong = true;
                }
            }
        }
    }).detach();
}

// Only the program (never a host process) installs this handler.
std::atomic<bool> g_terminate{false};
// A signal handler may do very little, so it only sets the flag; the job sees it through
// signalFlag.
extern "C" void onTerminate(int) { g_terminate.store(true); }

// Accepts plain decimal digits only: "4096" passes, "0x10" stops at the x and is refused, as is a
// number too large for the type. The result is written only on success.
bool parseAddress(const std::string& s, uintptr_t& out) {
    if (s.empty() || s[0] == '-') return false;
    unsigned long long v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) return false;
    out = static_cast<uintptr_t>(v);
    return true;
}

}  // namespace

int runEngine(int argc, const char* const* argv, Output out, std::shared_ptr<StopState> stop) {
    ParsedArgs args;
    std::string error;
    const int parsed = parseArgs(argc, argv, args, error);
    // Answers of their own, whatever else the line asks for.
    if (parsed == 0 && (args.has("--help") || args.has("-h") || args.has("--list-devices"))) {
        // Answered before the Job exists, because its constructor takes the output by move.
        if (out.write) out.write(false, args.has("--list-devices") ? deviceListText() : usageText());
        return 0;
    }
    Job job(std::move(out), std::move(stop));
    if (parsed != 0) {
        // A parse error waits until here so that it is reported through the job like other
        // warnings.
        job.warn(error);
        return -2;
    }
    // The last --log-file wins. The environment variable counts only when the option is absent or
    // empty.
    std::string logPath;
    if (const auto* v = args.last("--log-file")) logPath = (*v)[0];
    if (logPath.empty())
        if (const char* e = std::getenv("QARN_ENGINE_LOG")) logPath = e;
    job.openLogFile(logPath);
    if (isCaptureRun(args)) return runCapture(args, job);
    Settings s;
    if (int rc = readSettings(args, job, s); rc != 0) return rc;
    return s.reverse ? runReverse(s, job) : runForward(s, job);
}

int engineMain(int argc, char** argv) {
    auto state = std::make_shared<StopState>();
    ParsedArgs args;
    std::string error;
    // Parsed here only to learn where control lines come from; runEngine parses the same argv
    // again.
    if (parseArgs(argc, argv, args, error) != 0) {
        Output::standard().write(true, "[engine] " + error + "\n");
        return -2;
    }
    if (args.inprocHost) {
        const char* gate = std::getenv("QARN_INPROC");
        if (!gate || std::strcmp(gate, "1") != 0) {
            Output::standard().write(true,
                                     "[engine] -inproc-host is honoured only inside a host process (QARN_INPROC=1)\n");
            return -2;
        }
        uintptr_t queue = 0, fn = 0;
        // The queue address is looked at only when a function is named. Without one, fn stays 0
        // and no reader starts.
        if (!args.ctlFn.empty() && (!parseAddress(args.ctlFn, fn) || !parseAddress(args.ctlQueue, queue))) {
            Output::standard().write(true, "[engine] bad -inproc-ctl / -inproc-ctl-fn values\n");
            return -2;
        }
        if (fn != 0) startQueueReader(reinterpret_cast<PopFn>(fn), reinterpret_cast<void*>(queue), state);
    } else {
        struct sigaction sa {};
        sa.sa_handler = onTerminate;
        sigemptyset(&sa.sa_mask);
        sigaction(SIGTERM, &sa, nullptr);
        sigaction(SIGINT, &sa, nullptr);
        // The flag is static, so a signal that came before this assignment is still seen.
        state->signalFlag = &g_terminate;
        startStdinReader(state);
    }
    return runEngine(argc, argv, Output::standard(), state);
}

}  // namespace qe

extern "C" {

QARN_ENGINE_API int qarn_engine_main(int argc, char** argv) {
    try {
        if (argc < 1 || !argv) return -2;
        return qe::engineMain(argc, argv);
    } catch (const std::exception& e) {
        qe::Output::standard().write(true, std::string("[engine] internal error: ") + e.what() + "\n");
    } catch (...) {
        qe::Output::standard().write(true, "[engine] internal error\n");
    }
    // Reached only after an exception, which must not cross into the C caller.
    return -1;
}

QARN_ENGINE_API int qarn_engine_query(const char* name, char* buffer, int size) {
    try {
        if (!name) {
            qe::copyOut("[engine] no query name", buffer, size);
            return -1;
        }
        const std::string n(name);
        if (n == "version") return qe::copyOut(qe::versionText(), buffer, size);
        if (n == "list-devices") return qe::copyOut(qe::deviceListText(), buffer, size);
        // The message goes into the caller's buffer while the return value stays -1, so text alone
        // is no sign of success.
        qe::copyOut("[engine] unknown query: " + n, buffer, size);
    } catch (...) {
    }
    return -1;
}

QARN_ENGINE_API int qarn_engine_disc_list(const char* url, char* buffer, int size) {
    try {
        if (!url) {
            qe::copyOut("[engine] no disc URL", buffer, size);
            return -1;
        }
        std::string reply;
        const int rc = qe::discListText(url, reply);
        const int n = qe::copyOut(reply, buffer, size);
        // The reply is copied even on failure; a negative rc then takes precedence over the copied
        // length.
        return rc < 0 ? rc : n;
    } catch (...) {
    }
    return -1;
}

}  // extern "C"
