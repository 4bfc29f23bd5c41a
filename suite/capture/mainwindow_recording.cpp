// The recording page: a recorder session into a DSF file (optionally monitoring), a monitor-only
// session, the direct-DSD rule, and the live effect and mix lines sent to whichever runs.
#include "app/mainwindow.h"
#include "capture/device_list.h"
#include "capture/recorder_args.h"
#include "engine/engine_session.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include "seams/dialogs.h"

namespace {

// The timeout message in onRecorderStopTimeout spells out 12s, so both must change together.
constexpr int kStopWatchdogMs = 12000;
// The engine's codes for a recording that was stopped on request.
constexpr int kStoppedCodes[] = {-61, 195};

// Lets the snapshots below work when a widget was not created.
double valueOr(const QDoubleSpinBox* box, double fallback) { return box ? box->value() : fallback; }

}  // namespace

// Takes a snapshot of the effect widgets, used both for the start arguments and for the live
// lines, so the two always read the same controls.
RecordFxSettings MainWindow::recordFxSettings() const
{
    RecordFxSettings fx;
    fx.enabled = recFxCheck && recFxCheck->isChecked();
    // currentIndex() is -1 when nothing is selected; that becomes 0, the same value as for a
    // missing combo.
    fx.denoise = recDenoiseCombo ? recDenoiseCombo->currentIndex() : 0;
    if (fx.denoise < 0)
        fx.denoise = 0;
    fx.eq = recEqCheck && recEqCheck->isChecked();
    if (fx.eq)
        fx.eqBands = eqBandString();
    // Tells a real width of 1.0 from the fallback 1.0 used when the box does not exist.
    fx.hasWidth = recWidthSpin != nullptr;
    fx.width = valueOr(recWidthSpin, 1.0);
    fx.reverb = recReverbCheck && recReverbCheck->isChecked();
    // The position in this array is the index in reverbValues, so the order must match the order
    // in which those values are read. A missing box keeps the default already in the struct.
    const QDoubleSpinBox* boxes[7] = {recRvWetSpin,    recRvFilterSpin, recRvFadeSpin, recRvPreSpin,
                                      recRvPremixSpin, recRvSizeSpin,   recRvMixSpin};
    for (int i = 0; i < 7; ++i)
        fx.reverbValues[i] = valueOr(boxes[i], fx.reverbValues[i]);
    fx.micGain = valueOr(recGainSpin, 0);
    fx.backingGain = valueOr(recBackingGain, 0);
    fx.monitorVolume = valueOr(monVolSpin, 0);
    return fx;
}

// Collects the whole page into plain values for buildRecorderArgs and buildMonitorArgs. Missing
// widgets give empty, zero or false, except for the buffer size, which falls back to 512.
RecorderSettings MainWindow::recorderSettings() const
{
    RecorderSettings s;
    s.engineLogFile = engineLogFile;
    s.dsdDirect = recDsdCheck && recDsdCheck->isChecked();
    if (recDsdModeCombo)
        s.dsdMode = recDsdModeCombo->currentText();
    if (recDsdRateCombo)
        s.dsdRate = recDsdRateCombo->currentData().toInt();
    // The combo shows names with a display suffix, which is not part of the device name the engine
    // is given.
    s.device = recDevCombo ? stripDeviceMarker(recDevCombo->currentText()) : QString();
    s.channels = recChSpin ? recChSpin->value() : 0;
    s.gainDb = valueOr(recGainSpin, 0);
    s.durationSec = recDurSpin ? recDurSpin->value() : 0;
    s.monitor = recMonitorCheck && recMonitorCheck->isChecked();
    // True unless QARN_AI_RECTEST is set and QARN_AI_RECTEST_MON is not: with neither or both set
    // the monitor is kept, with only the first set it is dropped. Only presence counts, not the
    // value.
    s.keepMonitor =
        !(qEnvironmentVariableIsSet("QARN_AI_RECTEST") && !qEnvironmentVariableIsSet("QARN_AI_RECTEST_MON"));
    s.exclusive = recExclCheck && recExclCheck->isChecked();
    s.headroomDb = valueOr(recHeadSpin, 0);
    s.bufferFrames = recBufSpin ? recBufSpin->value() : 512;
    s.pdfReport = recPdfCheck && recPdfCheck->isChecked();
    s.sampleRate = recRateSpin ? recRateSpin->value() : 0;
    s.monitorDevice = recMonDevCombo ? recMonDevCombo->currentText().trimmed() : QString();
    if (monBackendCombo)
        s.monitorBackend = monBackendCombo->currentData().toString();
    s.asioDriver = monAsioDriver ? monAsioDriver->text().trimmed() : QString();
    s.monitorVolume = valueOr(monVolSpin, 0);
    s.monitorLatencyMs = monLatSpin ? monLatSpin->value() : 0;
    s.fx = recordFxSettings();
    s.backing = recBackingEdit ? recBackingEdit->text().trimmed() : QString();
    s.backingGain = valueOr(recBackingGain, 0);
    s.backingIntoRecord = recBackingIntoRec && recBackingIntoRec->isChecked();
    s.output = outEdit ? outEdit->text().trimmed() : QString();
    return s;
}

