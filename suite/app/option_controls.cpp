// The table of the window's option controls (see option_controls.h).
#include "app/option_controls.h"

#include "app/mainwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

namespace {

using CO = ConversionOptions;
using K = ControlKind;
using S = ApplyStep;

bool on(const QAbstractButton* button) { return button && button->isChecked(); }

// A record's window design only carries the window's name and beta, the Remez design only its
// iteration count and grid density.
bool windowDesign(const MainWindow& w)
{
    const int index = w.algoCombo->currentIndex();
    return index != 1 && index != 2;
}
bool remezDesign(const MainWindow& w) { return w.algoCombo->currentIndex() == 1; }
// A group's values only reach the record while its switch is on.
bool hrtfOn(const MainWindow& w) { return on(w.hrtfCheck); }
bool surroundOn(const MainWindow& w) { return on(w.surroundCheck); }
bool dsreOn(const MainWindow& w) { return on(w.dsreCheck); }
bool reverbOn(const MainWindow& w) { return on(w.reverbCheck); }
bool eqOn(const MainWindow& w) { return on(w.eqCheck); }

constexpr bool kept = true;  // persisted
constexpr bool notKept = false;
constexpr bool preset = true;
constexpr bool noPreset = false;

// A control: its name and the member it reads.
#define CONTROL(member) #member, [](const MainWindow& w) -> QWidget* { return w.member; }
#define NO_CONTROL nullptr, nullptr
// A record field: its name and member.
#define FIELD(member) #member, &CO::member
#define NO_FIELD                                                                                                       \
    nullptr, std::monostate {}

}  // namespace

