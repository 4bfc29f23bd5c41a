#include "queue/batch_runner.h"

#include "engine/engine_args.h"
#include "engine/engine_output.h"
#include "engine/output_naming.h"
#include "queue/preset_format.h"
#include "queue/preset_store.h"
#include "queue/queue_files.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringView>
#include <QTimer>

namespace {

// How long one drain may handle lines before it lets the window breathe.
constexpr qint64 kDrainBudgetMs = 6;

BatchRun::OutputFileState fileState(const QString& path)
{
    const QFileInfo info(path);
    BatchRun::OutputFileState state;
    state.existed = info.exists();
    if (state.existed) {
        state.size = info.size();
        state.modifiedMs = info.lastModified().toMSecsSinceEpoch();
    }
    return state;
}

std::string utf8(const QString& text) { return text.toUtf8().toStdString(); }

QList<QString> engineArguments(const ConversionOptions& job)
{
    QList<QString> args;
    for (const std::string& arg : buildEngineArgs(job))
        args.append(QString::fromUtf8(arg.data(), qsizetype(arg.size())));
    return args;
}

}  // namespace

BatchRunner::BatchRunner(BatchRunnerHost& host, SessionFactory sessions, OptionsSource collectOptions)
    : host(host), sessions(std::move(sessions)), collectOptions(std::move(collectOptions))
{
}

BatchRunner::~BatchRunner() = default;

void BatchRunner::begin(Start start)
{
    currentOptions = collectOptions();
    entries = std::move(start.entries);
    trackPresets = std::move(start.trackPresets);
    enginePath = std::move(start.enginePath);
    batch.begin(entries, start.outputText, start.outputDir);
    active = true;
}

void BatchRunner::requestStop()
{
    batch.stopRequested = true;
    if (!conversionSession || !conversionSession->isRunning())
        return;
    if (conversionSession->canKill()) {
        host.appendLog(tr("终止当前转换进程…"), false);
        conversionSession->kill();
        return;
    }
    host.appendLog(tr("正在通知引擎停止…"), false);
    if (conversionSession->stop(2000) != 0)
        host.appendLog(tr("引擎 2 秒内没有确认停止 —— 仍在收尾(可再点一次, 或关闭程序)。"), true);
}

void BatchRunner::stopForExit()
{
    if (!active)
        return;
    host.appendLog(tr("程序关闭: 停止正在进行的转换"), false);
    batch.stopRequested = true;
    if (conversionSession && !batch.startFailed) {
        if (conversionSession->isRunning()) {
            if (conversionSession->canKill())
                conversionSession->kill();
            else
                conversionSession->stop(2000);
            conversionSession->waitForFinished(3000);
        }
        // An in-process session reports its end from its poll.
        conversionSession->poll();
        // The job's end as its session posted it; one that never came counts as a forced stop.
        auto taken = conversionEvents.takeAll();
        for (const SessionEvent<QString>& event : std::as_const(taken.events))
            batch.conversionBacklog.append(event);
        for (const SessionEvent<QString>& event : std::as_const(batch.conversionBacklog))
            takeText(event.text, event.isStderr);
        batch.conversionBacklog.clear();
        bool ended = batch.conversionEndPending;
        int exitCode = batch.pendingExitCode;
        bool crashed = batch.pendingCrashed;
        if (taken.finished) {
            ended = true;
            exitCode = taken.exitCode;
            crashed = taken.crashed;
        }
        QString path = batch.jobOutputPath;
        if (path.isEmpty())
            path = batch.batchMode ? autoOutputPath(entries.value(batch.nextIndex)) : batch.outputText;
        reportJobEnd(ended ? classifyJobEnd(true, exitCode, crashed) : JobResult::ForcedStop, exitCode, path);
    }
    // Whatever the session's threads still post belongs to nobody.
    ++jobGeneration;
    conversionSession.reset();
    batch.conversionEndPending = false;
    active = false;
    host.batchEnded();
}

void BatchRunner::poll()
{
    if (conversionSession)
        conversionSession->poll();
    drainConversionEvents();
}

QString BatchRunner::autoOutputPath(const QString& entry) const { return batchOutputPath(batch.outputText, entry); }

int BatchRunner::progressBarValue(int filesDone, double fraction) const
{
    return ::progressBarValue(batch.batchMode, filesDone, batch.totalCount, fraction);
}