// Adds the effect options to args and logs the notes produced on the way, so each call writes them
// to the log again.
void MainWindow::appendRecordFxArgs(QList<QString>& args)
{
    QStringList notes;
    appendRecordFxArgsOf(recordFxSettings(), args, &notes);
    for (const QString& note : notes)
        appendLog(note);
}

QString MainWindow::reverbParamText() const { return reverbParamTextOf(recordFxSettings().reverbValues); }

QString MainWindow::recorderProgram() const
{
    return useInProcEngine() ? QCoreApplication::applicationFilePath() : findEngineProgram();
}

// Checks everything that can refuse a recording before any state changes, then builds the command,
// resets the state and starts the session. Output and the end come back later through
// recorderEvents and drainRecorderEvents.
void MainWindow::startRecording()
{
    // Only a finished probe with a negative verdict blocks; before any verdict the attempt is
    // allowed.
    if (probeDone && !recordingSupported) {
        appendLog(tr("本构建的引擎没有录音后端 (见录音页的状态行): 不能开始录音"), true);
        return;
    }
    if (recording) {
        appendLog(tr("录音正在进行中"));
        return;
    }
    const QString path = outEdit->text().trimmed();
    if (path.isEmpty()) {
        dialogs().warning(this, tr("录音"), tr("请先在上方「输出文件」设置录音保存路径"));
        return;
    }
    // Case is ignored, so "take.DSF" passes while "take.wav" is refused.
    if (!path.endsWith(QLatin1String(".dsf"), Qt::CaseInsensitive)) {
        dialogs().warning(this, tr("录音"), tr("录音输出文件必须是 .dsf 格式"));
        return;
    }
    const bool inProcess = useInProcEngine();
    const QString program = recorderProgram();
    if (program.isEmpty()) {
        appendLog(tr("错误: 未找到 QarnEngine (录音需要引擎录音支持)"), true);
        return;
    }

    // Comes before sessionTempDir and engineLogFile are used below.
    prepareSessionDirs();
    RecorderSettings settings = recorderSettings();
    settings.engineLogFile = engineLogFile;
    settings.output = path;
    // The engine reads this at its start, in-process or as a child.
    if (sessionTempDir && !sessionTempDir->path().isEmpty())
        qputenv("QARN_ENGINE_TRACE", (sessionTempDir->path() + QStringLiteral("/engine-trace.txt")).toLocal8Bit());
    const RecorderCommand command = buildRecorderArgs(settings);
    for (const QString& note : command.notes)
        appendLog(note);

    const QString shown = quotedArgs(command.args);
    if (inProcess)
        appendLog(tr("[DLL 进程内] 录音参数: %1").arg(QDir::toNativeSeparators(shown)));
    else
        appendLog(tr("录音命令: %1 %2").arg(program, shown));
    appendLog(tr("开始录音 → %1").arg(QDir::toNativeSeparators(path)));
    appendLog(tr("提示: 停止时发送 'q' 让引擎优雅收尾 (先停止处理 PCM 再写 DSF)"));

    recording = true;
    recordStopRequested = false;
    monitorContinues = false;
    recordingFinalized = false;
    // Makes a stop watchdog still pending from an earlier recording stale.
    ++recorderGeneration;
    recorderLineCarry.clear();
    recStartBtn->setEnabled(false);
    recStopBtn->setEnabled(true);
    recStopBtn->setText(tr("停止录音"));
    progressBar->setFormat(tr("录音中…"));
    progressBar->setValue(0);

    // The events of the session being replaced are not this recording's.
    recorderSession.reset();
    // Drained after the reset, not before, so that nothing the old session posted up to its end is
    // left over. A leftover end event would make drainRecorderEvents close the new recording.
    recorderEvents.takeAll();
    recorderSession = createEngineSession(this);
    recordingPath = path;
    // The callbacks only post into recorderEvents and touch no widgets; they are set before
    // start() so that early output is not missed.
    recorderSession->onLine = [this](const QString& line, bool isStderr) {
        recorderEvents.postText(line.toUtf8(), isStderr);
    };
    recorderSession->onFinished = [this](int exitCode, bool crashed) { recorderEvents.postEnd(exitCode, crashed); };
    appendLog(tr("录音会话: %1").arg(recorderSession->isInProcess() ? tr("进程内(直接调库)") : tr("子进程")));

    // A failed start undoes the state set above: the session and its events go, the flags are
    // cleared and the buttons swap back. The error text is read before the reset.
    if (recorderSession->start(program, command.args) < 0) {
        appendLog(tr("错误: 无法启动引擎 (录音) — %1").arg(recorderSession->errorText()), true);
        recorderSession.reset();
        recorderEvents.takeAll();
        recording = false;
        recordStopRequested = false;
        recStartBtn->setEnabled(true);
        recStopBtn->setEnabled(false);
        progressBar->setFormat(QStringLiteral("%p%"));
        progressBar->setValue(0);
    }
}

