#include "app/console.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool descriptorOpen(int fd) { return fcntl(fd, F_GETFD) != -1 || errno != EBADF; }

}  // namespace

bool reopenStdStream(FILE* stream, int fd, const char* device)
{
    if (!stream || !device)
        return false;
    fflush(stream);
    // Open first, then move the new descriptor onto fd: the stream keeps its number, whatever
    // lower descriptors happen to be free.
    int opened = open(device, O_WRONLY | O_CLOEXEC);
    if (opened == -1)
        return false;
    if (opened != fd) {
        if (dup2(opened, fd) == -1) {
            close(opened);
            return false;
        }
        close(opened);
    }
    clearerr(stream);
    return fileno(stream) == fd;
}

bool attachParentConsole()
{
    // A Linux process keeps the descriptors its parent gave it; only closed ones need a target,
    // so that the first file the program opens does not become its standard output by accident.
    for (int fd = 0; fd <= 2; ++fd) {
        if (descriptorOpen(fd))
            continue;
        int nul = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (nul == -1)
            continue;
        if (nul != fd) {
            dup2(nul, fd);
            close(nul);
        }
    }
    return isatty(1) || isatty(2);
}
