// The queue runner: one engine job per queue entry, one after the other, each reported in the
// log pane and on its row, then the batch summary.
#include "app/dialogs.h"
#include "app/mainwindow.h"
#include "engine/output_naming.h"
#include "queue/preset_store.h"
#include "queue/queue_files.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProgressBar>
#include <QTimer>
#include <QUrl>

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

QString MainWindow::autoOutputPath(const QString& entry) const { return batchOutputPath(batch.outputText, entry); }

void MainWindow::failEntryAndGoOn(const QString& errorLine)
{
    appendLog(errorLine, true);
    setQueueItemState(batch.nextIndex, QueueRowState::Failed);
    ++batch.failedCount;
    ++batch.nextIndex;
    QTimer::singleShot(0, this, [this] { runNext(); });
}

void MainWindow::runNext()
{
    if (!converting)
        return;
    if (batch.stopRequested) {
        const int left = batch.totalCount - batch.nextIndex;
        if (left >= 1) {
            batch.failedCount += left;
            appendLog(tr("停止: 剩余 %1 个文件已跳过").arg(left));
        }
        showBatchSummary();
        return;
    }
    if (batch.nextIndex >= batch.totalCount) {
        showBatchSummary();
        return;
    }

    const QString entry = inputFiles.at(batch.nextIndex);
    ConversionOptions job = jobOptionsFor(entry, batch.nextIndex + 1);
    if (!placeJobOutput(entry, job))
        return;  // the entry has failed; the batch goes on
    const QList<QString> args = engineArguments(job);
    const QString program = jobProgram(args);
    setQueueItemState(batch.nextIndex, QueueRowState::Converting);
    startJobSession(program, args);
}

// The batch's options, or the entry's own preset over them, for the one entry.
ConversionOptions MainWindow::jobOptionsFor(const QString& entry, int trackIndex)
{
    ConversionOptions job = applyTrackPreset(entry);
    job.inputs = {utf8(entry)};
    job.trackIndex = trackIndex;
    return job;
}

// A preset problem never stops the job: it runs with the batch's options instead.
ConversionOptions MainWindow::applyTrackPreset(const QString& entry)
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
        appendLog(tr("逐轨预设《%1》").arg(QFileInfo(presetPath).completeBaseName()));
        if (unknown >= 1)
            appendLog(tr("  预设含 %1 个本版未支持字段, 已忽略").arg(unknown));
        limitEqBands(preset.eq_bands);
        return preset;
    }
    }
    appendLog(tr("✗ 逐轨预设无法解析, 本文件改用当前参数: %1 (%2)").arg(presetPath, reason), true);
    return currentOptions;
}

// Where the job writes: named, kept apart from the batch's other outputs, its folder made. False
// when the entry failed instead (reported, and the batch goes on).
bool MainWindow::placeJobOutput(const QString& entry, ConversionOptions& job)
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
        appendLog(QStringLiteral("━━━ [%1/%2] %3 → %4").arg(batch.nextIndex + 1).arg(batch.totalCount).arg(entry, out));
    } else {
        appendLog(tr("━━━ 转换 %1").arg(entry));
    }
    if (out != wanted && namesInputFile(wanted, batch.batchInputKeys))
        appendLog(tr("输出会覆盖队列中的输入文件: %1, 改写到 %2").arg(wanted, out));
    else if (out != wanted)
        appendLog(tr("输出重名: %1 已被本批次的另一个文件占用, 改写到 %2").arg(wanted, out));
    batch.jobOutputPath = out;
    return true;
}

// The program that runs the job, logged with the arguments' display form.
QString MainWindow::jobProgram(const QList<QString>& args)
{
    QStringList quoted;
    for (const QString& arg : args)
        quoted.append(QLatin1Char('"') + arg + QLatin1Char('"'));
    const QString shown = quoted.join(QLatin1Char(' '));
    if (useInProcEngine()) {
        appendLog(tr("[DLL 进程内] 参数: %1").arg(QDir::toNativeSeparators(shown)));
        return QCoreApplication::applicationFilePath();
    }
    appendLog(tr("执行: %1 %2").arg(enginePath, shown));
    return enginePath;
}

// A new session for the job, its callbacks bound to the job's generation, and its start.
void MainWindow::startJobSession(const QString& program, const QList<QString>& args)
{
    const int generation = ++jobGeneration;
    conversionSession.reset();
    conversionSession = createEngineSession(this);
    appendLog(tr("转换会话: %1").arg(conversionSession->isInProcess() ? tr("进程内(直接调库)") : tr("子进程(起 CLI)")));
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
    appendLog(tr("错误: 无法启动引擎 — %1").arg(conversionSession->errorText()), true);
    setQueueItemState(batch.nextIndex, QueueRowState::Failed);
    ++batch.failedCount;
    QTimer::singleShot(0, this, [this] {
        if (!batch.startFailed)
            return;
        batch.startFailed = false;
        conversionSession.reset();
        ++batch.nextIndex;
        runNext();
    });
}

