// Options record <-> widgets: collectOptions reads every widget that feeds an engine setting,
// applyOptions sets them from a loaded record, and the mastering-preset buttons set a few.
#include "app/mainwindow.h"
#include "preview/eq_bands.h"
#include "queue/advanced_options.h"
#include "queue/queue_files.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableWidget>

#include <cmath>

namespace {

std::string utf8(const QString& text) { return text.toUtf8().toStdString(); }
std::string trimmedUtf8(const QLineEdit* edit) { return edit ? utf8(edit->text().trimmed()) : std::string(); }
QString qs(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// A null button reads as unticked, so a box that was never created gives false instead of a crash.
bool checked(const QAbstractButton* button) { return button && button->isChecked(); }

void setChecked(QAbstractButton* button, bool on)
{
    if (button)
        button->setChecked(on);
}

// One template for integer and floating-point spin boxes; a null one is skipped.
template <typename Spin, typename Value>
void setSpin(Spin* spin, Value value)
{
    if (spin)
        spin->setValue(value);
}

} // namespace

// Starts from a value-initialized record and overwrites it from the widgets. A field that belongs
// to a switched-off group is not read, so it keeps the record's default, whatever its widget
// shows. With the remez algorithm, for instance, beta stays at the default even if the spin box
// was changed.
ConversionOptions MainWindow::collectOptions()
{
    ConversionOptions o{};
    o.log_file = utf8(engineLogFile);
    o.externalDecoder = utf8(decoderLibraryPath);
    o.output = trimmedUtf8(outEdit);
    o.oversampling = osCombo->currentData().toInt();
    o.dsd_family = famCombo->currentData().toInt();
    o.taps = tapsSpin->value();
    o.passband_cutoff = pcSpin->value();
    o.stopband_cutoff = scSpin->value();
    o.enable_high_bandwidth = checked(highBwCheck);
    o.use_dst = checked(dstCheck);
    o.dxd = checked(dxdCheck);
    o.reverse = checked(reverseCheck);
    // DXD is PCM and DST packs DSD, so the two exclude each other and DXD wins: with both ticked
    // the record holds dxd true and use_dst false. This must follow the reading of both boxes.
    if (o.dxd)
        o.use_dst = false;
    // The single loop is the case in which none of the four is set.
    o.mash = checked(modMashRadio);
    o.sos_ef = checked(modSosEfRadio);
    o.cifb = checked(modCifbRadio);
    o.crfb = checked(modCrfbRadio);
    o.poly = checked(polyCheck);
    o.dst_compression = dstCompSpin->value();
    o.opencl = checked(openclCheck);
    o.cuda = checked(cudaCheck);
    // The position in the combo decides, not its text: 1 is remez, 2 is minphase, and anything
    // else, also -1 for no selection, is window. applyOptions holds the reverse mapping, so
    // reordering the entries means changing both.
    const int algo = algoCombo->currentIndex();
    o.algorithm = algo == 1 ? "remez" : algo == 2 ? "minphase" : "window";
    o.filter_type = utf8(ftCombo->currentText());
    o.predistortion = checked(predistCheck);
    if (o.algorithm == "window") {
        o.window_type = utf8(winCombo->currentText());
        o.beta = betaSpin->value();
    }
    o.stopgain_alpha = sgaSpin->value();
    // One spin box serves two fields and the unit combo picks which. With -3 in the box, index 1
    // gives abs_db_value = -3 and leaves abs_value at its default; index 0 does the opposite.
    if (absUnitCombo->currentIndex() != 0)
        o.abs_db_value = absSpin->value();
    else
        o.abs_value = absSpin->value();
    o.apply_hrtf = checked(hrtfCheck);
    if (o.apply_hrtf) {
        const int mode = hrtfModeCombo->currentIndex();
        // Modes run from 0 to 2; an empty selection (-1) becomes 1, the same fallback as in
        // applyOptions.
        o.hrtf_mode = (mode >= 0 && mode <= 2) ? mode : 1;
        o.hrtf_mix = hrtfMixSpin->value();
        o.hrtf_side_mix = hrtfSideMixSpin->value();
        o.hrtf_depth = hrtfDepthSpin->value();
    }
    o.apply_surround = checked(surroundCheck);
    if (o.apply_surround) {
        o.surround_delay_ms = surroundDelaySpin->value();
        o.surround_mix = surroundMixSpin->value();
        o.surround_side = checked(surroundSideCheck);
        o.surround_balance = surroundBalSpin->value();
    }
    o.tone_bass_db = bassSpin->value();
    o.tone_treble_db = trebleSpin->value();
    // The precut belongs to the equalizer: with the equalizer off it is stored as 0, while the
    // spin box keeps its number.
    o.eq_precut_db = checked(eqCheck) ? eqPrecutSpin->value() : 0;
    o.apply_dsre = checked(dsreCheck);
    if (o.apply_dsre)
        o.dsreMix = dsreMixSpin->value();
    o.trim_tail_padding = checked(trimTailCheck);
    o.headroom = checked(headroomCheck);
    o.conv_reverb_on = checked(reverbCheck);
    if (o.conv_reverb_on) {
        o.conv_rv_wet = convRvWetSpin->value();
        o.conv_rv_filter = convRvFilterSpin->value();
        o.conv_rv_fade = convRvFadeSpin->value();
        o.conv_rv_pre = convRvPreSpin->value();
        o.conv_rv_premix = convRvPremixSpin->value();
        o.conv_rv_size = convRvSizeSpin->value();
        o.conv_rv_mix = convRvMixSpin->value();
    }
    if (o.algorithm == "remez") {
        o.max_iterations = maxIterSpin->value();
        o.grid_density = gridSpin->value();
    }
    // This build offers no PDF report: only a per-track preset can turn it on.
    o.pdfreport = false;
    o.report = checked(reportCheck);
    o.noise_profiling = checked(noiseProfCheck);
    o.denoise_tier = denoiseCombo->currentIndex();
    // Being in the map is what marks an option as on. An unticked row is left out altogether, even
    // if its edit holds text, and applyOptions ticks a row by the same test.
    for (const auto& [flag, row] : advancedWidgets.asKeyValueRange()) {
        if (!row.check || !row.check->isChecked())
            continue;
        QString value = row.edit ? row.edit->text().trimmed() : QString();
        // A ticked row needs some value: one without an edit, or with only spaces in it, is stored
        // as "1".
        if (value.isEmpty())
            value = QStringLiteral("1");
        o.advanced[utf8(flag)] = utf8(value);
    }
    o.keep_harmonics = checked(keepHarmCheck);
    o.report_peak = checked(peakCheck);
    o.report_rms = checked(rmsCheck);
    o.report_no_dynamic_range = checked(noDynRangeCheck);
    o.verbose_log = checked(verboseCheck);
    o.force_channels = checked(forceChCheck);
    o.reset_channels = resetChSpin->value();
    o.quad = checked(quadCheck);
    o.unsrs = checked(unsrsCheck);
    o.swapchannels = checked(swapCheck);
    o.enable_eq = checked(eqCheck);
    o.eq_bands.clear();
    // With the equalizer off the table is not read at all, so its bands are not in the record and
    // bad rows cause no message.
    if (o.enable_eq) {
        int invalid = 0;
        for (int row = 0; row < eqTable->rowCount(); ++row) {
            EqBandRow cells;
            // A row that cannot be read is counted and left out, and the rest keep their order.
            // Five rows with two bad ones give three bands and a single log line naming 2.
            if (!eqBandAt(row, cells)) {
                ++invalid;
                continue;
            }
            o.eq_bands.push_back(EqBand{cells.freq, cells.gain, cells.width, cells.unit});
        }
        if (invalid > 0)
            appendLog(tr("均衡器: %1 行无效 (需中心频率>0) 已被跳过").arg(invalid));
    }
    o.artist = trimmedUtf8(artistEdit);
    o.title = trimmedUtf8(titleEdit);
    o.album = trimmedUtf8(albumEdit);
    o.genre = trimmedUtf8(genreEdit);
    o.year = trimmedUtf8(yearEdit);
    o.comment = trimmedUtf8(commentEdit);
    o.track_number = trackNumSpin ? trackNumSpin->value() : 0;
    o.metadata_from_input = checked(metaFromInputCheck);
    // Trimmed, so a folder of only spaces counts as none. That matters to placeJobOutput, which
    // takes the path from outputPathFor as soon as this field is not empty.
    o.outputDir = trimmedUtf8(outDirEdit);
    o.namingTemplate = trimmedUtf8(namePatternEdit);
    o.outputExt = utf8(fmtCombo->currentText());
    // Only a starting value: jobOptionsFor replaces it with the entry's place in the queue,
    // counted from 1.
    o.trackIndex = 1;
    return o;
}

// Puts a record into the widgets without refusing it as a whole: a value that a combo does not
// offer either leaves the current choice or falls back to a fixed entry. The refresh calls at the
// end need the widgets in their final state, so new settings go above them.
void MainWindow::applyOptions(const ConversionOptions& o)
{
    // An oversampling value missing from the combo leaves the selection as it is; an unknown DSD
    // family, just below, selects the first entry instead.
    const int os = osCombo->findData(o.oversampling);
    if (os >= 0)
        osCombo->setCurrentIndex(os);
    const int fam = famCombo->findData(o.dsd_family);
    famCombo->setCurrentIndex(fam >= 0 ? fam : 0);
    tapsSpin->setValue(o.taps);
    pcSpin->setValue(o.passband_cutoff);
    scSpin->setValue(o.stopband_cutoff);
    setChecked(highBwCheck, o.enable_high_bandwidth);

    // Walks the option table, not the record. An option that the record lacks is thus unticked
    // rather than left on from before, and a flag that the table does not know is passed over.
    for (const AdvancedOption& option : advancedOptionTable()) {
        const QString flag = QString::fromLatin1(option.flag);
        if (!advancedWidgets.contains(flag))
            continue;
        const AdvancedRowWidgets row = advancedWidgets.value(flag);
        const auto stored = o.advanced.find(option.flag);
        const bool on = stored != o.advanced.end();
        setChecked(row.check, on);
        // The text of an option that is off stays in its edit, ready for when the row is ticked
        // again.
        if (on && row.edit)
            row.edit->setText(qs(stored->second));
    }

    // DST output goes into a .dff file. With an output folder set, the format combo supplies the
    // extension, so that is switched; without one, the name in the output field is changed itself.
    // An empty name stays empty, and one ending in ".DFF" is kept, because the comparison ignores
    // case.
    if (o.use_dst) {
        if (!outDirEdit->text().trimmed().isEmpty()) {
            fmtCombo->setCurrentText(QStringLiteral("dff"));
        } else {
            const QString out = outEdit->text().trimmed();
            if (!out.isEmpty() && !out.endsWith(QLatin1String(".dff"), Qt::CaseInsensitive))
                outEdit->setText(outputTextWithoutExtension(out) + QStringLiteral(".dff"));
        }
    }
    setChecked(dstCheck, o.use_dst);
    dstCompSpin->setValue(o.dst_compression);
    algoCombo->setCurrentIndex(o.algorithm == "remez" ? 1 : o.algorithm == "minphase" ? 2 : 0);
    // The match is exact and case-sensitive, since collectOptions stores the entry's text as it
    // stands. A name not in the list keeps the current filter.
    const int ft = ftCombo->findText(qs(o.filter_type), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (ft >= 0)
        ftCombo->setCurrentIndex(ft);
    setChecked(predistCheck, o.predistortion);
    // A record may carry no window name, as collectOptions fills it in for the window algorithm
    // only; the current choice then stays.
    if (!o.window_type.empty()) {
        const int win = winCombo->findText(qs(o.window_type), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (win >= 0)
            winCombo->setCurrentIndex(win);
    }
    betaSpin->setValue(o.beta);
    maxIterSpin->setValue(o.max_iterations);
    gridSpin->setValue(o.grid_density);
    // The box can show a loaded record's setting, but collectOptions does not read it back.
    setChecked(pdfCheck, o.pdfreport);
    setChecked(reportCheck, o.report);
    setChecked(noiseProfCheck, o.noise_profiling);
    // Tiers 0 to 3 are valid; a record with 7 or -1 selects 0.
    denoiseCombo->setCurrentIndex(o.denoise_tier >= 0 && o.denoise_tier <= 3 ? o.denoise_tier : 0);
    setChecked(keepHarmCheck, o.keep_harmonics);
    keepHarmCheck->setEnabled(o.denoise_tier > 0);
    setChecked(forceChCheck, o.force_channels);
    resetChSpin->setValue(o.reset_channels);
    setChecked(quadCheck, o.quad);
    setChecked(unsrsCheck, o.unsrs);
    setChecked(swapCheck, o.swapchannels);
    artistEdit->setText(qs(o.artist));
    titleEdit->setText(qs(o.title));
    if (albumEdit)
        albumEdit->setText(qs(o.album));
    if (genreEdit)
        genreEdit->setText(qs(o.genre));
    if (yearEdit)
        yearEdit->setText(qs(o.year));
    if (commentEdit)
        commentEdit->setText(qs(o.comment));
    setSpin(trackNumSpin, o.track_number);
    setChecked(metaFromInputCheck, o.metadata_from_input);
    setChecked(peakCheck, o.report_peak);
    setChecked(rmsCheck, o.report_rms);
    setChecked(noDynRangeCheck, o.report_no_dynamic_range);
    setChecked(verboseCheck, o.verbose_log);
    sgaSpin->setValue(o.stopgain_alpha);
    // The record has no field for the unit, so it is inferred: an abs_db_value of -3 selects index
    // 1 and shows -3, while 0 selects index 0 and shows abs_value.
    if (o.abs_db_value != 0 || std::isnan(o.abs_db_value)) {
        absUnitCombo->setCurrentIndex(1);
        absSpin->setValue(o.abs_db_value);
    } else {
        absUnitCombo->setCurrentIndex(0);
        absSpin->setValue(o.abs_value);
    }
    // Each group's values first, then its switch.
    hrtfModeCombo->setCurrentIndex(o.hrtf_mode >= 0 && o.hrtf_mode <= 2 ? o.hrtf_mode : 1);
    hrtfMixSpin->setValue(o.hrtf_mix);
    hrtfSideMixSpin->setValue(o.hrtf_side_mix);
    hrtfDepthSpin->setValue(o.hrtf_depth);
    setChecked(hrtfCheck, o.apply_hrtf);
    surroundDelaySpin->setValue(o.surround_delay_ms);
    surroundMixSpin->setValue(o.surround_mix);
    setChecked(surroundSideCheck, o.surround_side);
    surroundBalSpin->setValue(o.surround_balance);
    setChecked(surroundCheck, o.apply_surround);
    bassSpin->setValue(o.tone_bass_db);
    trebleSpin->setValue(o.tone_treble_db);
    eqPrecutSpin->setValue(o.eq_precut_db);
    dsreMixSpin->setValue(o.dsreMix);
    setChecked(dsreCheck, o.apply_dsre);
    convRvWetSpin->setValue(o.conv_rv_wet);
    convRvFilterSpin->setValue(o.conv_rv_filter);
    convRvFadeSpin->setValue(o.conv_rv_fade);
    convRvPreSpin->setValue(o.conv_rv_pre);
    convRvPremixSpin->setValue(o.conv_rv_premix);
    convRvSizeSpin->setValue(o.conv_rv_size);
    convRvMixSpin->setValue(o.conv_rv_mix);
    setChecked(reverbCheck, o.conv_reverb_on);
    // The old rows go first, or the record's bands would be added to those already in the table. A
    // record without bands leaves the table empty.
    clearEqBands();
    for (const EqBand& band : o.eq_bands)
        addEqBand(band.centerFreq, band.gainDB, band.bandwidth, band.bwType);
    setChecked(eqCheck, o.enable_eq);
    enableOptionPanels();
    applyForceChannelsRule();
    refreshEqCurve();
}

// Changes three settings and leaves all other widgets alone. The first argument is a position in
// the oversampling combo, not a factor, so inserting an entry there shifts what the callers'
// presets select.
void MainWindow::applyMasterPreset(int oversamplingIndex, int taps, bool highBandwidth, const QString& label)
{
    // During a conversion the preset is refused as a whole, before any widget changes; the notice
    // stays in the status bar for 3 seconds.
    if (converting) {
        statusBar()->showMessage(tr("转换进行中, 不能修改参数"), 3000);
        return;
    }
    osCombo->setCurrentIndex(oversamplingIndex);
    tapsSpin->setValue(taps);
    highBwCheck->setChecked(highBandwidth);
    appendLog(tr("已加载母带预设: %1").arg(label));
}
