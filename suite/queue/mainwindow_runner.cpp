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

MainWindow::OutputFileState fileState(const QString& path)
{
    const QFileInfo info(path);
    MainWindow::OutputFileState state;
    state.existed = info.exists();
    if (state.existed) {
        state.size = info.size();
        state.modifiedMs = info.lastModified().toMSecsSinceEpoch();
    }
    return state;
}

} // namespace

QString MainWindow::autoOutputPath(const QString& entry) const { return batchOutputPath(outputText, entry); }

void MainWindow::failEntryAndGoOn(const QString& errorLine)
{
    appendLog(errorLine, true);
    setQueueItemState(nextIndex, -1);
    ++failedCount;
    ++nextIndex;
    QTimer::singleShot(0, this, [this] { runNext(); });
}

void MainWindow::runNext()
{
    if (!converting)
        return;
    if (stopRequested) {
        const int left = totalCount - nextIndex;
        if (left >= 1) {
            failedCount += left;
            appendLog(tr("停止: 剩余 %1 个文件已跳过").arg(left));
        }
        showBatchSummary();
        return;
    }
    if (nextIndex >= totalCount) {
        showBatchSummary();
        return;
    }

    ConversionOptions job = currentOptions;
    const QString entry = inputFiles.at(nextIndex);

    const QString presetPath = trackPresets.value(entry);
    if (!presetPath.isEmpty()) {
        const PresetFileRead read = readPresetFile(presetPath);
        QString reason;
        switch (read.status) {
        case PresetFileRead::Status::CannotOpen:
            reason = tr("无法读取文件");
            break;
        case PresetFileRead::Status::NotJson:
            reason = read.parseError;
            break;
        case PresetFileRead::Status::NotObject:
            reason = tr("不是 JSON 对象");
            break;
        case PresetFileRead::Status::Ok: {
            unsigned unknown = 0;
            ConversionOptions preset = presetFromJson(read.object, &unknown, &currentOptions);
            // A preset changes the encoding and processing only; the job's own fields stay.
            currentOptions.copyJobFieldsTo(preset);
            job = preset;
            appendLog(tr("逐轨预设《%1》").arg(QFileInfo(presetPath).completeBaseName()));
            if (unknown >= 1)
                appendLog(tr("  预设含 %1 个本版未支持字段, 已忽略").arg(unknown));
            break;
        }
        }
        if (!reason.isEmpty())
            appendLog(tr("✗ 逐轨预设无法解析, 本文件改用当前参数: %1 (%2)").arg(presetPath, reason), true);
    }

    job.inputs = {entry.toUtf8().toStdString()};
    job.trackIndex = nextIndex + 1;

    QString out = outputText;
    if (batchMode) {
        out = autoOutputPath(entry);
        job.output = out.toUtf8().toStdString();
    }
    if (!job.outputDir.empty())
        out = QString::fromStdString(outputPathFor(job));

    // An output that is its own input would be read and overwritten at once.
    if (isSameFile(out, entry)) {
        failEntryAndGoOn(tr("✗ 输出文件就是输入文件本身, 不转换: %1").arg(out));
        return;
    }
    // Two entries whose names map to one output keep both results.
    const QString wanted = out;
    out = reserveBatchOutput(wanted, batchOutputKeys);
    if (out != wanted) {
        job.outputDir.clear();
        job.output = out.toUtf8().toStdString();
        if (isSameFile(out, entry)) {
            failEntryAndGoOn(tr("✗ 输出文件就是输入文件本身, 不转换: %1").arg(out));
            return;
        }
    }

    if (batchMode || !job.outputDir.empty() || out != wanted) {
        const QString folder = QFileInfo(out).absolutePath();
        if (!QDir().mkpath(folder)) {
            failEntryAndGoOn(tr("✗ 无法创建输出目录: %1").arg(out));
            return;
        }
        appendLog(QStringLiteral("━━━ [%1/%2] %3 → %4").arg(nextIndex + 1).arg(totalCount).arg(entry, out));
    } else {
        appendLog(tr("━━━ 转换 %1").arg(entry));
    }
    if (out != wanted)
        appendLog(tr("输出重名: %1 已被本批次的另一个文件占用, 改写到 %2").arg(wanted, out));
    jobOutputPath = out;

    QList<QString> args;
    for (const std::string& arg : buildEngineArgs(job))
        args.append(QString::fromUtf8(arg.data(), qsizetype(arg.size())));
    QStringList quoted;
    for (const QString& arg : args)
        quoted.append(QLatin1Char('"') + arg + QLatin1Char('"'));
    const QString shown = quoted.join(QLatin1Char(' '));

    QString program;
    if (useInProcEngine()) {
        program = QCoreApplication::applicationFilePath();
        appendLog(tr("[DLL 进程内] 参数: %1").arg(QDir::toNativeSeparators(shown)));
    } else {
        program = enginePath;
        appendLog(tr("执行: %1 %2").arg(enginePath, shown));
    }

    setQueueItemState(nextIndex, 1);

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
    stdoutCarry.clear();
    stderrCarry.clear();
    startFailed = false;

    // What was at the output path before, so that a stop removes only what this job wrote.
    jobOutputBefore = fileState(out);

    if (conversionSession->start(program, args) < 0) {
        startFailed = true;
        appendLog(tr("错误: 无法启动引擎 — %1").arg(conversionSession->errorText()), true);
        setQueueItemState(nextIndex, -1);
        ++failedCount;
        QTimer::singleShot(0, this, [this] {
            if (!startFailed)
                return;
            startFailed = false;
            conversionSession.reset();
            ++nextIndex;
            runNext();
        });
    }
}

