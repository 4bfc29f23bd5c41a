// The receiver's log lines: bounded, locale-independent printf formatting and the line hand-off.
#pragma once

#include "c_format.h"  // formatC: printf with '.' as the decimal point whatever the locale

#include <cstdarg>
#include <cstddef>
#include <functional>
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

// Bytes below 0x20 and 0x7F shown as '?': text from the network must not forge or break log lines.
std::string printable(const std::string& text);

}  // namespace qarn_bridge_rx
