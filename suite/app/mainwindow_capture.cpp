// The window's side of playback, recording and the device lists: the capture control's view of
// the widgets, the page's own widget rules, and the Part-named methods, which hand over to the
// control.
#include "app/mainwindow.h"
#include "capture/capture_control.h"
#include "capture/device_list.h"
#include "capture/recorder_args.h"
#include "seams/dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

namespace {

// Joins the window's widgets to the capture control. The forwarding methods of MainWindow call the
// control, and the control reaches the widgets through WindowCaptureView, which holds only a
// reference to the window. Widget state travels to the control as plain value structs built by
// recordFxSettings and recorderSettings, where a widget that was not created is read as a default.
// createCaptureControl has to run before the forwarding methods, because they use the control
// pointer without a test. wireRecording closes the circle by turning widget signals into calls of
// those same methods.
double valueOr(const QDoubleSpinBox* box, double fallback) { return box ? box->value() : fallback; }

// Replaces the whole content of a device box. The steps run from list to index to free text,
// because choosing an index in an editable box overwrites its text.
void fillCombo(QComboBox* combo, const DeviceComboFill& fill)
{
    if (!combo)
        return;
    combo->clear();
    combo->addItems(fill.items);
    // An index outside the new list is ignored, so the box keeps its own choice. With three items,
    // 2 is the last index accepted, while -1 and 3 change nothing.
    if (fill.current >= 0 && fill.current < combo->count())
        combo->setCurrentIndex(fill.current);
    // Null and empty differ here: a null text leaves the box as the index set it, while an empty
    // but non-null text clears the edit field.
    if (!fill.editText.isNull())
        combo->setEditText(fill.editText);
}

// Keeps no copies: getters read the widgets at the moment of the call. The window must outlive
// this object, since it is held by reference.
class WindowCaptureView final : public CaptureView {
public:
    explicit WindowCaptureView(MainWindow& window) : w(window) {}

    void appendLog(const QString& text, bool isError) override { w.appendLog(text, isError); }
    void warn(const QString& title, const QString& text) override { dialogs().warning(&w, title, text); }

    QString outputFile() const override { return w.outEdit ? w.outEdit->text() : QString(); }
    QString playerDevice() const override { return w.dacDevEdit ? w.dacDevEdit->text() : QString(); }
    bool playerStreams() const override { return w.dacStreamCheck && w.dacStreamCheck->isChecked(); }
    // The two buttons always get opposite states: running true gives play off and stop on, so
    // playback cannot be started twice from them.
    void setPlaybackButtons(bool running) override
    {
        if (w.playBtn)
            w.playBtn->setEnabled(!running);
        if (w.stopPlayBtn)
            w.stopPlayBtn->setEnabled(running);
    }

    RecordFxSettings recordFxSettings() const override { return w.recordFxSettings(); }
    RecorderSettings recorderSettings() const override { return w.recorderSettings(); }
    void setRecordStartEnabled(bool enabled) override
    {
        if (w.recStartBtn)
            w.recStartBtn->setEnabled(enabled);
    }
    void setRecordStopEnabled(bool enabled) override
    {
        if (w.recStopBtn)
            w.recStopBtn->setEnabled(enabled);
    }
    void setRecordStopText(const QString& text) override
    {
        if (w.recStopBtn)
            w.recStopBtn->setText(text);
    }
    // The bar has no middle position here: it stands at its maximum or at 0, and the format text
    // carries the message. The progress bar is used without a null test, so it must exist before
    // the control reports progress.
    void setProgress(const QString& format, bool full) override
    {
        w.progressBar->setFormat(format);
        w.progressBar->setValue(full ? w.progressBar->maximum() : 0);
    }
    // When this changes the state, the button emits toggled, which wireRecording connects to
    // toggleMonitoring. The control is therefore entered again from inside this call; setting the
    // state the button already has emits nothing.
    void setMonitorChecked(bool checked) override
    {
        if (w.monToggleBtn)
            w.monToggleBtn->setChecked(checked);
    }
    void setMonitorText(const QString& text) override
    {
        if (w.monToggleBtn)
            w.monToggleBtn->setText(text);
    }

