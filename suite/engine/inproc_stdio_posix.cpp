/*
 * Wraps the POSIX descriptor calls so that a standard stream can be copied aside with dupPrivate,
 * pointed at a pipe with redirectOnto and put back with restoreDescriptor. Private copies and pipe
 * ends carry close-on-exec, whereas dup2 onto another number clears that flag, so child programs
 * still get the standard three. The functions keep no state of their own, and the void ones report
 * no failure.
 */
#include "engine/inproc_stdio.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace qarn::inproc_stdio {

namespace {
int openNull(int flags) { return ::open("/dev/null", flags | O_CLOEXEC); }
}  // namespace

void ensureStdDescriptors()
{
    for (int fd = 0; fd <= 2; ++fd) {
        // Only EBADF proves that the descriptor is closed; after another error it is left as it
        // is.
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        int nul = openNull(O_RDWR);
        if (nul < 0)
            continue;
        // open takes the lowest free number, so with 0 open and 1 closed it returns 1 itself. No
        // dup2 is needed then, but close-on-exec has to be cleared by hand.
        if (nul != fd) {
            ::dup2(nul, fd);
            ::close(nul);
        } else {
            ::fcntl(fd, F_SETFD, 0);
        }
    }
}

bool makeLogPipe(int& readFd, int& writeFd)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return false;
#ifdef F_SETPIPE_SZ
    ::fcntl(fds[1], F_SETPIPE_SZ, 65536);
#endif
    readFd = fds[0];
    writeFd = fds[1];
    return true;
}

void flushStdStreams()
{
    std::fflush(stdout);
    std::fflush(stderr);
}

// The minimum of 3 keeps the copy out of the standard numbers even when one of them is closed.
int dupPrivate(int fd) { return ::fcntl(fd, F_DUPFD_CLOEXEC, 3); }

bool redirectOnto(int pipeWriteFd, int target)
{
    int r;
    do {
        r = ::dup2(pipeWriteFd, target);
    } while (r < 0 && errno == EINTR);
    return r == target;
}

void restoreDescriptor(int saved, int target)
{
    if (saved >= 0) {
        while (::dup2(saved, target) < 0 && errno == EINTR) {
        }
        ::close(saved);
        return;
    }
    int nul = openNull(target == 0 ? O_RDONLY : O_WRONLY);
    if (nul >= 0) {
        ::dup2(nul, target);
        ::close(nul);
    }
}

void syncStdHandles(bool) {}

long long osHandle(int fd) { return ::fcntl(fd, F_GETFD) == -1 ? -1 : fd; }

int readSome(int fd, char* buffer, int length)
{
    for (;;) {
        ssize_t n = ::read(fd, buffer, static_cast<size_t>(length));
        if (n < 0 && errno == EINTR)
            continue;
        return static_cast<int>(n);
    }
}

bool writeAll(int fd, const char* data, std::size_t length)
{
    while (length > 0) {
        ssize_t n = ::write(fd, data, length);
        if (n < 0 && errno == EINTR)
            continue;
        // A write that takes nothing would be retried for ever; it counts as failed, as on Windows.
        if (n <= 0)
            return false;
        // A pipe may take only part of the data, so the rest goes out in the next round.
        data += n;
        length -= static_cast<std::size_t>(n);
    }
    return true;
}

void closeFd(int fd)
{
    if (fd >= 0)
        ::close(fd);
}

void setEnvIfChanged(const char* name, const char* value)
{
    const char* now = std::getenv(name);
    if (now && std::strcmp(now, value) == 0)
        return;
    ::setenv(name, value, 1);
}

}  // namespace qarn::inproc_stdio
