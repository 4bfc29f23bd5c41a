// Locale-independent number and text formatting, shared by the suite and the receiver.
//
// Command lines, notes, protocol texts and logs must read the same whatever locale the process runs
// under: a Qt application takes LC_ALL from the environment, and printf would then write "0,350000"
// under a German locale. These helpers always produce the "C" locale's texts.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <string>

#if defined(__GNUC__)
#define QARN_PRINTF(fmt, args) __attribute__((format(printf, fmt, args)))
#else
#define QARN_PRINTF(fmt, args)
#endif

// "%d"
std::string formatInt(int value);
// "%f": six decimals.
std::string formatReal(double value);
// "%.<decimals>f"
std::string formatFixed(double value, int decimals);
// "%g"
std::string formatGeneral(double value);

// printf-style formatting under the "C" locale, whatever the process locale is.
std::string formatCLocale(const char* format, ...) QARN_PRINTF(1, 2);
std::string vformatCLocale(const char* format, va_list args);

// The same into buf (size bytes, always NUL-terminated when size > 0), without allocating. Returns the
// length that the full text would have had, like vsnprintf. vformatC lives in the platform files
// (c_format_*.cpp), as the C locale is reached differently on each.
int formatC(char* buf, size_t size, const char* format, ...) QARN_PRINTF(3, 4);
int vformatC(char* buf, size_t size, const char* format, va_list args);
