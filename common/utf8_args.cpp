/*
 * Copies the arguments into owned UTF-8 strings, on Windows from the wide command line when it can
 * be had, and lays an argv-like pointer array over them.
 */
#include "utf8_args.h"

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>
#endif

namespace {

#ifdef _WIN32
std::string toUtf8(const wchar_t* text)
{
    const int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    // Length -1 counts the terminator too, so 1 means an empty text.
    if (n <= 1)
        return std::string();
    std::string out(size_t(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), n, nullptr, nullptr);
    out.resize(size_t(n) - 1);
    return out;
}
#endif

}  // namespace

Utf8Arguments::Utf8Arguments(int argc, char** argv)
{
#ifdef _WIN32
    int wideCount = 0;
    if (wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &wideCount)) {
        for (int i = 0; i < wideCount; ++i)
            values_.push_back(toUtf8(wide[i]));
        LocalFree(wide);
    }
    // Should the wide command line be unavailable, the narrow arguments are better than none.
    if (values_.empty())
#endif
        for (int i = 0; i < argc; ++i)
            values_.emplace_back(argv[i] ? argv[i] : "");
    // Pointers are taken only once values_ is complete: growing the vector moves its strings and
    // would leave earlier pointers dangling.
    for (std::string& v : values_)
        pointers_.push_back(v.data());
    pointers_.push_back(nullptr);
}