void BatchRunner::handleConversionLine(const QString& rawLine, bool isStderr)
{
    const QString line = stripCarriageReturns(rawLine);
    if (line.isEmpty())
        return;
    if (const auto fraction = progressFraction(line, isStderr)) {
        host.setProgress(progressBarValue(batch.nextIndex, *fraction));
        return;
    }
    host.appendLog(line, isStderr);
}

void BatchRunner::failEntryAndGoOn(const QString& errorLine)
{
    host.appendLog(errorLine, true);
    host.setRowState(batch.nextIndex, QueueRowState::Failed);
    ++batch.failedCount;
    ++batch.nextIndex;
    QTimer::singleShot(0, &timers, [this] { runNext(); });
}

void BatchRunner::runNext()
{
    if (!active)
        return;
    if (batch.stopRequested) {
        const int left = batch.totalCount - batch.nextIndex;
        if (left >= 1) {
            batch.stoppedCount += left;
            host.appendLog(tr("停止: 剩余 %1 个文件已跳过").arg(left), false);
        }
        showBatchSummary();
        return;
    }
    if (batch.nextIndex >= batch.totalCount) {
        showBatchSummary();
        return;
    }

    const QString entry = entries.at(batch.nextIndex);
    ConversionOptions job = jobOptionsFor(entry, batch.nextIndex + 1);
    if (!placeJobOutput(entry, job))
        return;  // the entry has failed; the batch goes on
    const QList<QString> args = engineArguments(job);
    const QString program = jobProgram(args);
    host.setRowState(batch.nextIndex, QueueRowState::Converting);
    startJobSession(program, args);
}

// The batch's options, or the entry's own preset over them, for the one entry.
ConversionOptions BatchRunner::jobOptionsFor(const QString& entry, int trackIndex)
{
    ConversionOptions job = applyTrackPreset(entry);
    job.inputs = {utf8(entry)};
    job.trackIndex = trackIndex;
    return job;
}

// A preset problem never stops the job: it runs with the batch's options instead.
ConversionOptions BatchRunner::applyTrackPreset(const QString& entry)
{
    const QString presetPath = trackPresets.value(entry);
    if (presetPath.isEmpty())
        return currentOptions;
    const PresetFileRead read = readPresetFile(presetPath);
    QString reason;
    switch (read.status) {
    case PresetFileRead::Status::CannotOpen: reason = tr("无法读取文件"); break;
    case PresetFileRead::Status::TooLarge: reason = presetTooLargeReason(read.size); break;
    case PresetFileRead::Status::NotJson: reason = read.parseError; break;
    case PresetFileRead::Status::NotObject: reason = tr("不是 JSON 对象"); break;
    case PresetFileRead::Status::Ok: {
        unsigned unknown = 0;
        ConversionOptions preset = presetFromJson(read.object, &unknown, &currentOptions);
        // A preset changes the encoding and processing only; the job's own fields stay.
        currentOptions.copyJobFieldsTo(preset);
        host.appendLog(tr("逐轨预设《%1》").arg(QFileInfo(presetPath).completeBaseName()), false);
        if (unknown >= 1)
            host.appendLog(tr("  预设含 %1 个本版未支持字段, 已忽略").arg(unknown), false);
        const QString cut = limitPresetEqBands(preset.eq_bands);
        if (!cut.isEmpty())
            host.appendLog(cut, true);
        return preset;
    }
    }
    host.appendLog(tr("✗ 逐轨预设无法解析, 本文件改用当前参数: %1 (%2)").arg(presetPath, reason), true);
    return currentOptions;
}