void MainWindow::drainConversionEvents()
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
    {
        // The pane takes the lines of one drain in one edit.
        LogBatch logBatch(*this);
        while (handled < batch.conversionBacklog.size()) {
            // Checked every few lines: reading the clock costs more than a short line.
            if (handled % 32 == 0 && handled > 0 && clock.elapsed() >= kDrainBudgetMs)
                break;
            const SessionEvent<QString>& event = batch.conversionBacklog.at(handled++);
            // Framed as bytes: a line may reach the box in pieces.
            QByteArray& carry = event.isStderr ? batch.stderrCarry : batch.stdoutCarry;
            carry.append(event.text.toUtf8());
            onEngineOutput(carry, event.isStderr);
        }
    }
    batch.conversionBacklog.remove(0, handled);
    // The end waits for the job's last line, in the pane too.
    if (!batch.conversionBacklog.isEmpty() || (batch.conversionEndPending && logPaneBehind())) {
        // The rest follows once the window has handled its own events: a timer, not a posted
        // call, which the same pass of the event loop would run at once.
        if (!batch.drainQueued) {
            batch.drainQueued = true;
            QTimer::singleShot(1, Qt::PreciseTimer, this, [this] {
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

void MainWindow::reportStoppedJob(const QString& path, bool forced)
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
        appendLog(gone ? tr("■ 已停止(强制结束进程): %1 (未完成的文件已删除)").arg(path)
                       : tr("■ 已停止(强制结束进程): %1 (文件保留, 可能不完整)").arg(path));
    else
        appendLog(gone ? tr("■ 已停止: %1 (未完成的文件已删除)").arg(path)
                       : tr("■ 已停止: %1 (文件保留, 可能不完整)").arg(path));
}

void MainWindow::onConversionFinished(int exitCode, bool crashed)
{
    if (!converting)
        return;
    if (batch.startFailed) {
        batch.startFailed = false;
        conversionSession.reset();
        return;
    }
    onEngineOutput(batch.stdoutCarry, false);
    onEngineOutput(batch.stderrCarry, true);

    QString path = batch.jobOutputPath;
    if (path.isEmpty())
        path = batch.batchMode ? autoOutputPath(inputFiles.value(batch.nextIndex)) : batch.outputText;
    reportJobEnd(classifyJobEnd(batch.stopRequested, exitCode, crashed), exitCode, path);

    conversionSession.reset();
    if (batch.autoClose && batch.nextIndex + 1 >= batch.totalCount)
        scheduleAutoClose();
    QTimer::singleShot(0, this, [this] {
        ++batch.nextIndex;
        runNext();
    });
}

// The job's line, its row and its counter.
void MainWindow::reportJobEnd(JobResult result, int exitCode, const QString& path)
{
    switch (result) {
    case JobResult::Done:
        progressBar->setValue(progressBarValue(batch.nextIndex + 1, 1.0));
        appendLog(tr("✓ %1 完成").arg(path));
        setQueueItemState(batch.nextIndex, QueueRowState::Done);
        ++batch.okCount;
        return;
    case JobResult::Stopped:
    case JobResult::ForcedStop:
        // A killed child leaves its partial output just as a stopped engine does.
        reportStoppedJob(path, result == JobResult::ForcedStop);
        setQueueItemState(batch.nextIndex, QueueRowState::Waiting);
        ++batch.okCount;
        return;
    case JobResult::Failed: appendLog(tr("✗ 退出码: %1").arg(exitCode), true); break;
    case JobResult::Crashed: appendLog(tr("✗ %1 异常退出 (崩溃/被终止)").arg(path), true); break;
    }
    appendEngineLogTail();
    setQueueItemState(batch.nextIndex, QueueRowState::Failed);
    ++batch.failedCount;
}

void MainWindow::scheduleAutoClose()
{
    if (batch.autoCloseScheduled)
        return;
    batch.autoCloseScheduled = true;
    QTimer::singleShot(200, this, [this] {
        close();
        QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::quit(); });
    });
}

void MainWindow::showBatchSummary()
{
    converting = false;
    setRunning(false);
    if (batch.batchMode) {
        if (batch.failedCount > 0)
            appendLog(tr("\n完成: %1 OK, %2 失败").arg(batch.okCount).arg(batch.failedCount));
        else
            appendLog(tr("\n全部完成: %1 OK").arg(batch.okCount));
    }
    if (batch.stopRequested)
        appendLog(tr("转换已停止"));
    // An unattended batch ends also when its last entries failed before any session started.
    if (batch.autoClose)
        scheduleAutoClose();
    if (batch.okCount <= 0) {
        progressBar->setValue(0);
        return;
    }
    progressBar->setValue(progressBar->maximum());
    const QString text = batch.failedCount <= 0
                             ? tr("转换 %1 个文件").arg(batch.okCount)
                             : tr("转换 %1 个文件, %2 个失败").arg(batch.okCount).arg(batch.failedCount);
    const int answer =
        dialogs().choice(QMessageBox::Information, this, tr("转换完成"), text, {tr("打开输出目录"), tr("关闭")}, 0);
    if (answer != 0)
        return;
    const QString folder =
        !batch.batchOutputDir.isEmpty() ? batch.batchOutputDir : QFileInfo(batch.outputText).absolutePath();
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}