// Acts by phase: when only monitoring is left it ends the session, without a recording it just
// logs, and otherwise it asks the engine to finish the file and arms the watchdog. It never waits;
// the state is cleared when drainRecorderEvents sees the end.
void MainWindow::stopRecording()
{
    if (monitorContinues) {
        recordStopRequested = true;
        monitorContinues = false;
        if (recorderSession && recorderSession->isRunning()) {
            // An in-process session takes the word "stop", a child process takes "q".
            recorderSession->writeLine(recorderSession->isInProcess() ? QStringLiteral("stop") : QStringLiteral("q"));
            appendLog(tr("停止监听…"));
        }
        return;
    }
    if (!recording) {
        appendLog(tr("当前没有录音任务"));
        return;
    }
    // A second press while the first request is pending does nothing, so the command is not sent
    // twice and no second watchdog is armed.
    if (recordStopRequested)
        return;
    recordStopRequested = true;
    // Cleared here because a true value makes the watchdog leave the session alone.
    recordingFinalized = false;
    if (!recorderSession || !recorderSession->isRunning()) {
        appendLog(tr("录音引擎已不在运行"));
        return;
    }
    // In-process, "stop-record" is a different command from the "stop" that ends monitoring above.
    if (recorderSession->isInProcess()) {
        appendLog(tr("请求停止录音 (进程内控制通道) — 等引擎写完 DSF 头…"));
        recorderSession->writeLine(QStringLiteral("stop-record"));
    } else {
        appendLog(tr("发送 'q' 至引擎 — 等待优雅收尾 (写 DSF 后自动退出)…"));
        recorderSession->writeLine(QStringLiteral("q"));
    }
    // Swapping the two flags makes the next stopRecording take the first branch and end the
    // monitoring, instead of being ignored as a repeated request.
    if (recMonitorCheck && recMonitorCheck->isChecked()) {
        recordStopRequested = false;
        monitorContinues = true;
        recStopBtn->setEnabled(false);
        appendLog(tr("正在收尾(写 DSF 头)… 完成后监听继续"));
    }
    // The pointer is kept only to be compared with the current session later, and is never
    // dereferenced through this copy.
    EngineSession* armed = recorderSession.get();
    const int generation = recorderGeneration;
    QTimer::singleShot(kStopWatchdogMs, this, [this, armed, generation] { onRecorderStopTimeout(armed, generation); });
}

// Runs once per stop request. It acts only if the same recording's session is still running and
// its file is not finalized; it is not armed again.
void MainWindow::onRecorderStopTimeout(EngineSession* armedSession, int generation)
{
    // A later session may sit at the same address: the generation tells them apart.
    if (generation != recorderGeneration || recorderSession.get() != armedSession || !armedSession)
        return;
    // Once the file is finalized the session may keep running for monitoring, so a long run is
    // then no reason to kill it.
    if (recordingFinalized || !recorderSession->isRunning())
        return;
    // An in-process session that can't be killed is only reported, and goes on until it ends by
    // itself.
    if (recorderSession->canKill()) {
        appendLog(tr("引擎未在 12s 内退出, 强制终止"), true);
        recorderSession->kill();
    } else {
        appendLog(tr("这一场录音还没收完尾(进程内无法强杀) — 等 DSF 头写完就会自己结束"), true);
    }
}

