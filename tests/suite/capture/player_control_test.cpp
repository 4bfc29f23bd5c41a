// Playback control: the player's command line, its end, its output lines, the stop watchdog's two
// stages, and the real player through both session kinds.
#include "capture_test_support.h"

#include "app/startup.h"
#include "capture/player_watchdog.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

using apptest::FakeSession;
using apptest::paneLines;
using capturetest::paneHas;
using capturetest::paneIndex;
using capturetest::pumpUntil;
using capturetest::ScopedEnv;

// Windows are locals of the test bodies, so they and the fake sessions they own are destroyed
// before the journal member that those sessions write to.
class PlayerControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Qt widgets need the application object, so this must run before a test builds its
        // window.
        apptest::app();
        ASSERT_TRUE(dir.isValid());
        // The blank in the file name shows whether the path travels as one argument or gets split
        // on the way.
        wav = dir.filePath(QStringLiteral("play me.wav"));
        apptest::writeWav(wav, 0.2);
    }
    // The watchdog times are set through a free function and outlive the test, so shortened values
    // would leak into whatever runs next in this process.
    void TearDown() override { setPlayerWatchdogTimesForTest(PlayerWatchdogTimes{}); }

    // A player program: a shell script that runs `body` with the player's arguments.
    QString script(const QString& name, const QString& body)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(("#!/bin/sh\n" + body + "\n").toUtf8());
        // Closing writes out the buffered text; the script has to be complete and no longer open
        // for writing before it is started.
        file.close();
        // A newly created file has no execute permission, and without it the script could not be
        // started as a program.
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        return path;
    }

    // An idle window whose player is the fake session (running unless told otherwise).
    FakeSession* injectPlayer(MainWindow& window, bool inProcess = false)
    {
        // This sets by hand the state that a successful startPlayback leaves behind, so the stop
        // and drain paths can be tested without a process. The window owns the session; the
        // returned pointer dangles once the window has taken in the end and dropped it.
        auto session = std::make_unique<FakeSession>(QStringLiteral("player"), &journal);
        session->inProcess = inProcess;
        FakeSession* raw = session.get();
        window.capture->playerSession = std::move(session);
        window.capture->playerRunning = true;
        // A new generation marks watchdogs armed for an earlier playback as outdated.
        ++window.capture->playerGeneration;
        window.playBtn->setEnabled(false);
        window.stopPlayBtn->setEnabled(true);
        return raw;
    }

    QTemporaryDir dir;
    QString wav;
    QStringList journal;
};

#ifdef QARN_FAKE_ENGINE_PATH
TEST_F(PlayerControlTest, ArgumentsReachTheChildPlayerAndItsEndIsReported)
{
    // The value 0 selects the child process session and 1 the in-process one.
    ScopedEnv inproc("QARN_GUI_INPROC", "0");
    // One line per argument makes a wrongly split or joined argument visible. The final printf has
    // no line feed, so its text reaches the log only if the unfinished last line is flushed when
    // the player ends.
    const QString player =
        script(QStringLiteral("player.sh"), QStringLiteral("for a in \"$@\"; do printf 'arg: %s\\n' \"$a\"; done\n"
                                                           "printf 'last words'"));
    ScopedEnv bin("QARN_PLAYER_BIN", player.toLocal8Bit().constData());
    MainWindow window;
    window.capture->probeStarted = true;  // no start-up device listing in the log
    window.logPane->clear();
    // The blanks around the path, and around the device below, must be trimmed: the expected
    // command line shows neither.
    window.outEdit->setText(QStringLiteral("  ") + wav + QStringLiteral(" "));
    window.dacDevEdit->setText(QStringLiteral(" hw:CARD=X,DEV=0 "));
    window.dacStreamCheck->setChecked(true);

    window.startPlayback();
    EXPECT_TRUE(window.capture->playerRunning);
    EXPECT_FALSE(window.playBtn->isEnabled());
    EXPECT_TRUE(window.stopPlayBtn->isEnabled());
    ASSERT_TRUE(pumpUntil([&] { return !window.capture->playerRunning; }));

    // The first three lines come from the window at start, the rest from the child. Comparing the
    // whole tail also catches extra, missing or reordered lines, and puts the unterminated text
    // before the end message.
    const QStringList lines = paneLines(window);
    EXPECT_EQ(lines.value(0),
              QStringLiteral("启动播放器: %1 \"-i\" \"%2\" \"-stream\" \"-dev\" \"hw:CARD=X,DEV=0\"").arg(player, wav));
    EXPECT_EQ(lines.value(1), QStringLiteral("开始播放: ") + wav);
    EXPECT_EQ(lines.value(2), QStringLiteral("试听会话: 子进程"));
    const QStringList expectedTail{"arg: -i",    "arg: " + wav, "arg: -stream", "arg: -dev", "arg: hw:CARD=X,DEV=0",
                                   "last words", "播放完成"};
    EXPECT_EQ(lines.mid(3), expectedTail);
    EXPECT_TRUE(window.playBtn->isEnabled());
    EXPECT_FALSE(window.stopPlayBtn->isEnabled());
    // Taking in the end also releases the session, not just the running flag.
    EXPECT_EQ(window.capture->playerSession, nullptr);
}

