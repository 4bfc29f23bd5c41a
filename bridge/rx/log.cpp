#include "log.h"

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

void logf(const LogFn& log, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    const std::string line = vformatLogLine(fmt, ap);
    va_end(ap);
    if (log) {
        log(line);
    } else {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fflush(stdout);
    }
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
