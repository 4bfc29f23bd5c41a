/*
 * Runs buildEngineArgs() over a table of option records and compares three results: the argument
 * list, the notes that reach the message sink and the text written straight to standard error.
 * Each row starts from a default record and changes it through its setup function, so defaults
 * such as order 9 show up in the expected lists without being set. Arguments and notes are
 * compared as vectors, which makes their order part of the contract. The remaining tests call
 * engineMessage() and the default sink directly, covering formatting, the cut of long notes and
 * the fallback to standard error.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/engine_args.h"
#include "note_capture.h"

namespace {

using Args = std::vector<std::string>;

struct ArgsCase {
    // Becomes the last part of the test's name, so it must be unique in the table and consist of
    // letters, digits and underscores, as GoogleTest requires.
    const char* name;
    // Receives a default-constructed record and sets just what the row is about.
    std::function<void(ConversionOptions&)> setup;
    Args expected;
    // Compared exactly and in order; a row with an empty list also proves that no note was sent.
    std::vector<std::string> notes;
    std::string standardError;  // what the advanced band list writes directly
};

// GoogleTest uses this operator to print the parameter; without it a failure would show the raw
// bytes of the struct.
std::ostream& operator<<(std::ostream& os, const ArgsCase& c) { return os << c.name; }

// Every option of the forward branch at once, so the order of all steps is pinned down.
void everything(ConversionOptions& o)
{
    o.externalDecoder = "dec.so";
    o.inputs = {"in/a.wav", "in/b.wav"};
    o.outputDir = "out";
    o.namingTemplate = "{track:02} {title}";
    o.outputExt = "dff";
    // The template pads the number to two digits and adds the title, which gives "03 Song". The
    // name serves twice in the expected list: out/03 Song.dff and out/03
    // Song_conversion_report.json.
    o.trackIndex = 3;
    o.title = "Song";
    o.album = "Al";
    o.genre = "G";
    o.year = "2024";
    o.comment = "C";
    o.track_number = 3;
    // These rows take different forms on the command line: --dehum with "1" becomes a bare switch,
    // the --equalizer text is split into three arguments, --hrtf-load passes its value on, and the
    // unknown --zzz is dropped.
    o.advanced = {{"--dehum", "1"},          {"--dehum-q", ""}, {"--expand-ratio", ""}, {"--equalizer", "100,2,50"},
                  {"--hrtf-load", "h.sofa"}, {"--zzz", "x"}};
    o.log_file = "run.log";
    o.oversampling = 64;
    o.taps = 4096;
    o.passband_cutoff = 20000;
    o.stopband_cutoff = 24000;
    o.enable_high_bandwidth = true;
    o.use_dst = true;
    o.opencl = true;
    o.cuda = true;
    // Floating-point options are written with six decimals, so 0.5 is expected as "0.500000" and
    // 8.6 below as "8.600000".
    o.stopgain_alpha = 0.5;
    o.algorithm = "window";
    o.window_type = "kaiser";
    o.beta = 8.6;
    o.sos_ef = true;
    // Selecting this suppresses --order, which is why the expected list has none; the default
    // cifb_order of 9 appears after --cifb instead.
    o.cifb = true;
    o.crfb = true;
    o.crfb_order = 5;
    o.unsrs = true;
    o.swapchannels = true;
    // Removes --unpredistortion, the switch that forward jobs get while this flag is false.
    o.predistortion = true;
    o.report = true;
    // Four is the value that lets quad through; the QuadNeedsFourChannels row shows it being
    // refused with 2.
    o.reset_channels = 4;
    o.quad = true;
    o.abs_value = -1.5;
    o.abs_db_value = 3;
    o.enable_eq = true;
    // The frequency is written without decimals, gain and bandwidth with one, and the unit letter
    // follows directly. So 1000, 3, 0.707, 'q' becomes "1000,3.0,0.7q", and a semicolon separates
    // the bands.
    o.eq_bands = {EqBand{1000, 3, 0.707, 'q'}, EqBand{80, -2.5, 1, 's'}};
    o.eq_precut_db = -6;
    // Tier 1 is written as "light" and 2 as "standard" in the rows further down; 5 comes out as
    // "deep".
    o.denoise_tier = 5;
    o.keep_harmonics = true;
    // Given in hertz but passed in kilohertz: 48000 becomes "48", and 44100 becomes "44.1" in a
    // later row.
    o.dsd_family = 48000;
    o.filter_type = "";
    o.dst_compression = 2;
    o.noise_profiling = o.report_peak = o.report_rms = o.report_no_dynamic_range = o.verbose_log = true;
    o.dxd = true;
    o.poly = true;
    o.apply_dsre = true;
    o.apply_hrtf = true;
    o.hrtf_mode = 2;
    // Mix and depth are passed because they differ from 1.0. hrtf_side_mix stays at its default,
    // so --hrtf-side-mix is absent from the expected list.
    o.hrtf_mix = 0.5;
    o.hrtf_depth = 1.25;
    o.tone_bass_db = 2;
    o.tone_treble_db = -1;
    o.apply_surround = true;
    o.surround_side = true;
    // A balance other than zero is appended as the last --surround value, after "side".
    o.surround_balance = -10;
    o.conv_reverb_on = true;
}

// The output path is not the last argument: --surround and --reverb follow it. The advanced
// options sit between the tags and --gui, and the artist that a dff file still lacks is added
// after them.
const Args kEverything = {"--ext-decoder",
                          "dec.so",
                          "-i",
                          "in/a.wav",
                          "-i",
                          "in/b.wav",
                          "--title",
                          "Song",
                          "--album",
                          "Al",
                          "--genre",
                          "G",
                          "--year",
                          "2024",
                          "--comment",
                          "C",
                          "--track",
                          "3",
                          "--dehum",
                          "--dehum-q",
                          "10",
                          "--equalizer",
                          "100",
                          "2",
                          "50",
                          "--hrtf-load",
                          "h.sofa",
                          "--artist",
                          "",
                          "--gui",
                          "--log-file",
                          "run.log",
                          "--oversampling",
                          "64",
                          "--taps",
                          "4096",
                          "--passband-cutoff",
                          "20000",
                          "--stopband-cutoff",
                          "24000",
                          "--high-bandwidth",
                          "--dst",
                          "--opencl",
                          "--cuda",
                          "--stopgain-alpha",
                          "0.500000",
                          "--window-type",
                          "kaiser",
                          "--beta",
                          "8.600000",
                          "--unsrs",
                          "--swap-channels",
                          "--report",
                          "-pdfrp",
                          "--report-json",
                          "out/03 Song_conversion_report.json",
                          "--resetchannels",
                          "4",
                          "--quad",
                          "--abs",
                          "-1.500000",
                          "--absdb",
                          "3.000000",
                          "--eq",
                          "1000,3.0,0.7q;80,-2.5,1.0s",
                          "--denoise",
                          "deep",
                          "--keep-harmonics",
                          "on",
                          "--dsd-family",
                          "48",
                          "--filter-type",
                          "",
                          "--dst-compression",
                          "2",
                          "--noise-profiling",
                          "--peak",
                          "--rms",
                          "--no-dynamic-range",
                          "--verbose",
                          "--sos-ef",
                          "--cifb",
                          "9",
                          "--crfb",
                          "5",
                          "--dxd",
                          "--poly",
                          "--poly-degree",
                          "128",
                          "--dsre",
                          "0.350000",
                          "--hrtf",
                          "stereo",
                          "--hrtf-mix",
                          "0.500000",
                          "--hrtf-depth",
                          "1.250000",
                          "--bass",
                          "2.000000",
                          "--treble",
                          "-1.000000",
                          "--eq-precut",
                          "-6.000000",
                          "out/03 Song.dff",
                          "--surround",
                          "15",
                          "80",
                          "side",
                          "-10",
                          "--reverb",
                          "100,50,0,0,50,50,25"};

// The notes follow the order in which the options are handled, so moving a step in
// buildEngineArgs() can change this list as well as the arguments.
const std::vector<std::string> kEverythingNotes = {"启用DST压缩",    "启用OpenCL加速",
                                                   "启用CUDA加速",   "使用窗口法进行执行, 窗口类型: kaiser",
                                                   "启用四声道模式", "应用EQ: 1000,3.0,0.7q;80,-2.5,1.0s"};

// Common start of the complaint about a band segment without exactly three values; the rows append
// the quoted segment and a line feed.
const std::string kBadSegment = "[advanced] --equalizer: 需要三个值(频率 增益 带宽), 这一段忽略了: ";

// NaN compares unequal to zero yet is not greater than zero, so it reveals which of the two tests
// guards an option.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The table is read when the parameterised suite is instantiated below, and a new row needs no
// other registration. Rows about forward jobs expect "--gui", while the reverse rows do not.
const ArgsCase kCases[] = {
    {"DefaultRecord", [](ConversionOptions&) {}, {"--gui", "--order", "9", "--unpredistortion", "-pdfrp", ""}, {}, ""},
    {"DefaultWithOutput",
     [](ConversionOptions& o) { o.output = "out/a.dsf"; },
     {"--gui", "--order", "9", "--unpredistortion", "-pdfrp", "--report-json", "out/a_conversion_report.json",
      "out/a.dsf"},
     {},
     ""},
    {"ReportJsonKeepsDotsOfFolders",
     [](ConversionOptions& o) { o.output = "D:/a.b/song"; },
     {"--gui", "--order", "9", "--unpredistortion", "-pdfrp", "--report-json", "D:/a.b/song_conversion_report.json",
      "D:/a.b/song"},
     {},
     ""},
    {"ReportJsonCutsLastDotOnly",
     [](ConversionOptions& o) { o.output = "D:\\a\\b.song.dsf"; },
     {"--gui", "--order", "9", "--unpredistortion", "-pdfrp", "--report-json", "D:\\a\\b.song_conversion_report.json",
      "D:\\a\\b.song.dsf"},
     {},
     ""},
    {"NoPdfReport",
     [](ConversionOptions& o) {
         o.output = "a.dsf";
         // Turning the PDF report off also removes --report-json, although an output path is set.
         o.pdfreport = false;
     },
     {"--gui", "--order", "9", "--unpredistortion", "a.dsf"},
     {},
     ""},
    {"ReverseToFlac",
     [](ConversionOptions& o) {
         o.reverse = true;
         o.inputs = {"in.dsf", "in2.dsf"};
         // The extension is matched without regard to case: "x.FLAC" still yields "--format flac"
         // after the path, while the ReverseToWav row gets no --format.
         o.output = "x.FLAC";
         o.log_file = "l.txt";
         o.tone_bass_db = 1.5;
         o.tone_treble_db = -2;
         o.trim_tail_padding = true;
         o.headroom = true;
         o.conv_reverb_on = true;
         // Ignored by reverse jobs.
         o.externalDecoder = "dec.so";
         o.artist = "A";
         o.use_dst = true;
         o.enable_eq = true;
         o.advanced = {{"--dehum", "1"}};
     },
     {"--reverse", "-i", "in.dsf", "-i", "in2.dsf", "--log-file", "l.txt", "--bass", "1.500000", "--treble",
      "-2.000000", "--trim-tail-padding", "--headroom", "--reverb", "100,50,0,0,50,50,25", "x.FLAC", "--format",
      "flac"},
     {},
     ""},
    {"ReverseToWav",
     [](ConversionOptions& o) {
         o.reverse = true;
         o.inputs = {"a.dff"};
         o.output = "x.wav";
     },
     {"--reverse", "-i", "a.dff", "x.wav"},
     {},
     ""},
    {"ReverseNamedOutput",
     [](ConversionOptions& o) {
         o.reverse = true;
         o.inputs = {"d/a.dsf"};
         // The folder's own slash is not doubled, and the input's folder and extension are
         // dropped: "d/a.dsf" becomes "o/a.flac".
         o.outputDir = "o/";
         o.outputExt = "flac";
     },
     {"--reverse", "-i", "d/a.dsf", "o/a.flac", "--format", "flac"},
     {},
     ""},
    {"ForceChannelsOverridesResetQuadAndSurround",
     [](ConversionOptions& o) {
         // Replaces three requests with the single switch --forcechannels. Two notes are expected:
         // first the one about the ignored unsrs, then a summary that also names reset and quad.
         o.force_channels = true;
         o.reset_channels = 4;
         o.quad = true;
         o.unsrs = true;
     },
     {"--gui", "--order", "9", "--unpredistortion", "-pdfrp", "--forcechannels", ""},
     {"注意: 强制原始声道数已启用, 忽略添加环绕声道参数",
      "启用强制原始声道数, 忽略重置声道数、四声道模式和添加环绕声道参数"},
     ""},
    {"QuadNeedsFourChannels",
     [](ConversionOptions& o) {
         o.quad = true;
         // The reset itself is still passed as "--resetchannels 2"; just the quad request is
         // dropped, with a note naming the current count.
         o.reset_channels = 2;
     },
     {"--gui", "--order", "9", "--unpredistortion", "-pdfrp", "--resetchannels", "2", ""},
     {"警告: 四声道模式需要重置声道数为4, 当前为2, 已忽略quad参数"},
     ""},
    {"QuadWithoutReset",
     [](ConversionOptions& o) { o.quad = true; },
     {"--gui", "--order", "9", "--unpredistortion", "-pdfrp", ""},
     {"警告: 四声道模式需要重置声道数为4, 当前为0, 已忽略quad参数"},
     ""},
    {"MashHasNoOrder",
     [](ConversionOptions& o) {
         // Mash leaves out --order, and asking for cifb as well still adds "--cifb 9" near the
         // end.
         o.mash = true;
         o.cifb = true;
     },
     {"--gui", "--mash", "--unpredistortion", "-pdfrp", "--cifb", "9", ""},
     {},
     ""},
    {"CifbNearTheEnd",
     [](ConversionOptions& o) { o.cifb = true; },
     {"--gui", "--unpredistortion", "-pdfrp", "--cifb", "9", ""},
     {},
     ""},
    {"OrderZeroOmitted",
     [](ConversionOptions& o) { o.order = 0; },
     {"--gui", "--unpredistortion", "-pdfrp", ""},
     {},
     ""},
    {"OrderCustom",
     [](ConversionOptions& o) { o.order = 7; },
     {"--gui", "--order", "7", "--unpredistortion", "-pdfrp", ""},
     {},
     ""},
    {"AdvancedBandList",
     [](ConversionOptions& o) {
         // A segment may separate its values with commas or spaces, and each valid one gets an
         // --equalizer of its own. The middle segment holds a single value, so it is skipped and
         // reported while the rest still goes through.
         o.advanced = {{"--equalizer", "100,2,50;bad;1000 -3 200"}};
     },
     {"--equalizer", "100", "2", "50", "--equalizer", "1000", "-3", "200", "--gui", "--order", "9", "--unpredistortion",
      "-pdfrp", ""},
     {},
     kBadSegment + "'bad'\n"},
    {"AdvancedBandListBadAndBlankSegments",
     [](ConversionOptions& o) {
         // Commas are turned into spaces before the count, so "1,2" is reported as '1 2'. Segments
         // with nothing left, such as the blank ones and ",,", are skipped silently. "5\t6 ,7"
         // mixes tab, space and comma and still gives three values.
         o.advanced = {{"--equalizer", "1,2;;  ;\t;1,2,3,4;,,;5\t6 ,7"}};
     },
     {"--equalizer", "5", "6", "7", "--gui", "--order", "9", "--unpredistortion", "-pdfrp", ""},
     {},
     kBadSegment + "'1 2'\n" + kBadSegment + "'1 2 3 4'\n"},
    {"AdvancedValuesInTableOrder",
     [](ConversionOptions& o) {
         // The expected order is neither the order written here nor alphabetical, since
         // --hrtf-load comes last: it is the order of the option table. An unknown name yields
         // nothing, and --mp-poles shows that "0" is passed on as a value.
         o.advanced = {{"--hrtf-load", "a b.sofa"}, {"--stereo-width", "1.5"}, {"--master", "1"},
                       {"--dehum-q", ""},           {"--expand-ratio", ""},    {"--dehum", ""},
                       {"--not-a-row", "x"},        {"--mp-poles", "0"}};
     },
     {"--dehum", "--dehum-q", "10", "--master", "--mp-poles", "0", "--stereo-width", "1.5", "--hrtf-load", "a b.sofa",
      "--gui", "--order", "9", "--unpredistortion", "-pdfrp", ""},
     {},
     ""},
    {"DffWithoutTagsGetsEmptyTags",
     [](ConversionOptions& o) {
         o.inputs = {"in/x.wav"};
         o.outputDir = "out";
         // A dff output without tags gets --artist and --title added after the advanced options,
         // not at the place where tags set by the user go.
         o.outputExt = "dff";
         o.advanced = {{"--dehum", "1"}};
     },
     {"-i", "in/x.wav", "--dehum", "--artist", "", "--title", "", "--gui", "--order", "9", "--unpredistortion",
      "-pdfrp", "--report-json", "out/x_conversion_report.json", "out/x.dff"},
     {},
     ""},
    {"DffWithArtistGetsEmptyTitle",
     [](ConversionOptions& o) {
         // The upper-case extension counts as dff too. The given artist stays in its usual place,
         // so the missing title is the one tag filled in.
         o.output = "x.DFF";
         o.artist = "A";
     },
     {"--artist", "A", "--title", "", "--gui", "--order", "9", "--unpredistortion", "-pdfrp", "--report-json",
      "x_conversion_report.json", "x.DFF"},
     {},
     ""},
    {"DffWithMetadataFromInput",
     [](ConversionOptions& o) {
         o.output = "x.dff";
         // Taking the metadata from the input replaces the filler tags that a dff output would
         // otherwise get.
         o.metadata_from_input = true;
         o.pdfreport = false;
     },
     {"--metadata-from-input", "--gui", "--order", "9", "--unpredistortion", "x.dff"},
     {},
     ""},
    {"AllTags",
     [](ConversionOptions& o) {
         o.artist = "A";
         o.title = "T";
         o.album = "专辑";
         o.genre = "G";
         o.year = "1999";
         o.comment = "c m";
         // A negative number counts as unset, so no --track is expected, whereas 3 in the
         // Everything row is passed.
         o.track_number = -1;
         o.pdfreport = false;
     },
     {"--artist", "A", "--title", "T", "--album", "专辑", "--genre", "G", "--year", "1999", "--comment", "c m", "--gui",
      "--order", "9", "--unpredistortion", ""},
     {},
     ""},
    {"EqWithoutBands",
     [](ConversionOptions& o) { o.enable_eq = true; },
     {"--gui", "--order", "9", "--unpredistortion", "-pdfrp", "--eq", "", ""},
     {"应用EQ: "},
     ""},
    {"EqPrecutNeedsEq",
     [](ConversionOptions& o) { o.eq_precut_db = -3; },
     {"--gui", "--order", "9", "--unpredistortion", "-pdfrp", ""},
     {},
     ""},
    {"Remez",
     [](ConversionOptions& o) {
         o.algorithm = "remez";
         // Remez does not use a window, so the type is left out and a second note says so.
         o.window_type = "hann";
         // --griddensity is passed beside the iteration count even at its default of 0; neither
         // appears in the rows for the other algorithms.
         o.max_iterations = 40;
     },
     {"--gui", "--algorithm", "--maxiterations", "40", "--griddensity", "0", "--order", "9", "--unpredistortion",
      "-pdfrp", ""},
     {"使用Remez算法进行执行", "注意: 窗口类型参数已被忽略"},
     ""},
    {"WindowWithoutType",
     [](ConversionOptions& o) {
         o.algorithm = "window";
         // Has no effect without a window type: both --window-type and --beta are missing from the
         // expected list.
         o.beta = 5;
     },
     {"--gui", "--order", "9", "--unpredistortion", "-pdfrp", ""},
     {},
     ""},
    {"WindowWithoutBeta",
     [](ConversionOptions& o) {
         o.algorithm = "window";
         // Beta stays at 0 and is therefore omitted. The type is not checked against known names
         // here; the text reaches the arguments and the note unchanged.
         o.window_type = "汉宁";
     },
     {"--gui", "--window-type", "汉宁", "--order", "9", "--unpredistortion", "-pdfrp", ""},
     {"使用窗口法进行执行, 窗口类型: 汉宁"},
     ""},
    {"MinPhase",
     [](ConversionOptions& o) { o.algorithm = "minphase"; },
     {"--gui", "--minphase", "--order", "9", "--unpredistortion", "-pdfrp", ""},
     {},
     ""},
    {"UnknownAlgorithm",
     [](ConversionOptions& o) { o.algorithm = "Remez"; },
     {"--gui", "--order", "9", "--unpredistortion", "-pdfrp", ""},
     {},
     ""},
    {"NaNCountsAsNotZeroButNotPositive",
     [](ConversionOptions& o) {
         // Bass and abs are tested for "not zero", so NaN passes and is written as "nan". Stopgain
         // and the dsre mix are tested for "greater than zero", so NaN drops --stopgain-alpha and
         // leaves --dsre without a value.
         o.tone_bass_db = kNaN;
         o.abs_value = kNaN;
         o.stopgain_alpha = kNaN;
         o.apply_dsre = true;
         o.dsreMix = kNaN;
         o.pdfreport = false;
     },
     {"--gui", "--order", "9", "--unpredistortion", "--abs", "nan", "--dsre", "--bass", "nan", ""},
     {},
     ""},
    {"DsreWithoutMix",
     [](ConversionOptions& o) {
         o.apply_dsre = true;
         // Zero removes the value but not the switch, so --dsre stands alone.
         o.dsreMix = 0;
         o.pdfreport = false;
     },
     {"--gui", "--order", "9", "--unpredistortion", "--dsre", ""},
     {},
     ""},
    {"HrtfMonoAndOtherModes",
     [](ConversionOptions& o) {
         o.apply_hrtf = true;
         o.hrtf_mode = 0;
         // Zero is a real setting here, not "unset": the option is omitted at 1.0, so 0 is written
         // as "0.000000".
         o.hrtf_side_mix = 0;
         o.pdfreport = false;
     },
     {"--gui", "--order", "9", "--unpredistortion", "--hrtf", "mono", "--hrtf-side-mix", "0.000000", ""},
     {},
     ""},
    {"HrtfMidSide",
     [](ConversionOptions& o) {
         o.apply_hrtf = true;
         // Modes other than 0 (mono) and 2 (stereo) fall through to "ms", as 7 does here.
         o.hrtf_mode = 7;
         o.pdfreport = false;
     },
     {"--gui", "--order", "9", "--unpredistortion", "--hrtf", "ms", ""},
     {},
     ""},
    {"DenoiseLightFamily441",
     [](ConversionOptions& o) {
         // Once denoising is on, --keep-harmonics is passed explicitly, with "off" for the default
         // false.
         o.denoise_tier = 1;
         o.dsd_family = 44100;
         o.pdfreport = false;
     },
     {"--gui", "--order", "9", "--unpredistortion", "--denoise", "light", "--keep-harmonics", "off", "--dsd-family",
      "44.1", ""},
     {},
     ""},
    {"DenoiseStandardOtherFamily",
     [](ConversionOptions& o) {
         o.denoise_tier = 2;
         // Neither 44100 nor 48000, so --dsd-family is left out rather than passed with an unknown
         // value.
         o.dsd_family = 96000;
         o.filter_type = "sharp";
         o.pdfreport = false;
     },
     {"--gui", "--order", "9", "--unpredistortion", "--denoise", "standard", "--keep-harmonics", "off", "--filter-type",
      "sharp", ""},
     {},
     ""},
    {"SurroundWithoutSideOrBalance",
     [](ConversionOptions& o) {
         // With side off and balance 0, just the default delay of 15 and mix of 80 follow
         // --surround, again after the output path.
         o.apply_surround = true;
         o.output = "a.dsf";
         o.pdfreport = false;
     },
     {"--gui", "--order", "9", "--unpredistortion", "a.dsf", "--surround", "15", "80"},
     {},
     ""},
    {"ReverbValues",
     [](ConversionOptions& o) {
         o.conv_reverb_on = true;
         // Wet is the first of the seven values, pre the fourth and mix the last. Numbers are
         // written without trailing zeros here, unlike the six decimals of other options: "72.5"
         // and "0.125".
         o.conv_rv_wet = 72.5;
         o.conv_rv_pre = 12;
         o.conv_rv_mix = 0.125;
         o.pdfreport = false;
     },
     {"--gui", "--order", "9", "--unpredistortion", "", "--reverb", "72.5,50,0,12,50,50,0.125"},
     {},
     ""},
    {"Everything", everything, kEverything, kEverythingNotes, ""},
};

// NoteCapture supplies notes(), and the second base hands the row to the test body.
class BuildEngineArgs : public NoteCapture, public ::testing::WithParamInterface<ArgsCase> {};

TEST_P(BuildEngineArgs, Builds)
{
    const ArgsCase& c = GetParam();
    ConversionOptions o;
    c.setup(o);
    ::testing::internal::CaptureStderr();
    // Standard error is captured around this one call. Since it is expected empty even in rows
    // that produce notes, the test also proves that notes go to the sink and not to both places.
    const Args args = buildEngineArgs(o);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(args, c.expected);
    EXPECT_EQ(notes(), c.notes);
    EXPECT_EQ(err, c.standardError);
}

// The generator names tests after their rows instead of numbering them, so inserting a row does
// not rename the others.
INSTANTIATE_TEST_SUITE_P(Table, BuildEngineArgs, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

class EngineMessage : public NoteCapture {};

TEST_F(EngineMessage, FormatsPrintfStyle)
{
    engineMessage("当前为%d, %s, %.2f", -7, "文本", 0.5);
    // Stops the test before notes()[0] is read from an empty list.
    ASSERT_EQ(notes().size(), 1u);
    EXPECT_EQ(notes()[0], "当前为-7, 文本, 0.50");
}

TEST_F(EngineMessage, LongNotesAreCutOnCharacterBoundaries)
{
    struct Case {
        std::string text;
        std::string expected;
    };
    // The limit is 1023 bytes, and these lengths sit just below it. After 1020 bytes a three-byte
    // character still fits (1023), after 1021 it would need 1024 and is dropped whole. The
    // two-byte character fits after 1021 but not after 1022, and the four-byte one no longer fits
    // after 1020.
    const std::string x1020(1020, 'x'), x1021(1021, 'x'), x1022(1022, 'x');
    const Case cases[] = {
        {std::string(2000, 'x'), std::string(1023, 'x')},
        {x1020 + "中", x1020 + "中"},  // ends exactly at 1023 bytes
        {x1021 + "中", x1021},         // three-byte character would straddle the limit
        {x1022 + "中", x1022},
        {x1022 + "é", x1022},  // two-byte character
        {x1021 + "é", x1021 + "é"},
        {x1020 + "😀", x1020},  // four-byte character
        {x1020 + "中x", x1020 + "中"},
    };
    for (const Case& c : cases) {
        // Notes pile up within a test, so without this the check for exactly one note would fail
        // from the second case on.
        notes().clear();
        engineMessage("%s", c.text.c_str());
        ASSERT_EQ(notes().size(), 1u);
        EXPECT_EQ(notes()[0], c.expected) << "input of " << c.text.size() << " bytes";
    }
}

TEST_F(EngineMessage, NullSinkRestoresStandardError)
{
    // Null does not silence the messages: they go to standard error with a line feed added, and
    // the fixture's list stays empty.
    setMessageSink(nullptr);
    ::testing::internal::CaptureStderr();
    engineMessage("启用四声道模式 %d", 4);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "启用四声道模式 4\n");
    EXPECT_TRUE(notes().empty());
}

// Needs no fixture, because it calls the sink function itself and leaves the installed sink alone.
TEST(DefaultMessageSink, WritesLineAndNewline)
{
    ::testing::internal::CaptureStderr();
    defaultMessageSink("a line");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "a line\n");
}
