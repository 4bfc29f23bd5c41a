/*
 * Carries an engine run's text out and its stop requests in. Info, warning and progress lines all
 * pass through emit, which writes them under one mutex to the output callback and, except for
 * progress, to the log file. The stop queries read atomics in a StopState shared with the control
 * reader; a job built without one reports no stop.
 */
#include "job.h"

#include "text.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qe {
namespace {

void writeAll(int fd, std::string_view s) {
    // write may take only part of the text, so the loop goes on with the rest. An interrupted call
    // is retried; other errors drop the remainder silently.
    while (!s.empty()) {
        const ssize_t n = ::write(fd, s.data(), s.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return;
        }
        s.remove_prefix(static_cast<size_t>(n));
    }
}

}  // namespace

Output Output::standard() {
    return Output{[](bool isStderr, std::string_view text) { writeAll(isStderr ? 2 : 1, text); }};
}

Job::Job(Output out, std::shared_ptr<StopState> stop) : out_(std::move(out)), stop_(std::move(stop)) {}

Job::~Job() {
    if (logFd_ >= 0) ::close(logFd_);
}

void Job::emit(bool isStderr, std::string_view line, bool toLog) {
    std::string text(line);
    text += '\n';
    // One lock across both writes keeps lines from different threads whole and in the same order
    // in both places.
    std::lock_guard<std::mutex> lock(mutex_);
    if (out_.write) out_.write(isStderr, text);
    if (toLog && logFd_ >= 0) writeAll(logFd_, text);
}

void Job::info(std::string_view text) { emit(false, "[engine] " + std::string(text), true); }
void Job::warn(std::string_view text) { emit(true, "[engine] " + std::string(text), true); }

void Job::noteUnapplied(const std::vector<std::string>& what) {
    if (what.empty()) return;
    std::string line = "note: accepted but not applied by this engine: ";
    for (size_t i = 0; i < what.size(); ++i) line += (i ? ", " : "") + what[i];
    info(line);
}

void Job::progress(double percent) {
    // Negated so that NaN, which fails the comparison, also becomes 0.
    if (!(percent >= 0.0)) percent = 0.0;
    if (percent > 100.0) percent = 100.0;
    const auto now = std::chrono::steady_clock::now();
    // One decimal is what the line shows; report when it moved by a tenth of a percent and at most every 50 ms.
    const double shown = std::floor(percent * 10.0) / 10.0;
    if (shown <= lastPercent_) return;
    // After 12.3, a 12.37 floors to 12.3 and is dropped above; 12.4 within 50 ms is dropped here,
    // while 13.5 passes at once.
    if (shown < 100.0 && lastPercent_ >= 0.0 && now - lastTime_ < std::chrono::milliseconds(50) &&
        shown - lastPercent_ < 1.0)
        return;
    lastPercent_ = shown;
    lastTime_ = now;
    emit(false, "[PROGRESS] " + fmtReal(shown, 1) + "%", false);
}

void Job::progressDone() { progress(100.0); }

void Job::openLogFile(const std::string& path) {
    if (path.empty()) return;
    // O_NONBLOCK keeps the open from hanging on a FIFO without a reader; it is cleared once the
    // file proves regular.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd < 0) {
        warn("cannot open the log file '" + path + "' (" +
             (errno == ELOOP ? "it is a symbolic link" : "errno " + std::to_string(errno)) +
             "); logging to the console only");
        return;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        warn("the log file '" + path + "' is not a regular file; logging to the console only");
        return;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // Taken only after the warnings, since warn locks this same non-recursive mutex through emit
    // and would deadlock.
    std::lock_guard<std::mutex> lock(mutex_);
    if (logFd_ >= 0) ::close(logFd_);
    logFd_ = fd;
}

bool Job::stopRequested() const { return hardStop() || quitCount() > 0; }

bool Job::hardStop() const {
    return stop_ && (stop_->stop.load(std::memory_order_relaxed) ||
                     (stop_->signalFlag && stop_->signalFlag->load(std::memory_order_relaxed)));
}

int Job::quitCount() const { return stop_ ? stop_->quits.load(std::memory_order_relaxed) : 0; }

bool Job::stopRecordRequested() const { return stop_ && stop_->stopRecord.load(std::memory_order_relaxed); }

}  // namespace qe

namespace qe {

bool Job::takeLiveEffects(LiveEffects& out) { return stop_ && stop_->liveEffects.take(out); }

}  // namespace qe
