/*
 * Formats numbers and printf-style texts the same way under every process locale. Single numbers
 * go through std::to_chars, which ignores the locale, and format strings go through the C library
 * with a "C" locale object, once to measure and once to write.
 */
#include "engine/c_format.h"

#include <charconv>
#include <cstdio>
#include <system_error>

#include <locale.h>

namespace {

// std::to_chars is specified to give printf's "C"-locale text for the same conversion and precision.
template <typename... Args>
std::string toChars(Args... args)
{
    char buf[512];  // "%f" of the largest double takes about 320 bytes
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, args...);
    // Reached when the text outgrows the buffer, for example through a very large decimals count.
    if (ec != std::errc())
        return std::string();
    return std::string(buf, end);
}

#if defined(_WIN32)
_locale_t cLocale()
{
    static _locale_t loc = _create_locale(LC_ALL, "C");
    return loc;
}
#else
locale_t cLocale()
{
    static locale_t loc = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return loc;
}
#endif

}  // namespace

std::string formatInt(int value) { return toChars(value); }

std::string formatReal(double value) { return toChars(value, std::chars_format::fixed, 6); }

std::string formatFixed(double value, int decimals)
{
    // A negative count is raised to 0; printf would read it as six decimals.
    return toChars(value, std::chars_format::fixed, decimals < 0 ? 0 : decimals);
}

std::string formatGeneral(double value) { return toChars(value, std::chars_format::general, 6); }

std::string vformatCLocale(const char* format, va_list args)
{
    if (!format)
        return std::string();
    // Measuring uses up a va_list, so it runs on a copy and args stays fresh for writing.
    va_list probe;
    va_copy(probe, args);
    std::string out;
#if defined(_WIN32)
    int n = _vscprintf_l(format, cLocale(), probe);
    va_end(probe);
    if (n > 0) {
        out.resize(static_cast<size_t>(n) + 1);
        _vsnprintf_l(out.data(), out.size(), format, cLocale(), args);
        out.resize(static_cast<size_t>(n));
    }
#else
    locale_t c = cLocale();
    // Affects the calling thread only, and has to be undone before returning.
    locale_t previous = c ? uselocale(c) : locale_t(0);
    int n = std::vsnprintf(nullptr, 0, format, probe);
    va_end(probe);
    if (n > 0) {
        out.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(out.data(), out.size(), format, args);
        out.resize(static_cast<size_t>(n));
    }
    if (c)
        uselocale(previous);
#endif
    return out;
}

std::string formatCLocale(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string out = vformatCLocale(format, args);
    va_end(args);
    return out;
}
