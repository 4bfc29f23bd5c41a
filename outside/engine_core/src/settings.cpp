/*
 * Turns the parsed command line into the Settings that a conversion runs on. readSettings checks
 * options in a fixed order and stops at the first bad one with a message and a non-zero code, at
 * which point the Settings may be partly filled. Tone options of several kinds all end up as
 * EqSpec entries in one list, kept in the order they are added. An entry becomes a filter only
 * later, through EqSpec::make, once the sample rate is known.
 */
#include "convert.h"

#include "text.h"

#include <cmath>
#include <sys/stat.h>

namespace qe {

// Builds the filter for one band at sample rate fs. The low-pass ignores gainDb, and any kind not
// named here becomes a peaking band.
Biquad EqSpec::make(double fs) const {
    switch (kind) {
    case LowShelf: return Biquad::lowShelf(fs, freq, gainDb, q);
    case HighShelf: return Biquad::highShelf(fs, freq, gainDb, q);
    case LowPass: return Biquad::lowPass(fs, freq, q);
    default: return Biquad::peaking(fs, freq, gainDb, q);
    }
}

// Compares device and inode instead of text, so a link or another spelling of the path still
// matches. If either path can't be examined, as with an output that doesn't exist yet, the answer
// is false.
bool sameFile(const std::string& a, const std::string& b) {
    struct stat sa {
    }, sb{};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

namespace {

// One band of --eq: "F,G,B" followed by its unit (q, h, k, o, s).
bool parseEqBand(std::string_view entry, EqSpec& band) {
    entry = trim(entry);
    if (entry.empty()) return false;
    // A band without a unit letter is read as if it ended in q, so its third number is the Q
    // itself.
    char unit = 'q';
    const char last = entry.back();
    if (last == 'q' || last == 'h' || last == 'k' || last == 'o' || last == 's') {
        unit = last;
        entry.remove_suffix(1);
    }
    std::vector<double> v;
    size_t pos = 0;
    // The <= also visits the empty field after a trailing comma. After the last field pos is size
    // + 1, which ends the loop.
    while (pos <= entry.size()) {
        size_t c = entry.find(',', pos);
        if (c == std::string_view::npos) c = entry.size();
        double d;
        if (!parseReal(entry.substr(pos, c - pos), d)) return false;
        v.push_back(d);
        pos = c + 1;
    }
    // Frequency and width are used in divisions below or as Q and must be positive; the gain may
    // have either sign.
    if (v.size() != 3 || v[0] <= 0 || v[2] <= 0) return false;
    band.freq = v[0];
    band.gainDb = v[1];
    switch (unit) {
    case 'h':
        // Width in Hz: 1000 Hz with a width of 200 gives Q 5.
        band.q = v[0] / v[2];
        band.kind = EqSpec::Peak;
        break;
    case 'k':
        // Width in kHz: 1000 Hz with a width of 0.5 gives Q 2.
        band.q = v[0] / (v[2] * 1000.0);
        band.kind = EqSpec::Peak;
        break;
    case 'o': {
        // Width in octaves: one octave gives p = 2 and Q = 1.414, two give p = 4 and Q = 0.667.
        const double p = std::pow(2.0, v[2]);
        band.q = std::sqrt(p) / (p - 1.0);
        band.kind = EqSpec::Peak;
        break;
    }
    case 's':
        // This unit selects a shelf, with the third number capped at 1. The frequency picks the
        // side: "80,4,0.7s" is a low shelf with q 0.7, and 1000 Hz itself still counts as low.
        band.q = std::min(v[2], 1.0);
        band.kind = v[0] <= 1000.0 ? EqSpec::LowShelf : EqSpec::HighShelf;
        break;
    default:
        band.q = v[2];
        band.kind = EqSpec::Peak;
        break;
    }
    return true;
}

}  // namespace

// Returns 0 on success, -30 for a refused option and -2 for other errors. Where an option is read
// through the helpers below, its last occurrence counts.
int readSettings(const ParsedArgs& a, Job& job, Settings& s) {
    auto fail = [&](const std::string& msg, int code = -2) {
        job.warn(msg);
        return code;
    };
    auto text = [&](const char* name) -> std::string {
        const auto* v = a.last(name);
        return v ? (*v)[0] : std::string();
    };
    // False means absent or not a number; where a setting is guarded by this result, it then keeps
    // its earlier value. `real` works the same way.
    auto integer = [&](const char* name, long long& out) -> bool {
        const auto* v = a.last(name);
        return v && parseInt((*v)[0], out);
    };
    auto real = [&](const char* name, double& out) -> bool {
        const auto* v = a.last(name);
        return v && parseReal((*v)[0], out);
    };

    // Features that are not in this engine.
    for (const auto& o : a.options) {
        // Refused options are looked for first, so the job ends before any setting is touched.
        const OptionSpec* spec = findOption(o.name);
        if (spec && spec->use == Use::Refused) {
            if (o.name == "--dst")
                return fail("--dst refused: this engine has no DST encoder, so it cannot write a DST-compressed DFF; "
                            "switch DST compression off to write an uncompressed DFF (or write a DSF)",
                            -30);
            return fail(o.name + ": recording, monitoring and the device test are not in this engine", -30);
        }
    }
    job.noteUnapplied(ignoredOptions(a));

    const auto inputs = a.all("-i");
    if (inputs.empty()) return fail("no input: give one with -i PATH");
    if (inputs.size() > 1)
        return fail("this engine converts one input per job (got " + std::to_string(inputs.size()) + ")");
    s.input = inputs[0]->values[0];
    if (s.input.empty()) return fail("the input path is empty");
    if (a.positional.size() > 1)
        return fail("more than one output path: '" + a.positional[0] + "' and '" + a.positional[1] + "'");
    s.reverse = a.has("--reverse");
    s.dxd = a.has("--dxd");
    s.output = a.positional.empty() ? std::string() : a.positional[0];
    if (s.output.empty()) {
        // A CD address has no file name to build on, so the output becomes "track" with the chosen
        // extension. Other inputs lend their own path.
        const std::string base = s.input.rfind("cdda://", 0) == 0 ? "track" : s.input;
        s.output = replaceExtension(base, s.reverse || s.dxd ? ".wav" : ".dsf");
    }

    long long n;
    if (a.has("--oversampling")) {
        integer("--oversampling", n);
        // n & (n - 1) clears the lowest set bit, leaving zero only for a power of two: 64 & 63 is
        // 0, while 96 & 95 is 64 and is rejected.
        if (n < 16 || n > 8192 || (n & (n - 1)) != 0)
            return fail("bad value for --oversampling: " + text("--oversampling") +
                        " (a power of two from 16 to 8192)");
        s.oversampling = static_cast<int>(n);
    }
    if (a.has("--dsd-family")) {
        const std::string f = text("--dsd-family");
        if (f == "44.1" || f == "44100" || f == "44.1k")
            s.family = 44100;
        else if (f == "48" || f == "48000" || f == "48k")
            s.family = 48000;
        else
            return fail("bad value for --dsd-family: '" + f + "' (44.1 or 48)");
    }
    s.tags.artist = text("--artist");
    s.tags.title = text("--title");
    s.tags.album = text("--album");
    s.tags.genre = text("--genre");
    s.tags.year = text("--year");
    s.tags.comment = text("--comment");
    if (integer("--track", n) && n > 0) s.tags.track = std::to_string(n);
    s.metadataFromInput = a.has("--metadata-from-input");

    // Modulator request: only reported; the engine runs its own error-feedback loop of order 5 to 7.
    int asked = 9;
    if (a.has("--mash"))
        s.modulatorAsked = "--mash";
    else if (a.has("--sos-ef"))
        s.modulatorAsked = "--sos-ef";
    // --cifb goes before --crfb, and that before --order. The first two also replace the name
    // noted above, while --order leaves --mash or --sos-ef in the report.
    if (a.has("--cifb")) {
        integer("--cifb", n);
        asked = static_cast<int>(n);
        s.modulatorAsked = "--cifb " + std::to_string(n);
    } else if (a.has("--crfb")) {
        integer("--crfb", n);
        asked = static_cast<int>(n);
        s.modulatorAsked = "--crfb " + std::to_string(n);
    } else if (a.has("--order")) {
        integer("--order", n);
        asked = static_cast<int>(n);
        if (s.modulatorAsked.empty()) s.modulatorAsked = "--order " + std::to_string(n);
    }
    if (s.modulatorAsked.empty()) s.modulatorAsked = "no modulator option";
    // Without an order option, 9 becomes 7; a request for 3 becomes 5.
    s.order = std::clamp(asked, 5, 7);

    double d;
    if (real("--abs", d)) {
        if (d <= 0) return fail("bad value for --abs: " + text("--abs") + " (a gain factor above 0)");
        s.gain *= d;
    }
    // Multiplies with --abs instead of replacing it: 0.5 together with 6 dB gives about 0.998.
    if (real("--absdb", d)) s.gain *= std::pow(10.0, d / 20.0);
    s.swap = a.has("--swap-channels");
    s.forceChannels = a.has("--forcechannels");
    // --forcechannels switches off both channel-count options. --quad is handled after
    // --resetchannels and so overrides it.
    if (!s.forceChannels && integer("--resetchannels", n)) {
        if (n < 0 || n > kMaxChannels)
            return fail("bad value for --resetchannels: " + text("--resetchannels") +
                        " (1 to 8, or 0 for the input's)");
        s.resetChannels = static_cast<int>(n);
    }
    if (!s.forceChannels && a.has("--quad")) s.resetChannels = 4;
    if (real("--stereo-width", d)) {
        if (d < 0 || d > 4) return fail("bad value for --stereo-width: " + text("--stereo-width") + " (0 to 4)");
        s.stereoWidth = d;
    }

    if (a.has("--eq")) {
        const std::string list = text("--eq");
        size_t pos = 0;
        while (pos <= list.size()) {
            size_t semi = list.find(';', pos);
            if (semi == std::string::npos) semi = list.size();
            const std::string_view entry = trim(std::string_view(list).substr(pos, semi - pos));
            pos = semi + 1;
            // Empty entries are skipped, so a trailing or doubled semicolon does no harm.
            if (entry.empty()) continue;
            EqSpec band;
            if (!parseEqBand(entry, band))
                return fail("bad --eq band '" + std::string(entry) +
                            "' (expected FREQ,GAIN,WIDTH with unit q, h, k, o or s)");
            // A 0 dB band is still checked for syntax but not stored, which saves running a
            // filter.
            if (band.gainDb != 0.0) s.eq.push_back(band);
        }
    }
    // Every occurrence adds a band here, whereas --eq takes only its last one.
    for (const auto* o : a.all("--equalizer")) {
        double f, g, bw;
        parseReal(o->values[0], f);
        parseReal(o->values[1], g);
        parseReal(o->values[2], bw);
        if (f <= 0 || bw <= 0) return fail("bad --equalizer band: frequency and bandwidth must be above 0");
        // The third value is a bandwidth in the unit of the frequency: 1000 with 250 gives Q 4.
        s.eq.push_back(EqSpec{EqSpec::Peak, f, g, f / bw});
    }
    // These shortcuts add to the bands above and to one another; --eq-bass and --bass together
    // give two low shelves, at 80 and 100 Hz.
    if (real("--eq-bass", d) && d != 0) s.eq.push_back(EqSpec{EqSpec::LowShelf, 80, d, 1.0});
    if (real("--eq-presence", d) && d != 0) s.eq.push_back(EqSpec{EqSpec::Peak, 3000, d, 1.0});
    if (real("--eq-air", d) && d != 0) s.eq.push_back(EqSpec{EqSpec::HighShelf, 12000, d, 1.0});
    if (real("--bass", d) && d != 0) s.eq.push_back(EqSpec{EqSpec::LowShelf, 100, d, 1.0});
    if (real("--treble", d) && d != 0) s.eq.push_back(EqSpec{EqSpec::HighShelf, 10000, d, 1.0});
    // The precut counts only alongside --eq; with the other tone options alone it is not applied.
    if (a.has("--eq") && real("--eq-precut", d)) s.precutDb = d;

    s.format = lowerAscii(text("--format"));
    // An empty format is allowed and leaves the choice to the output's extension in runReverse.
    if (!s.format.empty() && s.format != "wav" && s.format != "w64" && s.format != "flac")
        return fail("bad value for --format: '" + s.format + "' (wav, w64 or flac)");
    if (integer("--bit", n)) {
        if (n != 16 && n != 24 && n != 32) return fail("bad value for --bit: " + text("--bit") + " (16, 24 or 32)");
        s.bits = static_cast<int>(n);
    }
    s.isFloat = a.has("--float");
    if (integer("--sampling", n)) {
        if (n < 8000 || n > 768000)
            return fail("bad value for --sampling: " + text("--sampling") + " (8000 to 768000 Hz)");
        s.sampling = static_cast<int>(n);
    }
    if (integer("--lowpass", n)) {
        if (n < 1000 || n > 200000)
            return fail("bad value for --lowpass: " + text("--lowpass") + " (1000 to 200000 Hz)");
        s.lowpass = static_cast<int>(n);
    }
    if (integer("--dxd-samplerate", n)) {
        if (n < 44100 || n > 768000) return fail("bad value for --dxd-samplerate: " + text("--dxd-samplerate"));
        s.dxdRate = static_cast<int>(n);
    }
    s.trimTail = a.has("--trim-tail-padding");
    s.headroom = a.has("--headroom");
    // Reached only when all checks have passed, so a rejected command line leaves the job's
    // verbosity as it was.
    job.setVerbose(a.has("--verbose"));
    return 0;
}

}  // namespace qe
