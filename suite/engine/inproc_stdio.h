// The descriptor and pipe work of the in-process runner, one implementation per platform
// (inproc_stdio_posix.cpp, inproc_stdio_win.cpp). Descriptors are C run-time descriptors.
#pragma once

#include <cstddef>
#include <string>

namespace qarn::inproc_stdio {

// Points each of descriptors 0, 1 and 2 that is not open at the null device.
void ensureStdDescriptors();
// A pipe with a 64 KiB buffer whose ends are not inherited by child processes.
bool makeLogPipe(int& readFd, int& writeFd);
// Flushes stdout and stderr; a stream without a descriptor is reopened on the null device first.
void flushStdStreams();
// A duplicate that child processes do not inherit; -1 on failure.
int dupPrivate(int fd);
// Makes target (1 or 2) write into the pipe whose write end is pipeWriteFd.
bool redirectOnto(int pipeWriteFd, int target);
// Puts saved back onto target and closes saved; saved -1 puts the null device there.
void restoreDescriptor(int saved, int target);
// Windows: the process's standard handles follow descriptors 0 to 2; during a run they are also
// kept from child processes (no-op elsewhere).
void syncStdHandles(bool duringRun);
long long osHandle(int fd);
int readSome(int fd, char* buffer, int length);
bool writeAll(int fd, const char* data, std::size_t length);
void closeFd(int fd);
// Sets an environment variable unless it already holds that value.
void setEnvIfChanged(const char* name, const char* value);

}  // namespace qarn::inproc_stdio
