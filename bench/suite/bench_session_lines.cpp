// Lines per second from a chatty engine (200,000 short lines) through the in-process runner, the
// in-process session and a child-process session, each as a ratio to a plain read of the same
// engine's output from a pipe, measured in the same run. Prints one line per figure.
//
//   bench_session_lines [fake-engine-program] [repeats]
#include "engine/engine_session.h"
#include "engine/inproc_runner.h"
#include "engine/inproc_session.h"

#include "fake_engine.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr long kLines = 200000;
using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// The baseline: the engine program (started the same way as a child session's) writes into a
// pipe, this process reads it and counts lines.
double plainPipe(const std::string& program)
{
    int fds[2];
    if (pipe(fds) != 0)
        return 0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::string count = std::to_string(kLines);
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>("lines"), count.data(), nullptr};
    const auto t0 = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) != 0)
        return 0;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    std::vector<char> buffer(65536);
    long lines = 0;
    Clock::time_point last{};
    for (;;) {
        ssize_t n = read(fds[0], buffer.data(), buffer.size());
        if (n <= 0)
            break;
        lines += std::count(buffer.data(), buffer.data() + n, '\n');
        if (lines >= kLines && last == Clock::time_point{})
            last = Clock::now();
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return last != Clock::time_point{} ? kLines / seconds(t0, last) : 0;
}

// The clock stops when the last engine line has been delivered (the in-process runs deliver the
// "[host]" line first), not when the end is noticed: waits poll in steps that would dominate a
// run this short.
double runner()
{
    long lines = 0;
    Clock::time_point last{};
    qarn::InProcRunner r(&fake_engine_main);
    const auto t0 = Clock::now();
    if (r.start({"QarnEngine", "lines", std::to_string(kLines)}, [&](const std::string& text) {
            lines += std::count(text.begin(), text.end(), '\n');
            if (lines >= kLines + 1 && last == Clock::time_point{})
                last = Clock::now();
        }) != 0)
        return 0;
    r.wait(60000);
    return last != Clock::time_point{} ? kLines / seconds(t0, last) : 0;
}

// Drives a session as the main window does: its callbacks count, the poll reports the end.
double session(EngineSession& s, const QString& program, long threshold)
{
    std::atomic<long> lines{0};
    Clock::time_point last{};
    bool finished = false;
    s.onLine = [&](const QString&, bool) {
        if (++lines == threshold)
            last = Clock::now();
    };
    s.onFinished = [&finished](int, bool) { finished = true; };
    const auto t0 = Clock::now();
    if (s.start(program, {"lines", QString::number(kLines)}) != 0)
        return 0;
    while (!finished) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        s.poll();
    }
    return last != Clock::time_point{} ? kLines / seconds(t0, last) : 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The application took the locale from the environment; figures are read by scripts, "0.512" never
    // "0,512".
    std::setlocale(LC_NUMERIC, "C");
    const std::string program = argc > 1 && *argv[1] ? argv[1] : QARN_FAKE_ENGINE_PATH;
    const int repeats = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;

    // Interleaved so that a slow moment of the machine hits every figure alike.
    double base = 0, inRunner = 0, inSession = 0, child = 0;
    for (int i = 0; i < repeats; ++i) {
        base = std::max(base, plainPipe(program));
        inRunner = std::max(inRunner, runner());
        EngineInProcSession in(&fake_engine_main);
        inSession = std::max(inSession, session(in, QStringLiteral("QarnEngine"), kLines + 1));
        EngineProcSession out(nullptr);
        child = std::max(child, session(out, QString::fromStdString(program), kLines));
    }
    std::printf("session_lines plain_pipe_lines_per_s=%.0f\n", base);
    std::printf("session_lines inproc_runner_lines_per_s=%.0f ratio=%.3f\n", inRunner, base > 0 ? inRunner / base : 0);
    std::printf("session_lines inproc_session_lines_per_s=%.0f ratio=%.3f\n", inSession,
                base > 0 ? inSession / base : 0);
    std::printf("session_lines child_session_lines_per_s=%.0f ratio=%.3f\n", child, base > 0 ? child / base : 0);
    return 0;
}