// Handles the queued output first and the end second, so the last lines are processed while the
// session still exists. Without an end event the recording state stays as it is.
void MainWindow::drainRecorderEvents()
{
    auto taken = recorderEvents.takeAll();
    for (const auto& event : taken.events)
        onRecorderOutput(event.text, event.isStderr);
    if (!taken.finished)
        return;
    recorderSession.reset();
    const int code = taken.exitCode;
    // Both signs are listed because -61 seen as an unsigned 8-bit exit status is 256 - 61 = 195.
    const bool stopped = std::find(std::begin(kStoppedCodes), std::end(kStoppedCodes), code) != std::end(kStoppedCodes);
    // Tested before the exit code, so a crash is not reported as a saved file even if its code is
    // 0.
    if (taken.crashed) {
        appendLog(tr("录音进程异常退出 (崩溃/被终止)"), true);
        progressBar->setFormat(QStringLiteral("%p%"));
        progressBar->setValue(0);
    } else if (code == 0 || stopped) {
        appendLog(code == 0 ? tr("录音保存: %1").arg(recordingPath)
                            : tr("录音已停止: %1 (按停止时写入的内容, 可直接播放)").arg(recordingPath));
        progressBar->setValue(progressBar->maximum());
        progressBar->setFormat(QStringLiteral("%p%"));
    } else {
        appendLog(tr("录音失败, 退出码: %1").arg(code), true);
        progressBar->setFormat(QStringLiteral("%p%"));
        progressBar->setValue(0);
    }
    // Every outcome ends here, so success, failure and crash all leave the page ready for a new
    // recording.
    recording = false;
    recordStopRequested = false;
    monitorContinues = false;
    recStartBtn->setEnabled(true);
    recStopBtn->setEnabled(false);
    recStopBtn->setText(tr("停止录音"));
}

// Called through the button's toggled signal, so unchecking the button from code runs the off
// branch as well.
void MainWindow::toggleMonitoring(bool on)
{
    if (!on) {
        // Raised first, so that lines and the end notice already queued by this session no longer
        // match and are dropped. If it started as 4, the count is now 5 and everything tagged 4 is
        // ignored.
        ++monitorGeneration;
        if (monitorSession && monitorSession->isRunning())
            monitorSession->writeLine(QStringLiteral("stop"));
        monitorSession.reset();
        if (monToggleBtn)
            monToggleBtn->setText(tr("监听"));
        appendLog(tr("监听已停止"));
        return;
    }
    // Unchecking a checked button re-enters this method with false before returning, so each
    // refusal also runs the off branch and logs that monitoring stopped.
    auto uncheck = [this] {
        if (monToggleBtn)
            monToggleBtn->setChecked(false);
    };
    if (recording) {
        appendLog(tr("录音中已经在监听 — 先停止录音"), true);
        uncheck();
        return;
    }
    const RecorderSettings settings = recorderSettings();
    const QString program = recorderProgram();
    if (program.isEmpty()) {
        appendLog(tr("监听不可用: 找不到引擎"), true);
        uncheck();
        return;
    }
    const RecorderCommand command = buildMonitorArgs(settings);
    for (const QString& note : command.notes)
        appendLog(note);

    // The old session is destroyed before the new one is created, so at most one monitor session
    // exists.
    monitorSession.reset();
    const int generation = ++monitorGeneration;
    monitorSession = createEngineSession(this);
    // Queued, and dropped once another monitor session (or none) is current.
    monitorSession->onLine = [this, generation](const QString& line, bool isStderr) {
        QMetaObject::invokeMethod(
            this, [this, generation, line, isStderr] { onMonitorLine(generation, line, isStderr); },
            Qt::QueuedConnection);
    };
    monitorSession->onFinished = [this, generation](int, bool) {
        QMetaObject::invokeMethod(
            this, [this, generation] { onMonitorFinished(generation); }, Qt::QueuedConnection);
    };
    const QString fallback = tr("(默认)");
    appendLog(tr("开始监听(不录音): 采集 '%1' → 监听 '%2'%3")
                  .arg(settings.device.isEmpty() ? fallback : settings.device,
                       settings.monitorDevice.isEmpty() ? fallback : settings.monitorDevice,
                       settings.backing.isEmpty() ? QString() : tr(" +伴奏")));
    // The error text is read before the reset; the reset comes before uncheck(), whose off branch
    // then finds no session to stop.
    if (monitorSession->start(program, command.args) < 0) {
        appendLog(tr("监听起不来: %1").arg(monitorSession->errorText()), true);
        monitorSession.reset();
        uncheck();
        return;
    }
    if (monToggleBtn)
        monToggleBtn->setText(tr("停止监听"));
}

