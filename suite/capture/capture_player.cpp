// The playback page: one file through the player, its stop with a two-stage watchdog, and its
// output and end handed to the log on the GUI thread.
#include "capture/capture_control.h"
#include "capture/player_watchdog.h"
#include "engine/engine_output.h"
#include "engine/engine_session.h"
#include "engine/output_naming.h"
#include "engine/program_lookup.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

namespace {

// Player exit codes that the page tells apart.
enum PlayerExit { PlayedToEnd = 0, StoppedOnRequest = 3 };

}  // namespace

// Checks everything first, then raises the running state, and only then makes and starts the
// session. A successful start returns at once; output and end come later through playerEvents and
// drainPlayerEvents.
void CaptureControl::startPlayback()
{
    if (playerRunning) {
        view.appendLog(tr("播放正在进行中, 请先停止当前播放"));
        return;
    }
    const QString path = view.outputFile().trimmed();
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        view.appendLog(tr("错误: 播放文件不存在或无法读取: %1").arg(path.isEmpty() ? tr("(未设置输出文件)") : path),
                       true);
        return;
    }
    QString program = findPlayerProgram();
    if (program.isEmpty()) {
        // A missing player program is an error only when the engine runs as a child process.
        if (!useInProcEngine()) {
            view.appendLog(tr("错误: 未找到 QarnPlayer — 请放在程序同目录或加入 PATH (或设 QARN_PLAYER_BIN)"), true);
            return;
        }
        // In-process the program only names the player's argument vector.
        program = QCoreApplication::applicationFilePath();
    }

    PlayerOptions options;
    options.input = path.toUtf8().toStdString();
    options.device = view.playerDevice().trimmed().toUtf8().toStdString();
    options.stream = view.playerStreams();
    QList<QString> args;
    QStringList quoted;
    for (const std::string& arg : buildPlayerArgs(options)) {
        // The bytes are taken with their length and decoded as UTF-8, the encoding the path and
        // device were given in above, so names outside ASCII survive. The quoted copy is for the
        // log only; the session gets the bare arguments.
        args.append(QString::fromUtf8(arg.data(), qsizetype(arg.size())));
        quoted.append(QLatin1Char('"') + args.last() + QLatin1Char('"'));
    }
    view.appendLog(tr("启动播放器: %1 %2").arg(program, quoted.join(QLatin1Char(' '))));
    view.appendLog(tr("开始播放: %1").arg(path));

    playerRunning = true;
    // Makes every stop watchdog armed for an earlier playback return without acting.
    ++playerGeneration;
    view.setPlaybackButtons(true);
    // Otherwise an unfinished line of the previous playback would be joined to the first line of
    // this one.
    playerLineCarry.clear();

    playerSession = makeSession(SessionKind::Player);
    // The callbacks run on the session's thread: they only post into the box.
    playerSession->onLine = [this](const QString& line, bool isStderr) {
        playerEvents.postText(line.toUtf8(), isStderr);
    };
    playerSession->onFinished = [this](int exitCode, bool crashed) { playerEvents.postEnd(exitCode, crashed); };
    view.appendLog(tr("试听会话: %1").arg(playerSession->isInProcess() ? tr("进程内(直接调库)") : tr("子进程")));

    // A failed start takes back the running flag and the buttons; the generation stays raised,
    // which does no harm because it is only compared for equality.
    if (playerSession->start(program, args) < 0) {
        view.appendLog(tr("错误: 无法启动播放器 — %1").arg(playerSession->errorText()), true);
        playerSession.reset();
        playerRunning = false;
        view.setPlaybackButtons(false);
    }
}

