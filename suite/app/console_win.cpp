/*
 * Gives a windowed process working stdout and stderr. attachParentConsole decides stream by stream
 * what is missing and leaves the re-pointing to reopenStdStream.
 */
#include "app/console.h"

#ifdef _WIN32
#include <windows.h>
#include <io.h>

namespace {

bool handlePresent(HANDLE h) { return h != nullptr && h != INVALID_HANDLE_VALUE; }

}  // namespace

bool reopenStdStream(FILE* stream, int fd, const char* device)
{
    if (!stream || !device)
        return false;
    // Frees the number first, because the runtime hands out the lowest free descriptor on
    // reopening; the last line checks that the stream really got fd.
    _close(fd);
    FILE* reopened = nullptr;
    if (freopen_s(&reopened, device, "w", stream) != 0 || !reopened)
        return false;
    return _fileno(stream) == fd;
}

bool attachParentConsole()
{
    // A handle the parent gave us (a file or a pipe) keeps its target.
    const bool outPresent = handlePresent(GetStdHandle(STD_OUTPUT_HANDLE));
    // Both handles are looked up before AttachConsole, which can change what GetStdHandle returns.
    const bool errPresent = handlePresent(GetStdHandle(STD_ERROR_HANDLE));

    if (GetConsoleWindow() == nullptr) {
        if (!AttachConsole(ATTACH_PARENT_PROCESS)) {
            // The runtime reports -2 for a standard stream without an output target, so a
            // redirected one is not touched here.
            if (_fileno(stdout) == -2)
                reopenStdStream(stdout, 1, "NUL");
            if (_fileno(stderr) == -2)
                reopenStdStream(stderr, 2, "NUL");
            return false;
        }
        if (!outPresent)
            reopenStdStream(stdout, 1, "CONOUT$");
        if (!errPresent)
            reopenStdStream(stderr, 2, "CONOUT$");
    }
    SetConsoleOutputCP(65001);
    SetConsoleCP(65001);
    return GetConsoleWindow() != nullptr;
}
#endif
