// The recording page's sessions: a recorder into a DSF file (optionally monitoring), a
// monitor-only session, and the live effect and mix lines sent to whichever runs.
#include "capture/capture_control.h"
#include "capture/recorder_args.h"
#include "engine/engine_output.h"
#include "engine/engine_session.h"
#include "engine/program_lookup.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>

#include <algorithm>
#include <iterator>

namespace {

// The timeout message in onRecorderStopTimeout spells out these 12 seconds, so the two must be
// changed together.
constexpr int kStopWatchdogMs = 12000;
// The engine's codes for a recording that was stopped on request.
constexpr int kStoppedCodes[] = {-61, 195};

}  // namespace

// Adds the effect options to the caller's list and sends the builder's notes to the log. The
// device test uses it too, so a test tone goes through the same effect settings as a recording.
void CaptureControl::appendRecordFxArgs(QList<QString>& args)
{
    QStringList notes;
    appendRecordFxArgsOf(view.recordFxSettings(), args, &notes);
    for (const QString& note : notes)
        view.appendLog(note);
}

QString CaptureControl::reverbParamText() const { return reverbParamTextOf(view.recordFxSettings().reverbValues); }

// Both callers treat an empty result as "no engine found"; in-process the application's own path
// is used instead of a lookup.
QString CaptureControl::recorderProgram() const
{
    return useInProcEngine() ? QCoreApplication::applicationFilePath() : findEngineProgram();
}

// The checks come first and leave all recording state unchanged when they refuse. After them the
// command is built, the flags are raised, the old session is replaced and the new one started.
void CaptureControl::startRecording()
{
    if (probeDone && !recordingSupported) {
        view.appendLog(tr("本构建的引擎没有录音后端 (见录音页的状态行): 不能开始录音"), true);
        return;
    }
    // The flag is already false when a recorder has finished its file and only monitors. A new
    // recording may start then, and it replaces that session.
    if (recording) {
        view.appendLog(tr("录音正在进行中"));
        return;
    }
    const QString path = view.outputFile().trimmed();
    if (path.isEmpty()) {
        view.warn(tr("录音"), tr("请先在上方「输出文件」设置录音保存路径"));
        return;
    }
    // Only the ending is tested, in either case: "take.DSF" passes, "take.wav" does not.
    if (!path.endsWith(QLatin1String(".dsf"), Qt::CaseInsensitive)) {
        view.warn(tr("录音"), tr("录音输出文件必须是 .dsf 格式"));
        return;
    }
    const bool inProcess = useInProcEngine();
    const QString program = recorderProgram();
    if (program.isEmpty()) {
        view.appendLog(tr("错误: 未找到 QarnEngine (录音需要引擎录音支持)"), true);
        return;
    }

    const QString engineLog = view.engineLogFile();
    // A copy of the page's values; the log file and the trimmed, checked path then replace
    // whatever it held for them.
    RecorderSettings settings = view.recorderSettings();
    settings.engineLogFile = engineLog;
    settings.output = path;
    // The engine reads this at its start, in-process or as a child.
    const QString sessionFolder = view.sessionTempPath();
    // qputenv changes this process's own environment, which a child inherits, so it must come
    // before the session starts. Without a session folder the variable keeps its former value.
    if (!sessionFolder.isEmpty())
        qputenv("QARN_ENGINE_TRACE", (sessionFolder + QStringLiteral("/engine-trace.txt")).toLocal8Bit());
    const RecorderCommand command = buildRecorderArgs(settings);
    for (const QString& note : command.notes)
        view.appendLog(note);

    // For the log only; the session gets the unquoted list.
    const QString shown = quotedArgs(command.args);
    if (inProcess)
        view.appendLog(tr("[DLL 进程内] 录音参数: %1").arg(QDir::toNativeSeparators(shown)));
    else
        view.appendLog(tr("录音命令: %1 %2").arg(program, shown));
    view.appendLog(tr("开始录音 → %1").arg(QDir::toNativeSeparators(path)));
    view.appendLog(tr("提示: 停止时发送 'q' 让引擎优雅收尾 (先停止处理 PCM 再写 DSF)"));

    // The state is complete before the session exists, so the first drained line already meets the
    // flags of this recording. A failed start takes it back below.
    recording = true;
    recordStopRequested = false;
    monitorContinues = false;
    recordingFinalized = false;
    ++recorderGeneration;
    recorderLineCarry.clear();
    view.setRecordStartEnabled(false);
    view.setRecordStopEnabled(true);
    view.setRecordStopText(tr("停止录音"));
    view.setProgress(tr("录音中…"), false);

    // The events of the session being replaced are not this recording's.
    recorderSession.reset();
    // The box is emptied only after the old session is gone. In the other order, an end posted in
    // between would be drained later and close the new recording.
    recorderEvents.takeAll();
    recorderSession = makeSession(SessionKind::Engine);
    recordingPath = path;
    // Called by the session, so it only posts into the box; pollSessions brings the text to the
    // log through drainRecorderEvents.
    recorderSession->onLine = [this](const QString& line, bool isStderr) {
        recorderEvents.postText(line.toUtf8(), isStderr);
    };
    recorderSession->onFinished = [this](int exitCode, bool crashed) { recorderEvents.postEnd(exitCode, crashed); };
    view.appendLog(tr("录音会话: %1").arg(recorderSession->isInProcess() ? tr("进程内(直接调库)") : tr("子进程")));

    // The box is emptied here as well, so that nothing the failed session posted is reported later
    // as a second result.
    if (recorderSession->start(program, command.args) < 0) {
        view.appendLog(tr("错误: 无法启动引擎 (录音) — %1").arg(recorderSession->errorText()), true);
        recorderSession.reset();
        recorderEvents.takeAll();
        recording = false;
        recordStopRequested = false;
        view.setRecordStartEnabled(true);
        view.setRecordStopEnabled(false);
        view.setProgress(QStringLiteral("%p%"), false);
    }
}

