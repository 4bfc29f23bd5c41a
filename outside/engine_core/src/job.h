// What one engine run shares with its parts: where its lines go, its log file, its progress and its stop flag.
#pragma once

#include "live_fx.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace qe {

// Where the engine's text goes. The default writes to descriptors 1 and 2.
struct Output {
    std::function<void(bool isStderr, std::string_view text)> write;
    static Output standard();
};

// Shared between a run and its control reader, which may outlive the run.
struct StopState {
    std::atomic<bool> stop{false};                  // "stop"
    std::atomic<int> quits{0};                      // "q" lines: a conversion stops, a recording finishes its file
    std::atomic<bool> stopRecord{false};            // "stop-record": a recording finishes its file
    const std::atomic<bool>* signalFlag = nullptr;  // the program's SIGTERM flag; null in a host process
    LiveEffectsBox liveEffects;                     // "fx ..." lines
};

class Job {
public:
    Job(Output out, std::shared_ptr<StopState> stop);
    ~Job();
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    // "[engine] ..." on standard output (and the log file).
    void info(std::string_view text);
    // "[engine] ..." on standard error (and the log file).
    void warn(std::string_view text);
    // One plain line naming every option of this job that is accepted but not applied (nothing when none is):
    // a note, not an error.
    void noteUnapplied(const std::vector<std::string>& what);
    // Percentage in 0..100; lines are only written when the value moved on, and never go back.
    void progress(double percent);
    void progressDone();

    // Opens the log file for appending (no symlinks followed, created 0600). Failure is a warning only.
    void openLogFile(const std::string& path);

    // Any stop: "stop", "q", a signal (what ends a conversion).
    bool stopRequested() const;
    // "stop" or a signal only.
    bool hardStop() const;
    int quitCount() const;
    bool stopRecordRequested() const;
    // The live effect lines that came since the last call, merged; false when none came.
    bool takeLiveEffects(LiveEffects& out);
    void setVerbose(bool v) { verbose_ = v; }
    bool verbose() const { return verbose_; }

private:
    void emit(bool isStderr, std::string_view line, bool toLog);

    Output out_;
    std::shared_ptr<StopState> stop_;
    std::mutex mutex_;
    int logFd_ = -1;
    double lastPercent_ = -1.0;
    std::chrono::steady_clock::time_point lastTime_{};
    bool verbose_ = false;
};

}  // namespace qe
