// The POSIX environment calls that tests use, on Windows (forced into every Windows test program by
// qarn_add_gtest). _putenv_s changes the C runtime's copy, which getenv reads.
#pragma once
#ifdef _WIN32
#include <cstdlib>

inline int setenv(const char* name, const char* value, int overwrite) {
    if (!overwrite && std::getenv(name)) return 0;
    return _putenv_s(name, value) == 0 ? 0 : -1;
}

inline int unsetenv(const char* name) { return _putenv_s(name, "") == 0 ? 0 : -1; }
#endif
