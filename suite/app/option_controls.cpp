// The widget half of the option-control table (see option_controls.h).
#include "app/option_controls.h"

#include "app/mainwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

namespace {

using K = ControlKind;

// Reads a switch that may not exist: a null pointer counts as off. The group conditions below go
// through it, so in a window without, say, the surround switch, surroundOn returns false instead
// of dereferencing null. The base class parameter accepts check boxes and radio buttons alike.
bool on(const QAbstractButton* button) { return button && button->isChecked(); }

// A record's window design only carries the window's name and beta, the Remez design only its
// iteration count and grid density.
bool windowDesign(const MainWindow& w)
{
    // Unlike the group switches, this combo is read without a null test, so both design conditions
    // need a window whose algoCombo has already been created.
    const int index = w.algoCombo->currentIndex();
    // Index 0 counts as window design, and so does -1, the index of a combo without a selection.
    // Index 2 is neither window nor Remez: there the window's name and beta stay out of the
    // record, and so do the iteration count and grid density.
    return index != 1 && index != 2;
}
// Uses the same index as applyFilterDesignRule, which opens the Remez group at 1. If the combo's
// entries are reordered, this test, windowDesign and the rules in the window have to change
// together.
bool remezDesign(const MainWindow& w) { return w.algoCombo->currentIndex() == 1; }
// A group's values only reach the record while its switch is on.
bool hrtfOn(const MainWindow& w) { return on(w.hrtfCheck); }
// Guards the delay, mix, side and balance rows. The switch's own row carries no condition, so the
// record can still learn that surround is off.
bool surroundOn(const MainWindow& w) { return on(w.surroundCheck); }
// Guards a single value, the mix; apply_dsre itself comes from the switch's row without a
// condition.
bool dsreOn(const MainWindow& w) { return on(w.dsreCheck); }
// Guards the seven conv_rv values that follow the reverb switch in the table. They and the switch
// are not kept in the settings, unlike the other effect groups.
bool reverbOn(const MainWindow& w) { return on(w.reverbCheck); }
// Guards only the precut. The bands have no row in the table, so switching the equalizer off is
// not what keeps them out here.
bool eqOn(const MainWindow& w) { return on(w.eqCheck); }

// Names for the table's settings column. That column is independent of the record column:
// cudaCheck is not kept yet carries a field, while recGainSpin is kept and carries none.
constexpr bool kept = true;  // persisted
constexpr bool notKept = false;

// The record half's row of a field. A control naming a field the record half lacks would silently
// bind nothing: every build stops on it at the table's first use.
const OptionFieldRow* recordOf(const char* fieldName)
{
    // The table stores this pointer and never looks the name up again, so the row it points to
    // must stay at its address for as long as the table is used, which is until the program ends.
    const OptionFieldRow* row = optionField(fieldName);
    // qFatal ends the program, so a misspelt field name cannot slip through as a null pointer. In
    // the finished table a null record therefore has one meaning: the row was written with
    // NO_FIELD.
    if (!row)
        qFatal("option controls: no record row for the field %s", fieldName);
    return row;
}

// A control: its name and the member it reads.
#define CONTROL(member) #member, [](const MainWindow& w) -> QWidget* { return w.member; }
// The record field it carries.
#define FIELD(member) recordOf(#member)
// For controls whose value has no record field in the table: the recording and monitor settings,
// and those that reach the record by another way, such as absSpin with its unit and decLibPath.
// Such a row can still be kept in the settings.
#define NO_FIELD nullptr

}  // namespace

