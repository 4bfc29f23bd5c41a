// vformatC under the "C" locale, so numbers never take the user's decimal comma.
#include "log.h"

#include <clocale>
#include <cstdio>
#include <locale.h>

namespace qarn_bridge_rx {

int vformatC(char* buf, size_t size, const char* fmt, va_list ap) {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    const locale_t previous = cLocale ? uselocale(cLocale) : locale_t(0);
    const int n = std::vsnprintf(buf, size, fmt, ap);
    if (cLocale) uselocale(previous);
    return n;
}

}  // namespace qarn_bridge_rx
