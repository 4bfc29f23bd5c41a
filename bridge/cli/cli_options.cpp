/*
 * Turns the argument list into a CliOptions, starting from the defaults and overwriting the field
 * of each option it knows. parseCliArgs walks the arguments with one index, which nextArgUnsigned
 * moves onto the value it reads. Numbers go through parseUnsigned, and the first bad one fills the
 * error text, which ends the loop. An option that stands last without its value leaves its field
 * as it was.
 */
#include "cli_options.h"

#include <cstring>

namespace farlink_cli {

const char kUsage[] = "FarlinkCli [--port 7400] [--sink null|alsa:<dev>|device:<dev>|asio:<drv>] [--buffer-ms 60] "
                      "[--bits auto|16|24|32] [--backend auto|wasapi|asio] [--seconds 0] [--stats 1]\n";

bool parseUnsigned(const char* text, unsigned long* value) {
    // Only blanks and digits count, never the C locale: a sign or any other character makes it no number.
    const char* p = text;
    while (*p == ' ' || *p == '\t') ++p;
    if (*p < '0' || *p > '9') return false;
    unsigned long v = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        const unsigned long d = static_cast<unsigned long>(*p - '0');
        // The test divides the limit instead of multiplying v, so it cannot overflow itself. With
        // a 32-bit long, 429496729 followed by 5 still fits as 4294967295; followed by 6 it gives
        // the maximum, which further digits leave unchanged.
        v = v > (~0ul - d) / 10 ? ~0ul : v * 10 + d;  // saturates like strtoul
    }
    if (*p != '\0') return false;
    *value = v;
    return true;
}

unsigned long nextArgUnsigned(int argc, char** argv, int& i, unsigned long def, std::string* error) {
    if (i + 1 >= argc) return def;
    const char* name = argv[i];
    const char* text = argv[++i];
    unsigned long v = 0;
    if (parseUnsigned(text, &v)) return v;
    if (error && error->empty())
        *error = std::string("FarlinkCli: ") + name + " 需要一个非负整数, 收到 \"" + text + "\"\n";
    return def;
}

CliOptions parseCliArgs(int argc, char** argv) {
    CliOptions o;
    for (int i = 1; i < argc && o.error.empty(); ++i) {
        const char* a = argv[i];
        if (!std::strcmp(a, "--help") || !std::strcmp(a, "-h")) {
            o.help = true;
            return o;
        }
        if (!std::strcmp(a, "--port")) {
            o.port = static_cast<uint32_t>(nextArgUnsigned(argc, argv, i, o.port, &o.error));
        } else if (!std::strcmp(a, "--sink")) {
            if (i + 1 < argc) o.sink = argv[++i];
        } else if (!std::strcmp(a, "--buffer-ms")) {
            o.bufferMs = static_cast<uint32_t>(nextArgUnsigned(argc, argv, i, o.bufferMs, &o.error));
        } else if (!std::strcmp(a, "--bits")) {
            // Only looks ahead: when the next argument is not "auto", i still stands on the
            // option, as nextArgUnsigned needs it to.
            if (i + 1 < argc && !std::strcmp(argv[i + 1], "auto")) {
                ++i;
                o.bits = 0;
            } else {
                o.bits = static_cast<int>(nextArgUnsigned(argc, argv, i, static_cast<unsigned long>(o.bits), &o.error));
            }
        } else if (!std::strcmp(a, "--backend")) {
            if (i + 1 < argc) o.backend = argv[++i];
        } else if (!std::strcmp(a, "--seconds")) {
            o.seconds = nextArgUnsigned(argc, argv, i, o.seconds, &o.error);
        } else if (!std::strcmp(a, "--stats")) {
            o.statsSeconds = nextArgUnsigned(argc, argv, i, o.statsSeconds, &o.error);
        }
    }
    return o;
}

}  // namespace farlink_cli
