// The suite is a windowed program; these give its standard streams a usable target before
// anything is printed (the engine role and the automation reports write to them).
#pragma once

#include <cstdio>

// Makes the standard streams usable: a stream the parent redirected keeps its target, a missing
// one is pointed at the null device. True when the process ends up with a console (a terminal).
bool attachParentConsole();

// Closes descriptor fd, reopens `stream` for writing on `device` and tells whether the stream
// now uses descriptor fd. False for a null stream or device name, or when the reopen fails.
bool reopenStdStream(FILE* stream, int fd, const char* device);
