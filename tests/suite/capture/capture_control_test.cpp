// The capture control against a fake view and scripted sessions: no window, no engine.
#include "capture/capture_control.h"
#include "engine/engine_session.h"
#include "event_wait.h"
#include "fake_session.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using testsupport::FakeSession;

// Qt allows one application object per process, so one that exists when this is first called is
// reused and the static pointer stays null. Otherwise the object is created on the first call and
// kept until the process ends.
QCoreApplication& app()
{
    // QCoreApplication keeps a reference to argc and uses argv for as long as it lives, so both
    // need static storage; locals would dangle once this function returned.
    static int argc = 1;
    static char name[] = "capture_control_test";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* instance = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    return instance ? *instance : *QCoreApplication::instance();
}

// One log entry with its severity, so a test can tell an error from a plain line with the same
// text.
struct LogLine {
    QString text;
    bool isError = false;
};

// Holds what the window would show, and what the control told it, in order.
class FakeView : public CaptureView {
public:
    void appendLog(const QString& text, bool isError) override { log.push_back({text, isError}); }
    void warn(const QString& title, const QString& text) override { warnings << title + QLatin1String(": ") + text; }

    QString outputFile() const override { return output; }
    QString playerDevice() const override { return device; }
    bool playerStreams() const override { return streams; }
    void setPlaybackButtons(bool running) override { playing = running; }

    // The effects come out of the same RecorderSettings that the next getter returns, so a test
    // that edits recorder.fx changes what the control reads through either getter.
    RecordFxSettings recordFxSettings() const override { return recorder.fx; }
    RecorderSettings recorderSettings() const override { return recorder; }
    void setRecordStartEnabled(bool enabled) override { startEnabled = enabled; }
    void setRecordStopEnabled(bool enabled) override { stopEnabled = enabled; }
    void setRecordStopText(const QString& text) override { stopText = text; }
    void setProgress(const QString& format, bool full) override
    {
        progressFormat = format;
        progressFull = full;
    }
    void setMonitorChecked(bool checked) override
    {
        // Stored before the callback, so the flag is already false while the off branch runs.
        monitorChecked = checked;
        // The window's toggle signal runs the off branch, as the button does.
        if (!checked && onMonitorUnchecked)
            onMonitorUnchecked();
    }
    void setMonitorText(const QString& text) override { monitorText = text; }

    QString monitorDeviceText() const override { return monitorCombo.editText; }
    QString recordDeviceText() const override { return recordCombo.editText; }
    void fillMonitorDevices(const DeviceComboFill& fill) override { fillInto(monitorCombo, fill); }
    void fillRecordDevices(const DeviceComboFill& fill) override { fillInto(recordCombo, fill); }
    void showRecordingBackend(bool available, const QString& line) override
    {
        backendAvailable = available;
        backendLine = line;
    }

    QString engineLogFile() override { return QStringLiteral("/logs/engine.log"); }
    QString sessionTempPath() override { return {}; }

    // A combo as the user sees it: its entries, and the text it shows (an entry or typed).
    struct Combo {
        QStringList items;
        QString editText;
        // Counts refills, which tells a combo nobody touched from one that was refilled with the
        // same content.
        int fills = 0;
    };
    static void fillInto(Combo& combo, const DeviceComboFill& fill)
    {
        combo.items = fill.items;
        // A null editText means "show the entry at fill.current"; any other text is shown as
        // typed, whether listed or not. QStringList::value gives an empty string for an index out
        // of range, so a current of -1 leaves the text empty instead of failing an assertion.
        combo.editText = fill.editText.isNull() ? fill.items.value(fill.current) : fill.editText;
        ++combo.fills;
    }

    // Drops the severity, so a whole log can be compared with a list of texts in order.
    QStringList texts() const
    {
        QStringList out;
        for (const LogLine& line : log)
            out << line.text;
        return out;
    }
    // Needs the exact text and the exact severity in one entry, at any position. Tests use it
    // where other lines may be logged around the expected one.
    bool logged(const QString& text, bool isError) const
    {
        for (const LogLine& line : log)
            if (line.text == text && line.isError == isError)
                return true;
        return false;
    }

