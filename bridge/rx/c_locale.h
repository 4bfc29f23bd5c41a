// vsnprintf under the "C" locale, so numbers never take the user's decimal comma.
#pragma once

#include <cstdarg>
#include <cstddef>

namespace qarn_bridge_rx {
int vsnprintfC(char* buf, size_t size, const char* fmt, va_list ap);
}
