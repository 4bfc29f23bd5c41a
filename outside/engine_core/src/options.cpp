/*
 * One constant table of option names, value kinds and uses drives the code here. The parser looks
 * up each dash argument in it to learn how many values follow, the usage text walks it from top to
 * bottom, and the list of ignored options filters on its use column. Parsing goes over the
 * arguments once, left to right, and stops at the first error. Values are checked but stay
 * strings, and a refused option parses like the others, so acting on either is left to the caller,
 * who queries the filled ParsedArgs.
 */
#include "options.h"

#include "capture_io.h"
#include "text.h"

#include <algorithm>

namespace qe {
namespace {

using K = ArgKind;
using U = Use;

// Row order shows in the help: usageText prints the rows as they stand and starts a heading when
// it meets the first option of a section, so a row moved across such an option changes heading.
// Names must be unique, since findOption returns the first match.
const std::vector<OptionSpec> kTable = {
    // Inputs, outputs and tags.
    {"-i", K::Text, U::Applied},
    {"--ext-decoder", K::Text, U::Ignored},
    {"--artist", K::Text, U::Applied},
    {"--title", K::Text, U::Applied},
    {"--album", K::Text, U::Applied},
    {"--genre", K::Text, U::Applied},
    {"--year", K::Text, U::Applied},
    {"--comment", K::Text, U::Applied},
    {"--track", K::Int, U::Applied},
    {"--metadata-from-input", K::Switch, U::Applied},
    {"--gui", K::Switch, U::Silent},
    {"--log-file", K::Text, U::Applied},
    {"--verbose", K::Switch, U::Applied},
    {"--format", K::Text, U::Applied},
    // Rate, filter design and modulator.
    {"--oversampling", K::Int, U::Applied},
    {"--dsd-family", K::Text, U::Applied},
    {"--taps", K::Int, U::Ignored},
    {"--passband-cutoff", K::Int, U::Ignored},
    {"--stopband-cutoff", K::Int, U::Ignored},
    {"--high-bandwidth", K::Switch, U::Ignored},
    {"--stopgain-alpha", K::Real, U::Ignored},
    {"--algorithm", K::Switch, U::Ignored},
    {"--maxiterations", K::Int, U::Ignored},
    {"--griddensity", K::Int, U::Ignored},
    {"--window-type", K::Text, U::Ignored},
    {"--beta", K::Real, U::Ignored},
    {"--minphase", K::Switch, U::Ignored},
    {"--filter-type", K::Text, U::Ignored},
    {"--poly", K::Switch, U::Ignored},
    {"--poly-degree", K::Int, U::Ignored},
    {"--order", K::Int, U::Silent},  // the modulator line of the log says what ran
    {"--mash", K::Switch, U::Silent},
    {"--sos-ef", K::Switch, U::Silent},
    {"--cifb", K::Int, U::Silent},
    {"--crfb", K::Int, U::Silent},
    {"--opencl", K::Switch, U::Ignored},
    {"--cuda", K::Switch, U::Ignored},
    {"--dst", K::Switch, U::Refused},
    {"--dst-compression", K::Int, U::Ignored},
    {"--dxd", K::Switch, U::Applied},
    // Channels, gain and tone.
    {"--unsrs", K::Switch, U::Ignored},
    {"--swap-channels", K::Switch, U::Applied},
    {"--forcechannels", K::Switch, U::Applied},
    {"--resetchannels", K::Int, U::Applied},
    {"--quad", K::Switch, U::Applied},
    {"--abs", K::Real, U::Applied},
    {"--absdb", K::Real, U::Applied},
    {"--eq", K::Text, U::Applied},
    {"--eq-precut", K::Real, U::Applied},
    {"--bass", K::Real, U::Applied},
    {"--treble", K::Real, U::Applied},
    {"--unpredistortion", K::Switch, U::Ignored},
    {"--denoise", K::Text, U::Ignored},
    {"--keep-harmonics", K::Text, U::Ignored},
    {"--dsre", K::OptReal, U::Ignored},
    {"--hrtf", K::Text, U::Ignored},
    {"--hrtf-mix", K::Real, U::Ignored},
    {"--hrtf-side-mix", K::Real, U::Ignored},
    {"--hrtf-depth", K::Real, U::Ignored},
    {"--surround", K::Surround, U::Ignored},
    {"--reverb", K::Text, U::Ignored},
    // Reports.
    {"--report", K::Switch, U::Ignored},
    {"-pdfrp", K::Switch, U::Ignored},
    {"--report-json", K::Text, U::Ignored},
    {"--noise-profiling", K::Switch, U::Ignored},
    {"--peak", K::Switch, U::Ignored},
    {"--rms", K::Switch, U::Ignored},
    {"--no-dynamic-range", K::Switch, U::Ignored},
    // Reverse (DSD to PCM).
    {"--reverse", K::Switch, U::Applied},
    {"--trim-tail-padding", K::Switch, U::Applied},
    {"--headroom", K::Switch, U::Applied},
    // The advanced table.
    {"--dehum", K::Switch, U::Ignored},
    {"--dehum-q", K::Real, U::Ignored},
    {"--decrackle", K::Switch, U::Ignored},
    {"--decrackle-threshold", K::Real, U::Ignored},
    {"--expand", K::Switch, U::Ignored},
    {"--expand-threshold", K::Real, U::Ignored},
    {"--expand-ratio", K::Real, U::Ignored},
    {"--expand-knee", K::Real, U::Ignored},
    {"--expand-attack", K::Real, U::Ignored},
    {"--expand-release", K::Real, U::Ignored},
    {"--wiener", K::Switch, U::Ignored},
    {"--wiener-floor", K::Real, U::Ignored},
    {"--wiener-frame", K::Real, U::Ignored},
    {"--master", K::Switch, U::Ignored},
    {"--pitch-correct", K::Switch, U::Ignored},
    {"--pitch-correct-params", K::Text, U::Ignored},
    {"--mp-ns", K::Switch, U::Ignored},
    {"--mp-poles", K::Int, U::Ignored},
    {"--single-pole", K::Switch, U::Ignored},
    {"--no-ns", K::Switch, U::Ignored},
    {"--quantization-type", K::Text, U::Ignored},
    {"--quantization-ratio", K::Real, U::Ignored},
    {"--stereo", K::Switch, U::Ignored},
    {"--stereo-auto", K::Switch, U::Ignored},
    {"--stereo-width", K::Real, U::Applied},
    {"--stereo-crossfeed", K::Real, U::Ignored},
    {"--eq-bass", K::Real, U::Applied},
    {"--eq-presence", K::Real, U::Applied},
    {"--eq-air", K::Real, U::Applied},
    {"--equalizer", K::Three, U::Applied},
    {"--measure", K::Switch, U::Ignored},
    {"--pdf-report", K::Switch, U::Ignored},
    {"--noise-profile", K::Switch, U::Ignored},
    {"--bit", K::Int, U::Applied},
    {"--float", K::Switch, U::Applied},
    {"--sampling", K::Int, U::Applied},
    {"--lowpass", K::Int, U::Applied},
    {"--dxd-samplerate", K::Int, U::Applied},
    {"--dxd-max-precision", K::Switch, U::Ignored},
    {"--dxd-taps", K::Int, U::Ignored},
    {"--dsre-mix", K::Int, U::Ignored},
    {"--stop-lossy", K::Switch, U::Ignored},
    {"--music-type", K::Int, U::Ignored},
    {"--mastering-preset", K::Text, U::Ignored},
    {"--cover", K::Text, U::Ignored},
    {"--hrtf-load", K::Text, U::Ignored},
    // Recording, monitoring and the device test (record.cpp reads their values).
    {"--record", K::Switch, U::Applied},
    {"--record-dsd", K::Switch, U::Applied},
    {"--monitor-only", K::Switch, U::Applied},
    {"--monitor-test", K::Text, U::Applied},
    {"--dsd-mode", K::Text, U::Silent},
    {"--record-samplerate", K::Text, U::Silent},
    {"--record-dsd-rate", K::Text, U::Silent},
    {"--record-device", K::Text, U::Silent},
    {"--record-channels", K::Text, U::Silent},
    {"--record-gain", K::Text, U::Silent},
    {"--record-duration", K::Text, U::Silent},
    {"--record-monitor", K::Switch, U::Silent},
    {"--record-keep-monitor", K::Switch, U::Silent},
    {"--record-exclusive", K::Switch, U::Silent},
    {"--record-headroom", K::Text, U::Silent},
    {"--record-buffer", K::Text, U::Silent},
    {"--record-monitor-device", K::Text, U::Silent},
    {"--mon-backend", K::Text, U::Silent},
    {"--mon-driver", K::Text, U::Silent},
    {"--monitor-volume", K::Text, U::Silent},
    {"--monitor-latency-ms", K::Text, U::Silent},
    {"--rec-fx", K::Switch, U::Silent},
    {"--rec-fx-reverb", K::Text, U::Silent},
    {"--backing", K::Text, U::Silent},
    {"--backing-gain", K::Text, U::Silent},
    {"--backing-into-record", K::Switch, U::Silent},
    // This text and the devices.
    {"--help", K::Switch, U::Applied},
    {"-h", K::Switch, U::Applied},
    {"--list-devices", K::Switch, U::Applied},
};

// Headings of the usage text, at the first option of each part of the table.
struct Section {
    // Must equal a name in kTable exactly; otherwise the heading is not printed and its options
    // run on under the previous one.
    const char* first;
    const char* title;
};
const Section kSections[] = {
    {"-i", "Inputs, outputs and tags"},
    {"--oversampling", "Rate, filter design and modulator"},
    {"--unsrs", "Channels, gain and tone"},
    {"--report", "Reports"},
    {"--reverse", "Reverse (DSD to PCM)"},
    {"--dehum", "Restoration, mastering and output format"},
    {"--record", "Recording, monitoring and the device test"},
    {"--help", "This text and the devices"},
};

// Each non-empty text begins with a space because it is appended straight to the option name.
// Square brackets mark values the parser takes only when the next argument fits.
const char* placeholder(ArgKind kind) {
    switch (kind) {
    case ArgKind::Switch: return "";
    case ArgKind::Int: return " N";
    case ArgKind::Real: return " X";
    case ArgKind::Text: return " VALUE";
    case ArgKind::Three: return " FREQ GAIN WIDTH";
    case ArgKind::OptReal: return " [X]";
    case ArgKind::Surround: return " DELAY MIX [side] [BALANCE]";
    }
    // Reached only by a value outside the enumeration; every named kind returns above.
    return "";
}

// Tests only whether the text parses; the number itself is thrown away. Kinds that fall to the
// default are accepted here, because parseArgs checks the numbers of Three and Surround itself
// while it collects them.
bool checkValue(ArgKind kind, const std::string& v) {
    long long i;
    double d;
    switch (kind) {
    case ArgKind::Int: return parseInt(v, i);
    case ArgKind::Real:
    case ArgKind::OptReal: return parseReal(v, d);
    default: return true;
    }
}

}  // namespace

const std::vector<OptionSpec>& optionTable() { return kTable; }

// Builds the help from fixed text, the virtual device names and the table, so a new table row
// appears in the help without a change here.
std::string usageText() {
    std::string u =
        "Usage: QarnEngine [OPTION...] -i INPUT [OUTPUT]        convert PCM to DSD (--reverse: DSD to PCM,\n"
        "                                                      --dxd: PCM to PCM); without OUTPUT beside INPUT\n"
        "       QarnEngine --record [OPTION...] OUTPUT.dsf      record from an input, modulated to DSD\n"
        "       QarnEngine --record-dsd [OPTION...] OUTPUT.dsf  record a DSD input as it comes\n"
        "       QarnEngine --monitor-only [OPTION...]           play an input to an output\n"
        "       QarnEngine --monitor-test MS [OPTION...]        play MS milliseconds of 1 kHz to an output\n"
        "       QarnEngine --list-devices                       list the audio devices\n"
        "       QarnEngine --help | -h                          this text\n"
        "\n"
        "Lines on standard input: \"stop\" ends the job; \"q\" ends a conversion and finishes a recording's file, as\n"
        "\"stop-record\" does; \"fx mic=DB backing=DB mon=DB width=PERCENT\" sets a running recording's gains and\n"
        "stereo width from its next block on.\n"
        "\n"
        "Devices (--record-device, --record-monitor-device): ALSA names (\"default\", \"hw:CARD=ID,DEV=N\"), every\n"
        "name as --list-devices shows it, and these, which need no sound card:\n";
    // Pads the name to 21 characters so the descriptions line up, with at least one space after a
    // longer name. "wav:PATH" has 8 characters and gets 13 spaces.
    auto device = [&u](const std::string& name, const char* what) {
        u += "  " + name + std::string(name.size() < 21 ? 21 - name.size() : 1, ' ') + what + "\n";
    };
    device(kVirtualSine, "input: a 1 kHz sine at -6 dBFS");
    device(kVirtualSilence, "input: digital silence");
    device(kVirtualDsdSine, "input: a DSD stream of a 1 kHz tone (for --record-dsd)");
    device("file:PATH, wav:PATH", "input: a WAV file played in real time as a microphone");
    device(kVirtualNull, "output: discards what it is given, in real time");
    device("wav:PATH", "output: writes what is played into a WAV file");
    u += "\nOptions (\"no effect\": accepted, and one note per job names it):\n";
    for (const OptionSpec& o : kTable) {
        // The string_view makes this a comparison of characters; two plain const char pointers
        // would be compared by address.
        for (const Section& sec : kSections)
            if (std::string_view(sec.first) == o.name) u += std::string(" ") + sec.title + ":\n";
        std::string entry = std::string("  ") + o.name + placeholder(o.kind);
        // Applied and Silent options both get an empty note, so the help does not tell them apart.
        const char* note = o.use == Use::Ignored   ? "no effect"
                           : o.use == Use::Refused ? "refused: not in this engine"
                                                   : "";
        // Notes start at column 40 when the entry leaves room. "  --taps N" is 10 characters long
        // and gets 30 spaces; the --surround entry is 39 long and gets one. An entry of 40 or more
        // still gets one space.
        if (*note) entry += std::string(entry.size() < 40 ? 40 - entry.size() : 1, ' ') + note;
        u += entry + "\n";
    }
    return u;
}

// Exact, case-sensitive search through the table, without abbreviations or a "--name=value" form:
// "--bit=24" finds nothing, so parseArgs reports it as unknown. The pointer refers to a row of the
// constant table and stays valid while the program runs.
const OptionSpec* findOption(std::string_view name) {
    for (const OptionSpec& o : kTable)
        if (name == o.name) return &o;
    return nullptr;
}

// Also true for a switch: its value list is empty, but last still returns a pointer to that list,
// not null.
bool ParsedArgs::has(std::string_view name) const { return last(name) != nullptr; }

// Searches from the back so that the later of two repeated options wins: "--bit 16 --bit 24"
// yields the list with "24". The pointer leads into options, so it must not be used after that
// vector changes or the ParsedArgs is gone.
const std::vector<std::string>* ParsedArgs::last(std::string_view name) const {
    for (auto it = options.rbegin(); it != options.rend(); ++it)
        if (it->name == name) return &it->values;
    return nullptr;
}

// For options whose repeats add up instead of replacing each other. The result keeps command-line
// order, is empty when the option is absent, and holds pointers into options with the same
// lifetime limit as those from last.
std::vector<const ParsedArgs::Occurrence*> ParsedArgs::all(std::string_view name) const {
    std::vector<const Occurrence*> r;
    for (const Occurrence& o : options)
        if (o.name == name) r.push_back(&o);
    return r;
}

std::vector<std::string> ignoredOptions(const ParsedArgs& args) {
    std::vector<std::string> names;
    for (const auto& o : args.options) {
        const OptionSpec* spec = findOption(o.name);
        // The search through names keeps a repeated option to one entry, at the place of its first
        // use. For "--taps 5 --dst --taps 7" the result is just "--taps", since --dst is marked
        // Refused, not Ignored.
        if (spec && spec->use == Use::Ignored && std::find(names.begin(), names.end(), o.name) == names.end())
            names.push_back(o.name);
    }
    return names;
}

// The result is cleared first, so nothing survives from an earlier call. After -2 it still holds
// whatever was read before the faulty argument, and error is written only in that case.
int parseArgs(int argc, const char* const* argv, ParsedArgs& out, std::string& error) {
    out = ParsedArgs{};
    if (argc < 1 || argv == nullptr) return 0;
    // Copies each argument and turns a null entry into an empty string, so the parsed result does
    // not depend on argv staying alive.
    auto arg = [&](int i) { return std::string(argv[i] ? argv[i] : ""); };
    int i = 1;
    while (i < argc) {
        const std::string a = arg(i);
        // Recognised only where an option may start. After an option that takes a text, the same
        // word is consumed as its value.
        if (a == "-inproc-host") {
            // The host block closes the command line: "-inproc-host" [ "-inproc-ctl" Q "-inproc-ctl-fn" F ].
            out.inprocHost = true;
            int j = i + 1;
            while (j < argc) {
                const std::string b = arg(j);
                // A key at the very end, with no value after it, fails the j + 1 test and is
                // reported below as an unexpected argument.
                if ((b == "-inproc-ctl" || b == "-inproc-ctl-fn") && j + 1 < argc) {
                    (b == "-inproc-ctl" ? out.ctlQueue : out.ctlFn) = arg(j + 1);
                    j += 2;
                } else {
                    error = "unexpected argument after -inproc-host: '" + b + "'";
                    return -2;
                }
            }
            // Leaves the outer loop: the inner loop has consumed the rest of the command line, so
            // i need not be advanced.
            break;
        }
        // These two names are not in the table either; testing them here gives a message that says
        // where they belong instead of "unknown option".
        if (a == "-inproc-ctl" || a == "-inproc-ctl-fn") {
            error = a + " is only valid after -inproc-host";
            return -2;
        }
        // A lone "-" and an empty argument count as bare arguments. Anything longer that begins
        // with a dash must be in the table, so an output path such as "-x.dsf" has to be written
        // "./-x.dsf".
        if (a.size() > 1 && a[0] == '-') {
            const OptionSpec* spec = findOption(a);
            if (!spec) {
                error = "unknown option: " + a + " (--help lists the options)";
                return -2;
            }
            // Records i before it moves on, so index is the position of the option itself and not
            // of its first value.
            ParsedArgs::Occurrence occ{a, {}, i};
            ++i;
            // Takes exactly n arguments, whatever they look like, so "--title --verbose" sets the
            // title to "--verbose". When fewer are left it takes none: with argc 3 and the option
            // at position 2, i is already 3, and 3 + 1 > 3 fails.
            auto need = [&](int n) -> bool {
                if (i + n > argc) {
                    error = "option " + a + " needs " + std::to_string(n) + (n == 1 ? " value" : " values");
                    return false;
                }
                for (int k = 0; k < n; ++k) occ.values.push_back(arg(i + k));
                i += n;
                return true;
            };
            switch (spec->kind) {
            case ArgKind::Switch: break;
            case ArgKind::Int:
            case ArgKind::Real:
            case ArgKind::Text:
                if (!need(1)) return -2;
                break;
            case ArgKind::Three:
                if (!need(3)) return -2;
                // Checked here because the common test after the switch looks at the first value
                // alone, while all three must be numbers.
                for (const std::string& v : occ.values) {
                    double d;
                    if (!parseReal(v, d)) {
                        error = "bad value for " + a + ": '" + v + "' (three numbers: frequency gain bandwidth)";
                        return -2;
                    }
                }
                break;
            case ArgKind::OptReal: {
                double d;
                // The next argument is taken only if it reads as a number: "--dsre 0.5 out.wav"
                // takes 0.5, while "--dsre out.wav" leaves the path as a bare argument. An output
                // file named "2" would be taken as the value.
                if (i < argc && parseReal(arg(i), d)) occ.values.push_back(arg(i++));
                break;
            }
            case ArgKind::Surround: {
                if (!need(2)) return -2;
                for (const std::string& v : occ.values) {
                    long long n;
                    if (!parseInt(v, n)) {
                        error = "bad value for " + a + ": '" + v + "' (delay and mix are whole numbers)";
                        return -2;
                    }
                }
                // The word must come before the balance. "--surround 20 30 side 10" stores four
                // values and "--surround 20 30 10" stores three, so a reader of the list has to
                // look at the third value to know whether it is "side" or the balance.
                if (i < argc && arg(i) == "side") occ.values.push_back(arg(i++));
                long long n;
                if (i < argc && parseInt(arg(i), n)) occ.values.push_back(arg(i++));
                break;
            }
            }
            if (spec->kind == ArgKind::Int || spec->kind == ArgKind::Real) {
                // values[0] exists here, because both kinds went through need(1) above.
                if (!checkValue(spec->kind, occ.values[0])) {
                    error = "bad value for " + a + ": '" + occ.values[0] + "' (" +
                            (spec->kind == ArgKind::Int ? "a whole number" : "a number") + " expected)";
                    return -2;
                }
            }
            // Stored only after its checks have passed, so options holds no half-read entry.
            out.options.push_back(std::move(occ));
            continue;
        }
        // The two vectors grow together, so entry k of one belongs to entry k of the other. The
        // number of bare arguments is not limited here.
        out.positional.push_back(a);
        out.positionalIndex.push_back(i);
        ++i;
    }
    return 0;
}

}  // namespace qe
