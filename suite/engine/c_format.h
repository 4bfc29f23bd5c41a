// Locale-independent number and note formatting.
//
// Command lines, notes and logs must read the same whatever LC_ALL the process runs under: a Qt
// application takes LC_ALL from the environment, and printf would then write "0,350000" under a
// German locale. These helpers always produce the "C" locale's texts.
#pragma once

#include <cstdarg>
#include <string>

// "%d"
std::string formatInt(int value);
// "%f": six decimals.
std::string formatReal(double value);
// "%.<decimals>f"
std::string formatFixed(double value, int decimals);
// "%g"
std::string formatGeneral(double value);

// printf-style formatting under the "C" locale, whatever the process locale is.
std::string formatCLocale(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;
std::string vformatCLocale(const char* format, va_list args);