// Where the job writes: named, kept apart from the batch's other outputs, its folder made. False
// when the entry failed instead (reported, and the batch goes on).
bool BatchRunner::placeJobOutput(const QString& entry, ConversionOptions& job)
{
    QString out = batch.outputText;
    if (batch.batchMode) {
        out = autoOutputPath(entry);
        job.output = utf8(out);
    }
    const bool ownFolder = batch.batchMode || !job.outputDir.empty();
    if (!job.outputDir.empty())
        out = QString::fromStdString(outputPathFor(job));

    // An output that is its own input would be read and overwritten at once.
    if (isSameFile(out, entry)) {
        failEntryAndGoOn(tr("✗ 输出文件就是输入文件本身, 不转换: %1").arg(out));
        return false;
    }
    // Two entries whose names map to one output keep both results, and no output overwrites
    // another entry's input.
    const QString wanted = out;
    out = reserveBatchOutput(wanted, batch.batchOutputKeys, batch.batchInputKeys, fileExistsOnDisk);
    if (out != wanted) {
        job.outputDir.clear();
        job.output = utf8(out);
        if (isSameFile(out, entry)) {
            failEntryAndGoOn(tr("✗ 输出文件就是输入文件本身, 不转换: %1").arg(out));
            return false;
        }
    }

    if (ownFolder || out != wanted) {
        const QString folder = QFileInfo(out).absolutePath();
        if (!QDir().mkpath(folder)) {
            failEntryAndGoOn(tr("✗ 无法创建输出目录: %1").arg(out));
            return false;
        }
        host.appendLog(
            QStringLiteral("━━━ [%1/%2] %3 → %4").arg(batch.nextIndex + 1).arg(batch.totalCount).arg(entry, out),
            false);
    } else {
        host.appendLog(tr("━━━ 转换 %1").arg(entry), false);
    }
    if (out != wanted && namesInputFile(wanted, batch.batchInputKeys))
        host.appendLog(tr("输出会覆盖队列中的输入文件: %1, 改写到 %2").arg(wanted, out), false);
    else if (out != wanted)
        host.appendLog(tr("输出重名: %1 已被本批次的另一个文件占用, 改写到 %2").arg(wanted, out), false);
    batch.jobOutputPath = out;
    return true;
}

// The program that runs the job, logged with the arguments' display form.
QString BatchRunner::jobProgram(const QList<QString>& args)
{
    QStringList quoted;
    for (const QString& arg : args)
        quoted.append(QLatin1Char('"') + arg + QLatin1Char('"'));
    const QString shown = quoted.join(QLatin1Char(' '));
    if (useInProcEngine()) {
        host.appendLog(tr("[DLL 进程内] 参数: %1").arg(QDir::toNativeSeparators(shown)), false);
        return QCoreApplication::applicationFilePath();
    }
    host.appendLog(tr("执行: %1 %2").arg(enginePath, shown), false);
    return enginePath;
}

// A new session for the job, its callbacks bound to the job's generation, and its start.
void BatchRunner::startJobSession(const QString& program, const QList<QString>& args)
{
    const int generation = ++jobGeneration;
    conversionSession.reset();
    conversionSession = sessions();
    host.appendLog(
        tr("转换会话: %1").arg(conversionSession->isInProcess() ? tr("进程内(直接调库)") : tr("子进程(起 CLI)")),
        false);
    conversionSession->onLine = [this, generation](const QString& line, bool isStderr) {
        if (generation != jobGeneration.load(std::memory_order_acquire))
            return;
        conversionEvents.postText(line, isStderr);
    };
    conversionSession->onFinished = [this, generation](int exitCode, bool crashed) {
        if (generation != jobGeneration.load(std::memory_order_acquire))
            return;
        conversionEvents.postEnd(exitCode, crashed);
    };
    batch.stdoutCarry.clear();
    batch.stderrCarry.clear();
    batch.startFailed = false;
    batch.jobOutputBefore = fileState(batch.jobOutputPath);

    if (conversionSession->start(program, args) >= 0)
        return;
    batch.startFailed = true;
    host.appendLog(tr("错误: 无法启动引擎 — %1").arg(conversionSession->errorText()), true);
    host.setRowState(batch.nextIndex, QueueRowState::Failed);
    ++batch.failedCount;
    QTimer::singleShot(0, &timers, [this] {
        if (!batch.startFailed)
            return;
        batch.startFailed = false;
        conversionSession.reset();
        ++batch.nextIndex;
        runNext();
    });
}

// The session has cut the engine's bytes into lines already: a text is taken apart only at the
// line feeds it holds, and a piece without one waits for the rest of its line.
void BatchRunner::takeText(const QString& text, bool isStderr)
{
    QString& carry = isStderr ? batch.stderrCarry : batch.stdoutCarry;
    qsizetype from = 0;
    for (qsizetype lf = text.indexOf(QLatin1Char('\n')); lf >= 0; lf = text.indexOf(QLatin1Char('\n'), from)) {
        if (carry.isEmpty()) {
            handleConversionLine(from == 0 && lf == text.size() - 1 ? text.chopped(1) : text.mid(from, lf - from),
                                 isStderr);
        } else {
            carry.append(QStringView(text).mid(from, lf - from));
            const QString line = std::exchange(carry, QString());
            handleConversionLine(line, isStderr);
        }
        from = lf + 1;
    }
    if (from < text.size())
        carry.append(QStringView(text).mid(from));
}

