// The suite's command-line builder against the engine's parser: every advanced row and every branch of the
// builder yields an argument vector that the engine reads completely, with the values the record holds.
#include "convert.h"
#include "engine/advanced_options.h"
#include "engine/engine_args.h"
#include "options.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Checks that the argument vectors made by buildEngineArgs survive the engine's own parser and
// settings reader. A test fills a ConversionOptions record, usually starting from base(), and
// readBack parses the resulting vector and puts it together again from the parsed pieces. Equality
// with the original vector shows that no word was lost, moved or attached to the wrong option.
// settingsRc then shows whether the values are accepted, without running a conversion.
struct Read {
    int parseRc = 0;
    std::string error;
    qe::ParsedArgs args;
    std::vector<std::string> rebuilt;  // the vector put back together from what the parser read
};

// Options and positional arguments come out of the parser in separate lists, each with its index.
// Keying both by index in an ordered map merges them back into command-line order: an option -i
// with value a at a lower index than the positional out gives -i, a, out. The program name is not
// part of the result, so it compares directly with argv. The pointers in v borrow from argv, which
// must stay alive during the parse.
Read readBack(const std::vector<std::string>& argv) {
    std::vector<const char*> v{"QarnEngine"};
    for (const auto& a : argv) v.push_back(a.c_str());
    Read r;
    r.parseRc = qe::parseArgs(static_cast<int>(v.size()), v.data(), r.args, r.error);
    std::map<int, std::vector<std::string>> byIndex;
    for (const auto& o : r.args.options) {
        auto& e = byIndex[o.index];
        e.push_back(o.name);
        e.insert(e.end(), o.values.begin(), o.values.end());
    }
    for (size_t k = 0; k < r.args.positional.size(); ++k) byIndex[r.args.positionalIndex[k]] = {r.args.positional[k]};
    for (auto& [i, e] : byIndex) r.rebuilt.insert(r.rebuilt.end(), e.begin(), e.end());
    return r;
}

// Collects every message the job emits into text, ignoring the flag that comes with it, and
// returns the code of readSettings. The text is appended to, so callers start with an empty
// string.
int settingsRc(const qe::ParsedArgs& args, std::string& text) {
    qe::Job job(qe::Output{[&](bool, std::string_view t) { text += std::string(t); }},
                std::make_shared<qe::StopState>());
    qe::Settings s;
    return qe::readSettings(args, job, s);
}

// The ASSERT leaves only this helper, so a caller looping over records still goes on to the next
// one.
void expectReadWhole(const ConversionOptions& o, const char* what) {
    const std::vector<std::string> argv = buildEngineArgs(o);
    const Read r = readBack(argv);
    ASSERT_EQ(r.parseRc, 0) << what << ": " << r.error;
    EXPECT_EQ(r.rebuilt, argv) << what;
    std::string text;
    const int rc = settingsRc(r.args, text);
    // DST is refused with -30 only in the forward direction; a reverse record with use_dst set
    // must still give 0.
    EXPECT_EQ(rc, o.use_dst && !o.reverse ? -30 : 0) << what << "\n" << text;
    EXPECT_EQ(text.find("unknown option"), std::string::npos) << text;
}

// The smallest record the tests build on. The space in the input path must stay inside one
// argument, and the output's file name begins with a dash behind its folder.
ConversionOptions base() {
    ConversionOptions o;
    o.inputs = {"/music/in put.flac"};
    o.output = "/out/-song.dsf";
    return o;
}