TEST_F(PlayerControlTest, APlayerIgnoringStopAndTermIsTerminatedThenKilled)
{
    // The first two values shorten the waits before the two stages. The third is the number of
    // seconds printed in the overdue message, which is why the log still speaks of 8 seconds.
    setPlayerWatchdogTimesForTest(PlayerWatchdogTimes{300, 300, 8});
    ScopedEnv inproc("QARN_GUI_INPROC", "0");
    // An ignored signal stays ignored across exec, so the fake engine inherits the shell's deaf
    // ear for TERM. Since exec keeps the process, the signals hit the fake itself and not a
    // waiting shell. The word ready is printed after the trap is set.
    const QString player =
        script(QStringLiteral("stubborn.sh"), QStringLiteral("trap '' TERM\necho ready\nexec '%1' ignore-stop ctl")
                                                  .arg(QString::fromUtf8(QARN_FAKE_ENGINE_PATH)));
    ScopedEnv bin("QARN_PLAYER_BIN", player.toLocal8Bit().constData());
    MainWindow window;
    window.capture->probeStarted = true;  // no start-up device listing in the log
    window.outEdit->setText(wav);
    window.startPlayback();
    // Stopping before the trap is in place could let TERM end the shell, and the kill stage would
    // never be reached.
    ASSERT_TRUE(pumpUntil([&] { return paneHas(window, QStringLiteral("ready")); }));
    window.logPane->clear();

    window.stopPlayback();
    ASSERT_TRUE(pumpUntil([&] { return !window.capture->playerRunning; }));
    const QStringList lines = paneLines(window);
    const int stopping = paneIndex(window, QStringLiteral("正在停止播放器…"));
    const int control = paneIndex(window, QStringLiteral("[控制] stop"));
    const int overdue = paneIndex(window, QStringLiteral("播放器未在 8 秒内完成收尾, 强制结束"));
    const int killing = paneIndex(window, QStringLiteral("仍无响应, 强制结束播放器"));
    const int end = paneIndex(window, QStringLiteral("播放器异常退出, 代码: "));
    // The pane was cleared just before the stop, so the first two positions are exact. The later
    // ones are compared by order alone, because the fake's own output lands in between.
    EXPECT_EQ(stopping, 0) << lines.join('\n').toStdString();
    EXPECT_EQ(control, 1);
    EXPECT_GT(overdue, control);
    EXPECT_GT(killing, overdue);
    EXPECT_GT(end, killing);
    // The fake read "stop" and the empty line after it, and obeyed neither.
    EXPECT_TRUE(paneHas(window, QStringLiteral("ctl: stop")));
    EXPECT_TRUE(window.playBtn->isEnabled());
}
#endif

