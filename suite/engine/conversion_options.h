// The record of one conversion job and the player's small options record.
#pragma once

#include <map>
#include <string>
#include <vector>

// One equaliser band. bwType is the unit of bandwidth: 'q' quality factor, 'h' Hz, 'k' kHz,
// 'o' octaves, 's' shelf slope.
struct EqBand {
    double centerFreq = 0;
    double gainDB = 0;
    double bandwidth = 0;
    char bwType = 'q';
};

// The engine's equaliser takes at most this many bands.
constexpr int kMaxEqBands = 10;

// Everything one engine run needs. Fields named like preset keys are the ones presets carry.
// Strings are UTF-8.
struct ConversionOptions {
    std::vector<std::string> inputs;
    std::string externalDecoder;
    std::string output;  // used when outputDir is empty
    std::string outputDir;
    std::string namingTemplate;  // "{input}" when empty
    std::string outputExt;       // without dot; "dsf" when empty
    int trackIndex = 1;

    int oversampling = 0;
    int taps = 0;
    bool enable_high_bandwidth = false;
    bool use_dst = false;
    std::string artist;
    std::string title;
    std::string album;
    std::string genre;
    std::string year;
    std::string comment;
    int track_number = 0;
    bool metadata_from_input = false;
    int max_iterations = 0;
    int grid_density = 0;
    std::string window_type;
    int order = 9;
    double stopgain_alpha = 0;
    double beta = 0;
    int passband_cutoff = 0;
    int stopband_cutoff = 0;
    bool unsrs = false;
    bool swapchannels = false;
    bool report = false;
    std::string algorithm;  // "remez", "window" or "minphase"
    bool opencl = false;
    bool cuda = false;
    bool quad = false;
    bool force_channels = false;
    int reset_channels = 0;
    double abs_value = 0;
    double abs_db_value = 0;
    bool enable_eq = false;
    std::vector<EqBand> eq_bands;
    bool predistortion = false;
    bool pdfreport = true;
    bool mash = false;
    bool cifb = false;
    int cifb_order = 9;
    bool sos_ef = false;
    bool crfb = false;
    int crfb_order = 9;
    bool reverse = false;  // PCM from DSD
    int denoise_tier = 0;
    bool keep_harmonics = false;
    int dsd_family = 0;  // 44100 or 48000
    bool dxd = false;
    bool poly = false;
    int poly_degree = 128;
    bool apply_dsre = false;
    double dsreMix = 0.35;
    bool apply_hrtf = false;
    int hrtf_mode = 1;  // 0 mono, 2 stereo, otherwise mid/side
    double hrtf_mix = 1.0;
    double hrtf_side_mix = 1.0;
    double hrtf_depth = 1.0;
    bool apply_surround = false;
    int surround_delay_ms = 15;
    int surround_mix = 80;
    bool surround_side = false;
    int surround_balance = 0;
    bool trim_tail_padding = false;
    bool headroom = false;
    double tone_bass_db = 0;
    double tone_treble_db = 0;
    double eq_precut_db = 0;
    bool conv_reverb_on = false;
    double conv_rv_wet = 100.0;
    double conv_rv_filter = 50.0;
    double conv_rv_fade = 0;
    double conv_rv_pre = 0;
    double conv_rv_premix = 50.0;
    double conv_rv_size = 50.0;
    double conv_rv_mix = 25.0;
    std::string filter_type = "standard";
    int dst_compression = 0;
    bool noise_profiling = false;
    bool report_peak = false;
    bool report_rms = false;
    bool report_no_dynamic_range = false;
    bool verbose_log = false;
    std::string log_file;
    std::map<std::string, std::string> advanced;  // option text -> value, e.g. "--dehum" -> "1"

    // Copies the per-file fields (inputs, output, naming, track index and tags) into target and
    // leaves every engine setting of target alone, so a per-track preset keeps the job's own fields.
    void copyJobFieldsTo(ConversionOptions& target) const;
};

// What the player's command line is built from.
struct PlayerOptions {
    std::string input;
    std::string device;  // empty: the player's default device
    bool stream = false;
};