void BatchRunner::drainConversionEvents()
{
    auto taken = conversionEvents.takeAll();
    if (batch.conversionBacklog.isEmpty())
        batch.conversionBacklog.swap(taken.events);
    else
        batch.conversionBacklog.append(std::move(taken.events));
    if (taken.finished) {
        batch.conversionEndPending = true;
        batch.pendingExitCode = taken.exitCode;
        batch.pendingCrashed = taken.crashed;
    }

    QElapsedTimer clock;
    clock.start();
    qsizetype handled = 0;
    // The log takes the lines of one drain in one edit.
    host.inOneLogEdit([&] {
        while (handled < batch.conversionBacklog.size()) {
            // Checked every few lines: reading the clock costs more than a short line.
            if (handled % 32 == 0 && handled > 0 && clock.elapsed() >= kDrainBudgetMs)
                break;
            const SessionEvent<QString>& event = batch.conversionBacklog.at(handled++);
            takeText(event.text, event.isStderr);
        }
    });
    batch.conversionBacklog.remove(0, handled);
    // The end waits for the job's last line, in the log too.
    if (!batch.conversionBacklog.isEmpty() || (batch.conversionEndPending && host.logPaneBehind())) {
        // The rest follows once the window has handled its own events: a timer, not a posted
        // call, which the same pass of the event loop would run at once.
        if (!batch.drainQueued) {
            batch.drainQueued = true;
            QTimer::singleShot(1, Qt::PreciseTimer, &timers, [this] {
                batch.drainQueued = false;
                drainConversionEvents();
            });
        }
        return;
    }
    if (batch.conversionEndPending) {
        batch.conversionEndPending = false;
        onConversionFinished(batch.pendingExitCode, batch.pendingCrashed);
    }
}

void BatchRunner::reportStoppedJob(const QString& path, bool forced)
{
    const QFileInfo now(path);
    const BatchRun::OutputFileState& before = batch.jobOutputBefore;
    bool touched = true;
    if (!now.exists())
        touched = false;
    else if (before.existed && now.size() == before.size && now.lastModified().toMSecsSinceEpoch() == before.modifiedMs)
        touched = false;
    // Nothing of this job's left: either it wrote nothing, or what it wrote is gone now.
    bool gone = !now.exists();
    if (touched)
        gone = QFile::remove(path);
    if (forced)
        host.appendLog(gone ? tr("■ 已停止(强制结束进程): %1 (未完成的文件已删除)").arg(path)
                            : tr("■ 已停止(强制结束进程): %1 (文件保留, 可能不完整)").arg(path),
                       false);
    else
        host.appendLog(gone ? tr("■ 已停止: %1 (未完成的文件已删除)").arg(path)
                            : tr("■ 已停止: %1 (文件保留, 可能不完整)").arg(path),
                       false);
}

void BatchRunner::onConversionFinished(int exitCode, bool crashed)
{
    if (!active)
        return;
    if (batch.startFailed) {
        batch.startFailed = false;
        conversionSession.reset();
        return;
    }
    // The run's last line, when it had no line feed, still belongs to the job.
    for (const bool isStderr : {false, true}) {
        QString& carry = isStderr ? batch.stderrCarry : batch.stdoutCarry;
        if (!carry.isEmpty())
            handleConversionLine(std::exchange(carry, QString()), isStderr);
    }

    QString path = batch.jobOutputPath;
    if (path.isEmpty())
        path = batch.batchMode ? autoOutputPath(entries.value(batch.nextIndex)) : batch.outputText;
    reportJobEnd(classifyJobEnd(batch.stopRequested, exitCode, crashed), exitCode, path);

    conversionSession.reset();
    if (batch.autoClose && batch.nextIndex + 1 >= batch.totalCount)
        scheduleAutoClose();
    QTimer::singleShot(0, &timers, [this] {
        ++batch.nextIndex;
        runNext();
    });
}