    std::vector<LogLine> log;
    QStringList warnings;
    QString output;
    QString device;
    bool streams = false;
    bool playing = false;
    RecorderSettings recorder;
    // The state of the page before the control has said anything: a recording can be started and
    // there is nothing to stop.
    bool startEnabled = true;
    bool stopEnabled = false;
    QString stopText;
    QString progressFormat;
    bool progressFull = false;
    bool monitorChecked = false;
    QString monitorText;
    // Empty until the fixture's SetUp assigns it, which is why setMonitorChecked tests it before
    // the call.
    std::function<void()> onMonitorUnchecked;
    Combo monitorCombo;
    Combo recordCombo;
    bool backendAvailable = false;
    QString backendLine;
};

// Puts a real control between the fake view and fake sessions. Tests set the control's state
// directly or call its methods, then read the outcome from the view, from the journal the sessions
// write to, and from the list of sessions made. GoogleTest builds a new fixture for each test and
// each parameter, so no state carries over.
class CaptureControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Comes first because the control queues work to the GUI thread, which needs the
        // application object and its event loop.
        app();
        control = std::make_unique<CaptureControl>(view);
        // Every session the control asks for is a fake that journals under its kind's name.
        control->sessionFactory = [this](CaptureControl::SessionKind kind, QObject*) {
            // Any kind other than Player journals as "engine", so recorder, monitor and device
            // test look alike when made through the factory. Tests that must tell them apart
            // install sessions with names of their own.
            auto session = std::make_unique<FakeSession>(
                kind == CaptureControl::SessionKind::Player ? QStringLiteral("player") : QStringLiteral("engine"),
                &journal);
            made.push_back(session.get());
            return std::unique_ptr<EngineSession>(std::move(session));
        };
        // Does the window's part of the round trip: unchecking the monitor button in the view
        // comes back to the control as a request to switch monitoring off.
        view.onMonitorUnchecked = [this] { control->toggleMonitoring(false); };
    }

    // A playable file for the player (it only has to exist).
    QString existingFile()
    {
        const QString path = folder.filePath(QStringLiteral("take.dsf"));
        QFile file(path);
        // Opening for writing creates the file, and the QFile destructor closes it on return. It
        // stays empty.
        file.open(QIODevice::WriteOnly);
        return path;
    }

    FakeView view;
    // Must be declared before control. The fakes journal their destruction as well, and members
    // are destroyed in reverse order, so sessions the control still owns can write here until they
    // are gone.
    QStringList journal;
    // Its size tells how often the control asked for a session. The pointers do not own anything
    // and are not removed when the control drops a session, so use one only while the control
    // still holds it.
    std::vector<FakeSession*> made;
    std::unique_ptr<CaptureControl> control;
    QTemporaryDir folder;
};

TEST_F(CaptureControlTest, PlaybackIsRefusedWithoutAFileOrWhileOneRuns)
{
    // The output is not set yet, so the message carries a placeholder where the path would be.
    control->startPlayback();
    EXPECT_TRUE(view.logged(QStringLiteral("错误: 播放文件不存在或无法读取: (未设置输出文件)"), true));
    // A name inside the new temporary folder, so no file of that name can be there.
    view.output = folder.filePath(QStringLiteral("missing.dsf"));
    control->startPlayback();
    EXPECT_TRUE(view.logged(QStringLiteral("错误: 播放文件不存在或无法读取: ") + view.output, true));
    EXPECT_TRUE(made.empty());

    // Set by hand, so no session is needed. The file exists from here on, which leaves the running
    // flag as the one reason to refuse.
    control->playerRunning = true;
    view.output = existingFile();
    control->startPlayback();
    EXPECT_EQ(view.texts().last(), QStringLiteral("播放正在进行中, 请先停止当前播放"));
    EXPECT_TRUE(made.empty());
}