TEST_F(PlayerControlTest, WatchdogStagesOnAFakeSession)
{
    setPlayerWatchdogTimesForTest(PlayerWatchdogTimes{50, 50, 8});
    MainWindow window;
    window.capture->probeStarted = true;  // no start-up device listing in the log
    FakeSession* session = injectPlayer(window);
    window.logPane->clear();
    window.stopPlayback();
    // The journal spells the line feed inside the sent text as a backslash and an n.
    EXPECT_EQ(journal.value(0), QStringLiteral("player.writeLine(stop\\n)"));
    // The fake stays running until the test says otherwise, so both stages find a player that has
    // not ended.
    ASSERT_TRUE(pumpUntil([&] { return journal.contains(QStringLiteral("player.kill")); }));
    EXPECT_EQ(journal.filter(QStringLiteral("terminate")).size(), 1);
    // indexOf gives -1 for a missing entry, which would satisfy this comparison; the count above
    // rules that out.
    EXPECT_LT(journal.indexOf(QStringLiteral("player.terminate")), journal.indexOf(QStringLiteral("player.kill")));
    // Now the test plays the killed process: it stops running, and its end is queued with the
    // crash flag for the next poll.
    session->running = false;
    window.capture->playerEvents.postEnd(9, true);
    MainWindowTestAccess::poll(window);
    EXPECT_EQ(paneLines(window).last(), QStringLiteral("播放器异常退出, 代码: 9"));
}

TEST_F(PlayerControlTest, AStopLineThatIsNotAcceptedIsAnErrorAndTheWatchdogStillRuns)
{
    setPlayerWatchdogTimesForTest(PlayerWatchdogTimes{50, 50, 8});
    MainWindow window;
    window.capture->probeStarted = true;
    FakeSession* session = injectPlayer(window);
    // The fake now rejects the stop line, as a session would whose input can no longer be written.
    session->refusesLines = true;
    window.logPane->clear();
    window.stopPlayback();
    EXPECT_EQ(paneLines(window), QStringList({"正在停止播放器…", "[控制] stop 未送达: "}));
    EXPECT_EQ(apptest::lineColour(window, 1), QColor(200, 60, 60));
    // An undelivered stop must not cancel the watchdog, or the player would keep running with
    // nothing left to end it.
    ASSERT_TRUE(pumpUntil([&] { return journal.contains(QStringLiteral("player.terminate")); }));
}

TEST_F(PlayerControlTest, AnInProcessPlayerThatIgnoresStopIsOnlyReported)
{
    setPlayerWatchdogTimesForTest(PlayerWatchdogTimes{50, 50, 8});
    MainWindow window;
    window.capture->probeStarted = true;  // no start-up device listing in the log
    // A player inside this process cannot be killed without taking the window down too, so the
    // watchdog may only write to the log.
    injectPlayer(window, /*inProcess=*/true);
    window.logPane->clear();
    window.stopPlayback();
    ASSERT_TRUE(pumpUntil([&] { return paneHas(window, QStringLiteral("本次在进程内运行")); }));
    // Both stages together take 50 + 50 = 100, so waiting 300 more gives a wrong second stage time
    // to show itself.
    capturetest::pumpFor(300);
    EXPECT_EQ(paneLines(window).last(), QStringLiteral("播放器未在 8 秒内完成收尾 (本次在进程内运行, 无法强制结束)"));
    EXPECT_FALSE(journal.contains(QStringLiteral("player.terminate")));
    EXPECT_FALSE(journal.contains(QStringLiteral("player.kill")));
}

TEST_F(PlayerControlTest, AnEarlierPlaybacksWatchdogLeavesTheNextOneAlone)
{
    // The first stage has to be long enough for the first playback to end and the second to begin
    // before it fires.
    setPlayerWatchdogTimesForTest(PlayerWatchdogTimes{100, 50, 8});
    MainWindow window;
    window.capture->probeStarted = true;  // no start-up device listing in the log
    FakeSession* first = injectPlayer(window);
    window.stopPlayback();
    first->running = false;
    window.capture->playerEvents.postEnd(3, false);
    // This poll takes in the end and drops the first session, so the pointer must not be used from
    // here on.
    MainWindowTestAccess::poll(window);
    EXPECT_FALSE(window.capture->playerRunning);
    // The next playback may well get the freed address: only the generation tells them apart.
    injectPlayer(window);
    // Both fakes write under the same name, so the journal is emptied to leave the calls made on
    // the second one.
    journal.clear();
    // The old stages would be over after 100 + 50 = 150, well within this wait.
    capturetest::pumpFor(400);
    EXPECT_TRUE(journal.filter(QStringLiteral("terminate")).isEmpty()) << journal.join(' ').toStdString();
    EXPECT_TRUE(journal.filter(QStringLiteral("kill")).isEmpty());
}

