// The window's connections and the small rules that live in them: enabled states of the run and
// queue controls, the tag row, the output rows, DST, the filter design, forced channels, the PDF
// report and the option groups.
#include "app/documents.h"
#include "app/mainwindow.h"
#include "queue/file_list_widget.h"
#include "queue/queue_files.h"
#include "seams/dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

// Connects the window's controls to its methods and holds the rules that keep those controls
// consistent. A signal ends in a rule method that reads the switches afresh and sets enabled
// states, and some rules also correct a value, write a log line or open a box. Qt emits the change
// signals for values set by code too, so one rule can set off another. States restored before the
// connections exist are therefore brought in line separately, by applyRestoredEnabledStates.
void MainWindow::wireSignals()
{
    connect(addFilesBtn, &QPushButton::clicked, this, [this] { chooseInputFiles(); });
    connect(addDirBtn, &QPushButton::clicked, this, [this] { chooseInputFolder(); });
    connect(addDiscBtn, &QPushButton::clicked, this, [this] { showDiscSourceDialog(); });
    connect(removeBtn, &QPushButton::clicked, this, [this] { removeSelectedInputs(); });
    connect(clearBtn, &QPushButton::clicked, this, [this] { clearInputs(); });
    connect(trackPresetBtn, &QPushButton::clicked, this, [this] { showTrackPresetDialog(); });
    connect(aboutBtn, &QPushButton::clicked, this, [this] { showAboutDialog(this); });
    connect(noticesBtn, &QPushButton::clicked, this, [this] { showNoticesDialog(this); });
    connect(pdfCheck, &QCheckBox::toggled, this, [this](bool) { applyPdfReportRule(); });
    // Called once by hand, because connecting emits nothing: without it the three report boxes
    // would keep their initial state until the PDF switch is first toggled.
    applyPdfReportRule();
    connect(outBrowseBtn, &QPushButton::clicked, this, [this] { chooseOutputFile(); });
    connect(outEdit, &QLineEdit::textChanged, this, [this] { enableOptionPanels(); });
    connect(outDirBrowseBtn, &QPushButton::clicked, this, [this] { chooseOutputFolder(); });
    // textChanged also fires for setText, so a folder picked in chooseOutputFolder passes through
    // both rules without further calls there.
    connect(outDirEdit, &QLineEdit::textChanged, this, [this] {
        applyOutputFolderRule();
        enableOptionPanels();
    });
    connect(fmtCombo, &QComboBox::currentIndexChanged, this, [this](int) { enableOptionPanels(); });
    connect(dstCheck, &QCheckBox::toggled, this, [this](bool on) { onDstToggled(on); });
    connect(algoCombo, &QComboBox::currentIndexChanged, this, [this](int index) { applyFilterDesignRule(index); });
    connect(forceChCheck, &QCheckBox::toggled, this, [this](bool) { applyForceChannelsRule(); });
    // Works in one direction only: ticking forces 4 channels, unticking leaves the 4 in place. A
    // box already at 4 is neither set nor logged again.
    connect(quadCheck, &QCheckBox::toggled, this, [this](bool on) {
        if (on && resetChSpin->value() != 4) {
            resetChSpin->setValue(4);
            appendLog(tr("四声道模式: 重置声道数已自动设为 4"));
        }
    });
    connect(noiseProfCheck, &QCheckBox::toggled, this, [this](bool on) {
        if (!on || pdfCheck->isChecked())
            return;
        dialogs().warning(this, tr("噪声本底分析"),
                          tr("噪声本底分析需要勾选 PDF 报告才能生效\n请启用「添加 PDF 报告」"));
        // This emits toggled(false) and enters the handler again; the test of on at its top ends
        // that second pass, so the warning appears once.
        noiseProfCheck->setChecked(false);
    });
    connect(eqCheck, &QCheckBox::toggled, this, [this](bool on) {
        applyGroupRule(eqPanel, on, tr("启用均衡器 (--eq 频段 f,g,bw{单位})"), tr("禁用均衡器"));
        refreshEqCurve();
    });
    connect(hrtfCheck, &QCheckBox::toggled, this, [this](bool on) {
        applyGroupRule(hrtfGroup, on, tr("启用 HRTF 空间音频 (--hrtf <mono|ms|stereo>)"), tr("禁用 HRTF 空间音频"));
    });
    connect(surroundCheck, &QCheckBox::toggled, this, [this](bool on) {
        applyGroupRule(surroundGroup, on, tr("启用环绕 (--surround delayMs mix side balance)"), tr("禁用环绕"));
    });
    connect(dsreCheck, &QCheckBox::toggled, this,
            [this](bool on) { applyGroupRule(dsreGroup, on, tr("启用 DSRE (--dsre mix)"), tr("禁用 DSRE")); });
    connect(reverbCheck, &QCheckBox::toggled, this, [this](bool on) {
        applyGroupRule(reverbGroup, on, tr("启用混响 (--reverb 潮湿,过滤,淡入淡出,预延时,预延时混合,大小,混合比)"),
                       tr("禁用混响"));
    });
    connect(eqAddBtn, &QPushButton::clicked, this, [this] { addEqBand(1000, 0, 0.707, 'q'); });
    connect(eqRemoveBtn, &QPushButton::clicked, this, [this] { removeSelectedEqBands(); });
    connect(eqClearBtn, &QPushButton::clicked, this, [this] { clearEqBands(); });
    connect(eqTable, &QTableWidget::itemSelectionChanged, this,
            [this] { eqRemoveBtn->setEnabled(!eqTable->selectedItems().isEmpty()); });
    // Cells written by code raise this signal as well as cells edited by hand, so the curve
    // follows both.
    connect(eqTable, &QTableWidget::itemChanged, this, [this](QTableWidgetItem*) { refreshEqCurve(); });
    connect(clearLogBtn, &QPushButton::clicked, this, [this] { logPane->clear(); });
    // The rates the buttons' tool tips name, found by value: the combo's positions 6 and 5 are
    // DSD-4096 and DSD-2048.
    connect(presetClassicBtn, &QPushButton::clicked, this,
            [this] { applyMasterPreset(osIndexForMultiplier(256), 131072, true, presetClassicBtn->text()); });
    connect(presetPopBtn, &QPushButton::clicked, this,
            [this] { applyMasterPreset(osIndexForMultiplier(128), 65536, false, presetPopBtn->text()); });
    // Passes the same rate, taps and flag as the pop button; only the label handed on differs.
    connect(presetJazzBtn, &QPushButton::clicked, this,
            [this] { applyMasterPreset(osIndexForMultiplier(128), 65536, false, presetJazzBtn->text()); });
    connect(presetManagerBtn, &QPushButton::clicked, this, [this] { showPresetManager(); });
    connect(previewBtn, &QPushButton::clicked, this, [this] { previewCurrent(); });
    // The recorder's start, stop and monitor controls, the direct-DSD rule and the live lines.
    wireRecording();
    connect(playBtn, &QPushButton::clicked, this, [this] { startPlayback(); });
    connect(stopPlayBtn, &QPushButton::clicked, this, [this] { stopPlayback(); });
    connect(monTestBtn, &QPushButton::clicked, this, [this] { runDeviceTest(); });
    // A click while a listing is in flight is dropped by the probe itself.
    connect(devRefreshBtn, &QPushButton::clicked, this, [this] { probeRecordingSupport(); });
    connect(recMonitorCheck, &QCheckBox::toggled, this, [this](bool on) { recMonDevCombo->setEnabled(on); });
    connect(recBackingBrowseBtn, &QPushButton::clicked, this, [this] { chooseBackingTrack(); });
    connect(startBtn, &QPushButton::clicked, this, [this] { startConversion(); });
    connect(stopBtn, &QPushButton::clicked, this, [this] { stopConversion(); });
}