// One way a playback can end, and the line and severity the log must then show.
struct PlayerEnd {
    const char* name;
    int exitCode;
    bool crashed;
    const char* line;
    bool isError;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in its messages
// instead of the bytes of the struct.
void PrintTo(const PlayerEnd& c, std::ostream* os) { *os << c.name; }

class PlayerEndTest : public CaptureControlTest, public ::testing::WithParamInterface<PlayerEnd> {};

// A playback from its start to its end: the player's lines (split across posts, the last one
// without a line feed) reach the log once each, and the end names how it ended.
TEST_P(PlayerEndTest, APlaybackRunsToItsEnd)
{
    const PlayerEnd& c = GetParam();
    view.output = existingFile();
    view.device = QStringLiteral("  hw:1  ");
    // Points the player look-up at a file that is sure to exist, the test binary itself. It is not
    // launched, since the factory returns a fake. The variable is removed right after the call so
    // that later tests in the process do not see it.
    qputenv("QARN_PLAYER_BIN", QFile::encodeName(QCoreApplication::applicationFilePath()));
    control->startPlayback();
    qunsetenv("QARN_PLAYER_BIN");
    ASSERT_EQ(made.size(), 1u);
    EXPECT_TRUE(control->playerRunning);
    EXPECT_TRUE(view.playing);
    // The first playback of a fresh control has number 1. The stop watchdog passes such a number
    // back to say which playback it was armed for.
    EXPECT_EQ(control->playerGeneration, 1);
    EXPECT_TRUE(view.logged(QStringLiteral("开始播放: ") + view.output, false));

    view.log.clear();
    // "first li" has no line feed and has to wait for the next post, which completes it to "first
    // line". The carriage return goes with the line feed and the empty line is dropped, so three
    // line feeds give two log lines.
    control->playerEvents.postText("first li", false);
    control->playerEvents.postText("ne\r\n\nsecond\n", true);
    control->drainPlayerEvents();
    EXPECT_EQ(view.texts(), QStringList({"first line", "second"}));
    // Only "second" is checked for severity: it came whole from the post marked as an error, while
    // "first line" is made of both kinds.
    EXPECT_TRUE(view.log[1].isError);
    EXPECT_TRUE(control->playerRunning);

    view.log.clear();
    // Without a line feed this text is still held back when the end arrives. The end must flush it
    // before the closing line, or the player's last message would be lost.
    control->playerEvents.postText("last words", false);
    control->playerEvents.postEnd(c.exitCode, c.crashed);
    control->drainPlayerEvents();
    // Fatal on a mismatch, because the lines below index both entries.
    ASSERT_EQ(view.log.size(), 2u);
    EXPECT_EQ(view.log[0].text, QStringLiteral("last words"));
    EXPECT_EQ(view.log[1].text, QString::fromUtf8(c.line));
    EXPECT_EQ(view.log[1].isError, c.isError);
    EXPECT_FALSE(control->playerRunning);
    EXPECT_FALSE(view.playing);
    // The control has let go of the session by now, so made[0] must not be used after this point.
    EXPECT_EQ(control->playerSession, nullptr);
}

// The last row repeats code 3 with the crash flag set. Code 3 alone reads as a stop by the user,
// but a crash outranks the code and is logged as an error.
INSTANTIATE_TEST_SUITE_P(Ends, PlayerEndTest,
                         ::testing::Values(PlayerEnd{"PlayedToEnd", 0, false, "播放完成", false},
                                           PlayerEnd{"Stopped", 3, false, "播放已停止", false},
                                           PlayerEnd{"Failed", 2, false, "播放器异常退出, 代码: 2", true},
                                           PlayerEnd{"CrashedWithAStopCode", 3, true, "播放器异常退出, 代码: 3", true}),
                         [](const ::testing::TestParamInfo<PlayerEnd>& info) { return std::string(info.param.name); });

// The stop watchdog of an earlier playback never touches the current one; the current one is
// terminated, then killed; an in-process player cannot be and says so.
TEST_F(CaptureControlTest, PlayerWatchdogActsOnlyOnItsOwnPlayback)
{
    auto session = std::make_unique<FakeSession>(QStringLiteral("player"), &journal);
    // Kept because ownership moves to the control on the next line, while the test still has to
    // change the fake's inProcess and running flags.
    FakeSession* player = session.get();
    control->playerSession = std::move(session);
    control->playerRunning = true;
    control->playerGeneration = 4;

    // Number 3 belongs to a playback before the current one, number 4. A late timer of that kind
    // must not reach the new player, so the journal stays empty.
    control->handlePlayerStopOverdue(3);
    control->forceEndUnresponsivePlayer(3);
    EXPECT_TRUE(journal.isEmpty());

    // The two steps escalate: the first asks the process to terminate, the second kills it and
    // logs that as an error.
    control->handlePlayerStopOverdue(4);
    control->forceEndUnresponsivePlayer(4);
    EXPECT_EQ(journal, QStringList({"player.terminate", "player.kill"}));
    EXPECT_TRUE(view.logged(QStringLiteral("仍无响应, 强制结束播放器"), true));

    journal.clear();
    // The same session now counts as running inside this process. There is no child to terminate,
    // so the journal stays empty and the log carries the explanation.
    player->inProcess = true;
    control->handlePlayerStopOverdue(4);
    EXPECT_TRUE(journal.isEmpty());
    EXPECT_TRUE(view.logged(QStringLiteral("播放器未在 8 秒内完成收尾 (本次在进程内运行, 无法强制结束)"), true));

    // A stop of a player that already ended only resets the page.
    player->running = false;
    control->stopPlayback();
    // Reset by stopPlayback itself: no end event was posted or drained here.
    EXPECT_FALSE(control->playerRunning);
    EXPECT_FALSE(view.playing);
}

// Built so that taking the first entry would be wrong in both sections: the default output is
// second, and the first input is a loopback. One input carries the exclusive flag and the other
// two carry none.
const char* const kListing = "Available audio OUTPUT devices (ALSA):\n"
                             "[0] virtual:null\n"
                             "[1] default (ALSA)\n"
                             "Available audio INPUT devices (ALSA):\n"
                             "[0] Monitor of Speakers\n"
                             "[1] Microphone  (EXCL=yes)\n"
                             "[2] Line In\n";

// The text each combo shows before a listing is read, and the text it must show afterwards.
struct RefillCase {
    const char* name;
    QString monitorBefore;
    QString recordBefore;
    QString monitorAfter;
    QString recordAfter;
};

void PrintTo(const RefillCase& c, std::ostream* os) { *os << c.name; }

class DeviceRefillTest : public CaptureControlTest, public ::testing::WithParamInterface<RefillCase> {};

// Where the combos land after a listing: the previous choice when the listing has it, a typed
// monitor device kept as typed, else the default output and the first input that is no loopback.
TEST_P(DeviceRefillTest, ListingRestoresThePreviousChoice)
{
    const RefillCase& c = GetParam();
    view.monitorCombo.editText = c.monitorBefore;
    view.recordCombo.editText = c.recordBefore;
    // Pretends a probe is under way. Reading its reply has to clear this mark, since a refresh is
    // ignored while it is set.
    control->probeStarted = true;
    control->parseDeviceList(QString::fromUtf8(kListing));
    EXPECT_FALSE(control->probeStarted);
    EXPECT_EQ(view.monitorCombo.items, QStringList({"virtual:null", "default (ALSA)"}));
    EXPECT_EQ(view.monitorCombo.editText, c.monitorAfter);
    EXPECT_EQ(view.recordCombo.editText, c.recordAfter);
    EXPECT_TRUE(control->probeDone);
    EXPECT_TRUE(control->recordingSupported);
    EXPECT_TRUE(view.backendAvailable);
    // The count takes in all three inputs. The loopback one is listed like the others and is
    // passed over just for the default choice.
    EXPECT_EQ(view.backendLine, QStringLiteral("录音后端: 可用 — 3 个输入设备(已列在日志里)"));
    // The second log line; the first is about the monitor outputs. value() gives an empty string
    // when the log is shorter, so the comparison fails without an out-of-range access.
    EXPECT_EQ(view.texts().value(1), QStringLiteral("录音设备: 3 个可选 (当前: %1)").arg(c.recordAfter));
}

// Row one takes output 1 because it is the default one, and input 1 because input 0 is a monitor.
// Row two shows that spaces around the old text do not stop it from matching. In row three neither
// old text is listed: "hw:9" stays, since a monitor device may be typed, while "gone" gives way to
// the default input.
INSTANTIATE_TEST_SUITE_P(
    Choices, DeviceRefillTest,
    ::testing::Values(RefillCase{"NothingChosenYet", "", "", "default (ALSA)", "Microphone  ⟨独占✓⟩"},
                      RefillCase{"PreviousChoicesListed", " virtual:null ", "Line In", "virtual:null", "Line In"},
                      RefillCase{"TypedMonitorDeviceStays", "hw:9", "gone", "hw:9", "Microphone  ⟨独占✓⟩"}),
    [](const ::testing::TestParamInfo<RefillCase>& info) { return std::string(info.param.name); });

TEST_F(CaptureControlTest, ExclusiveRefillKeepsAChoiceBothListsHave)
{
    control->refillRecordDevices(true);
    EXPECT_EQ(view.recordCombo.fills, 0) << "no listing yet: nothing to refill";
    control->parseDeviceList(QString::fromUtf8(kListing));
    // The bare name, without the marker that the shared list adds to this device.
    view.recordCombo.editText = QStringLiteral("Microphone");
    control->refillRecordDevices(true);
    // Microphone is the one input flagged EXCL=yes, so the exclusive list has a single entry, and
    // it is shown without a marker.
    EXPECT_EQ(view.recordCombo.items, QStringList({"Microphone"}));
    EXPECT_EQ(view.recordCombo.editText, QStringLiteral("Microphone"));
    EXPECT_EQ(view.texts().last(), QStringLiteral("录音设备清单: 1 个 (模式=独占)"));
    // The listing gives Line In no flag, so its shared entry is the bare name and this text
    // matches it exactly.
    view.recordCombo.editText = QStringLiteral("Line In");
    control->refillRecordDevices(false);
    EXPECT_EQ(view.recordCombo.items.size(), 3);
    EXPECT_EQ(view.recordCombo.editText, QStringLiteral("Line In"));
}

TEST_F(CaptureControlTest, AReplyWithoutInputsDisablesRecording)
{
    // There is no section heading and no device entry here. The last line of such a reply becomes
    // the reason shown on the status line.
    control->parseDeviceList(QStringLiteral("[engine] ALSA: cannot enumerate devices\nno backend here\n"));
    EXPECT_FALSE(control->recordingSupported);
    EXPECT_FALSE(view.backendAvailable);
    EXPECT_EQ(view.backendLine, QStringLiteral("录音后端: 不可用 — no backend here"));
    // The sum is zero only if neither combo was refilled, so what they showed before is kept.
    EXPECT_EQ(view.monitorCombo.fills + view.recordCombo.fills, 0);

    // A valid .dsf path, so the refusal can come from the missing backend alone and not from the
    // output check.
    view.output = QStringLiteral("/takes/a.dsf");
    control->startRecording();
    EXPECT_TRUE(made.empty());
    EXPECT_TRUE(view.logged(QStringLiteral("本构建的引擎没有录音后端 (见录音页的状态行): 不能开始录音"), true));
}

TEST_F(CaptureControlTest, RecordingNeedsADsfOutput)
{
    // Text made of spaces counts as no path, which is why the first warning is expected twice. The
    // .wav path gets past that check and fails on its extension.
    for (const char* output : {"", "  ", "/takes/a.wav"}) {
        view.output = QString::fromUtf8(output);
        control->startRecording();
    }
    EXPECT_EQ(view.warnings,
              QStringList({"录音: 请先在上方「输出文件」设置录音保存路径",
                           "录音: 请先在上方「输出文件」设置录音保存路径", "录音: 录音输出文件必须是 .dsf 格式"}));
    EXPECT_TRUE(made.empty());
    EXPECT_FALSE(control->recording);
}

// One way a recording can end. The field full tells whether the progress bar ends filled: it does
// when the file was kept, after a normal end as well as after a stop, and does not after a
// failure.
struct RecordEnd {
    const char* name;
    int exitCode;
    bool crashed;
    const char* line;
    bool isError;
    bool full;
};

void PrintTo(const RecordEnd& c, std::ostream* os) { *os << c.name; }

class RecordEndTest : public CaptureControlTest, public ::testing::WithParamInterface<RecordEnd> {};

TEST_P(RecordEndTest, ARecordingStartsAndEnds)
{
    const RecordEnd& c = GetParam();
    // The extension is in capitals on purpose: the .dsf check ignores case, and the path is stored
    // and logged in the user's spelling.
    view.output = QStringLiteral("/takes/a.DSF");
    // The engine look-up needs a file that exists, and again the fake factory keeps it from being
    // run.
    qputenv("QARN_ENGINE_BIN", QFile::encodeName(QCoreApplication::applicationFilePath()));
    control->startRecording();
    qunsetenv("QARN_ENGINE_BIN");
    ASSERT_EQ(made.size(), 1u);
    EXPECT_TRUE(control->recording);
    EXPECT_EQ(control->recordingPath, view.output);
    EXPECT_FALSE(view.startEnabled);
    EXPECT_TRUE(view.stopEnabled);
    EXPECT_EQ(view.progressFormat, QStringLiteral("录音中…"));

    view.log.clear();
    // The carriage return and line feed must not show up in the log line.
    control->recorderEvents.postText("[engine] level -3 dB\r\n", false);
    control->recorderEvents.postEnd(c.exitCode, c.crashed);
    control->drainRecorderEvents();
    // The engine's own output comes before the closing line, in the order in which both were
    // posted.
    EXPECT_EQ(view.texts(), QStringList({"[engine] level -3 dB", QString::fromUtf8(c.line)}));
    EXPECT_EQ(view.log.back().isError, c.isError);
    // The bar is back on QProgressBar's percent placeholder, in place of the text shown during the
    // recording.
    EXPECT_EQ(view.progressFormat, QStringLiteral("%p%"));
    EXPECT_EQ(view.progressFull, c.full);
    EXPECT_FALSE(control->recording);
    EXPECT_TRUE(view.startEnabled);
    EXPECT_FALSE(view.stopEnabled);
    EXPECT_EQ(view.stopText, QStringLiteral("停止录音"));
    EXPECT_EQ(control->recorderSession, nullptr);
}

// A stop has two codes. An in-process engine returns -61 itself, while a child's exit status keeps
// just the low eight bits, so -61 arrives as 256 - 61 = 195. Both must read as a stop, not a
// failure. The last row has code 0 with the crash flag, so the flag has to be checked before the
// code.
INSTANTIATE_TEST_SUITE_P(
    Ends, RecordEndTest,
    ::testing::Values(RecordEnd{"Saved", 0, false, "录音保存: /takes/a.DSF", false, true},
                      RecordEnd{"StoppedInProcess", -61, false,
                                "录音已停止: /takes/a.DSF (按停止时写入的内容, 可直接播放)", false, true},
                      RecordEnd{"StoppedChild", 195, false, "录音已停止: /takes/a.DSF (按停止时写入的内容, 可直接播放)",
                                false, true},
                      RecordEnd{"Failed", 2, false, "录音失败, 退出码: 2", true, false},
                      RecordEnd{"Crashed", 0, true, "录音进程异常退出 (崩溃/被终止)", true, false}),
    [](const ::testing::TestParamInfo<RecordEnd>& info) { return std::string(info.param.name); });

// Stopping with monitoring on: the file is finished, the same session goes on monitoring, and
// the stop button becomes the monitor's.
TEST_F(CaptureControlTest, AFinishedFileLeavesTheMonitorRunning)
{
    auto session = std::make_unique<FakeSession>(QStringLiteral("recorder"), &journal);
    control->recorderSession = std::move(session);
    control->recording = true;
    // The engine line used below has nothing after its colon, so the control reports this stored
    // path instead.
    control->recordingPath = QStringLiteral("/takes/fallback.dsf");
    // This setting makes the coming stop finish the file alone, with the session kept for
    // monitoring.
    view.recorder.monitor = true;
    control->stopRecording();
    EXPECT_EQ(journal, QStringList({"recorder.writeLine(q)"}));
    EXPECT_TRUE(control->monitorContinues);
    // The button stays off between the request and the engine's confirmation, so a second press
    // cannot end the monitor by accident.
    EXPECT_FALSE(view.stopEnabled);

    view.log.clear();
    // The line is a signal as well as output. The control switches its state and logs its own
    // message first, then passes the engine's line on, which gives the order checked below.
    control->onRecorderOutput("[engine] recording finalized:\n", false);
    EXPECT_TRUE(control->recordingFinalized);
    EXPECT_FALSE(control->recording);
    EXPECT_TRUE(view.startEnabled);
    EXPECT_TRUE(view.stopEnabled);
    EXPECT_EQ(view.stopText, QStringLiteral("停止监听"));
    EXPECT_EQ(view.texts(),
              QStringList({"录音已停止: /takes/fallback.dsf (可直接播放) — 监听继续, 再按「停止监听」才关",
                           "[engine] recording finalized:"}));

    // The second stop ends the monitor; closing then asks nothing more of a session that is gone.
    journal.clear();
    // The same method and the same line to the session, but recording is false by now, so this
    // time it is the monitoring that ends.
    control->stopRecording();
    EXPECT_EQ(journal, QStringList({"recorder.writeLine(q)"}));
    EXPECT_FALSE(control->monitorContinues);
}

// The recorder's session is the live target while it runs, the monitor's otherwise; lines of a
// monitor that is no longer current are dropped, and its end unchecks the button.
TEST_F(CaptureControlTest, LiveLinesGoToWhateverRuns)
{
    control->pushLiveEffects();  // nothing runs: nothing is sent
    control->monitorSession = std::make_unique<FakeSession>(QStringLiteral("monitor"), &journal);
    // Makes 2 the current monitor and 1 an earlier one for the calls further down.
    control->monitorGeneration = 2;
    view.recorder.fx.enabled = true;
    control->pushLiveEffects();
    ASSERT_EQ(journal.size(), 1);
    // Just the start of the line is compared, so the effect values may change without breaking the
    // test.
    EXPECT_TRUE(journal[0].startsWith(QLatin1String("monitor.writeLine(fx denoise=")));

    // Both sessions exist from here on. A single journal entry, written by the recorder, shows
    // that the monitor gets no copy.
    control->recorderSession = std::make_unique<FakeSession>(QStringLiteral("recorder"), &journal);
    view.recorder.fx.enabled = false;
    journal.clear();
    control->pushLiveEffects();
    ASSERT_EQ(journal.size(), 1);
    EXPECT_TRUE(journal[0].startsWith(QLatin1String("recorder.writeLine(fx mic=")));

    view.log.clear();
    control->onMonitorLine(1, QStringLiteral("old monitor\n"), false);
    // The number matches the current monitor, so the line is logged, without the white space
    // around it.
    control->onMonitorLine(2, QStringLiteral("  current monitor \n"), true);
    EXPECT_EQ(view.texts(), QStringList({"current monitor"}));
    EXPECT_TRUE(view.log[0].isError);

    view.monitorChecked = true;
    // The end of an earlier monitor must leave the button of the current one checked.
    control->onMonitorFinished(1);
    EXPECT_TRUE(view.monitorChecked);
    // Unchecking the button calls back into toggleMonitoring(false) through the fixture's hook, so
    // the control has to cope with that call in the middle of its own clean-up.
    control->onMonitorFinished(2);
    EXPECT_FALSE(view.monitorChecked);
    EXPECT_EQ(view.monitorText, QStringLiteral("监听"));
    EXPECT_EQ(control->monitorSession, nullptr);
    // The number has moved on with the end, so late lines that still carry 2 no longer match.
    EXPECT_EQ(control->monitorGeneration, 3);
}

// The recorder's state when the program closes, and the line that has to be written to it.
struct CloseCase {
    const char* name;
    bool inProcess;
    bool monitorContinues;
    bool finalized;
    const char* recorderLine;
};

void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class CloseTest : public CaptureControlTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseTest, TheRecorderIsAskedToEndTheWayItUnderstands)
{
    const CloseCase& c = GetParam();
    auto recorder = std::make_unique<FakeSession>(QStringLiteral("recorder"), &journal);
    recorder->inProcess = c.inProcess;
    control->recorderSession = std::move(recorder);
    control->monitorContinues = c.monitorContinues;
    control->recordingFinalized = c.finalized;
    // These two are here to show the order: neither is sent a line or waited for, and both go
    // after the recorder.
    control->monitorSession = std::make_unique<FakeSession>(QStringLiteral("monitor"), &journal);
    control->deviceTestSession = std::make_unique<FakeSession>(QStringLiteral("deviceTest"), &journal);
    control->closeSessions();
    // The order matters: the request is written, the recorder gets up to 8000 ms to end, and after
    // that the sessions are destroyed. Destroying the recorder before the wait would leave it no
    // time to finish its file.
    EXPECT_EQ(journal, QStringList({QStringLiteral("recorder.writeLine(%1)").arg(QLatin1String(c.recorderLine)),
                                    "recorder.waitForFinished(8000)", "recorder.destroyed", "monitor.destroyed",
                                    "deviceTest.destroyed"}));
}

