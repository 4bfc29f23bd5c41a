// vformatC under the "C" locale, so numbers never take the user's decimal comma.
#include "c_format.h"

#include <cstdio>
#include <locale.h>

int vformatC(char* buf, size_t size, const char* format, va_list args)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    const locale_t previous = cLocale ? uselocale(cLocale) : locale_t(0);
    const int n = std::vsnprintf(buf, size, format, args);
    if (cLocale)
        uselocale(previous);
    return n;
}