// The job's line, its row and its counter.
void BatchRunner::reportJobEnd(JobResult result, int exitCode, const QString& path)
{
    switch (result) {
    case JobResult::Done: {
        // Every job names one output file: a success that left none behind is no success.
        const QFileInfo written(path);
        if (!written.exists()) {
            host.appendLog(tr("✗ 引擎报告成功, 但没有写出输出文件: %1").arg(path), true);
            break;
        }
        if (written.isFile() && written.size() <= 0) {
            host.appendLog(tr("✗ 引擎报告成功, 但输出文件是空的: %1").arg(path), true);
            break;
        }
        // The job's own file whole: files before it and this one (not this one twice).
        host.setProgress(progressBarValue(batch.nextIndex, 1.0));
        host.appendLog(tr("✓ %1 完成").arg(path), false);
        host.setRowState(batch.nextIndex, QueueRowState::Done);
        ++batch.okCount;
        batch.doneOutputs.append(path);
        return;
    }
    case JobResult::Stopped:
    case JobResult::ForcedStop:
        // A killed child leaves its partial output just as a stopped engine does.
        reportStoppedJob(path, result == JobResult::ForcedStop);
        host.setRowState(batch.nextIndex, QueueRowState::Waiting);
        ++batch.stoppedCount;
        return;
    case JobResult::Failed: host.appendLog(tr("✗ 退出码: %1").arg(exitCode), true); break;
    case JobResult::Crashed: host.appendLog(tr("✗ %1 异常退出 (崩溃/被终止)").arg(path), true); break;
    }
    host.appendEngineLogTail();
    host.setRowState(batch.nextIndex, QueueRowState::Failed);
    ++batch.failedCount;
}

void BatchRunner::scheduleAutoClose()
{
    if (batch.autoCloseScheduled)
        return;
    batch.autoCloseScheduled = true;
    QTimer::singleShot(200, &timers, [this] { host.closeAfterBatch(); });
}

void BatchRunner::showBatchSummary()
{
    active = false;
    host.batchEnded();
    const int ok = batch.okCount;
    const int failed = batch.failedCount;
    const int stopped = batch.stoppedCount;
    if (batch.batchMode) {
        if (stopped > 0 && failed > 0)
            host.appendLog(tr("\n完成: %1 OK, %2 失败, %3 已停止").arg(ok).arg(failed).arg(stopped), false);
        else if (stopped > 0)
            host.appendLog(tr("\n完成: %1 OK, %2 已停止").arg(ok).arg(stopped), false);
        else if (failed > 0)
            host.appendLog(tr("\n完成: %1 OK, %2 失败").arg(ok).arg(failed), false);
        else
            host.appendLog(tr("\n全部完成: %1 OK").arg(ok), false);
    }
    if (batch.stopRequested)
        host.appendLog(tr("转换已停止"), false);
    // An unattended batch ends also when its last entries failed before any session started.
    if (batch.autoClose)
        scheduleAutoClose();
    // A stopped batch keeps the bar where it stood.
    if (ok <= 0) {
        if (!batch.stopRequested)
            host.setProgress(0);
        return;
    }
    if (!batch.stopRequested)
        host.setProgress(kBatchProgressMaximum);
    // Only what is still there counts as converted.
    int converted = 0;
    for (const QString& output : std::as_const(batch.doneOutputs))
        if (QFileInfo::exists(output))
            ++converted;
    QString text;
    if (stopped > 0 && failed > 0)
        text = tr("转换 %1 个文件, %2 个失败, %3 个已停止").arg(converted).arg(failed).arg(stopped);
    else if (stopped > 0)
        text = tr("转换 %1 个文件, %2 个已停止").arg(converted).arg(stopped);
    else if (failed > 0)
        text = tr("转换 %1 个文件, %2 个失败").arg(converted).arg(failed);
    else
        text = tr("转换 %1 个文件").arg(converted);
    const QString title = batch.stopRequested ? tr("转换已停止") : tr("转换完成");
    const int answer = host.askSummary(title, text, {tr("打开输出目录"), tr("关闭")});
    if (answer != 0)
        return;
    const QString folder =
        !batch.batchOutputDir.isEmpty() ? batch.batchOutputDir : QFileInfo(batch.outputText).absolutePath();
    host.openFolder(folder);
}