    // Gives the text as shown in the box, without the trimming that recorderSettings applies to
    // the same widget.
    QString monitorDeviceText() const override
    {
        return w.recMonDevCombo ? w.recMonDevCombo->currentText() : QString();
    }
    QString recordDeviceText() const override { return w.recDevCombo ? w.recDevCombo->currentText() : QString(); }
    void fillMonitorDevices(const DeviceComboFill& fill) override { fillCombo(w.recMonDevCombo, fill); }
    void fillRecordDevices(const DeviceComboFill& fill) override { fillCombo(w.recDevCombo, fill); }
    // Goes to the widget method, not to MainWindow::showRecordingBackend, which would only hand
    // the call back to the control.
    void showRecordingBackend(bool available, const QString& line) override
    {
        w.showRecordingBackendWidgets(available, line);
    }

    QString engineLogFile() override
    {
        // The log path is filled in on first use and kept afterwards, so it has to be prepared
        // before it is returned. recorderSettings copies the same member without this step.
        w.prepareSessionDirs();
        return w.engineLogFile;
    }
    // Does not create the directory; the result is empty as long as the window has no session
    // directory object.
    QString sessionTempPath() override { return w.sessionTempDir ? w.sessionTempDir->path() : QString(); }

private:
    MainWindow& w;
};

}  // namespace

void MainWindow::createCaptureControl()
{
    // The view must exist first, because the control is constructed with a reference to it.
    captureView = std::make_unique<WindowCaptureView>(*this);
    capture = std::make_unique<CaptureControl>(*captureView);
}

// ---- The Part-named methods: the control does the work.
void MainWindow::startPlayback() { capture->startPlayback(); }
void MainWindow::stopPlayback() { capture->stopPlayback(); }
void MainWindow::sendControlLine(const QString& text) { capture->sendControlLine(text); }
void MainWindow::handlePlayerStopOverdue(int generation) { capture->handlePlayerStopOverdue(generation); }
void MainWindow::forceEndUnresponsivePlayer(int generation) { capture->forceEndUnresponsivePlayer(generation); }
void MainWindow::drainPlayerEvents() { capture->drainPlayerEvents(); }
void MainWindow::probeRecordingSupport() { capture->probeRecordingSupport(); }
void MainWindow::parseDeviceList(const QString& reply) { capture->parseDeviceList(reply); }
void MainWindow::refillRecordDevices(bool exclusive) { capture->refillRecordDevices(exclusive); }
void MainWindow::runDeviceTest() { capture->runDeviceTest(); }
void MainWindow::reportDeviceTest(const QString& device, int rc) { capture->reportDeviceTest(device, rc); }
void MainWindow::showRecordingBackend(bool available, const QString& detail)
{
    capture->showRecordingBackend(available, detail);
}
void MainWindow::startRecording() { capture->startRecording(); }
void MainWindow::stopRecording() { capture->stopRecording(); }
void MainWindow::onRecorderStopTimeout(EngineSession* armedSession, int generation)
{
    capture->onRecorderStopTimeout(armedSession, generation);
}
void MainWindow::onRecorderOutput(const QByteArray& bytes, bool isStderr)
{
    capture->onRecorderOutput(bytes, isStderr);
}
void MainWindow::drainRecorderEvents() { capture->drainRecorderEvents(); }
void MainWindow::toggleMonitoring(bool on) { capture->toggleMonitoring(on); }
void MainWindow::onMonitorLine(int generation, const QString& line, bool isStderr)
{
    capture->onMonitorLine(generation, line, isStderr);
}
void MainWindow::onMonitorFinished(int generation) { capture->onMonitorFinished(generation); }
void MainWindow::appendRecordFxArgs(QList<QString>& args) { capture->appendRecordFxArgs(args); }
QString MainWindow::reverbParamText() const { return capture->reverbParamText(); }
void MainWindow::pushLiveEffects() { capture->pushLiveEffects(); }
void MainWindow::pushLiveMix() { capture->pushLiveMix(); }
QString MainWindow::recorderProgram() const { return capture->recorderProgram(); }
EngineSession* MainWindow::liveTarget() const { return capture->liveTarget(); }

