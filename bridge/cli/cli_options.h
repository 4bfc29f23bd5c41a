// FarlinkCli's command line.
#pragma once

#include <cstdint>
#include <string>

namespace farlink_cli {

extern const char kUsage[];

struct CliOptions {
    uint32_t port = 7400;
    std::string sink = "null";
    uint32_t bufferMs = 60;
    int bits = 0;                  // 0 automatic
    std::string backend = "auto";  // read and ignored: the receiver always picks the backend itself
    uint64_t seconds = 0;          // 0 = until the process is ended
    uint64_t statsSeconds = 1;     // 0 = no statistics lines
    bool help = false;             // --help or -h seen: print the usage and leave
    std::string error;             // set: a value that is no number; the program prints it and the usage, exit 2
};

// Unsigned decimal: optional leading blanks, then digits and nothing else (no sign); huge values saturate.
// False, leaving `value` alone, for anything else. Never depends on the locale.
bool parseUnsigned(const char* text, unsigned long* value);

// When another argument follows argv[i], advances i to it and returns its value; otherwise returns `def`
// and leaves i alone. A value that is no number returns `def` and sets `error` (when it is still empty).
unsigned long nextArgUnsigned(int argc, char** argv, int& i, unsigned long def, std::string* error);

// Reads the arguments after the program name. Stops at --help / -h (setting `help`) and at the first bad
// number (setting `error`); unknown arguments are skipped. "--bits auto" is 0.
CliOptions parseCliArgs(int argc, char** argv);

}  // namespace farlink_cli
