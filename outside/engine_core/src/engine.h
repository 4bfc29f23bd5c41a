// The engine's command-line program as a function, with its output and stop state passed in (the C entry and
// the tests build on it).
#pragma once

#include "job.h"

#include <memory>
#include <string_view>

namespace qe {

// One control line from the host's queue or standard input: "stop", "q", "stop-record" or "fx ...".
void handleControlLine(std::string_view line, StopState& state);

int runEngine(int argc, const char* const* argv, Output out, std::shared_ptr<StopState> stop);

// The entry behind qarn_engine_main: sets up control lines (host queue, or standard input and SIGTERM when it is
// the program) and runs the job.
int engineMain(int argc, char** argv);

}  // namespace qe