// With monitoring on, stopping takes two presses. The first finishes the file and sets
// monitorContinues; the button stays disabled until the engine reports the finished file. The
// second press takes the first branch and ends the monitoring. Without monitoring, one press ends
// the session.
void CaptureControl::stopRecording()
{
    if (monitorContinues) {
        recordStopRequested = true;
        monitorContinues = false;
        if (recorderSession && recorderSession->isRunning()) {
            recorderSession->writeLine(recorderSession->isInProcess() ? QStringLiteral("stop") : QStringLiteral("q"));
            view.appendLog(tr("停止监听…"));
        }
        return;
    }
    if (!recording) {
        view.appendLog(tr("当前没有录音任务"));
        return;
    }
    // A further press while the engine is finishing sends no second stop and arms no second
    // watchdog.
    if (recordStopRequested)
        return;
    recordStopRequested = true;
    recordingFinalized = false;
    // The session's end may still be waiting in the box; the next drain then resets the flags and
    // buttons.
    if (!recorderSession || !recorderSession->isRunning()) {
        view.appendLog(tr("录音引擎已不在运行"));
        return;
    }
    if (recorderSession->isInProcess()) {
        view.appendLog(tr("请求停止录音 (进程内控制通道) — 等引擎写完 DSF 头…"));
        recorderSession->writeLine(QStringLiteral("stop-record"));
    } else {
        view.appendLog(tr("发送 'q' 至引擎 — 等待优雅收尾 (写 DSF 后自动退出)…"));
        recorderSession->writeLine(QStringLiteral("q"));
    }
    // The session is meant to outlive the file, so recordStopRequested is taken back and
    // monitorContinues tells onRecorderOutput to switch the page to monitoring once the file is
    // finished.
    if (view.recorderSettings().monitor) {
        recordStopRequested = false;
        monitorContinues = true;
        view.setRecordStopEnabled(false);
        view.appendLog(tr("正在收尾(写 DSF 头)… 完成后监听继续"));
    }
    // The raw pointer is only compared in the timeout handler, never followed, so it does no harm
    // if the session is gone by then.
    EngineSession* armed = recorderSession.get();
    const int generation = recorderGeneration;
    QTimer::singleShot(kStopWatchdogMs, this, [this, armed, generation] { onRecorderStopTimeout(armed, generation); });
}