// Enabled states for a running and an idle window. startConversion calls it with true just after
// setting converting; the flag itself is not touched here, so the two have to be changed together.
void MainWindow::setRunning(bool running)
{
    startBtn->setEnabled(!running);
    stopBtn->setEnabled(running);
    addFilesBtn->setEnabled(!running);
    addDirBtn->setEnabled(!running);
    clearBtn->setEnabled(!running);
    previewBtn->setEnabled(!running);
    // An idle window is not enough for this button: with nothing selected in the list it stays
    // disabled after a run as well.
    removeBtn->setEnabled(!running && !fileList->selectedItems().isEmpty());
    if (trackPresetBtn)
        trackPresetBtn->setEnabled(!running);
}

void MainWindow::enableOptionPanels()
{
    // Only ever enables, also what the reverse-mode rule disabled.
    for (QWidget* w : {static_cast<QWidget*>(artistEdit), static_cast<QWidget*>(titleEdit),
                       static_cast<QWidget*>(artistLabel), static_cast<QWidget*>(titleLabel)})
        if (w)
            w->setEnabled(true);
    // albumEdit stands for the whole second group of tag controls: when it is null, none of them
    // is touched.
    if (!albumEdit)
        return;
    // The casts give the list one element type, which a loop over a braced list needs; the
    // widgets' own classes differ. Null entries are skipped.
    for (QWidget* w :
         {static_cast<QWidget*>(albumEdit), static_cast<QWidget*>(genreEdit), static_cast<QWidget*>(yearEdit),
          static_cast<QWidget*>(commentEdit), static_cast<QWidget*>(trackNumSpin),
          static_cast<QWidget*>(metaFromInputCheck), static_cast<QWidget*>(albumLabel),
          static_cast<QWidget*>(genreLabel), static_cast<QWidget*>(yearLabel), static_cast<QWidget*>(commentLabel)})
        if (w)
            w->setEnabled(true);
}

