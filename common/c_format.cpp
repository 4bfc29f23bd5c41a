/*
 * Turns values into text along two routes that both ignore the process locale. Single numbers go
 * through std::to_chars into a stack buffer; printf-style formats go to vformatC, which
 * vformatCLocale calls a second time when its first buffer was too small. A failed conversion
 * gives an empty string.
 */
#include "c_format.h"

#include <charconv>
#include <system_error>

namespace {

// std::to_chars is specified to give printf's "C"-locale text for the same conversion and precision.
template <typename... Args>
std::string toChars(Args... args)
{
    char buf[512];  // "%f" of the largest double takes about 320 bytes
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, args...);
    // Too many decimals for buf, such as 600, end here.
    if (ec != std::errc())
        return std::string();
    return std::string(buf, end);
}

}  // namespace

std::string formatInt(int value) { return toChars(value); }

std::string formatReal(double value) { return toChars(value, std::chars_format::fixed, 6); }

std::string formatFixed(double value, int decimals)
{
    return toChars(value, std::chars_format::fixed, decimals < 0 ? 0 : decimals);
}

std::string formatGeneral(double value) { return toChars(value, std::chars_format::general, 6); }

std::string vformatCLocale(const char* format, va_list args)
{
    if (!format)
        return std::string();
    char small[256];
    // The first pass consumes a copy, because args must still be unread if the long path formats
    // again.
    va_list probe;
    va_copy(probe, args);
    const int n = vformatC(small, sizeof small, format, probe);
    va_end(probe);
    if (n <= 0)
        return std::string();
    // n leaves out the terminator, so 255 characters fit here and 256 take the second pass.
    if (static_cast<size_t>(n) < sizeof small)
        return std::string(small, static_cast<size_t>(n));
    std::string out(static_cast<size_t>(n) + 1, '\0');
    vformatC(out.data(), out.size(), format, args);
    out.resize(static_cast<size_t>(n));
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

int formatC(char* buf, size_t size, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int n = vformatC(buf, size, format, args);
    va_end(args);
    return n;
}