// ---- The recording page's widgets, read into values and switched by the page's rules.
RecordFxSettings MainWindow::recordFxSettings() const
{
    // Starts from the struct's own defaults, which stay in force for the fields that are not
    // assigned below.
    RecordFxSettings fx;
    fx.enabled = recFxCheck && recFxCheck->isChecked();
    fx.denoise = recDenoiseCombo ? recDenoiseCombo->currentIndex() : 0;
    // A combo box without a selection reports index -1, which is turned into 0, the same value as
    // for a missing box.
    if (fx.denoise < 0)
        fx.denoise = 0;
    fx.eq = recEqCheck && recEqCheck->isChecked();
    // The band text is built only while the equaliser is ticked; otherwise the field keeps its
    // default.
    if (fx.eq)
        fx.eqBands = eqBandString();
    // Records whether the width box exists, so that a real setting of 1.0 can be told from the
    // fallback of 1.0 on the next line.
    fx.hasWidth = recWidthSpin != nullptr;
    fx.width = valueOr(recWidthSpin, 1.0);
    fx.reverb = recReverbCheck && recReverbCheck->isChecked();
    // The order of this array is the index order of reverbValues: wet is 0, filter is 1, and mix
    // is 6. Swapping two entries would silently swap two reverb parameters. A missing box keeps
    // the default already in its slot.
    const QDoubleSpinBox* boxes[7] = {recRvWetSpin,    recRvFilterSpin, recRvFadeSpin, recRvPreSpin,
                                      recRvPremixSpin, recRvSizeSpin,   recRvMixSpin};
    for (int i = 0; i < 7; ++i)
        fx.reverbValues[i] = valueOr(boxes[i], fx.reverbValues[i]);
    fx.micGain = valueOr(recGainSpin, 0);
    fx.backingGain = valueOr(recBackingGain, 0);
    fx.monitorVolume = valueOr(monVolSpin, 0);
    return fx;
}

// Takes one snapshot of the page for the control. It only reads widgets, so later edits on the
// page do not reach a struct already returned.
RecorderSettings MainWindow::recorderSettings() const
{
    RecorderSettings s;
    s.engineLogFile = engineLogFile;
    s.dsdDirect = recDsdCheck && recDsdCheck->isChecked();
    // Without these combo boxes the struct's own defaults remain, unlike most fields here, which
    // are given an explicit fallback.
    if (recDsdModeCombo)
        s.dsdMode = recDsdModeCombo->currentText();
    if (recDsdRateCombo)
        s.dsdRate = recDsdRateCombo->currentData().toInt();
    // The record device text passes through stripDeviceMarker, while the monitor device further
    // down is only trimmed.
    s.device = recDevCombo ? stripDeviceMarker(recDevCombo->currentText()) : QString();
    s.channels = recChSpin ? recChSpin->value() : 0;
    s.gainDb = valueOr(recGainSpin, 0);
    s.durationSec = recDurSpin ? recDurSpin->value() : 0;
    s.monitor = recMonitorCheck && recMonitorCheck->isChecked();
    // False in just one case: the first variable is set and the second is not. With neither set,
    // or with both, the result is true. Only presence counts, so a variable set to an empty value
    // is still set.
    s.keepMonitor =
        !(qEnvironmentVariableIsSet("QARN_AI_RECTEST") && !qEnvironmentVariableIsSet("QARN_AI_RECTEST_MON"));
    s.exclusive = recExclCheck && recExclCheck->isChecked();
    s.headroomDb = valueOr(recHeadSpin, 0);
    // The fallback is 512 frames, where the other missing number boxes here give 0.
    s.bufferFrames = recBufSpin ? recBufSpin->value() : 512;
    s.pdfReport = recPdfCheck && recPdfCheck->isChecked();
    s.sampleRate = recRateSpin ? recRateSpin->value() : 0;
    s.monitorDevice = recMonDevCombo ? recMonDevCombo->currentText().trimmed() : QString();
    if (monBackendCombo)
        s.monitorBackend = monBackendCombo->currentData().toString();
    s.asioDriver = monAsioDriver ? monAsioDriver->text().trimmed() : QString();
    s.monitorVolume = valueOr(monVolSpin, 0);
    s.monitorLatencyMs = monLatSpin ? monLatSpin->value() : 0;
    // Read in the same call as the fields around it, so fx.micGain equals gainDb and
    // fx.backingGain equals backingGain.
    s.fx = recordFxSettings();
    s.backing = recBackingEdit ? recBackingEdit->text().trimmed() : QString();
    s.backingGain = valueOr(recBackingGain, 0);
    s.backingIntoRecord = recBackingIntoRec && recBackingIntoRec->isChecked();
    s.output = outEdit ? outEdit->text().trimmed() : QString();
    return s;
}

