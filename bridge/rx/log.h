// The receiver's log lines: bounded, locale-independent printf formatting and the line hand-off.
#pragma once

#include "c_format.h"  // formatC: printf with '.' as the decimal point whatever the locale

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

namespace qarn_bridge_rx {

// Receives one UTF-8 line (line feed included). Empty: the line goes to standard output.
using LogFn = std::function<void(const std::string&)>;

constexpr size_t kMaxLogChars = 511;

// Formats at most 511 characters. A line cut short keeps its final line feed and is cut at a UTF-8
// character boundary, so a log view never sees half a character or two lines run together.
std::string formatLogLine(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string vformatLogLine(const char* fmt, va_list ap);

void logf(const LogFn& log, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

// Hands a finished line to `log`, or to standard output when it is empty.
void writeLine(const LogFn& log, const std::string& line);

// For lines that a peer can cause once per datagram: at most `burst` lines at once, then `perSecond`; the
// lines held back are not even formatted, only counted, and the count is told in one line with the next
// line let through, or by flush() once a second has passed. Any thread may use one.
class LogLimiter {
public:
    // `what` names the kind of line in the held-back note.
    LogLimiter(const char* what, double burst, double perSecond);

    void logf(const LogFn& log, int64_t nowNs, const char* fmt, ...) __attribute__((format(printf, 4, 5)));
    void write(const LogFn& log, int64_t nowNs, const std::string& line);
    void flush(const LogFn& log, int64_t nowNs);
    uint64_t heldBack() const;

private:
    // True when a line may go out; tells the held-back count first when there is one to tell.
    bool admit(const LogFn& log, int64_t nowNs);
    void tellHeldLocked(const LogFn& log, int64_t nowNs);

    const char* what_;
    const double burst_;
    const double perSecond_;
    mutable std::mutex m_;
    double tokens_;
    int64_t refilledAt_ = 0;
    bool started_ = false;
    uint64_t held_ = 0;       // since the last note
    uint64_t heldTotal_ = 0;  // ever
    int64_t lastNote_ = 0;
};

// Bytes below 0x20 and 0x7F shown as '?': text from the network must not forge or break log lines.
std::string printable(const std::string& text);

}  // namespace qarn_bridge_rx
