#include "cli_options.h"

#include <cstring>

namespace farlink_cli {

const char kUsage[] =
    "FarlinkCli [--port 7400] [--sink null|alsa:<dev>|device:<dev>|asio:<drv>] [--buffer-ms 60] "
    "[--bits auto|16|24|32] [--backend auto|wasapi|asio] [--seconds 0] [--stats 1]\n";

unsigned long parseUnsigned(const char* text) {
    // strtoul would also accept a sign and leading blanks and follow the C locale; only digits count here.
    unsigned long v = 0;
    for (const char* p = text; *p >= '0' && *p <= '9'; ++p) {
        unsigned long d = static_cast<unsigned long>(*p - '0');
        if (v > (~0ul - d) / 10) return ~0ul;  // saturate like strtoul
        v = v * 10 + d;
    }
    return v;
}

unsigned long nextArgUnsigned(int argc, char** argv, int& i, unsigned long def) {
    if (i + 1 >= argc) return def;
    return parseUnsigned(argv[++i]);
}

CliOptions parseCliArgs(int argc, char** argv) {
    CliOptions o;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (!std::strcmp(a, "--help") || !std::strcmp(a, "-h")) {
            o.help = true;
            return o;
        }
        if (!std::strcmp(a, "--port")) {
            o.port = static_cast<uint32_t>(nextArgUnsigned(argc, argv, i, o.port));
        } else if (!std::strcmp(a, "--sink")) {
            if (i + 1 < argc) o.sink = argv[++i];
        } else if (!std::strcmp(a, "--buffer-ms")) {
            o.bufferMs = static_cast<uint32_t>(nextArgUnsigned(argc, argv, i, o.bufferMs));
        } else if (!std::strcmp(a, "--bits")) {
            o.bits = static_cast<int>(nextArgUnsigned(argc, argv, i, static_cast<unsigned long>(o.bits)));
        } else if (!std::strcmp(a, "--backend")) {
            if (i + 1 < argc) o.backend = argv[++i];
        } else if (!std::strcmp(a, "--seconds")) {
            o.seconds = nextArgUnsigned(argc, argv, i, o.seconds);
        } else if (!std::strcmp(a, "--stats")) {
            o.statsSeconds = nextArgUnsigned(argc, argv, i, o.statsSeconds);
        }
    }
    return o;
}

}  // namespace farlink_cli