void MainWindow::onMonitorLine(int generation, const QString& line, bool isStderr)
{
    // Checked when the queued call runs, not when it was posted, since the session may have been
    // replaced in between.
    if (generation != monitorGeneration)
        return;
    const QString text = line.trimmed();
    if (!text.isEmpty())
        appendLog(text, isStderr);
}

void MainWindow::onMonitorFinished(int generation)
{
    if (generation != monitorGeneration)
        return;
    if (monToggleBtn) {
        // Unchecking runs the off branch, which drops the finished session.
        monToggleBtn->setChecked(false);
        monToggleBtn->setText(tr("监听"));
    }
}

// Greys out the effect and backing controls while direct DSD is on and enables them again when it
// goes off. It reacts to the toggle alone and looks at no other state.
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

// The recorder comes first, so live changes go to it when both sessions run. The caller gets a
// borrowed pointer that is valid only until that session is reset, so it should be fetched for
// each use and not stored.
EngineSession* MainWindow::liveTarget() const
{
    if (recorderSession && recorderSession->isRunning())
        return recorderSession.get();
    if (monitorSession && monitorSession->isRunning())
        return monitorSession.get();
    return nullptr;
}

void MainWindow::pushLiveEffects()
{
    EngineSession* target = liveTarget();
    if (!target)
        return;
    const RecordFxSettings fx = recordFxSettings();
    // With the effects switched off only the mix line goes out, so gain and volume still reach the
    // engine.
    if (!fx.enabled) {
        pushLiveMix();
        return;
    }
    const QString line = liveEffectsLine(fx);
    // A negative result is a failed write. Success is logged here but not in pushLiveMix, which
    // stays silent unless the write fails.
    if (target->writeLine(line) < 0)
        appendLog(tr("效果参数下发失败: %1").arg(line), true);
    else
        appendLog(tr("已下发效果参数(立刻生效): %1").arg(line));
}

void MainWindow::pushLiveMix()
{
    EngineSession* target = liveTarget();
    if (!target)
        return;
    const QString line = liveMixLine(recordFxSettings());
    if (target->writeLine(line) < 0)
        appendLog(tr("效果参数下发失败: %1").arg(line), true);
}

// Must run once per window: a second call would add every connection again, and one click would
// then call startRecording or stopRecording twice.
void MainWindow::wireRecording()
{
    connect(recStartBtn, &QPushButton::clicked, this, [this] { startRecording(); });
    connect(recStopBtn, &QPushButton::clicked, this, [this] { stopRecording(); });
    // toggled also fires when code changes the check state, which uncheck and onMonitorFinished
    // depend on; clicked would not.
    connect(monToggleBtn, &QPushButton::toggled, this, [this](bool on) { toggleMonitoring(on); });
    // After the page's own rule on the same signal (the sample-rate box).
    connect(recDsdCheck, &QCheckBox::toggled, this, [this](bool on) { applyDsdDirectRule(on); });
    // Takes no argument, so the same lambda fits signals that carry an int, a double or a bool.
    // The value is read afresh from the widgets.
    auto live = [this] { pushLiveEffects(); };
    connect(recDenoiseCombo, &QComboBox::currentIndexChanged, this, live);
    connect(recWidthSpin, &QDoubleSpinBox::valueChanged, this, live);
    for (QDoubleSpinBox* box :
         {recRvWetSpin, recRvFilterSpin, recRvFadeSpin, recRvPreSpin, recRvPremixSpin, recRvSizeSpin, recRvMixSpin})
        connect(box, &QDoubleSpinBox::valueChanged, this, live);
    connect(recReverbCheck, &QCheckBox::toggled, this, live);
    connect(recEqCheck, &QCheckBox::toggled, this, live);
    // These three boxes send only the mix line, whether or not the effects are switched on.
    auto mix = [this] { pushLiveMix(); };
    for (QDoubleSpinBox* box : {recGainSpin, recBackingGain, monVolSpin})
        connect(box, &QDoubleSpinBox::valueChanged, this, mix);
}
