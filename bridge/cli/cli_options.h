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
    int bits = 0;  // 0 automatic
    std::string backend = "auto";  // read and ignored: the receiver always picks the backend itself
    uint64_t seconds = 0;          // 0 = until the process is ended
    uint64_t statsSeconds = 1;     // 0 = no statistics lines
    bool help = false;             // --help or -h seen: print the usage and leave
};

// strtoul-style: leading decimal digits, none give 0. Never depends on the locale.
unsigned long parseUnsigned(const char* text);

// When another argument follows argv[i], advances i to it and returns its value; otherwise returns `def`
// and leaves i alone.
unsigned long nextArgUnsigned(int argc, char** argv, int& i, unsigned long def);

// Reads the arguments after the program name. Stops at --help / -h (setting `help`); unknown arguments
// are skipped.
CliOptions parseCliArgs(int argc, char** argv);

}  // namespace farlink_cli