void MainWindow::updateFileCount() { countLabel->setText(tr("%1 个文件").arg(inputFiles.size())); }

// Changes only whether the three boxes can be clicked. Their ticks survive, so turning the PDF
// report off and on again brings back the earlier choice.
void MainWindow::applyPdfReportRule()
{
    const bool on = pdfCheck && pdfCheck->isChecked();
    for (QCheckBox* check : {peakCheck, rmsCheck, noDynRangeCheck})
        if (check)
            check->setEnabled(on);
}

// Index 0 opens the window group, 1 the Remez group, and another index closes both. The taps value
// is parked while Remez is chosen: 16384 goes to savedTaps and the box to 0, then leaving Remez
// puts 16384 back.
void MainWindow::applyFilterDesignRule(int index)
{
    windowGroup->setEnabled(index == 0);
    remezGroup->setEnabled(index == 1);
    if (index == 1) {
        // The Remez design picks its own length.
        if (tapsSpin->value() != 0) {
            // Only a value other than 0 is saved, so a repeated call with index 1 cannot overwrite
            // the parked value with 0.
            savedTaps = tapsSpin->value();
            tapsSpin->setValue(0);
        }
    } else if (tapsSpin->value() == 0) {
        // With nothing parked, 8192 is used. A value typed while Remez was chosen is not 0, so it
        // is kept and savedTaps is ignored.
        tapsSpin->setValue(savedTaps < 1 ? 8192 : savedTaps);
    }
}

// Forcing the channels locks the three controls that would also decide them. Their values stay as
// they were and count again once the switch is off.
void MainWindow::applyForceChannelsRule()
{
    const bool free = !forceChCheck->isChecked();
    resetChSpin->setEnabled(free);
    quadCheck->setEnabled(free);
    unsrsCheck->setEnabled(free);
}

// Brings the output in line with DST, which startConversion accepts only with .dff. Folder mode
// changes the format box, file mode the output text. Switching DST off does not bring the earlier
// format back.
void MainWindow::onDstToggled(bool on)
{
    dstCompSpin->setEnabled(on);
    if (on) {
        if (!outDirEdit->text().trimmed().isEmpty()) {
            if (fmtCombo->currentText() != QLatin1String("dff")) {
                dialogs().warning(this, tr("DST 压缩"), tr("DST 压缩仅支持 DFF 格式\n输出格式将自动更改为 DFF"));
                fmtCombo->setCurrentText(QStringLiteral("dff"));
            }
        } else {
            const QString out = outEdit->text().trimmed();
            if (out.isEmpty()) {
                // No box here, unlike the branch below, since no name of the user's is being
                // replaced.
                outEdit->setText(QStringLiteral("output.dff"));
            } else if (outputTextExtension(out).compare(QLatin1String(".dff"), Qt::CaseInsensitive) != 0) {
                dialogs().warning(this, tr("DST 压缩"), tr("DST 压缩仅支持 DFF 格式\n输出文件将自动更改为 DFF 格式"));
                // "album.dsf" becomes "album.dff". A name ending in ".DFF" never gets here,
                // because the comparison ignores case.
                outEdit->setText(outputTextWithoutExtension(out) + QStringLiteral(".dff"));
            }
        }
        appendLog(tr("启用 DST 压缩模式"));
    } else {
        appendLog(tr("禁用 DST 压缩模式"));
    }
    enableOptionPanels();
}

// The log line is written even when the group is null, so the log still shows each change of the
// switch.
void MainWindow::applyGroupRule(QWidget* group, bool on, const QString& onLine, const QString& offLine)
{
    if (group)
        group->setEnabled(on);
    appendLog(on ? onLine : offLine);
}

