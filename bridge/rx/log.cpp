#include "log.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace qarn_bridge_rx {

std::string vformatLogLine(const char* fmt, va_list ap) {
    char buf[kMaxLogChars + 1];
    va_list copy;
    va_copy(copy, ap);
    const int full = vformatC(buf, sizeof buf, fmt, copy);
    va_end(copy);
    if (full < 0) return std::string();
    if (size_t(full) <= kMaxLogChars) return std::string(buf, size_t(full));

    // Cut short: find the full text's ending, then back up to a character boundary.
    std::vector<char> whole(size_t(full) + 1);
    vformatC(whole.data(), whole.size(), fmt, ap);
    const bool endsWithLf = whole[size_t(full) - 1] == '\n';
    size_t keep = endsWithLf ? kMaxLogChars - 1 : kMaxLogChars;
    while (keep > 0 && (static_cast<unsigned char>(whole[keep]) & 0xC0) == 0x80) --keep;
    std::string line(whole.data(), keep);
    if (endsWithLf) line += '\n';
    return line;
}

std::string formatLogLine(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::string s = vformatLogLine(fmt, ap);
    va_end(ap);
    return s;
}

void writeLine(const LogFn& log, const std::string& line) {
    if (log) {
        log(line);
    } else {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fflush(stdout);
    }
}

void logf(const LogFn& log, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    const std::string line = vformatLogLine(fmt, ap);
    va_end(ap);
    writeLine(log, line);
}

namespace {
constexpr int64_t kSecondNs = 1000000000;
}  // namespace

LogLimiter::LogLimiter(const char* what, double burst, double perSecond)
    : what_(what), burst_(burst), perSecond_(perSecond), tokens_(burst) {}

bool LogLimiter::admit(const LogFn& log, int64_t nowNs) {
    std::lock_guard<std::mutex> g(m_);
    if (!started_) {
        started_ = true;
        refilledAt_ = nowNs;
    } else if (nowNs > refilledAt_) {
        tokens_ = std::min(burst_, tokens_ + double(nowNs - refilledAt_) * perSecond_ / double(kSecondNs));
        refilledAt_ = nowNs;
    }
    if (tokens_ < 1.0) {
        ++held_;
        ++heldTotal_;
        return false;
    }
    tokens_ -= 1.0;
    if (held_ > 0) tellHeldLocked(log, nowNs);
    return true;
}

void LogLimiter::tellHeldLocked(const LogFn& log, int64_t nowNs) {
    // Written under the lock, so the note and the count it tells cannot cross another thread's note.
    writeLine(log, formatLogLine("[bridge] 日志限流: 另有 %llu 条%s日志未显示\n", (unsigned long long)held_, what_));
    held_ = 0;
    lastNote_ = nowNs;
}

void LogLimiter::logf(const LogFn& log, int64_t nowNs, const char* fmt, ...) {
    if (!admit(log, nowNs)) return;
    va_list ap;
    va_start(ap, fmt);
    const std::string line = vformatLogLine(fmt, ap);
    va_end(ap);
    writeLine(log, line);
}

void LogLimiter::write(const LogFn& log, int64_t nowNs, const std::string& line) {
    if (admit(log, nowNs)) writeLine(log, line);
}

void LogLimiter::flush(const LogFn& log, int64_t nowNs) {
    std::lock_guard<std::mutex> g(m_);
    if (held_ > 0 && nowNs - lastNote_ >= kSecondNs) tellHeldLocked(log, nowNs);
}

uint64_t LogLimiter::heldBack() const {
    std::lock_guard<std::mutex> g(m_);
    return heldTotal_;
}

std::string printable(const std::string& text) {
    std::string out(text);
    for (char& c : out) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) c = '?';
    }
    return out;
}

}  // namespace qarn_bridge_rx