TEST_F(PlayerControlTest, StopAfterTheEndButBeforeThePollGoesIdleAndTheEndIsStillReported)
{
    MainWindow window;
    window.capture->probeStarted = true;  // no start-up device listing in the log
    FakeSession* session = injectPlayer(window);
    // The player is gone but its end still sits in the queue, the gap between two polls.
    session->running = false;
    window.capture->playerEvents.postEnd(0, false);
    window.logPane->clear();
    window.stopPlayback();
    EXPECT_FALSE(window.capture->playerRunning);
    EXPECT_TRUE(window.playBtn->isEnabled());
    EXPECT_FALSE(window.stopPlayBtn->isEnabled());
    EXPECT_FALSE(journal.contains(QStringLiteral("player.writeLine(stop\\n)")));
    // Going idle early must not discard the queued end: code 0 still gives its completion line.
    MainWindowTestAccess::poll(window);
    EXPECT_EQ(paneLines(window), QStringList({"正在停止播放器…", "播放完成"}));
}

TEST_F(PlayerControlTest, RefusalsLeaveThePageIdle)
{
    MainWindow window;
    window.capture->probeStarted = true;  // no start-up device listing in the log
    window.logPane->clear();
    window.stopPlayback();
    window.outEdit->clear();
    window.startPlayback();
    window.outEdit->setText(dir.filePath(QStringLiteral("missing.dsf")));
    window.startPlayback();
    EXPECT_EQ(paneLines(window),
              QStringList({"当前没有播放任务", "错误: 播放文件不存在或无法读取: (未设置输出文件)",
                           "错误: 播放文件不存在或无法读取: " + dir.filePath(QStringLiteral("missing.dsf"))}));
    EXPECT_FALSE(window.capture->playerRunning);

    injectPlayer(window);
    window.logPane->clear();
    window.outEdit->setText(wav);
    // The file exists this time, so the refusal can come from the running playback alone.
    window.startPlayback();
    EXPECT_EQ(paneLines(window), QStringList({"播放正在进行中, 请先停止当前播放"}));
}

struct DrainCase {
    const char* name;
    // Raw pieces of output as they might arrive, cut without regard to line ends.
    QList<QByteArray> posts;
    int exitCode;
    bool crashed;
    QStringList expected;
};

// GoogleTest finds this by argument lookup and prints the case name instead of dumping the
// struct's bytes.
void PrintTo(const DrainCase& c, std::ostream* os) { *os << c.name; }

class PlayerDrainTest : public PlayerControlTest, public ::testing::WithParamInterface<DrainCase> {};

TEST_P(PlayerDrainTest, LinesAndTheEnd)
{
    const DrainCase& c = GetParam();
    MainWindow window;
    window.capture->probeStarted = true;  // no start-up device listing in the log
    injectPlayer(window);
    window.logPane->clear();
    for (const QByteArray& post : c.posts) {
        window.capture->playerEvents.postText(post, false);
        // Each post on its own tick: the carry holds a line across ticks.
        MainWindowTestAccess::poll(window);
    }
    // The end follows the last piece of text, and draining it must first flush an unfinished line.
    window.capture->playerEvents.postEnd(c.exitCode, c.crashed);
    MainWindowTestAccess::poll(window);
    EXPECT_EQ(paneLines(window), c.expected);
    EXPECT_FALSE(window.capture->playerRunning);
    EXPECT_EQ(window.capture->playerSession, nullptr);
}

// In the first case "par" is held until "tial" and its line end arrive, giving "partial". The
// empty line and the one holding just a carriage return vanish, and "next\rline" becomes
// "nextline". For the end, code 0 means finished and 3 means stopped on request, but 3 with the
// crash flag, or another code such as 5, is reported as abnormal.
INSTANTIATE_TEST_SUITE_P(
    Player, PlayerDrainTest,
    ::testing::Values(
        DrainCase{"SplitLinesJoinAndCarriageReturnsVanish",
                  {"par", "tial\r\n\n\r\nnext\rline\n"},
                  0,
                  false,
                  {"partial", "nextline", "播放完成"}},
        DrainCase{"StoppedOnRequest", {"[player] stopped\n"}, 3, false, {"[player] stopped", "播放已停止"}},
        DrainCase{"ThreeWithTheCrashFlagIsAbnormal", {}, 3, true, {"播放器异常退出, 代码: 3"}},
        DrainCase{"OtherCodeIsAbnormal", {}, 5, false, {"播放器异常退出, 代码: 5"}},
        DrainCase{"ALastLineWithoutLineFeedIsShownAtTheEnd", {"one\ntwo"}, 0, false, {"one", "two", "播放完成"}}),
    [](const ::testing::TestParamInfo<DrainCase>& info) { return std::string(info.param.name); });