// A folder names every output: the single output file's row has no say then.
void MainWindow::applyOutputFolderRule()
{
    // Text of spaces only counts as no folder, matching the trimmed test in startConversion; the
    // two must agree, or a disabled row would still name the output.
    const bool fileMode = outDirEdit->text().trimmed().isEmpty();
    outEdit->setEnabled(fileMode);
    outBrowseBtn->setEnabled(fileMode);
}

// Sets the states directly instead of calling the rules. For a restored Remez design with 4096
// taps, applyFilterDesignRule would set the box to 0, and onDstToggled could open a warning and
// rewrite the output name.
void MainWindow::applyRestoredEnabledStates()
{
    // The restore ran before the rules were connected: their containers get the enabled state
    // that matches the restored switches, without the rules' log lines or value changes.
    const std::pair<QWidget*, QCheckBox*> groups[] = {{eqPanel, eqCheck},
                                                      {hrtfGroup, hrtfCheck},
                                                      {surroundGroup, surroundCheck},
                                                      {dsreGroup, dsreCheck},
                                                      {reverbGroup, reverbCheck}};
    for (const auto& [group, check] : groups)
        if (group && check)
            group->setEnabled(check->isChecked());
    // Stands before the return for reverse mode, because the choice between file and folder
    // applies in that mode too.
    applyOutputFolderRule();
    // Reverse mode keeps the encoder's settings disabled.
    if (reverseCheck && reverseCheck->isChecked())
        return;
    const int design = algoCombo->currentIndex();
    windowGroup->setEnabled(design == 0);
    remezGroup->setEnabled(design == 1);
    dstCompSpin->setEnabled(dstCheck->isChecked());
}

// Opens the save dialog on the current output text, or on "output.dff" when there is none. The
// filter follows the DXD and reverse switches, but the name picked is not checked here;
// startConversion tests its extension.
void MainWindow::chooseOutputFile()
{
    const QString text = outEdit->text().trimmed();
    QString folder;
    QString name = QStringLiteral("output.dff");
    if (!text.isEmpty()) {
        const QFileInfo info(text);
        // A text without a folder, such as "a.dsf", is resolved against the working directory, so
        // the dialog still gets a full path.
        folder = info.absolutePath();
        name = info.fileName();
    }
    const bool pcm = (dxdCheck && dxdCheck->isChecked()) || (reverseCheck && reverseCheck->isChecked());
    QString filter;
    QString selected;
    if (pcm) {
        filter = tr("PCM 音频 (*.wav *.w64 *.flac);;所有文件 (*)");
    } else {
        filter = tr("DSDIFF (*.dff);;DSD Stream (*.dsf);;所有文件 (*)");
        // Preselects the DSD Stream entry when ".dsf" occurs anywhere in the text, in either case,
        // and DSDIFF otherwise, also for an empty text. In PCM mode nothing is preselected.
        selected = text.contains(QLatin1String(".dsf"), Qt::CaseInsensitive) ? QStringLiteral("DSD Stream (*.dsf)")
                                                                             : QStringLiteral("DSDIFF (*.dff)");
    }
    const QString chosen = dialogs().saveFileName(
        this, tr("选择输出文件"), folder.isEmpty() ? name : folder + QLatin1Char('/') + name, filter, selected);
    if (chosen.isEmpty())
        return;
    outEdit->setText(chosen);
    appendLog(tr("设置输出文件: %1").arg(QDir::toNativeSeparators(chosen)));
    // setText stays silent when the same name is chosen again, so the panels are enabled
    // explicitly as well.
    enableOptionPanels();
}

// Cancelling returns an empty string and keeps the old folder; the only way back to file mode is
// to empty the row itself.
void MainWindow::chooseOutputFolder()
{
    const QString chosen = dialogs().existingDirectory(this, tr("选择输出目录"), outDirEdit->text().trimmed());
    if (!chosen.isEmpty())
        outDirEdit->setText(chosen);
}

// Only stores the path as text; cancelling leaves the earlier track in place.
void MainWindow::chooseBackingTrack()
{
    const QString chosen = dialogs().openFileName(this, tr("选择伴奏文件"), QString(),
                                                  tr("音频文件 (*.wav *.flac *.aiff *.aif *.tta *.wv);;所有文件 (*)"));
    if (!chosen.isEmpty())
        recBackingEdit->setText(chosen);
}