const std::vector<OptionControl>& optionControls()
{
    // clang-format off
    static const std::vector<OptionControl> rows = {
        // control                   kind            settings  record field                preset    applyOptions step
        {CONTROL(outEdit),           K::Line,        kept,    FIELD(output),              noPreset, S::None},
        {CONTROL(outDirEdit),        K::Line,        kept,    FIELD(outputDir),           noPreset, S::None},
        {CONTROL(namePatternEdit),   K::Line,        kept,    FIELD(namingTemplate),      noPreset, S::None},
        {CONTROL(fmtCombo),          K::ComboText,   kept,    FIELD(outputExt),           noPreset, S::None},
        {CONTROL(osCombo),           K::ComboData,   kept,    FIELD(oversampling),        preset,   S::Oversampling},
        // Applied by its own step: an unknown family selects the first entry.
        {CONTROL(famCombo),          K::ComboData,   kept,    FIELD(dsd_family),          noPreset, S::None},
        {CONTROL(tapsSpin),          K::Spin,        kept,    FIELD(taps),                preset,   S::FilterLength},
        {CONTROL(pcSpin),            K::Spin,        kept,    FIELD(passband_cutoff),     preset,   S::FilterLength},
        {CONTROL(scSpin),            K::Spin,        kept,    FIELD(stopband_cutoff),     preset,   S::FilterLength},
        {CONTROL(dstCheck),          K::Check,       kept,    FIELD(use_dst),             preset,   S::Dst},
        {CONTROL(dxdCheck),          K::Check,       kept,    FIELD(dxd),                 noPreset, S::None},
        {CONTROL(reverseCheck),      K::Check,       kept,    FIELD(reverse),             noPreset, S::None},
        {CONTROL(dstCompSpin),       K::Spin,        kept,    FIELD(dst_compression),     preset,   S::Dst},
        {CONTROL(highBwCheck),       K::Check,       kept,    FIELD(enable_high_bandwidth), preset, S::FilterLength},
        {CONTROL(openclCheck),       K::Check,       kept,    FIELD(opencl),              noPreset, S::None},
        // Never collected: this build offers no PDF report, so only a preset turns it on.
        {CONTROL(pdfCheck),          K::Check,       kept,    FIELD(pdfreport),           preset,   S::Reports,
         [](const MainWindow&) { return false; }},
        {CONTROL(reportCheck),       K::Check,       kept,    FIELD(report),              preset,   S::Reports},
        {CONTROL(noiseProfCheck),    K::Check,       kept,    FIELD(noise_profiling),     preset,   S::Reports},
        {CONTROL(denoiseCombo),      K::ComboIndex,  kept,    FIELD(denoise_tier),        preset,   S::Denoise},
        {CONTROL(keepHarmCheck),     K::Check,       kept,    FIELD(keep_harmonics),      preset,   S::KeepHarmonics},
        {CONTROL(peakCheck),         K::Check,       kept,    FIELD(report_peak),         preset,   S::ReportFlags},
        {CONTROL(rmsCheck),          K::Check,       kept,    FIELD(report_rms),          preset,   S::ReportFlags},
        {CONTROL(noDynRangeCheck),   K::Check,       kept,    FIELD(report_no_dynamic_range), preset, S::ReportFlags},
        {CONTROL(verboseCheck),      K::Check,       kept,    FIELD(verbose_log),         preset,   S::ReportFlags},
        {CONTROL(algoCombo),         K::Special,     kept,    FIELD(algorithm),           preset,   S::None},
        {CONTROL(ftCombo),           K::ComboText,   kept,    FIELD(filter_type),         preset,   S::FilterType},
        {CONTROL(predistCheck),      K::Check,       kept,    FIELD(predistortion),       preset,   S::Predistortion},
        {CONTROL(polyCheck),         K::Check,       kept,    FIELD(poly),                noPreset, S::None},
        {CONTROL(winCombo),          K::ComboText,   kept,    FIELD(window_type),         preset,   S::WindowType,
         windowDesign},
        {CONTROL(betaSpin),          K::DoubleSpin,  kept,    FIELD(beta),                preset,   S::DesignParameters,
         windowDesign},
        {CONTROL(sgaSpin),           K::DoubleSpin,  kept,    FIELD(stopgain_alpha),      preset,   S::StopGain},
        // One box for two fields, chosen by the unit (the binding's own code).
        {CONTROL(absSpin),           K::Special,     kept,    NO_FIELD,                   noPreset, S::None},
        {CONTROL(absUnitCombo),      K::Special,     kept,    NO_FIELD,                   noPreset, S::None},
        {CONTROL(maxIterSpin),       K::Spin,        kept,    FIELD(max_iterations),      preset,   S::DesignParameters,
         remezDesign},
        {CONTROL(gridSpin),          K::Spin,        kept,    FIELD(grid_density),        preset,   S::DesignParameters,
         remezDesign},
        {CONTROL(hrtfCheck),         K::Check,       kept,    FIELD(apply_hrtf),          preset,   S::HrtfSwitch},
        {CONTROL(hrtfModeCombo),     K::ComboIndex,  kept,    FIELD(hrtf_mode),           preset,   S::HrtfValues,
         hrtfOn, 1},
        {CONTROL(hrtfMixSpin),       K::DoubleSpin,  kept,    FIELD(hrtf_mix),            preset,   S::HrtfValues, hrtfOn},
        {CONTROL(hrtfSideMixSpin),   K::DoubleSpin,  kept,    FIELD(hrtf_side_mix),       preset,   S::HrtfValues, hrtfOn},
        {CONTROL(hrtfDepthSpin),     K::DoubleSpin,  kept,    FIELD(hrtf_depth),          preset,   S::HrtfValues, hrtfOn},
        {CONTROL(surroundCheck),     K::Check,       kept,    FIELD(apply_surround),      preset,   S::SurroundSwitch},
        {CONTROL(surroundDelaySpin), K::Spin,        kept,    FIELD(surround_delay_ms),   preset,   S::SurroundValues,
         surroundOn},
        {CONTROL(surroundMixSpin),   K::Spin,        kept,    FIELD(surround_mix),        preset,   S::SurroundValues,
         surroundOn},
        {CONTROL(surroundSideCheck), K::Check,       kept,    FIELD(surround_side),       preset,   S::SurroundValues,
         surroundOn},
        {CONTROL(surroundBalSpin),   K::Spin,        kept,    FIELD(surround_balance),    preset,   S::SurroundValues,
         surroundOn},
        {CONTROL(bassSpin),          K::DoubleSpin,  kept,    FIELD(tone_bass_db),        preset,   S::Tone},
        {CONTROL(trebleSpin),        K::DoubleSpin,  kept,    FIELD(tone_treble_db),      preset,   S::Tone},
        {CONTROL(eqPrecutSpin),      K::DoubleSpin,  kept,    FIELD(eq_precut_db),        preset,   S::Tone, eqOn},
        {CONTROL(dsreCheck),         K::Check,       kept,    FIELD(apply_dsre),          preset,   S::DsreSwitch},
        {CONTROL(dsreMixSpin),       K::DoubleSpin,  kept,    FIELD(dsreMix),             preset,   S::DsreValues, dsreOn},
        {CONTROL(forceChCheck),      K::Check,       kept,    FIELD(force_channels),      preset,   S::Channels},
        {CONTROL(resetChSpin),       K::Spin,        kept,    FIELD(reset_channels),      preset,   S::Channels},
        {CONTROL(quadCheck),         K::Check,       kept,    FIELD(quad),                preset,   S::Channels},
        {CONTROL(unsrsCheck),        K::Check,       kept,    FIELD(unsrs),               preset,   S::Channels},
        {CONTROL(swapCheck),         K::Check,       kept,    FIELD(swapchannels),        preset,   S::Channels},
        {CONTROL(dacDevEdit),        K::Line,        kept,    NO_FIELD,                   noPreset, S::None},
        {CONTROL(monBackendCombo),   K::ComboIndex,  kept,    NO_FIELD,                   noPreset, S::None},
        {CONTROL(monAsioDriver),     K::Line,        kept,    NO_FIELD,                   noPreset, S::None},
        // The decoder library reaches the record through decoderLibraryPath.
        {CONTROL(decLibPath),        K::Line,        kept,    NO_FIELD,                   noPreset, S::None},
        {CONTROL(dacStreamCheck),    K::Check,       kept,    NO_FIELD,                   noPreset, S::None},
        {CONTROL(keepLogCheck),      K::Check,       kept,    NO_FIELD,                   noPreset, S::None},
        {CONTROL(recDevCombo),       K::ComboEditable, kept,  NO_FIELD,                   noPreset, S::None},
        {CONTROL(recGainSpin),       K::DoubleSpin,  kept,    NO_FIELD,                   noPreset, S::None},
        {CONTROL(recChSpin),         K::Spin,        kept,    NO_FIELD,                   noPreset, S::None},
        {CONTROL(recRateSpin),       K::Spin,        kept,    NO_FIELD,                   noPreset, S::None},
        {CONTROL(recDurSpin),        K::Spin,        kept,    NO_FIELD,                   noPreset, S::None},
        {CONTROL(recHeadSpin),       K::DoubleSpin,  kept,    NO_FIELD,                   noPreset, S::None},
        {CONTROL(recBufSpin),        K::Spin,        kept,    NO_FIELD,                   noPreset, S::None},
        {CONTROL(recExclCheck),      K::Check,       kept,    NO_FIELD,                   noPreset, S::None},
        {CONTROL(recMonitorCheck),   K::Check,       kept,    NO_FIELD,                   noPreset, S::None},
        {CONTROL(recMonDevCombo),    K::ComboEditable, kept,  NO_FIELD,                   noPreset, S::None},
        {CONTROL(recDsdCheck),       K::Check,       kept,    NO_FIELD,                   noPreset, S::None},
        {CONTROL(recDsdModeCombo),   K::ComboIndex,  kept,    NO_FIELD,                   noPreset, S::None},
        {CONTROL(recDsdRateCombo),   K::ComboIndex,  kept,    NO_FIELD,                   noPreset, S::None},
        {CONTROL(recFxCheck),        K::Check,       kept,    NO_FIELD,                   noPreset, S::None},
        {CONTROL(recDenoiseCombo),   K::ComboIndex,  kept,    NO_FIELD,                   noPreset, S::None},
        {CONTROL(recEqCheck),        K::Check,       kept,    NO_FIELD,                   noPreset, S::None},
        {CONTROL(recWidthSpin),      K::DoubleSpin,  kept,    NO_FIELD,                   noPreset, S::None},
        {CONTROL(recReverbCheck),    K::Check,       kept,    NO_FIELD,                   noPreset, S::None},
        {CONTROL(monVolSpin),        K::DoubleSpin,  kept,    NO_FIELD,                   noPreset, S::None},
        {CONTROL(monLatSpin),        K::Spin,        kept,    NO_FIELD,                   noPreset, S::None},
        {CONTROL(recRvWetSpin),      K::DoubleSpin,  kept,    NO_FIELD,                   noPreset, S::None},
        {CONTROL(recBackingEdit),    K::Line,        kept,    NO_FIELD,                   noPreset, S::None},
        {CONTROL(recBackingGain),    K::DoubleSpin,  kept,    NO_FIELD,                   noPreset, S::None},
        {CONTROL(recBackingIntoRec), K::Check,       kept,    NO_FIELD,                   noPreset, S::None},
        {CONTROL(recPdfCheck),       K::Check,       kept,    NO_FIELD,                   noPreset, S::None},
        // Set after the bands, which applyOptions fills first.
        {CONTROL(eqCheck),           K::Check,       kept,    FIELD(enable_eq),           preset,   S::EqSwitch},

        // Not kept in the settings: every run starts with their built-in defaults.
        {CONTROL(cudaCheck),         K::Check,       notKept, FIELD(cuda),                noPreset, S::None},
        // The single loop is the case in which none of the four modulators is set.
        {CONTROL(modMashRadio),      K::Check,       notKept, FIELD(mash),                noPreset, S::None},
        {CONTROL(modSosEfRadio),     K::Check,       notKept, FIELD(sos_ef),              noPreset, S::None},
        {CONTROL(modCifbRadio),      K::Check,       notKept, FIELD(cifb),                noPreset, S::None},
        {CONTROL(modCrfbRadio),      K::Check,       notKept, FIELD(crfb),                noPreset, S::None},
        {CONTROL(trimTailCheck),     K::Check,       notKept, FIELD(trim_tail_padding),   preset,   S::Tone},
        {CONTROL(headroomCheck),     K::Check,       notKept, FIELD(headroom),            noPreset, S::None},
        {CONTROL(reverbCheck),       K::Check,       notKept, FIELD(conv_reverb_on),      preset,   S::ReverbSwitch},
        {CONTROL(convRvWetSpin),     K::DoubleSpin,  notKept, FIELD(conv_rv_wet),         preset,   S::ReverbValues, reverbOn},
        {CONTROL(convRvFilterSpin),  K::DoubleSpin,  notKept, FIELD(conv_rv_filter),      preset,   S::ReverbValues, reverbOn},
        {CONTROL(convRvFadeSpin),    K::DoubleSpin,  notKept, FIELD(conv_rv_fade),        preset,   S::ReverbValues, reverbOn},
        {CONTROL(convRvPreSpin),     K::DoubleSpin,  notKept, FIELD(conv_rv_pre),         preset,   S::ReverbValues, reverbOn},
        {CONTROL(convRvPremixSpin),  K::DoubleSpin,  notKept, FIELD(conv_rv_premix),      preset,   S::ReverbValues, reverbOn},
        {CONTROL(convRvSizeSpin),    K::DoubleSpin,  notKept, FIELD(conv_rv_size),        preset,   S::ReverbValues, reverbOn},
        {CONTROL(convRvMixSpin),     K::DoubleSpin,  notKept, FIELD(conv_rv_mix),         preset,   S::ReverbValues, reverbOn},
        {CONTROL(artistEdit),        K::Line,        notKept, FIELD(artist),              preset,   S::Tags},
        {CONTROL(titleEdit),         K::Line,        notKept, FIELD(title),               preset,   S::Tags},
        {CONTROL(albumEdit),         K::Line,        notKept, FIELD(album),               preset,   S::Tags},
        {CONTROL(genreEdit),         K::Line,        notKept, FIELD(genre),               preset,   S::Tags},
        {CONTROL(yearEdit),          K::Line,        notKept, FIELD(year),                preset,   S::Tags},
        {CONTROL(commentEdit),       K::Line,        notKept, FIELD(comment),             preset,   S::Tags},
        {CONTROL(trackNumSpin),      K::Spin,        notKept, FIELD(track_number),        preset,   S::Tags},
        {CONTROL(metaFromInputCheck), K::Check,      notKept, FIELD(metadata_from_input), preset,   S::Tags},

        // Record fields that no single control holds; the binding sets them with its own code.
        {NO_CONTROL,                 K::None,        notKept, FIELD(abs_value),           preset,   S::None},
        {NO_CONTROL,                 K::None,        notKept, FIELD(abs_db_value),        preset,   S::None},
        {NO_CONTROL,                 K::None,        notKept, FIELD(eq_bands),            preset,   S::None},
        {NO_CONTROL,                 K::None,        notKept, FIELD(advanced),            preset,   S::None},
    };
    // clang-format on
    return rows;
}

#undef CONTROL
#undef NO_CONTROL
#undef FIELD
#undef NO_FIELD

const OptionControl* optionField(const std::string& fieldName)
{
    for (const OptionControl& row : optionControls())
        if (row.fieldName && fieldName == row.fieldName)
            return &row;
    return nullptr;
}
