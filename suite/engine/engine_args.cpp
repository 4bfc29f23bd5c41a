/*
 * Turns one options record into the engine's argument list and reports notable choices through a
 * replaceable message sink. buildEngineArgs settles the output path first, then hands the record
 * to reverseArgs or forwardArgs, which append options in a fixed order with the output path as a
 * positional argument near the end. Several options that exclude each other are settled on the
 * way, by precedence or by dropping one with a note. The sink pointer is the only shared state;
 * the list itself is built from local data.
 */
#include "engine/engine_args.h"

#include <atomic>
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "c_format.h"
#include "engine/advanced_options.h"
#include "engine/output_naming.h"

namespace {

// Replaced only on the GUI thread; atomic so a reader on another thread never sees a torn pointer.
std::atomic<MessageSink> g_sink{&defaultMessageSink};

// Counted in bytes, not characters, and without the newline that the default sink adds.
constexpr size_t kMaxNoteBytes = 1023;

// Cuts text to at most maxBytes without splitting a UTF-8 sequence.
void cutAtCharBoundary(std::string& text, size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return;
    // Example with a limit of 4: in "ab" plus a three-byte character, text[4] is that character's
    // last byte, so cut steps back to 2 and "ab" remains.
    size_t cut = maxBytes;
    // text[cut] is the first byte dropped; step back over at most three continuation bytes to the
    // start of its character. Longer runs are not UTF-8 anyway, so cut where the limit says.
    for (int back = 0; back < 3 && cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80; ++back)
        --cut;
    if ((static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        cut = maxBytes;
    text.resize(cut);
}

bool notZero(double v) { return v != 0 || std::isnan(v); }  // a NaN counts as not 0

// A dot counts as an extension only after the last separator: "out/song.dsf" gives
// "out/song_conversion_report.json", and "a.b/song" keeps its folder name and gives
// "a.b/song_conversion_report.json".
std::string reportJsonPath(const std::string& out)
{
    std::string base = out;
    size_t dot = base.rfind('.');
    size_t sep = base.find_last_of("/\\");
    if (dot != std::string::npos && (sep == std::string::npos || dot > sep))
        base.erase(dot);
    return base + "_conversion_report.json";
}

// A band at 1000 Hz with 3 dB and a quality factor of 1.4 becomes "1000,3.0,1.4q". Bands are
// joined by ';' without one at the end, and no bands give an empty text.
std::string eqBandList(const std::vector<EqBand>& bands)
{
    std::string list;
    for (size_t i = 0; i < bands.size(); ++i) {
        const EqBand& b = bands[i];
        if (i)
            list += ';';
        list += formatFixed(b.centerFreq, 0);
        list += ',';
        list += formatFixed(b.gainDB, 1);
        list += ',';
        list += formatFixed(b.bandwidth, 1);
        if (b.bwType != '\0')  // a C string would have ended here
            list += b.bwType;
    }
    return list;
}

// Runs of blanks and blanks at either end yield no empty parts, so the caller can count the parts
// to check a segment.
std::vector<std::string> splitWhitespace(const std::string& text)
{
    std::vector<std::string> parts;
    size_t i = 0;
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (i < text.size()) {
        while (i < text.size() && space(text[i]))
            ++i;
        size_t start = i;
        while (i < text.size() && !space(text[i]))
            ++i;
        if (i > start)
            parts.push_back(text.substr(start, i - start));
    }
    return parts;
}

// Repeats the flag for each band: "1000 3 200;4000,-2,500" gives the flag twice, each time
// followed by three separate arguments, passed on as typed.
void appendBandListOption(std::vector<std::string>& args, const char* flag, const std::string& value)
{
    size_t start = 0;
    // The last segment sets start to size + 1, which ends the loop. With <= a text ending in ';'
    // gets one more pass over an empty segment, which adds nothing.
    while (start <= value.size()) {
        size_t end = value.find(';', start);
        if (end == std::string::npos)
            end = value.size();
        std::string segment = value.substr(start, end - start);
        for (char& c : segment)
            if (c == ',')
                c = ' ';
        std::vector<std::string> parts = splitWhitespace(segment);
        // A segment of blanks is skipped silently, while one with a wrong number of values is
        // named on stderr and left out, so the other bands still go through.
        if (parts.size() == 3) {
            args.emplace_back(flag);
            args.insert(args.end(), parts.begin(), parts.end());
        } else if (!parts.empty()) {
            std::fprintf(stderr, "[advanced] %s: 需要三个值(频率 增益 带宽), 这一段忽略了: '%s'\n", flag,
                         segment.c_str());
        }
        start = end + 1;
    }
}

// Walks the table and not the map, which gives the table's order and passes over stored keys that
// have no row.
void appendAdvancedOptions(std::vector<std::string>& args, const ConversionOptions& o)
{
    for (const AdvancedOption& row : advancedOptionTable()) {
        auto it = o.advanced.find(row.flag);
        if (it == o.advanced.end())
            continue;
        const std::string& value = it->second;
        switch (row.kind) {
        case AdvancedOption::BandList: appendBandListOption(args, row.flag, value); break;
        // The key's presence turns the switch on and its value is not read, so switching off means
        // removing the key.
        case AdvancedOption::Switch: args.emplace_back(row.flag); break;
        default: {
            // An empty value falls back to the row's default. When both are empty the option is
            // left out, since a flag without its value would take the next argument's place.
            std::string text = value.empty() ? std::string(row.defaultText) : value;
            if (!text.empty()) {
                args.emplace_back(row.flag);
                args.push_back(text);
            }
            break;
        }
        }
    }
}

// The seven numbers form a single argument, in the order wet, filter, fade, pre, premix, size,
// mix.
void appendReverb(std::vector<std::string>& args, const ConversionOptions& o)
{
    args.emplace_back("--reverb");
    args.push_back(formatSevenValues(o.conv_rv_wet, o.conv_rv_filter, o.conv_rv_fade, o.conv_rv_pre, o.conv_rv_premix,
                                     o.conv_rv_size, o.conv_rv_mix));
}

// Both directions use this. 0 dB leaves an option out, and 1.5 dB of bass gives "--bass 1.500000".
void appendTone(std::vector<std::string>& args, const ConversionOptions& o)
{
    if (notZero(o.tone_bass_db)) {
        args.emplace_back("--bass");
        args.push_back(formatReal(o.tone_bass_db));
    }
    if (notZero(o.tone_treble_db)) {
        args.emplace_back("--treble");
        args.push_back(formatReal(o.tone_treble_db));
    }
}

// Reads only a small part of the record: tags, filter design and modulator settings have no effect
// in this direction.
std::vector<std::string> reverseArgs(const ConversionOptions& o, const std::string& out)
{
    std::vector<std::string> args{"--reverse"};
    for (const std::string& in : o.inputs) {
        args.emplace_back("-i");
        args.push_back(in);
    }
    if (!o.log_file.empty()) {
        args.emplace_back("--log-file");
        args.push_back(o.log_file);
    }
    appendTone(args, o);
    if (o.trim_tail_padding)
        args.emplace_back("--trim-tail-padding");
    if (o.headroom)
        args.emplace_back("--headroom");
    if (o.conv_reverb_on)
        appendReverb(args, o);
    args.push_back(out);
    // The format pair follows the output path, and only for FLAC.
    if (lowerCaseExtension(out) == ".flac") {
        args.emplace_back("--format");
        args.emplace_back("flac");
    }
    return args;
}

std::vector<std::string> forwardArgs(const ConversionOptions& o, const std::string& out)
{
    std::vector<std::string> args;
    auto add = [&args](std::string a) { args.push_back(std::move(a)); };
    auto addPair = [&args](const char* opt, std::string value) {
        args.emplace_back(opt);
        args.push_back(std::move(value));
    };

    if (!o.externalDecoder.empty())
        addPair("--ext-decoder", o.externalDecoder);
    for (const std::string& in : o.inputs)
        addPair("-i", in);

    // Pointers spare copies of the tag texts; they point into o, which outlives the loop.
    const std::pair<const char*, const std::string*> tags[] = {
        {"--artist", &o.artist}, {"--title", &o.title}, {"--album", &o.album},
        {"--genre", &o.genre},   {"--year", &o.year},   {"--comment", &o.comment},
    };
    for (const auto& [opt, value] : tags)
        if (!value->empty())
            addPair(opt, *value);
    if (o.track_number > 0)
        addPair("--track", formatInt(o.track_number));
    if (o.metadata_from_input)
        add("--metadata-from-input");

    appendAdvancedOptions(args, o);

    // A DFF file without tags still gets both tag options, with empty values.
    if (!o.metadata_from_input && lowerCaseExtension(out) == ".dff") {
        // The loop above has already sent the tags that have text, so only the empty ones are
        // added and neither option appears twice.
        if (o.artist.empty())
            addPair("--artist", "");
        if (o.title.empty())
            addPair("--title", "");
    }

    add("--gui");
    if (!o.log_file.empty())
        addPair("--log-file", o.log_file);

    // For these four, 0 means not set, and the option is left out.
    if (o.oversampling != 0)
        addPair("--oversampling", formatInt(o.oversampling));
    if (o.taps != 0)
        addPair("--taps", formatInt(o.taps));
    if (o.passband_cutoff != 0)
        addPair("--passband-cutoff", formatInt(o.passband_cutoff));
    if (o.stopband_cutoff != 0)
        addPair("--stopband-cutoff", formatInt(o.stopband_cutoff));

    if (o.enable_high_bandwidth)
        add("--high-bandwidth");
    if (o.use_dst) {
        add("--dst");
        engineMessage("启用DST压缩");
    }
    if (o.opencl) {
        add("--opencl");
        engineMessage("启用OpenCL加速");
    }
    if (o.cuda) {
        add("--cuda");
        engineMessage("启用CUDA加速");
    }
    if (o.stopgain_alpha > 0)
        addPair("--stopgain-alpha", formatReal(o.stopgain_alpha));

    // One branch at most applies. "window" without a window type and names not listed here add
    // nothing.
    if (o.algorithm == "remez") {
        add("--algorithm");
        engineMessage("使用Remez算法进行执行");
        engineMessage("注意: 窗口类型参数已被忽略");
        addPair("--maxiterations", formatInt(o.max_iterations));
        addPair("--griddensity", formatInt(o.grid_density));
    } else if (o.algorithm == "window" && !o.window_type.empty()) {
        addPair("--window-type", o.window_type);
        engineMessage("使用窗口法进行执行, 窗口类型: %s", o.window_type.c_str());
        if (o.beta > 0)
            addPair("--beta", formatReal(o.beta));
    } else if (o.algorithm == "minphase") {
        add("--minphase");
    }

    // mash outranks the plain order. The order is also held back when sos_ef, cifb or crfb is set;
    // the latter two send their own order further down. The record's defaults give "--order 9".
    if (o.mash)
        add("--mash");
    else if (!o.sos_ef && !o.cifb && !o.crfb && o.order > 0)
        addPair("--order", formatInt(o.order));

    // Forced channels win over added surround channels, and the note tells the user why the option
    // is missing.
    if (o.unsrs) {
        if (o.force_channels)
            engineMessage("注意: 强制原始声道数已启用, 忽略添加环绕声道参数");
        else
            add("--unsrs");
    }
    if (o.swapchannels)
        add("--swap-channels");
    // The option is the negative of the field, so it is sent with the default of false.
    if (!o.predistortion)
        add("--unpredistortion");
    if (o.report)
        add("--report");
    if (o.pdfreport) {
        add("-pdfrp");
        if (!out.empty())
            addPair("--report-json", reportJsonPath(out));
    }

    if (o.force_channels) {
        add("--forcechannels");
        engineMessage("启用强制原始声道数, 忽略重置声道数、四声道模式和添加环绕声道参数");
    } else {
        if (o.reset_channels != 0)
            addPair("--resetchannels", formatInt(o.reset_channels));
        if (o.quad) {
            // Quad mode depends on a reset to four channels. With reset_channels at 2,
            // "--resetchannels 2" still goes out and quad is dropped with a warning.
            if (o.reset_channels == 4) {
                add("--quad");
                engineMessage("启用四声道模式");
            } else {
                engineMessage("警告: 四声道模式需要重置声道数为4, 当前为%d, 已忽略quad参数", o.reset_channels);
            }
        }
    }

    if (notZero(o.abs_value))
        addPair("--abs", formatReal(o.abs_value));
    if (notZero(o.abs_db_value))
        addPair("--absdb", formatReal(o.abs_db_value));

    if (o.enable_eq) {
        std::string list = eqBandList(o.eq_bands);
        addPair("--eq", list);
        engineMessage("应用EQ: %s", list.c_str());
    }

    if (o.denoise_tier > 0) {
        static const char* const tiers[] = {"off", "light", "standard", "deep"};
        // Tiers above 3 are held at "deep", which keeps the index inside the array. Entry 0 only
        // keeps the positions aligned, as tier 0 does not get here.
        addPair("--denoise", tiers[o.denoise_tier >= 3 ? 3 : o.denoise_tier]);
        addPair("--keep-harmonics", o.keep_harmonics ? "on" : "off");
    }

    if (o.dsd_family == 44100)
        addPair("--dsd-family", "44.1");
    else if (o.dsd_family == 48000)
        addPair("--dsd-family", "48");

    if (o.filter_type != "standard")
        addPair("--filter-type", o.filter_type);
    if (o.dst_compression > 0)
        addPair("--dst-compression", formatInt(o.dst_compression));

    if (o.noise_profiling)
        add("--noise-profiling");
    if (o.report_peak)
        add("--peak");
    if (o.report_rms)
        add("--rms");
    if (o.report_no_dynamic_range)
        add("--no-dynamic-range");
    if (o.verbose_log)
        add("--verbose");

    if (o.sos_ef)
        add("--sos-ef");
    if (o.cifb)
        addPair("--cifb", formatInt(o.cifb_order));
    if (o.crfb)
        addPair("--crfb", formatInt(o.crfb_order));

    if (o.dxd)
        add("--dxd");
    if (o.poly) {
        add("--poly");
        addPair("--poly-degree", formatInt(o.poly_degree));
    }

    if (o.apply_dsre) {
        add("--dsre");
        // The mix is a bare number read together with the flag before it, so nothing may come
        // between them: 0.35 gives "--dsre 0.350000".
        if (o.dsreMix > 0)
            add(formatReal(o.dsreMix));
    }
    if (o.apply_hrtf) {
        addPair("--hrtf", o.hrtf_mode == 0 ? "mono" : o.hrtf_mode == 2 ? "stereo" : "ms");
        // 1.0 is the default of all three factors and is held exactly by a double, so the plain
        // comparison is enough to leave untouched ones out.
        if (o.hrtf_mix != 1.0)
            addPair("--hrtf-mix", formatReal(o.hrtf_mix));
        if (o.hrtf_side_mix != 1.0)
            addPair("--hrtf-side-mix", formatReal(o.hrtf_side_mix));
        if (o.hrtf_depth != 1.0)
            addPair("--hrtf-depth", formatReal(o.hrtf_depth));
    }

    appendTone(args, o);
    // The cut belongs to the equaliser and is not sent without it.
    if (o.enable_eq && notZero(o.eq_precut_db))
        addPair("--eq-precut", formatReal(o.eq_precut_db));

    add(out);

    // The values are told apart by position and by the word "side": the defaults give "--surround
    // 15 80", and side with a balance of 10 gives "--surround 15 80 side 10".
    if (o.apply_surround) {
        add("--surround");
        add(formatInt(o.surround_delay_ms));
        add(formatInt(o.surround_mix));
        if (o.surround_side)
            add("side");
        if (o.surround_balance != 0)
            add(formatInt(o.surround_balance));
    }
    if (o.conv_reverb_on)
        appendReverb(args, o);
    return args;
}

}  // namespace

std::vector<std::string> buildEngineArgs(const ConversionOptions& options)
{
    // Resolved once for both directions, because the extension and the report name are derived
    // from the same path.
    const std::string out = outputPathFor(options);
    return options.reverse ? reverseArgs(options, out) : forwardArgs(options, out);
}

// Formats under the "C" locale and shortens the note before the sink sees it, so a sink gets at
// most 1023 bytes. The sink runs on the caller's thread.
void engineMessage(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string note = vformatCLocale(format, args);
    va_end(args);
    cutAtCharBoundary(note, kMaxNoteBytes);
    // Acquire pairs with the release in setMessageSink, so whatever was prepared before a sink was
    // installed is visible when it runs.
    g_sink.load(std::memory_order_acquire)(note);
}

// Null brings back the default sink. The stored pointer is thus never null, and engineMessage
// calls it without a test.
void setMessageSink(MessageSink sink) { g_sink.store(sink ? sink : &defaultMessageSink, std::memory_order_release); }

void defaultMessageSink(const std::string& line)
{
    // The newline is joined to a copy first, so text and line end go out in one write call.
    std::string text = line;
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), stderr);
}
