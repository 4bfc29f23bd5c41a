// Command lines (NUL-separated arguments) through the option table and the settings reader.
#include "convert.h"
#include "options.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Cuts the input at NUL bytes into arguments behind a program name, parses them, and passes what
// parses on to readSettings with output discarded.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args{"QarnEngine"};
    std::string cur;
    for (size_t i = 0; i < size && args.size() < 256; ++i) {
        if (data[i] == 0) {
            args.push_back(cur);
            cur.clear();
        } else {
            cur += static_cast<char>(data[i]);
        }
    }
    // The last argument needs no closing NUL, so empty input still gives one empty argument.
    args.push_back(cur);
    std::vector<const char*> argv;
    // These pointers reach into args, which must not change from here on.
    for (const auto& a : args) argv.push_back(a.c_str());
    qe::ParsedArgs parsed;
    std::string error;
    if (qe::parseArgs(static_cast<int>(argv.size()), argv.data(), parsed, error) != 0) return 0;
    qe::Job job(qe::Output{[](bool, std::string_view) {}}, std::make_shared<qe::StopState>());
    qe::Settings s;
    qe::readSettings(parsed, job, s);
    return 0;
}