// Ends a recorder that did not finish its file in time, provided that the recording for which the
// timer was armed is still the current one.
void CaptureControl::onRecorderStopTimeout(EngineSession* armedSession, int generation)
{
    // A later session may sit at the same address: the generation tells them apart.
    if (generation != recorderGeneration || recorderSession.get() != armedSession || !armedSession)
        return;
    // A finished file means the stop has worked. The session may rightly go on monitoring past the
    // 12 seconds and must not be killed.
    if (recordingFinalized || !recorderSession->isRunning())
        return;
    // A session that cannot be killed only gets a log line, and the timer is not armed again.
    if (recorderSession->canKill()) {
        view.appendLog(tr("引擎未在 12s 内退出, 强制终止"), true);
        recorderSession->kill();
    } else {
        view.appendLog(tr("这一场录音还没收完尾(进程内无法强杀) — 等 DSF 头写完就会自己结束"), true);
    }
}

// Splits the recorder's bytes into lines, logs them and watches both output streams for the line
// that reports a finished file.
void CaptureControl::onRecorderOutput(const QByteArray& bytes, bool isStderr)
{
    for (const QString& raw : appendEngineLines(recorderLineCarry, bytes)) {
        const QString line = stripCarriageReturns(raw);
        // A match may come without a path; the notice below then falls back to recordingPath, set
        // when the recording started.
        if (const auto path = recordingFinalizedPath(line)) {
            recordingFinalized = true;
            // Without monitoring only recordingFinalized is set here; the buttons and the final
            // message wait for the session's end in drainRecorderEvents.
            if (monitorContinues) {
                // The file is finished; the same session goes on monitoring.
                recording = false;
                recordStopRequested = true;
                view.setRecordStartEnabled(true);
                view.setRecordStopText(tr("停止监听"));
                view.setRecordStopEnabled(true);
                view.appendLog(tr("录音已停止: %1 (可直接播放) — 监听继续, 再按「停止监听」才关")
                                   .arg(path->isEmpty() ? recordingPath : *path));
            }
        }
        if (!line.isEmpty())
            view.appendLog(line, isStderr);
    }
}

// Handles the waiting output first and the end after it, so that a finished-file line in the same
// batch is still seen while the recording flags stand.
void CaptureControl::drainRecorderEvents()
{
    auto taken = recorderEvents.takeAll();
    for (const auto& event : taken.events)
        onRecorderOutput(event.text, event.isStderr);
    if (!taken.finished)
        return;
    recorderSession.reset();
    const int code = taken.exitCode;
    // An exit status keeps only the low eight bits, so -61 can arrive as 256 - 61 = 195; both
    // forms count as a requested stop.
    const bool stopped = std::find(std::begin(kStoppedCodes), std::end(kStoppedCodes), code) != std::end(kStoppedCodes);
    // Tested before the code, so a crashed recorder is never reported as a saved file, whatever
    // code came with it.
    if (taken.crashed) {
        view.appendLog(tr("录音进程异常退出 (崩溃/被终止)"), true);
        view.setProgress(QStringLiteral("%p%"), false);
    } else if (code == 0 || stopped) {
        view.appendLog(code == 0 ? tr("录音保存: %1").arg(recordingPath)
                                 : tr("录音已停止: %1 (按停止时写入的内容, 可直接播放)").arg(recordingPath));
        view.setProgress(QStringLiteral("%p%"), true);
    } else {
        view.appendLog(tr("录音失败, 退出码: %1").arg(code), true);
        view.setProgress(QStringLiteral("%p%"), false);
    }
    // Every kind of end returns to the idle state here. recordingFinalized and recordingPath keep
    // their values until the next start.
    recording = false;
    recordStopRequested = false;
    monitorContinues = false;
    view.setRecordStartEnabled(true);
    view.setRecordStopEnabled(false);
    view.setRecordStopText(tr("停止录音"));
}