TEST(EngineContract, EveryAdvancedRow) {
    for (const AdvancedOption& row : advancedOptionTable()) {
        // Values of the row's kind; those that may begin with '-' do.
        std::vector<std::string> values;
        // The row's kind decides how its text becomes arguments: 0 is a bare switch, 1 a whole
        // number, 2 a decimal number, 3 free text, and 4 a list of value triples.
        switch (row.kind) {
        case 0: values = {"1"}; break;
        case 1: values = {"-3", "48000"}; break;
        case 2: values = {"-1.25", "10"}; break;
        case 3: values = {"-a text, with spaces", ""}; break;
        case 4: values = {"100,2,50;1000 -3 200"}; break;
        }
        for (const std::string& value : values) {
            ConversionOptions o = base();
            o.advanced[row.flag] = value;
            const std::vector<std::string> argv = buildEngineArgs(o);
            const Read r = readBack(argv);
            ASSERT_EQ(r.parseRc, 0) << row.flag << " '" << value << "': " << r.error;
            EXPECT_EQ(r.rebuilt, argv) << row.flag;
            const auto occ = r.args.all(row.flag);
            // The semicolon separates occurrences, while commas and spaces separate values within
            // one. "100,2,50;1000 -3 200" thus yields the option twice with three values each, and
            // -3 must be read as a value, not as an option.
            if (row.kind == 4) {
                ASSERT_EQ(occ.size(), 2u) << row.flag;
                EXPECT_EQ(occ[0]->values, (std::vector<std::string>{"100", "2", "50"}));
                EXPECT_EQ(occ[1]->values, (std::vector<std::string>{"1000", "-3", "200"}));
            } else if (row.kind == 0) {
                ASSERT_EQ(occ.size(), 1u) << row.flag;
                EXPECT_TRUE(occ[0]->values.empty());
            } else if (!value.empty() || row.defaultText[0] != '\0') {
                // An empty text falls back to the row's default text, so the option still appears
                // once. If the default is empty too, the builder leaves the option out, which the
                // last branch checks.
                ASSERT_EQ(occ.size(), 1u) << row.flag;
                EXPECT_EQ(occ[0]->values, std::vector<std::string>{value.empty() ? row.defaultText : value})
                    << row.flag;
            } else {
                EXPECT_TRUE(occ.empty()) << row.flag;
            }
            // Every row is known to the engine; only values outside an applied option's range are refused.
            std::string text;
            const int rc = settingsRc(r.args, text);
            EXPECT_EQ(text.find("unknown option"), std::string::npos) << text;
            // The sample values are chosen by kind, not by row, so some may lie outside a row's
            // range. A refusal is accepted only if its message names this very option.
            if (rc != 0) {
                EXPECT_NE(text.find("bad value for " + std::string(row.flag)), std::string::npos) << text;
            }
        }
    }
    // All rows at once, with their default texts.
    ConversionOptions o = base();
    // Triples and switches get fixed texts here instead of their default text. Putting all rows in
    // one vector shows that no option swallows the words of its neighbour.
    for (const AdvancedOption& row : advancedOptionTable())
        o.advanced[row.flag] = row.kind == 4 ? "100,2,50" : row.kind == 0 ? "1" : row.defaultText;
    const Read r = readBack(buildEngineArgs(o));
    ASSERT_EQ(r.parseRc, 0) << r.error;
    // The vector is built a second time for the comparison, so this also needs the builder to give
    // the same result for the same record.
    EXPECT_EQ(r.rebuilt, buildEngineArgs(o));
}