// The child gets "q" although both of its flags are set, so the session kind is decided first.
// Among the in-process rows, "stop" is sent where monitoring goes on and the file is finished; the
// other two still have a file to close and get "stop-record".
INSTANTIATE_TEST_SUITE_P(Recorders, CloseTest,
                         ::testing::Values(CloseCase{"Child", false, true, true, "q"},
                                           CloseCase{"InProcessRecording", true, false, false, "stop-record"},
                                           // Monitoring goes on, but the file is not finished yet.
                                           CloseCase{"InProcessStillFinishing", true, true, false, "stop-record"},
                                           CloseCase{"InProcessOnlyMonitoring", true, true, true, "stop"}),
                         [](const ::testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

// The device test: refused while recording, one at a time, and its lines and end come back on
// the GUI thread through the control.
TEST_F(CaptureControlTest, DeviceTestRunsOneAtATime)
{
    // Set by hand; the empty list of sessions below shows that the refusal comes before one is
    // asked for.
    control->recording = true;
    control->runDeviceTest();
    EXPECT_TRUE(made.empty());
    control->recording = false;

    // The spaces must be gone from the device name in the result line at the end.
    view.monitorCombo.editText = QStringLiteral(" hw:2 ");
    qputenv("QARN_ENGINE_BIN", QFile::encodeName(QCoreApplication::applicationFilePath()));
    control->runDeviceTest();
    // The fake does not end by itself, so this second call is bound to find the first test still
    // running.
    control->runDeviceTest();
    qunsetenv("QARN_ENGINE_BIN");
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(view.texts().last(), QStringLiteral("检测还在进行中(1 秒)"));

    view.log.clear();
    // The test calls the callbacks itself, in place of the session. Neither may touch the view
    // directly, since a real session can call from another thread.
    made[0]->onLine(QStringLiteral(" tone \n"), false);
    made[0]->onFinished(1, false);
    EXPECT_TRUE(view.log.empty()) << "queued to the GUI thread, not called on the session's";
    // Runs the event loop until both queued calls have landed, within a limit. It is fatal on a
    // timeout because both entries are indexed next.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return view.log.size() == 2; }, 10000));
    EXPECT_EQ(view.log[0].text, QStringLiteral("tone"));
    EXPECT_EQ(view.log[1].text, QStringLiteral("检测失败 (rc=1): 'hw:2' 打不开或不出声 — 换一台再试"));
    EXPECT_TRUE(view.log[1].isError);
}

}  // namespace
