// vformatC under the "C" locale, so numbers never take the user's decimal comma.
#include "log.h"

#include <cstdio>
#include <locale.h>

namespace qarn_bridge_rx {

int vformatC(char* buf, size_t size, const char* fmt, va_list ap) {
    static const _locale_t cLocale = _create_locale(LC_ALL, "C");
    if (size == 0) return _vscprintf_l(fmt, cLocale, ap);
    va_list copy;
    va_copy(copy, ap);
    const int full = _vscprintf_l(fmt, cLocale, copy);
    va_end(copy);
    _vsnprintf_l(buf, size - 1, fmt, cLocale, ap);
    buf[size - 1] = '\0';
    if (full >= 0 && size_t(full) < size) buf[full] = '\0';
    return full;
}

}  // namespace qarn_bridge_rx