void MainWindow::drainConversionEvents()
{
    auto taken = conversionEvents.takeAll();
    if (conversionBacklog.isEmpty())
        conversionBacklog.swap(taken.events);
    else
        conversionBacklog.append(std::move(taken.events));
    if (taken.finished) {
        conversionEndPending = true;
        pendingExitCode = taken.exitCode;
        pendingCrashed = taken.crashed;
    }

    QElapsedTimer clock;
    clock.start();
    qsizetype handled = 0;
    {
        // The pane takes the lines of one drain in one edit.
        LogBatch batch(*this);
        while (handled < conversionBacklog.size()) {
            // Checked every few lines: reading the clock costs more than a short line.
            if (handled % 32 == 0 && handled > 0 && clock.elapsed() >= kDrainBudgetMs)
                break;
            const SessionEvent<QString>& event = conversionBacklog.at(handled++);
            QByteArray& carry = event.isStderr ? stderrCarry : stdoutCarry;
            carry.append(event.text.toUtf8());
            onEngineOutput(carry, event.isStderr);
        }
    }
    conversionBacklog.remove(0, handled);
    // The end waits for the job's last line, in the pane too.
    if (!conversionBacklog.isEmpty() || (conversionEndPending && logPaneBehind())) {
        // The rest follows once the window has handled its own events: a timer, not a posted
        // call, which the same pass of the event loop would run at once.
        if (!drainQueued) {
            drainQueued = true;
            QTimer::singleShot(1, Qt::PreciseTimer, this, [this] {
                drainQueued = false;
                drainConversionEvents();
            });
        }
        return;
    }
    if (conversionEndPending) {
        conversionEndPending = false;
        onConversionFinished(pendingExitCode, pendingCrashed);
    }
}

void MainWindow::reportStoppedJob(const QString& path, bool forced)
{
    const QFileInfo now(path);
    const OutputFileState& before = jobOutputBefore;
    bool touched = true;
    if (!now.exists())
        touched = false;
    else if (before.existed && now.size() == before.size &&
             now.lastModified().toMSecsSinceEpoch() == before.modifiedMs)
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
    if (startFailed) {
        startFailed = false;
        conversionSession.reset();
        return;
    }
    onEngineOutput(stdoutCarry, false);
    onEngineOutput(stderrCarry, true);

    const bool stopped = stopRequested && !crashed && (exitCode == -61 || exitCode == 195);
    const bool ok = !stopped && !crashed && exitCode == 0;
    QString path = jobOutputPath;
    if (path.isEmpty())
        path = batchMode ? autoOutputPath(inputFiles.value(nextIndex)) : outputText;

    if (ok) {
        progressBar->setValue(progressBarValue(nextIndex + 1, 1.0));
        appendLog(tr("✓ %1 完成").arg(path));
        setQueueItemState(nextIndex, 2);
        ++okCount;
    } else if (stopped) {
        reportStoppedJob(path, false);
        setQueueItemState(nextIndex, 0);
        ++okCount;
    } else if (crashed && stopRequested) {
        // A killed child leaves its partial output just as a stopped engine does.
        reportStoppedJob(path, true);
        setQueueItemState(nextIndex, 0);
        ++okCount;
    } else if (!crashed) {
        appendLog(tr("✗ 退出码: %1").arg(exitCode), true);
        appendEngineLogTail();
        setQueueItemState(nextIndex, -1);
        ++failedCount;
    } else {
        appendLog(tr("✗ %1 异常退出 (崩溃/被终止)").arg(path), true);
        appendEngineLogTail();
        setQueueItemState(nextIndex, -1);
        ++failedCount;
    }

    conversionSession.reset();
    if (autoClose && nextIndex + 1 >= totalCount)
        scheduleAutoClose();
    QTimer::singleShot(0, this, [this] {
        ++nextIndex;
        runNext();
    });
}

void MainWindow::scheduleAutoClose()
{
    if (autoCloseScheduled)
        return;
    autoCloseScheduled = true;
    QTimer::singleShot(200, this, [this] {
        close();
        QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::quit(); });
    });
}

void MainWindow::showBatchSummary()
{
    converting = false;
    setRunning(false);
    if (batchMode) {
        if (failedCount > 0)
            appendLog(tr("\n完成: %1 OK, %2 失败").arg(okCount).arg(failedCount));
        else
            appendLog(tr("\n全部完成: %1 OK").arg(okCount));
    }
    if (stopRequested)
        appendLog(tr("转换已停止"));
    // An unattended batch ends also when its last entries failed before any session started.
    if (autoClose)
        scheduleAutoClose();
    if (okCount <= 0) {
        progressBar->setValue(0);
        return;
    }
    progressBar->setValue(progressBar->maximum());
    const QString text = failedCount <= 0 ? tr("转换 %1 个文件").arg(okCount)
                                          : tr("转换 %1 个文件, %2 个失败").arg(okCount).arg(failedCount);
    const int answer = dialogs().choice(QMessageBox::Information, this, tr("转换完成"), text,
                                        {tr("打开输出目录"), tr("关闭")}, 0);
    if (answer != 0)
        return;
    const QString folder = !batchOutputDir.isEmpty() ? batchOutputDir : QFileInfo(outputText).absolutePath();
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}
