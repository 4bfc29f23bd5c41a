// The record half of the option-control table (see option_fields.h).
#include "engine/option_fields.h"

namespace {

using CO = ConversionOptions;
using S = ApplyStep;

// Named values for the table's third column, so that a row reads as a word and not as a bare bool.
// A preset row is stored under the member's own name, so renaming such a member in
// ConversionOptions also renames its preset key, and a preset saved under the old name no longer
// matches the row.
constexpr bool preset = true;
// Marks a field that presets do not carry, such as output or cuda. Each noPreset row also has
// S::None, but the reverse does not hold: algorithm, abs_value, abs_db_value, eq_bands and
// advanced are carried by presets although no applyOptions step is named for them. Read the two
// columns separately when adding a row.
constexpr bool noPreset = false;

// A record field: its name and member.
#define FIELD(member) #member, &CO::member

}  // namespace

// FIELD(taps) expands to "taps", &CO::taps, so name and member cannot drift apart. The member's
// type picks the alternative of OptionField; a field of a type not listed there does not compile
// until the variant is extended. Row order does not decide the order of the steps, which follows
// ApplyStep: apply_hrtf stands above hrtf_mode here, yet HrtfValues comes before HrtfSwitch there.
// The vector is built on the first call and lives until the program ends, so references to it and
// pointers to its rows stay valid between calls.
const std::vector<OptionFieldRow>& optionFieldRows()
{
    // clang-format off
    static const std::vector<OptionFieldRow> rows = {
        // record field                   preset     applyOptions step
        {FIELD(output),                     noPreset,  S::None},
        {FIELD(outputDir),                  noPreset,  S::None},
        {FIELD(namingTemplate),             noPreset,  S::None},
        {FIELD(outputExt),                  noPreset,  S::None},
        {FIELD(oversampling),               preset,    S::Oversampling},
        {FIELD(dsd_family),                 noPreset,  S::None},
        {FIELD(taps),                       preset,    S::FilterLength},
        {FIELD(passband_cutoff),            preset,    S::FilterLength},
        {FIELD(stopband_cutoff),            preset,    S::FilterLength},
        {FIELD(use_dst),                    preset,    S::Dst},
        {FIELD(dxd),                        noPreset,  S::None},
        {FIELD(reverse),                    noPreset,  S::None},
        {FIELD(dst_compression),            preset,    S::Dst},
        {FIELD(enable_high_bandwidth),      preset,    S::FilterLength},
        {FIELD(opencl),                     noPreset,  S::None},
        {FIELD(pdfreport),                  preset,    S::Reports},
        {FIELD(report),                     preset,    S::Reports},
        {FIELD(noise_profiling),            preset,    S::Reports},
        {FIELD(denoise_tier),               preset,    S::Denoise},
        {FIELD(keep_harmonics),             preset,    S::KeepHarmonics},
        {FIELD(report_peak),                preset,    S::ReportFlags},
        {FIELD(report_rms),                 preset,    S::ReportFlags},
        {FIELD(report_no_dynamic_range),    preset,    S::ReportFlags},
        {FIELD(verbose_log),                preset,    S::ReportFlags},
        {FIELD(algorithm),                  preset,    S::None},
        {FIELD(filter_type),                preset,    S::FilterType},
        {FIELD(predistortion),              preset,    S::Predistortion},
        {FIELD(poly),                       noPreset,  S::None},
        {FIELD(window_type),                preset,    S::WindowType},
        {FIELD(beta),                       preset,    S::DesignParameters},
        {FIELD(stopgain_alpha),             preset,    S::StopGain},
        {FIELD(max_iterations),             preset,    S::DesignParameters},
        {FIELD(grid_density),               preset,    S::DesignParameters},
        {FIELD(apply_hrtf),                 preset,    S::HrtfSwitch},
        {FIELD(hrtf_mode),                  preset,    S::HrtfValues},
        {FIELD(hrtf_mix),                   preset,    S::HrtfValues},
        {FIELD(hrtf_side_mix),              preset,    S::HrtfValues},
        {FIELD(hrtf_depth),                 preset,    S::HrtfValues},
        {FIELD(apply_surround),             preset,    S::SurroundSwitch},
        {FIELD(surround_delay_ms),          preset,    S::SurroundValues},
        {FIELD(surround_mix),               preset,    S::SurroundValues},
        {FIELD(surround_side),              preset,    S::SurroundValues},
        {FIELD(surround_balance),           preset,    S::SurroundValues},
        {FIELD(tone_bass_db),               preset,    S::Tone},
        {FIELD(tone_treble_db),             preset,    S::Tone},
        {FIELD(eq_precut_db),               preset,    S::Tone},
        {FIELD(apply_dsre),                 preset,    S::DsreSwitch},
        {FIELD(dsreMix),                    preset,    S::DsreValues},
        {FIELD(force_channels),             preset,    S::Channels},
        {FIELD(reset_channels),             preset,    S::Channels},
        {FIELD(quad),                       preset,    S::Channels},
        {FIELD(unsrs),                      preset,    S::Channels},
        {FIELD(swapchannels),               preset,    S::Channels},
        {FIELD(enable_eq),                  preset,    S::EqSwitch},
        {FIELD(cuda),                       noPreset,  S::None},
        {FIELD(mash),                       noPreset,  S::None},
        {FIELD(sos_ef),                     noPreset,  S::None},
        {FIELD(cifb),                       noPreset,  S::None},
        {FIELD(crfb),                       noPreset,  S::None},
        {FIELD(trim_tail_padding),          preset,    S::Tone},
        {FIELD(headroom),                   noPreset,  S::None},
        {FIELD(conv_reverb_on),             preset,    S::ReverbSwitch},
        {FIELD(conv_rv_wet),                preset,    S::ReverbValues},
        {FIELD(conv_rv_filter),             preset,    S::ReverbValues},
        {FIELD(conv_rv_fade),               preset,    S::ReverbValues},
        {FIELD(conv_rv_pre),                preset,    S::ReverbValues},
        {FIELD(conv_rv_premix),             preset,    S::ReverbValues},
        {FIELD(conv_rv_size),               preset,    S::ReverbValues},
        {FIELD(conv_rv_mix),                preset,    S::ReverbValues},
        {FIELD(artist),                     preset,    S::Tags},
        {FIELD(title),                      preset,    S::Tags},
        {FIELD(album),                      preset,    S::Tags},
        {FIELD(genre),                      preset,    S::Tags},
        {FIELD(year),                       preset,    S::Tags},
        {FIELD(comment),                    preset,    S::Tags},
        {FIELD(track_number),               preset,    S::Tags},
        {FIELD(metadata_from_input),        preset,    S::Tags},

        // Fields that no single control holds; the binding sets them with its own code.
        {FIELD(abs_value),                  preset,    S::None},
        {FIELD(abs_db_value),               preset,    S::None},
        {FIELD(eq_bands),                   preset,    S::None},
        {FIELD(advanced),                   preset,    S::None},
    };
    // clang-format on
    return rows;
}

#undef FIELD

// Compares text, not pointers, and the match is exact and case-sensitive: "taps" finds its row,
// "Taps" does not. The result points into the static table, so the caller must not delete it and
// may keep it for as long as the program runs.
const OptionFieldRow* optionField(const std::string& fieldName)
{
    // row has to stay a reference, since the address of a copy would dangle as soon as the
    // function returned. The first match wins, so a field entered twice would have its second row
    // ignored here, while a loop over the whole table would still meet both.
    for (const OptionFieldRow& row : optionFieldRows())
        if (fieldName == row.fieldName)
            return &row;
    // Reached for misspelt names and also for real members that have no row, such as trackIndex,
    // so test the result before using it.
    return nullptr;
}