void CaptureControl::stopPlayback()
{
    if (!playerRunning) {
        view.appendLog(tr("当前没有播放任务"));
        return;
    }
    view.appendLog(tr("正在停止播放器…"));
    if (!playerSession || !playerSession->isRunning()) {
        // The end may still wait in the box: the next drain reports it.
        playerRunning = false;
        view.setPlaybackButtons(false);
        return;
    }
    // This is only a request: the buttons keep their running state until the player's end is
    // drained.
    sendControlLine(QStringLiteral("stop"));
    // Captured by value. If playback 4 is stopped and playback 5 starts before the timer fires,
    // the handler compares 4 with 5 and leaves the new player alone.
    const int generation = playerGeneration;
    QTimer::singleShot(playerWatchdogTimes().stopOverdueMs, this,
                       [this, generation] { handlePlayerStopOverdue(generation); });
}

// Without a running session the line is dropped silently. Only a positive result of writeLine
// counts as delivered; zero and negative results are logged as errors.
void CaptureControl::sendControlLine(const QString& text)
{
    if (!playerSession || !playerSession->isRunning())
        return;
    // writeLine adds its own line feed: a child reads the line, then an empty line.
    if (playerSession->writeLine(QString::fromUtf8(text.toUtf8() + '\n')) > 0)
        view.appendLog(tr("[控制] %1").arg(text));
    else
        view.appendLog(tr("[控制] %1 未送达: %2").arg(text, playerSession->errorText()), true);
}

// First stage of the watchdog: it acts only if the same playback is still running when the time is
// up.
void CaptureControl::handlePlayerStopOverdue(int generation)
{
    if (generation != playerGeneration || !playerSession || !playerSession->isRunning())
        return;
    const PlayerWatchdogTimes& times = playerWatchdogTimes();
    // A player that cannot be killed only gets a log line, and no second stage is armed; its end
    // is still picked up by the normal drain.
    if (!playerSession->canKill()) {
        view.appendLog(tr("播放器未在 %1 秒内完成收尾 (本次在进程内运行, 无法强制结束)").arg(times.reportedSeconds),
                       true);
        return;
    }
    view.appendLog(tr("播放器未在 %1 秒内完成收尾, 强制结束").arg(times.reportedSeconds), true);
    playerSession->terminate();
    // The second delay counts from the terminate call, not from the stop request, and carries the
    // same generation.
    QTimer::singleShot(times.killAfterMs, this, [this, generation] { forceEndUnresponsivePlayer(generation); });
}

// Second stage: kills the player if terminate did not end it. The session and the flags are left
// alone here, since drainPlayerEvents clears them when the end arrives.
void CaptureControl::forceEndUnresponsivePlayer(int generation)
{
    if (generation != playerGeneration || !playerSession || !playerSession->isRunning())
        return;
    view.appendLog(tr("仍无响应, 强制结束播放器"), true);
    playerSession->kill();
}

// Runs on each poll tick. Text is handled before the end, so the player's last lines stand in the
// log above the result.
void CaptureControl::drainPlayerEvents()
{
    auto taken = playerEvents.takeAll();
    for (const auto& event : taken.events) {
        // Text after the last line feed waits in playerLineCarry for the next event, which may
        // come in a later tick.
        for (const QString& raw : appendEngineLines(playerLineCarry, event.text)) {
            const QString line = stripCarriageReturns(raw);
            if (!line.isEmpty())
                view.appendLog(line, event.isStderr);
        }
    }
    if (!taken.finished)
        return;
    // A last line without a line feed is still the player's last word.
    const QString last = stripCarriageReturns(takeLastEngineLine(playerLineCarry));
    // The carry does not remember its stream, so the last event of this batch decides; with no
    // event in the batch the line counts as normal output.
    if (!last.isEmpty())
        view.appendLog(last, !taken.events.isEmpty() && taken.events.last().isStderr);
    playerSession.reset();
    playerRunning = false;
    view.setPlaybackButtons(false);
    // A crash overrules the exit code: code 0 with the crash flag is still reported as an abnormal
    // end.
    if (!taken.crashed && taken.exitCode == PlayedToEnd)
        view.appendLog(tr("播放完成"));
    else if (!taken.crashed && taken.exitCode == StoppedOnRequest)
        view.appendLog(tr("播放已停止"));
    else
        view.appendLog(tr("播放器异常退出, 代码: %1").arg(taken.exitCode), true);
}