// Starts or ends the session that monitors without recording. The off branch also has to work with
// no session, because unchecking the box after the session has finished leads here.
void CaptureControl::toggleMonitoring(bool on)
{
    if (!on) {
        // Raised first: lines and ends that the old session has already queued carry the former
        // number and are dropped when they arrive.
        ++monitorGeneration;
        if (monitorSession && monitorSession->isRunning())
            monitorSession->writeLine(QStringLiteral("stop"));
        monitorSession.reset();
        view.setMonitorText(tr("监听"));
        view.appendLog(tr("监听已停止"));
        return;
    }
    // The control is already checked when this runs, so each refusal or failure must uncheck it
    // again.
    auto uncheck = [this] { view.setMonitorChecked(false); };
    if (recording) {
        view.appendLog(tr("录音中已经在监听 — 先停止录音"), true);
        uncheck();
        return;
    }
    const RecorderSettings settings = view.recorderSettings();
    const QString program = recorderProgram();
    if (program.isEmpty()) {
        view.appendLog(tr("监听不可用: 找不到引擎"), true);
        uncheck();
        return;
    }
    const RecorderCommand command = buildMonitorArgs(settings);
    for (const QString& note : command.notes)
        view.appendLog(note);

    monitorSession.reset();
    // Every switch changes the number. On gives 1, off 2, on again 3; an end still queued from
    // session 1 then cannot uncheck the box of session 3.
    const int generation = ++monitorGeneration;
    monitorSession = makeSession(SessionKind::Engine);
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
    // Stands in for an empty name in the log only; the engine's arguments were built from the
    // settings as they are.
    view.appendLog(tr("开始监听(不录音): 采集 '%1' → 监听 '%2'%3")
                       .arg(settings.device.isEmpty() ? fallback : settings.device,
                            settings.monitorDevice.isEmpty() ? fallback : settings.monitorDevice,
                            settings.backing.isEmpty() ? QString() : tr(" +伴奏")));
    if (monitorSession->start(program, command.args) < 0) {
        view.appendLog(tr("监听起不来: %1").arg(monitorSession->errorText()), true);
        monitorSession.reset();
        uncheck();
        return;
    }
    view.setMonitorText(tr("停止监听"));
}

// Runs on the control's own thread through the queued call. Blank lines are left out of the log.
void CaptureControl::onMonitorLine(int generation, const QString& line, bool isStderr)
{
    if (generation != monitorGeneration)
        return;
    const QString text = line.trimmed();
    if (!text.isEmpty())
        view.appendLog(text, isStderr);
}

// The exit code does not reach this point, so every end of the current session looks the same on
// the page. After a switch-off by hand the generation has moved on and nothing happens here.
void CaptureControl::onMonitorFinished(int generation)
{
    if (generation != monitorGeneration)
        return;
    // Unchecking runs the off branch, which drops the finished session.
    view.setMonitorChecked(false);
    view.setMonitorText(tr("监听"));
}

// The recorder goes first, also while it only monitors after its file is finished. The pointer is
// borrowed and valid only until the session is reset, so callers fetch it anew for each push.
EngineSession* CaptureControl::liveTarget() const
{
    if (recorderSession && recorderSession->isRunning())
        return recorderSession.get();
    if (monitorSession && monitorSession->isRunning())
        return monitorSession.get();
    return nullptr;
}

// Sends the page's current effect values to the running session; with none running it does
// nothing.
void CaptureControl::pushLiveEffects()
{
    EngineSession* target = liveTarget();
    if (!target)
        return;
    const RecordFxSettings fx = view.recordFxSettings();
    // With the effects switched off only the mix line is sent, so changes to the mix still reach
    // the engine.
    if (!fx.enabled) {
        pushLiveMix();
        return;
    }
    const QString line = liveEffectsLine(fx);
    if (target->writeLine(line) < 0)
        view.appendLog(tr("效果参数下发失败: %1").arg(line), true);
    else
        view.appendLog(tr("已下发效果参数(立刻生效): %1").arg(line));
}

// Also called on its own, so it looks up the target itself. Success is not logged, only a failed
// write.
void CaptureControl::pushLiveMix()
{
    EngineSession* target = liveTarget();
    if (!target)
        return;
    const QString line = liveMixLine(view.recordFxSettings());
    if (target->writeLine(line) < 0)
        view.appendLog(tr("效果参数下发失败: %1").arg(line), true);
}
