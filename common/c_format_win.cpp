// vformatC under the "C" locale, so numbers never take the user's decimal comma.
#include "c_format.h"

#include <cstdio>
#include <locale.h>

int vformatC(char* buf, size_t size, const char* format, va_list args)
{
    static const _locale_t cLocale = _create_locale(LC_ALL, "C");
#if !defined(_UCRT)
    // msvcrt writes three exponent digits ("1e-005") unless told otherwise; the C texts have two.
    static const unsigned twoDigits = _set_output_format(_TWO_DIGIT_EXPONENT);
    (void)twoDigits;
#endif
    if (size == 0 || buf == nullptr)
        return _vscprintf_l(format, cLocale, args);
    va_list copy;
    va_copy(copy, args);
    const int full = _vscprintf_l(format, cLocale, copy);
    va_end(copy);
    _vsnprintf_l(buf, size - 1, format, cLocale, args);
    buf[size - 1] = '\0';
    if (full >= 0 && size_t(full) < size)
        buf[full] = '\0';
    return full;
}
