// The capture side of the engine: recording into a DSF (PCM modulated to DSD, or a DSD stream taken as it
// comes), monitoring the input on an output device, and the one-second device test.
#pragma once

#include "job.h"
#include "options.h"

namespace qe {

// True when the command line asks for one of these runs (--record, --record-dsd, --monitor-only,
// --monitor-test).
bool isCaptureRun(const ParsedArgs& args);

// Runs it. Exit codes: 0 done (the duration elapsed, "stop-record" or "q", or the test played), -61 ended by
// "stop" or a signal (the file is finished all the same), -2 usage, -10 unreadable capture file, -20 output
// unwritable, -40 a device that cannot be opened or fails.
int runCapture(const ParsedArgs& args, Job& job);

}  // namespace qe