TEST(EngineContract, EveryBuilderBranch) {
    // Each record switches on a group of fields so that together they reach the builder's
    // branches. The name is printed on failure to tell which one broke.
    std::vector<std::pair<const char*, ConversionOptions>> records;
    records.push_back({"defaults", base()});
    {
        ConversionOptions o = base();
        // Several texts here begin with a dash, which the parser must take as values rather than
        // options.
        o.externalDecoder = "/lib/-dec.so";
        o.artist = "-Artist";
        o.title = "T";
        o.album = "Al";
        o.genre = "G";
        o.year = "1999";
        o.comment = "--c";
        o.track_number = 7;
        o.metadata_from_input = true;
        o.log_file = "/tmp/e.log";
        o.oversampling = 256;
        o.taps = 4096;
        o.passband_cutoff = 20000;
        o.stopband_cutoff = 24000;
        o.enable_high_bandwidth = true;
        o.opencl = true;
        o.cuda = true;
        o.stopgain_alpha = 0.5;
        o.algorithm = "remez";
        o.max_iterations = 40;
        o.grid_density = 16;
        o.unsrs = true;
        o.swapchannels = true;
        o.predistortion = false;
        o.report = true;
        o.pdfreport = true;
        o.reset_channels = 4;
        o.quad = true;
        o.abs_value = 0.8;
        o.abs_db_value = -3;
        o.enable_eq = true;
        // Four bands, each with a different type letter, so every one of these letters has to be
        // parsed.
        o.eq_bands = {{1000, 3, 0.707, 'q'}, {80, -2, 1, 'o'}, {8000, 1.5, 2, 'k'}, {60, 2, 1, 's'}};
        o.eq_precut_db = -2;
        o.denoise_tier = 3;
        o.keep_harmonics = true;
        o.dsd_family = 48000;
        o.filter_type = "";
        o.dst_compression = 5;
        o.noise_profiling = o.report_peak = o.report_rms = o.report_no_dynamic_range = o.verbose_log = true;
        o.sos_ef = true;
        o.cifb = true;
        o.crfb = true;
        o.dxd = true;
        o.poly = true;
        o.apply_dsre = true;
        o.apply_hrtf = true;
        o.hrtf_mode = 0;
        o.hrtf_mix = 0.5;
        o.hrtf_side_mix = 0.7;
        o.hrtf_depth = 2;
        o.tone_bass_db = 3;
        o.tone_treble_db = -2;
        o.apply_surround = true;
        o.surround_side = true;
        o.surround_balance = -10;
        o.conv_reverb_on = true;
        records.push_back({"everything forward", o});
    }
    {
        ConversionOptions o = base();
        o.algorithm = "window";
        o.window_type = "kaiser";
        o.beta = 8.6;
        o.mash = true;
        o.force_channels = true;
        o.unsrs = true;
        o.quad = true;
        o.reset_channels = 2;
        o.hrtf_mode = 2;
        o.apply_hrtf = true;
        o.dsd_family = 44100;
        o.apply_surround = true;
        o.predistortion = true;
        o.pdfreport = false;
        o.apply_dsre = true;
        o.dsreMix = 0;
        records.push_back({"window, mash, forced channels", o});
    }
    {
        ConversionOptions o = base();
        o.algorithm = "minphase";
        o.quad = true;
        o.reset_channels = 2;
        o.apply_hrtf = true;
        o.hrtf_mode = 1;
        o.enable_eq = true;
        o.use_dst = true;
        o.output = "/out/a.dff";
        records.push_back({"minphase, dff, dst", o});
    }
    {
        ConversionOptions o = base();
        // Even without an output path the vector has to parse completely and pass readSettings
        // with 0.
        o.output.clear();
        o.algorithm = "window";
        records.push_back({"empty output", o});
    }
    {
        ConversionOptions o = base();
        o.reverse = true;
        // The upper-case extension has to be accepted like a lower-case one.
        o.output = "/out/x.FLAC";
        o.log_file = "/tmp/e.log";
        o.tone_bass_db = -1;
        o.tone_treble_db = 2;
        o.trim_tail_padding = true;
        o.headroom = true;
        o.conv_reverb_on = true;
        o.use_dst = true;
        records.push_back({"reverse flac", o});
    }
    {
        ConversionOptions o = base();
        o.reverse = true;
        o.output = "/out/x.wav";
        records.push_back({"reverse wav", o});
    }
    for (const auto& [what, o] : records) expectReadWhole(o, what);
}

// Matching vectors alone would not show a wrong value, so this test compares chosen options with
// their expected texts and then with the fields of Settings.
TEST(EngineContract, ValuesReadBack) {
    ConversionOptions o = base();
    o.artist = "-Artist";
    o.oversampling = 1024;
    o.enable_eq = true;
    o.eq_bands = {{1000, 3, 0.707, 'q'}};
    o.apply_surround = true;
    o.surround_side = true;
    o.surround_balance = 5;
    const Read r = readBack(buildEngineArgs(o));
    ASSERT_EQ(r.parseRc, 0) << r.error;
    EXPECT_EQ((*r.args.last("--artist"))[0], "-Artist");
    EXPECT_EQ((*r.args.last("--oversampling"))[0], "1024");
    // The builder writes gain and width with one decimal and puts the type letter straight after:
    // 3 becomes 3.0 and 0.707 with 'q' becomes 0.7q.
    EXPECT_EQ((*r.args.last("--eq"))[0], "1000,3.0,0.7q");
    // The record sets only the last two values, side and 5; the first two come from its defaults.
    EXPECT_EQ(*r.args.last("--surround"), (std::vector<std::string>{"15", "80", "side", "5"}));
    EXPECT_EQ(*r.args.last("-i"), std::vector<std::string>{"/music/in put.flac"});
    // The input travels behind -i, so the output is the only positional argument.
    ASSERT_EQ(r.args.positional.size(), 1u);
    EXPECT_EQ(r.args.positional[0], "/out/-song.dsf");

    // Declared before the job because the job's output callback keeps a reference to it.
    std::string text;
    qe::Job job(qe::Output{[&](bool, std::string_view t) { text += std::string(t); }},
                std::make_shared<qe::StopState>());
    qe::Settings s;
    ASSERT_EQ(qe::readSettings(r.args, job, s), 0) << text;
    EXPECT_EQ(s.oversampling, 1024);
    EXPECT_EQ(s.tags.artist, "-Artist");
    EXPECT_EQ(s.output, "/out/-song.dsf");
    ASSERT_EQ(s.eq.size(), 1u);
    EXPECT_DOUBLE_EQ(s.eq[0].freq, 1000);
    EXPECT_EQ(s.order, 7);  // "--order 9" asked; the engine's highest stable order ran
}

}  // namespace
