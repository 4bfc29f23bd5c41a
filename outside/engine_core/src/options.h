// The engine's command line: one table of every option with the kind of value it takes, and a parser that reads
// an argument vector against it.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qe {

enum class ArgKind {
    Switch,    // no value
    Int,       // one whole number
    Real,      // one decimal number
    Text,      // one free text (may be empty or begin with '-')
    Three,     // three values (a band of --equalizer: frequency, gain, bandwidth)
    OptReal,   // an optional decimal number
    Surround,  // delay, mix, optional "side", optional balance
};

enum class Use {
    Applied,  // the engine acts on it
    Ignored,  // accepted; one note says it has no effect here
    Silent,   // accepted without a note (it only tells the engine about its host)
    Refused,  // a feature this engine does not have: exit -30
};

struct OptionSpec {
    const char* name;
    ArgKind kind;
    Use use;
};

// The whole table, in no particular order.
const std::vector<OptionSpec>& optionTable();
const OptionSpec* findOption(std::string_view name);

struct ParsedArgs {
    struct Occurrence {
        std::string name;
        std::vector<std::string> values;
        int index = 0;  // position of the option in argv
    };
    std::vector<Occurrence> options;      // in command-line order
    std::vector<std::string> positional;  // bare arguments (the output path)
    std::vector<int> positionalIndex;     // their positions in argv
    bool inprocHost = false;
    std::string ctlQueue;  // "-inproc-ctl" value, decimal address
    std::string ctlFn;     // "-inproc-ctl-fn" value, decimal address

    bool has(std::string_view name) const;
    // Values of the last occurrence, or null.
    const std::vector<std::string>* last(std::string_view name) const;
    std::vector<const Occurrence*> all(std::string_view name) const;
};

// What --help prints: the forms of the command line, the control lines, the devices and every option of the table.
std::string usageText();

// The options of the table that are accepted without effect (Use::Ignored), each once, in command-line order.
std::vector<std::string> ignoredOptions(const ParsedArgs& args);

// Reads argv[1..argc-1]. Returns 0, or -2 with a message in `error` (without the "[engine]" tag).
int parseArgs(int argc, const char* const* argv, ParsedArgs& out, std::string& error);

}  // namespace qe
