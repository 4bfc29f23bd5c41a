/*
 * Does the descriptor work on the Windows C run-time, where a descriptor wraps an operating system
 * handle and inheritance is a property of that handle. Redirecting and restoring therefore act on
 * descriptors, while syncStdHandles afterwards carries the result over to the process's standard
 * handles, which are a separate setting. Pipes and the null device are opened in binary mode, so
 * no newline is translated on the way.
 */
#ifdef _WIN32
#include "engine/inproc_stdio.h"

#include <windows.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <io.h>

namespace qarn::inproc_stdio {

namespace {
// The run-time answers -1 for a bad descriptor and -2 for a standard one that has no stream behind
// it, as in a windowed program; neither can be written to.
bool hasHandle(int fd) { return _get_osfhandle(fd) != -1 && _get_osfhandle(fd) != -2; }
}  // namespace

void ensureStdDescriptors()
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (hasHandle(fd))
            continue;
        int nul = _open("NUL", _O_RDWR | _O_BINARY);
        if (nul < 0)
            continue;
        if (nul != fd) {
            _dup2(nul, fd);
            _close(nul);
        }
    }
}

bool makeLogPipe(int& readFd, int& writeFd)
{
    int fds[2];
    if (_pipe(fds, 65536, _O_BINARY | _O_NOINHERIT) != 0)
        return false;
    readFd = fds[0];
    writeFd = fds[1];
    return true;
}

void flushStdStreams()
{
    std::fflush(stdout);
    std::fflush(stderr);
    // A windowed program may have streams without descriptors; give them one so that they write
    // through descriptors 1 and 2 like a console program.
    if (_fileno(stdout) < 0) {
        // Frees number 1 so that the reopened stream can take it as the lowest free descriptor.
        // Descriptor 0 must be open by then, or the stream would land there.
        _close(1);
        FILE* f = nullptr;
        freopen_s(&f, "NUL", "wb", stdout);
    }
    if (_fileno(stderr) < 0) {
        _close(2);
        FILE* f = nullptr;
        freopen_s(&f, "NUL", "wb", stderr);
    }
}

int dupPrivate(int fd)
{
    int copy = _dup(fd);
    if (copy >= 0) {
        HANDLE h = reinterpret_cast<HANDLE>(_get_osfhandle(copy));
        // _dup hands out an inheritable handle, so the flag is cleared on the copy; the source
        // handle keeps its own setting.
        if (h != INVALID_HANDLE_VALUE)
            SetHandleInformation(h, HANDLE_FLAG_INHERIT, 0);
    }
    return copy;
}

bool redirectOnto(int pipeWriteFd, int target)
{
    HANDLE src = reinterpret_cast<HANDLE>(_get_osfhandle(pipeWriteFd));
    HANDLE copy = nullptr;
    if (src == INVALID_HANDLE_VALUE ||
        !DuplicateHandle(GetCurrentProcess(), src, GetCurrentProcess(), &copy, 0, FALSE, DUPLICATE_SAME_ACCESS))
        return false;
    // On success the new descriptor owns the duplicated handle and _close(fd) releases both. Only
    // when this call fails must the handle be closed directly.
    int fd = _open_osfhandle(reinterpret_cast<intptr_t>(copy), _O_BINARY | _O_WRONLY);
    if (fd < 0) {
        CloseHandle(copy);
        return false;
    }
    // _dup2 returns 0 for success, not the target number as dup2 does.
    bool ok = _dup2(fd, target) == 0;
    _close(fd);
    return ok;
}

void restoreDescriptor(int saved, int target)
{
    if (saved >= 0) {
        _dup2(saved, target);
        _close(saved);
        return;
    }
    int nul = _open("NUL", _O_WRONLY | _O_BINARY);
    if (nul >= 0) {
        _dup2(nul, target);
        _close(nul);
    }
}

void syncStdHandles(bool duringRun)
{
    static const DWORD ids[3] = {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};
    for (int fd = 0; fd <= 2; ++fd) {
        HANDLE h = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
        // A descriptor without a handle leaves the matching standard handle as it was.
        if (h == INVALID_HANDLE_VALUE)
            continue;
        SetStdHandle(ids[fd], h);
        if (duringRun)
            SetHandleInformation(h, HANDLE_FLAG_INHERIT, 0);
    }
}

long long osHandle(int fd) { return static_cast<long long>(_get_osfhandle(fd)); }

int readSome(int fd, char* buffer, int length)
{
    for (;;) {
        int n = _read(fd, buffer, static_cast<unsigned>(length));
        if (n < 0 && errno == EINTR)
            continue;
        return n;
    }
}

bool writeAll(int fd, const char* data, std::size_t length)
{
    while (length > 0) {
        // _write returns its count as an int, so large data goes in pieces: 150000 bytes are
        // offered as 65536, 65536 and 18928 when each write is taken whole.
        int n = _write(fd, data, static_cast<unsigned>(length > 65536 ? 65536 : length));
        if (n <= 0)
            return false;
        data += n;
        length -= static_cast<std::size_t>(n);
    }
    return true;
}

void closeFd(int fd)
{
    if (fd >= 0)
        _close(fd);
}

void setEnvIfChanged(const char* name, const char* value)
{
    const char* now = std::getenv(name);
    if (now && std::strcmp(now, value) == 0)
        return;
    _putenv_s(name, value);
}

}  // namespace qarn::inproc_stdio
#endif
