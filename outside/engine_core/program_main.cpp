// QarnEngine: the engine's command-line program.
#include "qarn_engine_core.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    // The host block belongs to in-process calls only; a program started with it is refused.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-inproc-host") == 0 || std::strcmp(argv[i], "-inproc-ctl") == 0 ||
            std::strcmp(argv[i], "-inproc-ctl-fn") == 0) {
            std::fputs("[engine] the program does not take -inproc-host / -inproc-ctl / -inproc-ctl-fn\n", stderr);
            return -2;
        }
    return qarn_engine_main(argc, argv);
}
