/*
 * Interprets its arguments as a small script that prints, waits, fails or obeys a stop request on
 * cue. The entry function first separates the script from the host's own arguments, then runs the
 * words from left to right, each taking its value from the argument after it. Words that wait for
 * control lines read them through one channel object, which hides whether they come from stdin or
 * from a callback of the host. The result is the script's exit code.
 */
#include "fake_engine.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using PopFn = int (*)(void*, char*, int);

// Source of control lines. In-process, queue is handed back to pop with each call and is not
// touched here.
struct Control {
    void* queue = nullptr;
    PopFn pop = nullptr;
    bool inproc = false;

    // false at the end of the control channel.
    bool next(std::string& line) {
        char buffer[4096];
        if (inproc) {
            if (!pop) return false;
            int n = pop(queue, buffer, sizeof buffer);
            // A positive result is a length, zero ends the channel and a negative one means to ask
            // again.
            if (n <= 0) return n < 0 ? next(line) : false;
            line.assign(buffer, static_cast<std::size_t>(n));
        } else {
            if (!std::fgets(buffer, sizeof buffer, stdin)) return false;
            line = buffer;
        }
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        // An empty line also gives true, so the caller can tell it from the end of the channel.
        return true;
    }
};

// Decodes \n, \r and \t; another character after a backslash stands for itself, and a lone
// backslash at the end is kept.
std::string unescape(const char* text) {
    std::string out;
    for (const char* p = text; *p; ++p) {
        if (*p == '\\' && p[1]) {
            ++p;
            switch (*p) {
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            default: out += *p; break;
            }
        } else {
            out += *p;
        }
    }
    return out;
}

// Returns -61 when "stop" was obeyed, 0 at the end of the channel.
int readControl(Control& control, bool echo, bool ignoreStop) {
    std::string line;
    while (control.next(line)) {
        if (line.empty()) continue;
        if (echo) {
            std::printf("ctl: %s\n", line.c_str());
            std::fflush(stdout);
        }
        // With ignoreStop the word has been echoed like other lines and reading goes on until the
        // channel ends.
        if (line == "stop" && !ignoreStop) return -61;
    }
    return 0;
}

}  // namespace

extern "C" int fake_engine_main(int argc, char** argv) {
    Control control;
    // Words from "-inproc-host" on belong to the host and are not run as script. The two pointers
    // arrive there as decimal text.
    int scriptEnd = argc;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-inproc-host") == 0) {
            scriptEnd = i;
            control.inproc = true;
            for (int j = i + 1; j + 1 < argc; ++j) {
                if (std::strcmp(argv[j], "-inproc-ctl") == 0)
                    control.queue =
                        reinterpret_cast<void*>(static_cast<std::uintptr_t>(std::strtoull(argv[j + 1], nullptr, 10)));
                else if (std::strcmp(argv[j], "-inproc-ctl-fn") == 0)
                    control.pop =
                        reinterpret_cast<PopFn>(static_cast<std::uintptr_t>(std::strtoull(argv[j + 1], nullptr, 10)));
            }
            break;
        }
    }

    bool ignoreStop = false;
    // Takes the next word and moves i past it. At the end of the script it gives an empty text
    // instead of reaching into the host's arguments.
    auto value = [&](int& i) -> const char* { return i + 1 < scriptEnd ? argv[++i] : ""; };
    for (int i = 1; i < scriptEnd; ++i) {
        const std::string word = argv[i];
        if (word == "out") {
            std::printf("%s\n", value(i));
        } else if (word == "err") {
            std::fprintf(stderr, "%s\n", value(i));
        } else if (word == "raw") {
            std::fputs(unescape(value(i)).c_str(), stdout);
        } else if (word == "rawerr") {
            std::fputs(unescape(value(i)).c_str(), stderr);
        } else if (word == "flush") {
            std::fflush(stdout);
            std::fflush(stderr);
        } else if (word == "sleep") {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(value(i))));
        } else if (word == "lines") {
            const long n = std::atol(value(i));
            for (long k = 0; k < n; ++k) std::printf("line %ld\n", k);
        } else if (word == "bytes") {
            const long n = std::atol(value(i));
            for (long k = 0; k < n; ++k) std::fputc('x', stdout);
        } else if (word == "ctl" || word == "wait-stop") {
            // Flushed before blocking, so that whoever sends the control lines has seen the output
            // so far.
            std::fflush(stdout);
            if (readControl(control, word == "ctl", ignoreStop) == -61) {
                std::printf("stopping\n");
                std::fflush(stdout);
                // As a child program on POSIX this shows as exit status 195, the low eight bits of
                // -61.
                return -61;
            }
        } else if (word == "ignore-stop") {
            ignoreStop = true;
        } else if (word == "env") {
            const char* name = value(i);
            const char* v = std::getenv(name);
            if (v)
                std::printf("env %s=%s\n", name, v);
            else
                std::printf("env %s unset\n", name);
        } else if (word == "args") {
            // Runs to argc, not scriptEnd, so the host's arguments are listed too.
            for (int k = 0; k < argc; ++k) std::printf("arg: %s\n", argv[k]);
        } else if (word == "exit") {
            std::fflush(stdout);
            std::fflush(stderr);
            return std::atoi(value(i));
        } else if (word == "throw") {
            throw std::runtime_error(value(i));
        } else if (word == "crash") {
            // abort does not flush the streams, so earlier output would be lost without this.
            std::fflush(stdout);
            std::fflush(stderr);
            std::abort();
        } else {
            std::printf("unknown: %s\n", word.c_str());
        }
    }
    std::fflush(stdout);
    std::fflush(stderr);
    return 0;
}