#ifdef QARNPLAYERENGINE_PATH
class RealPlayerTest : public PlayerControlTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RealPlayerTest, PlaysToAVirtualDeviceAndStopsOnRequest)
{
    const bool child = GetParam();
    ScopedEnv inproc("QARN_GUI_INPROC", child ? "0" : "1");
    ScopedEnv bin("QARN_PLAYER_BIN", QARNPLAYERENGINE_PATH);
    const QString longWav = dir.filePath(QStringLiteral("long.wav"));
    // Twenty seconds leave the stop ample time to arrive before the natural end, which would log
    // completion instead.
    apptest::writeWav(longWav, 20.0);
    MainWindow window;
    window.capture->probeStarted = true;  // no start-up device listing in the log
    window.outEdit->setText(longWav);
    window.dacDevEdit->setText(QStringLiteral("virtual:") + dir.filePath(QStringLiteral("out.raw")));
    window.logPane->clear();
    window.startPlayback();
    ASSERT_TRUE(window.capture->playerRunning);
    EXPECT_TRUE(
        paneHas(window, child ? QStringLiteral("试听会话: 子进程") : QStringLiteral("试听会话: 进程内(直接调库)")));
    // Data in the output file proves that playback is really under way before it is stopped.
    ASSERT_TRUE(pumpUntil([&] { return QFileInfo(dir.filePath(QStringLiteral("out.raw"))).size() > 0; }));
    window.stopPlayback();
    ASSERT_TRUE(pumpUntil([&] { return !window.capture->playerRunning; }));
    EXPECT_EQ(paneLines(window).last(), QStringLiteral("播放已停止")) << paneLines(window).join('\n').toStdString();
}

TEST_F(PlayerControlTest, PlayTestHookPlaysAndStops)
{
    ScopedEnv inproc("QARN_GUI_INPROC", "1");
    ScopedEnv bin("QARN_PLAYER_BIN", QARNPLAYERENGINE_PATH);
    const QString longWav = dir.filePath(QStringLiteral("hook.wav"));
    apptest::writeWav(longWav, 20.0);
    // With this set the hook stops the playback by itself; the test never calls stopPlayback.
    ScopedEnv stop("QARN_AI_PLAYTEST_STOP", "300");
    {
        // The inner scope takes this value away again before the second half names a real file.
        ScopedEnv file("QARN_AI_PLAYTEST", dir.filePath(QStringLiteral("none.wav")).toLocal8Bit().constData());
        MainWindow window;
        window.capture->probeStarted = true;
        window.logPane->clear();
        runStartupHook(window);
        EXPECT_EQ(paneLines(window), QStringList({"错误: QARN_AI_PLAYTEST 指定的文件不存在: " +
                                                  dir.filePath(QStringLiteral("none.wav"))}));
    }
    ScopedEnv file("QARN_AI_PLAYTEST", longWav.toLocal8Bit().constData());
    MainWindow window;
    window.capture->probeStarted = true;
    window.dacDevEdit->setText(QStringLiteral("virtual:") + dir.filePath(QStringLiteral("hook.raw")));
    runStartupHook(window);
    EXPECT_EQ(window.outEdit->text(), longWav);
    EXPECT_FALSE(window.capture->playerRunning);  // starts half a second later
    ASSERT_TRUE(pumpUntil([&] { return window.capture->playerRunning; }));
    ASSERT_TRUE(pumpUntil([&] { return paneHas(window, QStringLiteral("播放已停止")); }));
}

INSTANTIATE_TEST_SUITE_P(BothSessionKinds, RealPlayerTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names.
                             return std::string(info.param ? "Child" : "InProcess");
                         });
#endif

}  // namespace