// Applies the availability of the backend in two passes: a common switch for the plain inputs,
// then the exceptions, which must come later because they override what the loop has just set.
void MainWindow::showRecordingBackendWidgets(bool available, const QString& line)
{
    if (recBackendLabel)
        recBackendLabel->setText(line);
    // The casts give the list a single element type, as the pointers belong to different widget
    // classes. Widgets that were not created are skipped.
    for (QWidget* w :
         {static_cast<QWidget*>(recStartBtn), static_cast<QWidget*>(recDevCombo), static_cast<QWidget*>(recGainSpin),
          static_cast<QWidget*>(recChSpin), static_cast<QWidget*>(recRateSpin), static_cast<QWidget*>(recDurSpin),
          static_cast<QWidget*>(recHeadSpin), static_cast<QWidget*>(recBufSpin), static_cast<QWidget*>(recExclCheck),
          static_cast<QWidget*>(recMonitorCheck), static_cast<QWidget*>(recDsdRateCombo),
          static_cast<QWidget*>(recPdfCheck)})
        if (w)
            w->setEnabled(available);
    // Read from the check box itself, so a repeated probe keeps the direct DSD state instead of
    // reopening the sample-rate box.
    const bool direct = recDsdCheck && recDsdCheck->isChecked();
    // Direct DSD takes its rate from the DSD rate.
    if (available && direct && recRateSpin)
        recRateSpin->setEnabled(false);
    // Handled in the off direction only: an available backend leaves the monitor device box as it
    // stands.
    if (!available && recMonDevCombo)
        recMonDevCombo->setEnabled(false);
    if (recDsdCheck)
        recDsdCheck->setEnabled(available);
    // Needs both conditions: with a backend but direct DSD unticked, the mode box stays off.
    if (recDsdModeCombo)
        recDsdModeCombo->setEnabled(available && direct);
    // Availability alone does not mean that a recording is running, so this method never enables
    // the stop button.
    if (!available && recStopBtn)
        recStopBtn->setEnabled(false);
}

// Greys the effect and backing widgets out but keeps their ticks and values. recordFxSettings
// still reports them while direct DSD is on, and they are back unchanged when it is switched off.
void MainWindow::applyDsdDirectRule(bool on)
{
    QWidget* effectWidgets[] = {recFxCheck,     recDenoiseCombo,     recEqCheck,      recWidthSpin,
                                recReverbCheck, recRvWetSpin,        recRvFilterSpin, recRvFadeSpin,
                                recRvPreSpin,   recRvPremixSpin,     recRvSizeSpin,   recRvMixSpin,
                                recBackingEdit, recBackingBrowseBtn, recBackingGain,  recBackingIntoRec};
    for (QWidget* w : effectWidgets)
        if (w)
            w->setEnabled(!on);
    if (!on)
        return;
    const QString tip = tr("DSD 直录的源是 1-bit 流, 没有 PCM 样本可处理 ⇒ 效果与伴奏都无处施加");
    QWidget* tipped[] = {recFxCheck, recDenoiseCombo, recEqCheck, recWidthSpin, recReverbCheck, recBackingEdit};
    for (QWidget* w : tipped)
        if (w)
            w->setToolTip(tip);
}

// Needs the page's widgets to exist and should run once, since a second run would connect each
// signal again and double the calls.
void MainWindow::wireRecording()
{
    connect(recStartBtn, &QPushButton::clicked, this, [this] { startRecording(); });
    connect(recStopBtn, &QPushButton::clicked, this, [this] { stopRecording(); });
    // Uses toggled and not clicked, so a change made by code through setMonitorChecked arrives
    // here as well as a click by the user.
    connect(monToggleBtn, &QPushButton::toggled, this, [this](bool on) { toggleMonitoring(on); });
    // After the page's own rule on the same signal (the sample-rate box).
    connect(recDsdCheck, &QCheckBox::toggled, this, [this](bool on) { applyDsdDirectRule(on); });
    // The lambda takes no arguments, which lets one handler serve index, number and check signals
    // alike; the new value is not passed on by it.
    auto live = [this] { pushLiveEffects(); };
    connect(recDenoiseCombo, &QComboBox::currentIndexChanged, this, live);
    connect(recWidthSpin, &QDoubleSpinBox::valueChanged, this, live);
    for (QDoubleSpinBox* box :
         {recRvWetSpin, recRvFilterSpin, recRvFadeSpin, recRvPreSpin, recRvPremixSpin, recRvSizeSpin, recRvMixSpin})
        connect(box, &QDoubleSpinBox::valueChanged, this, live);
    connect(recReverbCheck, &QCheckBox::toggled, this, live);
    connect(recEqCheck, &QCheckBox::toggled, this, live);
    // Gains and monitor volume take the mix path, apart from the effect parameters above.
    auto mix = [this] { pushLiveMix(); };
    for (QDoubleSpinBox* box : {recGainSpin, recBackingGain, monVolSpin})
        connect(box, &QDoubleSpinBox::valueChanged, this, mix);
}