// Builds the table on the first call and returns the same one afterwards. The betaSpin row expands
// to the name "betaSpin", a function returning w.betaSpin, the kind, the kept flag, the record row
// for "beta" and the condition windowDesign. The widget is fetched from the window passed in, so
// the table holds no widget pointers and can be built before the controls exist. The name is made
// from the member, so renaming a member changes it too. Row order matters where a comment in the
// table says so, as for eqCheck.
const std::vector<OptionControl>& optionControls()
{
    // clang-format off
    static const std::vector<OptionControl> rows = {
        // control                     kind             settings record field
        {CONTROL(outEdit),             K::Line,         kept,    FIELD(output)},
        {CONTROL(outDirEdit),          K::Line,         kept,    FIELD(outputDir)},
        {CONTROL(namePatternEdit),     K::Line,         kept,    FIELD(namingTemplate)},
        {CONTROL(fmtCombo),            K::ComboText,    kept,    FIELD(outputExt)},
        {CONTROL(osCombo),             K::ComboData,    kept,    FIELD(oversampling)},
        // Applied by its own step: an unknown family selects the first entry.
        {CONTROL(famCombo),            K::ComboData,    kept,    FIELD(dsd_family)},
        {CONTROL(tapsSpin),            K::Spin,         kept,    FIELD(taps)},
        {CONTROL(pcSpin),              K::Spin,         kept,    FIELD(passband_cutoff)},
        {CONTROL(scSpin),              K::Spin,         kept,    FIELD(stopband_cutoff)},
        {CONTROL(dstCheck),            K::Check,        kept,    FIELD(use_dst)},
        {CONTROL(dxdCheck),            K::Check,        kept,    FIELD(dxd)},
        {CONTROL(reverseCheck),        K::Check,        kept,    FIELD(reverse)},
        {CONTROL(dstCompSpin),         K::Spin,         kept,    FIELD(dst_compression)},
        {CONTROL(highBwCheck),         K::Check,        kept,    FIELD(enable_high_bandwidth)},
        {CONTROL(openclCheck),         K::Check,        kept,    FIELD(opencl)},
        // Never collected: this build offers no PDF report, so only a preset turns it on.
        {CONTROL(pdfCheck),            K::Check,        kept,    FIELD(pdfreport), [](const MainWindow&) { return false; }},
        {CONTROL(reportCheck),         K::Check,        kept,    FIELD(report)},
        {CONTROL(noiseProfCheck),      K::Check,        kept,    FIELD(noise_profiling)},
        {CONTROL(denoiseCombo),        K::ComboIndex,   kept,    FIELD(denoise_tier)},
        {CONTROL(keepHarmCheck),       K::Check,        kept,    FIELD(keep_harmonics)},
        {CONTROL(peakCheck),           K::Check,        kept,    FIELD(report_peak)},
        {CONTROL(rmsCheck),            K::Check,        kept,    FIELD(report_rms)},
        {CONTROL(noDynRangeCheck),     K::Check,        kept,    FIELD(report_no_dynamic_range)},
        {CONTROL(verboseCheck),        K::Check,        kept,    FIELD(verbose_log)},
        {CONTROL(algoCombo),           K::Special,      kept,    FIELD(algorithm)},
        {CONTROL(ftCombo),             K::ComboText,    kept,    FIELD(filter_type)},
        {CONTROL(predistCheck),        K::Check,        kept,    FIELD(predistortion)},
        {CONTROL(polyCheck),           K::Check,        kept,    FIELD(poly)},
        {CONTROL(winCombo),            K::ComboText,    kept,    FIELD(window_type), windowDesign},
        {CONTROL(betaSpin),            K::DoubleSpin,   kept,    FIELD(beta), windowDesign},
        {CONTROL(sgaSpin),             K::DoubleSpin,   kept,    FIELD(stopgain_alpha)},
        // One box for two fields, chosen by the unit (the binding's own code).
        {CONTROL(absSpin),             K::Special,      kept,    NO_FIELD},
        {CONTROL(absUnitCombo),        K::Special,      kept,    NO_FIELD},
        {CONTROL(maxIterSpin),         K::Spin,         kept,    FIELD(max_iterations), remezDesign},
        {CONTROL(gridSpin),            K::Spin,         kept,    FIELD(grid_density), remezDesign},
        {CONTROL(hrtfCheck),           K::Check,        kept,    FIELD(apply_hrtf)},
        {CONTROL(hrtfModeCombo),       K::ComboIndex,   kept,    FIELD(hrtf_mode), hrtfOn, 1},
        {CONTROL(hrtfMixSpin),         K::DoubleSpin,   kept,    FIELD(hrtf_mix), hrtfOn},
        {CONTROL(hrtfSideMixSpin),     K::DoubleSpin,   kept,    FIELD(hrtf_side_mix), hrtfOn},
        {CONTROL(hrtfDepthSpin),       K::DoubleSpin,   kept,    FIELD(hrtf_depth), hrtfOn},
        {CONTROL(surroundCheck),       K::Check,        kept,    FIELD(apply_surround)},
        {CONTROL(surroundDelaySpin),   K::Spin,         kept,    FIELD(surround_delay_ms), surroundOn},
        {CONTROL(surroundMixSpin),     K::Spin,         kept,    FIELD(surround_mix), surroundOn},
        {CONTROL(surroundSideCheck),   K::Check,        kept,    FIELD(surround_side), surroundOn},
        {CONTROL(surroundBalSpin),     K::Spin,         kept,    FIELD(surround_balance), surroundOn},
        {CONTROL(bassSpin),            K::DoubleSpin,   kept,    FIELD(tone_bass_db)},
        {CONTROL(trebleSpin),          K::DoubleSpin,   kept,    FIELD(tone_treble_db)},
        {CONTROL(eqPrecutSpin),        K::DoubleSpin,   kept,    FIELD(eq_precut_db), eqOn},
        {CONTROL(dsreCheck),           K::Check,        kept,    FIELD(apply_dsre)},
        {CONTROL(dsreMixSpin),         K::DoubleSpin,   kept,    FIELD(dsreMix), dsreOn},
        {CONTROL(forceChCheck),        K::Check,        kept,    FIELD(force_channels)},
        {CONTROL(resetChSpin),         K::Spin,         kept,    FIELD(reset_channels)},
        {CONTROL(quadCheck),           K::Check,        kept,    FIELD(quad)},
        {CONTROL(unsrsCheck),          K::Check,        kept,    FIELD(unsrs)},
        {CONTROL(swapCheck),           K::Check,        kept,    FIELD(swapchannels)},
        {CONTROL(dacDevEdit),          K::Line,         kept,    NO_FIELD},
        {CONTROL(monBackendCombo),     K::ComboIndex,   kept,    NO_FIELD},
        {CONTROL(monAsioDriver),       K::Line,         kept,    NO_FIELD},
        // The decoder library reaches the record through decoderLibraryPath.
        {CONTROL(decLibPath),          K::Line,         kept,    NO_FIELD},
        {CONTROL(dacStreamCheck),      K::Check,        kept,    NO_FIELD},
        {CONTROL(keepLogCheck),        K::Check,        kept,    NO_FIELD},
        {CONTROL(recDevCombo),         K::ComboEditable, kept,    NO_FIELD},
        {CONTROL(recGainSpin),         K::DoubleSpin,   kept,    NO_FIELD},
        {CONTROL(recChSpin),           K::Spin,         kept,    NO_FIELD},
        {CONTROL(recRateSpin),         K::Spin,         kept,    NO_FIELD},
        {CONTROL(recDurSpin),          K::Spin,         kept,    NO_FIELD},
        {CONTROL(recHeadSpin),         K::DoubleSpin,   kept,    NO_FIELD},
        {CONTROL(recBufSpin),          K::Spin,         kept,    NO_FIELD},
        {CONTROL(recExclCheck),        K::Check,        kept,    NO_FIELD},
        {CONTROL(recMonitorCheck),     K::Check,        kept,    NO_FIELD},
        {CONTROL(recMonDevCombo),      K::ComboEditable, kept,    NO_FIELD},
        {CONTROL(recDsdCheck),         K::Check,        kept,    NO_FIELD},
        {CONTROL(recDsdModeCombo),     K::ComboIndex,   kept,    NO_FIELD},
        {CONTROL(recDsdRateCombo),     K::ComboIndex,   kept,    NO_FIELD},
        {CONTROL(recFxCheck),          K::Check,        kept,    NO_FIELD},
        {CONTROL(recDenoiseCombo),     K::ComboIndex,   kept,    NO_FIELD},
        {CONTROL(recEqCheck),          K::Check,        kept,    NO_FIELD},
        {CONTROL(recWidthSpin),        K::DoubleSpin,   kept,    NO_FIELD},
        {CONTROL(recReverbCheck),      K::Check,        kept,    NO_FIELD},
        {CONTROL(monVolSpin),          K::DoubleSpin,   kept,    NO_FIELD},
        {CONTROL(monLatSpin),          K::Spin,         kept,    NO_FIELD},
        {CONTROL(recRvWetSpin),        K::DoubleSpin,   kept,    NO_FIELD},
        {CONTROL(recBackingEdit),      K::Line,         kept,    NO_FIELD},
        {CONTROL(recBackingGain),      K::DoubleSpin,   kept,    NO_FIELD},
        {CONTROL(recBackingIntoRec),   K::Check,        kept,    NO_FIELD},
        {CONTROL(recPdfCheck),         K::Check,        kept,    NO_FIELD},
        // Set after the bands, which applyOptions fills first.
        {CONTROL(eqCheck),             K::Check,        kept,    FIELD(enable_eq)},

        // Not kept in the settings: every run starts with their built-in defaults.
        {CONTROL(cudaCheck),           K::Check,        notKept, FIELD(cuda)},
        // The single loop is the case in which none of the four modulators is set.
        {CONTROL(modMashRadio),        K::Check,        notKept, FIELD(mash)},
        {CONTROL(modSosEfRadio),       K::Check,        notKept, FIELD(sos_ef)},
        {CONTROL(modCifbRadio),        K::Check,        notKept, FIELD(cifb)},
        {CONTROL(modCrfbRadio),        K::Check,        notKept, FIELD(crfb)},
        {CONTROL(trimTailCheck),       K::Check,        notKept, FIELD(trim_tail_padding)},
        {CONTROL(headroomCheck),       K::Check,        notKept, FIELD(headroom)},
        {CONTROL(reverbCheck),         K::Check,        notKept, FIELD(conv_reverb_on)},
        {CONTROL(convRvWetSpin),       K::DoubleSpin,   notKept, FIELD(conv_rv_wet), reverbOn},
        {CONTROL(convRvFilterSpin),    K::DoubleSpin,   notKept, FIELD(conv_rv_filter), reverbOn},
        {CONTROL(convRvFadeSpin),      K::DoubleSpin,   notKept, FIELD(conv_rv_fade), reverbOn},
        {CONTROL(convRvPreSpin),       K::DoubleSpin,   notKept, FIELD(conv_rv_pre), reverbOn},
        {CONTROL(convRvPremixSpin),    K::DoubleSpin,   notKept, FIELD(conv_rv_premix), reverbOn},
        {CONTROL(convRvSizeSpin),      K::DoubleSpin,   notKept, FIELD(conv_rv_size), reverbOn},
        {CONTROL(convRvMixSpin),       K::DoubleSpin,   notKept, FIELD(conv_rv_mix), reverbOn},
        {CONTROL(artistEdit),          K::Line,         notKept, FIELD(artist)},
        {CONTROL(titleEdit),           K::Line,         notKept, FIELD(title)},
        {CONTROL(albumEdit),           K::Line,         notKept, FIELD(album)},
        {CONTROL(genreEdit),           K::Line,         notKept, FIELD(genre)},
        {CONTROL(yearEdit),            K::Line,         notKept, FIELD(year)},
        {CONTROL(commentEdit),         K::Line,         notKept, FIELD(comment)},
        {CONTROL(trackNumSpin),        K::Spin,         notKept, FIELD(track_number)},
        {CONTROL(metaFromInputCheck),  K::Check,        notKept, FIELD(metadata_from_input)},
    };
    // clang-format on
    return rows;
}

#undef CONTROL
#undef FIELD
#undef NO_FIELD
